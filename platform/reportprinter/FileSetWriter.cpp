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
// new file (or of target, when it is there, as a replacing save keeps them). -1 on failure.
int OpenAside(const QString& target, const struct stat* existing, QString& aside) {
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        aside = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
                QString::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(QFile::encodeName(aside).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (existing)
                ::fchmod(fd, existing->st_mode & 07777);
            return fd;
        }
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
    const int fd = OpenAside(target, existed ? &info : nullptr, aside);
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
    removals_.push_back({path, {}});
}

void FileSetWriter::Restore() {
    for (Removal& r : removals_)
        if (!r.aside.isEmpty() && std::rename(QFile::encodeName(r.aside).constData(),
                                              QFile::encodeName(r.path).constData()) == 0)
            r.aside.clear();
}

void FileSetWriter::Commit() {
    // Each goes aside, to a hidden name made first as an empty file so that the rename takes the
    // place of nothing of the user's.
    for (Removal& r : removals_) {
        QString aside;
        const int fd = OpenAside(r.path, nullptr, aside);
        if (fd >= 0)
            ::close(fd);
        if (fd < 0 || std::rename(QFile::encodeName(r.path).constData(),
                                  QFile::encodeName(aside).constData()) != 0) {
            if (fd >= 0)
                ::unlink(QFile::encodeName(aside).constData());
            const QString message = CannotWriteMessage(r.path);
            Restore();
            throw ReportPrinterError(message);
        }
        r.aside = aside;
    }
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
        Restore();
        throw ReportPrinterError(message);
    }
    for (const Removal& r : removals_)
        ::unlink(QFile::encodeName(r.aside).constData());
}

} // namespace zk::reportprinter
