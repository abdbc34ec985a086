/*
 * Applies the stored format of a print area to table cells, on the report printer or in Word.
 * FormatoArea::Le loads the format for a section and area; the printer then gets it one setting at
 * a time, while in Word FormataCelulaWord chooses between a cell, a row, a column and the whole
 * table and passes the format on to the narrower functions. An alignment that PrintVocabulary does
 * not know is not applied on either side. The small conversions for width and font size serve the
 * Word side.
 */
#include "data/CStr.h"
#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/engine/mod_Print.h"
#include "reports/word/clsCell.h"
#include "reports/word/clsSection.h"
#include "reports/word/clsTable.h"
#include "reports/word/clsWord.h"

#include <cmath>

namespace mod_Print {

namespace {

namespace rp = zk::reportprinter;

// One table-cell setting; a value the printer refuses leaves that setting as it was.
void Aplica(VSPrinter& vs, int setting, int row, int col, const QVariant& valor) {
    try {
        vs.SetTableCell(setting, row, col, valor);
    } catch (const rp::ReportPrinterError&) {
    }
}

// A stored colour as Word takes it: its decimal text, or blank for none.
QString CorWord(const QString& sCor) {
    const auto cor = FormatoArea::Cor(sCor);
    return cor ? QString::number(*cor) : QString();
}

// Colour 0 counts as no shading in Word, whereas FormataCelulaVSP sets any background that
// FormatoArea::Cor accepts.
bool Sombreia(const QString& sCor) {
    const auto cor = FormatoArea::Cor(sCor);
    return cor && *cor > 0;
}

} // namespace

// Takes the name and size of a default-constructed printer text style, so that Word can write in
// the same font where no area sets one.
FormatoArea FonteDocumentoImpressora() {
    const rp::TextStyle estilo;
    FormatoArea f;
    f.fontName = estilo.fontName;
    f.fontSize = estilo.size;
    f.foreColor = QStringLiteral("0");
    return f;
}

// Twips to centimetres by a fixed ratio, not the exact one: 3000 gives 5.1, where the true length
// is about 5.29.
double ConverteMedida(double x) {
    return x * 7.65 / 4500;
}

// 10.5 gives 10 and 11.5 gives 12.
int TamanhoFonteWord(double dTamanho) {
    // nearbyint under the default rounding mode rounds a half to the even neighbour.
    return int(std::nearbyint(dTamanho));
}

// A zero in one index only is passed on to the printer: callers use (1, 0) for all of row 1 and
// (0, c) for all of column c. Two zeros change nothing, unlike in FormataCelulaWord, where they
// mean the whole table.
void FormataCelulaVSP(const QString& pkeySecao, VSPrinter& vs, AreaImpressao area, int row,
                      int col) {
    FormatoArea f;
    FormatoArea::Le(pkeySecao, area, f);
    if (row == 0 && col == 0)
        return;
    Aplica(vs, rp::CellFontBold, row, col, f.bold);
    Aplica(vs, rp::CellFontItalic, row, col, f.italic);
    // The printer takes any name; a blank one is refused here as the control would.
    if (!TrimEspacos(f.fontName).isEmpty())
        Aplica(vs, rp::CellFontName, row, col, f.fontName);
    Aplica(vs, rp::CellFontSize, row, col, f.fontSize);
    Aplica(vs, rp::CellFontStrikeOut, row, col, f.strikethrough);
    Aplica(vs, rp::CellFontUnderline, row, col, f.underline);
    // A negative colour is a system-colour code: no colour.
    if (FormatoArea::Cor(f.foreColor))
        Aplica(vs, rp::CellTextColor, row, col, TrimEspacos(f.foreColor));
    if (FormatoArea::Cor(f.backColor))
        Aplica(vs, rp::CellBackColor, row, col, TrimEspacos(f.backColor));
    if (const auto* a = PrintVocabulary::Alinhamento(f.alinhamento))
        Aplica(vs, rp::CellAlign, row, col, a->impressora);
}

// Sets the font alone and leaves alignment and shading as they are, so it can be used on cells
// whose background must survive.
void FonteCelulaWord(clsWord& word, int sectionNo, int tableNo, int row, int col,
                     const FormatoArea& f) {
    word.Section(short(sectionNo))
        .Table(short(tableNo))
        .Cell(short(row), short(col))
        .SetFont(f.fontName, TamanhoFonteWord(f.fontSize), f.bold, f.italic, f.underline,
                 f.strikethrough, CorWord(f.foreColor));
}

void FormataCelulaUnicaWord(clsWord& word, int sectionNo, int tableNo, int row, int col,
                            const FormatoArea& f) {
    clsCell& cell =
        word.Section(short(sectionNo)).Table(short(tableNo)).Cell(short(row), short(col));
    if (const auto* a = PrintVocabulary::Alinhamento(f.alinhamento))
        cell.SetAlign(a->wordHorizontal, a->wordVertical);
    // This addresses the same cell again, so the reference taken above still stands for it when
    // the shading follows.
    FonteCelulaWord(word, sectionNo, tableNo, row, col, f);
    if (Sombreia(f.backColor))
        cell.BackColor(CorWord(f.backColor), 0);
}

void FormataTabelaWord(clsWord& word, int sectionNo, int tableNo, const FormatoArea& f) {
    clsCell& cell = word.Section(short(sectionNo)).Table(short(tableNo)).Cell(1, 1);
    if (const auto* a = PrintVocabulary::Alinhamento(f.alinhamento))
        cell.SetAlignTable(a->wordHorizontal, a->wordVertical, 0, 0);
    cell.SetFontTable(f.fontName, TamanhoFonteWord(f.fontSize), f.bold, f.italic, f.underline,
                      f.strikethrough, CorWord(f.foreColor));
    if (Sombreia(f.backColor))
        cell.BackColorTable(CorWord(f.backColor), 0);
}

// The zero index doubles as the loop counter and comes back changed: (2, 0) on a three-column
// table formats row 2 and returns col as 4. Callers therefore pass variables they do not need
// afterwards.
void FormataCelulaWord(const QString& pkeySecao, clsWord& word, int sectionNo, int tableNo,
                       AreaImpressao area, int& row, int& col) {
    FormatoArea f;
    FormatoArea::Le(pkeySecao, area, f);
    if (row != 0 && col != 0) {
        FormataCelulaUnicaWord(word, sectionNo, tableNo, row, col, f);
    } else if (row != 0) {
        const int cols = word.Section(short(sectionNo)).Table(short(tableNo)).Cols();
        for (col = 1; col <= cols; ++col)
            FormataCelulaUnicaWord(word, sectionNo, tableNo, row, col, f);
    } else if (col != 0) {
        const int rows = word.Section(short(sectionNo)).Table(short(tableNo)).Rows();
        for (row = 1; row <= rows; ++row)
            FormataCelulaUnicaWord(word, sectionNo, tableNo, row, col, f);
    } else {
        FormataTabelaWord(word, sectionNo, tableNo, f);
    }
}

} // namespace mod_Print
