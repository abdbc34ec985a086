#include "platform/reportprinter/FileSetWriter.h"

#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/PdfConverter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk::reportprinter {

namespace {

// Opens a new file beside target under a hidden name no file has, with the permission bits of a
// new file (or of target, when it is there, as a replacing save keeps them), and notes it before
// it is made. -1 on failure.
int OpenAside(const QString& target, const struct stat* existing, QString& aside,
              std::vector<std::unique_ptr<folder::CopyNote>>& notes) {
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        aside = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
                QString::number(QRandomGenerator::global()->generate(), 36);
        const QByteArray name = QFile::encodeName(aside);
        struct stat taken {};
        // A note never names a file of someone else's.
        if (::lstat(name.constData(), &taken) == 0)
            continue;
        notes.push_back(std::make_unique<folder::CopyNote>(QStringList{aside}));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (existing)
                ::fchmod(fd, existing->st_mode & 07777);
            return fd;
        }
        notes.pop_back();
        if (errno != EEXIST)
            break;
    }
    aside.clear();
    return -1;
}

} // namespace

FileSetWriter::~FileSetWriter() {
    for (const Entry& e : entries_)
        if (!e.inPlace)
            ::unlink(QFile::encodeName(e.aside).constData());
}

void FileSetWriter::Add(const QString& path, const QByteArray& data) {
    const QString target = WritePath(path);
    struct stat info {};
    const bool existed = ::lstat(QFile::encodeName(target).constData(), &info) == 0;
    if (existed && S_ISDIR(info.st_mode))
        throw ReportPrinterError(CannotWriteMessage(target));
    QString aside;
    const int fd = OpenAside(target, existed ? &info : nullptr, aside, notes_);
    if (fd < 0)
        throw ReportPrinterError(CannotWriteMessage(target));
    entries_.push_back({target, aside, existed});
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw ReportPrinterError(CannotWriteMessage(target));
    }
    const bool written = file.write(data) == data.size() && file.flush() && ::fsync(fd) == 0;
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        throw ReportPrinterError(CannotWriteMessage(target));
}

void FileSetWriter::Remove(const QString& path) {
    // Removing a link takes the link away, in a folder the set writes into anyway; what it leads
    // to stays as it is, protected or not.
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        RefuseProtected(path);
    removals_ << path;
}

void FileSetWriter::Commit() {
    for (Entry& e : entries_) {
        if (std::rename(QFile::encodeName(e.aside).constData(),
                        QFile::encodeName(e.target).constData()) == 0) {
            e.inPlace = true;
            continue;
        }
        const QString message = CannotWriteMessage(e.target);
        for (const Entry& feito : entries_)
            if (feito.inPlace && !feito.existed)
                QFile::remove(feito.target);
        throw ReportPrinterError(message);
    }
    // Only now: a run killed before leaves the earlier files by their own names. One that cannot
    // go stays, linked by nothing of the set, which stands whole.
    for (const QString& path : std::as_const(removals_))
        ::unlink(QFile::encodeName(path).constData());
}

} // namespace zk::reportprinter
