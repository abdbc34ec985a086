#include "CelvixFixture.h"

#include "gridcontrol/TextFitting.h"
#include "platform/controls/MemoryPropertyBag.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QTableView>

#include <set>

using namespace CelvixLib;

namespace {

TEST(CelvixTextFittingRules, NeededWidth) {
    struct Case {
        double widestWord;
        int colWidth;
        int margin;
        int expect;
    } cases[] = {
        {600, 2000, 135, 2000},  // the words fit: the column stays
        {2500, 2000, 135, 2635}, // one word too wide: word plus the width of "A"
        {2000.4, 2000, 135, 2000}, {2000.5, 2000, 135, 2000}, // rounds half to even
        {2001.5, 2000, 135, 2137}, {0, 0, 135, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFitting::neededWidth(c.widestWord, c.colWidth, c.margin), c.expect)
            << c.widestWord;
    }
}

TEST(CelvixTextFittingRules, CaptionHeight) {
    struct Case {
        double w, h;
        int colWidth, zoomLevel, zoomStep, rowHeight;
        int expect;
    } cases[] = {
        {500, 210, 2000, 0, 0, 240, 285},   // narrower than its column, one line
        {500, 400, 2000, 0, 0, 240, 400},   // two lines
        {4000, 285, 2000, 0, 0, 240, 855},  // twice as wide as its column
        {4000, 210, 2000, 0, 0, 240, 855},  // lines lower than 285 count as 285
        {2000, 285, 2000, 0, 0, 240, 570},  // exactly as wide: never less than two lines
        {500, 210, 2000, 2, 200, 240, 685}, // zoomed in twice
        {500, 400, 2000, 2, 200, 240, 800},
        {4000, 285, 2000, 2, 200, 240, 1255},
        {500, 210, 2000, -3, 200, 240, 240}, // below 0: the row's own height
        {500, 210, 2000, -1, 200, 240, 85},
        {0, 210, 0, 0, 0, 240, 285}, // hidden column: no division by its width
        {300, 400, 0, 0, 0, 240, 400},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            TextFitting::captionHeight(c.w, c.h, c.colWidth, c.zoomLevel, c.zoomStep, c.rowHeight),
            c.expect)
            << c.w << " " << c.h << " " << c.colWidth << " zoom " << c.zoomLevel;
    }
}

TEST(CelvixTextFittingRules, LineHeight) {
    EXPECT_EQ(TextFitting::lineHeight(195), 240);
    EXPECT_EQ(TextFitting::lineHeight(194.6), 240);
    EXPECT_EQ(TextFitting::lineHeight(200), 246);
    EXPECT_EQ(TextFitting::lineHeight(0), 0);
}

// A control loaded with its saved defaults (fitting on, "times new roman" 9).
class CelvixFitting : public CelvixFixture {
protected:
    void SetUp() override {
        CelvixFixture::SetUp();
        zk::controls::MemoryPropertyBag bag;
        grid->ReadProperties(bag);
        ASSERT_TRUE(grid->jvk_AutoSize());
    }
    double twipsOf(const QString& text) const {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPointSizeF(9);
        const QFontMetricsF fm(f, grid);
        return fm.horizontalAdvance(text) * 1440.0 / grid->logicalDpiX();
    }
};

TEST_F(CelvixFitting, MarginIsTheWidthOfA) {
    EXPECT_NEAR(grid->PegaLarguraPadrao(), twipsOf(QStringLiteral("A")), 0.5);
    EXPECT_GT(grid->PegaLarguraPadrao(), 60);
}

TEST_F(CelvixFitting, ColumnWidensForItsWidestWordOnly) {
    qint16 col = 0;
    grid->jvk_AddCol(QStringLiteral("N"), col, QStringLiteral("2000"));
    grid->jvk_AddRow();
    grid->jvk_SetControl(0, Control_TextBox);

    grid->jvk_SetValue(1, 0, QStringLiteral("um dois"));
    EXPECT_EQ(grid->jvk_GetColWidth(0), 2000);

    const QString word = QStringLiteral("Pneumoultramicroscopicossilicovulcanoconiótico");
    ASSERT_GT(twipsOf(word), 2000);
    grid->jvk_SetValue(1, 0, QStringLiteral("  ") + word + QStringLiteral(" x"));
    const int wide = grid->jvk_GetColWidth(0);
    EXPECT_NEAR(wide, twipsOf(word) + grid->PegaLarguraPadrao(), 1.0);

    // A shorter text never narrows the column.
    grid->jvk_SetValue(1, 0, QStringLiteral("x"));
    EXPECT_EQ(grid->jvk_GetColWidth(0), wide);
}

TEST_F(CelvixFitting, RowGrowsWithTheLinesOfItsText) {
    grid->jvk_AddCol(QStringLiteral("N"), {}, QStringLiteral("3000"));
    grid->jvk_SetControl(0, Control_TextBox);
    std::vector<qint32> heights;
    const QString texts[] = {
        QStringLiteral("um"),
        QStringLiteral("um\r\ndois"),
        QStringLiteral("um\r\ndois\r\ntrês"),
        // Words that each fit but wrap at the column's width.
        QStringLiteral("palavra ").repeated(30).trimmed(),
    };
    for (const QString& t : texts) {
        qint16 row = 0;
        grid->jvk_AddRow(row);
        grid->jvk_SetValue(row, 0, t);
        heights.push_back(grid->jvk_oFlexGrid->RowHeight(row));
    }
    const qint32 line = heights[0] / 2; // one line of text gives two line heights
    EXPECT_GT(line, 150);
    EXPECT_EQ(heights[0], 2 * line);
    EXPECT_EQ(heights[1], 3 * line);
    EXPECT_EQ(heights[2], 4 * line);
    EXPECT_GT(heights[3], 4 * line);
    EXPECT_EQ(grid->jvk_GetColWidth(0), 3000);

    // A row is never made lower, and list columns are not fitted.
    qint16 row = 3;
    grid->jvk_SetValue(row, 0, QStringLiteral("um"));
    EXPECT_EQ(grid->jvk_oFlexGrid->RowHeight(row), heights[2]);
    grid->jvk_SetControl(0, Control_ComboBox);
    grid->jvk_SetValue(1, 0, QStringLiteral("um\r\ndois\r\ntrês\r\nquatro\r\ncinco"));
    EXPECT_EQ(grid->jvk_oFlexGrid->RowHeight(1), heights[0]);
}

TEST_F(CelvixFitting, TextEditorHeightIsUsedWhenItGrowsWithItsText) {
    grid->setJvk_txtAutoSize(true);
    grid->jvk_AddCol(QStringLiteral("N"), {}, QStringLiteral("3000"));
    grid->jvk_SetControl(0, Control_TextBox);
    qint16 row = 0;
    grid->jvk_AddRow(row);
    grid->jvk_oFlexGrid->setRowHeight(row, 100);
    grid->jvk_SetValue(row, 0, QStringLiteral("um\r\ndois\r\ntrês\r\nquatro"));
    // The measuring box keeps its own height whatever the text.
    const qint32 h = grid->jvk_oFlexGrid->RowHeight(row);
    grid->jvk_SetValue(row, 0, QStringLiteral("x"));
    EXPECT_EQ(grid->jvk_oFlexGrid->RowHeight(row), h);
    EXPECT_GT(h, 100);
}

// A column the host hid (width 0) keeps the texts written to it out of sight: it stays 0 wide,
// its row keeps its height and the current cell stays where it was, even when the write asks to
// make the cell current.
TEST_F(CelvixFitting, AHiddenColumnStaysHiddenOffTheCurrentCellAndOutOfItsRowsHeight) {
    const QString longo = QStringLiteral("João da Manutenção Elétrica ").repeated(4);
    const struct {
        const char* nome;
        bool posiciona;
    } casos[] = {
        {"written", false},
        {"written to become the current cell", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        grid->setJvk_Cols(0);
        grid->setJvk_Rows(1);
        for (int c = 0; c < 3; ++c) {
            grid->jvk_AddCol(QStringLiteral("C%1").arg(c), {}, QStringLiteral("1000"));
            grid->jvk_SetControl(c, Control_TextBox);
        }
        for (int r = 1; r <= 2; ++r) {
            ASSERT_TRUE(grid->jvk_AddRow());
            grid->jvk_SetValue(r, 1, QStringLiteral("um"));
        }
        grid->jvk_GoTo(1, 1);
        const qint32 umaLinha = flex().RowHeight(1);
        grid->jvk_ColWidth(2, 0);
        grid->jvk_SetValue(2, 2, longo, QString(), caso.posiciona);
        QApplication::processEvents();
        EXPECT_EQ(grid->jvk_GetValue(2, 2), longo);
        EXPECT_EQ(grid->jvk_GetColWidth(2), 0);
        EXPECT_EQ(flex().RowHeight(2), umaLinha);
        qint16 r = 0, c = 0;
        grid->jvk_ReturnPosition(r, c);
        EXPECT_EQ(r, 1);
        EXPECT_EQ(c, 1);
    }
}

TEST_F(CelvixFitting, CaptionsWidenTheirColumnAndHeightenTheHeader) {
    const qint32 before = grid->jvk_oFlexGrid->RowHeight(0);
    qint16 col = 0;
    grid->jvk_AddCol(QStringLiteral("Nó"), col, QStringLiteral("2000"), 4);
    EXPECT_EQ(grid->jvk_GetColWidth(col), 2000);
    EXPECT_EQ(grid->jvk_oFlexGrid->RowHeight(0), std::max(before, 285));

    // Many short words: the column keeps its width and the header grows.
    grid->jvk_AddCol(QStringLiteral("causa ").repeated(8).trimmed(), col, QStringLiteral("600"));
    EXPECT_EQ(grid->jvk_GetColWidth(col), 600);
    const qint32 tall = grid->jvk_oFlexGrid->RowHeight(0);
    EXPECT_GT(tall, 570);

    // A word wider than the column widens it; the header never gets lower.
    grid->jvk_AddCol(QStringLiteral("Consequências"), col, QStringLiteral("200"));
    EXPECT_NEAR(grid->jvk_GetColWidth(col),
                twipsOf(QStringLiteral("Consequências")) + grid->PegaLarguraPadrao(), 1.0);
    EXPECT_EQ(grid->jvk_oFlexGrid->RowHeight(0), tall);

    // A hidden column with an empty caption.
    EXPECT_EQ(errorOf([&] { grid->jvk_AddCol(QString(), col, QStringLiteral("0")); }), 0);
    EXPECT_EQ(grid->jvk_GetColWidth(col), 0);
    EXPECT_EQ(grid->jvk_oFlexGrid->RowHeight(0), tall);
}

// A fill that never returns to the event loop sizes every row and column as a fill that reads
// each size at once, and the views show every row at its size after one turn of the loop.
TEST_F(CelvixFitting, BulkFillSizesAndShowsRowsAsACellByCellFill) {
    const QString texts[] = {
        QStringLiteral("um"),
        QStringLiteral("Pneumoultramicroscopicossilicovulcanoconiótico"),
        QStringLiteral("causa ").repeated(12).trimmed(),
        QStringLiteral("um\r\ndois\r\ntrês"),
        QStringLiteral("  espaços  nas   pontas "),
        QString(),
        QStringLiteral("Célula da linha"),
    };
    constexpr int kCols = 4;
    constexpr int kRows = 60;
    const auto fill = [&](CelvixLib::Celvix& g, bool readEachSize) {
        for (int c = 0; c < kCols; ++c) {
            g.jvk_AddCol(QStringLiteral("C%1").arg(c), {}, c == 1 ? QStringLiteral("600") : "");
            g.jvk_SetControl(c, c == 3 ? Control_ComboBox : Control_TextBox);
        }
        for (int r = 1; r <= kRows; ++r) {
            qint16 row = 0;
            ASSERT_TRUE(g.jvk_AddRow(row));
            for (int c = 0; c < kCols; ++c) {
                const QString& t = texts[(r * 3 + c) % std::size(texts)];
                g.jvk_SetValue(row, c, r % 4 ? t : t + QString::number(r), QStringLiteral("k"));
                g.jvk_SetHideValue2(row, c, QStringLiteral("p"));
                if (readEachSize) {
                    g.jvk_oFlexGrid->RowHeight(row);
                }
            }
        }
    };
    fill(*grid, false);
    auto* other = new Celvix(form.get());
    zk::controls::MemoryPropertyBag bag;
    other->ReadProperties(bag);
    fill(*other, true);
    QApplication::processEvents();

    for (int c = 0; c < kCols; ++c) {
        EXPECT_EQ(grid->jvk_GetColWidth(c), other->jvk_GetColWidth(c)) << "col " << c;
    }
    EXPECT_GT(grid->jvk_GetColWidth(1), 600);
    FlexGrid& bulk = flex();
    std::set<qint32> heights;
    for (int r = 0; r <= kRows; ++r) {
        EXPECT_EQ(bulk.RowHeight(r), other->jvk_oFlexGrid->RowHeight(r)) << "row " << r;
        heights.insert(bulk.RowHeight(r));
    }
    EXPECT_GE(heights.size(), 3u);

    // The views, read directly, know every row at its height and every column at its width.
    const QTableView* view = bulk.findChild<QTableView*>(QStringLiteral("grdDadosView"));
    ASSERT_TRUE(view);
    ASSERT_EQ(view->model()->rowCount(), kRows + 1);
    for (int r = 1; r <= kRows; ++r) {
        EXPECT_EQ(view->verticalHeader()->sectionSize(r), bulk.twipsToPxY(bulk.RowHeight(r)))
            << "row " << r;
    }
    for (int c = 0; c < kCols; ++c) {
        EXPECT_EQ(view->horizontalHeader()->sectionSize(c), bulk.twipsToPxX(bulk.ColWidth(c)));
    }
}

} // namespace
