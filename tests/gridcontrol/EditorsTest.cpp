#include "CelvixInputFixture.h"
#include "tests/support/CliqueRapido.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <functional>

namespace {

using CelvixLib::Control_None;
using Cell = std::pair<int, int>;

class CelvixTextEditor : public CelvixInputFixture {};

TEST_F(CelvixTextEditor, ATypedLetterReplacesTheTextAndEnterShowsItWithTheCaretAtTheEnd) {
    QTest::keyClick(gridView(), Qt::Key_X);
    ASSERT_TRUE(grid->IsEditing());
    EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("x"));
    EXPECT_EQ(textEditor()->textCursor().position(), 1);
    QTest::keyClick(textEditor(), Qt::Key_Escape);
    EXPECT_FALSE(grid->IsEditing());

    QTest::keyClick(gridView(), Qt::Key_Return);
    EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("r1c1"));
    EXPECT_EQ(textEditor()->textCursor().position(), 4);
    EXPECT_FALSE(textEditor()->textCursor().hasSelection());
    QTest::keyClick(textEditor(), Qt::Key_Escape);

    navigationKey(QStringLiteral("13"));
    QTest::keyClick(gridView(), Qt::Key_Space);
    EXPECT_EQ(textEditor()->textCursor().selectedText(), QStringLiteral("r1c1"));
}

TEST_F(CelvixTextEditor, LiesOverTheCurrentCellInTheGridFont) {
    openTextEditor(2, 2);
    const QRect cell = flex().cellRectPx().translated(flex().pos());
    EXPECT_EQ(textEditor()->geometry(), cell);
    EXPECT_EQ(textEditor()->font().pointSizeF(), flex().Font()->Size());
}

TEST_F(CelvixTextEditor, TypingCopiesTheTextIntoTheCellAndEscRestoresIt) {
    QTest::keyClicks(gridView(), QStringLiteral("n"));
    QTest::keyClicks(textEditor(), QStringLiteral("ovo"));
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("novo"));
    EXPECT_EQ(grid->jvk_GetEditValue(), QStringLiteral("novo"));
    recorder->log.clear();
    QTest::keyClick(textEditor(), Qt::Key_Escape);
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("r1c1"));
    EXPECT_EQ(recorder->log, QStringList{QStringLiteral("KeyPress 1 1 27")});
    EXPECT_FALSE(grid->IsEditing());
}

TEST_F(CelvixTextEditor, EnterAsTheNavigationKeyCommitsAndAdvances) {
    navigationKey(QStringLiteral("13"));
    recorder->recordRowColChange = false;
    QTest::keyClicks(gridView(), QStringLiteral("x"));
    QTest::keyClicks(textEditor(), QStringLiteral("yz"));
    QTest::keyClick(textEditor(), Qt::Key_Return);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("xyz"));
    EXPECT_EQ(current(), Cell(1, 2));
    EXPECT_EQ(recorder->only(QStringLiteral("Validate")).first(),
              QStringLiteral("ValidateTextBox 1 1 xyz"));
}

TEST_F(CelvixTextEditor, TabCommitsAndStaysOnTheCell) {
    QTest::keyClicks(gridView(), QStringLiteral("t"));
    QTest::keyClick(textEditor(), Qt::Key_Tab);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("t"));
    EXPECT_EQ(current(), Cell(1, 1));
}

TEST_F(CelvixTextEditor, ARefusedValueKeepsTheEditorOpenWithTheTypedText) {
    recorder->onValidateText = [](qint16&, qint16&, QString&, bool& confirm) { confirm = false; };
    QTest::keyClicks(gridView(), QStringLiteral("r"));
    QTest::keyClicks(textEditor(), QStringLiteral("uim"));
    QTest::keyClick(textEditor(), Qt::Key_Tab);
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("ruim"));

    // Leaving by focus refuses again: the cell gets its text from before the edit back.
    grid->jvk_GoTo(2, 2);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("r1c1"));
}

TEST_F(CelvixTextEditor, TheHostsValueReachesTheCellAtTheFocusLossCommit) {
    recorder->onValidateText = [](qint16&, qint16&, QString& v, bool&) { v = QStringLiteral("X"); };
    QTest::keyClicks(gridView(), QStringLiteral("a"));
    QTest::keyClick(textEditor(), Qt::Key_Tab);
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("X"));
    EXPECT_EQ(recorder->only(QStringLiteral("Validate")),
              (QStringList{QStringLiteral("ValidateTextBox 1 1 a"),
                           QStringLiteral("ValidateTextBox 1 1 a")}));
}

TEST_F(CelvixTextEditor, KeepsTheEditOpenWhileAMenuOrAnotherWindowHasTheKeys) {
    // A list's pop-up, another window and the menu bar (Alt and a menu's letter) take the keys
    // for a while and give them back: the edit goes on where it was, as with a menu the mouse
    // opened. Another control of the form takes them for good: the edit is committed, and the
    // keys stay with that control.
    const struct {
        const char* name;
        Qt::FocusReason reason;
        bool keptOpen;
    } cases[] = {
        {"list pop-up", Qt::PopupFocusReason, true},
        {"another window", Qt::ActiveWindowFocusReason, true},
        {"menu bar", Qt::MenuBarFocusReason, true},
        {"another control", Qt::OtherFocusReason, false},
    };
    QLineEdit other(form.get());
    other.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openTextEditor(1, 1);
        QTest::keyClicks(textEditor(), QStringLiteral(" x"));
        recorder->log.clear();
        other.setFocus(c.reason);
        EXPECT_EQ(grid->IsEditing(), c.keptOpen);
        EXPECT_EQ(recorder->only(QStringLiteral("Validate")).isEmpty(), c.keptOpen);
        // Committed because the keys went elsewhere, the edit leaves them there.
        if (!c.keptOpen)
            EXPECT_EQ(QApplication::focusWidget(), &other) << "the commit took the keys back";
        if (c.keptOpen) {
            // The keys come back to the editor, and typing goes on in the cell.
            textEditor()->setFocus(c.reason);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" y"));
            EXPECT_EQ(grid->jvk_GetEditValue(), QStringLiteral("r1c1 x y"));
            QTest::keyClick(textEditor(), Qt::Key_Escape);
        }
        grid->jvk_SetValue(1, 1, QStringLiteral("r1c1"));
    }
}

// The keys handed back to the grid (a sheet coming to the front, the menu bar done with them)
// go into the open editor, its text as typed, else onto the cells; code that does not know the
// control reaches the same member by its name.
TEST_F(CelvixTextEditor, TakesTheKeysIntoTheOpenEditorElseOntoTheCells) {
    const struct {
        const char* name;
        int col; // the text editor's, the list editor's, or 0: no editor open
    } cases[] = {{"no editor", 0}, {"text editor", 1}, {"list editor", 3}};
    QLineEdit other(form.get());
    other.show();
    for (const bool byName : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (byName ? ", by name" : ""));
            goTo(2, c.col ? c.col : 1);
            if (c.col) {
                QTest::keyClick(gridView(), Qt::Key_Return);
                ASSERT_TRUE(grid->IsEditing());
            }
            if (c.col == 1)
                QTest::keyClicks(textEditor(), QStringLiteral(" x"));
            // Elsewhere with the edit kept open, as while a menu has them.
            other.setFocus(Qt::MenuBarFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), &other);
            if (byName)
                ASSERT_TRUE(QMetaObject::invokeMethod(
                    grid, "takeKeys", Q_ARG(Qt::FocusReason, Qt::MenuBarFocusReason)));
            else
                grid->takeKeys();
            QWidget* keys = c.col == 1   ? static_cast<QWidget*>(textEditor())
                            : c.col == 3 ? static_cast<QWidget*>(listEditor())
                                         : gridView();
            EXPECT_EQ(QApplication::focusWidget(), keys);
            EXPECT_EQ(grid->IsEditing(), c.col != 0);
            if (c.col == 1)
                EXPECT_EQ(grid->jvk_GetEditValue(), QStringLiteral("r2c1 x"));
            if (grid->IsEditing())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
}

TEST_F(CelvixTextEditor, ATextEqualToTheOriginalIsNotValidatedAndATrailingSpaceIs) {
    openTextEditor(1, 1);
    grid->jvk_GoTo(2, 1);
    EXPECT_TRUE(recorder->only(QStringLiteral("Validate")).isEmpty());

    openTextEditor(1, 1);
    QTest::keyClick(textEditor(), Qt::Key_Space);
    grid->jvk_GoTo(2, 1);
    EXPECT_EQ(recorder->only(QStringLiteral("Validate")),
              QStringList{QStringLiteral("ValidateTextBox 1 1 r1c1 ")});
}

TEST_F(CelvixTextEditor, EnterBreaksTheLineUnlessAutomaticNavigationIsOn) {
    struct Case {
        bool navigation;
        QString key;
        QString expectedText;
        bool stillEditing;
    } cases[] = {
        {false, QString(), QStringLiteral("a\r\nb"), true},
        {true, QStringLiteral("9"), QStringLiteral("ab"), true},
        {true, QStringLiteral("13"), QStringLiteral("ab"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        grid->setJvk_NavegacaoAutomatica(c.navigation);
        grid->setJvk_NavegacaoAutomatica_Key(c.key);
        goTo(2, 2);
        QTest::keyClicks(gridView(), QStringLiteral("a"));
        recorder->log.clear();
        QTest::keyClick(textEditor(), Qt::Key_Return);
        QTest::keyClicks(textEditor(), QStringLiteral("b"));
        if (c.stillEditing) {
            EXPECT_EQ(recorder->only(QStringLiteral("EditingTextBox")).first(),
                      QStringLiteral("EditingTextBox 2 2 a\r"));
            EXPECT_EQ(grid->jvk_GetValue(2, 2), c.expectedText);
            QTest::keyClick(textEditor(), Qt::Key_Escape);
        } else {
            EXPECT_FALSE(grid->IsEditing());
            EXPECT_EQ(grid->jvk_GetValue(2, 2), QStringLiteral("a"));
        }
    }
}

TEST_F(CelvixTextEditor, BackspaceAsksTheHostAndDeleteDoesNot) {
    openTextEditor(1, 1);
    recorder->log.clear();
    QTest::keyClick(textEditor(), Qt::Key_Backspace);
    EXPECT_EQ(recorder->only(QStringLiteral("EditingTextBox")),
              QStringList{QStringLiteral("EditingTextBox 1 1 r1c1\b")});
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("r1c"));
    recorder->log.clear();
    caretAt(0);
    QTest::keyClick(textEditor(), Qt::Key_Delete);
    EXPECT_TRUE(recorder->only(QStringLiteral("EditingTextBox")).isEmpty());
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("1c"));
}

TEST_F(CelvixTextEditor, ARefusedKeyReachesNeitherTheTextNorTheCell) {
    recorder->onEditingText = [](qint16&, qint16&, QString& v, bool& confirm) {
        confirm = !v.endsWith(QLatin1Char('Q'));
    };
    openTextEditor(1, 1);
    QTest::keyClicks(textEditor(), QStringLiteral("q1"));
    EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("r1c11"));
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("r1c11"));
}

TEST_F(CelvixTextEditor, LeftAtTheStartWithEverythingSelectedOnlyClearsTheSelection) {
    navigationKey(QStringLiteral("13"));
    QTest::keyClick(gridView(), Qt::Key_Return); // all of the text selected
    QTest::keyClick(textEditor(), Qt::Key_Left);
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_FALSE(textEditor()->textCursor().hasSelection());
}

TEST_F(CelvixTextEditor, GrowsWithItsLinesWhenAskedTo) {
    grid->setJvk_txtAutoSize(true);
    QTest::keyClicks(gridView(), QStringLiteral("a"));
    const qint32 oneLine = flex().RowHeight(1);
    QTest::keyClick(textEditor(), Qt::Key_Return);
    QTest::keyClicks(textEditor(), QStringLiteral("b"));
    QTest::keyClick(textEditor(), Qt::Key_Return);
    QTest::keyClicks(textEditor(), QStringLiteral("c"));
    EXPECT_EQ(flex().RowHeight(1), 3 * oneLine);
    EXPECT_EQ(textEditor()->height(), flex().twipsToPxY(3 * oneLine));
}

TEST_F(CelvixTextEditor, AHostsWriteUnderTheOpenEditorIsWhereTheEditGoesOn) {
    // As a picker writes the cell a click left open: the row grows for the text, the editor
    // with it, and the keys reach the cell again even when the picker's window left the
    // focus on the grid.
    grid->setJvk_AutoSize(true);
    openTextEditor(1, 1);
    QTest::keyClicks(textEditor(), QStringLiteral(" e"));
    const qint32 oneLine = flex().RowHeight(1);
    // The focus as the window's return from the picker may leave it: on the grid.
    gridView()->setFocus(Qt::ActiveWindowFocusReason);
    const QString escolhido = QStringLiteral(
        "r1c1 e\r\n\r\nCavitação da bomba P-101 por baixa pressão na sucção do tanque");
    grid->jvk_SetValue(1, 1, escolhido);

    ASSERT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->jvk_GetEditValue(), escolhido);
    EXPECT_GT(flex().RowHeight(1), oneLine);
    EXPECT_EQ(textEditor()->geometry(), flex().cellRectPx().translated(flex().pos()));
    EXPECT_EQ(QApplication::focusWidget(), textEditor());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" fim"));
    EXPECT_EQ(grid->jvk_GetValue(1, 1), escolhido + QStringLiteral(" fim"));
    // Esc goes back to the picker's text, not to the text before it.
    QTest::keyClick(textEditor(), Qt::Key_Escape);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->jvk_GetValue(1, 1), escolhido);
}

TEST_F(CelvixTextEditor, AClickOnAnotherCellCommitsAnEditorThatKeptItsFocus) {
    // A window given back its focus after a dialog may move it without the editor's knowing:
    // the click on another cell still commits the edit and opens that cell's editor.
    grid->setJvk_AutoEditMode(true);
    openTextEditor(1, 1);
    QTest::keyClicks(textEditor(), QStringLiteral(" novo"));
    gridView()->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_TRUE(grid->IsEditing());
    recorder->log.clear();
    flex().flushView();
    const QRect cell = flex().view()->visualRect(flex().model()->index(2, 2));
    QTest::mouseClick(flex().view()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(recorder->only(QStringLiteral("Validate")),
              QStringList{QStringLiteral("ValidateTextBox 1 1 r1c1 novo")});
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("r1c1 novo"));
    ASSERT_TRUE(grid->IsEditing());
    EXPECT_EQ(current(), std::make_pair(2, 2));
    EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("r2c2"));
}

TEST_F(CelvixTextEditor, AMovedRowTakesItsEditAlongAndTheNextCommitWritesNoOtherRow) {
    // Rows move under an open editor (the host moves an item): the text typed so far is the
    // edited row's, wherever that row goes, and Enter or a click afterwards writes it nowhere.
    const struct {
        const char* name;
        qint16 from, to;
        bool click; // the commit gesture: a click on another cell, else Enter
        const char* column1;
    } cases[] = {
        {"EditedRowMovesDownThenEnter", 1, 3, false, "r2c1|r3c1|r1c1 X"},
        {"EditedRowMovesDownThenClick", 1, 3, true, "r2c1|r3c1|r1c1 X"},
        {"AnotherRowMovesOverItThenEnter", 3, 1, false, "r3c1|r1c1 X|r2c1"},
        {"AnotherRowMovesOverItThenClick", 3, 1, true, "r3c1|r1c1 X|r2c1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int r = 1; r <= 3; ++r) {
            grid->jvk_SetValue(r, 1, text(r, 1), hidden(r, 1));
        }
        grid->setJvk_NavegacaoAutomatica(false);
        grid->setJvk_AutoEditMode(c.click);
        openTextEditor(1, 1);
        QTest::keyClicks(textEditor(), QStringLiteral(" X"));
        recorder->log.clear();
        grid->jvk_RowPos(c.from, c.to);
        EXPECT_FALSE(grid->IsEditing());
        EXPECT_EQ(recorder->only(QStringLiteral("Validate")),
                  QStringList{QStringLiteral("ValidateTextBox 1 1 r1c1 X")});
        if (c.click) {
            flex().flushView();
            const QRect cell = flex().view()->visualRect(flex().model()->index(2, 2));
            QTest::mouseClick(flex().view()->viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            navigationKey(QStringLiteral("13"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        if (grid->IsEditing()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QStringList column1;
        for (int r = 1; r <= 3; ++r) {
            column1 << grid->jvk_GetValue(r, 1);
        }
        EXPECT_EQ(column1.join(QLatin1Char('|')).toStdString(), c.column1);
        // The edit's text went through validation once, into its own row only.
        EXPECT_EQ(recorder->only(QStringLiteral("ValidateTextBox")).size(), 1);
    }
}

// Leaving a cell by keyboard: from the open text editor with the caret at the text's end (or
// start), the arrows move one cell and stop at the edges of the scrolling cells.
struct ArrowCase {
    const char* name;
    Cell from;
    Qt::Key key;
    Cell to;
    bool lastRowEvent;
};

class CelvixArrows : public CelvixInputFixture, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(CelvixArrows, MoveOneCellAndStopAtTheEdges) {
    const ArrowCase& c = GetParam();
    openTextEditor(c.from.first, c.from.second);
    const bool backwards = c.key == Qt::Key_Left || c.key == Qt::Key_Up;
    if (backwards) {
        caretAt(0);
    }
    QTest::keyClick(textEditor(), c.key);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(current(), c.to) << recorder->log.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(recorder->only(QStringLiteral("LastRow")).size(), c.lastRowEvent ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Celvix, CelvixArrows,
    ::testing::Values(
        ArrowCase{"RightInside", {2, 2}, Qt::Key_Right, {2, 3}, false},
        ArrowCase{"RightAtTheLastColumn", {2, 4}, Qt::Key_Right, {2, 4}, false},
        ArrowCase{"LeftStopsAtTheFirstScrollingColumn", {2, 1}, Qt::Key_Left, {2, 1}, false},
        ArrowCase{"UpInside", {2, 2}, Qt::Key_Up, {1, 2}, false},
        ArrowCase{"UpAtTheFirstRow", {1, 2}, Qt::Key_Up, {1, 2}, false},
        ArrowCase{"DownInside", {2, 2}, Qt::Key_Down, {3, 2}, false},
        ArrowCase{"DownOnTheLastRow", {3, 2}, Qt::Key_Down, {3, 2}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CelvixTextEditor, TheHostStopsTheAdvanceFromTheLastRow) {
    navigationKey(QStringLiteral("13"));
    bool stop = false;
    recorder->onLastRow = [&](qint16&, qint16&, bool& cont) { cont = !stop; };
    openTextEditor(3, 4);
    QTest::keyClick(textEditor(), Qt::Key_Return);
    EXPECT_EQ(current(), Cell(3, 4)); // last cell of the last row: nowhere to go

    stop = true;
    openTextEditor(3, 2);
    QTest::keyClick(textEditor(), Qt::Key_Return);
    EXPECT_EQ(current(), Cell(3, 2));
    EXPECT_EQ(recorder->only(QStringLiteral("LastRow")).size(), 2);
}

// The events a host receives for the common sequences, in order (current-cell changes left out
// unless the sequence is about them).
TEST_F(CelvixTextEditor, RaisesTheEventsInTheOrderHostsRelyOn) {
    recorder->recordRowColChange = false;
    QTest::keyClick(gridView(), Qt::Key_A);
    EXPECT_EQ(recorder->log,
              (QStringList{QStringLiteral("KeyPress 1 1 65"), QStringLiteral("KeyPress 1 1 97"),
                           QStringLiteral("BeforeEditTextBox 1 1 r1c1"),
                           QStringLiteral("EditingTextBox 1 1 a")}));
    recorder->log.clear();
    QTest::keyClick(textEditor(), Qt::Key_B);
    EXPECT_EQ(recorder->log, (QStringList{QStringLiteral("KeyPress 1 1 66"),
                                          QStringLiteral("EditingTextBox 1 1 aB"),
                                          QStringLiteral("KeyPress 1 1 98")}));
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("ab"));
    QTest::keyClick(textEditor(), Qt::Key_Escape);

    goTo(2, 3);
    recorder->log.clear();
    QTest::keyClick(gridView(), Qt::Key_Return);
    EXPECT_EQ(recorder->log,
              (QStringList{QStringLiteral("KeyPress 2 3 13"), QStringLiteral("KeyPress 2 3 13"),
                           QStringLiteral("BeforeEditComboBox 2 3 r2c3")}));
    QTest::keyClick(listEditor(), Qt::Key_Escape);

    openTextEditor(2, 2);
    recorder->recordRowColChange = true;
    recorder->log.clear();
    QTest::keyClick(textEditor(), Qt::Key_Down);
    EXPECT_EQ(recorder->log.mid(0, 3), (QStringList{QStringLiteral("KeyPress 2 2 40"),
                                                    QStringLiteral("ValidateTextBox 2 2 r2c2"),
                                                    QStringLiteral("RowColChange 3 2")}));

    openTextEditor(3, 2);
    recorder->log.clear();
    QTest::keyClick(textEditor(), Qt::Key_Down);
    EXPECT_EQ(recorder->log.mid(0, 3), (QStringList{QStringLiteral("KeyPress 3 2 40"),
                                                    QStringLiteral("ValidateTextBox 3 2 r3c2"),
                                                    QStringLiteral("LastRow 3 2")}));
}

TEST_F(CelvixTextEditor, EscOnTheGridRaisesNothingAndANonEditableCellOpensNothing) {
    QTest::keyClick(gridView(), Qt::Key_Escape);
    EXPECT_EQ(recorder->log, QStringList{QStringLiteral("KeyPress 1 1 27")});
    recorder->log.clear();

    grid->jvk_SetControl(2, Control_None);
    goTo(1, 2);
    recorder->log.clear();
    QTest::keyClick(gridView(), Qt::Key_Q);
    EXPECT_EQ(recorder->log,
              (QStringList{QStringLiteral("KeyPress 1 2 81"), QStringLiteral("KeyPress 1 2 113")}));
    EXPECT_FALSE(grid->IsEditing());

    navigationKey(QStringLiteral("113"));
    QTest::keyClick(gridView(), Qt::Key_Q);
    EXPECT_EQ(current(), Cell(1, 3));
}

TEST_F(CelvixTextEditor, AClickOpensTheEditorAsTheEditModeSays) {
    struct Case {
        bool autoEdit;
        bool doubleClick;
        bool opens;
    } cases[] = {{true, false, true}, {false, false, false}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autoEdit * 2 + c.doubleClick);
        grid->setJvk_AutoEditMode(c.autoEdit);
        goTo(1, 1);
        recorder->log.clear();
        flex().flushView();
        const QRect cell = flex().view()->visualRect(flex().model()->index(2, 2));
        QWidget* viewport = flex().view()->viewport();
        if (c.doubleClick) {
            QTest::mouseClick(viewport, Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, cell.center());
        } else {
            QTest::mouseClick(viewport, Qt::LeftButton, {}, cell.center());
        }
        EXPECT_EQ(grid->IsEditing(), c.opens);
        EXPECT_EQ(recorder->only(QStringLiteral("ClickFlx")).size(), c.opens ? 1 : 0);
        if (grid->IsEditing()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
    }
}

TEST_F(CelvixTextEditor, AClickTellsTheHostOfTheMoveOnceTheViewHasHandledThePress) {
    // A host may let pending events through when the cell moves (a status-bar refresh). On a
    // real display the click's release is then already queued: were the host told in the middle
    // of the press, the release would reach a view still handling it and the click be lost.
    bool pressHandled = false;
    QStringList seen;
    QObject::connect(flex().view(), &QAbstractItemView::pressed, grid,
                     [&pressHandled] { pressHandled = true; });
    QObject::connect(grid, &CelvixLib::Celvix::jvkRowColChange, grid,
                     [&](qint16& r, qint16& c, QString&) {
                         seen << QStringLiteral("%1 %2 %3").arg(r).arg(c).arg(pressHandled);
                         QCoreApplication::processEvents();
                     });
    grid->setJvk_AutoEditMode(true);
    openTextEditor(1, 1);
    QTest::keyClick(textEditor(), Qt::Key_X);
    seen.clear();
    flex().flushView();
    QWidget* viewport = flex().view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {},
                      flex().view()->visualRect(flex().model()->index(1, 3)).center());
    EXPECT_EQ(seen, QStringList{QStringLiteral("1 3 1")});
    EXPECT_EQ(grid->jvk_GetValue(1, 1), QStringLiteral("r1c1x"));
    EXPECT_TRUE(listEditor()->isVisible());
    EXPECT_FALSE(textEditor()->isVisible());
}

class CelvixListEditor : public CelvixInputFixture {
protected:
    void openList(int row) {
        goTo(row, 3);
        QTest::keyClick(gridView(), Qt::Key_Return);
        ASSERT_TRUE(listEditor()->isVisible());
    }
};

TEST_F(CelvixListEditor, EnterCommitsTheChosenEntryThroughValidation) {
    openList(1);
    EXPECT_EQ(listEditor()->currentText(), QStringLiteral("Alta"));
    listEditor()->setCurrentIndex(2);
    QTest::keyClick(listEditor(), Qt::Key_Return);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->jvk_GetValue(1, 3), QStringLiteral("Média"));
    EXPECT_EQ(recorder->only(QStringLiteral("Validate")),
              QStringList{QStringLiteral("ValidateComboBox 1 3 Média")});
}

TEST_F(CelvixListEditor, ARefusedOrUnchosenEntryChangesNothing) {
    recorder->onValidateCombo = [](qint16&, qint16&, QString&, bool& confirm) { confirm = false; };
    navigationKey(QStringLiteral("13"));
    openList(1);
    listEditor()->setCurrentIndex(1);
    QTest::keyClick(listEditor(), Qt::Key_Return);
    EXPECT_EQ(grid->jvk_GetValue(1, 3), QStringLiteral("Alta"));
    EXPECT_EQ(current(), Cell(1, 3)); // no advance after a refusal

    recorder->onValidateCombo = nullptr;
    recorder->log.clear();
    openList(2); // "r2c3" is no entry: nothing chosen
    EXPECT_EQ(listEditor()->currentIndex(), -1);
    QTest::keyClick(listEditor(), Qt::Key_Return);
    EXPECT_EQ(grid->jvk_GetValue(2, 3), QStringLiteral("r2c3"));
    EXPECT_TRUE(recorder->only(QStringLiteral("Validate")).isEmpty());
}

TEST_F(CelvixListEditor, EnterOnTheLastRowAsksTheHostAndAdvancesWithTheNavigationKey) {
    navigationKey(QStringLiteral("13"));
    openList(2);
    listEditor()->setCurrentIndex(0);
    QTest::keyClick(listEditor(), Qt::Key_Return);
    EXPECT_EQ(current(), Cell(2, 4));
    EXPECT_TRUE(recorder->only(QStringLiteral("LastRow")).isEmpty());

    openList(3);
    listEditor()->setCurrentIndex(0);
    QTest::keyClick(listEditor(), Qt::Key_Return);
    EXPECT_EQ(recorder->only(QStringLiteral("LastRow")),
              QStringList{QStringLiteral("LastRow 3 3")});
    EXPECT_EQ(current(), Cell(3, 4));
}

// By mouse: a click opens the cell's list editor, a click on it shows its entries, a click on an
// entry chooses it, and a click on another cell commits it. Showing the entries moves the focus
// into them; the edit stays open through that, and through a showing closed without a choice.
TEST_F(CelvixListEditor, TheMouseOpensTheEntriesChoosesOneAndCommitsItOnAnotherCell) {
    grid->setJvk_AutoEditMode(true);
    flex().flushView();
    QWidget* viewport = flex().view()->viewport();
    const auto clickCell = [&](int row, int col) {
        QTest::mouseClick(viewport, Qt::LeftButton, {},
                          flex().view()->visualRect(flex().model()->index(row, col)).center());
    };
    const auto showEntries = [&] {
        QTest::mouseClick(listEditor(), Qt::LeftButton);
        ASSERT_TRUE(listEditor()->view()->isVisible());
        EXPECT_TRUE(listEditor()->isVisible());
    };
    clickCell(1, 3);
    ASSERT_TRUE(listEditor()->isVisible());
    ASSERT_NO_FATAL_FAILURE(showEntries());
    QTest::keyClick(listEditor()->view(), Qt::Key_Escape);
    EXPECT_FALSE(listEditor()->view()->isVisible());
    EXPECT_TRUE(listEditor()->isVisible());

    ASSERT_NO_FATAL_FAILURE(showEntries());
    QAbstractItemView* entries = listEditor()->view();
    const QPoint media =
        (entries->visualRect(entries->model()->index(2, 0)) & entries->viewport()->rect()).center();
    // The pointer goes over the entry before it is clicked.
    QMouseEvent move(QEvent::MouseMove, media, entries->viewport()->mapToGlobal(media),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(entries->viewport(), &move);
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, media);
    EXPECT_FALSE(entries->isVisible());
    ASSERT_TRUE(listEditor()->isVisible());
    EXPECT_EQ(listEditor()->currentText(), QStringLiteral("Média"));
    EXPECT_TRUE(recorder->only(QStringLiteral("Validate")).isEmpty());

    clickCell(2, 1);
    EXPECT_EQ(recorder->only(QStringLiteral("Validate")),
              QStringList{QStringLiteral("ValidateComboBox 1 3 Média")});
    EXPECT_EQ(grid->jvk_GetValue(1, 3), QStringLiteral("Média"));
    EXPECT_FALSE(listEditor()->isVisible());
}

// By keys: Alt+Down shows the entries, the arrows choose one, and Enter on them is the list
// editor's Enter: it commits the entry through validation and goes on. It used to close the
// entries only, the edit left open under keys that went on changing the choice (a letter chose
// another entry, Space showed the entries again).
TEST_F(CelvixListEditor, EnterOnTheShownEntriesCommitsTheChosenOneAndGoesOn) {
    navigationKey(QStringLiteral("13"));
    openList(1);
    QTest::keyClick(listEditor(), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* entries = listEditor()->view();
    ASSERT_TRUE(entries->isVisible());
    QTest::keyClick(entries, Qt::Key_Down);
    QTest::keyClick(entries, Qt::Key_Down);
    QTest::keyClick(entries, Qt::Key_Return);
    EXPECT_FALSE(entries->isVisible());
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->jvk_GetValue(1, 3), QStringLiteral("Média"));
    EXPECT_EQ(recorder->only(QStringLiteral("Validate")),
              QStringList{QStringLiteral("ValidateComboBox 1 3 Média")});
    EXPECT_EQ(current(), Cell(1, 4));
}

// A host's commit while the entries are shown (a save, the auto-save's timer) closes them and
// gives the keys back to the grid. They stayed in the hidden entries, where typing reached no
// cell and a menu chosen by the keys gave them back to nothing.
TEST_F(CelvixListEditor, AHostsCommitWithTheEntriesShownLeavesTheKeysInTheGrid) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "committed");
        openList(1);
        QTest::keyClick(listEditor(), Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* entries = listEditor()->view();
        ASSERT_TRUE(entries->isVisible());
        QTest::keyClick(entries, Qt::Key_Down);
        ASSERT_EQ(QApplication::focusWidget(), entries);
        if (cancel)
            grid->jvk_CancelEdit();
        else
            grid->commitOpenEditor();
        EXPECT_FALSE(entries->isVisible());
        EXPECT_FALSE(grid->IsEditing());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), gridView());
        // An entry only gone over is no choice.
        EXPECT_EQ(grid->jvk_GetValue(1, 3), QStringLiteral("Alta"));
    }
}

TEST_F(CelvixListEditor, AColumnWithoutAListOpensNothingFromTheKeyboard) {
    grid->jvk_SetControl(2, CelvixLib::Control_ComboBox);
    goTo(1, 2);
    QTest::keyClick(gridView(), Qt::Key_Return);
    EXPECT_FALSE(grid->IsEditing());
}

// What moves the grid under an open editor (the zoom, rows removed or moved, a scroll by the user
// or the host) commits it through validation first, or brings the cell's text back when the host
// refuses; the cell never keeps text no validation saw.
struct LayoutChange {
    const char* name;
    std::function<void(CelvixLib::Celvix*)> act;
};

// The grid made small enough to scroll, which alone leaves an editor open: the cells' view.
QWidget* roomToScroll(CelvixLib::Celvix* g) {
    g->resize(200, 50);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(g->IsEditing()) << "the resize closed the editor";
    EXPECT_GT(g->jvk_oFlexGrid->view()->verticalScrollBar()->maximum(), 0);
    return g->jvk_oFlexGrid->view()->viewport();
}

class CelvixEditorUnderLayoutChange : public CelvixInputFixture,
                                      public ::testing::WithParamInterface<LayoutChange> {};

TEST_P(CelvixEditorUnderLayoutChange, CommitsThroughValidationOrRestores) {
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse);
        recorder->onValidateText = [refuse](qint16&, qint16&, QString&, bool& confirm) {
            confirm = !refuse;
        };
        goTo(2, 2);
        QTest::keyClicks(gridView(), QStringLiteral("n"));
        QTest::keyClicks(textEditor(), QStringLiteral("ovo"));
        recorder->log.clear();
        GetParam().act(grid);
        EXPECT_FALSE(grid->IsEditing());
        EXPECT_EQ(recorder->only(QStringLiteral("Validate")),
                  QStringList{QStringLiteral("ValidateTextBox 2 2 novo")});
        EXPECT_EQ(grid->jvk_GetValue(2, 2),
                  refuse ? QStringLiteral("r2c2") : QStringLiteral("novo"));
        grid->jvk_SetValue(2, 2, QStringLiteral("r2c2"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Celvix, CelvixEditorUnderLayoutChange,
    ::testing::Values(
        LayoutChange{"ZoomIn", [](CelvixLib::Celvix* g) { g->jvk_ZoomIn(); }},
        LayoutChange{"ZoomOut", [](CelvixLib::Celvix* g) { g->jvk_ZoomOut(); }},
        LayoutChange{"RemoveAnotherRow",
                     [](CelvixLib::Celvix* g) {
                         g->jvk_RemoveRow(static_cast<qint16>(3));
                         qint16 row = 0;
                         g->jvk_AddRow(row);
                     }},
        LayoutChange{"MoveRows",
                     [](CelvixLib::Celvix* g) {
                         g->jvk_RowPos(2, 3);
                         g->jvk_RowPos(3, 2);
                     }},
        LayoutChange{"TheWheel",
                     [](CelvixLib::Celvix* g) {
                         QWidget* cells = roomToScroll(g);
                         const QScrollBar* bar = g->jvk_oFlexGrid->view()->verticalScrollBar();
                         // Over a cell beside the editor, which keeps the wheel over it.
                         const QRect editor(cells->mapFrom(g, g->jvk_oTextBox->pos()),
                                            g->jvk_oTextBox->size());
                         QPoint at;
                         for (const QPoint p : {QPoint(2, 2), QPoint(cells->width() - 3, 2),
                                                QPoint(2, cells->height() - 3),
                                                QPoint(cells->width() - 3, cells->height() - 3)})
                             if (!editor.contains(p))
                                 at = p;
                         zk::test::EnfileiraRoda(cells, at, 1,
                                                 QPoint(0, bar->value() > 0 ? 120 : -120));
                         QCoreApplication::processEvents();
                     }},
        LayoutChange{"AScrollBar",
                     [](CelvixLib::Celvix* g) {
                         roomToScroll(g);
                         QScrollBar* bar = g->jvk_oFlexGrid->view()->verticalScrollBar();
                         bar->triggerAction(bar->value() > 0 ? QAbstractSlider::SliderToMinimum
                                                             : QAbstractSlider::SliderToMaximum);
                     }},
        LayoutChange{"TopRow",
                     [](CelvixLib::Celvix* g) {
                         roomToScroll(g);
                         CelvixLib::FlexGrid& f = *g->jvk_oFlexGrid;
                         f.setTopRow(f.TopRow() > 1 ? 1 : 3);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A text that wraps to several lines, in its row as the control fitted it, for the column widths
// and font sizes of the sheets: each road that opens the editor on it with the caret at the end
// shows the whole text, the caret's line included, as the cell does.
TEST_F(CelvixTextEditor, ShowsTheLineWithTheCaretOfAWrappedText) {
    // A pick added after the text, with the line breaks a picker leaves for the next one.
    const QString texto = QStringLiteral(
        "Falha da bomba de alimentação por cavitação na sucção com baixa pressão do tanque de "
        "carga©Parada da bomba \r\n\r\n");
    const struct {
        const char* name;
        std::function<void()> open;
    } roads[] = {
        {"reopened after a pick",
         [this, texto] {
             openTextEditor(1, 1);
             grid->commitOpenEditor();
             grid->jvk_SetValue(1, 1, texto);
             grid->openTextEditorAt(1, 1);
         }},
        {"Enter on the grid", [this] { openTextEditor(1, 1); }},
        {"a click on the cell",
         [this] {
             grid->setJvk_AutoEditMode(true);
             goTo(2, 2);
             flex().flushView();
             const QRect cell = flex().view()->visualRect(flex().model()->index(1, 1));
             QTest::mouseClick(flex().view()->viewport(), Qt::LeftButton, {}, cell.center());
         }},
        {"a pick written under the open editor",
         [this, texto] {
             openTextEditor(1, 1);
             grid->jvk_SetValue(1, 1, texto);
         }},
    };
    for (const double size : {8.25, 9.0, 10.0}) {
        for (const int width : {1500, 1800, 2000, 2450}) {
            for (const auto& road : roads) {
                SCOPED_TRACE(testing::Message()
                             << road.name << ", " << size << " pt, column " << width << " twips");
                SetUp();
                grid->setJvk_AutoSize(true);
                flex().Font()->setName(QStringLiteral("Arial"));
                flex().Font()->setSize(size);
                grid->jvk_ColWidth(1, width);
                grid->jvk_SetValue(1, 1, QStringLiteral("Falha da bomba"));
                if (QString(road.name) != "reopened after a pick" &&
                    !QString(road.name).startsWith("a pick"))
                    grid->jvk_SetValue(1, 1, texto);
                road.open();
                ASSERT_TRUE(textEditor()->isVisible());
                QCoreApplication::processEvents(); // shown as the user sees it
                QPlainTextEdit* box = textEditor();
                ASSERT_EQ(box->textCursor().position(), box->document()->characterCount() - 1);
                const auto shows = [box](const QRect& line) {
                    return line.top() >= 0 && line.bottom() < box->viewport()->height();
                };
                EXPECT_TRUE(shows(box->cursorRect())) << "the caret's line is out of sight";
                EXPECT_TRUE(shows(box->cursorRect(QTextCursor(box->document()))))
                    << "the first line is out of sight";
                recorder.reset();
                form.reset();
            }
        }
    }
}

} // namespace
