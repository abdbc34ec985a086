/*
 * Drives a live grid through its clipboard calls, paste keys, pattern matcher and search, and
 * checks the outcome in the system clipboard, the open editor and the stored cell. The clipboard
 * tests open an editor on cell (2, 2), act through a grid method or a key event, and read the
 * stored value both before and after the editor is committed, since the two moments can differ.
 * The clipboard outlives a single test, so a test that depends on what it holds sets or clears it
 * first. The search tests share a prepared grid with a hidden column and take start position, text
 * and expected hit from a table.
 */
#include "CelvixInputFixture.h"

#include "gridcontrol/LikePattern.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTableView>

#include <functional>

namespace {

using CelvixLib::ByRef;
using Cell = std::pair<int, int>;

class CelvixClipboard : public CelvixInputFixture {
protected:
    // Puts the cell's editor in a known state. The text goes in before the cursor is set, because
    // setPlainText resets the cursor. The anchor sits at selStart and the caret at the far end:
    // "abcdef" with 2 and 2 selects "cd", and a length of 0 leaves a bare caret.
    void editWith(const QString& text, int selStart, int selLength) {
        openTextEditor(2, 2);
        textEditor()->setPlainText(text);
        QTextCursor c = textEditor()->textCursor();
        c.setPosition(selStart);
        c.setPosition(selStart + selLength, QTextCursor::KeepAnchor);
        // textCursor() returned a copy, so the selection takes effect only once it is handed back.
        textEditor()->setTextCursor(c);
    }
    QClipboard* clipboard() { return QGuiApplication::clipboard(); }
};

// A cut has to reach three places at once: the clipboard gets "cd", the editor keeps "abef", and
// the cell follows. The cell's hidden value is not part of the text and must stay as it was
// filled.
TEST_F(CelvixClipboard, CutTakesTheSelectionFromTheEditorAndTheCell) {
    editWith(QStringLiteral("abcdef"), 2, 2);
    grid->jvk_Recortar();
    EXPECT_EQ(clipboard()->text(), QStringLiteral("cd"));
    EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("abef"));
    // Read with the editor still open and no commit in between, so the cut itself must write the
    // shortened text through to the cell.
    EXPECT_EQ(grid->jvk_GetValue(2, 2), QStringLiteral("abef"));
    EXPECT_EQ(grid->jvk_GetHideValue(2, 2), hidden(2, 2));
}

// With a selection of length 0 the paste is a pure insertion at position 2. Two characters go in,
// so the caret must end at 2 + 2 = 4, and the editor stays open for further typing.
TEST_F(CelvixClipboard, PasteReplacesTheSelectionAndPutsTheCaretAfterIt) {
    editWith(QStringLiteral("abcdef"), 2, 0);
    grid->jvk_Colar(QStringLiteral("XY"));
    EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("abXYcdef"));
    EXPECT_EQ(grid->jvk_GetValue(2, 2), QStringLiteral("abXYcdef"));
    EXPECT_EQ(textEditor()->textCursor().position(), 4);
    EXPECT_TRUE(grid->IsEditing());
}

// Runs every text along both roads into a cell, the confirmed editor and the paste call, and
// expects the same stored form from each.
TEST_F(CelvixClipboard, InvisibleCharactersTypedOrPastedNeverReachTheCell) {
    // celula is the stored form of entrada and may differ in length: control characters vanish, a
    // surrogate without its partner becomes one U+FFFD, and a bare "\n" is stored as "\r\n". Tabs
    // and complete surrogate pairs pass unchanged.
    const struct {
        const char* caso;
        QString entrada, celula;
    } casos[] = {
        {"NUL", QString("a") + QChar(0) + "b", "ab"},
        {"escape, bell, DEL and a C1 control",
         QString("a") + QChar(0x1B) + QChar(0x07) + QChar(0x7F) + QChar(0x9B) + "b", "ab"},
        {"tab and line breaks stay", "a\tb\nc", "a\tb\r\nc"},
        {"lone high surrogate", QString("a") + QChar(0xD800) + "b", QString("a\uFFFDb")},
        {"lone low surrogate at the end", QString("a") + QChar(0xDC00), QString("a\uFFFD")},
        {"a whole pair stays", QString("a\U0001F600b"), QString("a\U0001F600b")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Typed: what the text box holds when the user confirms it.
        editWith(QString(), 0, 0);
        textEditor()->setPlainText(c.entrada);
        grid->jvk_GoTo(1, 1); // commits the open editor
        EXPECT_EQ(grid->jvk_GetValue(2, 2), c.celula);
        // Pasted into the open editor.
        editWith(QString(), 0, 0);
        grid->jvk_Colar(c.entrada);
        // Checked once while the editor is open and again after the commit below: the commit must
        // leave the value as the paste stored it, with a line break still a single "\r\n".
        EXPECT_EQ(grid->jvk_GetValue(2, 2), c.celula);
        grid->jvk_GoTo(1, 1);
        EXPECT_EQ(grid->jvk_GetValue(2, 2), c.celula);
    }
}

// The first half copies "bcd", three characters from position 1. The second half shows that the
// calls leave the clipboard and the cells alone when no text editor is open.
TEST_F(CelvixClipboard, CopyWorksOnlyInTheTextEditor) {
    editWith(QStringLiteral("abcdef"), 1, 3);
    grid->jvk_Copiar();
    EXPECT_EQ(clipboard()->text(), QStringLiteral("bcd"));
    // Closes the text editor, so that the three calls after the marker text run with no editor at
    // all.
    QTest::keyClick(textEditor(), Qt::Key_Escape);

    // "antes" is a marker: had a later copy or cut written to the clipboard, the final check would
    // no longer find it.
    clipboard()->setText(QStringLiteral("antes"));
    grid->jvk_Copiar(); // no editor
    grid->jvk_Recortar();
    grid->jvk_Colar(QStringLiteral("x"));
    goTo(1, 3);
    QTest::keyClick(gridView(), Qt::Key_Return); // the list editor
    ASSERT_TRUE(listEditor()->isVisible());
    grid->jvk_Copiar();
    EXPECT_EQ(clipboard()->text(), QStringLiteral("antes"));
    EXPECT_EQ(grid->jvk_GetValue(1, 3), QStringLiteral("Alta"));
}

// The paste keys and the middle button, with the clipboard cleared, left by a copy or a cut, or
// holding a text: a closed cell and the list editor take nothing; the open text editor pastes the
// clipboard's text as a text box does, or nothing when it holds none. An X display's empty
// clipboard offers no format at all, which the text box must survive.
TEST_F(CelvixClipboard, PasteKeysFillOnlyAnOpenTextEditorAndAnEmptyClipboardEndsNothing) {
    enum class Where { ClosedTextCell, OpenTextEditor, ClosedListCell, OpenListEditor };
    enum class Before { Cleared, CtrlC, CtrlX, Text };
    enum class Paste { CtrlV, ShiftInsert, MiddleButton };
    // `selected` is read only by the cases that open the text editor. `open` is the editing state
    // right after the paste, before the commit. The paste always happens with the caret at the
    // end, so cutting "r2" out of "r2c2" leaves "c2" and pasting it back gives "c2r2", while a
    // copy gives "r2c2r2".
    const struct {
        const char* name;
        Where where;
        Before before;
        int selected; // characters selected at the start of the open editor before the copy
        Paste paste;
        bool open;
        QString cell; // once the edit is committed
    } cases[] = {
        {"closed cell, cleared", Where::ClosedTextCell, Before::Cleared, 0, Paste::CtrlV, false,
         "r2c2"},
        {"closed cell, Ctrl+C", Where::ClosedTextCell, Before::CtrlC, 0, Paste::CtrlV, false,
         "r2c2"},
        {"closed cell, Ctrl+X", Where::ClosedTextCell, Before::CtrlX, 0, Paste::CtrlV, false,
         "r2c2"},
        {"closed cell, a text", Where::ClosedTextCell, Before::Text, 0, Paste::CtrlV, false,
         "r2c2"},
        {"closed cell, Shift+Insert", Where::ClosedTextCell, Before::Cleared, 0, Paste::ShiftInsert,
         false, "r2c2"},
        {"editor, cleared", Where::OpenTextEditor, Before::Cleared, 0, Paste::CtrlV, true, "r2c2"},
        {"editor, Ctrl+C of nothing", Where::OpenTextEditor, Before::CtrlC, 0, Paste::CtrlV, true,
         "r2c2"},
        {"editor, Ctrl+X of nothing", Where::OpenTextEditor, Before::CtrlX, 0, Paste::CtrlV, true,
         "r2c2"},
        {"editor, cleared, Shift+Insert", Where::OpenTextEditor, Before::Cleared, 0,
         Paste::ShiftInsert, true, "r2c2"},
        {"editor, cleared, middle button", Where::OpenTextEditor, Before::Cleared, 0,
         Paste::MiddleButton, true, "r2c2"},
        {"editor, a text", Where::OpenTextEditor, Before::Text, 0, Paste::CtrlV, true,
         "r2c2colado"},
        {"editor, Ctrl+C of r2", Where::OpenTextEditor, Before::CtrlC, 2, Paste::CtrlV, true,
         "r2c2r2"},
        {"editor, Ctrl+X of r2", Where::OpenTextEditor, Before::CtrlX, 2, Paste::CtrlV, true,
         "c2r2"},
        {"list cell, cleared", Where::ClosedListCell, Before::Cleared, 0, Paste::CtrlV, false,
         "Alta"},
        {"list editor, cleared", Where::OpenListEditor, Before::Cleared, 0, Paste::CtrlV, true,
         "Alta"},
        {"list editor, Ctrl+C", Where::OpenListEditor, Before::CtrlC, 0, Paste::CtrlV, true,
         "Alta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An editor left open by the previous case is committed before the cells are reset. In the
        // other order its text could overwrite the fresh values.
        grid->commitOpenEditor();
        grid->jvk_SetValue(2, 2, text(2, 2));
        grid->jvk_SetValue(1, 3, QStringLiteral("Alta"));
        clipboard()->clear(QClipboard::Clipboard);
        // Some platforms keep a separate buffer for selected text, and a middle click pastes from
        // that one and not from the clipboard. It has to be empty too for the middle button case
        // to mean anything.
        if (clipboard()->supportsSelection()) {
            clipboard()->clear(QClipboard::Selection);
        }
        const bool list = c.where == Where::ClosedListCell || c.where == Where::OpenListEditor;
        const Cell cell = list ? Cell(1, 3) : Cell(2, 2);
        if (c.where == Where::OpenTextEditor) {
            openTextEditor(2, 2);
            caretAt(0);
            QTextCursor select = textEditor()->textCursor();
            // Extends the selection from the start of the text over the first `selected`
            // characters. With 0 nothing is selected, so the copy or cut that follows has nothing
            // to take.
            select.setPosition(c.selected, QTextCursor::KeepAnchor);
            textEditor()->setTextCursor(select);
        } else {
            goTo(cell.first, cell.second);
            if (c.where == Where::OpenListEditor) {
                QTest::keyClick(gridView(), Qt::Key_Return);
                ASSERT_TRUE(listEditor()->isVisible());
            }
        }
        // Taken after the editor has been opened or the cell chosen, so the keys go to the widget
        // that a user's keys would reach. The same widget gets both the copy and the paste.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (c.before == Before::CtrlC || c.before == Before::CtrlX) {
            QTest::keyClick(focus, c.before == Before::CtrlC ? Qt::Key_C : Qt::Key_X,
                            Qt::ControlModifier);
        } else if (c.before == Before::Text) {
            clipboard()->setText(QStringLiteral("colado"));
        }
        if (c.where == Where::OpenTextEditor) {
            // Drops the selection before pasting. With "r2" still selected after a copy, the paste
            // would replace it with itself and the text would stay "r2c2".
            caretAt(static_cast<int>(textEditor()->toPlainText().size()));
        }
        if (c.paste == Paste::CtrlV) {
            QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        } else if (c.paste == Paste::ShiftInsert) {
            QTest::keyClick(focus, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            // A scrolling text widget receives its mouse events on the viewport, so the click is
            // sent there.
            QWidget* area = textEditor()->viewport();
            QTest::mouseClick(area, Qt::MiddleButton, {}, area->rect().center());
        }
        // Must come before the commit below, which would close the editor and hide a paste that
        // had ended the edit.
        EXPECT_EQ(grid->IsEditing(), c.open);
        if (c.where == Where::OpenTextEditor) {
            EXPECT_EQ(textEditor()->toPlainText(), c.cell);
        }
        grid->commitOpenEditor();
        EXPECT_EQ(
            grid->jvk_GetValue(static_cast<qint16>(cell.first), static_cast<qint16>(cell.second)),
            c.cell);
    }
}

// Rows count from 0, so jvk_Rows() is itself the first number past the end and jvk_Rows() - 1 the
// last one accepted. Even a successful call leaves the current cell at (1, 1), unlike jvk_GoTo.
TEST_F(CelvixClipboard, GotoRowRefusesRowsPastTheGrid) {
    EXPECT_FALSE(grid->jvk_GotoRow(static_cast<qint16>(grid->jvk_Rows())));
    EXPECT_TRUE(grid->jvk_GotoRow(static_cast<qint16>(grid->jvk_Rows() - 1)));
    EXPECT_EQ(current(), Cell(1, 1)); // the current cell stays
}

// The typed key opens an editor on the starting cell (1, 1) and replaces its text, so "z" alone is
// stored there once the move commits it.
TEST_F(CelvixClipboard, GoToMakesTheCellCurrentAndCommitsAnOpenEditor) {
    QTest::keyClicks(gridView(), QStringLiteral("z"));
    grid->jvk_GoTo(3, 4);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("z"));
    EXPECT_EQ(current(), Cell(3, 4));
}

// Patterns read as the search reads them.
TEST(CelvixLikePattern, MatchesByTheRulesOfTheSearch) {
    struct Case {
        const char* text;
        const char* pattern;
        // Three outcomes: match, no match, and no value for a malformed pattern, such as an
        // unclosed bracket or the reversed range in "[c-a]".
        std::optional<bool> expected;
    } cases[] = {
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"x7y", "*#*", true},
        {"xy", "*#*", false},
        {"b", "[a-c]", true},
        {"d", "[a-c]", false},
        {"d", "[!a-c]", true},
        {"b", "[!a-c]", false},
        {"-", "[a-]", true},
        {"", "*", true},
        {"anything", "**", true},
        {"ab", "a[]b", true},
        {"abc", "a[b", std::nullopt},
        {"b", "[c-a]", std::nullopt},
        {"AB", "ab", false},
        {"xaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*c*", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            CelvixLib::LikePattern::match(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)),
            c.expected)
            << c.text << " like " << c.pattern;
    }
}

// The cell a search finds, or a go-to names, comes into sight: with the view scrolled to the far
// right, a hit in the first column stayed out of it, and the keys went on from a cell nobody saw.
TEST_F(CelvixClipboard, SearchAndGoToBringTheirCellIntoSight) {
    const struct {
        const char* road;
        std::function<void()> take;
    } roads[] = {
        {"search",
         [this] {
             // These are variables because the search takes several arguments by reference: it
             // reports the hit in endRow and endCol, and can change the text and the lowest
             // column.
             qint16 startCol = 1, endRow = 0, endCol = 0, minCol = 0;
             QString wanted = text(3, 1);
             ASSERT_TRUE(grid->jvk_Search(1, startCol, wanted, endRow, endCol, false, minCol));
         }},
        {"go-to", [this] { grid->jvk_GoTo(3, 1); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        // At 9000 twips, or 6.25 inches, per column, the four columns are meant to be too wide to
        // be seen together, so showing column 4 pushes column 1 out of sight.
        for (qint16 c = 1; c < 5; ++c)
            grid->jvk_ColWidth(c, 9000);
        goTo(1, 4);
        QTableView* v = flex().view();
        flex().showCurrent();
        // Proves the starting point: if the target were already visible, the final check would
        // pass without any scrolling.
        ASSERT_FALSE(v->visualRect(v->model()->index(3, 1)).intersects(v->viewport()->rect()));
        road.take();
        // A search leaves an editor open on its hit; Escape closes it, so that both roads are
        // compared in the same state.
        if (grid->IsEditing())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_EQ(current(), Cell(3, 1));
        flex().flushView();
        EXPECT_TRUE(v->visualRect(v->model()->index(3, 1)).intersects(v->viewport()->rect()));
    }
}

// An empty `hit` means that nothing may be found. A minCol of 0 leaves startCol in force, while a
// higher one can pull the start back to the left: from column 5 with minCol 2, the hit in column 2
// is still found.
struct SearchCase {
    const char* name;
    int startRow;
    int startCol;
    QString text;
    bool keepCase;
    int minCol;
    std::optional<Cell> hit;
};

class CelvixSearch : public CelvixInputFixture, public ::testing::WithParamInterface<SearchCase> {
protected:
    // The base set-up runs first because it provides the grid used here. "xABy" serves the case
    // and pattern searches, column 4 holds matches that are hidden by its zero width, and
    // "apagado" belongs to the row that a later test merges.
    void SetUp() override {
        CelvixInputFixture::SetUp();
        grid->jvk_SetValue(2, 2, QStringLiteral("xABy"));
        grid->jvk_SetValue(3, 1, QStringLiteral("Excluído"));
        grid->jvk_SetValue(1, 4, QStringLiteral("oculto"));
        grid->jvk_SetValue(3, 4, QStringLiteral("OCULTO 7"));
        grid->jvk_ColWidth(4, 0); // hidden column
        grid->jvk_SetValue(2, 1, QStringLiteral("apagado"));
        goTo(1, 1);
        // Cleared last, so that events raised by the set-up do not count: a search without a hit
        // must leave this log empty.
        recorder->log.clear();
    }
};

TEST_P(CelvixSearch, FindsTheNextVisibleMatchingCell) {
    const SearchCase& c = GetParam();
    // -1 is no valid row or column, so a failed search can be seen to have left both results
    // untouched.
    qint16 endRow = -1;
    qint16 endCol = -1;
    qint16 startCol = static_cast<qint16>(c.startCol);
    QString text = c.text;
    const bool found = grid->jvk_Search(static_cast<qint16>(c.startRow), startCol, text, endRow,
                                        endCol, c.keepCase, static_cast<qint16>(c.minCol));
    EXPECT_EQ(found, c.hit.has_value());
    if (c.hit) {
        EXPECT_EQ(Cell(endRow, endCol), *c.hit);
        EXPECT_EQ(current(), *c.hit);
        // The hit must raise the click event exactly once, although the search passes over other
        // cells on its way.
        EXPECT_EQ(recorder->only(QStringLiteral("ClickFlx")).size(), 1);
        EXPECT_TRUE(grid->IsEditing()); // Enter on the found cell opens its editor
    } else {
        EXPECT_EQ(Cell(endRow, endCol), Cell(-1, -1));
        EXPECT_EQ(current(), Cell(1, 1));
        EXPECT_TRUE(recorder->log.isEmpty());
    }
}

// The text may match anywhere inside a cell: "x?b" finds "xABy" despite the trailing y. An
// unclosed bracket gives no hit instead of an error. "r1c" occurs in row 1 alone, so a search from
// row 3 would find it only by wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Celvix, CelvixSearch,
    ::testing::Values(
        SearchCase{"IgnoringCase", 1, 1, QStringLiteral("ab"), false, 0, Cell(2, 2)},
        SearchCase{"KeepingCase", 1, 1, QStringLiteral("ab"), true, 0, std::nullopt},
        SearchCase{"PatternCharacters", 1, 1, QStringLiteral("x?b"), false, 0, Cell(2, 2)},
        SearchCase{"NotBeforeTheStartColumn", 2, 3, QStringLiteral("ab"), false, 0, std::nullopt},
        SearchCase{"TheLowestColumnOverridesTheStart", 2, 5, QStringLiteral("ab"), false, 2,
                   Cell(2, 2)},
        SearchCase{"SkipsAHiddenColumn", 1, 1, QStringLiteral("oculto"), false, 0, std::nullopt},
        SearchCase{"AnUnclosedBracketFindsNothing", 1, 1, QStringLiteral("[a"), false, 0,
                   std::nullopt},
        SearchCase{"NeverWrapsToTheTop", 3, 1, QStringLiteral("r1c"), false, 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Merging spreads "apagado" over the row, so its cells do match, and the failed search shows that
// the row is passed over. The arguments change even so: the text comes back in upper case and the
// lowest column is raised from 0 to 1, while startCol stays.
TEST_F(CelvixSearch, SkipsAMergedRowAndGivesBackTheUpperCasedText) {
    QString text = QStringLiteral("apagado");
    QString colour = QStringLiteral("12632319");
    grid->jvk_MergeCells(2, text, true, colour);
    qint16 endRow = -1;
    qint16 endCol = -1;
    qint16 startCol = 1;
    qint16 minCol = 0;
    QString wanted = QStringLiteral("apagado");
    EXPECT_FALSE(grid->jvk_Search(1, startCol, wanted, endRow, endCol, false, minCol));
    EXPECT_EQ(wanted, QStringLiteral("APAGADO"));
    EXPECT_EQ(minCol, 1);
    EXPECT_EQ(startCol, 1);
}

} // namespace
