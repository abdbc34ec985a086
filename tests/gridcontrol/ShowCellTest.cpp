// The cell a host shows for the keyboard: a shown scrolling column the user types in, on a
// scrolling row, on view; the control itself passes the focus to its cells.
#include "CelvixInputFixture.h"

#include <QScrollBar>

#include <functional>

namespace {

using Cell = std::pair<int, int>;

// The input fixture's grid with column 2 hidden and a read-only column 5: the typing columns are
// 1, 3 (a list) and 4.
class CelvixShowCell : public CelvixInputFixture {
protected:
    void SetUp() override {
        CelvixInputFixture::SetUp();
        grid->jvk_AddCol(QStringLiteral("C5"));
        grid->jvk_ColWidth(2, 0);
    }
};

TEST_F(CelvixShowCell, TheCellShownIsOneTheUserTypesInOnAScrollingRow) {
    const struct {
        const char* caso;
        Cell pedida;
        Cell mostrada;
    } casos[] = {
        {"a typing column is kept", {2, 4}, {2, 4}},
        {"the fixed number column gives the first typing column", {2, 0}, {2, 1}},
        {"a hidden column gives the next typing column to its right", {2, 2}, {2, 3}},
        {"a read-only last column gives the nearest one to its left", {3, 5}, {3, 4}},
        {"a row past the last is the last", {9, 1}, {3, 1}},
        {"the caption row is no place to type", {0, 4}, {1, 4}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (qint16 col = 0; col < grid->jvk_Cols(); ++col)
            EXPECT_EQ(grid->typingColumn(col), col == 1 || col == 3 || col == 4) << col;
        goTo(1, 1);
        grid->showCell(static_cast<qint16>(c.pedida.first), static_cast<qint16>(c.pedida.second));
        EXPECT_EQ(current(), c.mostrada);
    }
}

TEST_F(CelvixShowCell, AFarCellComesOnViewAndAnOpenEditorIsCommittedFirst) {
    for (int r = 4; r <= 80; ++r) {
        qint16 row = 0;
        ASSERT_TRUE(grid->jvk_AddRow(row));
    }
    openTextEditor(1, 1);
    QTest::keyClicks(textEditor(), QStringLiteral(" mais"));
    grid->showCell(78, 4);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("r1c1 mais"));
    EXPECT_TRUE(recorder->log.join('\n').contains(QStringLiteral("ValidateTextBox 1 1 r1c1 mais")))
        << recorder->log.join('\n').toStdString();
    EXPECT_EQ(current(), Cell(78, 4));
    QTableView* v = flex().view();
    EXPECT_TRUE(v->visualRect(v->model()->index(78, 4)).intersects(v->viewport()->rect()));
}

// A view made narrower or shorter (the study panel shown beside the sheet) keeps the current
// cell in sight when it was; a cell out of sight before stays where the user scrolled.
TEST_F(CelvixShowCell, AViewMadeSmallerKeepsTheCurrentCellInSight) {
    for (int r = 4; r <= 40; ++r) {
        qint16 row = 0;
        ASSERT_TRUE(grid->jvk_AddRow(row));
    }
    QTableView* v = flex().view();
    const auto naVista = [v](int r, int c) {
        return v->visualRect(v->model()->index(r, c)).intersects(v->viewport()->rect());
    };
    grid->resize(900, 700);
    QCoreApplication::processEvents();
    // Hidden meanwhile, as a sheet minimised and then restored smaller than it was maximised:
    // the view learns its new size only as it shows again.
    const struct {
        const char* caso;
        Cell celula;
        QSize tamanho;
        bool oculta;
    } casos[] = {{"narrower", {2, 5}, {140, 700}, false},
                 {"shorter", {30, 1}, {900, 120}, false},
                 {"narrower while hidden", {2, 5}, {140, 700}, true},
                 {"shorter while hidden", {30, 1}, {900, 120}, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        grid->resize(900, 700);
        v->scrollToTop();
        v->horizontalScrollBar()->setValue(0);
        goTo(c.celula.first, c.celula.second);
        v->scrollTo(v->model()->index(c.celula.first, c.celula.second));
        QCoreApplication::processEvents();
        ASSERT_TRUE(naVista(c.celula.first, c.celula.second));
        if (c.oculta)
            grid->hide();
        grid->resize(c.tamanho);
        QCoreApplication::processEvents();
        grid->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(naVista(c.celula.first, c.celula.second));
    }
    // Out of sight before: no scroll.
    grid->resize(900, 120);
    goTo(1, 1);
    v->scrollToBottom();
    QCoreApplication::processEvents();
    const int topo = v->verticalScrollBar()->value();
    grid->resize(900, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(v->verticalScrollBar()->value(), topo);
}

TEST_F(CelvixShowCell, FocusingTheControlFocusesItsCells) {
    flex().setCol(1);
    flex().setRow(1);
    form->setFocus();
    ASSERT_NE(QApplication::focusWidget(), flex().view());
    grid->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), flex().view());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(current(), Cell(2, 1));
}

// Every key that moves the current cell brings it wholly into sight, from an open editor or
// not: typing next goes where the user sees. A grid too small for its cells: columns 1 to 7
// 3000 twips wide (5 a list, 6 taking no typing, the others text), rows 1 to 40.
class CelvixCellInView : public CelvixInputFixture {
protected:
    void SetUp() override {
        CelvixInputFixture::SetUp();
        for (int c = 5; c <= 7; ++c)
            grid->jvk_AddCol(QStringLiteral("C%1").arg(c));
        for (qint16 c : {1, 2, 3, 4, 7})
            grid->jvk_SetControl(c, CelvixLib::Control_TextBox);
        grid->jvk_SetControl(5, CelvixLib::Control_ComboBox);
        grid->jvk_SetCboValues(5, {QStringLiteral("Alta"), QStringLiteral("Baixa")});
        for (int r = 4; r <= 40; ++r) {
            qint16 row = 0;
            ASSERT_TRUE(grid->jvk_AddRow(row));
        }
        for (int c = 1; c <= 7; ++c)
            grid->jvk_ColWidth(static_cast<qint16>(c), 3000);
        grid->resize(400, 200);
        QCoreApplication::processEvents();
    }

    QTableView* v() { return flex().view(); }
    QRect rectOf(Cell c) { return v()->visualRect(v()->model()->index(c.first, c.second)); }
    bool wholly(Cell c) { return v()->viewport()->rect().contains(rectOf(c)); }
    std::string where(Cell c) {
        const QRect r = rectOf(c);
        return QStringLiteral("(%1,%2) at %3,%4 %5x%6 in %7x%8")
            .arg(c.first)
            .arg(c.second)
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(v()->viewport()->width())
            .arg(v()->viewport()->height())
            .toStdString();
    }
    // The view with cell at its edge the key leaves by: its right and bottom edge for a key
    // that goes on, its left and top edge for one that goes back.
    void atEdge(Cell cell, bool forward) {
        for (QScrollBar* bar : {v()->horizontalScrollBar(), v()->verticalScrollBar()})
            bar->setValue(forward ? 0 : bar->maximum());
        v()->scrollTo(v()->model()->index(cell.first, cell.second));
    }
};

TEST_F(CelvixCellInView, EveryKeyThatMovesTheCurrentCellBringsItIntoSight) {
    enum Road { TextEditor, ListEditor, Grid };
    const struct {
        const char* caso;
        Road road;
        Cell from;
        Qt::Key key;
        Cell to;
        bool navigation; // Enter the navigation key
    } casos[] = {
        {"Right at the end of the text", TextEditor, {20, 3}, Qt::Key_Right, {20, 4}, false},
        {"Right at the end of the text, navigating",
         TextEditor,
         {20, 3},
         Qt::Key_Right,
         {20, 4},
         true},
        {"Left at the start of the text", TextEditor, {20, 4}, Qt::Key_Left, {20, 3}, false},
        {"Left at the start of the text, navigating",
         TextEditor,
         {20, 4},
         Qt::Key_Left,
         {20, 3},
         true},
        {"Down at the end of the text", TextEditor, {20, 3}, Qt::Key_Down, {21, 3}, false},
        {"Down at the end of the text, navigating",
         TextEditor,
         {20, 3},
         Qt::Key_Down,
         {21, 3},
         true},
        {"Up at the start of the text", TextEditor, {20, 3}, Qt::Key_Up, {19, 3}, false},
        {"Up at the start of the text, navigating", TextEditor, {20, 3}, Qt::Key_Up, {19, 3}, true},
        {"the navigation key", TextEditor, {20, 3}, Qt::Key_Return, {20, 4}, true},
        {"the navigation key at the row's end, to the next row's start",
         TextEditor,
         {20, 7},
         Qt::Key_Return,
         {21, 1},
         true},
        {"the navigation key in the list editor",
         ListEditor,
         {20, 5},
         Qt::Key_Return,
         {20, 6},
         true},
        {"the navigation key on a cell that takes no typing",
         Grid,
         {20, 6},
         Qt::Key_Return,
         {20, 7},
         true},
        {"Right on the grid", Grid, {20, 3}, Qt::Key_Right, {20, 4}, false},
        {"Up on the grid", Grid, {20, 3}, Qt::Key_Up, {19, 3}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        grid->setJvk_NavegacaoAutomatica(c.navigation);
        grid->setJvk_NavegacaoAutomatica_Key(c.navigation ? QStringLiteral("13") : QString());
        const bool forward = c.key != Qt::Key_Left && c.key != Qt::Key_Up;
        goTo(c.from.first, c.from.second);
        atEdge(c.from, forward);
        ASSERT_TRUE(wholly(c.from)) << where(c.from);
        ASSERT_FALSE(wholly(c.to)) << where(c.to);
        if (c.road != Grid) {
            QTest::keyClick(gridView(), Qt::Key_Return);
            ASSERT_TRUE(grid->IsEditing());
            if (!forward)
                caretAt(0);
        }
        ASSERT_TRUE(wholly(c.from)) << "the editor opened over a cell out of sight";
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_FALSE(grid->IsEditing());
        EXPECT_EQ(current(), c.to);
        EXPECT_TRUE(wholly(c.to)) << where(c.to);
        QCoreApplication::processEvents();
        EXPECT_TRUE(wholly(c.to)) << where(c.to);
    }
}

// A host that answers Down on the last row with a new row made current: the new row shows.
TEST_F(CelvixCellInView, ARowTheHostAddsForDownOnTheLastRowComesIntoSight) {
    for (const bool navigation : {false, true}) {
        SCOPED_TRACE(navigation ? "navigating" : "not navigating");
        grid->setJvk_NavegacaoAutomatica(navigation);
        grid->setJvk_NavegacaoAutomatica_Key(navigation ? QStringLiteral("13") : QString());
        recorder->onLastRow = [this](qint16&, qint16& c, bool& cont) {
            qint16 row = 0;
            ASSERT_TRUE(grid->jvk_AddRow(row));
            flex().setRow(row);
            flex().setCol(c);
            cont = false;
        };
        const int last = grid->jvk_Rows() - 1;
        goTo(last, 3);
        atEdge({last, 3}, true);
        QTest::keyClick(gridView(), Qt::Key_Return);
        ASSERT_TRUE(grid->IsEditing());
        QTest::keyClick(textEditor(), Qt::Key_Down);
        EXPECT_EQ(current(), Cell(last + 1, 3));
        EXPECT_TRUE(wholly({last + 1, 3})) << where({last + 1, 3});
    }
}

// An editor opened on a current cell scrolled out of sight, on any side: the cell comes into
// sight and the editor lies over it within the cells' view, never over the fixed number column.
TEST_F(CelvixCellInView, AnEditorOpensOnItsCellBroughtIntoSight) {
    const struct {
        const char* name;
        int col;
        std::function<void()> open;
    } roads[] = {
        {"a letter typed", 3, [this] { QTest::keyClick(gridView(), Qt::Key_X); }},
        {"Enter", 3, [this] { QTest::keyClick(gridView(), Qt::Key_Return); }},
        {"Enter on a list", 5, [this] { QTest::keyClick(gridView(), Qt::Key_Return); }},
        {"the host reopening the edit", 3, [this] { grid->openTextEditorAt(20, 3); }},
    };
    // The neighbour at the view's edge, the cell just past it.
    const struct {
        const char* name;
        int dr;
        int dc;
    } sides[] = {{"left", 0, 1}, {"right", 0, -1}, {"above", 1, 0}, {"below", -1, 0}};
    for (const auto& road : roads) {
        for (const auto& side : sides) {
            SCOPED_TRACE(std::string(road.name) + ", the cell hidden " + side.name);
            const Cell cell{20, road.col};
            goTo(cell.first, cell.second);
            atEdge({cell.first + side.dr, cell.second + side.dc}, side.dr < 0 || side.dc < 0);
            ASSERT_FALSE(wholly(cell)) << where(cell);
            road.open();
            ASSERT_TRUE(grid->IsEditing());
            EXPECT_TRUE(wholly(cell)) << where(cell);
            QWidget* editor = road.col == 5 ? static_cast<QWidget*>(listEditor()) : textEditor();
            const QRect cells(v()->viewport()->mapTo(grid, QPoint()), v()->viewport()->size());
            const QRect at = editor->geometry();
            EXPECT_TRUE(at.left() >= cells.left() && at.right() <= cells.right() &&
                        at.top() >= cells.top())
                << "the editor at " << at.x() << "," << at.y() << " " << at.width() << "x"
                << at.height() << ", the cells at " << cells.x() << "," << cells.y();
            const QWidget* numbers = flex().fixedColsView();
            EXPECT_FALSE(at.intersects(QRect(numbers->mapTo(grid, QPoint()), numbers->size())))
                << "the editor covers the fixed column";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            ASSERT_FALSE(grid->IsEditing());
        }
    }
}

} // namespace
