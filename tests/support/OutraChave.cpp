#include "tests/support/OutraChave.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zk::test {

void FalhamComOutraChave(const QString& filtro) {
    // The run it makes is offscreen whatever this one's platform: the offscreen pass covers it.
    if (QGuiApplication::platformName() != u"offscreen")
        GTEST_SKIP() << "run by the offscreen pass";
    QString chave = QStringLiteral("outra#chave#01234567");
    if (qEnvironmentVariable("ZUVKEL_DB_KEY") == chave)
        chave = QStringLiteral("outra#chave#76543210");
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ZUVKEL_DB_KEY"), chave);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess rodada;
    rodada.setProcessEnvironment(ambiente);
    rodada.setProcessChannelMode(QProcess::MergedChannels);
    rodada.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=") + filtro, QStringLiteral("--gtest_color=no")});
    ASSERT_TRUE(rodada.waitForFinished(600000)) << "still running";
    const QString saida = QString::fromUtf8(rodada.readAll());
    const auto conta = [&saida](const char* linha) {
        return int(saida.count(QRegularExpression(
            QStringLiteral("^\\[ *%1 *\\] \\S+\\.\\S+").arg(QString::fromLatin1(linha)),
            QRegularExpression::MultilineOption)));
    };
    EXPECT_EQ(rodada.exitStatus(), QProcess::NormalExit) << saida.right(4000).toStdString();
    EXPECT_EQ(rodada.exitCode(), 1) << saida.right(4000).toStdString();
    // Each test that needs the models fails saying why, and is named again in the closing list;
    // one that needs none passes.
    const int semModelos = int(saida.count(QStringLiteral("the models database did not open")));
    EXPECT_GT(semModelos, 0) << saida.right(4000).toStdString();
    EXPECT_EQ(conta("FAILED"), 2 * semModelos);
    EXPECT_EQ(conta("FAILED") / 2 + conta("OK"), conta("RUN"));
}

} // namespace zk::test
