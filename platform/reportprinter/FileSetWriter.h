#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace zk::reportprinter {

// Files that stand or fall together, such as a report's list of pages and the pages it links to.
// Each is written aside, under a hidden name beside where it goes, and they take their names only
// once every one is whole. A set that fails, or is dropped before Commit, leaves no file of its
// own behind: neither what it wrote aside nor a file it put in place where none stood. A file
// that was there before stays as it was unless the set replaced it, and a file the set takes away
// goes only with a set that takes its place.
class FileSetWriter {
public:
    FileSetWriter() = default;
    ~FileSetWriter();
    FileSetWriter(const FileSetWriter&) = delete;
    FileSetWriter& operator=(const FileSetWriter&) = delete;

    // Writes data aside for path (through its symbolic links, as WriteWhole does). Raises the
    // file's message, naming its cause; a file of the user's marked read-only is refused so.
    void Add(const QString& path, const QByteArray& data);
    // The file at path goes when the set takes its place, as a part of an earlier set that this
    // one has no room for. A symbolic link is the link itself, which goes whatever it leads to; a
    // file protected against writing raises its message, as Add does.
    void Remove(const QString& path);
    // The files to remove are moved aside, then every file takes its name, in the order added.
    // Raises the message of one that could not; the files put in place before it where none stood
    // are taken away again and the removed ones come back.
    void Commit();

private:
    struct Entry {
        QString target;
        QString aside;
        bool existed = false;
        bool inPlace = false;
    };
    struct Removal {
        QString path;
        QString aside; // where it waits while the set takes its place
    };
    // Puts the removed files back where the set failed.
    void Restore();
    std::vector<Entry> entries_;
    std::vector<Removal> removals_;
};

} // namespace zk::reportprinter
