/*
 * Checks what clsCell writes into a table cell: text, font, shading, alignment and merges. The
 * tests act through the fixture's document, save it, read the package back and compare the XML of
 * the cells. Most checks are tables of cases in which each case takes the next column of one row,
 * so a single save covers the whole list. The document's current font matters to the order of
 * calls, because a cell takes it when its text is set.
 */
#include "tests/reports_word/WordFixture.h"

using namespace zk::test;

namespace {

// rFonts, size in half points, and the switches of a cell's first run, as one text.
QString RunFont(const XmlNode& cell) {
    // Looks at the first run only. A missing font or size gives an empty piece, while a switch or
    // colour that is absent adds nothing, so "arial 18 strike" also proves that bold is off and
    // that no colour was written.
    const auto runs = cell.all(QStringLiteral("w:r"));
    if (runs.empty())
        return QStringLiteral("(vazia)");
    const XmlNode& r = *runs.front();
    QStringList parts{Prop(r, QStringLiteral("w:rFonts"), QStringLiteral("w:ascii")),
                      Prop(r, QStringLiteral("w:sz"))};
    // The order of this list fixes the order in the expected strings; mid(2) drops the "w:"
    // prefix, turning w:strike into strike.
    for (const char* flag : {"w:b", "w:i", "w:u", "w:strike"})
        if (Has(r, QLatin1String(flag)))
            parts << QLatin1String(flag).mid(2);
    const QString color = Prop(r, QStringLiteral("w:color"));
    if (!color.isEmpty())
        parts << color;
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Starts each test with a table of 3 rows and 5 columns, so a list of cases that runs along one
// row can hold at most five.
class WordCell : public WordFixture {
protected:
    void SetUp() override {
        WordFixture::SetUp();
        table().Add(3, 5);
    }
    clsTable& table() { return word.Section(1).Table(0); }
    XmlNode SavedTable(const QString& name) {
        const XmlNode body = Save(name).body();
        const auto tables = body.all(QStringLiteral("w:tbl"));
        // Returns a copy, since body is local and the pointers in tables point into it. Callers
        // keep that copy in a named variable for the same reason: RowCells hands out pointers into
        // the node it is given.
        return tables.empty() ? XmlNode{} : *tables.back();
    }
};

TEST_F(WordCell, WritesTextInTheFontAtTheInsertionPoint) {
    // Written before any SetFont call, so it shows the document's starting font: Times New Roman
    // at 12 points, stored as 24 half points.
    table().Cell(1, 1).SetText(QStringLiteral("padrão"));
    // The three switches here are bold, underline and strike, with no italic, unlike the four of
    // clsCell::SetFont. The colour is a decimal number with red in its lowest byte, so 255 becomes
    // FF0000.
    word.SetFont(QStringLiteral("arial"), 9, true, true, false, QStringLiteral("255"));
    table().Cell(1, 2).SetText(QStringLiteral("arial"));
    // The switches are not kept as the name and size are: bold and underline go off because false
    // is passed for them.
    word.SetFont(QString(), 0, false, false, true, QString());
    table().Cell(1, 3).SetText(QStringLiteral("riscado"));
    table().Cell(2, 1).SetText(QStringLiteral("linha 1\r\nlinha 2"));
    table().Cell(2, 2).SetText(QStringLiteral("some"));
    table().Cell(2, 2).SetText(QString());

    // The line break inside a cell reads back as a vertical tab, and the text ends with the cell's
    // end mark, \r\a, which an empty cell has too.
    EXPECT_EQ(table().Cell(2, 1).GetText(), QStringLiteral("linha 1\vlinha 2\r\a"));
    EXPECT_EQ(table().Cell(2, 2).GetText(), QStringLiteral("\r\a"));

    const XmlNode tbl = SavedTable(QStringLiteral("texto.docx"));
    const auto row1 = RowCells(tbl, 1);
    EXPECT_EQ(RunFont(*row1[0]), QStringLiteral("Times New Roman 24"));
    EXPECT_EQ(RunFont(*row1[1]), QStringLiteral("arial 18 b u FF0000"));
    // A blank name and size 0 keep them; the colour left blank is automatic.
    EXPECT_EQ(RunFont(*row1[2]), QStringLiteral("arial 18 strike"));
    const auto row2 = RowCells(tbl, 2);
    EXPECT_EQ(row2[0]->wordText(), QStringLiteral("linha 1\nlinha 2"));
    // The break is a line break within one paragraph, not a second paragraph.
    EXPECT_EQ(row2[0]->all(QStringLiteral("w:p")).size(), 1u);
    EXPECT_EQ(row2[1]->wordText(), QString());
}

// Each cell is first made blue without switches, then gets the case's call. A blank name, size 0
// or blank colour must leave the earlier value, while the switches are set as passed.
TEST_F(WordCell, ChangesOnlyWhatEachFontArgumentGives) {
    const struct {
        const char* name;
        int size;
        bool bold, italic, underline, strike;
        const char* color;
        const char* expected;
    } cases[] = {
        {"", 0, false, true, true, true, "", "Times New Roman 24 i u strike 0000FF"},
        {"  ", 0, true, false, false, false, "  ", "Times New Roman 24 b 0000FF"},
        {"arial", 11, false, false, false, false, "12632319", "arial 22 FFC0C0"},
        {"courier new", 8, true, true, false, false, "-2147483633", "courier new 16 b i"},
    };
    short col = 1;
    for (const auto& c : cases) {
        clsCell& cell = table().Cell(1, col++);
        cell.SetText(QStringLiteral("texto"));
        // 16711680 is 0xFF0000; with blue in the highest byte it is written as 0000FF, which the
        // first two cases must still show. In the third, 12632319 is 0xC0C0FF and becomes FFC0C0.
        // The negative value of the last case removes the colour from the run.
        cell.SetFont(QString(), 0, false, false, false, false, QStringLiteral("16711680"));
        cell.SetFont(QLatin1String(c.name), c.size, c.bold, c.italic, c.underline, c.strike,
                     QLatin1String(c.color));
    }
    const XmlNode tbl1 = SavedTable(QStringLiteral("fontes.docx"));
    const auto cells = RowCells(tbl1, 1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(RunFont(*cells[i]), QLatin1String(cases[i].expected)) << i;
}

// The second call decides unless it is blank: 12648447 is 0xC0FFFF and gives FFFFC0, spaces count
// as blank, and the negative value takes the shading away instead of keeping the first one.
TEST_F(WordCell, ShadesACellAndBlankLeavesTheShading) {
    const struct {
        const char* first;
        const char* then;
        const char* fill; // empty: no shading
    } cases[] = {
        {"12648384", "", "C0FFC0"},      {"12648384", "  ", "C0FFC0"},
        {"", "12648447", "FFFFC0"},      {"12648384", "16777215", "FFFFFF"},
        {"12648384", "-2147483633", ""},
    };
    short col = 1;
    for (const auto& c : cases) {
        clsCell& cell = table().Cell(2, col++);
        cell.BackColor(QLatin1String(c.first), 6);
        cell.BackColor(QLatin1String(c.then), 6);
    }
    const XmlNode tbl = SavedTable(QStringLiteral("sombras.docx"));
    const auto cells = RowCells(tbl, 2);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Prop(*cells[i], QStringLiteral("w:shd"), QStringLiteral("w:fill")),
                  QLatin1String(cases[i].fill))
            << i;
    EXPECT_FALSE(Has(*RowCells(tbl, 1).front(), QStringLiteral("w:shd")));
}

// Horizontal codes 1 to 4 give left, right, center and both; vertical codes 1 to 3 give top,
// center and bottom. A code outside its range (0 or 9 here) writes no element, and the other
// direction is still applied.
TEST_F(WordCell, AlignsByCodeAndSkipsCodesOutsideTheTables) {
    const struct {
        int horizontal, vertical;
        const char* jc;
        const char* vAlign;
    } cases[] = {{3, 2, "center", "center"},
                 {0, 3, "", "bottom"},
                 {4, 1, "both", "top"},
                 {2, 9, "right", ""},
                 {1, 0, "left", ""}};
    short col = 1;
    for (const auto& c : cases) {
        clsCell& cell = table().Cell(3, col++);
        cell.SetText(QStringLiteral("x"));
        cell.SetAlign(c.horizontal, c.vertical);
    }
    const XmlNode tbl2 = SavedTable(QStringLiteral("alinhamento.docx"));
    const auto cells = RowCells(tbl2, 3);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Prop(*cells[i], QStringLiteral("w:jc")), QLatin1String(cases[i].jc)) << i;
        EXPECT_EQ(Prop(*cells[i], QStringLiteral("w:vAlign")), QLatin1String(cases[i].vAlign)) << i;
    }
}

TEST_F(WordCell, FormatsTheWholeTableAddressedAndNoOther) {
    // Keeps a paragraph between the two tables; Word shows tables that follow each other directly
    // as one.
    word.Section(1).AddParagraph();
    table().Add(2, 2);
    clsTable& second = word.Section(1).Table(2);
    second.Cell(1, 1).SetText(QStringLiteral("a"));
    second.Cell(2, 2).SetText(QStringLiteral("b"));
    word.Section(1).Table(1).Cell(1, 1).SetText(QStringLiteral("outra"));
    // Table(n) selects the table it returns, and the line above went to table 1, so table 2 is
    // asked for again. Cell(0, 0) stands for no single cell: the calls ending in Table reach all
    // four cells, the empty ones included.
    clsCell& whole = word.Section(1).Table(2).Cell(0, 0);
    whole.SetAlignTable(1, 1, 0, 0);
    whole.SetFontTable(QStringLiteral("arial"), 10, true, false, false, false, QStringLiteral("0"));
    whole.BackColorTable(QStringLiteral("12648447"), 0);

    const XmlNode body = Save(QStringLiteral("tabela2.docx")).body();
    const auto tables = body.all(QStringLiteral("w:tbl"));
    ASSERT_EQ(tables.size(), 2u);
    for (int r = 1; r <= 2; ++r)
        for (const XmlNode* cell : RowCells(*tables[1], r)) {
            EXPECT_EQ(Prop(*cell, QStringLiteral("w:jc")), QStringLiteral("left"));
            EXPECT_EQ(Prop(*cell, QStringLiteral("w:vAlign")), QStringLiteral("top"));
            EXPECT_EQ(Prop(*cell, QStringLiteral("w:shd"), QStringLiteral("w:fill")),
                      QStringLiteral("FFFFC0"));
        }
    EXPECT_EQ(RunFont(*RowCells(*tables[1], 2)[1]), QStringLiteral("arial 20 b 000000"));
    // An empty cell's paragraph mark takes the font too: its line is as high as the font's.
    EXPECT_EQ(Prop(*RowCells(*tables[1], 1)[1], QStringLiteral("w:sz")), QStringLiteral("20"));
    const XmlNode& first = *tables[0];
    // The first table's empty cell has no size of its own, which shows that the font call did not
    // spill over.
    EXPECT_EQ(Prop(*RowCells(first, 1)[1], QStringLiteral("w:sz")), QString());
    EXPECT_FALSE(Has(first, QStringLiteral("w:shd")));
    EXPECT_FALSE(Has(first, QStringLiteral("w:vAlign")));
    EXPECT_EQ(RunFont(*RowCells(first, 1)[0]), QStringLiteral("Times New Roman 24"));
}

TEST_F(WordCell, MergesAcrossARowAndDownAColumn) {
    for (short col = 1; col <= 5; ++col)
        table().Cell(1, col).SetText(QStringLiteral("c%1").arg(col));
    // Merges columns 1 to 3 of row 1. The row goes from five cells to 5 - 3 + 1 = 3, yet Cols()
    // still reports the five columns of the grid.
    table().Cell(1, 1).MergeCell(1, 3);
    EXPECT_EQ(table().Cell(1, 2).GetText(),
              QStringLiteral("c4\r\a")); // numbering follows the merge
    EXPECT_EQ(table().Cols(), 5);
    table().Cell(2, 5).SetText(QStringLiteral("alto"));
    table().Cell(3, 5).SetText(QStringLiteral("baixo"));
    table().Cell(2, 5).MergeCell(3, 5);

    const XmlNode tbl = SavedTable(QStringLiteral("mescla.docx"));
    const auto row1 = RowCells(tbl, 1);
    ASSERT_EQ(row1.size(), 3u);
    EXPECT_EQ(Prop(*row1[0], QStringLiteral("w:gridSpan")), QStringLiteral("3"));
    EXPECT_EQ(row1[0]->wordText(), QStringLiteral("c1c2c3"));
    // The merged cell keeps one paragraph from each of its three cells; their texts read c1c2c3
    // without a separator.
    EXPECT_EQ(row1[0]->all(QStringLiteral("w:p")).size(), 3u);
    // Three fifths of the text width: 17 cm is 9637.8 twips, a fifth is 1927.6, and three of them
    // round to 5783.
    EXPECT_EQ(Prop(*row1[0], QStringLiteral("w:tcW"), QStringLiteral("w:w")),
              QStringLiteral("5783"));
    EXPECT_EQ(row1[2]->wordText(), QStringLiteral("c5"));
    const auto top = RowCells(tbl, 2), below = RowCells(tbl, 3);
    // A vertical merge leaves both cells in the file, so the rows keep five cells each. The upper
    // one is marked restart; the lower one has a w:vMerge without a value, which means it
    // continues the merge, and its text moves up.
    EXPECT_EQ(Prop(*top[4], QStringLiteral("w:vMerge")), QStringLiteral("restart"));
    EXPECT_TRUE(Has(*below[4], QStringLiteral("w:vMerge")));
    EXPECT_EQ(Prop(*below[4], QStringLiteral("w:vMerge")), QString());
    EXPECT_EQ(top[4]->wordText(), QStringLiteral("altobaixo"));
    EXPECT_EQ(below[4]->wordText(), QString());
}
