#include "tests/support/ProcessoFilho.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zk::test {

namespace {

QByteArray LeProc(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

// The threads of process pid other than skip, each as "name (where it waits)".
QStringList Threads(pid_t pid, pid_t skip) {
    const QString tasks = QStringLiteral("/proc/%1/task/").arg(pid);
    QStringList threads;
    for (const QString& t : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (t.toInt() == skip)
            continue;
        threads << QString::fromUtf8(LeProc(tasks + t + "/comm") + " (" +
                                     LeProc(tasks + t + "/wchan") + ")");
    }
    return threads;
}

// The threads besides the caller once Qt's global pool has ended its workers; a thread the pool
// joined leaves /proc a moment after.
QStringList OutrasThreads() {
    QThreadPool::globalInstance()->waitForDone();
    QStringList outras = Threads(::getpid(), ::gettid());
    for (const QDeadlineTimer espera(2000); !outras.isEmpty() && !espera.hasExpired();) {
        ::usleep(10000);
        outras = Threads(::getpid(), ::gettid());
    }
    return outras;
}

} // namespace

QString SemFilho() {
    const QString plataforma = QGuiApplication::platformName();
    return plataforma == "offscreen" ? QString()
                                     : "on the " + plataforma +
                                           " platform Qt keeps threads of its own and a display "
                                           "connection that a forked child would share";
}

Filho NumFilho(const std::function<int(int saida)>& corpo, std::chrono::seconds prazo) {
    Filho fim;
    if (const QStringList outras = OutrasThreads(); !outras.isEmpty()) {
        ADD_FAILURE() << "no child forked: the test process has threads besides the test's, and "
                         "what they hold would stay held in the child: "
                      << outras.join(", ").toStdString();
        return fim;
    }
    int canal[2];
    if (::pipe2(canal, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for the child: " << std::strerror(errno);
        return fim;
    }
    // What the test printed so far is not printed again by the child.
    std::fflush(nullptr);
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        const int status = corpo(canal[1]);
        // No destructor of the copied process runs: the parent's files and windows stay its own.
        ::_exit(status);
    }
    ::close(canal[1]);
    const int pidfd = filho > 0 ? int(::syscall(SYS_pidfd_open, filho, 0)) : -1;
    if (filho < 0 || pidfd < 0) {
        ADD_FAILURE() << "no child: " << std::strerror(errno);
        ::close(canal[0]);
        if (filho > 0)
            ::waitpid(filho, nullptr, 0);
        return fim;
    }
    // The child's output until it ends, or until prazo.
    bool lendo = true;
    auto le = [&] {
        char bloco[4096];
        const ssize_t n = ::read(canal[0], bloco, sizeof bloco);
        if (n > 0)
            fim.saida.append(bloco, n);
        else if (n == 0 || errno != EINTR)
            lendo = false;
    };
    const QDeadlineTimer limite(prazo);
    bool terminou = false;
    while (!terminou && !limite.hasExpired()) {
        pollfd fds[] = {{pidfd, POLLIN, 0}, {lendo ? canal[0] : -1, POLLIN, 0}};
        if (::poll(fds, 2, int(std::min<qint64>(limite.remainingTime(), 1000))) < 0) {
            if (errno == EINTR)
                continue;
            ADD_FAILURE() << "the child could not be watched: " << std::strerror(errno);
            break;
        }
        if (fds[1].revents)
            le();
        terminou = fds[0].revents != 0;
    }
    if (!terminou) {
        if (limite.hasExpired())
            ADD_FAILURE() << "the child process was still running after " << prazo.count()
                          << " s and was killed; its threads: "
                          << Threads(filho, 0).join(", ").toStdString();
        ::kill(filho, SIGKILL);
    }
    // Once the child is gone the pipe has no writer left: what remains in it ends in EOF.
    while (lendo)
        le();
    ::close(canal[0]);
    int estado = 0;
    const bool colhido = ::waitpid(filho, &estado, 0) == filho;
    ::close(pidfd);
    if (terminou && colhido)
        fim.estado = estado;
    return fim;
}

} // namespace zk::test
