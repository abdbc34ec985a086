// The clicks of one gesture (a double or triple click, a second press dragged) act on the cell
// the gesture began on, whatever the view does meanwhile: the first click opens the editor of a
// cell cut at the view's edge and scrolls the cell into sight, and the clicks after it still land
// on that cell. The clicks are queued with the window system, as a real mouse's are, and taken
// in one go: each finds the view as the click before it left it.
#include "CelvixInputFixture.h"

#include "gridcontrol/TextFitting.h"
#include "tests/support/CliqueRapido.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionSlider>
#include <QTextCursor>

namespace {

using Cell = std::pair<int, int>;

// Cut by the view's edge, which scrolls to show the cell whole. At the left (the top): the view
// scrolled to its end shows its last column (row) whole against the far edge and the first it
// shows cut.
enum class CutAt { Whole, Right, Bottom, Left, Top };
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

// What the clicks of a gesture aim at in the cell, as the user saw it before the first click
// scrolled it into sight: each click acts on that same point of the cell.
enum class Aim {
    Word,      // `bb` of "aa bb cc dd ee ff gg hh": a double click selects it
    Line,      // the second of four lines: a triple click selects it
    List,      // a list cell: its list opens
    LowerPart, // a tall list cell low down, under where its list editor then lies: its list opens
};

struct PointCase {
    const char* name;
    Aim aim;
    CutAt edge;
    // The first click only makes the cell current; the double click opens its editor, and the
    // click after it acts on the editor.
    bool opensOnDouble;
};

// Gestures that end in the editor with the button held over the text: a word drag (a click, then
// the second press dragged from a word to the end of the word two after it, which selects the
// three words) and a triple click; quick, or each press held a moment before the pointer moves or
// the button comes up.
enum class Sweep { WordDrag, HeldWordDrag, TripleClick, HeldTripleClick };

struct SweepCase {
    Sweep gesture;
    CutAt edge;
    bool opensOnDouble;
    int line; // the line of the cell's three aimed at: a line of words, the first or the third
};

const QString kWords = QStringLiteral("aa bb cc dd ee ff gg hh");
const QStringList kLines = {QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("tres"),
                            QStringLiteral("quatro")};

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
        case CutAt::Top: {
            int after = 0;
            for (int row = cell.first + 1; row < flex().Rows(); ++row)
                after += view()->rowHeight(row);
            grid->resize(grid->width(), grid->height() + after + r.height() / 2 - vp.height());
            QCoreApplication::processEvents();
            view()->verticalScrollBar()->setValue(view()->verticalScrollBar()->maximum());
            break;
        }
        }
        QCoreApplication::processEvents();
    }

    // The cell of the aim, filled and sized.
    Cell cellOf(Aim aim, CutAt edge) {
        const int row = edge == CutAt::Bottom ? 10 : 2;
        const int col = aim == Aim::Word || aim == Aim::Line ? 2 : 3;
        if (aim == Aim::Word)
            grid->jvk_ColWidth(2, static_cast<qint32>(flex().pxToTwipsX(300)));
        if (aim == Aim::Line || aim == Aim::LowerPart)
            flex().setRowHeight(row, 5 * flex().defaultRowHeight());
        grid->jvk_SetValue(row, col,
                           aim == Aim::Word   ? kWords
                           : aim == Aim::Line ? kLines.join(QLatin1Char('\n'))
                                              : QString());
        return {row, col};
    }

    // Where the user clicks for the aim in cell, in the view's viewport, as the grid draws it:
    // the text from the cell's top left, inside the margin the text editor keeps too.
    QPoint aimedAt(Aim aim, Cell cell) {
        const QRect r = cellRect(cell);
        const QRect shown = r & view()->viewport()->rect();
        const QFontMetrics fm(view()->font());
        const int margin = CelvixLib::TextFitting::kTextBoxMarginPx / 2;
        switch (aim) {
        case Aim::Word:
            return {r.left() + margin + fm.horizontalAdvance(QStringLiteral("aa ")) +
                        fm.horizontalAdvance(QStringLiteral("bb")) / 2,
                    r.top() + margin + fm.height() / 2};
        case Aim::Line:
            return {r.left() + margin + fm.horizontalAdvance(QStringLiteral("do")),
                    r.top() + margin + fm.lineSpacing() + fm.height() / 2};
        case Aim::List:
            return {shown.center().x(),
                    r.top() + std::min(shown.height(), listEditor()->sizeHint().height()) / 2};
        case Aim::LowerPart:
            return {shown.center().x(), shown.bottom() - 3};
        }
        return {};
    }

    // Every value of the grid's rows, row by row.
    QStringList values() {
        QStringList all;
        for (int r = 1; r < grid->jvk_Rows(); ++r)
            for (int c = 0; c < grid->jvk_Cols(); ++c)
                all << grid->jvk_GetValue(r, c);
        return all;
    }
    // Every cell but cell still holds what values() read before the gesture.
    void expectOthersKept(Cell cell, const QStringList& before) {
        int i = 0;
        for (int r = 1; r < grid->jvk_Rows(); ++r)
            for (int c = 0; c < grid->jvk_Cols(); ++c, ++i)
                if (Cell(r, c) != cell)
                    EXPECT_EQ(grid->jvk_GetValue(r, c), before.at(i))
                        << "row " << r << " col " << c;
    }
    // How far the view is scrolled, both ways together.
    int scrolled() {
        return view()->horizontalScrollBar()->value() + view()->verticalScrollBar()->value();
    }

    void run(const GestureCase& k);
    void run(const PointCase& k);
    struct Swept;
    Swept run(const struct SweepCase& k, int& first);
};

void ClickGesture::run(const GestureCase& k) {
    ASSERT_NO_FATAL_FAILURE(prepare());
    grid->setJvk_AutoEditMode(!k.opensOnDouble);
    const int col = k.column == Kind::Text ? 2 : 3;
    const int row = k.edge == CutAt::Bottom ? 10 : 2;
    const Cell cell{row, col};
    grid->jvk_SetValue(row, col, QString());
    const QStringList before = values();
    ASSERT_NO_FATAL_FAILURE(cutAt(k.edge, cell));
    const QRect shown = cellRect(cell) & view()->viewport()->rect();
    ASSERT_FALSE(shown.isEmpty());
    if (k.edge != CutAt::Whole)
        ASSERT_NE(shown, cellRect(cell)) << "the cell is not cut";
    const QPoint p = shown.center();
    recorder->log.clear();
    const int scrolledBefore = scrolled();

    if (k.gesture == Gesture::Drag)
        zk::test::EnfileiraCliqueEArrasto(view()->viewport(), p, p + QPoint(shown.width() / 4, 0));
    else
        zk::test::EnfileiraClique(view()->viewport(), p, k.gesture == Gesture::Double ? 2 : 3);
    QCoreApplication::processEvents();
    if (k.edge == CutAt::Right || k.edge == CutAt::Bottom)
        ASSERT_NE(scrolled(), scrolledBefore) << "the editor brought its cell into sight";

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
    expectOthersKept(cell, before);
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

void ClickGesture::run(const PointCase& k) {
    ASSERT_NO_FATAL_FAILURE(prepare());
    grid->setJvk_AutoEditMode(!k.opensOnDouble);
    const Cell cell = cellOf(k.aim, k.edge);
    const QStringList before = values();
    ASSERT_NO_FATAL_FAILURE(cutAt(k.edge, cell));
    const QRect shown = cellRect(cell) & view()->viewport()->rect();
    if (k.edge != CutAt::Whole)
        ASSERT_NE(shown, cellRect(cell)) << "the cell is not cut";
    const QPoint p = aimedAt(k.aim, cell);
    ASSERT_TRUE(shown.contains(p)) << "the aim is out of sight";
    if (k.aim == Aim::LowerPart)
        ASSERT_GT(p.y() - cellRect(cell).top(), listEditor()->sizeHint().height())
            << "the list editor will lie over the point clicked";
    const int scrolledBefore = scrolled();

    const bool list = k.aim == Aim::List || k.aim == Aim::LowerPart;
    // Where the first click opens the editor, a double click, and a triple one for the line;
    // where the double click opens it, a triple click, whose third click acts on the editor.
    const int clicks = k.opensOnDouble || k.aim == Aim::Line ? 3 : 2;
    zk::test::EnfileiraClique(view()->viewport(), p, clicks);
    QCoreApplication::processEvents();
    if (k.edge != CutAt::Whole)
        ASSERT_NE(scrolled(), scrolledBefore) << "the editor brought its cell into sight";
    const std::string log = recorder->log.join("; ").toStdString();
    qint16 er = 0, ec = 0;
    ASSERT_TRUE(grid->openEditorCell(er, ec)) << log;
    EXPECT_EQ(Cell(er, ec), cell) << log;

    QString stored;
    if (list) {
        ASSERT_TRUE(listEditor()->isVisible());
        EXPECT_TRUE(listEditor()->view()->isVisible()) << "its list opens";
        zk::test::TeclaNaFila(listEditor(), Qt::Key_B, {}, QStringLiteral("b"));
        zk::test::TeclaNaFila(listEditor(), Qt::Key_Return);
        EXPECT_EQ(grid->jvk_GetValue(cell.first, cell.second), QStringLiteral("Baixa"));
    } else {
        ASSERT_TRUE(textEditor()->isVisible());
        zk::test::DigitaNaFila(textEditor(), QStringLiteral("X"));
        zk::test::TeclaNaFila(textEditor(), Qt::Key_Tab);
        stored = grid->jvk_GetValue(cell.first, cell.second);
        stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    if (k.aim == Aim::Word && !k.opensOnDouble) {
        EXPECT_EQ(stored, QStringLiteral("aa X cc dd ee ff gg hh"));
    } else if (k.aim == Aim::Word) {
        // The click after the one that opened the editor puts the caret in the word.
        const int x = stored.indexOf(QLatin1Char('X'));
        EXPECT_EQ(QString(stored).remove(x, 1), kWords) << stored.toStdString();
        EXPECT_TRUE(x >= 3 && x <= 5) << stored.toStdString();
    } else if (k.aim == Aim::Line) {
        if (k.opensOnDouble) {
            QStringList lines = stored.split(QLatin1Char('\n'));
            ASSERT_EQ(lines.size(), 4) << stored.toStdString();
            EXPECT_EQ(lines[1].count(QLatin1Char('X')), 1) << stored.toStdString();
            lines[1].remove(QLatin1Char('X'));
            EXPECT_EQ(lines, kLines) << stored.toStdString();
        } else {
            // The triple click selects the line with its break.
            EXPECT_EQ(stored, kLines[0] + QStringLiteral("\nX") + kLines[2] + '\n' + kLines[3]);
        }
    }
    EXPECT_FALSE(grid->IsEditing());
    expectOthersKept(cell, before);
}

TEST_F(ClickGesture, EveryClickActsOnThePointOfTheCellItWasMadeOn) {
    const std::pair<Aim, const char*> aims[] = {{Aim::Word, "a word"},
                                                {Aim::Line, "a line"},
                                                {Aim::List, "a list cell"},
                                                {Aim::LowerPart, "a list cell's lower part"}};
    const std::pair<CutAt, const char*> edges[] = {{CutAt::Right, "cut at the right"},
                                                   {CutAt::Bottom, "cut at the bottom"}};
    std::vector<std::string> names;
    std::vector<PointCase> cases;
    for (const auto& [aim, what] : aims)
        for (const auto& [edge, where] : edges)
            for (const bool onDouble : {false, true}) {
                names.push_back(
                    std::string(what) + ", " + where +
                    (onDouble ? ", opened by the double click" : ", opened by the first click"));
                cases.push_back({nullptr, aim, edge, onDouble});
            }
    // The list editor lies over the upper part of its cell only, cut or not.
    names.push_back("a whole list cell's lower part");
    cases.push_back({nullptr, Aim::LowerPart, CutAt::Whole, false});
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].name = names[i].c_str();
        SCOPED_TRACE(cases[i].name);
        run(cases[i]);
        recorder.reset();
        grid = nullptr;
        form.reset();
    }
}

// A click on the scroll bar just under a cell cut at the bottom, soon after a click on that cell:
// the part of the cell under the scroll bar was never in sight, and the scroll bar takes the
// click.
TEST_F(ClickGesture, AClickOnTheScrollBarJustAfterOneOnACellCutAboveItScrollsTheView) {
    ASSERT_NO_FATAL_FAILURE(prepare());
    grid->setJvk_AutoEditMode(true);
    // Columns enough for the horizontal scroll bar to show, its slider short at its left end.
    for (int i = 0; i < 20; ++i)
        grid->jvk_AddCol(QStringLiteral("Mais %1").arg(i));
    const Cell cell{10, 4};
    ASSERT_NO_FATAL_FAILURE(cutAt(CutAt::Bottom, cell));
    QScrollBar* bar = view()->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const int across = bar->value();
    const QRect shown = cellRect(cell) & view()->viewport()->rect();
    ASSERT_EQ(shown.bottom(), view()->viewport()->rect().bottom()) << "the cell is not cut";
    const QPoint onCell(shown.center().x(), shown.bottom() - 1);
    const QPoint onBar(bar->mapFromGlobal(view()->viewport()->mapToGlobal(onCell)).x(), 1);
    QStyleOptionSlider bars;
    bars.initFrom(bar);
    bars.orientation = Qt::Horizontal;
    bars.minimum = bar->minimum();
    bars.maximum = bar->maximum();
    bars.sliderPosition = bars.sliderValue = bar->value();
    bars.singleStep = bar->singleStep();
    bars.pageStep = bar->pageStep();
    bars.subControls = QStyle::SC_All;
    ASSERT_TRUE(bar->style()
                    ->subControlRect(QStyle::CC_ScrollBar, &bars, QStyle::SC_ScrollBarAddPage, bar)
                    .contains(onBar))
        << "the press lands off the scroll bar's page right";
    // Near enough for a double click: the window system makes the second press one.
    const QPoint apart = bar->mapToGlobal(onBar) - view()->viewport()->mapToGlobal(onCell);
    ASSERT_LE(std::max(std::abs(apart.x()), std::abs(apart.y())),
              QGuiApplication::styleHints()->mouseDoubleClickDistance());

    zk::test::EnfileiraClique(view()->viewport(), onCell);
    zk::test::EnfileiraCliqueEmSeguida(bar, onBar);
    QCoreApplication::processEvents();
    EXPECT_GT(bar->value(), across) << "the view did not scroll";
    // Nothing reached the editor of the cell clicked.
    if (grid->IsEditing())
        EXPECT_EQ(textEditor()->toPlainText(), text(cell.first, cell.second));
    EXPECT_EQ(grid->jvk_GetValue(cell.first, cell.second), text(cell.first, cell.second));
}

// What ends a gesture, between a click that opened the editor of a cell cut at the right (and so
// brought the cell into sight) and the clicks after it.
enum class Ending { Time, Reach, MoveAwayAndBack, MoveLate, Key, Wheel, Esc };

// After the gesture ends, a click acts on what lies under the pointer now, not on the point of
// the cell first clicked: on the word of the editor under the pointer, or on the cell it opens.
TEST_F(ClickGesture, AClickAfterTheGestureEndsActsOnWhatLiesUnderThePointerNow) {
    const std::pair<Ending, const char*> cases[] = {
        {Ending::Time, "a double click after a double click's time"},
        {Ending::Reach, "a double click in time, beyond a double click's reach"},
        {Ending::MoveAwayAndBack, "the pointer moved away and back in time, then a double click"},
        {Ending::MoveLate, "the pointer moved after a double click's time, then a double click"},
        {Ending::Key, "a key, then a click in time"},
        {Ending::Wheel, "the wheel, then a click in time"},
        // The first click after Esc makes a double click with the one before it, which a sheet
        // whose clicks open the editor leaves alone; the second opens the cell again.
        {Ending::Esc, "Esc, then a triple click in time"},
    };
    for (const auto& [ending, name] : cases) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(prepare());
        grid->setJvk_AutoEditMode(true);
        const Cell cell = cellOf(Aim::Word, CutAt::Right);
        ASSERT_NO_FATAL_FAILURE(cutAt(CutAt::Right, cell));
        const QPoint p = aimedAt(Aim::Word, cell);
        const int left = cellRect(cell).left();
        // The first click opens the cell's editor and brings the cell into sight.
        zk::test::EnfileiraClique(view()->viewport(), p);
        QCoreApplication::processEvents();
        ASSERT_TRUE(textEditor()->isVisible());
        ASSERT_GT(left - cellRect(cell).left(), 30) << "the cell hardly moved";
        // Beyond a double click's reach, on the cell's old place still.
        const QPoint at = ending == Ending::Reach ? p + QPoint(12, 0) : p;
        // The word of the editor under the pointer now, which a double click there selects.
        QTextCursor word = textEditor()->cursorForPosition(
            textEditor()->viewport()->mapFromGlobal(view()->viewport()->mapToGlobal(at)));
        word.select(QTextCursor::WordUnderCursor);
        ASSERT_FALSE(word.selectedText().isEmpty());
        ASSERT_NE(word.selectedText(), QStringLiteral("bb"));
        const QString replaced = QString(kWords).replace(
            word.selectionStart(), word.selectionEnd() - word.selectionStart(),
            QStringLiteral("X"));

        switch (ending) {
        case Ending::Time:
            zk::test::EnfileiraClique(view()->viewport(), at, 2);
            break;
        case Ending::Reach:
            zk::test::EnfileiraCliqueEmSeguida(view()->viewport(), at, 2);
            break;
        case Ending::MoveAwayAndBack:
            zk::test::EnfileiraMovimento(view()->viewport(), p + QPoint(0, 20));
            zk::test::EnfileiraMovimento(view()->viewport(), p);
            zk::test::EnfileiraCliqueEmSeguida(view()->viewport(), at, 2);
            break;
        case Ending::MoveLate:
            zk::test::EnfileiraMovimento(view()->viewport(), p + QPoint(1, 0), true);
            zk::test::EnfileiraCliqueEmSeguida(view()->viewport(), at, 2);
            break;
        case Ending::Key:
        case Ending::Wheel:
        case Ending::Esc:
            if (ending == Ending::Wheel)
                zk::test::EnfileiraRoda(view()->viewport(), p, 1, QPoint(0, -120));
            else
                zk::test::EnfileiraTecla(textEditor(),
                                         ending == Ending::Key ? Qt::Key_Home : Qt::Key_Escape);
            // With the first click, a double click to the window system.
            zk::test::EnfileiraCliqueEmSeguida(view()->viewport(), at,
                                               ending == Ending::Esc ? 3 : 1);
            break;
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(textEditor()->isVisible());
        zk::test::DigitaNaFila(textEditor(), QStringLiteral("X"));
        zk::test::TeclaNaFila(textEditor(), Qt::Key_Tab);
        EXPECT_EQ(grid->jvk_GetValue(cell.first, cell.second), replaced);
        recorder.reset();
        grid = nullptr;
        form.reset();
    }
}

// What a gesture left in the editor, and what typing over it stored.
struct ClickGesture::Swept {
    int selectionStart = -1;
    int selectionEnd = -1;
    QString selected;
    QString stored;
};

// Runs the gesture on the words first .. first + 2 of the line aimed at; first < 0 picks the
// first three but one in sight.
ClickGesture::Swept ClickGesture::run(const SweepCase& k, int& first) {
    const QStringList words = QStringLiteral("aa bb cc dd ee ff gg hh ii jj kk ll mm").split(' ');
    const QString line = words.join(QLatin1Char(' '));
    prepare();
    // As the sheets and dialogs have it: an editor opened by a click shows its text selected.
    grid->setJvk_NavegacaoAutomatica(true);
    grid->setJvk_AutoEditMode(!k.opensOnDouble);
    const Cell cell{k.edge == CutAt::Bottom || k.edge == CutAt::Top ? 10 : 2, 2};
    const QFontMetrics fm(view()->font());
    const int margin = CelvixLib::TextFitting::kTextBoxMarginPx / 2;
    // The line of words across the cell, one line in it.
    grid->jvk_ColWidth(
        2, static_cast<qint32>(flex().pxToTwipsX(fm.horizontalAdvance(line) + 2 * margin + 20)));
    grid->jvk_SetValue(cell.first, cell.second, line + QStringLiteral("\ndois\n") + line);
    const QStringList before = values();
    cutAt(k.edge, cell);
    const QRect r = cellRect(cell);
    const QRect shown = r & view()->viewport()->rect();
    if (k.edge != CutAt::Whole && shown == r)
        ADD_FAILURE() << "the cell is not cut";
    const int scrolledBefore = scrolled();
    // Word i as the grid draws it, quarters of its width from its start.
    const auto at = [&](int i, int quarters) {
        const QString lead = words.mid(0, i).join(QLatin1Char(' ')) + (i > 0 ? " " : "");
        return QPoint(r.left() + margin + fm.horizontalAdvance(lead) +
                          fm.horizontalAdvance(words[i]) * quarters / 4,
                      r.top() + margin + k.line * fm.lineSpacing() + fm.height() / 2);
    };
    for (int i = 1; first < 0 && i + 2 < words.size(); ++i)
        if (shown.adjusted(4, 4, -4, -4).contains(at(i, 0)) &&
            shown.adjusted(4, 4, -4, -4).contains(at(i + 2, 4)))
            first = i;
    if (first < 0) {
        ADD_FAILURE() << "no three words in sight";
        return {};
    }
    const QPoint from = at(first, 2);
    const QPoint to = at(first + 2, 3);
    switch (k.gesture) {
    case Sweep::WordDrag:
        zk::test::EnfileiraCliqueEArrasto(view()->viewport(), from, to);
        break;
    case Sweep::HeldWordDrag:
        zk::test::CliqueEArrastoSegurados(view()->viewport(), from, to);
        break;
    case Sweep::TripleClick:
        zk::test::EnfileiraClique(view()->viewport(), from, 3);
        break;
    case Sweep::HeldTripleClick:
        zk::test::CliquesSegurados(view()->viewport(), from, 3);
        break;
    }
    QCoreApplication::processEvents();
    if (k.edge != CutAt::Whole)
        EXPECT_NE(scrolled(), scrolledBefore) << "the editor did not bring its cell into sight";
    qint16 er = 0, ec = 0;
    if (!grid->openEditorCell(er, ec) || Cell(er, ec) != cell || !textEditor()->isVisible()) {
        ADD_FAILURE() << "the cell's editor is not open";
        return {};
    }
    const QTextCursor caret = textEditor()->textCursor();
    Swept swept{caret.selectionStart(), caret.selectionEnd(), caret.selectedText(), {}};
    zk::test::DigitaNaFila(textEditor(), QStringLiteral("X"));
    zk::test::TeclaNaFila(textEditor(), Qt::Key_Tab);
    EXPECT_FALSE(grid->IsEditing());
    swept.stored = grid->jvk_GetValue(cell.first, cell.second);
    expectOthersKept(cell, before);
    return swept;
}

// A word drag, or a triple click, on a cell cut at the view's edge ends as on the whole cell:
// the editor holds the same selection, or the caret in the same place, and what is typed next
// replaces the same text, whichever click opened the editor. The clicks after the one that
// opened it go to the editor, which lies elsewhere once it brought its cell into sight: their
// moves and releases went nowhere, the drag selected its first word only and the third click
// left the text as the editor opened with it, all selected.
TEST_F(ClickGesture, AWordDragOrATripleClickOnACutCellEndsAsOnTheWholeCell) {
    const std::pair<Sweep, const char*> gestures[] = {
        {Sweep::WordDrag, "word drag"},
        {Sweep::HeldWordDrag, "word drag, held"},
        {Sweep::TripleClick, "triple click"},
        {Sweep::HeldTripleClick, "triple click, held"}};
    const std::pair<CutAt, const char*> edges[] = {{CutAt::Right, "cut at the right"},
                                                   {CutAt::Bottom, "cut at the bottom"},
                                                   {CutAt::Left, "cut at the left"},
                                                   {CutAt::Top, "cut at the top"}};
    const auto done = [this] {
        recorder.reset();
        grid = nullptr;
        form.reset();
    };
    for (const auto& [gesture, how] : gestures)
        for (const auto& [edge, where] : edges)
            for (const bool onDouble : {false, true}) {
                SCOPED_TRACE(
                    std::string(how) + ", " + where +
                    (onDouble ? ", opened by the double click" : ", opened by the first click"));
                int first = -1;
                // The line of words in sight.
                const int line = edge == CutAt::Top ? 2 : 0;
                const Swept cut = run({gesture, edge, onDouble, line}, first);
                done();
                if (first < 0)
                    continue;
                // The same gesture on the same words of the cell shown whole.
                const Swept whole = run({gesture, CutAt::Whole, onDouble, line}, first);
                done();
                EXPECT_EQ(cut.selected.toStdString(), whole.selected.toStdString());
                EXPECT_EQ(cut.selectionStart, whole.selectionStart);
                EXPECT_EQ(cut.selectionEnd, whole.selectionEnd);
                EXPECT_EQ(cut.stored.toStdString(), whole.stored.toStdString());
                // What the whole cell does: the drag from the editor the first click opened
                // selects the three words; the third click on the one the double click opened
                // puts the caret in the word clicked.
                const bool drag = gesture == Sweep::WordDrag || gesture == Sweep::HeldWordDrag;
                if (drag && !onDouble)
                    EXPECT_EQ(whole.selected.split(' ').size(), 3) << whole.selected.toStdString();
                if (!drag && onDouble)
                    EXPECT_EQ(whole.selectionStart, whole.selectionEnd);
            }
}

} // namespace
