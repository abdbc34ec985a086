#pragma once

#include <QString>
#include <QStringList>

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
// files, the leftovers of an interrupted compaction in the folders it names inside Compacta/,
// and the copies that the notes of an earlier run name. Files only: no link is removed
// or followed below Compacta/. Called at start, after a second start is refused.
void deleteOwnTempFiles();
// What stands in the way of the backup at path, in a folder the program names inside Compacta/:
// that folder, the backup's name or the name of its unfinished copy when it is a link, or
// anything but a real folder and files. A link there is the user's, and so is what it leads to;
// no backup lands through it. Empty when the place is the program's (or not made yet).
QString backupPlaceTaken(const QString& path);
// When place, one backupPlaceTaken names, is a symbolic link that leads somewhere: the link,
// where it leads and why no backup goes through it, in the user's words. Empty otherwise (a link
// to nothing is linkToNothing's to name).
QString backupLinkRefused(const QString& place);
// Whether the backup at path shares its data with another file, and so takes that file's
// writes: a second name that a compaction killed between its link and its final rename left.
// A symbolic link is never a backup the program made, and is left alone.
bool backupSharesData(const QString& path);
// Makes the backup at path a file of its own where it shares its data (a whole copy under a
// name beside it, which then takes its name, with its permission bits); where no copy can be
// made it goes, since a backup that follows the file is none. A place backupPlaceTaken refuses
// is left as it is.
void detachBackup(const QString& path);
// detachBackup for every backup in the folders the program names inside Compacta/ (real
// folders, never links). Called at start, after a second start is refused and before any file
// is written; it only copies, so it needs no lock.
void detachBackups();

// While it lives, a note in the program folder names the copies that a file operation writes
// beside a user's file under hidden names of its own, before they take their final name: a run
// killed before the note goes leaves those copies to the next start's deleteOwnTempFiles, which
// removes them (and their journals) by the note. Only hidden names are ever removed.
class CopyNote {
public:
    explicit CopyNote(const QStringList& copies);
    ~CopyNote();
    CopyNote(const CopyNote&) = delete;
    CopyNote& operator=(const CopyNote&) = delete;

private:
    QString note_; // empty when no note could be written
};

// Path of name inside dir, matched without regard to case; dir + name when nothing matches.
QString findFileNoCase(const QString& dir, const QString& name);

} // namespace zk::folder
