#include "shell/ContadorAutoSalvamento.h"

#include <gtest/gtest.h>

namespace {

TEST(AutoSaveCounter, SavesOnEveryNthMinuteWithASheetActive) {
    struct Passo {
        QString janela;
        bool salva;
    };
    const QString itens = "frmCadItens", resultados = "frmResultados";
    // Three minutes: the third counted minute saves; other windows do not count.
    const Passo passos[] = {{itens, false}, {"frmCustoPessoas", false},
                            {"", false},    {resultados, false},
                            {itens, true},  {itens, false},
                            {itens, false}, {itens, true}};
    ContadorAutoSalvamento c;
    c.Inicia();
    for (size_t i = 0; i < std::size(passos); ++i)
        EXPECT_EQ(c.Tick(passos[i].janela, "3"), passos[i].salva) << i;
}

TEST(AutoSaveCounter, AcceptsWholeMinutesFromOneToNinetyNine) {
    for (const QString bom : {"1", "5", "99", " 7 "})
        EXPECT_TRUE(ContadorAutoSalvamento::Minutos(bom).has_value()) << bom.toStdString();
    for (const QString ruim : {"0", "100", "-3", "2.5", "abc", "", "1e1"})
        EXPECT_FALSE(ContadorAutoSalvamento::Minutos(ruim).has_value()) << ruim.toStdString();

    ContadorAutoSalvamento c; // switched on later: the count starts from 0
    EXPECT_FALSE(c.Tick("frmCadItens", "1"));
    EXPECT_TRUE(c.Tick("frmCadItens", "1"));
    EXPECT_FALSE(c.Tick("frmCadItens", "0"));

    // Minutes lowered below the count save at the next counted minute.
    c.Inicia();
    for (int i = 0; i < 5; ++i)
        c.Tick("frmCadItens", "10");
    EXPECT_EQ(c.Contador(), 6);
    EXPECT_TRUE(c.Tick("frmCadItens", "2"));
    EXPECT_EQ(c.Contador(), 1);
}

} // namespace
