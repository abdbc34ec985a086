/*
 * Checks how colours, merges and row moves act on a filled grid, and how its sizes and fixed areas
 * are drawn. Each test starts with fill(columns, scrolling rows), which adds a caption row 0 on
 * top and gives every cell a text that tells where it came from. Results are read through the
 * control's own calls and again from the inner grid and its view, because a value can be stored
 * correctly and still be drawn wrongly. Before spans are read from the view, flushView is called.
 * Colours travel as decimal strings of a number with blue in the high byte and red in the low one.
 */
#include "CelvixFixture.h"

#include <QCoreApplication>
#include <QTableView>

using namespace CelvixLib;

namespace {

class CelvixColoursMergeMove : public CelvixFixture {};

// The string is read as a number and written out afresh, so the blanks around " 14737632 " are
// gone when it comes back. The caption row and column 0 can be coloured like other cells.
TEST_F(CelvixColoursMergeMove, CellColoursReadBack) {
    fill(4, 3);
    struct Case {
        qint16 row;
        qint16 col;
        QString colour;
        QString expect;
    } cases[] = {
        {2, 3, QStringLiteral("12648447"), QStringLiteral("12648447")},
        {1, 0, QStringLiteral("16777215"), QStringLiteral("16777215")},
        {3, 1, QStringLiteral(" 14737632 "), QStringLiteral("14737632")},
        {0, 2, QStringLiteral("12648384"), QStringLiteral("12648384")},
    };
    for (const auto& c : cases) {
        grid->jvk_CellBackColor(c.row, c.col, c.colour);
        // Colouring has a side effect that callers must expect: the coloured cell becomes the
        // current one.
        EXPECT_EQ(flex().Row(), c.row);
        EXPECT_EQ(flex().Col(), c.col);
        EXPECT_EQ(grid->jvk_GetCellBackColor(c.row, c.col), c.expect);
    }
    EXPECT_EQ(grid->jvk_GetCellBackColor(3, 3), QStringLiteral("0")); // never coloured
    // The colour is drawn: BGR 12648447 is RGB(255, 255, 192).
    const QVariant bg = flex().model()->data(flex().model()->index(2, 3), Qt::BackgroundRole);
    // 12648447 is hex C0FFFF: blue C0 (192), green FF and red FF.
    EXPECT_EQ(bg.value<QColor>(), QColor(255, 255, 192));
}

TEST_F(CelvixColoursMergeMove, ColourThatIsNotANumberIsATypeMismatch) {
    fill(4, 3);
    grid->jvk_CellBackColor(2, 2, QStringLiteral("255"));
    // Empty and blank strings fail here just as a word does. jvk_MergeCells differs: it takes a
    // blank colour as white.
    for (const QString& bad : {QString(), QStringLiteral("red"), QStringLiteral("  ")}) {
        EXPECT_EQ(errorOf([&] { grid->jvk_CellBackColor(2, 3, bad); }), 13);
        // The cell is made current before the colour is read, so even a refused colour has moved
        // the position.
        EXPECT_EQ(flex().Col(), 3); // the current cell has moved
        EXPECT_EQ(grid->jvk_GetCellBackColor(2, 3), QStringLiteral("0"));
        EXPECT_EQ(errorOf([&] { grid->jvk_RowBackColor(2, bad); }), 13);
        // The colour is checked before the row is painted, so the cell coloured earlier still
        // reads 255.
        EXPECT_EQ(grid->jvk_GetCellBackColor(2, 2), QStringLiteral("255"));
    }
    EXPECT_EQ(errorOf([&] { grid->jvk_CellBackColor(9, 1, QStringLiteral("1")); }),
              ErrorNumber::InvalidRowValue);
}

// Painting a row starts after the fixed columns: with one fixed column, column 0 keeps "0" and
// columns 1 to 4 take the colour. The row above is untouched.
TEST_F(CelvixColoursMergeMove, RowColourLeavesFixedColumns) {
    fill(5, 3);
    grid->setJvk_FixedCols(1);
    grid->jvk_RowBackColor(2, QStringLiteral("14737632"));
    EXPECT_EQ(grid->jvk_GetCellBackColor(2, 0), QStringLiteral("0"));
    for (qint16 c = 1; c < 5; ++c) {
        EXPECT_EQ(grid->jvk_GetCellBackColor(2, c), QStringLiteral("14737632"));
    }
    EXPECT_EQ(grid->jvk_GetCellBackColor(1, 1), QStringLiteral("0"));
}

// Merging writes the text and colour into every column from 1 on and leaves column 0 alone. Both
// hidden values survive in all columns, so the original item can still be told from the row.
TEST_F(CelvixColoursMergeMove, MergedRowForADeletedItem) {
    fill(4, 5);
    grid->jvk_MergeCells(4, QStringLiteral("Excluído"), true, QStringLiteral("12632319"));
    EXPECT_TRUE(grid->jvk_VerifyMerge(4));
    EXPECT_FALSE(grid->jvk_VerifyMerge(3));
    EXPECT_EQ(flex().RowHeight(4), 285);
    EXPECT_EQ(flex().MergeCells(), 2);
    EXPECT_EQ(grid->jvk_GetValue(4, 0), text(4, 0));
    EXPECT_EQ(grid->jvk_GetCellBackColor(4, 0), QStringLiteral("0"));
    for (qint16 c = 1; c < 4; ++c) {
        EXPECT_EQ(grid->jvk_GetValue(4, c), QStringLiteral("Excluído"));
        EXPECT_EQ(grid->jvk_GetCellBackColor(4, c), QStringLiteral("12632319"));
        EXPECT_EQ(flex().CellAlignment(), 4);
    }
    expectRowIs(3, 3, 4);
    for (qint16 c = 0; c < 4; ++c) {
        EXPECT_EQ(grid->jvk_GetHideValue(4, c), hidden(4, c));
        EXPECT_EQ(grid->jvk_GetHideValue2(4, c), hidden2(4, c));
    }
    // Drawn as one cell from column 1 to the last.
    flex().flushView();
    // Four columns less column 0 leave a span of 3; a row that is not merged has a span of 1.
    EXPECT_EQ(flex().view()->columnSpan(4, 1), 3);
    EXPECT_EQ(flex().view()->columnSpan(3, 1), 1);
}

// Unmerging does not bring the old texts back: the cells end up empty and white. What the caller
// passed is ignored and overwritten, so "x" comes back empty and "255" comes back as "16777215".
TEST_F(CelvixColoursMergeMove, UnmergingEmptiesAndWritesBackTheArguments) {
    fill(4, 5);
    grid->jvk_MergeCells(4, QStringLiteral("Excluído"), true, QStringLiteral("12632319"));
    QString textArg = QStringLiteral("x");
    QString colourArg = QStringLiteral("255");
    grid->jvk_MergeCells(4, textArg, false, colourArg);
    EXPECT_EQ(textArg, QString());
    EXPECT_EQ(colourArg, QStringLiteral("16777215"));
    EXPECT_FALSE(grid->jvk_VerifyMerge(4));
    for (qint16 c = 1; c < 4; ++c) {
        EXPECT_EQ(grid->jvk_GetValue(4, c), QString());
        EXPECT_EQ(grid->jvk_GetCellBackColor(4, c), QStringLiteral("16777215"));
    }
    flex().flushView();
    EXPECT_EQ(flex().view()->columnSpan(4, 1), 1);
}

// White is used both for a blank colour and for one left out. A blank passed in a variable is also
// replaced there by the colour used.
TEST_F(CelvixColoursMergeMove, MergeWithBlankOrLeftOutColourPaintsWhite) {
    fill(3, 2);
    QString blanks = QStringLiteral("   ");
    grid->jvk_MergeCells(1, QStringLiteral("a"), true, blanks);
    EXPECT_EQ(blanks, QStringLiteral("16777215"));
    grid->jvk_MergeCells(2, QStringLiteral("b"), true);
    EXPECT_EQ(grid->jvk_GetCellBackColor(1, 2), QStringLiteral("16777215"));
    EXPECT_EQ(grid->jvk_GetCellBackColor(2, 1), QStringLiteral("16777215"));
    // A bad colour changes nothing in the row.
    EXPECT_EQ(
        errorOf([&] { grid->jvk_MergeCells(1, QStringLiteral("z"), true, QStringLiteral("x")); }),
        13);
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("a"));
}

struct MoveCase {
    qint16 from;
    qint16 to;
    std::vector<int> order; // original rows now at 1..6
};

// googletest finds this overload by the argument's type and uses it to describe the case when a
// test fails.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << "row " << c.from << " to " << c.to;
}

class CelvixRowMoves : public CelvixColoursMergeMove,
                       public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CelvixRowMoves, TextsAndBothHiddenValuesMoveTogether) {
    const MoveCase& p = GetParam();
    fill(3, 6);
    // The hidden tables are one row and one column larger than the grid. With rows 0 to 6 and
    // columns 0 to 2, row 7 and column 3 are the spares, and a move must neither shift nor clear
    // them.
    grid->jvk_SetHideValue(7, 0, QStringLiteral("spare row"));
    grid->jvk_SetHideValue(1, 3, QStringLiteral("spare col"));
    grid->jvk_RowPos(p.from, p.to);
    for (int r = 1; r <= 6; ++r) {
        expectRowIs(r, p.order[r - 1], 3);
    }
    EXPECT_EQ(grid->jvk_GetHideValue(7, 0), QStringLiteral("spare row"));
    EXPECT_EQ(grid->jvk_GetHideValue(1, 3), QStringLiteral("spare col"));
    EXPECT_EQ(grid->jvk_GetValue(0, 1), QStringLiteral("C1"));
}

// A move takes the row out and closes the gap: 2 to 5 shifts rows 3, 4 and 5 up by one and gives
// 1, 3, 4, 5, 2, 6. Moving upwards shifts the rows between down instead, and moving a row onto
// itself changes nothing.
INSTANTIATE_TEST_SUITE_P(Celvix, CelvixRowMoves,
                         ::testing::Values(MoveCase{2, 5, {1, 3, 4, 5, 2, 6}},
                                           MoveCase{5, 2, {1, 5, 2, 3, 4, 6}},
                                           MoveCase{1, 6, {2, 3, 4, 5, 6, 1}},
                                           MoveCase{6, 1, {6, 1, 2, 3, 4, 5}},
                                           MoveCase{3, 3, {1, 2, 3, 4, 5, 6}}));

TEST_F(CelvixColoursMergeMove, MoveThereAndBackRestoresTheOrder) {
    fill(3, 6);
    grid->jvk_RowPos(2, 5);
    grid->jvk_RowPos(5, 2);
    for (int r = 1; r <= 6; ++r) {
        expectRowIs(r, r, 3);
    }
}

// Four scrolling rows make 4 the last valid row, so 5 is the nearest wrong one. Source and target
// are each tried past the end and below zero, and the whole order is checked after every refusal.
TEST_F(CelvixColoursMergeMove, MoveOutsideTheGridChangesNothing) {
    fill(3, 4);
    struct Case {
        qint16 from;
        qint16 to;
        int error;
    } cases[] = {{2, 5, ErrorNumber::InvalidRowValue},
                 {5, 2, ErrorNumber::InvalidRowValue},
                 {-1, 2, ErrorNumber::InvalidRowValue},
                 {2, -3, ErrorNumber::InvalidRowValue}};
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf([&] { grid->jvk_RowPos(c.from, c.to); }), c.error);
        for (int r = 1; r <= 4; ++r) {
            expectRowIs(r, r, 3);
        }
    }
    // Rows the host added directly have no hidden entries: refused before anything moves.
    flex().setRows(7);
    EXPECT_EQ(errorOf([&] { grid->jvk_RowPos(1, 6); }), 9);
    expectRowIs(1, 1, 3);
}

// The merge flag, height, colours and hidden values must all travel with the row. Taking row 2 out
// shifts old row 5 up to 4, which is why its colour is looked for at (4, 1).
TEST_F(CelvixColoursMergeMove, MergedRowMovesWithItsFlagAndColours) {
    fill(4, 6);
    grid->jvk_MergeCells(2, QStringLiteral("Excluído"), true, QStringLiteral("12632319"));
    grid->jvk_CellBackColor(5, 1, QStringLiteral("12648384"));
    grid->jvk_RowPos(2, 5);
    EXPECT_TRUE(grid->jvk_VerifyMerge(5));
    EXPECT_FALSE(grid->jvk_VerifyMerge(2));
    EXPECT_EQ(grid->jvk_GetValue(5, 2), QStringLiteral("Excluído"));
    EXPECT_EQ(grid->jvk_GetCellBackColor(5, 2), QStringLiteral("12632319"));
    EXPECT_EQ(grid->jvk_GetCellBackColor(4, 1), QStringLiteral("12648384"));
    EXPECT_EQ(flex().RowHeight(5), 285);
    EXPECT_EQ(grid->jvk_GetHideValue(5, 0), hidden(2, 0));
    flex().flushView();
    EXPECT_EQ(flex().view()->columnSpan(5, 1), 3);
    EXPECT_EQ(flex().view()->columnSpan(2, 1), 1);
}

// The first four arguments are the top row, left column, bottom row and right column. A block
// along one row sets that row's merge flag, and one down a single column sets the column's flag
// and leaves its rows unflagged.
TEST_F(CelvixColoursMergeMove, MergePositionShowsOneTextOverABlock) {
    fill(4, 4);
    grid->jvk_MergePosition(1, 1, 1, 3, QStringLiteral("Bloco"), 4, true);
    EXPECT_EQ(flex().MergeCells(), 4);
    EXPECT_TRUE(flex().MergeRow(1));
    for (qint16 c = 1; c <= 3; ++c) {
        EXPECT_EQ(grid->jvk_GetValue(1, c), QStringLiteral("Bloco"));
    }
    EXPECT_TRUE(flex().CellFontBold());
    grid->jvk_MergePosition(2, 0, 4, 0, QStringLiteral("V"), 1, false);
    EXPECT_TRUE(flex().MergeCol(0));
    EXPECT_FALSE(flex().MergeRow(3));
    flex().flushView();
    EXPECT_EQ(flex().view()->columnSpan(1, 1), 3);
    EXPECT_EQ(flex().view()->rowSpan(2, 0), 3);
    EXPECT_EQ(errorOf([&] { grid->jvk_MergePosition(1, 1, 9, 1, QStringLiteral("x"), 4, false); }),
              ErrorNumber::InvalidRowValue);
}

} // namespace

namespace {

class CelvixFixedRowsAndCols : public CelvixFixture {
protected:
    // The colour drawn at the middle of the current cell.
    QColor drawnAt(int row, int col) {
        // The position and size calls describe the current cell, so the wanted cell is made
        // current first. They answer in twips and the picture is in pixels, hence the conversion.
        flex().setRow(row);
        flex().setCol(col);
        const QPoint middle(flex().twipsToPxX(flex().CellLeft() + flex().CellWidth() / 2),
                            flex().twipsToPxY(flex().CellTop() + flex().CellHeight() / 2));
        return flex().grab().toImage().pixelColor(middle);
    }
};

TEST_F(CelvixFixedRowsAndCols, SizesAreKeptInTwipsAndDrawnInPixels) {
    fill(3, 3);
    // Twips in one pixel, which is the most that rounding may shift a drawn size: 1440 / 96 = 15
    // on a 96 dpi screen.
    const double pxTwips = 1440.0 / flex().logicalDpiX();
    struct Case {
        qint16 col;
        qint32 width;
        int row;
        qint32 height;
    } cases[] = {{1, 1500, 1, 300}, {2, 2251, 2, 301}, {0, 7, 3, 1000}};
    for (const auto& c : cases) {
        grid->jvk_ColWidth(c.col, c.width);
        flex().setRowHeight(c.row, c.height);
        // The size set must come back unrounded. 2251 twips are about 150.07 pixels at 96 dpi, so
        // a value worked back from the drawn width would give 2250.
        EXPECT_EQ(grid->jvk_GetColWidth(c.col), c.width); // exactly as set
        EXPECT_EQ(flex().RowHeight(c.row), c.height);
        flex().setRow(c.row);
        flex().setCol(c.col);
        EXPECT_NEAR(flex().CellWidth(), c.width, pxTwips);
        EXPECT_NEAR(flex().CellHeight(), c.height, 1440.0 / flex().logicalDpiY());
        EXPECT_EQ(flex().view()->columnWidth(c.col), flex().twipsToPxX(c.width));
    }
    // Cells lie side by side.
    flex().setRow(2);
    flex().setCol(1);
    const qint32 right = flex().CellLeft() + flex().CellWidth();
    flex().setCol(2);
    EXPECT_NEAR(flex().CellLeft(), right, pxTwips);
}

// Three coloured cells show which parts scroll: with row 60 on top, the caption row and column 0
// must still be drawn in their places, and row 60 directly under the caption.
TEST_F(CelvixFixedRowsAndCols, StayInPlaceWhileTheGridScrolls) {
    fill(3, 100);
    grid->setJvk_FixedCols(1);
    grid->jvk_CellBackColor(0, 1, QStringLiteral("255"));       // red caption
    grid->jvk_CellBackColor(60, 0, QStringLiteral("16711680")); // blue item number
    grid->jvk_CellBackColor(60, 1, QStringLiteral("65280"));    // green cell
    flex().setTopRow(60);
    flex().flushView();
    EXPECT_EQ(flex().TopRow(), 60);
    EXPECT_EQ(drawnAt(0, 1), QColor(255, 0, 0));
    EXPECT_EQ(drawnAt(60, 0), QColor(0, 0, 255));
    EXPECT_EQ(drawnAt(60, 1), QColor(0, 255, 0));
    // The first scrolling row sits right below the caption row.
    flex().setRow(0);
    const qint32 captionBottom = flex().CellTop() + flex().CellHeight();
    flex().setRow(60);
    // The tolerance of 15 twips is one pixel at 96 dpi.
    EXPECT_NEAR(flex().CellTop(), captionBottom, 15);
}

} // namespace
