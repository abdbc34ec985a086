#pragma once

#include <QString>

namespace zk::test {

// Runs this test program again, offscreen, on the tests filtro names (a --gtest_filter), with a
// database key other than the one the model files were built with, and checks that every test it
// runs that needs the models fails saying the models database did not open, and that the run ends
// by itself, not by a signal. Skipped on a display: the offscreen pass makes the same run.
void FalhamComOutraChave(const QString& filtro);

} // namespace zk::test
