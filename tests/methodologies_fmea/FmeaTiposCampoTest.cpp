/*
 * Checks two pieces of the FMEA methodology without opening a study: the field lookups and the
 * flag for the failure category field. In the first test a field number gives a key, and that key
 * is passed on to the width and hint lookups, so a wrong key also upsets the checks after it. The
 * second test hands a list of chosen fields to a function that may overwrite the caller's flag.
 * Both run over tables of cases, with a trace naming the case that fails.
 */
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/fmea/cls_FMEA.h"
#include "methodologies/fmea/mod_FMEA.h"

#include <gtest/gtest.h>

namespace {

TEST(FmeaFieldTypes, MapsNumbersToKeysWithTheirWidthsAndHints) {
    const char* const kModos = "O Campo 'Modos de Falha' possui guias atreladas";
    const char* const kCategorias = "O Campo 'Categorias de Falha' possui guias atreladas";
    const struct {
        int campo;
        const char* chave;
        int itens;
        int resultados;
        const char* dica;
    } cases[] = {
        {0, "", 0, 0, ""},
        {1, "esco0200", 400, 400, ""},
        {2, "esco0201", 2000, 1700, ""},
        {3, "esco0202", 2000, 0, ""},
        {5, "esco0204", 2000, 0, kModos},
        {6, "esco0205", 750, 0, kCategorias},
        {8, "esco0207", 2000, 0, ""}, // a guide bank, but no hint
        {10, "esco0209", 550, 0, ""},
        {11, "esco0210", 550, 0, ""},
        {12, "esco0211", 550, 0, ""},
        {14, "esco0213", 2000, 3500, ""},
        {16, "esco0215", 0, 2000, ""},
        {17, "esco0216", 0, 1200, ""},
        {18, "esco0217", 2000, 0, ""},
        {19, "", 0, 0, ""},
        {-1, "", 0, 0, ""},
    };
    cls_FMEA fmea;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.campo);
        const QString chave = fmea.RetornaPkeyTipoCampo(c.campo);
        EXPECT_EQ(chave, c.chave);
        // Numbers 0, 19 and -1 give an empty key and stop here; what an empty key yields is
        // checked in the next loop.
        if (chave.isEmpty())
            continue;
        // The second argument picks which width is wanted: for field 14, 1 gives 2000 and 2 gives
        // 3500.
        EXPECT_EQ(cls_FMEA::RetornaLarguraPadrao(chave, 1), c.itens);
        EXPECT_EQ(cls_FMEA::RetornaLarguraPadrao(chave, 2), c.resultados);
        EXPECT_EQ(fmea.RetornaDescTipoCampo(chave), QString::fromUtf8(c.dica));
    }
    // Keys outside the table: the plain text column's widths, no hint.
    for (const char* outra : {"esco0218", "esco0001", "esco02", ""}) {
        SCOPED_TRACE(outra);
        EXPECT_EQ(cls_FMEA::RetornaLarguraPadrao(outra, 1), 2000);
        EXPECT_EQ(cls_FMEA::RetornaLarguraPadrao(outra, 2), 0);
        EXPECT_EQ(fmea.RetornaDescTipoCampo(outra), "");
    }
    // A width kind other than 1 or 2 gives 0 even for a known key, which has 400 for both.
    EXPECT_EQ(cls_FMEA::RetornaLarguraPadrao("esco0200", 3), 0);
}

TEST(FmeaFieldTypes, TheLastFailureCategoryEntryDecidesAndNoneLeavesTheFlag) {
    using Campo = DefinicaoEstudo::Campo;
    const struct {
        const char* name;
        QList<Campo> campos;
        bool antes;
        bool depois;
    } cases[] = {
        {"ticked", {{"Nº", "esco0200", true}, {"Cat.", "esco0205", true}}, false, true},
        {"unticked", {{"Cat.", "esco0205", false}}, true, false},
        {"last decides", {{"A", "esco0205", true}, {"B", "esco0205", false}}, false, false},
        {"none keeps false", {{"Nº", "esco0200", true}}, false, false},
        {"none keeps true", {}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The call changes the flag in place, so it must start from the case's own value: with an
        // empty list, true has to stay true.
        bool flag = c.antes;
        mod_FMEA::VerificaCategoriaFalhaSelecionada(c.campos, flag);
        EXPECT_EQ(flag, c.depois);
    }
}

} // namespace
