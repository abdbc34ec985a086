// The walks that found a road that closes every sheet at fault, kept as their steps. They fail
// until such a road asks every sheet with unsaved data before it closes any, and a cost sheet is
// brought into sight before it asks.
#include "tests/walk/Passeio.h"

#include <vector>

namespace zk::test {
namespace {

using Passos = std::vector<const char*>;

class KeptWalkClosingRoads : public Passeio {};

// Both sheets unsaved, the first asked answered Sim, the second Não: the first closed and its
// edits were lost, though the road went no further (Check List, seed 71003, Fechar Estudo at step
// 89; HAZOP tradicional, seed 71000, Abrir Estudo at step 51; FMEA, seed 71003, another revision
// at step 106).
TEST_P(KeptWalkClosingRoads, KeepsEverySheetWhenAQuestionIsAnsweredNao) {
    const Passos casos[] = {
        {"click 1 1", "type abc", "window results", "type def", "study-close => Sim ; Não"},
        {"click 1 1", "type abc", "window results", "type def", "study-open => Sim ; Não"},
        {"revision-close => Sim", "revision-new", "tree RS 101", "tree DE 101", "click 1 1",
         "type abc", "window results", "type def", "revision 0 => Sim ; Não"},
    };
    for (const Passos& passos : casos) {
        SCOPED_TRACE(passos.back());
        Refaz(passos);
    }
}

// A cost sheet opened before the items sheet is asked after it is closed, behind the items sheet
// (Check List, seed 71000, step 31).
TEST_P(KeptWalkClosingRoads, BringsTheCostSheetIntoSightAsItAsks) {
    static const char* const passos[] = {
        "cost pessoas menu",
        "type 7",
        "tree DE 101",
        "study-close => Sim",
    };
    Refaz(passos);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkClosingRoads, testing::Values(2, 7),
                         NomeDaMetodologia);

} // namespace
} // namespace zk::test
