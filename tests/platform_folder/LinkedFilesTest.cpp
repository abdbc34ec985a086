// Files reached through symbolic links, and backups that must be files of their own.
#include "platform/folder/LinkedFiles.h"
#include "platform/folder/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Link(const QString& target, const QString& link) {
    QDir().mkpath(QFileInfo(link).absolutePath());
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0)
        << link.toStdString();
}

struct stat Lstat(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

TEST(WriteTarget, FollowsEveryLinkToTheFileWhereAWriteLands) {
    QTemporaryDir dir;
    const QString d = dir.path();
    Write(d + "/real/estudo.zuv", "x");
    Link("real/estudo.zuv", d + "/relativo.zuv");
    Link(d + "/real/estudo.zuv", d + "/absoluto.zuv");
    Link("relativo.zuv", d + "/cadeia.zuv");
    Link("../relativo.zuv", d + "/sub/acima.zuv");
    Link("real/nenhum.zuv", d + "/pendente.zuv");
    Link("real", d + "/pasta");
    Link("ciclo2.zuv", d + "/ciclo1.zuv");
    Link("ciclo1.zuv", d + "/ciclo2.zuv");
    Link("proprio.zuv", d + "/proprio.zuv");

    const struct {
        const char* caso;
        QString path;
        QString target; // empty: none
    } casos[] = {
        {"a file", d + "/real/estudo.zuv", d + "/real/estudo.zuv"},
        {"no file yet", d + "/novo.zuv", d + "/novo.zuv"},
        {"a relative link", d + "/relativo.zuv", d + "/real/estudo.zuv"},
        {"an absolute link", d + "/absoluto.zuv", d + "/real/estudo.zuv"},
        {"a chain of links", d + "/cadeia.zuv", d + "/real/estudo.zuv"},
        {"a link read from its own folder", d + "/sub/acima.zuv", d + "/sub/../real/estudo.zuv"},
        {"a link to a missing file", d + "/pendente.zuv", d + "/real/nenhum.zuv"},
        {"a file in a linked folder", d + "/pasta/estudo.zuv", d + "/pasta/estudo.zuv"},
        {"a loop", d + "/ciclo1.zuv", ""},
        {"a link to itself", d + "/proprio.zuv", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        errno = 0;
        const QString target = zk::folder::writeTarget(c.path);
        EXPECT_EQ(target, c.target);
        if (c.target.isEmpty())
            EXPECT_EQ(errno, ELOOP);
        else
            EXPECT_EQ(QFileInfo(target).canonicalFilePath(),
                      QFileInfo(c.target).canonicalFilePath());
    }
}

// A backup that shares its data with the live file, by a second name or a symbolic link, takes
// every write of it; the start makes it a copy of its own and leaves every other file alone.
TEST(DetachBackups, MakesEachBackupThatFollowsAnotherFileACopyOfItsOwn) {
    QTemporaryDir root;
    zk::folder::setProgramFolder(root.path());
    const QString vivo = root.filePath("estudos/vivo.zuv");
    const QString pasta = zk::folder::backupFolder() + "/0123456789abcdef/";
    Write(vivo, "antes da compactação");
    QDir().mkpath(pasta);
    ::chmod(QFile::encodeName(vivo).constData(), 0640);
    ASSERT_EQ(::link(QFile::encodeName(vivo).constData(),
                     QFile::encodeName(pasta + "segundo-nome.zuv").constData()),
              0);
    Link(vivo, pasta + "link.zuv");
    Link(root.filePath("estudos/nenhum.zuv"), pasta + "pendente.zuv");
    Write(pasta + "proprio.zuv", "uma cópia");
    const ino_t proprio = Lstat(pasta + "proprio.zuv").st_ino;
    // An unfinished backup is the start's to remove afterwards, never to keep.
    ASSERT_EQ(::link(QFile::encodeName(vivo).constData(),
                     QFile::encodeName(pasta + "parcial.zuv.partial").constData()),
              0);

    zk::folder::detachBackups();

    for (const char* nome : {"segundo-nome.zuv", "link.zuv"}) {
        SCOPED_TRACE(nome);
        const struct stat info = Lstat(pasta + nome);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_nlink, nlink_t(1));
        EXPECT_NE(info.st_ino, Lstat(vivo).st_ino);
        EXPECT_EQ(info.st_mode & 0777, 0640u);
        EXPECT_EQ(Read(pasta + nome), "antes da compactação");
    }
    EXPECT_FALSE(QFileInfo(pasta + "pendente.zuv").isSymLink()) << "a link to nothing goes";
    EXPECT_EQ(Lstat(pasta + "proprio.zuv").st_ino, proprio);
    EXPECT_EQ(Lstat(pasta + "parcial.zuv.partial").st_ino, Lstat(vivo).st_ino);
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"link.zuv", "parcial.zuv.partial", "proprio.zuv", "segundo-nome.zuv"}));

    // The live file's later writes stay out of its backups.
    Write(vivo, "depois");
    EXPECT_EQ(Read(pasta + "segundo-nome.zuv"), "antes da compactação");
    EXPECT_EQ(Read(pasta + "link.zuv"), "antes da compactação");
}

} // namespace
