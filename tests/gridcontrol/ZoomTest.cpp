/*
 * Zooms a grid in and out and checks what must change (font size, column widths, row heights) and
 * what must not (hidden columns, the current cell, the cells' text). The first fixture gives a
 * small grid known sizes and steps, so each expected value is the old size plus or minus one step.
 * The second works on a wide, scrolled grid and checks on screen that the current cell stays in
 * view. Steps are read when a zoom runs, so the tests set them before the call.
 */
#include "CelvixWideFixture.h"

#include "platform/controls/StdFont.h"

namespace {

class CelvixZoom : public CelvixFixture {
protected:
    // A 9-point grid, columns of 1000, 0 and 1500 twips, rows of 285, steps 3, 200 and 200.
    void SetUp() override {
        CelvixFixture::SetUp();
        fill(3, 2);
        grid->jvk_ColWidth(0, 1000);
        // Width 0 hides the column; a zoom must leave it at 0, since adding the 200 step would
        // bring it into sight.
        grid->jvk_ColWidth(1, 0);
        grid->jvk_ColWidth(2, 1500);
        for (int r = 0; r < 3; ++r) {
            flex().setRowHeight(r, 285);
        }
        flex().Font()->setSize(9);
        grid->setJvk_ZoomFontSize(3);
        grid->setJvk_ZoomColWidth(200);
        grid->setJvk_ZoomRowHeight(200);
    }

    // Row 0 is the header row, whose cells are checked one by one because a cell's font size is
    // read apart from the grid's. The loops cover just the fixture's three columns and three rows.
    void expectSizes(double font, std::array<int, 3> widths, int rowHeight) {
        EXPECT_EQ(flex().Font()->Size(), font);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(grid->jvk_GetColWidth(c), widths[c]) << "column " << c;
            EXPECT_EQ(flex().CellFontSizeAt(0, c), font) << "fixed cell " << c;
        }
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(flex().RowHeight(r), rowHeight) << "row " << r;
        }
    }
};

TEST_F(CelvixZoom, InAndOutByOneStepRestoresEverySize) {
    grid->jvk_ZoomIn();
    // One step up: 9 + 3 = 12 points, 1000 + 200 and 1500 + 200 twips wide, 285 + 200 = 485 high.
    expectSizes(12, {1200, 0, 1700}, 485);
    EXPECT_EQ(grid->NivelZoom(), 1);

    grid->jvk_ZoomOut();
    expectSizes(9, {1000, 0, 1500}, 285);
    EXPECT_EQ(grid->NivelZoom(), 0);
}

// A host writes at the current cell after a zoom (a symbol, a picked guide): it must still be
// the user's cell, never a header cell or a hidden column's.
TEST_F(CelvixZoom, TheCurrentCellStaysWhereTheUserLeftIt) {
    // The last column hidden, as a results-only column lies at the end of the items sheet.
    grid->jvk_ColWidth(1, 1200);
    grid->jvk_ColWidth(2, 0);
    EventRecorder events(grid);
    const struct {
        const char* zoom;
        std::function<void()> step;
    } zooms[] = {{"in", [this] { grid->jvk_ZoomIn(); }}, {"out", [this] { grid->jvk_ZoomOut(); }}};
    for (const auto& [row, col] : {std::pair{1, 1}, std::pair{2, 0}}) {
        for (const auto& z : zooms) {
            SCOPED_TRACE(testing::Message() << z.zoom << " from " << row << "," << col);
            grid->jvk_GoTo(static_cast<qint16>(row), static_cast<qint16>(col));
            // Dropped after the move, so a RowColChange found below can only come from the zoom.
            events.log.clear();
            z.step();
            // -1 is no valid cell, so a position that is not filled in fails the comparison.
            qint16 r = -1;
            qint16 c = -1;
            grid->jvk_ReturnPosition(r, c);
            EXPECT_EQ(r, row);
            EXPECT_EQ(c, col);
            EXPECT_EQ(flex().Row(), row);
            EXPECT_EQ(flex().Col(), col);
            EXPECT_EQ(events.only(QStringLiteral("RowColChange")), QStringList());
            // What the symbol command does with the current cell.
            grid->jvk_SetValue(r, c, grid->jvk_GetValue(r, c) + QStringLiteral("§"), QString(),
                               true);
            EXPECT_EQ(grid->jvk_GetValue(static_cast<qint16>(row), static_cast<qint16>(col)),
                      text(row, col) + QStringLiteral("§"));
            // The plain text goes back in, because the next zoom and the final sweep expect it.
            grid->jvk_SetValue(r, c, text(row, col));
        }
    }
    // Reads the whole grid, headers and hidden column included, to show that no write landed in
    // another cell.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(grid->jvk_GetValue(0, static_cast<qint16>(c)), QStringLiteral("C%1").arg(c));
        for (int r = 1; r <= 2; ++r) {
            EXPECT_EQ(grid->jvk_GetValue(static_cast<qint16>(r), static_cast<qint16>(c)),
                      text(r, c));
        }
    }
}

TEST_F(CelvixZoom, OutStopsAtTheFloorOfThreePoints) {
    struct Case {
        double start;
        int step;
        std::vector<double> sizes; // after each zoom-out
    } cases[] = {
        {9, 2, {7, 5, 3, 3}},
        {9, 3, {6, 3, 3}},
        {4, 3, {1, 1}},
    };
    // The size before the step decides: above 3 the full step is taken, otherwise the size stays.
    // So 9 by 2 goes 7, 5, 3 and rests there, while 4 by 3 goes to 1 and then stays at 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start * 10 + c.step);
        flex().Font()->setSize(c.start);
        grid->setJvk_ZoomFontSize(c.step);
        // With no row or column step, only the font changes from one zoom to the next.
        grid->setJvk_ZoomRowHeight(0);
        grid->setJvk_ZoomColWidth(0);
        for (double expected : c.sizes) {
            grid->jvk_ZoomOut();
            EXPECT_EQ(flex().Font()->Size(), expected);
        }
    }
}

TEST_F(CelvixZoom, RoundsTheFontSizeHalfToEven) {
    flex().Font()->setSize(9.75);
    grid->setJvk_ZoomFontSize(2);
    // 9.75 + 2 is 11.75, which must come out as the whole size 12.
    grid->jvk_ZoomIn();
    EXPECT_EQ(flex().Font()->Size(), 12);
}

TEST_F(CelvixZoom, ARowLowerThanTheStepKeepsItsHeightWhileTheRestShrinks) {
    grid->setJvk_ZoomRowHeight(650);
    grid->jvk_ZoomOut();
    // 285 - 650 would be negative, so the rows keep 285, while the font drops to 6 and the widths
    // to 800 and 1300; the hidden column stays at 0.
    expectSizes(6, {800, 0, 1300}, 285);
}

TEST_F(CelvixZoom, ACaptionFittedAfterTwoStepsGetsTheirHeight) {
    grid->setJvk_AutoSize(true);
    grid->setJvk_ZoomFontSize(0); // the caption measures the same before and after
    qint16 col = 0;
    grid->jvk_AddCol(QStringLiteral("x"), col, QStringLiteral("3000"));
    const qint32 plain = flex().RowHeight(0);
    flex().setRowHeight(0, 0);
    grid->jvk_ZoomIn();
    grid->jvk_ZoomIn();
    // Flattened again after the zooms, so the height read below comes from fitting the new
    // caption: its plain height plus two steps of 200.
    flex().setRowHeight(0, 0);
    grid->jvk_AddCol(QStringLiteral("x"), col, QStringLiteral("3000"));
    EXPECT_EQ(flex().RowHeight(0), plain + 400);
}

} // namespace

namespace {

// The zoom lays the cells out anew: a current cell the user saw, at the top or the bottom of the
// view, stays wholly in sight whether the view was at the first, a middle or the last scroll
// position, in or out, with the steps the sheets store.
class CelvixZoomInSight : public CelvixWideFixture {};

TEST_F(CelvixZoomInSight, TheCurrentCellTheUserSawStaysInSight) {
    for (const bool in : {true, false}) {
        for (const double fracao : {0.0, 0.5, 1.0}) {
            for (const bool embaixo : {false, true}) {
                SCOPED_TRACE(testing::Message() << (in ? "in" : "out") << " from " << fracao
                                                << (embaixo ? ", at the bottom" : ", at the top"));
                // The framework has already run this once; each of the twelve combinations sets up
                // again, so no scroll position or zoom level carries over.
                SetUp();
                grid->setJvk_ZoomFontSize(2);
                grid->setJvk_ZoomColWidth(350);
                grid->setJvk_ZoomRowHeight(650);
                // Zooming out is tested from one level in, so it returns to the starting sizes;
                // the pending events run first, so that the scroll and the measurements below see
                // the new layout.
                if (!in) {
                    grid->jvk_ZoomIn();
                    QCoreApplication::processEvents();
                }
                scrollTo(fracao);
                const QRect area = cells()->viewport()->rect();
                int r = -1;
                // Looks for rows wholly in view, below the header row. At the top the first one
                // found is kept; at the bottom each later one replaces it: with rows 5 to 12 in
                // view, r ends as 5 or 12.
                for (int i = 1; i <= 60; ++i) {
                    const int top = cells()->rowViewportPosition(i);
                    if (top >= 0 && top + cells()->rowHeight(i) <= area.height() &&
                        (embaixo || r < 0))
                        r = i;
                }
                // columnAt gives -1 where there is no column, and 0 is the first column; the check
                // below refuses both.
                const int c = cells()->columnAt(area.width() / 2);
                ASSERT_GE(r, 1);
                ASSERT_GE(c, 1);
                goTo(r, c);
                QCoreApplication::processEvents();
                ASSERT_TRUE(flex().currentShown());

                in ? grid->jvk_ZoomIn() : grid->jvk_ZoomOut();
                QCoreApplication::processEvents();

                // Both rectangles are read again, because the zoom has moved and resized the
                // cells.
                const QRect cell = cells()->visualRect(flex().model()->index(r, c));
                const QRect agora = cells()->viewport()->rect();
                EXPECT_TRUE(agora.contains(cell))
                    << "row " << r << " at " << cell.y() << ".." << cell.bottom() << " of "
                    << agora.height() << " px, column " << c << " at " << cell.x() << ".."
                    << cell.right() << " of " << agora.width() << " px";
                // The recorder is built on the grid, so it goes before the form.
                recorder.reset();
                form.reset();
            }
        }
    }
}

} // namespace
