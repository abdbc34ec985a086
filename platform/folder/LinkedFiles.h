#pragma once

#include <QString>

namespace zk::folder {

// Where a write meant for a path lands.
struct WriteTarget {
    // The file at the end of the path's chain of symbolic links, with its folder as the kernel
    // resolves it; the path itself where it is no link, or where it leads nowhere (refusal).
    QString path;
    // Why nothing can be written there (a loop of links, a link that cannot be read), in the
    // user's words and naming the path; empty when a write can land.
    QString refusal;
};

// Where a write meant for path must land so that a symbolic link stays a link. A relative link
// is read from the folder it really lies in, so ".." after a linked folder leads where the
// kernel takes it. A link to a missing file gives the path it points at, where the file is then
// made. Every road that replaces a file by a rename or writes it whole starts from here.
WriteTarget writeTarget(const QString& path);

// Why the file at path (links followed) is protected against writing, empty when it is not (nor
// for a folder or nothing there): for a file its owner may not write, a mark put on it on purpose
// that binds even a user whom the system lets write (root), that it is read-only, in the user's
// words; for one this user may not write otherwise, `otherwise`.
QString writeRefusal(const QString& path, const QString& otherwise);

// Says that path leads round a loop of symbolic links, in the user's words.
QString loopOfLinks(const QString& path);

// When path names nothing because a symbolic link on its way (path itself or one of its
// folders) leads nowhere: that link and what it points at, in the user's words. Empty
// otherwise.
QString linkToNothing(const QString& path);

} // namespace zk::folder
