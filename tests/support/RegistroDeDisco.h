#pragma once

// The renames and the syncs (fsync, fdatasync) the process makes while a RegistroDeDisco lives,
// whoever makes them (the program, Qt or the database engine): the executable that links
// RegistroDeDisco.cpp has those calls pass through here. A sync names its file or folder by the
// path the system gives it at that moment.

#include <QString>

namespace zk::test {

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
};

} // namespace zk::test
