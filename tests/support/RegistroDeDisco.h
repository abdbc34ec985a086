#pragma once

// The renames and the syncs (fsync, fdatasync) the process makes while a RegistroDeDisco lives,
// whoever makes them (the program, Qt or the database engine): the executable that links
// RegistroDeDisco.cpp has those calls pass through here. A sync names its file or folder by the
// path the system gives it at that moment. While it lives it can also have the system refuse
// some of those calls, as a disk does that offers no sync of folders, fails or has no room.

#include <QString>

#include <array>
#include <cerrno>

namespace zk::test {

// How a folder's sync is refused: by a file system that offers none (the write still succeeds)
// or by a disk that fails (the write fails).
struct RecusaDePasta {
    const char* nome;
    int erro;
    bool naoOferecida;
};

inline constexpr std::array<RecusaDePasta, 3> kRecusasDePasta{{
    {"EINVAL", EINVAL, true},
    {"EOPNOTSUPP", EOPNOTSUPP, true},
    {"EIO", EIO, false},
}};

class RegistroDeDisco {
public:
    RegistroDeDisco();
    ~RegistroDeDisco();
    RegistroDeDisco(const RegistroDeDisco&) = delete;
    RegistroDeDisco& operator=(const RegistroDeDisco&) = delete;

    // What a power cut right after the operation could still lose of the file that last took
    // target's name by a rename: its data, not synced under its former name before the rename,
    // or the rename itself, its folder not synced after it. Empty when neither.
    QString FaltaNoDisco(const QString& target) const;

    // Every sync of a folder fails with error from now on: EINVAL or EOPNOTSUPP as on a file
    // system whose folders take none, EIO as on a failing disk. Files are synced as ever.
    void RecusaSincronizarPastas(int error);
    // A rename that would put a file at target fails with error from now on (ENOSPC: a folder
    // with no room for the name), both names left as they were.
    void RecusaRenomearPara(const QString& target, int error);
};

} // namespace zk::test
