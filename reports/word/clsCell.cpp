/*
 * Applies shading, text, fonts, alignment, merges and page references to the cell or table that
 * the cursor's public numbers address. Each operation finds its target again in objWord's active
 * document through Doc, TargetTable and Target, so no table or cell is held between calls and
 * changing a number re-points the next call. objWord has to be set first, since Doc dereferences
 * it.
 */
#include "reports/word/clsCell.h"

#include "platform/word/Units.h"
#include "reports/word/WordCodes.h"
#include "reports/word/WordFont.h"

using namespace zk::reports::word;

namespace {

// A blank colour leaves the present shading as it is, so it cannot be used to clear one.
void shade(zk::word::Cell& cell, const QString& sColor) {
    if (sColor.trimmed().isEmpty())
        return;
    cell.shading = zk::word::ColorFromBgrText(sColor);
}

// The paragraph marks too, as the word processor's cell range holds them: an empty cell's
// height follows its mark, which starts from the document's font.
void applyFont(zk::word::Cell& cell, const FontChange& change, const zk::word::Font& documentFont) {
    for (zk::word::Paragraph& p : cell.paragraphs) {
        for (zk::word::Run& r : p.runs)
            change.applyTo(r.font);
        // A mark without a font of its own starts from the document's font, so whatever the change
        // leaves alone, such as a blank name, keeps the document's value.
        zk::word::Font mark = p.mark.value_or(documentFont);
        change.applyTo(mark);
        p.mark = mark;
    }
}

} // namespace

zk::word::Document& clsCell::Doc() {
    return objWord->ActiveDocument();
}

zk::word::Table& clsCell::TargetTable() {
    return Doc().table(iSection, iTable);
}

zk::word::Cell& clsCell::Target() {
    return TargetTable().cell(iRow, iCol);
}

void clsCell::BackColor(const QString& sColor, int) {
    shade(Target(), sColor);
}

void clsCell::BackColorTable(const QString& sColor, int) {
    TargetTable().forEachCell([&](zk::word::Cell& c) { shade(c, sColor); });
}

// The new text is given the insertion point's font, so a SetFont meant for it belongs after this
// call.
void clsCell::SetText(const QString& sText) {
    zk::word::Cell& cell = Target();
    cell.setText(sText, Doc().selectionFont);
}

QString clsCell::GetText() {
    // As the word processor gives a cell's range: the end-of-cell mark included.
    return Target().plainText() + QStringLiteral("\r\a");
}

void clsCell::MergeCell(short iEndRow, short iEndCol) {
    TargetTable().merge(iRow, iCol, iEndRow, iEndCol);
}

void clsCell::SetFont(const QString& FontName, int FontSize, bool FontBold, bool FontItalic,
                      bool FontUnderline, bool FontStrike, const QString& Color) {
    const FontChange change{FontName,      FontSize,   FontBold, FontItalic,
                            FontUnderline, FontStrike, Color};
    zk::word::Cell& cell = Target();
    // The size is checked before the first run is touched, so a refused change leaves the cell as
    // it was.
    change.validate();
    applyFont(cell, change, Doc().font);
}

void clsCell::SetFontTable(const QString& FontName, int FontSize, bool FontBold, bool FontItalic,
                           bool FontUnderline, bool FontStrike, const QString& Color) {
    const FontChange change{FontName,      FontSize,   FontBold, FontItalic,
                            FontUnderline, FontStrike, Color};
    zk::word::Table& table = TargetTable();
    // One check ahead of the loop: a bad size raises before any cell of the table has changed.
    change.validate();
    const zk::word::Font& documentFont = Doc().font;
    table.forEachCell([&](zk::word::Cell& c) { applyFont(c, change, documentFont); });
}

void clsCell::SetAlign(int TipoAlignHorizontal, int TipoAlingnVertical) {
    ApplyCellAlign(Target(), TipoAlignHorizontal, TipoAlingnVertical);
}

void clsCell::SetAlignTable(int TipoAlignHorizontal, int TipoAlingnVertical, short, short) {
    TargetTable().forEachCell(
        [&](zk::word::Cell& c) { ApplyCellAlign(c, TipoAlignHorizontal, TipoAlingnVertical); });
}

void clsCell::SetPageReference(const QString& Bookmark) {
    zk::word::Document& doc = Doc();
    zk::word::Cell& cell = Target();
    zk::word::Run field;
    field.kind = zk::word::Run::Kind::Field;
    field.field = zk::word::FieldKind::PageRef;
    field.text = Bookmark;
    field.cached = QString::number(doc.bookmarkPage(Bookmark));
    field.font = doc.selectionFont;
    // Assigning runs replaces those of the first paragraph only, so the cell's old content is
    // reset through setText beforehand.
    cell.setText(QString(), doc.selectionFont);
    cell.paragraphs.front().runs = {field};
}
