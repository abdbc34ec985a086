#pragma once

#include <QString>

namespace zk::folder {

// Where a write meant for path must land so that a symbolic link stays a link: the file at the
// end of path's chain of links (relative links read from their own folder), or path itself
// where it is no link. A link to a missing file gives the path it points at, where the file is
// then made. A loop, or a link that cannot be read, gives an empty string (errno ELOOP for a
// loop). Every road that replaces a file by a rename or writes it whole starts from here.
QString writeTarget(const QString& path);

// Makes path a file of its own where it is not one: a second name of another file's data (a
// hard link) or a symbolic link gets a whole copy of the data under a hidden name beside it,
// which then takes its name, with the data's permission bits. True when path is a file of its
// own afterwards; false, with path as it was, when no copy could be made.
bool ownCopy(const QString& path);

} // namespace zk::folder
