// The walk that found a click on a caption or on an item's number at fault, kept as its steps. It
// fails until such a click leaves the current cell on a row of the sheet, in a scrolling column:
// today it makes the caption's or the number's own cell the current one, which takes no typing.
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
