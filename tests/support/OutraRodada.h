#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace zk::test {

// A run of this test program again, offscreen, on the tests filtro names (a --gtest_filter).
struct Rodada {
    bool terminou = false; // ended by itself in time, not by a signal
    int codigo = -1;       // its exit code
    QString saida;         // what it wrote, both channels
    int rodaram = 0;       // the tests it started, passed and failed
    int passaram = 0;
    int falharam = 0;
    int saltaram = 0;
};

// Why this run may make no other run, empty when it may: on a display the offscreen pass makes
// the same run, and a run made by another makes none of its own.
QString SemOutraRodada();

// Runs the tests filtro again in the environment of this run with mudancas in it.
Rodada RodaDeNovo(const QString& filtro, const QProcessEnvironment& mudancas);

// Runs the tests filtro again on a screen of dpi dots an inch, the desktop's own scaling off so
// that the program sees that resolution, and checks that they all pass. Skipped on a display.
void RodaComResolucao(const QString& filtro, int dpi);

} // namespace zk::test
