#pragma once

#include <QString>

#include <functional>

namespace zk::folder {

// Which step of a whole copy failed, with the system's error.
struct CopyFailure {
    enum class Step { OpenSource, Create, Read, Write, Accept, Rename };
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
// disk after the rename); failure, when given, says which step and why.
bool copyWhole(const QString& source, const QString& target, const QString& partial, int mode,
               CopyFailure* failure = nullptr,
               const std::function<bool(const QString&)>& accept = {});

// A finished copy at partial takes target's name, and the rename is put on disk. On failure
// partial is gone and errno says why.
bool putInPlace(const QString& partial, const QString& target);

} // namespace zk::folder
