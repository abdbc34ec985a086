#include "platform/folder/WholeCopy.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk::folder {
namespace {

bool WriteAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// A file system whose folders take no sync (VirtualBox's shared folders, some network and FUSE
// mounts) says so with these; it keeps its folders in its own way, and nothing more can be done
// here, as the database engines also hold. Any other error is a disk that failed.
bool SyncNotOffered(int error) {
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP;
}

// Puts the folder of path on disk, so a rename in it outlives a power cut.
bool SyncFolderOf(const QByteArray& path) {
    const int slash = path.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? path.left(slash) : slash == 0 ? "/" : ".";
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return rc == 0 || SyncNotOffered(error);
}

void Failed(CopyFailure* failure, CopyFailure::Step step, int error) {
    if (failure)
        *failure = {step, error, error ? QString::fromLocal8Bit(std::strerror(error)) : ""};
    errno = error;
}

} // namespace

bool putInPlace(const QString& partial, const QString& target, CopyFailure* failure) {
    const QByteArray from = QFile::encodeName(partial);
    const QByteArray to = QFile::encodeName(target);
    if (std::rename(from.constData(), to.constData()) != 0) {
        const int error = errno;
        ::unlink(from.constData());
        Failed(failure, CopyFailure::Step::Rename, error);
        return false;
    }
    if (SyncFolderOf(to))
        return true;
    Failed(failure, CopyFailure::Step::SyncFolder, errno);
    return false;
}

bool copyWhole(const QString& source, const QString& target, const QString& partial, int mode,
               CopyFailure* failure, const std::function<bool(const QString&)>& accept) {
    using Step = CopyFailure::Step;
    const QByteArray partialName = QFile::encodeName(partial);
    int in = -1;
    int out = -1;
    auto fail = [&](Step step) {
        const int error = step == Step::Accept ? 0 : errno;
        if (in >= 0)
            ::close(in);
        if (out >= 0) {
            ::close(out);
            ::unlink(partialName.constData());
        }
        Failed(failure, step, error);
        return false;
    };
    // Not blocking on a pipe that the name might be.
    in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return fail(Step::OpenSource);
    struct stat info {};
    if (::fstat(in, &info) != 0)
        return fail(Step::Read);
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return fail(Step::OpenSource);
    }
    ::unlink(partialName.constData());
    out = ::open(partialName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                 mode >= 0 ? 0600 : 0666);
    if (out < 0)
        return fail(Step::Create);
    // A folder that keeps no modes (a FAT disk) refuses this; the copy is private from 0600.
    if (mode >= 0)
        ::fchmod(out, mode_t(mode));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(Step::Read);
        if (n == 0)
            break;
        if (!WriteAll(out, buffer, n))
            return fail(Step::Write);
    }
    if (::fsync(out) != 0)
        return fail(Step::Write);
    ::close(in);
    in = -1;
    const int closed = ::close(out);
    out = -1;
    if (closed != 0) {
        const int error = errno;
        ::unlink(partialName.constData());
        errno = error;
        return fail(Step::Write);
    }
    bool accepted = true;
    if (accept) {
        try {
            accepted = accept(partial);
        } catch (...) {
            ::unlink(partialName.constData());
            throw;
        }
    }
    if (!accepted) {
        ::unlink(partialName.constData());
        return fail(Step::Accept);
    }
    return putInPlace(partial, target, failure);
}

} // namespace zk::folder
