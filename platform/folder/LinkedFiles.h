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

// Whether a file stands at path (links followed) that is protected against writing: its owner
// may not write it, a mark put on it on purpose that binds even a user whom the system lets
// write (root), or this user may not. False for a folder or for nothing there.
bool writeProtected(const QString& path);

// For a file at path (links followed) marked read-only, its owner not allowed to write it: says
// that it cannot be written because it is read-only, in the user's words. Empty for any other.
QString readOnlyFile(const QString& path);

// Says that path leads round a loop of symbolic links, in the user's words.
QString loopOfLinks(const QString& path);

// When path names nothing because a symbolic link on its way (path itself or one of its
// folders) leads nowhere: that link and what it points at, in the user's words. Empty
// otherwise.
QString linkToNothing(const QString& path);

} // namespace zk::folder
