// Model files built with another database key: every test of the commands that needs them fails
// at its set-up saying so, and none takes the run down with it.
#include "tests/support/OutraChave.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandsWithAnotherKey, EachTestFailsAtItsSetUpAndTheRunEnds) {
    zk::test::FalhamComOutraChave(QStringLiteral("-CommandsWithAnotherKey.*"));
}

} // namespace
