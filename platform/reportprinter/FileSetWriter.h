#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace zk::reportprinter {

// Files that stand or fall together, such as a report's list of pages and the pages it links to.
// Each is written aside, under a hidden name beside where it goes, and they take their names only
// once every one is whole. A set that fails, or is dropped before Commit, leaves no file of its
// own behind: neither what it wrote aside nor a file it put in place where none stood. A file
// that was there before stays as it was unless the set replaced it.
class FileSetWriter {
public:
    FileSetWriter() = default;
    ~FileSetWriter();
    FileSetWriter(const FileSetWriter&) = delete;
    FileSetWriter& operator=(const FileSetWriter&) = delete;

    // Writes data aside for path (through its symbolic links, as WriteWhole does). Raises the
    // file's message, naming its cause; a file of the user's marked read-only is refused so.
    void Add(const QString& path, const QByteArray& data);
    // Every file takes its name, in the order added. Raises the message of one that could not;
    // the files put in place before it where none stood are taken away again.
    void Commit();

private:
    struct Entry {
        QString target;
        QString aside;
        bool existed = false;
        bool inPlace = false;
    };
    std::vector<Entry> entries_;
};

} // namespace zk::reportprinter
