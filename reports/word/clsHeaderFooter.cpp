/*
 * Lays a table into a page header or footer and fills its cells with text, page numbers or a
 * picture. Configure has to come first: the other operations reach their cell through LayoutTable,
 * which raises MissingMember when the chosen header or footer holds no table. The calls share no
 * state but objWord; the table is looked up again each time, and new content takes the insertion
 * point's font of that moment.
 */
#include "reports/word/clsHeaderFooter.h"

#include "platform/word/Units.h"
#include "platform/word/WordError.h"
#include "reports/word/WordCodes.h"

using namespace zk::reports::word;

namespace {

// Percentage of the text width the layout table and its first column take.
constexpr double kLayoutTablePercent = 100.0;
constexpr double kFirstColumnPercent = 33.33;

zk::word::Run textRun(const QString& text, const zk::word::Font& font) {
    zk::word::Run r;
    r.text = text;
    r.font = font;
    return r;
}

zk::word::Run fieldRun(zk::word::FieldKind kind, const QString& cached,
                       const zk::word::Font& font) {
    zk::word::Run r;
    r.kind = zk::word::Run::Kind::Field;
    r.field = kind;
    r.cached = cached;
    r.font = font;
    return r;
}

} // namespace

zk::word::Table& clsHeaderFooter::LayoutTable(int Tipo) {
    zk::word::Document& doc = objWord->ActiveDocument();
    const auto kind = Lookup(kHeaderFooter, Tipo);
    // Outside a header or footer the operations address the table at the insertion point, and
    // the insertion point never stands in a table.
    const std::vector<zk::word::Table*> tables =
        kind ? doc.headerFooter(*kind).tables() : std::vector<zk::word::Table*>{};
    if (tables.empty())
        throw zk::word::WordError(zk::word::WordError::MissingMember,
                                  QStringLiteral("O membro solicitado da coleção não existe "
                                                 "(tabela do cabeçalho ou rodapé %1).")
                                      .arg(Tipo));
    // The first table listed is the one used; a further table in the same header or footer is not
    // reached from here.
    return *tables.front();
}

zk::word::Cell& clsHeaderFooter::LayoutCell(int Tipo, short Row, short Col) {
    return LayoutTable(Tipo).cell(Row, Col);
}

void clsHeaderFooter::Configure(int Tipo, short Rows, short Cols, bool WithBorder) {
    zk::word::Document& doc = objWord->ActiveDocument();
    const auto kind = Lookup(kHeaderFooter, Tipo);
    const double width = doc.lastSection().page.textWidth();
    // A code that is neither header nor footer puts the table into the document's body, where the
    // cell operations do not find it: LayoutTable raises for such a code. A header or footer table
    // is laid to the text width of the last section.
    zk::word::Table& table =
        kind ? doc.headerFooter(*kind).insertTable(Rows, Cols, width) : doc.addTable(Rows, Cols);
    if (!WithBorder)
        table.borders.fill(zk::word::LineStyle::None);
    table.preferredPercent = kLayoutTablePercent;
    for (zk::word::Row& r : table.rows)
        r.cells.front().preferredPercent = kFirstColumnPercent;
}

void clsHeaderFooter::SetText(int Tipo, short Row, short Col, const QString& sText) {
    zk::word::Cell& cell = LayoutCell(Tipo, Row, Col);
    cell.setText(sText, objWord->ActiveDocument().selectionFont);
}

// Builds the cell from runs, each number being a field. With PageDesc "Página", PageOfDesc "de"
// and an estimate of 7 pages, kPageOfCount gives "Página 1 de 7"; any other format stops at
// "Página 1".
void clsHeaderFooter::SetPageNofM(int Tipo, int PageDescFormat, short Row, short Col,
                                  const QString& PageDesc, const QString& PageOfDesc) {
    zk::word::Document& doc = objWord->ActiveDocument();
    zk::word::Cell& cell = LayoutCell(Tipo, Row, Col);
    const zk::word::Font& font = doc.selectionFont;
    const QString pages = QString::number(doc.estimatePages());
    // The same cell serves many pages, so the 1 is only a starting result and the real number is
    // left to the field.
    std::vector<zk::word::Run> runs{textRun(PageDesc + QLatin1Char(' '), font),
                                    fieldRun(zk::word::FieldKind::Page, QStringLiteral("1"), font)};
    if (PageDescFormat == kPageOfCount) {
        runs.push_back(textRun(QLatin1Char(' ') + PageOfDesc + QLatin1Char(' '), font));
        runs.push_back(fieldRun(zk::word::FieldKind::NumPages, pages, font));
    }
    cell.setText(QString(), font);
    cell.paragraphs.front().runs = std::move(runs);
}

void clsHeaderFooter::InsertPicture(int Tipo, short Row, short Col, const QByteArray& Picture,
                                    double Width_cm, double Height_cm) {
    zk::word::Document& doc = objWord->ActiveDocument();
    zk::word::Table& table = LayoutTable(Tipo);
    zk::word::Cell& cell = table.cell(Row, Col);
    // Tested after the cell is looked up, so a missing table raises even without a picture. An
    // empty picture leaves the cell's content alone.
    if (Picture.isEmpty())
        return;
    // The run keeps this index into doc.media, not the bytes.
    const int media = doc.addPicture(Picture);
    const zk::word::Media& m = doc.media[size_t(media)];
    zk::word::Run r;
    r.kind = zk::word::Run::Kind::Picture;
    r.media = media;
    r.font = doc.selectionFont;
    const double w = zk::word::CentimetersToPoints(Width_cm);
    const double h = zk::word::CentimetersToPoints(Height_cm);
    // A direction without a size is worked out from the other by the picture's own proportion: for
    // a 200 x 100 pt picture with only a height of 50 pt given, the width is 200 * 50 / 100 = 100
    // pt.
    r.widthPt = w > 0 ? w : h > 0 ? m.widthPt * h / m.heightPt : m.widthPt;
    r.heightPt = h > 0 ? h : w > 0 ? m.heightPt * w / m.widthPt : m.heightPt;
    // A picture wider than its cell is made as wide as the cell's text, its proportions kept, as
    // a word processor fits a picture put into a table cell: the reader would show only part.
    // The layout table spans the text, so the cell is narrowest on a portrait page.
    double total = 0;
    for (double g : table.grid)
        total += g;
    double narrowest = 0;
    for (const zk::word::Section& s : doc.sections)
        if (narrowest == 0 || s.page.textWidth() < narrowest)
            narrowest = s.page.textWidth();
    // The cell's share of the grid, applied to the narrowest text width, less the padding on both
    // sides. With 480 pt of text and a cell of 200 in a grid of 600, the share is 160 pt. A grid
    // that adds up to 0 gives no room, which the test below takes as no limit.
    const double room = total > 0 ? narrowest * table.cellWidth(table.row(Row), Col - 1) / total -
                                        2 * zk::word::kCellPaddingXPt
                                  : 0;
    if (room > 0 && r.widthPt > room) {
        // The height goes first because it divides by the width not yet replaced: 300 x 150 pt in
        // a room of 100 becomes 50 high, then 100 wide.
        r.heightPt = r.heightPt * room / r.widthPt;
        r.widthPt = room;
    }
    cell.setText(QString(), doc.selectionFont);
    cell.paragraphs.front().runs = {r};
}

void clsHeaderFooter::SetAlign(int Tipo, short Row, short Col, int TipoAlignHorizontal,
                               int TipoAlingnVertical) {
    ApplyCellAlign(LayoutCell(Tipo, Row, Col), TipoAlignHorizontal, TipoAlingnVertical);
}
