#include "CelvixInputFixture.h"

#include "platform/controls/StdFont.h"

namespace {

class CelvixZoom : public CelvixFixture {
protected:
    // A 9-point grid, columns of 1000, 0 and 1500 twips, rows of 285, steps 3, 200 and 200.
    void SetUp() override {
        CelvixFixture::SetUp();
        fill(3, 2);
        grid->jvk_ColWidth(0, 1000);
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
    expectSizes(12, {1200, 0, 1700}, 485);
    EXPECT_EQ(grid->NivelZoom(), 1);
    qint16 r = -1;
    qint16 c = -1;
    grid->jvk_ReturnPosition(r, c);
    EXPECT_EQ(r, 0); // the last fixed cell visited
    EXPECT_EQ(c, 2);

    grid->jvk_ZoomOut();
    expectSizes(9, {1000, 0, 1500}, 285);
    EXPECT_EQ(grid->NivelZoom(), 0);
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start * 10 + c.step);
        flex().Font()->setSize(c.start);
        grid->setJvk_ZoomFontSize(c.step);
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
    grid->jvk_ZoomIn();
    EXPECT_EQ(flex().Font()->Size(), 12);
}

TEST_F(CelvixZoom, ARowLowerThanTheStepKeepsItsHeightWhileTheRestShrinks) {
    grid->setJvk_ZoomRowHeight(650);
    grid->jvk_ZoomOut();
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
    flex().setRowHeight(0, 0);
    grid->jvk_AddCol(QStringLiteral("x"), col, QStringLiteral("3000"));
    EXPECT_EQ(flex().RowHeight(0), plain + 400);
}

} // namespace
