/*
 * Checks two text helpers behind the guide lists, each from a table of cases. One builds the text
 * a box holds after an entry is inserted at a caret or over a selection; the other tells whether
 * an entry is new to a list and shows an error message when it is not. The recording handler
 * catches that message, so both the answer and what the user would see are checked.
 */
#include "methodologies/GuiasEstudo.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/RecordingUiHandler.h"

#include <gtest/gtest.h>

namespace {

struct Insercao {
    const char* nome;
    const char* texto;
    // A start of 0 counts as a caret never placed: the entry goes after the text, and a selection
    // from 0 is left alone.
    int inicio;
    int selecao;
    const char* entrada;
    // Ends the whole text, not the entry: X after two of "abcd" gives "abXcd ".
    const char* sufixo;
    const char* esperado;
};

// What a picker's double-click makes of the text box's text.
TEST(GuidePickerInsertion, PutsTheEntryAtTheCaretOrAfterTheText) {
    const Insercao casos[] = {
        {"empty text", "", 0, 0, "Mais", " ", "Mais "},
        {"caret never placed", "abcd", 0, 0, "X", " ", "abcdX "},
        {"selection from the start is not replaced", "abcd", 0, 2, "X", " ", "abcdX "},
        {"caret at the end", "abcd", 4, 0, "X", " ", "abcdX "},
        {"caret after two of four", "abcd", 2, 0, "X", " ", "abXcd "},
        {"middle two selected", "abcd", 1, 2, "X", " ", "aXd "},
        {"selection up to the end", "abcd", 2, 2, "X", " ", "abX "},
        {"causes bank", "", 0, 0, "Falha", " \r\n\r\n", "Falha \r\n\r\n"},
        {"second cause after the first", "Falha \r\n\r\n", 10, 0, "Erro", " \r\n\r\n",
         "Falha \r\n\r\nErro \r\n\r\n"},
        {"inside a paragraph, the suffix ends the text", "Falha \r\n\r\n", 5, 0, "!", "\r\n\r\n",
         "Falha! \r\n\r\n\r\n\r\n"},
        {"no suffix", "ab", 1, 0, "X", "", "aXb"},
        {"caret past the end stays at the end", "ab", 9, 3, "X", " ", "abX "},
        {"selection longer than the text", "abcd", 3, 9, "X", " ", "abcX "},
    };
    for (const Insercao& c : casos) {
        SCOPED_TRACE(c.nome);
        // Start and length are cut to the text: 9 in "ab" becomes its end, and 9 selected from 3
        // in "abcd" takes just the d. CR and LF count as one character each, so 10 is the end of
        // "Falha \r\n\r\n".
        EXPECT_EQ(GuiasEstudo::InsereEntrada(QString::fromUtf8(c.texto), c.inicio, c.selecao,
                                             QString::fromUtf8(c.entrada),
                                             QString::fromUtf8(c.sufixo)),
                  QString::fromUtf8(c.esperado));
    }
}

// The template editors' duplicate test: blanks around and letter case do not make a new entry.
TEST(TemplateEntryDuplicates, RefuseOnlyTheSameTrimmedTextIgnoringCase) {
    const QStringList lista{"Bomba", " Válvula de alívio", "água"};
    const struct {
        const char* dado;
        bool novo;
    } casos[] = {
        {"Bomba", false}, {"  bomba  ", false}, {"VÁLVULA DE ALÍVIO", false},
        {"Água", false},  {"Bombas", true},     {"Válvula  de alívio", true},
        {"agua", true},   {"", true},           {"Bomba\t", true},
    };
    // Outer spaces are ignored on both sides, but a tab, a doubled inner space or a missing accent
    // makes a new entry, and empty text is accepted. A trim that also strips tabs would break the
    // "Bomba\t" case.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dado);
        // A new handler for each case, so the message count starts at zero.
        zk::test::RecordingUiHandler ui;
        EXPECT_EQ(GuiasEstudo::VerificaDadoListBox(QString::fromUtf8(c.dado), lista), c.novo);
        if (c.novo) {
            EXPECT_TRUE(ui.messages.isEmpty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].prompt, "Já existe este item.");
            EXPECT_EQ(ui.messages[0].style, zk::ui::vbCritical);
            EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
        }
    }
    zk::test::RecordingUiHandler ui;
    EXPECT_TRUE(GuiasEstudo::VerificaDadoListBox("Bomba", {}));
}

} // namespace
