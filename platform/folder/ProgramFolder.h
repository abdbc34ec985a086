#pragma once

#include <QString>

namespace zk::folder {

// The writable data root that stands for the program folder: config/, help/, Compacta/ and
// temporary files. ZUVKEL_HOME names it; otherwise the user's data folder for the program.
// On first use its config/ and help/ are filled with the installed files that they lack; the
// program sets the mode only of the copies it makes.
QString programFolder();
// Replaces the root for this process (tests use a fresh one each).
void setProgramFolder(const QString& root);

// The read-only config/ shipped beside the executable (ZUVKEL_INSTALLED_CONFIG overrides).
QString installedConfigFolder();
void setInstalledConfigFolder(const QString& dir);

QString configFolder();
QString helpFolder();
QString backupFolder(); // "Compacta"

// A new, unique, empty temporary file of the program, with the ".tmp" extension.
QString newTempFile();
// Deletes what an earlier run left behind, by the names the program gives: its temporary
// files and the leftovers of an interrupted compaction in Compacta/. Called at start.
void deleteOwnTempFiles();

// Path of name inside dir, matched without regard to case; dir + name when nothing matches.
QString findFileNoCase(const QString& dir, const QString& name);

} // namespace zk::folder
