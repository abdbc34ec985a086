// The cell a host shows for the keyboard: a shown scrolling column the user types in, on a
// scrolling row, on view; the control itself passes the focus to its cells.
#include "CelvixInputFixture.h"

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
    const struct {
        const char* caso;
        Cell celula;
        QSize tamanho;
    } casos[] = {{"narrower", {2, 5}, {140, 700}}, {"shorter", {30, 1}, {900, 120}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        grid->resize(900, 700);
        v->scrollToTop();
        v->horizontalScrollBar()->setValue(0);
        goTo(c.celula.first, c.celula.second);
        v->scrollTo(v->model()->index(c.celula.first, c.celula.second));
        QCoreApplication::processEvents();
        ASSERT_TRUE(naVista(c.celula.first, c.celula.second));
        grid->resize(c.tamanho);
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

} // namespace
