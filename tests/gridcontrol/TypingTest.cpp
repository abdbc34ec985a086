/*
 * Types into grid cells by key presses and by input-method commits, then checks that the open
 * editor, the cell's live value and the recorded events agree. The grid tests put the focus on a
 * cell, clear the recorder's log or set one of its hooks, send the input and read the results
 * back. A hook gets the key or the text by reference, so it can change or refuse what is typed.
 * The key-code table at the end needs no grid and calls the mapping directly.
 */
#include "CelvixInputFixture.h"

#include "gridcontrol/KeyCodes.h"
#include "tests/support/TecladoAbnt2.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

using zk::test::Composicao;

class CelvixTyping : public CelvixInputFixture {
protected:
    QList<int> keyCodes() const {
        QList<int> codes;
        // A line reads "KeyPress row column code", so section 3 is the fourth field; a field that
        // is no number would count as 0.
        for (const QString& line : recorder->only(QStringLiteral("KeyPress")))
            codes << line.section(QLatin1Char(' '), 3).toInt();
        return codes;
    }
    void commit(const QString& text) {
        QInputMethodEvent e;
        e.setCommitString(text);
        // The target is whatever has the focus at that moment, so the same helper serves a closed
        // cell and an open editor.
        QApplication::sendEvent(QApplication::focusWidget(), &e);
    }
};

TEST_F(CelvixTyping, EveryCharacterOfABrazilianKeyboardReachesTheCellAndTheEvents) {
    const QString frase = zk::test::FraseAbnt2();
    for (Composicao modo : {Composicao::Teclas, Composicao::MetodoEntrada}) {
        SCOPED_TRACE(static_cast<int>(modo));
        goTo(2, 2);
        // Cleared after the move, so the codes compared below come from the typing alone.
        recorder->log.clear();
        zk::test::DigitaAbnt2(frase, modo);
        ASSERT_TRUE(textEditor()->isVisible());
        EXPECT_EQ(textEditor()->toPlainText(), frase);
        EXPECT_EQ(grid->jvk_GetValue(2, 2), frase); // the live copy, before the commit
        EXPECT_EQ(keyCodes(), zk::test::CodigosEsperadosAbnt2(frase, modo));
        QTest::keyClick(textEditor(), Qt::Key_Tab);
        EXPECT_FALSE(grid->IsEditing());
        EXPECT_EQ(grid->jvk_GetValue(2, 2), frase);
        // value(0) gives an empty string when no such event was logged, so a missing event fails
        // here instead of reading past the list.
        EXPECT_EQ(recorder->only(QStringLiteral("ValidateTextBox")).value(0),
                  QStringLiteral("ValidateTextBox 2 2 ") + frase);
    }
}

TEST_F(CelvixTyping, AnInputMethodsCommitOnAClosedCellOpensTheEditorWithTheText) {
    goTo(2, 1);
    // The platform composes for the grid only when its focus widget says it takes input.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(QApplication::focusWidget(), &query);
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
    recorder->log.clear();
    commit(QStringLiteral("ação"));
    ASSERT_TRUE(textEditor()->isVisible());
    EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("ação"));
    EXPECT_EQ(textEditor()->textCursor().position(), 4);
    // One commit of four characters gives two codes: 229, then 97 for its first letter; ç, ã and o
    // add none.
    EXPECT_EQ(keyCodes(), (QList<int>{229, u'a'}));
    EXPECT_EQ(recorder->only(QStringLiteral("EditingTextBox")),
              QStringList{QStringLiteral("EditingTextBox 2 1 ação")});
    // A composition still going on opens nothing; a host's character replaces the commit.
    QTest::keyClick(textEditor(), Qt::Key_Escape);
    QInputMethodEvent preedit(QStringLiteral("~"), {});
    QApplication::sendEvent(gridView(), &preedit);
    EXPECT_FALSE(grid->IsEditing());
    // Only the character's own code is replaced, é (233) by E (69); the 229 that comes with a
    // commit passes through unchanged.
    recorder->onKeyPress = [](qint16&, qint16&, qint16& key) {
        if (key == u'é')
            key = u'E';
    };
    commit(QStringLiteral("é"));
    EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("E"));
}

TEST_F(CelvixTyping, ARefusedKeyTypesNothing) {
    struct Case {
        const char* name;
        std::function<void(EventRecorder&)> refuse;
    } cases[] = {
        {"key code set to 0",
         [](EventRecorder& r) {
             r.onKeyPress = [](qint16&, qint16&, qint16& key) {
                 // One code for each refused input: '9' is the key that types (, 219 the dead
                 // acute and 229 the commit.
                 if (key == 219 || key == 229 || key == '9')
                     key = 0;
             };
         }},
        {"editing refused",
         [](EventRecorder& r) {
             r.onEditingText = [](qint16&, qint16&, QString& v, bool& confirm) {
                 // Here the refusal goes by the last character of the proposed text, where code
                 // 219 shows as Û and 229 as å.
                 confirm = !v.endsWith(QChar(219)) && !v.endsWith(QChar(229)) &&
                           !v.endsWith(QLatin1Char('9'));
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openTextEditor(3, 4);
        c.refuse(*recorder);
        // ( with Shift, a dead acute and its letter, and a commit: only the letter is left.
        zk::test::DigitaAbnt2(QStringLiteral("(é"), Composicao::Teclas);
        commit(QStringLiteral("→"));
        EXPECT_EQ(textEditor()->toPlainText(), QStringLiteral("r3c4é"));
        EXPECT_EQ(grid->jvk_GetValue(3, 4), QStringLiteral("r3c4é"));
        // With both hooks off and the typed é dropped by Escape, the next case starts from r3c4
        // with its own refusal alone.
        recorder->onKeyPress = nullptr;
        recorder->onEditingText = nullptr;
        QTest::keyClick(textEditor(), Qt::Key_Escape);
    }
}

TEST_F(CelvixTyping, KeysGoDownWithTheirAbnt2Codes) {
    using CelvixLib::KeyCodes::virtualKey;
    // Key, modifiers and text decide together: õ gives the plain letter's 79 while Ç has its own
    // 186, and an unknown key gives 231 with text but 0 without.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char16_t* text;
        int code;
    } cases[] = {
        {Qt::Key_Comma, Qt::KeypadModifier, u",", 110},
        {Qt::Key_Period, Qt::KeypadModifier, u".", 194},
        {Qt::Key_5, Qt::KeypadModifier, u"5", 101},
        {Qt::Key_Plus, Qt::KeypadModifier, u"+", 107},
        {Qt::Key_Backslash, Qt::NoModifier, u"\\", 226},
        {Qt::Key_BracketLeft, Qt::NoModifier, u"[", 221},
        {Qt::Key_BraceRight, Qt::ShiftModifier, u"}", 220},
        {Qt::Key_Equal, Qt::NoModifier, u"=", 187},
        {Qt::Key_Question, Qt::ShiftModifier, u"?", 193},
        {Qt::Key_Otilde, Qt::NoModifier, u"õ", 'O'},
        {Qt::Key_Ccedilla, Qt::ShiftModifier, u"Ç", 186},
        {Qt::Key_unknown, Qt::NoModifier, u"€", 231},
        {Qt::Key_unknown, Qt::NoModifier, u"", 0},
        {Qt::Key_F5, Qt::NoModifier, u"", 116},
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromUtf16(c.text));
        EXPECT_EQ(virtualKey(&e), c.code) << QString::fromUtf16(c.text).toStdString();
    }
}

} // namespace
