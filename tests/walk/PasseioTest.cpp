// The walks: drawn from seeds, and the walks that found faults, kept as their steps.
//
// ZUVKEL_WALK_SEED (first seed, 1 by default), ZUVKEL_WALK_SEEDS (seeds per methodology, 2) and
// ZUVKEL_WALK_STEPS (steps per walk, 300) make a longer search or replay one case;
// ZUVKEL_WALK_LOG prints each step with the sheet it left. A failure prints its steps as the
// lines of a kept walk; ZUVKEL_WALK_REPLAY names a file of such lines to replay instead of the
// seeds, to cut a long walk down to the steps its fault needs.
#include "tests/walk/Passeio.h"
#include "tests/support/OutraChave.h"

#include <QFile>
#include <QRegularExpression>

#include <string>
#include <vector>

namespace zk::test {
namespace {

int Ambiente(const char* nome, int padrao) {
    bool ok = false;
    const int valor = qEnvironmentVariableIntValue(nome, &ok);
    return ok && valor > 0 ? valor : padrao;
}

// The steps of a file of kept-walk lines ("type \"água\"", // 12), one a line.
std::vector<std::string> PassosDoArquivo(const QString& nome) {
    QFile arquivo(nome);
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
    static const QRegularExpression linha(
        QStringLiteral(R"(^\s*"((?:[^"\\]|\\.)*)\",?\s*(//.*)?$)"));
    std::vector<std::string> passos;
    for (const QString& texto : QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = linha.match(texto);
        if (!m.hasMatch())
            continue;
        // The literal's escapes undone.
        const QString literal = m.captured(1);
        QString passo;
        for (qsizetype i = 0; i < literal.size(); ++i)
            passo += literal[i] == u'\\' && i + 1 < literal.size() ? literal[++i] : literal[i];
        passos.push_back(passo.toStdString());
    }
    return passos;
}

using SheetWalk = Passeio;

TEST_P(SheetWalk, KeepsTheSheetsRulesOnEveryRoad) {
    if (const QString arquivo = qEnvironmentVariable("ZUVKEL_WALK_REPLAY"); !arquivo.isEmpty()) {
        const std::vector<std::string> passos = PassosDoArquivo(arquivo);
        std::vector<const char*> linhas;
        for (const std::string& p : passos)
            linhas.push_back(p.c_str());
        Refaz(linhas);
        return;
    }
    const int primeira = Ambiente("ZUVKEL_WALK_SEED", 1);
    const int sementes = Ambiente("ZUVKEL_WALK_SEEDS", 2);
    const int passos = Ambiente("ZUVKEL_WALK_STEPS", 300);
    // Each seed walks whatever the ones before it met: a long search lists every walk that
    // failed.
    for (int seed = primeira; seed < primeira + sementes; ++seed)
        Caminha(seed, passos);
}

INSTANTIATE_TEST_SUITE_P(Methodologies, SheetWalk, testing::Range(1, 8), NomeDaMetodologia);

// Model files built with another database key: every walk fails at its set-up saying so, and
// none takes the run down with it. The walks of one methodology are enough: every walk has the
// one set-up and tear-down.
TEST(WalkWithAnotherKey, EachWalkFailsAtItsSetUpAndTheRunEnds) {
    FalhamComOutraChave(QStringLiteral("Methodologies/*/Pha"));
}

} // namespace
} // namespace zk::test
