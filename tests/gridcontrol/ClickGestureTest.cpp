// The clicks of one gesture (a double or triple click, a second press dragged) act on the cell
// the gesture began on, whatever the view does meanwhile: the first click opens the editor of a
// cell cut at the view's edge and scrolls the cell into sight, and the clicks after it still land
// on that cell. The clicks are queued with the window system, as a real mouse's are, and taken
// in one go: each finds the view as the click before it left it.
#include "CelvixInputFixture.h"

#include "tests/support/CliqueRapido.h"

#include <QScrollBar>

namespace {

using Cell = std::pair<int, int>;

// Cut by the view's edge, which scrolls to show the cell whole. At the left: the view scrolled to
// its end shows its last column whole against the right edge and the first it shows cut.
enum class CutAt { Whole, Right, Bottom, Left };
enum class Kind { Text, List };
// Drag: a click, then the second press held and moved a little within the cell's shown part.
enum class Gesture { Double, Triple, Drag };

struct GestureCase {
    const char* name;
    CutAt edge;
    Kind column;
    Gesture gesture;
    // The first click only makes the cell current; the double click opens its editor.
    bool opensOnDouble = false;
};

class ClickGesture : public CelvixInputFixture {
protected:
    void SetUp() override {}

    // Twelve rows, each three lines high as wrapped texts make them; the typing columns 1, 2 and 4
    // and the list column 3 each 110 px wide.
    void prepare() {
        CelvixInputFixture::SetUp();
        for (int r = 4; r <= 12; ++r) {
            qint16 row = 0;
            ASSERT_TRUE(grid->jvk_AddRow(row));
            for (int c = 0; c < 5; ++c)
                grid->jvk_SetValue(row, c, text(r, c));
        }
        for (int c = 1; c < 5; ++c)
            grid->jvk_ColWidth(c, static_cast<qint32>(flex().pxToTwipsX(110)));
        for (int r = 1; r <= 12; ++r)
            flex().setRowHeight(r, 3 * flex().defaultRowHeight());
    }

    QTableView* view() { return flex().view(); }
    QRect cellRect(Cell cell) {
        flex().flushView();
        return view()->visualRect(view()->model()->index(cell.first, cell.second));
    }

    // Sizes the grid, and scrolls it, so that cell shows cut at the edge: about half of it in
    // sight.
    void cutAt(CutAt edge, Cell cell) {
        flex().flushView();
        QCoreApplication::processEvents();
        const QRect vp = view()->viewport()->rect();
        const QRect r = cellRect(cell);
        switch (edge) {
        case CutAt::Whole:
            return;
        case CutAt::Right:
            grid->resize(grid->width() + r.left() + r.width() / 2 - vp.width(), grid->height());
            break;
        case CutAt::Bottom:
            grid->resize(grid->width(), grid->height() + r.top() + r.height() / 2 - vp.height());
            break;
        case CutAt::Left: {
            int after = 0;
            for (int c = cell.second + 1; c < flex().Cols(); ++c)
                after += view()->columnWidth(c);
            grid->resize(grid->width() + after + r.width() / 2 - vp.width(), grid->height());
            QCoreApplication::processEvents();
            view()->horizontalScrollBar()->setValue(view()->horizontalScrollBar()->maximum());
            break;
        }
        }
        QCoreApplication::processEvents();
    }

    void run(const GestureCase& k);
};

void ClickGesture::run(const GestureCase& k) {
    ASSERT_NO_FATAL_FAILURE(prepare());
    grid->setJvk_AutoEditMode(!k.opensOnDouble);
    const int col = k.column == Kind::Text ? 2 : 3;
    const int row = k.edge == CutAt::Bottom ? 10 : 2;
    const Cell cell{row, col};
    grid->jvk_SetValue(row, col, QString());
    QStringList before;
    for (int r = 1; r < grid->jvk_Rows(); ++r)
        for (int c = 0; c < grid->jvk_Cols(); ++c)
            before << grid->jvk_GetValue(r, c);
    ASSERT_NO_FATAL_FAILURE(cutAt(k.edge, cell));
    const QRect shown = cellRect(cell) & view()->viewport()->rect();
    ASSERT_FALSE(shown.isEmpty());
    if (k.edge != CutAt::Whole)
        ASSERT_NE(shown, cellRect(cell)) << "the cell is not cut";
    const QPoint p = shown.center();
    recorder->log.clear();
    const int scrolledBefore =
        view()->horizontalScrollBar()->value() + view()->verticalScrollBar()->value();

    if (k.gesture == Gesture::Drag)
        zk::test::EnfileiraCliqueEArrasto(view()->viewport(), p, p + QPoint(shown.width() / 4, 0));
    else
        zk::test::EnfileiraClique(view()->viewport(), p, k.gesture == Gesture::Double ? 2 : 3);
    QCoreApplication::processEvents();
    if (k.edge == CutAt::Right || k.edge == CutAt::Bottom)
        ASSERT_NE(view()->horizontalScrollBar()->value() + view()->verticalScrollBar()->value(),
                  scrolledBefore)
            << "the editor brought its cell into sight";

    const std::string log = recorder->log.join("; ").toStdString();
    qint16 er = 0, ec = 0;
    ASSERT_TRUE(grid->openEditorCell(er, ec)) << log;
    EXPECT_EQ(Cell(er, ec), cell) << log;
    EXPECT_EQ(current(), cell) << log;
    // What is typed next goes into the cell clicked, and nowhere else.
    if (k.column == Kind::Text) {
        ASSERT_TRUE(textEditor()->isVisible());
        zk::test::DigitaNaFila(textEditor(), QStringLiteral("dd"));
        zk::test::TeclaNaFila(textEditor(), Qt::Key_Tab);
        EXPECT_EQ(grid->jvk_GetValue(row, col), QStringLiteral("dd")) << log;
    } else {
        ASSERT_TRUE(listEditor()->isVisible());
        // Its entries show, as the second click on the list editor shows them.
        if (k.gesture != Gesture::Drag)
            EXPECT_TRUE(listEditor()->view()->isVisible()) << log;
        zk::test::TeclaNaFila(listEditor(), Qt::Key_B, {}, QStringLiteral("b"));
        zk::test::TeclaNaFila(listEditor(), Qt::Key_Return);
        EXPECT_EQ(grid->jvk_GetValue(row, col), QStringLiteral("Baixa")) << log;
    }
    EXPECT_FALSE(grid->IsEditing());
    int i = 0;
    for (int r = 1; r < grid->jvk_Rows(); ++r)
        for (int c = 0; c < grid->jvk_Cols(); ++c, ++i)
            if (Cell(r, c) != cell)
                EXPECT_EQ(grid->jvk_GetValue(r, c), before.at(i)) << "row " << r << " col " << c;
}

TEST_F(ClickGesture, EveryClickActsOnTheCellTheGestureBeganOn) {
    const GestureCase cases[] = {
        {"a whole text cell, double click", CutAt::Whole, Kind::Text, Gesture::Double},
        {"a whole list cell, double click", CutAt::Whole, Kind::List, Gesture::Double},
        {"a whole text cell, triple click", CutAt::Whole, Kind::Text, Gesture::Triple},
        {"a text cell cut at the right, double click", CutAt::Right, Kind::Text, Gesture::Double},
        {"a text cell cut at the right, triple click", CutAt::Right, Kind::Text, Gesture::Triple},
        {"a text cell cut at the right, drag", CutAt::Right, Kind::Text, Gesture::Drag},
        {"a list cell cut at the right, double click", CutAt::Right, Kind::List, Gesture::Double},
        {"a list cell cut at the right, triple click", CutAt::Right, Kind::List, Gesture::Triple},
        {"a text cell cut at the bottom, double click", CutAt::Bottom, Kind::Text, Gesture::Double},
        {"a text cell cut at the bottom, triple click", CutAt::Bottom, Kind::Text, Gesture::Triple},
        {"a list cell cut at the bottom, double click", CutAt::Bottom, Kind::List, Gesture::Double},
        {"a list cell cut at the bottom, triple click", CutAt::Bottom, Kind::List, Gesture::Triple},
        {"a list cell cut at the bottom, drag", CutAt::Bottom, Kind::List, Gesture::Drag},
        {"a text cell cut at the left, double click", CutAt::Left, Kind::Text, Gesture::Double},
        {"a text cell cut at the left, triple click", CutAt::Left, Kind::Text, Gesture::Triple},
        {"a list cell cut at the left, double click", CutAt::Left, Kind::List, Gesture::Double},
        {"a list cell cut at the left, triple click", CutAt::Left, Kind::List, Gesture::Triple},
        {"a text cell cut at the right, opened by the double click, triple click", CutAt::Right,
         Kind::Text, Gesture::Triple, true},
        {"a text cell cut at the bottom, opened by the double click, triple click", CutAt::Bottom,
         Kind::Text, Gesture::Triple, true},
    };
    for (const GestureCase& k : cases) {
        SCOPED_TRACE(k.name);
        run(k);
        recorder.reset();
        grid = nullptr;
        form.reset();
    }
}

} // namespace
