#pragma once

#include <QString>

#include <functional>

namespace zk::folder {

// Which step of a whole copy failed, with the system's error. Up to Rename, target is as it was;
// after SyncFolder the copy stands at target, its folder not put on disk.
struct CopyFailure {
    enum class Step { OpenSource, Create, Read, Write, Accept, Rename, SyncFolder };
    Step step = Step::OpenSource;
    int error = 0; // errno; 0 for a copy that accept refused
    QString text;  // the system's text
};

// Replaces target by a whole copy of source, never by half of one: the data is written to
// partial (a file left at that name goes first), put on disk, and partial then takes target's
// name, a rename put on disk too. mode gives the copy its permission bits from its first byte;
// -1 gives a new file's bits under the user's umask. accept, when given, must pass the finished
// copy before it takes target's name (what it throws passes through, partial gone). False when a
// step fails, with partial gone and target as it was (unless only the folder could not be put on
// disk after the rename: SyncFolder); failure, when given, says which step and why.
bool copyWhole(const QString& source, const QString& target, const QString& partial, int mode,
               CopyFailure* failure = nullptr,
               const std::function<bool(const QString&)>& accept = {});

// A finished copy at partial takes target's name, and the rename is put on disk. A folder that
// its file system cannot put on disk by itself (it offers no sync of folders) is no failure. On
// failure partial is gone, errno says why and failure, when given, whether the rename was refused
// (Rename) or only its folder's sync failed (SyncFolder).
bool putInPlace(const QString& partial, const QString& target, CopyFailure* failure = nullptr);

} // namespace zk::folder
