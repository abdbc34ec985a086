/*
 * Drives the inner grid both directly and through the control around it, and checks that the two
 * stay in step. The fixture's fill(columns, rows) lays data rows from 1 on under row 0, so fill(3,
 * 6) gives rows 0 to 6. The tests then change cells, rows or scrolling on one side and read the
 * outcome from the control, the model or the table views.
 */
#include "CelvixFixture.h"

#include "gridcontrol/CelvixDispatch.h"

#include <QApplication>
#include <QScrollBar>

namespace {

using CelvixLib::invokeByName;
using CelvixLib::InvokeKind;

class CelvixInnerGrid : public CelvixFixture {};

// Reading a colour inside the handler is meant to disturb the current cell while a write is under
// way; the write must still land on its own row and column.
TEST_F(CelvixInnerGrid, AHandlerThatMovesTheCurrentCellNeverRedirectsAWrite) {
    fill(6, 4);
    QObject::connect(
        grid, &CelvixLib::Celvix::jvkRowColChange, grid,
        [this](qint16&, qint16&, QString&) { grid->jvk_GetCellBackColor(1, 1); },
        Qt::DirectConnection);
    grid->jvk_SetValue(3, 4, QStringLiteral("X"), QStringLiteral("HX"));
    EXPECT_EQ(grid->jvk_GetValue(3, 4), QStringLiteral("X"));
    EXPECT_EQ(grid->jvk_GetHideValue(3, 4), QStringLiteral("HX"));
    EXPECT_EQ(grid->jvk_GetValue(1, 1), text(1, 1));

    grid->jvk_CellBackColor(2, 3, QStringLiteral("12648447"));
    EXPECT_EQ(flex().CellBackColorAt(2, 3), 12648447);
    EXPECT_EQ(flex().CellBackColorAt(1, 1), 0);
}

TEST_F(CelvixInnerGrid, RowsTheHostDropsDirectlyLeaveNoHiddenValueBehind) {
    fill(3, 6);
    // Shrinking the inner grid to rows 0 to 3 bypasses the control, yet the row added next takes
    // index 4, whose old hidden values must be gone.
    flex().setRows(4);
    qint16 row = 0;
    ASSERT_TRUE(grid->jvk_AddRow(row));
    ASSERT_EQ(row, 4);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(grid->jvk_GetHideValue(4, c), QString());
        EXPECT_EQ(grid->jvk_GetHideValue2(4, c), QString());
    }
    expectRowIs(3, 3, 3);
}

TEST_F(CelvixInnerGrid, TopRowScrollsOnlyVertically) {
    fill(30, 200);
    flex().setCol(29);
    QScrollBar* across = flex().view()->horizontalScrollBar();
    across->setValue(0);
    // The current column is the last of 30, so scrolling to it would push the horizontal bar off
    // 0.
    flex().setTopRow(150);
    EXPECT_EQ(across->value(), 0);
    EXPECT_EQ(flex().TopRow(), 150);
}

TEST_F(CelvixInnerGrid, AMergedRowNeverMergesFixedWithScrollingCells) {
    fill(6, 3);
    grid->setJvk_FixedCols(2);
    QString text = QStringLiteral("Excluído");
    QString colour = QStringLiteral("12632319");
    grid->jvk_MergeCells(2, text, true, colour);
    grid->jvk_MergeCells(3, text, true, colour);
    grid->jvk_ClearFlx(); // row 3 stays merge-flagged with every text empty
    grid->jvk_MergeCells(2, text, true, colour);
    flex().flushView();
    QTableView* scrolling = flex().view();
    QTableView* fixedCols = flex().fixedColsView();
    for (int r : {2, 3}) {
        SCOPED_TRACE(r);
        // The scrolling part draws as one cell from the first scrolling column.
        EXPECT_EQ(scrolling->columnSpan(r, 2), 4);
        // Fixed columns 0 and 1 keep a span of 1 each; the other 6 - 2 = 4 columns are merged.
        EXPECT_EQ(fixedCols->columnSpan(r, 0), 1);
        EXPECT_EQ(fixedCols->columnSpan(r, 1), 1);
    }
    EXPECT_EQ(grid->jvk_GetCellBackColor(2, 2), colour);
    EXPECT_EQ(flex().model()->data(flex().model()->index(2, 2), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignHCenter | Qt::AlignVCenter));
}

TEST_F(CelvixInnerGrid, IndexedPropertiesAreReachableByName) {
    fill(3, 2);
    QObject* inner = grid->jvk_oFlexGrid;
    struct Case {
        const char* name;
        QVariantList index;
        QVariant value;
    } cases[] = {
        {"RowHeight", {2}, 600},
        {"ColWidth", {1}, 2500},
        {"ColAlignment", {2}, 7},
        {"TextMatrix", {1, 2}, QStringLiteral("novo")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Index values come first and the new value last, so TextMatrix gets {1, 2, "novo"}.
        QVariantList put = c.index;
        put << c.value;
        invokeByName(inner, QString::fromLatin1(c.name), InvokeKind::PropertyPut, put);
        QVariantList get = c.index;
        EXPECT_EQ(invokeByName(inner, QString::fromLatin1(c.name), InvokeKind::PropertyGet, get)
                      .toString(),
                  c.value.toString());
    }
    EXPECT_EQ(grid->jvk_GetValue(1, 2), QStringLiteral("novo"));
}

} // namespace
