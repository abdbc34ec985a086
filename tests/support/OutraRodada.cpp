/*
 * Starts this same test executable again as a child on a chosen filter and reads the outcome from
 * its printed log. Callers ask SemOutraRodada first: the variable RodaDeNovo sets in the child
 * makes it answer with a reason there, which keeps runs from nesting without end.
 */
#include "tests/support/OutraRodada.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zk::test {

namespace {

// Set in the environment of a run made by another.
const char* const kFeitaPorOutra = "ZUVKEL_TEST_OUTRA_RODADA";

} // namespace

QString SemOutraRodada() {
    // The run it makes is offscreen whatever this one's platform: the offscreen pass covers it.
    if (QGuiApplication::platformName() != u"offscreen")
        return QStringLiteral("run by the offscreen pass");
    if (qEnvironmentVariableIsSet(kFeitaPorOutra))
        return QStringLiteral("run by the run that made this one");
    return {};
}

Rodada RodaDeNovo(const QString& filtro, const QProcessEnvironment& mudancas) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const QString& nome : mudancas.keys())
        ambiente.insert(nome, mudancas.value(nome));
    // Set after the caller's changes, so mudancas cannot override the platform or the marker.
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QString::fromLatin1(kFeitaPorOutra), QStringLiteral("1"));
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=") + filtro, QStringLiteral("--gtest_color=no")});
    Rodada r;
    // False on a crash as well as after ten minutes without an end.
    r.terminou = processo.waitForFinished(600000) && processo.exitStatus() == QProcess::NormalExit;
    r.codigo = processo.exitCode();
    r.saida = QString::fromUtf8(processo.readAll());
    const auto conta = [&r](const char* linha) {
        // The dotted name after the bracket keeps out totals such as "[  PASSED  ] 3 tests."; two
        // failed tests give four FAILED lines, halved to 2.
        return int(r.saida.count(QRegularExpression(
            QStringLiteral("^\\[ *%1 *\\] \\S+\\.\\S+").arg(QString::fromLatin1(linha)),
            QRegularExpression::MultilineOption)));
    };
    r.rodaram = conta("RUN");
    r.passaram = conta("OK");
    // Each failed or skipped test is named twice: as it ends, and in the closing list.
    r.falharam = conta("FAILED") / 2;
    r.saltaram = conta("SKIPPED") / 2;
    return r;
}

void RodaComResolucao(const QString& filtro, int dpi) {
    // GTEST_SKIP returns from this function only; the calling test's next statements still run.
    if (const QString por = SemOutraRodada(); !por.isEmpty())
        GTEST_SKIP() << por.toStdString();
    QProcessEnvironment mudancas;
    mudancas.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    mudancas.insert(QStringLiteral("QT_FONT_DPI"), QString::number(dpi));
    const Rodada r = RodaDeNovo(filtro, mudancas);
    const std::string fim = r.saida.right(6000).toStdString();
    EXPECT_TRUE(r.terminou) << fim;
    EXPECT_EQ(r.codigo, 0) << fim;
    // A filter that matches no test would otherwise pass, as 0 equals 0 below.
    EXPECT_GT(r.rodaram, 0) << fim;
    // Stricter than the exit code: a skipped test leaves that at 0 but makes passaram fall short
    // of rodaram.
    EXPECT_EQ(r.passaram, r.rodaram) << fim;
}

} // namespace zk::test
