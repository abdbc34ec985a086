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
// files, the leftovers of an interrupted compaction in Compacta/, and the copies that the notes
// of an earlier run name. Called at start.
void deleteOwnTempFiles();
// Makes every backup in Compacta/ a file of its own: one that a compaction killed between its
// link and its final rename left as a second name of the live file, or one that is a symbolic
// link, follows every write of that file and is no backup. Where no copy can be made it goes.
// Called at start, before any file is opened; it only copies, so it needs no lock.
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
