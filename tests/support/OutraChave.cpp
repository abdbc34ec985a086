#include "tests/support/OutraChave.h"

#include "tests/support/OutraRodada.h"

#include <gtest/gtest.h>

namespace zk::test {

void FalhamComOutraChave(const QString& filtro) {
    if (const QString por = SemOutraRodada(); !por.isEmpty())
        GTEST_SKIP() << por.toStdString();
    QString chave = QStringLiteral("outra#chave#01234567");
    if (qEnvironmentVariable("ZUVKEL_DB_KEY") == chave)
        chave = QStringLiteral("outra#chave#76543210");
    QProcessEnvironment mudancas;
    mudancas.insert(QStringLiteral("ZUVKEL_DB_KEY"), chave);
    const Rodada r = RodaDeNovo(filtro, mudancas);
    const std::string fim = r.saida.right(4000).toStdString();
    EXPECT_TRUE(r.terminou) << fim;
    EXPECT_EQ(r.codigo, 1) << fim;
    // Each test that needs the models fails saying why; one that needs none passes, or leaves
    // the run it would make to the run that made this one.
    const int semModelos = int(r.saida.count(QStringLiteral("the models database did not open")));
    EXPECT_GT(semModelos, 0) << fim;
    EXPECT_EQ(r.falharam, semModelos);
    EXPECT_EQ(r.falharam + r.passaram + r.saltaram, r.rodaram);
}

} // namespace zk::test
