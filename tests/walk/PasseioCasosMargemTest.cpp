// Kept walks of a click on a caption or on an item's number: the current cell stays on a row of
// the sheet, in a scrolling column, never the fixed cell clicked, which takes no typing.
#include "tests/walk/Passeio.h"

#include <vector>

namespace zk::test {
namespace {

using Passos = std::vector<const char*>;

class KeptWalkMargins : public Passeio {};

TEST_P(KeptWalkMargins, KeepsTheCurrentCellOffTheCaptionsAndNumbers) {
    const Passos casos[] = {{"caption 2"}, {"number 2"}, {"window results", "caption 3"}};
    for (const Passos& passos : casos) {
        SCOPED_TRACE(passos.back());
        Refaz(passos);
    }
}

INSTANTIATE_TEST_SUITE_P(Methodologies, KeptWalkMargins, testing::Values(3, 6), NomeDaMetodologia);

} // namespace
} // namespace zk::test
