#pragma once

#include "platform/folder/ProgramFolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace zk::reportprinter {

// Files that stand or fall together, such as a report's list of pages and the pages it links to.
// Each is written aside, under a hidden name beside where it goes, and they take their names only
// once every one is whole. A set that fails, or is dropped before Commit, leaves no file of its
// own behind: neither what it wrote aside nor a file it put in place where none stood. A file
// that was there before stays as it was unless the set replaced it, and a file the set takes away
// goes only once the set has taken its names. A run killed midway leaves what it wrote aside to
// the next start, which clears it by the program's notes; no file of the user's is ever moved to
// another name.
class FileSetWriter {
public:
    FileSetWriter() = default;
    ~FileSetWriter();
    FileSetWriter(const FileSetWriter&) = delete;
    FileSetWriter& operator=(const FileSetWriter&) = delete;

    // Writes data aside for path (through its symbolic links, as WriteWhole does). Raises the
    // file's message, naming its cause; a file of the user's marked read-only is refused so.
    void Add(const QString& path, const QByteArray& data);
    // The file at path goes once the set has taken its names, as a part of an earlier set that
    // this one has no room for. A symbolic link is the link itself, which goes whatever it leads
    // to; a file protected against writing raises its message, as Add does.
    void Remove(const QString& path);
    // Every file takes its name, in the order added, then the files to remove go. Raises the
    // message of one that could not take its name; the files put in place before it where none
    // stood are taken away again, and nothing is removed.
    void Commit();

private:
    struct Entry {
        QString target;
        QString aside;
        bool existed = false;
        bool inPlace = false;
    };
    std::vector<Entry> entries_;
    QStringList removals_;
    // Each names a file written aside, for the next start to clear should the run be killed.
    std::vector<std::unique_ptr<folder::CopyNote>> notes_;
};

} // namespace zk::reportprinter
