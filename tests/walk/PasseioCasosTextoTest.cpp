// The walks that found a cell's text changed with no one changing it, kept as their steps. Each
// runs in every methodology.
#include "tests/walk/Passeio.h"

namespace zk::test {
namespace {

class KeptWalkText : public Passeio {};

// A non-breaking space put into a cell by Inserir Símbolo (code 160), the editor opened on the
// cell by Space and committed: the cell stored a plain space in its place (seed 78000 in HAZOP
// baseado no conhecimento, at step 7702).
TEST_P(KeptWalkText, KeepsANonBreakingSpaceThroughAnEdit) {
    static const char* const passos[] = {
        "click 1 1",
        "key Esc",
        "menu mnuEditarInserirSimbolo => simbolo 37",
        "key Space",
        "button tBarFile Save",
    };
    Refaz(passos);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkText, testing::Range(1, 8), NomeDaMetodologia);

} // namespace
} // namespace zk::test
