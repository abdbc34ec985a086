// The walks that found the keys left where no sheet takes them, kept as their steps, each cut
// down to the steps its fault needs from the seed that found it: a list's entries shown while
// the study was saved, then a menu chosen by the keys or a symbol; and a current cell a new
// sector's tree left out of sight.
#include "tests/walk/Passeio.h"

#include <map>
#include <vector>

namespace zk::test {
namespace {

using Passos = std::vector<const char*>;

// Replays the walks of casos kept for the methodology under test.
class KeptWalkKeys : public Passeio {
protected:
    void RefazDaMetodologia(const std::multimap<int, Passos>& casos) {
        const auto [de, ate] = casos.equal_range(GetParam());
        ASSERT_NE(de, ate) << "no walk kept for this methodology";
        for (auto it = de; it != ate; ++it) {
            SCOPED_TRACE("kept walk " + std::to_string(std::distance(de, it) + 1));
            Refaz(it->second);
        }
    }
};

// A list's entries were shown when the study was saved (Salvar by the menu or the band, Salvar
// Como): the commit hid them with the keys still in them. Typing then reached no cell, and a
// menu chosen by the keys (Copiar Todo o Item, Início or Fim da Planilha) gave the keys back to
// nothing: the menu bar kept them. Seeds 130008 (the HAZOPs, FMEA, HACCP, What-If), 130005
// (PHA), 570005, 570016 and 570024 (found on an X display).
TEST_P(KeptWalkKeys, LeavesThemInTheGridAfterASaveWithTheListsEntriesShown) {
    const Passos copiaDaLista = {"pick 1 8 4 drop Enter", "type \"Causa Causa água\"",
                                 "menu mnuArquivoSalvar1", "menu mnuEditarCopiarItem keys"};
    RefazDaMetodologia({
        {1, copiaDaLista},
        {2, copiaDaLista},
        {5, copiaDaLista},
        {4,
         {"pick 2 9 4 drop Enter", "type \"Causa Causa água\"", "menu mnuArquivoSalvar1",
          "menu mnuEditarCopiarItem keys"}},
        {6,
         {"pick 1 5 4 drop Enter", "type \"Causa Causa água\"", "menu mnuArquivoSalvar1",
          "menu mnuEditarCopiarItem keys"}},
        {3,
         {"pick 1 7 0 mouse Tab", "type \"Menos ü\"", "save-as copia-130005-4.pha",
          "menu mnuEditarCopiarItem keys"}},
        {1,
         {"revision-close", "revision-new", "tree-keys DE 101", "pick 1 9 3 keys -",
          "type \"a água k\"", "menu mnuArquivoSalvar1", "menu mnuNavegarInicioPlanilha keys"}},
        {1,
         {"pick 2 9 5 keys -", "type \"água Causa\"", "button tBarFile Save",
          "menu mnuNavegarFimPlanilha keys"}},
        {4,
         {"pick 2 10 5 keys -", "type \"água Causa\"", "button tBarFile Save",
          "menu mnuNavegarFimPlanilha keys"}},
        {7,
         {"pick 1 4 4 drop Enter", "type \"água k k\"", "save-as copia-570024-3.chl",
          "menu mnuNavegarInicioPlanilha keys"}},
    });
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkKeys, testing::Range(1, 8), NomeDaMetodologia);

// Inserir Símbolo with a cell's edit open gave the keys back to the sheet's frame, where typing
// reached nothing: after a list's entries were shown (seeds 560001 in PHA, 560028 in HACCP,
// 560060 in Check-List) and after a replacement over the whole sheet (590002 in PHA).
class KeptWalkSymbolKeys : public KeptWalkKeys {};

TEST_P(KeptWalkSymbolKeys, LeavesThemInTheEditAfterASymbol) {
    RefazDaMetodologia({
        {3,
         {"menu mnuNavegarResultados keys", "close results", "pick 1 6 3 mouse Enter",
          "type \"água d'Oeste 12,5 \"", "menu mnuEditarInserirSimbolo => simbolo 85"}},
        {3,
         {"click 1 7", "type \"nível ü\"", "menu mnuArquivoSalvar1",
          "replace Mais \"\" todo caso menu", "window results", "close results",
          "type \"válvula Pressão \\\"x\\\"\"", "menu mnuEditarInserirSimbolo => simbolo 101"}},
        {5,
         {"pick 1 8 0 keys -", "type \"ÁÉÍÓÚ a \"", "menu mnuEditarInserirSimbolo => simbolo 76"}},
        {7,
         {"pick 1 4 5 mouse Tab", "type \"Causa \"",
          "menu mnuEditarInserirSimbolo => simbolo 116"}},
    });
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkSymbolKeys, testing::Values(3, 5, 7),
                         NomeDaMetodologia);

// A new sector shows the study panel beside the sheet, whose view narrowed under its current
// cell in the last column: the cell was left out of sight (seed 7031 in FMEA).
class KeptWalkCellInSight : public KeptWalkKeys {};

TEST_P(KeptWalkCellInSight, KeepsTheCurrentCellInSightAsANewSectorShowsThePanel) {
    RefazDaMetodologia({
        {4, {"window results", "close results", "click 1 14", "sector-new \"Setor 2 nível\""}},
    });
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkCellInSight, testing::Values(4), NomeDaMetodologia);

} // namespace
} // namespace zk::test
