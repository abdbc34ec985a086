/*
 * Drives the table part of ReportDocument with no widget involved. The fixture opens a document
 * and a table; tests then fill that table through SetTableCell, where row and column count from 1
 * and 0 stands for all of them. Some tests read settings back with TableCell, while the layout
 * tests call EndTable first and then inspect the row boxes placed on the pages. Between them they
 * cover addressing, inserted rows and columns, shared widths, page breaks with repeated headings,
 * split rows, wrapping, spans and padding.
 */
#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/ReportDocument.h"

#include <gtest/gtest.h>

using namespace zk::reportprinter;

namespace {

// The rows of table lying on page, in order.
std::vector<const TableRowBox*> RowsOn(const Page& page) {
    // The pointers lead into the page's own items, so they hold only while that page is left
    // unchanged.
    std::vector<const TableRowBox*> rows;
    for (const auto& item : page.items)
        if (const auto* row = std::get_if<TableRowBox>(&item))
            rows.push_back(row);
    return rows;
}

QString TextIn(const TableRowBox& row, int col) {
    // Turns a 1-based column into a vector index. In a row with a span the cells are fewer than
    // the columns, so the number then counts cells. Joining with a space undoes wrapping done at
    // spaces.
    return row.cells[size_t(col - 1)].lines.join(QLatin1Char(' '));
}

class ReportPrinterTable : public ::testing::Test {
protected:
    void SetUp() override {
        doc.StartDocument();
        // The table is already open when a test begins, so a test that needs text outside it must
        // call EndTable first.
        doc.StartTable();
    }
    ReportDocument doc;
};

} // namespace

TEST_F(ReportPrinterTable, AddressesACellARowAColumnOrTheWholeTable) {
    // The table's size comes first, because cells beyond the current rows and columns are refused.
    doc.SetTableCell(CellCols, 0, 0, 3);
    doc.SetTableCell(CellRows, 0, 0, 2);
    doc.SetTableCell(CellBackColor, 0, 0, QStringLiteral("16777215")); // whole table white
    doc.SetTableCell(CellBackColor, 1, 0, QStringLiteral("12648384")); // row 1
    doc.SetTableCell(CellBackColor, 0, 3, QStringLiteral("255"));      // column 3
    doc.SetTableCell(CellBackColor, 2, 2, QStringLiteral("12648447")); // one cell
    // The latest write covering a cell wins. Cell 1,3 goes from white to 12648384 with its row and
    // then to 255 with its column, while cell 2,1 is touched only by the first write and stays
    // 16777215.
    const qint64 expected[2][3] = {{12648384, 12648384, 255}, {16777215, 12648447, 255}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(doc.TableCell(CellBackColor, r, c).toLongLong(), expected[r - 1][c - 1])
                << r << "," << c;
    // Row 3 and column 4 are each one past the edge of this two by three table; the next two calls
    // use valid cells but values that must be refused.
    EXPECT_THROW(doc.SetTableCell(CellText, 3, 1, QStringLiteral("x")), ReportPrinterError);
    EXPECT_THROW(doc.SetTableCell(CellText, 1, 4, QStringLiteral("x")), ReportPrinterError);
    EXPECT_THROW(doc.SetTableCell(CellAlign, 1, 1, 12), ReportPrinterError);
    EXPECT_THROW(doc.SetTableCell(CellTextColor, 1, 1, QStringLiteral("azul")), ReportPrinterError);
}

TEST_F(ReportPrinterTable, AddsRowsAndColumnsWhereTheCallersPutThem) {
    // The worksheet renderer's way: no columns, one heading row, then a column per printed
    // field (row argument p - 1, value p) and a row per item (row X, value X).
    doc.SetTableCell(CellCols, 0, 0, 0);
    doc.SetTableCell(CellRows, 0, 0, 1);
    for (int p = 1; p <= 3; ++p) {
        // Each column has to exist before its text and width can be set, so the add leads every
        // pass.
        doc.SetTableCell(CellAddCol, p - 1, 0, p);
        doc.SetTableCell(CellText, 1, p, QStringLiteral("Coluna %1").arg(p));
        doc.SetTableCell(CellColWidth, 0, p, QStringLiteral("%1.5cm").arg(p));
    }
    for (int x = 2; x <= 4; ++x) {
        // With one row present, adding at 2 lands just past the end and appends; the same holds
        // for 3 and 4.
        doc.SetTableCell(CellAddRow, x, 0, x);
        doc.SetTableCell(CellText, x, 1, QStringLiteral("Item %1").arg(x - 1));
    }
    // Inserting before an existing row moves it down.
    doc.SetTableCell(CellAddRow, 2, 0, 2);
    // The rows are one heading, three items and the one inserted last, making 5. That insert left
    // row 2 blank and pushed "Item 1" from row 2 to row 3.
    EXPECT_EQ(doc.TableCell(CellCols, 0, 0).toInt(), 3);
    EXPECT_EQ(doc.TableCell(CellRows, 0, 0).toInt(), 5);
    EXPECT_EQ(doc.TableCell(CellText, 2, 1).toString(), QString());
    EXPECT_EQ(doc.TableCell(CellText, 3, 1).toString(), QStringLiteral("Item 1"));
    EXPECT_EQ(doc.TableCell(CellText, 1, 3).toString(), QStringLiteral("Coluna 3"));
    // A width given as "2.5cm" for the whole column reads back in twips, from row 1 as well.
    EXPECT_NEAR(doc.TableCell(CellColWidth, 1, 2).toDouble(), 2.5 * TwipsPerCm, 0.01);
}

TEST_F(ReportPrinterTable, ColumnsWithoutAWidthShareThePrintableWidth) {
    doc.SetTableCell(CellCols, 0, 0, 3);
    doc.SetTableCell(CellRows, 0, 0, 1);
    doc.SetTableCell(CellColWidth, 0, 1, 3000);
    // A width of 0 means none was set; the computed share appears only after ComputeTableLayout.
    EXPECT_EQ(doc.TableCell(CellColWidth, 0, 2).toDouble(), 0.0);
    doc.ComputeTableLayout();
    const double printable = doc.PrintableRight() - doc.PrintableLeft();
    EXPECT_EQ(doc.TableCell(CellColWidth, 0, 1).toDouble(), 3000);
    // Column 1 keeps its 3000 twips and the other two split the rest equally.
    EXPECT_NEAR(doc.TableCell(CellColWidth, 0, 2).toDouble(), (printable - 3000) / 2, 0.01);
    double sum = 0;
    for (int c = 1; c <= doc.TableCell(CellCols, 0, 0).toInt(); ++c)
        sum += doc.TableCell(CellColWidth, 1, c).toDouble();
    EXPECT_NEAR(sum, printable, 0.01);
}

TEST_F(ReportPrinterTable, BreaksAcrossPagesRepeatingItsHeadingRows) {
    const int rows = 300;
    doc.SetTableBorder(7);
    doc.SetTableCell(CellCols, 0, 0, 2);
    // One row more than the items, since row 1 is the heading.
    doc.SetTableCell(CellRows, 0, 0, rows + 1);
    doc.SetTableCell(CellHeading, 1, 0, true);
    doc.SetTableCell(CellText, 1, 1, QStringLiteral("Número"));
    doc.SetTableCell(CellText, 1, 2, QStringLiteral("Descrição"));
    for (int r = 2; r <= rows + 1; ++r) {
        doc.SetTableCell(CellText, r, 1, QString::number(r - 1));
        doc.SetTableCell(CellText, r, 2, QStringLiteral("Item %1").arg(r - 1));
    }
    doc.EndTable();
    doc.EndDocument();
    ASSERT_GT(doc.PageCount(), 3);
    // Runs on across pages, so a row lost or repeated at a break shows up as a wrong item number.
    int next = 1;
    for (const Page& page : doc.pages()) {
        const auto onPage = RowsOn(page);
        // Every page needs its heading and at least one body row; this also guards the front() and
        // back() calls below.
        ASSERT_GE(onPage.size(), 2u);
        EXPECT_TRUE(onPage.front()->heading);
        EXPECT_EQ(TextIn(*onPage.front(), 1), QStringLiteral("Número"));
        EXPECT_NEAR(onPage.front()->rect.top(), page.margins.top(), 0.01);
        for (size_t i = 1; i < onPage.size(); ++i) {
            EXPECT_EQ(TextIn(*onPage[i], 2), QStringLiteral("Item %1").arg(next)) << next;
            // Rows must touch: each one starts where the previous one ends, within a hundredth of
            // a twip.
            EXPECT_NEAR(onPage[i]->rect.top(), onPage[i - 1]->rect.bottom(), 0.01);
            EXPECT_TRUE(onPage[i]->cells.front().border);
            ++next;
        }
        EXPECT_LE(onPage.back()->rect.bottom(), page.size.height() - page.margins.bottom() + 0.01);
    }
    // After item 300 the counter stands at 301, which proves the last rows were placed too.
    EXPECT_EQ(next, rows + 1);
}

TEST_F(ReportPrinterTable, AHeadingRowGoesOnWithTheFirstBodyRow) {
    // Closes the fixture's table while it is still empty, so that the paragraphs can fill the page
    // before a new table starts.
    doc.EndTable();
    // Fill the page down to where only the heading would still fit.
    const double lineHeight = doc.CurrentStyle().lineHeight();
    // Stops as soon as 2.5 line heights or less remain above the bottom margin.
    while (doc.CurrentY() + 2.5 * lineHeight < doc.PrintableBottom())
        doc.AddParagraph(QStringLiteral("texto"));
    doc.StartTable();
    doc.SetTableCell(CellCols, 0, 0, 1);
    doc.SetTableCell(CellRows, 0, 0, 2);
    doc.SetTableCell(CellHeading, 1, 0, true);
    doc.SetTableCell(CellText, 1, 1, QStringLiteral("Título"));
    doc.SetTableCell(CellText, 2, 1, QStringLiteral("corpo"));
    doc.EndTable();
    ASSERT_EQ(doc.PageCount(), 2);
    // No row at all on page 1 shows that the heading moved along with the body instead of staying
    // behind alone.
    EXPECT_TRUE(RowsOn(doc.page(1)).empty());
    const auto rows = RowsOn(doc.page(2));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextIn(*rows[0], 1), QStringLiteral("Título"));
    EXPECT_EQ(TextIn(*rows[1], 1), QStringLiteral("corpo"));
}

TEST_F(ReportPrinterTable, SplitsARowTallerThanAPageWithoutLosingText) {
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("linha %1").arg(i);
    doc.SetTableCell(CellCols, 0, 0, 2);
    doc.SetTableCell(CellRows, 0, 0, 2);
    doc.SetTableCell(CellHeading, 1, 0, true);
    doc.SetTableCell(CellText, 1, 1, QStringLiteral("Causa"));
    doc.SetTableCell(CellText, 1, 2, QStringLiteral("Consequência"));
    // Each CRLF starts a new line in the cell, giving 150 lines in one row, too many for a page.
    doc.SetTableCell(CellText, 2, 1, lines.join(QStringLiteral("\r\n")));
    doc.SetTableCell(CellText, 2, 2, QStringLiteral("curta"));
    doc.EndTable();
    doc.EndDocument();
    ASSERT_GE(doc.PageCount(), 2);
    QStringList seen;
    QStringList second;
    for (const Page& page : doc.pages()) {
        const auto onPage = RowsOn(page);
        ASSERT_GE(onPage.size(), 2u);
        EXPECT_TRUE(onPage.front()->heading);
        // Starts at 1 to skip the heading repeated on top of each page; what follows are the
        // pieces of the split row.
        for (size_t i = 1; i < onPage.size(); ++i) {
            seen << onPage[i]->cells[0].lines;
            second << onPage[i]->cells[1].lines;
        }
    }
    // Equal lists mean that no line was dropped, doubled or reordered where the row was cut.
    EXPECT_EQ(seen, lines);
    // The short neighbour prints its text once; in the other pieces its cell must add no lines.
    EXPECT_EQ(second, QStringList({"curta"}));
}

TEST_F(ReportPrinterTable, WrapsTextsInsideCellsAndGrowsTheRow) {
    doc.SetTableCell(CellCols, 0, 0, 2);
    doc.SetTableCell(CellRows, 0, 0, 2);
    // Row 0 and column 0 give both columns 3 cm, narrow enough to force the long text to wrap.
    doc.SetTableCell(CellColWidth, 0, 0, QStringLiteral("3cm"));
    doc.SetTableCell(CellRowHeight, 2, 0, 4300);
    const QString longText = QStringLiteral("um texto comprido que não cabe numa célula estreita");
    doc.SetTableCell(CellText, 1, 1, longText);
    doc.SetTableCell(CellText, 1, 2, QStringLiteral("curto"));
    doc.SetTableCell(CellFontBold, 1, 2, true);
    doc.SetTableCell(CellFontSize, 1, 2, 14);
    doc.SetTableCell(CellColSpan, 2, 1, 5); // past the last column: spans what is there
    doc.SetTableCell(CellText, 2, 1, QStringLiteral("junta"));
    doc.EndTable();
    const auto rows = RowsOn(doc.page(1));
    ASSERT_EQ(rows.size(), 2u);
    const TextBox& wrapped = rows[0]->cells[0];
    EXPECT_GT(wrapped.lines.size(), 2);
    // Breaks fall only at spaces, so joining the lines restores the text exactly.
    EXPECT_EQ(wrapped.lines.join(QLatin1Char(' ')), longText);
    EXPECT_GE(rows[0]->rect.height(), wrapped.lines.size() * wrapped.style.lineHeight());
    EXPECT_TRUE(rows[0]->cells[1].style.bold);
    EXPECT_EQ(rows[0]->cells[1].style.size, 14);
    // A row with an explicit height gets exactly that, as its single line of text needs less.
    EXPECT_EQ(rows[1]->rect.height(), 4300);
    // The span of 5 is cut to the two columns there are, so the row holds one cell of 2 x 3 cm = 6
    // cm.
    ASSERT_EQ(rows[1]->cells.size(), 1u);
    EXPECT_NEAR(rows[1]->cells[0].rect.width(), 2 * 3 * TwipsPerCm, 0.01);
}

// Settings sent only because the report code sends them are kept and read back and leave the
// layout as it was; cell padding moves the text inside the cell.
TEST_F(ReportPrinterTable, KeepsSettingsWithoutALayoutEffectAndAppliesCellPadding) {
    // Lays out the same small table with or without the extra settings and returns its row
    // rectangles, so that the two runs can be compared.
    const auto layOut = [](bool withExtras) {
        ReportDocument d;
        d.StartDocument();
        if (withExtras) {
            d.SetMarginGuides(4);
            d.SetTableStyleCode(QStringLiteral("i"));
            EXPECT_EQ(d.ControlText(QStringLiteral("qualquer")), 0);
        }
        d.StartTable();
        d.SetTableCell(CellCols, 0, 0, 2);
        d.SetTableCell(CellRows, 0, 0, 2);
        d.SetTableCell(CellText, 1, 1, QStringLiteral("a"));
        if (withExtras) {
            const struct {
                int setting, row, col;
                QVariant value;
            } extras[] = {
                {0, 0, 0, 1}, {31, 1, 2, 1}, {40, 0, 0, false}, {41, 2, 0, 3}, {43, 0, 2, 5}};
            // Each value must read back unchanged from the address it was written to, whether
            // table, row, column or single cell.
            for (const auto& e : extras) {
                d.SetTableCell(e.setting, e.row, e.col, e.value);
                EXPECT_EQ(d.TableCell(e.setting, e.row, e.col), e.value) << e.setting;
            }
            // An early layout pass must not change what EndTable places afterwards.
            d.ComputeTableLayout();
        }
        d.EndTable();
        std::vector<QRectF> rects;
        for (const TableRowBox* row : RowsOn(d.page(1)))
            rects.push_back(row->rect);
        return rects;
    };
    const auto plain = layOut(false);
    const auto extra = layOut(true);
    // Has to stop the test on a mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(plain.size(), extra.size());
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(plain[i], extra[i]);

    // Padding set after StartTable still applies to the table already open.
    doc.SetCellPaddingX(30);
    doc.SetCellPaddingY(30);
    EXPECT_EQ(doc.CellPaddingX(), 30);
    doc.SetTableCell(CellCols, 0, 0, 1);
    doc.SetTableCell(CellRows, 0, 0, 1);
    doc.SetTableCell(CellText, 1, 1, QStringLiteral("a"));
    doc.EndTable();
    // The list returned by RowsOn is gone after this statement, but the cell belongs to the
    // document's page and stays valid.
    const TextBox& cell = RowsOn(doc.page(1)).front()->cells.front();
    EXPECT_EQ(cell.padX, 30);
    // One line of text plus 30 twips above and 30 below: the line height plus 60.
    EXPECT_NEAR(cell.rect.height(), cell.style.lineHeight() + 2 * 30, 0.01);
}
