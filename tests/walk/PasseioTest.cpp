// The walks: drawn from seeds, and the walks that found faults, kept as their steps.
//
// ZUVKEL_WALK_SEED (first seed, 1 by default), ZUVKEL_WALK_SEEDS (seeds per methodology, 2) and
// ZUVKEL_WALK_STEPS (steps per walk, 300) make a longer search or replay one case;
// ZUVKEL_WALK_LOG prints each step with the sheet it left. A failure prints its steps as the
// lines of a kept walk.
#include "tests/walk/Passeio.h"

namespace zk::test {
namespace {

int Ambiente(const char* nome, int padrao) {
    bool ok = false;
    const int valor = qEnvironmentVariableIntValue(nome, &ok);
    return ok && valor > 0 ? valor : padrao;
}

using SheetWalk = Passeio;

TEST_P(SheetWalk, KeepsTheSheetsRulesOnEveryRoad) {
    const int primeira = Ambiente("ZUVKEL_WALK_SEED", 1);
    const int sementes = Ambiente("ZUVKEL_WALK_SEEDS", 2);
    const int passos = Ambiente("ZUVKEL_WALK_STEPS", 300);
    // Each seed walks whatever the ones before it met: a long search lists every walk that
    // failed.
    for (int seed = primeira; seed < primeira + sementes; ++seed)
        Caminha(seed, passos);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, SheetWalk, testing::Range(1, 8), NomeDaMetodologia);

} // namespace
} // namespace zk::test
