/*
 * Turns a directory tree into lines of text and compares two such listings. Times are not part of
 * a line, so rewriting a file in place with the same bytes shows no change, while replacing it by
 * a rename shows through its new inode number.
 */
#include "tests/support/RetratoDeArquivos.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace zk::test {

QString Retrato(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    char texto[4096];
    // Fails with -1 on anything but a link, which leaves the fourth field empty.
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), texto, sizeof texto);
    QByteArray digest;
    QFile f(path);
    // The mode comes from the entry itself, so a link is not opened and followed, nor a FIFO,
    // which could block.
    if (S_ISREG(info.st_mode) && f.open(QIODevice::ReadOnly)) {
        QCryptographicHash md5(QCryptographicHash::Md5);
        md5.addData(&f);
        digest = md5.result().toHex();
    }
    // The mode is in octal: a plain file with permissions 0644 gives 100644.
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(info.st_ino)
        .arg(info.st_nlink)
        .arg(info.st_mode, 0, 8)
        .arg(n > 0 ? QString::fromUtf8(texto, int(n)) : QString())
        .arg(QString::fromLatin1(digest));
}

QStringList Arvore(const QString& root) {
    QStringList out;
    const auto entries = QDir(root).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot);
    for (const QFileInfo& fi : entries) {
        // isDir() is also true for a link to a folder; without the second test the walk would
        // follow it, perhaps in a loop.
        if (fi.isDir() && !fi.isSymLink())
            out << Arvore(fi.filePath());
        else
            out << fi.filePath() + " " + Retrato(fi.filePath());
    }
    return out;
}

QStringList Mudados(const QString& root, const QStringList& antes, const QStringList& depois) {
    // Each line is the entry's path, then its Retrato.
    const auto porCaminho = [&](const QStringList& arvore) {
        std::map<QString, QString> m;
        // Cut at the first blank: under root /r, the line "/r/a/b 12 1 ..." gives the key a/b and
        // the value "12 1 ...".
        for (const QString& linha : arvore)
            m[QDir(root).relativeFilePath(linha.section(u' ', 0, 0))] = linha.section(u' ', 1);
        return m;
    };
    const std::map<QString, QString> a = porCaminho(antes), d = porCaminho(depois);
    QStringList mudados;
    // This pass finds what was changed or removed and the next only what is new, so no name is
    // listed twice.
    for (const auto& [nome, retrato] : a)
        if (!d.count(nome) || d.at(nome) != retrato)
            mudados << nome;
    for (const auto& [nome, retrato] : d)
        if (!a.count(nome))
            mudados << nome;
    mudados.sort();
    return mudados;
}

} // namespace zk::test
