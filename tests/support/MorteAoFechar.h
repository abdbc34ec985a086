#pragma once

// A kill (SIGKILL) between the steps of a file write, as a user's kill -9 or a power cut meets
// it: in a child process, the moment the database engine closes a file it has just written.

#include "tests/support/ProcessoFilho.h"

#include <QByteArray>

#include <sqlite3.h>

#include <csignal>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace zk::test {

class MorteAoFechar {
public:
    // Kills the process when the engine closes a file whose name ends with sufixo.
    explicit MorteAoFechar(const QByteArray& sufixo) {
        Estado& e = estado();
        e.sufixo = sufixo;
        e.fd = -1;
        e.vfs = sqlite3_vfs_find(nullptr);
        e.open = e.vfs->xGetSystemCall(e.vfs, "open");
        e.close = e.vfs->xGetSystemCall(e.vfs, "close");
        e.vfs->xSetSystemCall(e.vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&Abre));
        e.vfs->xSetSystemCall(e.vfs, "close", reinterpret_cast<sqlite3_syscall_ptr>(&Fecha));
    }
    ~MorteAoFechar() {
        Estado& e = estado();
        e.vfs->xSetSystemCall(e.vfs, "open", e.open);
        e.vfs->xSetSystemCall(e.vfs, "close", e.close);
    }
    MorteAoFechar(const MorteAoFechar&) = delete;
    MorteAoFechar& operator=(const MorteAoFechar&) = delete;

private:
    struct Estado {
        QByteArray sufixo;
        int fd = -1;
        sqlite3_vfs* vfs = nullptr;
        sqlite3_syscall_ptr open = nullptr;
        sqlite3_syscall_ptr close = nullptr;
    };
    static Estado& estado() {
        static Estado e;
        return e;
    }
    static int Abre(const char* nome, int flags, int modo) {
        Estado& e = estado();
        const int fd = reinterpret_cast<int (*)(const char*, int, int)>(e.open)(nome, flags, modo);
        if (fd >= 0 && QByteArray(nome).endsWith(e.sufixo))
            e.fd = fd;
        return fd;
    }
    static int Fecha(int fd) {
        Estado& e = estado();
        const int rc = reinterpret_cast<int (*)(int)>(e.close)(fd);
        if (fd == e.fd)
            ::kill(::getpid(), SIGKILL);
        return rc;
    }
};

// Runs passo in a child process that is killed when the engine closes the file named ...sufixo;
// true when the child died so. The parent then finds the files as the kill left them.
inline bool MorreNoFilho(const QByteArray& sufixo, const std::function<void()>& passo) {
    const int estado = NumFilho([&](int) {
                           const MorteAoFechar morte(sufixo);
                           passo();
                           return 0;
                       }).estado;
    return estado != -1 && WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL;
}

} // namespace zk::test
