#include "platform/folder/LinkedFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace zk::folder {
namespace {

// The kernel follows at most this many links in one path.
constexpr int kMaxLinks = 40;

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
}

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

// The folder path lies in, every link in it followed as the kernel follows it; as written when
// it cannot be resolved. Ends with a slash.
QString RealFolder(const QString& path) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash > 0 ? path.left(slash) : slash == 0 ? "/" : ".";
    char* real = ::realpath(QFile::encodeName(folder).constData(), nullptr);
    if (!real)
        return path.left(slash + 1);
    const QString resolved = QFile::decodeName(real);
    std::free(real);
    return resolved.endsWith(QLatin1Char('/')) ? resolved : resolved + QLatin1Char('/');
}

QString FileName(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

WriteTarget writeTarget(const QString& path) {
    QString current = path;
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        const QByteArray name = QFile::encodeName(current);
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0 && errno == ELOOP)
            break; // a loop among its folders
        if (!S_ISLNK(info.st_mode)) {
            // A name as given stays as given, unless its ".." would be tidied away as text.
            const bool asGiven = followed == 0 && !path.split(QLatin1Char('/')).contains("..");
            return {asGiven ? path : RealFolder(current) + FileName(current), {}};
        }
        const QByteArray target = ReadLink(name, info.st_size);
        if (target.isEmpty())
            return {path, QStringLiteral("O caminho \"%1\" não pode ser lido: %2")
                              .arg(Shown(path), QString::fromLocal8Bit(std::strerror(errno)))};
        const QString to = QFile::decodeName(target);
        // Read from the link's real folder: text tidied, "atalho/../x" would lose the folder
        // that atalho leads to.
        current = QDir::isAbsolutePath(to) ? to : RealFolder(current) + to;
    }
    return {path, loopOfLinks(path)};
}

QString writeRefusal(const QString& path, const QString& otherwise) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return {};
    if (!(info.st_mode & S_IWUSR))
        return QStringLiteral(
                   "Não foi possível gravar o arquivo \"%1\": o arquivo é somente leitura.")
            .arg(Shown(path));
    return ::access(name.constData(), W_OK) != 0 ? otherwise : QString();
}

QString loopOfLinks(const QString& path) {
    return QStringLiteral("O caminho \"%1\" é um ciclo de links simbólicos, não um arquivo.")
        .arg(Shown(path));
}

QString linkToNothing(const QString& path) {
    // Not tidied: ".." after a link is the kernel's to resolve.
    const QString absolute =
        QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    struct stat info {};
    if (::stat(QFile::encodeName(absolute).constData(), &info) == 0 || errno != ENOENT)
        return {};
    // From the root down, the first name that is a link whose end is missing.
    for (int slash = absolute.indexOf(QLatin1Char('/'), 1);;
         slash = absolute.indexOf(QLatin1Char('/'), slash + 1)) {
        const QString prefix = slash < 0 ? absolute : absolute.left(slash);
        const QByteArray name = QFile::encodeName(prefix);
        if (::lstat(name.constData(), &info) != 0)
            return {};
        if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) != 0 && errno == ENOENT)
            return QStringLiteral("O caminho \"%1\" é um link simbólico para \"%2\", que não "
                                  "existe.")
                .arg(QDir::toNativeSeparators(prefix), QFile::decodeName(ReadLink(name, 0)));
        if (slash < 0)
            return {};
    }
}

} // namespace zk::folder
