// The walks that found the keys left where the user did not put them by a click on the study
// panel, kept as their steps. They fail until the panel takes the keys from a click with no cell
// being typed in, and a double click on a sheet's node leaves them with the sheet it opened.
#include "tests/walk/Passeio.h"

#include <vector>

namespace zk::test {
namespace {

using Passos = std::vector<const char*>;

class KeptWalkPanel : public Passeio {};

// An edit ended by Right or by Salvar, then a click on a heading of the tree or on the revision
// list: the keys stayed in the grid, and the next letter replaced a cell (HAZOP tradicional, seed
// 71004, step 43; FMEA, seed 71002, step 81).
TEST_P(KeptWalkPanel, TakesTheKeysFromAClickOnceTheEditEnded) {
    const Passos casos[] = {
        {"click 1 1", "type abc", "key Right", "tree-node RI k"},
        {"click 1 1", "type abc", "button tBarFile Save", "revision-list"},
    };
    for (const Passos& passos : casos) {
        SCOPED_TRACE(passos.back());
        Refaz(passos);
    }
}

// A double click on the node of a sheet: the first click opened the sheet with the keys, the
// second gave them back to the tree (FMEA, seed 71004, step 6; PHA, seed 71001, step 11).
TEST_P(KeptWalkPanel, LeavesTheKeysWithTheSheetADoubleClickOpened) {
    const Passos casos[] = {{"tree-dclick DE101"}, {"window items", "tree-dclick RS101"}};
    for (const Passos& passos : casos) {
        SCOPED_TRACE(passos.back());
        Refaz(passos);
    }
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkPanel, testing::Values(3, 6), NomeDaMetodologia);

} // namespace
} // namespace zk::test
