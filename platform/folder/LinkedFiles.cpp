#include "platform/folder/LinkedFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk::folder {
namespace {

// The kernel follows at most this many links in one path.
constexpr int kMaxLinks = 40;

// The text of the link at name; empty when it cannot be read.
QByteArray ReadLink(const QByteArray& name, off_t size) {
    QByteArray target(qMax<qsizetype>(qsizetype(size), 255) + 1, '\0');
    for (;;) {
        const ssize_t n = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            return {};
        if (n < target.size()) {
            target.resize(n);
            return target;
        }
        target.resize(target.size() * 2);
    }
}

bool WriteAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// Copies the open file in to the open file out and puts out on disk.
bool CopyData(int in, int out) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return ::fsync(out) == 0;
        if (!WriteAll(out, buffer, n))
            return false;
    }
}

// Makes a rename in the folder of path durable.
void SyncFolderOf(const QByteArray& path) {
    const int slash = path.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? path.left(slash) : slash == 0 ? "/" : ".";
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString writeTarget(const QString& path) {
    QString current = path;
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        const QByteArray name = QFile::encodeName(current);
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        const QByteArray target = ReadLink(name, info.st_size);
        if (target.isEmpty())
            return {};
        const QString to = QFile::decodeName(target);
        // Not cleaned: ".." after a linked folder is the kernel's to resolve.
        const int slash = current.lastIndexOf(QLatin1Char('/'));
        current = QDir::isAbsolutePath(to) || slash < 0 ? to : current.left(slash + 1) + to;
    }
    errno = ELOOP;
    return {};
}

bool ownCopy(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat own {};
    if (::lstat(name.constData(), &own) != 0)
        return false;
    if (S_ISREG(own.st_mode) && own.st_nlink == 1)
        return true;
    // Not blocking on a pipe a link might lead to; only a regular file's data is copied.
    const int in = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return false;
    struct stat data {};
    QByteArray partial = name + ".XXXXXX.partial";
    int out = -1;
    bool copied = false;
    if (::fstat(in, &data) == 0 && S_ISREG(data.st_mode)) {
        out = ::mkostemps(partial.data(), 8, O_CLOEXEC);
        copied = out >= 0 && ::fchmod(out, data.st_mode & 0777) == 0 && CopyData(in, out);
    }
    ::close(in);
    if (out >= 0 && ::close(out) != 0)
        copied = false;
    if (copied && std::rename(partial.constData(), name.constData()) == 0) {
        SyncFolderOf(name);
        return true;
    }
    if (out >= 0)
        ::unlink(partial.constData());
    return false;
}

} // namespace zk::folder
