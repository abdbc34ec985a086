#pragma once

// The system refusing to let a file grow, for one scope, in the two ways a user meets as a full
// disk: the process's file-size limit and a disk quota reached.

#include "tests/support/LimiteTamanho.h"

#include <QtGlobal>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace zk::test {

// A user's disk quota reached, as the system reports it (EDQUOT): the database engine's writes
// that would grow a file fail, rewrites inside a file go through. The engine's own write calls
// are replaced, since no quota can be set on a test machine's disks; the program's other file
// writes are not reached.
class CotaEsgotada {
public:
    CotaEsgotada() {
        vfs_ = sqlite3_vfs_find(nullptr);
        for (Chamada& c : Chamadas()) {
            c.original = vfs_->xGetSystemCall(vfs_, c.nome);
            if (c.original)
                vfs_->xSetSystemCall(vfs_, c.nome, c.substituta);
        }
    }
    ~CotaEsgotada() {
        for (Chamada& c : Chamadas())
            if (c.original)
                vfs_->xSetSystemCall(vfs_, c.nome, c.original);
    }
    CotaEsgotada(const CotaEsgotada&) = delete;
    CotaEsgotada& operator=(const CotaEsgotada&) = delete;

private:
    struct Chamada {
        const char* nome;
        sqlite3_syscall_ptr substituta;
        sqlite3_syscall_ptr original = nullptr;
    };
    using PWrite = ssize_t (*)(int, const void*, size_t, off_t);
    using Write = ssize_t (*)(int, const void*, size_t);

    static bool Cresce(int fd, off_t fim) {
        struct stat info {};
        return ::fstat(fd, &info) == 0 && fim > info.st_size;
    }
    template <int I> static ssize_t PWriteCota(int fd, const void* b, size_t n, off_t onde) {
        if (Cresce(fd, onde + off_t(n))) {
            errno = EDQUOT;
            return -1;
        }
        return reinterpret_cast<PWrite>(Chamadas()[I].original)(fd, b, n, onde);
    }
    static ssize_t WriteCota(int fd, const void* b, size_t n) {
        const off_t onde = ::lseek(fd, 0, SEEK_CUR);
        if (onde >= 0 && Cresce(fd, onde + off_t(n))) {
            errno = EDQUOT;
            return -1;
        }
        return reinterpret_cast<Write>(Chamadas()[2].original)(fd, b, n);
    }
    static std::array<Chamada, 3>& Chamadas() {
        static std::array<Chamada, 3> chamadas{{
            {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&PWriteCota<0>)},
            {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&PWriteCota<1>)},
            {"write", reinterpret_cast<sqlite3_syscall_ptr>(&WriteCota)},
        }};
        return chamadas;
    }
    sqlite3_vfs* vfs_ = nullptr;
};

// One way the system refuses room: aplica puts it in force until its result is released.
struct DiscoRecusa {
    const char* nome;
    std::function<std::shared_ptr<void>(qint64 bytes)> aplica; // bytes: the file-size limit
};

inline const std::array<DiscoRecusa, 2>& DiscoRecusas() {
    static const std::array<DiscoRecusa, 2> recusas{{
        {"file-size limit",
         [](qint64 bytes) -> std::shared_ptr<void> {
             return std::make_shared<LimiteTamanho>(bytes);
         }},
        {"disk quota",
         [](qint64) -> std::shared_ptr<void> { return std::make_shared<CotaEsgotada>(); }},
    }};
    return recusas;
}

} // namespace zk::test
