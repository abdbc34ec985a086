#include "methodologies/GuiasEstudo.h"

#include <gtest/gtest.h>

namespace {

struct Insercao {
    const char* nome;
    const char* texto;
    int inicio;
    int selecao;
    const char* entrada;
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
        EXPECT_EQ(GuiasEstudo::InsereEntrada(QString::fromUtf8(c.texto), c.inicio, c.selecao,
                                             QString::fromUtf8(c.entrada),
                                             QString::fromUtf8(c.sufixo)),
                  QString::fromUtf8(c.esperado));
    }
}

} // namespace
