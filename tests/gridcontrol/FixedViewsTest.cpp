// The caption row, the number column and their corner are part of the grid: whatever scrolls it
// (the wheel over any of its parts, the scroll bars, keys, a resize, the zoom, a column added)
// moves captions, numbers and cells together, and at the end of a scroll the last column and row
// come whole into sight.
#include "CelvixWideFixture.h"
#include "tests/support/CliqueRapido.h"
#include "tests/support/GradeAlinhada.h"

#include <functional>

namespace {

using zk::test::DesalinhadaAoColocar;
using zk::test::DesenhoDesalinhado;
using zk::test::GradeDesalinhada;

enum class Parte { Rotulos, Numeros, Canto, Celulas };

const char* NomeDe(Parte p) {
    switch (p) {
    case Parte::Rotulos:
        return "the captions";
    case Parte::Numeros:
        return "the numbers";
    case Parte::Canto:
        return "the corner";
    case Parte::Celulas:
        return "the cells";
    }
    return "";
}

class CelvixFixedViews : public CelvixWideFixture {
protected:
    QWidget* parte(Parte p) {
        switch (p) {
        case Parte::Rotulos:
            return flex().fixedRowsView()->viewport();
        case Parte::Numeros:
            return flex().fixedColsView()->viewport();
        case Parte::Canto:
            return canto()->viewport();
        case Parte::Celulas:
            break;
        }
        return cells()->viewport();
    }

    // The repaints a layout left waiting, done: what the window shows next is what it drew.
    static void repinta() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    void roda(Parte p, QPoint angulo, int vezes = 2) {
        QWidget* w = parte(p);
        zk::test::EnfileiraRoda(w, QPoint(w->width() / 2, w->height() / 2), vezes, angulo);
        QCoreApplication::processEvents();
    }
};

TEST_F(CelvixFixedViews, TheWheelOverAnyPartScrollsTheCellsAndOnlyWithThem) {
    const struct {
        const char* caso;
        QPoint angulo;
        bool acrossMoves;
    } rodas[] = {
        {"down", QPoint(0, -120), false},
        {"up", QPoint(0, 120), false},
        {"right", QPoint(-120, 0), true},
        {"left", QPoint(120, 0), true},
    };
    for (const Parte p : {Parte::Rotulos, Parte::Numeros, Parte::Canto, Parte::Celulas}) {
        for (const auto& r : rodas) {
            SCOPED_TRACE(std::string("the wheel ") + r.caso + " over " + NomeDe(p));
            scrollTo(0.5);
            const auto antes = position();
            roda(p, r.angulo);
            const auto depois = position();
            if (r.acrossMoves) {
                EXPECT_NE(depois.first, antes.first) << "the cells did not scroll sideways";
                EXPECT_EQ(depois.second, antes.second);
            } else {
                EXPECT_NE(depois.second, antes.second) << "the cells did not scroll up or down";
                EXPECT_EQ(depois.first, antes.first);
            }
            EXPECT_EQ(GradeDesalinhada(flex()), "");
        }
    }
}

TEST_F(CelvixFixedViews, EveryRoadKeepsCaptionsAndNumbersWithTheirCells) {
    const std::function<void()> estradas[] = {
        [this] { roda(Parte::Rotulos, QPoint(0, -120), 3); },
        [this] { roda(Parte::Rotulos, QPoint(-120, 0), 3); },
        [this] { roda(Parte::Numeros, QPoint(-120, 0), 3); },
        [this] { roda(Parte::Numeros, QPoint(0, 120), 3); },
        [this] { roda(Parte::Canto, QPoint(120, 0), 3); },
        [this] { roda(Parte::Celulas, QPoint(-120, 0), 3); },
        [this] {
            cells()->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            cells()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        },
        [this] {
            cells()->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
            cells()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        },
        [this] {
            gridView()->setFocus();
            QTest::keyClick(gridView(), Qt::Key_End);
            QTest::keyClick(gridView(), Qt::Key_PageDown);
        },
        [this] {
            gridView()->setFocus();
            QTest::keyClick(gridView(), Qt::Key_Home);
            QTest::keyClick(gridView(), Qt::Key_PageUp);
        },
        [this] { grid->resize(grid->width() - 40, grid->height() - 25); },
        [this] { grid->resize(grid->width() + 40, grid->height() + 25); },
        [this] { grid->jvk_ZoomIn(); },
        [this] { grid->jvk_ZoomOut(); },
        [this] { grid->jvk_ColWidth(14, 2600); },
        [this] { grid->jvk_AddCol(QStringLiteral("mais")); },
    };
    const char* nomes[] = {"the wheel down over the captions",
                           "the wheel right over the captions",
                           "the wheel right over the numbers",
                           "the wheel up over the numbers",
                           "the wheel left over the corner",
                           "the wheel right over the cells",
                           "a scroll bar's arrow and page",
                           "the scroll bars' ends",
                           "End and Page Down",
                           "Home and Page Up",
                           "a resize smaller",
                           "a resize larger",
                           "zoom in",
                           "zoom out",
                           "a column made wider",
                           "a column added"};
    for (const double fracao : {0.0, 0.5, 1.0}) {
        for (size_t i = 0; i < std::size(estradas); ++i) {
            SCOPED_TRACE(std::string(nomes[i]) + " from " +
                         (fracao == 0   ? "the start"
                          : fracao == 1 ? "the end"
                                        : "the middle"));
            grid->resize(610, 330);
            scrollTo(fracao);
            ASSERT_EQ(GradeDesalinhada(flex()), "") << "before the road";
            estradas[i]();
            QCoreApplication::processEvents();
            EXPECT_EQ(GradeDesalinhada(flex()), "");
            repinta();
            EXPECT_EQ(DesenhoDesalinhado(flex()), "") << "as drawn";
            // And once the road has reached the end of the scroll.
            scrollTo(1.0);
            EXPECT_EQ(GradeDesalinhada(flex()), "") << "at the end after it";
            repinta();
            EXPECT_EQ(DesenhoDesalinhado(flex()), "") << "as drawn at the end after it";
        }
    }
}

// Narrowed at the end of its scroll, the grid places its captions and its last column at once, as
// the narrowing lays it out, before any later turn of the event loop lays it out again.
TEST_F(CelvixFixedViews, RightAfterANarrowingAtTheEndTheLastColumnIsWholeUnderItsCaption) {
    for (const int menos : {40, 13, 90, 200}) {
        SCOPED_TRACE(menos);
        grid->resize(610, 330);
        scrollTo(1.0);
        EXPECT_EQ(
            DesalinhadaAoColocar(
                flex(), [this, menos] { grid->resize(grid->width() - menos, grid->height()); }),
            "")
            << "as the narrowing placed the cells";
        EXPECT_EQ(GradeDesalinhada(flex()), "");
        // Where the narrowing left the view at the end of its scroll.
        QScrollBar* bar = cells()->horizontalScrollBar();
        if (bar->value() == bar->maximum()) {
            const int ultima = grid->jvk_Cols() - 1;
            EXPECT_EQ(cells()->columnViewportPosition(ultima) + cells()->columnWidth(ultima),
                      cells()->viewport()->width());
        }
    }
}

// Narrowed at the end of its scroll, the grid still shows its last column whole, and an editor
// open there is laid over the cell as the cells now lie.
TEST_F(CelvixFixedViews, TheLastColumnStaysWholeWhenTheGridNarrowsAtTheEnd) {
    scrollTo(1.0);
    for (const int menos : {40, 13, 90}) {
        SCOPED_TRACE(menos);
        grid->resize(grid->width() - menos, grid->height());
        QCoreApplication::processEvents();
        QScrollBar* bar = cells()->horizontalScrollBar();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        EXPECT_EQ(GradeDesalinhada(flex()), "");
        const int ultima = grid->jvk_Cols() - 1;
        const int fim = cells()->columnViewportPosition(ultima) + cells()->columnWidth(ultima);
        EXPECT_EQ(fim, cells()->viewport()->width());
    }
    openTextEditor(60, grid->jvk_Cols() - 1);
    const QRect editor = textEditor()->geometry();
    const QRect celula = flex().cellRectPx().translated(flex().pos());
    EXPECT_EQ(editor.right(), celula.right());
    EXPECT_LE(editor.right(), flex().geometry().left() + cells()->viewport()->geometry().right() +
                                  cells()->frameWidth());
}

} // namespace

namespace {

// A click on a caption or a row number picks its column or row: the current cell stays on a
// scrolling row and column, where typing lands, never on the fixed cell clicked; the click raises
// nothing and opens no editor, whether the grid edits on a click or on a double click.
class CelvixMarginClick : public CelvixWideFixture {};

TEST_F(CelvixMarginClick, KeepsTheCurrentCellOnTheCellsAndOpensNothing) {
    for (const bool editando : {false, true})
        for (const bool autoEdit : {true, false})
            for (const bool rotulo : {true, false})
                for (const int cliques : {1, 2}) {
                    SCOPED_TRACE(testing::Message()
                                 << (rotulo ? "caption" : "number") << ", " << cliques
                                 << " click(s), auto edit " << autoEdit
                                 << (editando ? ", an edit open" : ""));
                    grid->setJvk_AutoEditMode(autoEdit);
                    goTo(2, 2);
                    if (editando) {
                        cells()->setFocus();
                        zk::test::DigitaNaFila(cells(), QStringLiteral("x"));
                        ASSERT_TRUE(grid->IsEditing());
                    }
                    recorder->log.clear();
                    flex().flushView();
                    QTableView* v = rotulo ? flex().fixedRowsView() : flex().fixedColsView();
                    const QRect r =
                        v->visualRect(v->model()->index(rotulo ? 0 : 3, rotulo ? 5 : 0));
                    ASSERT_TRUE(v->viewport()->rect().contains(r.center()));
                    zk::test::EnfileiraClique(v->viewport(), r.center(), cliques);
                    QCoreApplication::processEvents();
                    EXPECT_EQ(flex().Row(), rotulo ? 2 : 3);
                    EXPECT_EQ(flex().Col(), rotulo ? 5 : 2);
                    EXPECT_FALSE(grid->IsEditing()) << "the click opened an editor";
                    EXPECT_EQ(recorder->only(QStringLiteral("ClickFlx")), QStringList());
                    if (editando)
                        EXPECT_EQ(grid->jvk_GetValue(2, 2), QStringLiteral("x"));
                    zk::test::EnfileiraTecla(cells(), Qt::Key_Escape);
                    QCoreApplication::processEvents();
                    // The next click must not make a double click with this one.
                    QTest::qWait(QApplication::doubleClickInterval() + 50);
                }
}

} // namespace
