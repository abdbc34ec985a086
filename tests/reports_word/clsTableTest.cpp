/*
 * Builds tables through clsTable, saves the document as a .docx and compares the XML read back
 * from it with the expected values, so that layout is judged by the file and not by the object's
 * own state. The object that Table(n) hands out is a shared cursor: 0 keeps its current number and
 * Add moves it to the new table, so a reference such as t follows later calls. Tests with several
 * cases either build a new clsWord for each one or rely on the order of the cases, because a
 * setting stays until a later code replaces it.
 */
#include "tests/reports_word/WordFixture.h"

#include "platform/word/WordError.h"

using namespace zk::test;

namespace {

// Returns a reference into body, so the caller must keep body alive while using it. The static
// empty node stands in when there is no table: the EXPECT records the failure but does not stop
// the function, which still has to return something.
const XmlNode& OnlyTable(const XmlNode& body) {
    static const XmlNode none;
    const auto tables = body.all(QStringLiteral("w:tbl"));
    EXPECT_EQ(tables.size(), 1u);
    return tables.empty() ? none : *tables.front();
}

// Gives one "side=style" entry per child of w:tblBorders in file order, dropping the two
// characters of the "w:" prefix, so that w:top with w:val single becomes "top=single". The table
// must have a w:tblBorders element, since front() is taken without a check.
QStringList BorderValues(const XmlNode& tbl) {
    QStringList values;
    const XmlNode* borders = tbl.all(QStringLiteral("w:tblBorders")).front();
    for (const XmlNode& b : borders->children)
        values << b.name.mid(2) + QLatin1Char('=') + b.attr(QStringLiteral("w:val"));
    return values;
}

// The list that BorderValues gives when all six borders share one style. The sides are in the
// order expected in the file, and the lists are compared element by element, so a border that is
// missing or out of place fails as well as a wrong style.
QStringList Same(const QString& style) {
    QStringList values;
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        values << QLatin1String(side) + QLatin1Char('=') + style;
    return values;
}

} // namespace

class WordTable : public WordFixture {};

TEST_F(WordTable, AddsACentredTableWithSingleBordersBelowTheLast) {
    clsTable& t = word.Section(1).Table(0);
    t.Add(3, 4);
    EXPECT_EQ(t.iTable, 1);
    EXPECT_EQ(t.Rows(), 3);
    EXPECT_EQ(t.Cols(), 4);
    // The second Add needs a paragraph after the first table. Word joins two tables that directly
    // follow each other, and the block order checked at the end expects this separator.
    word.Section(1).AddParagraph();
    t.Add(1, 1);
    EXPECT_EQ(t.iTable, 2);
    EXPECT_EQ(t.Count(), 2);

    const XmlNode body = Save(QStringLiteral("tabela.docx")).body();
    const auto tables = body.all(QStringLiteral("w:tbl"));
    ASSERT_EQ(tables.size(), 2u);
    const XmlNode& first = *tables[0];
    EXPECT_EQ(Prop(first, QStringLiteral("w:jc")), QStringLiteral("center"));
    EXPECT_EQ(BorderValues(first), Same(QStringLiteral("single")));
    QStringList grid;
    for (const XmlNode* g : first.all(QStringLiteral("w:gridCol")))
        grid << g->attr(QStringLiteral("w:w"));
    // Widths are in twips, 1440 to the inch or about 566.93 to the centimetre: 17 cm / 4 = 4.25
    // cm, which gives 2409.4 and is written as 2409.
    EXPECT_EQ(grid, QStringList(4, QStringLiteral("2409"))); // 17 cm / 4
    EXPECT_EQ(Children(first, QStringLiteral("w:tr")).size(), 3u);
    EXPECT_EQ(RowCells(first, 3).size(), 4u);
    // An empty paragraph between the tables, and one closing the document.
    const auto blocks = body.child(QStringLiteral("w:body"))->children;
    QStringList order;
    for (const XmlNode& b : blocks)
        order << b.name;
    EXPECT_EQ(order, (QStringList{"w:tbl", "w:p", "w:tbl", "w:p", "w:sectPr"}));
}

TEST_F(WordTable, CountsTheTablesOfASectionOrOfTheWholeDocument) {
    word.Section(1).Table(0).Add(1, 1);
    // Section(0) stays on the current section; AddSection(2) appends section 2, which then
    // receives two tables against the single one in section 1.
    word.Section(0).AddSection(2);
    clsTable& t = word.Section(2).Table(0);
    t.Add(1, 1);
    word.Section(2).AddParagraph();
    t.Add(1, 1);
    EXPECT_EQ(word.Section(1).Table(0).Count(), 1);
    EXPECT_EQ(word.Section(2).Table(0).Count(), 2);
    // Writes 0 straight into the shared cursor. The next call goes through Section(2) again, which
    // sets the section number anew, so the count is still 2.
    word.Section(2).Table(0).iSection = 0;
    EXPECT_EQ(word.Section(2).Table(0).Count(), 2); // re-pointed at section 2 again
    clsTable& whole = word.Section(2).Table(0);
    // Here the count is asked of the same reference, with no navigation in between to restore the
    // section. Section 0 then means the whole document: 1 + 2 = 3 tables.
    whole.iSection = 0;
    EXPECT_EQ(whole.Count(), 3);
}

TEST_F(WordTable, SetsTheBorderStyleByCodeAndIgnoresOthers) {
    // The cases run on one table and build on each other. Codes 7 and 0 are not styles, so they
    // must leave the dotDash that was set just before them.
    const struct {
        int code;
        const char* style;
    } cases[] = {{1, "nil"},    {2, "single"},  {3, "dotDash"}, {4, "dotDotDash"},
                 {5, "dotted"}, {7, "dotDash"}, {0, "dotDash"}};
    clsTable& t = word.Section(1).Table(0);
    t.Add(2, 2);
    for (const auto& c : cases) {
        // Code 5 has just left the table dotted. Going back to 3 gives the ignored code another
        // style to preserve, and code 0 after it finds the same dotDash.
        if (c.code == 7)
            t.SetBorder(3);
        t.SetBorder(c.code);
        const QString path = dir.filePath(QStringLiteral("borda%1.docx").arg(c.code));
        ASSERT_TRUE(word.SaveAs(path));
        EXPECT_EQ(BorderValues(OnlyTable(Docx(path).body())), Same(QLatin1String(c.style)))
            << c.code;
    }
}

TEST_F(WordTable, PlacesTheRowsOnThePageByCodeAndIgnoresOthers) {
    // The order matters: 4 comes after center and 5 after left. An unknown code that fell back to
    // one fixed placement would fail in one of the two.
    const struct {
        int code;
        const char* jc;
    } cases[] = {{1, "left"}, {2, "right"}, {3, "center"}, {4, "center"}, {1, "left"}, {5, "left"}};
    clsTable& t = word.Section(1).Table(0);
    t.Add(2, 2);
    // Numbers the files by step and not by code, because code 1 occurs twice.
    int n = 0;
    for (const auto& c : cases) {
        t.SetAlign(c.code);
        const QString path = dir.filePath(QStringLiteral("alinha%1.docx").arg(++n));
        ASSERT_TRUE(word.SaveAs(path));
        EXPECT_EQ(Prop(OnlyTable(Docx(path).body()), QStringLiteral("w:jc")), QLatin1String(c.jc))
            << c.code;
    }
}

// AddRow(before, model) puts the row in front of row before, or at the end when before is 0. The
// layout comes from row model, or from the neighbour when model is 0: the last row when appending,
// otherwise the row that is pushed down. With {2, 0} the new row 2 has one merged cell and
// "excluído" moves to row 3.
TEST_F(WordTable, AddsOneRowLaidOutLikeItsNeighbourOrTheModelRow) {
    // Row 1 a heading of three columns, row 2 a deleted item merged across the table.
    const struct {
        short before;
        short model;
        int newRow;           // where the new row lands
        int newCells;         // its cells
        const char* lastText; // text of the last row afterwards
    } cases[] = {
        {0, 0, 3, 1, ""},         // like the merged last row
        {0, 1, 3, 3, ""},         // like row 1: every column again, one row only
        {2, 0, 2, 1, "excluído"}, // in front of row 2, like row 2
        {1, 0, 1, 3, "excluído"},
    };
    for (const auto& c : cases) {
        // A new document for each case, since AddRow changes the table that the next case would
        // start from.
        clsWord w;
        w.StartDoc(1);
        clsTable& t = w.Section(1).Table(0);
        t.Add(2, 3);
        t.RepeatHeading(1);
        for (short col = 1; col <= 3; ++col) {
            t.Cell(1, col).SetText(QStringLiteral("título %1").arg(col));
            // Colours are decimal numbers with red in the lowest byte: 12632256 is C0C0C0 in
            // hexadecimal. The 12632319 used for row 2 is C0C0FF, that is red FF, green C0 and
            // blue C0, so the file holds FFC0C0.
            t.Cell(1, col).BackColor(QStringLiteral("12632256"));
        }
        t.Cell(2, 1).SetText(QStringLiteral("excluído"));
        // Merges from this cell to row 2, column 3, which leaves row 2 with one cell. That is why
        // a row modelled on it is expected to have one cell and not three.
        t.Cell(2, 1).MergeCell(2, 3);
        t.Cell(2, 1).BackColor(QStringLiteral("12632319"));

        t.AddRow(c.before, c.model);
        EXPECT_EQ(t.Rows(), 3) << c.before << "," << c.model;
        const QString path = dir.filePath(QStringLiteral("linha.docx"));
        ASSERT_TRUE(w.SaveAs(path));
        // Kept in a variable because tbl, cells and rows all refer to nodes inside it.
        const XmlNode body = Docx(path).body();
        const XmlNode& tbl = OnlyTable(body);
        const auto cells = RowCells(tbl, c.newRow);
        ASSERT_EQ(int(cells.size()), c.newCells) << c.before << "," << c.model;
        const auto rows = Children(tbl, QStringLiteral("w:tr"));
        // The heading mark must not be copied, even when heading row 1 is the model. newRow counts
        // from 1 and the vector from 0, hence the - 1.
        EXPECT_FALSE(Has(*rows[size_t(c.newRow - 1)], QStringLiteral("w:tblHeader")));
        for (const XmlNode* cell : cells)
            EXPECT_EQ(cell->wordText(), QString());
        // The new row keeps the model's shading, as the report's colour rules expect.
        EXPECT_EQ(Prop(*cells.front(), QStringLiteral("w:shd"), QStringLiteral("w:fill")),
                  c.newCells == 3 ? QStringLiteral("C0C0C0") : QStringLiteral("FFC0C0"));
        // Row 3 is the last row in each case, since one row was added to two. It is the new empty
        // row after an append and the old "excluído" row after an insertion.
        EXPECT_EQ(RowCells(tbl, 3).front()->wordText(), QString::fromUtf8(c.lastText));
    }
}

TEST_F(WordTable, MarksTheFirstRowsAsHeadingRows) {
    // The count runs from the top row, so 2 marks rows 1 and 2 but not 3. Both 0 and -1 leave the
    // table without heading rows.
    const struct {
        short rows;
        std::vector<bool> heading;
    } cases[] = {{0, {false, false, false}}, {2, {true, true, false}}, {-1, {false, false, false}}};
    for (const auto& c : cases) {
        clsWord w;
        w.StartDoc(1);
        clsTable& t = w.Section(1).Table(0);
        t.Add(3, 1);
        t.RepeatHeading(c.rows);
        const QString path = dir.filePath(QStringLiteral("cabecalho.docx"));
        ASSERT_TRUE(w.SaveAs(path));
        const auto rows = Children(OnlyTable(Docx(path).body()), QStringLiteral("w:tr"));
        ASSERT_EQ(rows.size(), 3u);
        for (size_t r = 0; r < 3; ++r)
            EXPECT_EQ(Has(*rows[r], QStringLiteral("w:tblHeader")), c.heading[r]) << c.rows;
    }
}

TEST_F(WordTable, SetsColumnWidthsRowHeightsAndAddsColumnsAtTheRight) {
    clsTable& t = word.Section(1).Table(0);
    t.Add(2, 2);
    t.ColWidth(1, 5.1);
    t.ColWidth(2, 2.0);
    t.RowHeight(1, 2.55);
    // AddCol(0) appends at the right, so the new column is number 3 and the widths already given
    // to columns 1 and 2 stay with them.
    t.AddCol(0);
    EXPECT_EQ(t.Cols(), 3);
    t.ColWidth(3, 1.5);
    t.Cell(2, 2).MergeCell(2, 3);
    // A merge in one row does not reduce the column count, which is still that of the grid.
    EXPECT_EQ(t.Cols(), 3);

    const XmlNode body = Save(QStringLiteral("larguras.docx")).body();
    const XmlNode& tbl = OnlyTable(body);
    QStringList grid;
    for (const XmlNode* g : tbl.all(QStringLiteral("w:gridCol")))
        grid << g->attr(QStringLiteral("w:w"));
    // In twips, 5.1 cm is 2891, 2.0 cm is 1134 and 1.5 cm is 850.
    EXPECT_EQ(grid, (QStringList{"2891", "1134", "850"}));
    const auto rows = Children(tbl, QStringLiteral("w:tr"));
    EXPECT_EQ(Prop(*rows[0], QStringLiteral("w:trHeight")), QStringLiteral("1446"));
    // RowHeight(1, 2.55) gives row 1 its 1446 twips; row 2 must carry no height element at all.
    EXPECT_FALSE(Has(*rows[1], QStringLiteral("w:trHeight")));
    const auto merged = RowCells(tbl, 2);
    ASSERT_EQ(merged.size(), 2u);
    // The merged cell spans two grid columns and its width is their sum, 1134 + 850 = 1984. Row 2
    // therefore has two cells: the untouched first one and this one.
    EXPECT_EQ(Prop(*merged[1], QStringLiteral("w:gridSpan")), QStringLiteral("2"));
    EXPECT_EQ(Prop(*merged[1], QStringLiteral("w:tcW"), QStringLiteral("w:w")),
              QStringLiteral("1984"));
    EXPECT_EQ(BorderValues(tbl), Same(QStringLiteral("single")));
}
