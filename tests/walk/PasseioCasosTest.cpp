// The walks that found faults, kept as their steps (a seed would replay another walk as soon as
// the draw changes). Each runs in every methodology whose sheets it fits.
#include "tests/walk/Passeio.h"

namespace zk::test {
namespace {

using KeptWalk = Passeio;

// A result still being typed when Substituir runs is committed first and replaced like the
// others, not dropped.
TEST_P(KeptWalk, ReplacesAResultStillBeingTyped) {
    static const char* const passos[] = {
        "window results",       "click 1 3", "type \"Causa a\"", "replace Causa Menos todo - menu",
        "button tBarFile Save",
    };
    Refaz(passos);
}

// Inserir Símbolo in a closed revision writes the symbol into the sheet, which can never be
// saved there: it must be refused like the other writes. Not mended yet.
TEST_P(KeptWalk, DISABLED_RefusesASymbolInAClosedRevision) {
    static const char* const passos[] = {
        "revision-close => Sim",
        "tree DE 101",
        "click 1 1",
        "menu mnuEditarInserirSimbolo => simbolo 3",
    };
    Refaz(passos);
}

// Inserir Símbolo on the results sheet writes into an item column, which the results save does
// not store: the symbol shows and is lost. Not mended yet.
TEST_P(KeptWalk, DISABLED_KeepsASymbolOffTheResultsSheetsItemColumns) {
    static const char* const passos[] = {
        "window results",
        "click 1 1",
        "key Esc",
        "menu mnuEditarInserirSimbolo => simbolo 3",
    };
    Refaz(passos);
}

// Substituir "from here" on a sheet without items starts in the caption row and rewrites the
// column captions. Not mended yet.
TEST_P(KeptWalk, DISABLED_ReplacesNoColumnCaption) {
    static const char* const passos[] = {
        "sector-new \"Setor 2\"",
        "tree DE 102",
        "replace a b aqui - menu",
    };
    Refaz(passos);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalk, testing::Range(1, 8), NomeDaMetodologia);

} // namespace
} // namespace zk::test
