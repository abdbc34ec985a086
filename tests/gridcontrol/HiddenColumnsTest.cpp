#include "CelvixInputFixture.h"

#include <QItemSelectionModel>

#include <functional>
#include <set>

namespace {

using Cell = std::pair<int, int>;
using Hidden = std::set<int>;

// The input fixture's grid widened to columns 0 to 6, every column from 1 on edited with the text
// editor; some columns are hidden (0 wide) as a sheet hides its results.
class CelvixHiddenColumns : public CelvixInputFixture {
protected:
    void SetUp() override {
        CelvixInputFixture::SetUp();
        for (int c = 5; c < kCols; ++c) {
            grid->jvk_AddCol(QStringLiteral("C%1").arg(c));
            for (qint16 r = 1; r <= 3; ++r) {
                grid->jvk_SetValue(r, static_cast<qint16>(c), text(r, c), hidden(r, c));
            }
        }
        for (qint16 c = 1; c < kCols; ++c) {
            grid->jvk_SetControl(c, CelvixLib::Control_TextBox);
        }
        grid->jvk_SetValue(1, 3, text(1, 3));
    }

    // The layout hidden, then the current cell put at `at` by code, as a host may.
    void start(const Hidden& hidden, Cell at) {
        grid->commitOpenEditor();
        grid->setJvk_NavegacaoAutomatica(false);
        for (qint16 c = 1; c < kCols; ++c) {
            grid->jvk_ColWidth(c, hidden.count(c) ? 0 : -1);
        }
        flex().setRow(at.first);
        flex().setCol(at.second);
        flex().flushView();
        gridView()->setFocus();
    }

    // The current cell is where the view shows it.
    void expectShownAt(Cell cell) {
        EXPECT_EQ(current(), cell);
        flex().flushView();
        const QModelIndex shown = flex().view()->selectionModel()->currentIndex();
        EXPECT_EQ(Cell(shown.row(), shown.column()), cell);
    }

    static constexpr int kCols = 7;
};

const Hidden kMiddle{3};
const Hidden kEnd{6};
const Hidden kTwoTogether{3, 4};
const Hidden kTwoAtTheEnd{5, 6};
const Hidden kFirstDataColumn{1};

// The grid's own moves by key pass over hidden columns, and stay put when only hidden ones lie
// that way; a vertical move from a hidden cell a host made current lands on a shown one beside
// it. Modifiers do not change a move.
TEST_F(CelvixHiddenColumns, KeysPassOverHiddenColumnsAndStayWhenOnlyHiddenOnesLieThatWay) {
    const struct {
        const char* name;
        Hidden hidden;
        Cell from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        Cell to;
    } cases[] = {
        {"middle, Right", kMiddle, {2, 2}, Qt::Key_Right, {}, {2, 4}},
        {"middle, Ctrl+Right", kMiddle, {2, 2}, Qt::Key_Right, Qt::ControlModifier, {2, 4}},
        {"middle, Shift+Right", kMiddle, {2, 2}, Qt::Key_Right, Qt::ShiftModifier, {2, 4}},
        {"middle, Left", kMiddle, {2, 4}, Qt::Key_Left, {}, {2, 2}},
        {"middle, Ctrl+Left", kMiddle, {2, 4}, Qt::Key_Left, Qt::ControlModifier, {2, 2}},
        {"middle, Home", kMiddle, {2, 4}, Qt::Key_Home, {}, {2, 1}},
        {"middle, End", kMiddle, {2, 1}, Qt::Key_End, {}, {2, 6}},
        {"end, Right", kEnd, {2, 5}, Qt::Key_Right, {}, {2, 5}},
        {"end, Ctrl+Right", kEnd, {2, 5}, Qt::Key_Right, Qt::ControlModifier, {2, 5}},
        {"end, End", kEnd, {2, 1}, Qt::Key_End, {}, {2, 5}},
        {"two together, Right", kTwoTogether, {2, 2}, Qt::Key_Right, {}, {2, 5}},
        {"two together, Left", kTwoTogether, {2, 5}, Qt::Key_Left, {}, {2, 2}},
        {"two at the end, Right", kTwoAtTheEnd, {2, 4}, Qt::Key_Right, {}, {2, 4}},
        {"two at the end, End", kTwoAtTheEnd, {2, 1}, Qt::Key_End, {}, {2, 4}},
        {"first data column, Left", kFirstDataColumn, {2, 2}, Qt::Key_Left, {}, {2, 2}},
        {"first data column, Home", kFirstDataColumn, {2, 4}, Qt::Key_Home, {}, {2, 2}},
        {"from a hidden cell, Right", kTwoTogether, {2, 3}, Qt::Key_Right, {}, {2, 5}},
        {"from a hidden cell, Left", kTwoTogether, {2, 4}, Qt::Key_Left, {}, {2, 2}},
        {"from a hidden cell, Right to none", kEnd, {2, 6}, Qt::Key_Right, {}, {2, 5}},
        {"from a hidden cell, Down", kEnd, {2, 6}, Qt::Key_Down, {}, {3, 5}},
        {"from a hidden cell, Up", kEnd, {2, 6}, Qt::Key_Up, {}, {1, 5}},
        {"from a hidden cell, Page Down", kEnd, {1, 6}, Qt::Key_PageDown, {}, {3, 5}},
        {"from a hidden cell, Page Up", kEnd, {3, 6}, Qt::Key_PageUp, {}, {1, 5}},
        {"from the first data column hidden, Down",
         kFirstDataColumn,
         {2, 1},
         Qt::Key_Down,
         {},
         {3, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.hidden, c.from);
        QTest::keyClick(gridView(), c.key, c.mods);
        EXPECT_FALSE(grid->IsEditing());
        expectShownAt(c.to);
    }
}

// Leaving the text editor with an arrow key at the edge of its text, and the automatic advance of
// the navigation key, pass over hidden columns; with none shown that way the cell stays.
TEST_F(CelvixHiddenColumns, TheEditorsMovesAndTheAdvancePassOverHiddenColumns) {
    const struct {
        const char* name;
        Hidden hidden;
        Cell from;
        Qt::Key key;
        bool advance; // Enter as the navigation key
        Cell to;
    } cases[] = {
        {"middle, Right", kMiddle, {2, 2}, Qt::Key_Right, false, {2, 4}},
        {"middle, Left", kMiddle, {2, 4}, Qt::Key_Left, false, {2, 2}},
        {"end, Right", kEnd, {2, 5}, Qt::Key_Right, false, {2, 5}},
        {"two together, Right", kTwoTogether, {2, 2}, Qt::Key_Right, false, {2, 5}},
        {"two together, Left", kTwoTogether, {2, 5}, Qt::Key_Left, false, {2, 2}},
        {"two at the end, Right", kTwoAtTheEnd, {2, 4}, Qt::Key_Right, false, {2, 4}},
        // The fixed column takes no typing and shows no current cell: the keys stay on a cell
        // the user sees.
        {"first data column hidden, Left stays out of the fixed column",
         kFirstDataColumn,
         {2, 2},
         Qt::Key_Left,
         false,
         {2, 2}},
        {"first data column, Left stays out of the fixed column",
         {},
         {2, 1},
         Qt::Key_Left,
         false,
         {2, 1}},
        {"middle, advance", kMiddle, {2, 2}, Qt::Key_Return, true, {2, 4}},
        {"end, advance to the next row", kEnd, {2, 5}, Qt::Key_Return, true, {3, 1}},
        {"two at the end, advance to the next row",
         kTwoAtTheEnd,
         {1, 4},
         Qt::Key_Return,
         true,
         {2, 1}},
        {"first data column, advance to the next row",
         kFirstDataColumn,
         {2, 6},
         Qt::Key_Return,
         true,
         {3, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.hidden, c.from);
        if (c.advance) {
            grid->setJvk_NavegacaoAutomatica(true);
            grid->setJvk_NavegacaoAutomatica_Key(QStringLiteral("13"));
        }
        QTest::keyClick(gridView(), Qt::Key_Return);
        ASSERT_TRUE(textEditor()->isVisible());
        QTextCursor caret = textEditor()->textCursor();
        caret.setPosition(c.key == Qt::Key_Left ? 0 : textEditor()->toPlainText().size());
        textEditor()->setTextCursor(caret);
        QTest::keyClick(textEditor(), c.key);
        EXPECT_FALSE(grid->IsEditing());
        expectShownAt(c.to);
    }
}

// The control's members that move the current cell on their way (a go-to, a column hidden under
// the current cell, colouring and merging a row, reading a cell's colour) and the view's own
// choice of a current cell leave it on a shown column. The inner grid's Col set by code stays as
// set: hosts address cells that way.
TEST_F(CelvixHiddenColumns, MembersThatMoveTheCurrentCellLeaveItOnAShownColumn) {
    const struct {
        const char* name;
        Hidden hidden;
        std::function<void(CelvixLib::Celvix&)> move;
        Cell to;
    } cases[] = {
        {"go to a hidden cell", kMiddle, [](auto& g) { g.jvk_GoTo(2, 3); }, {2, 2}},
        {"go to the first data column hidden",
         kFirstDataColumn,
         [](auto& g) { g.jvk_GoTo(2, 1); },
         {2, 2}},
        {"the current column hidden",
         {},
         [](auto& g) {
             g.jvk_oFlexGrid->setCol(4);
             g.jvk_ColWidth(4, 0);
         },
         {1, 3}},
        {"a hidden cell coloured",
         kEnd,
         [](auto& g) { g.jvk_CellBackColor(2, 6, QStringLiteral("255")); },
         {2, 5}},
        {"a hidden cell's colour read",
         kEnd,
         [](auto& g) { g.jvk_GetCellBackColor(2, 6); },
         {2, 5}},
        {"a row coloured",
         kTwoAtTheEnd,
         [](auto& g) { g.jvk_RowBackColor(2, QStringLiteral("255")); },
         {2, 4}},
        {"a row merged",
         kEnd,
         [](auto& g) {
             QString deleted = QStringLiteral("Item excluído");
             g.jvk_MergeCells(3, deleted, true);
         },
         {3, 5}},
        {"the view's own current cell",
         kMiddle,
         [](auto& g) {
             QTableView* v = g.jvk_oFlexGrid->view();
             v->selectionModel()->setCurrentIndex(v->model()->index(2, 3),
                                                  QItemSelectionModel::NoUpdate);
         },
         {2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.hidden, {1, 1});
        c.move(*grid);
        expectShownAt(c.to);
    }
    start(kEnd, {2, 6});
    EXPECT_EQ(flex().Col(), 6);
    EXPECT_EQ(flex().Text(), text(2, 6));
}

// A hidden cell a host made current takes no typing, and an edit whose column was hidden under
// the open editor never fits it: whether committed or cancelled, the column stays 0 wide, the row
// keeps its height and the current cell ends on a shown column.
TEST_F(CelvixHiddenColumns, AHiddenCellTakesNoTypingAndAnEditNeverWidensAHiddenColumn) {
    start(kMiddle, {2, 3});
    QTest::keyClicks(gridView(), QStringLiteral("k"));
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->jvk_GetValue(2, 3), text(2, 3));
    EXPECT_EQ(grid->jvk_GetColWidth(3), 0);

    grid->setJvk_AutoSize(true);
    const QString longText =
        QStringLiteral("uma recomendação longa que alargaria a coluna e a "
                       "linha se fosse ajustada à célula depois de confirmada");
    const struct {
        const char* name;
        Qt::Key leaveWith; // Qt::Key_unknown: the focus goes elsewhere
        QString cell;
    } leaves[] = {
        {"Right", Qt::Key_Right, longText + "!"},
        {"focus lost", Qt::Key_unknown, longText + "!"},
        {"Esc", Qt::Key_Escape, text(2, 2)},
    };
    for (const auto& l : leaves) {
        SCOPED_TRACE(l.name);
        start({}, {2, 2});
        grid->jvk_SetValue(2, 2, text(2, 2));
        flex().setRowHeight(2, -1);
        const qint32 height = flex().RowHeight(2);
        QTest::keyClick(gridView(), Qt::Key_Return);
        ASSERT_TRUE(textEditor()->isVisible());
        textEditor()->setPlainText(longText);
        textEditor()->moveCursor(QTextCursor::End);
        grid->jvk_ColWidth(2, 0);
        QTest::keyClicks(textEditor(), QStringLiteral("!")); // typing goes on after the hiding
        if (l.leaveWith == Qt::Key_unknown) {
            grid->commitOpenEditor();
        } else {
            QTest::keyClick(textEditor(), l.leaveWith);
        }
        EXPECT_FALSE(grid->IsEditing());
        EXPECT_EQ(grid->jvk_GetValue(2, 2), l.cell);
        EXPECT_EQ(grid->jvk_GetColWidth(2), 0);
        EXPECT_EQ(flex().RowHeight(2), height);
        EXPECT_TRUE(flex().ColShown(flex().Col())) << flex().Col();
    }
}

} // namespace
