#pragma once

// A child process forked from the test as it stands (its open files, global objects and
// windows), to run a road that is killed midway, or that runs as another user, while the test
// itself goes on.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace zk::test {

struct Filho {
    int estado = -1;  // the child's wait status; -1 when no child ran to its end
    QByteArray saida; // what the child wrote to the descriptor corpo was given
};

// Why this test process may fork no child, empty when it may: on a display (the xcb platform) Qt
// keeps threads of its own for the whole run, the X event reader and D-Bus among them, and a child
// would share the display connection.
QString SemFilho();

// How long a child may run before it is taken as hung.
inline constexpr std::chrono::seconds kPrazoDoFilho{180};

// Runs corpo in a child process: what corpo returns is the child's exit status, and what it writes
// to the descriptor it is given reaches Filho::saida. fork() copies only the calling thread, so
// whatever another thread holds or was promised (a lock, a pool's idle worker) stays so in the
// child, which then waits forever: the child is forked only once this process is down to the
// calling thread, Qt's global pool ended first. A process that keeps other threads, or a child
// still running after prazo (then killed), fails the test saying which (estado -1).
Filho NumFilho(const std::function<int(int saida)>& corpo,
               std::chrono::seconds prazo = kPrazoDoFilho);

} // namespace zk::test
