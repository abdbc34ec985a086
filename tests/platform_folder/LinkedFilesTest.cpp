// Files reached through symbolic links, and backups that must be files of their own.
#include "platform/folder/LinkedFiles.h"
#include "platform/folder/ProgramFolder.h"
#include "tests/support/RetratoDeArquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using zk::test::Arvore;
using zk::test::Retrato;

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
    const QString d = QDir(dir.path()).canonicalPath();
    Write(d + "/real/estudo.zuv", "x");
    Write(d + "/real/compartilhada/alvo.zuv", "x");
    Link("real/estudo.zuv", d + "/relativo.zuv");
    Link(d + "/real/estudo.zuv", d + "/absoluto.zuv");
    Link("relativo.zuv", d + "/cadeia.zuv");
    Link("../relativo.zuv", d + "/sub/acima.zuv");
    Link("real/nenhum.zuv", d + "/pendente.zuv");
    Link("real", d + "/pasta");
    // ".." read from the folder the link really lies in, not from the name it was reached by.
    Link("real/meus", d + "/atalho");
    Link("../compartilhada/alvo.zuv", d + "/real/meus/link.zuv");
    Link(d + "/atalho/../compartilhada/alvo.zuv", d + "/absoluto-atalho.zuv");
    Link("ciclo2.zuv", d + "/ciclo1.zuv");
    Link("ciclo1.zuv", d + "/ciclo2.zuv");
    Link("proprio.zuv", d + "/proprio.zuv");
    Link("laco", d + "/laco");

    const QString ciclo = "O caminho \"%1\" é um ciclo de links simbólicos, não um arquivo.";
    const struct {
        const char* caso;
        QString path;
        QString target;  // where the write lands
        QString refusal; // why it lands nowhere
    } casos[] = {
        {"a file", d + "/real/estudo.zuv", d + "/real/estudo.zuv", ""},
        {"no file yet", d + "/novo.zuv", d + "/novo.zuv", ""},
        {"a relative link", d + "/relativo.zuv", d + "/real/estudo.zuv", ""},
        {"an absolute link", d + "/absoluto.zuv", d + "/real/estudo.zuv", ""},
        {"a chain of links", d + "/cadeia.zuv", d + "/real/estudo.zuv", ""},
        {"a link read from its own folder", d + "/sub/acima.zuv", d + "/real/estudo.zuv", ""},
        {"a link to a missing file", d + "/pendente.zuv", d + "/real/nenhum.zuv", ""},
        {"a file in a linked folder", d + "/pasta/estudo.zuv", d + "/pasta/estudo.zuv", ""},
        {"a relative link with .. in a linked folder", d + "/atalho/link.zuv",
         d + "/real/compartilhada/alvo.zuv", ""},
        {"a file reached by .. after a linked folder", d + "/atalho/../compartilhada/alvo.zuv",
         d + "/real/compartilhada/alvo.zuv", ""},
        {"a link to a path with .. after a linked folder", d + "/absoluto-atalho.zuv",
         d + "/real/compartilhada/alvo.zuv", ""},
        {"a loop", d + "/ciclo1.zuv", d + "/ciclo1.zuv", ciclo.arg(d + "/ciclo1.zuv")},
        {"a link to itself", d + "/proprio.zuv", d + "/proprio.zuv", ciclo.arg(d + "/proprio.zuv")},
        {"a loop among its folders", d + "/laco/estudo.zuv", d + "/laco/estudo.zuv",
         ciclo.arg(d + "/laco/estudo.zuv")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const zk::folder::WriteTarget target = zk::folder::writeTarget(c.path);
        EXPECT_EQ(target.path.toStdString(), c.target.toStdString());
        EXPECT_EQ(target.refusal.toStdString(), c.refusal.toStdString());
        // What every caller does with it: the folder the file is replaced in.
        if (c.refusal.isEmpty())
            EXPECT_EQ(QFileInfo(target.path).absolutePath().toStdString(),
                      QFileInfo(c.target).absolutePath().toStdString());
    }
}

// A path that names nothing because a link on its way leads nowhere names that link.
TEST(LinkToNothing, NamesTheLinkOnThePathThatLeadsNowhere) {
    QTemporaryDir dir;
    const QString d = QDir(dir.path()).canonicalPath();
    Write(d + "/real/estudo.zuv", "x");
    Link(d + "/disco/config", d + "/config");
    Link("nenhum.zuv", d + "/real/pendente.zuv");
    Link("real", d + "/pasta");
    const QString texto = "O caminho \"%1\" é um link simbólico para \"%2\", que não existe.";
    const struct {
        const char* caso;
        QString path;
        QString motivo;
    } casos[] = {
        {"a folder linked to nothing", d + "/config/ModelsZUV.cfg",
         texto.arg(d + "/config", d + "/disco/config")},
        {"a file linked to nothing", d + "/pasta/pendente.zuv",
         texto.arg(d + "/pasta/pendente.zuv", "nenhum.zuv")},
        {"a file that is not there", d + "/pasta/nenhum.zuv", ""},
        {"a file that is there", d + "/pasta/estudo.zuv", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(zk::folder::linkToNothing(c.path).toStdString(), c.motivo.toStdString());
    }
}

// A link where the program would make a folder of its backups is named with where it leads and
// why it is not used, whether it leads to a folder or a file; a link to nothing is named by
// linkToNothing, and a real place needs no word.
TEST(BackupLinkRefused, NamesALinkThatLeadsSomewhereAndWhyItIsNotUsed) {
    QTemporaryDir dir;
    const QString d = QDir(dir.path()).canonicalPath();
    const QString compacta = d + "/Compacta/";
    QDir().mkpath(d + "/usuario/fotos");
    Write(d + "/usuario/nota.txt", "x");
    QDir().mkpath(compacta + "00112233445566ff");
    Link(d + "/usuario/fotos", compacta + "0123456789abcdef");
    Link("../usuario/nota.txt", compacta + "fedcba9876543210");
    Link(d + "/desmontado", compacta + "aaaaaaaaaaaaaaaa");
    const QString texto = "O caminho \"%1\" é um link simbólico para \"%2\". As cópias da "
                          "compactação são gravadas somente em pastas do próprio programa, nunca "
                          "através de um link, para não alterar pastas ou arquivos do usuário.";
    const struct {
        const char* caso;
        QString place;
        QString motivo;
    } casos[] = {
        {"a link to a folder", compacta + "0123456789abcdef",
         texto.arg(compacta + "0123456789abcdef", d + "/usuario/fotos")},
        {"a relative link to a file", compacta + "fedcba9876543210",
         texto.arg(compacta + "fedcba9876543210", d + "/usuario/nota.txt")},
        {"a link to nothing", compacta + "aaaaaaaaaaaaaaaa", ""},
        {"a real folder", compacta + "00112233445566ff", ""},
        {"nothing there", compacta + "bbbbbbbbbbbbbbbb", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(zk::folder::backupLinkRefused(c.place).toStdString(), c.motivo.toStdString());
    }
}

// A backup that shares its data with the live file by a second name takes every write of it;
// the start makes it a copy of its own. A link is none of the program's and stays a link.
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
    // An unfinished backup is the start's to remove afterwards, never to keep.
    ASSERT_EQ(::link(QFile::encodeName(vivo).constData(),
                     QFile::encodeName(pasta + "parcial.zuv.partial").constData()),
              0);
    QStringList intocados;
    for (const char* nome : {"link.zuv", "pendente.zuv", "proprio.zuv"})
        intocados << Retrato(pasta + nome);

    zk::folder::detachBackups();

    const struct stat info = Lstat(pasta + "segundo-nome.zuv");
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_nlink, nlink_t(1));
    EXPECT_NE(info.st_ino, Lstat(vivo).st_ino);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Read(pasta + "segundo-nome.zuv"), "antes da compactação");
    QStringList depois;
    for (const char* nome : {"link.zuv", "pendente.zuv", "proprio.zuv"})
        depois << Retrato(pasta + nome);
    EXPECT_EQ(depois.join('\n').toStdString(), intocados.join('\n').toStdString());
    EXPECT_EQ(Lstat(pasta + "parcial.zuv.partial").st_ino, Lstat(vivo).st_ino);
    EXPECT_EQ(
        QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System).join(' ').toStdString(),
        "link.zuv parcial.zuv.partial pendente.zuv proprio.zuv segundo-nome.zuv");

    // The live file's later writes stay out of its backup.
    Write(vivo, "depois");
    EXPECT_EQ(Read(pasta + "segundo-nome.zuv"), "antes da compactação");
}

// The start touches only what the program made: the folders it names inside Compacta/ (real
// folders) and the names it gives there. Whatever a link below Compacta/ reaches is the user's
// and stays exactly as it was: its unfinished-looking files, its links and its pairs of names.
// Compacta/ itself may be a link, to keep the backups on another disk.
TEST(StartTidy, LeavesWhatALinkBelowCompactaReachesAsItWas) {
    // The user's folder, as a user keeps one.
    auto PastaDoUsuario = [](const QString& pasta) {
        Write(pasta + "/relatorio.zuv.partial", "do usuário");
        Write(pasta + "/tmp123.tmp", "do usuário");
        Write(pasta + "/dados.zuv", "dados");
        Link("dados.zuv", pasta + "/atalho.zuv");
        Link("sumiu.zuv", pasta + "/pendente.zuv");
        ASSERT_EQ(::link(QFile::encodeName(pasta + "/dados.zuv").constData(),
                         QFile::encodeName(pasta + "/par.zuv").constData()),
                  0);
    };
    const struct {
        const char* caso;
        QString compacta; // where Compacta/ leads, below the user's folder; empty: a real one
        QString linked;   // a link inside Compacta/ to the user's folder; empty: none
        QString sub;      // the user's files, below the user's folder
    } casos[] = {
        {"Compacta/ a link to the user's folder", "backups", "", "backups/fotos"},
        {"a link inside Compacta/ to the user's folder", "", "documentos", "docs"},
        {"a link inside Compacta/ named as the program's folders", "", "fedcba9876543210", "docs"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir root, usuario;
        const QString u = usuario.path();
        QDir().mkpath(u + "/" + c.sub);
        PastaDoUsuario(u + "/" + c.sub);
        if (!c.compacta.isEmpty())
            Link(u + "/" + c.compacta, root.filePath("Compacta"));
        zk::folder::setProgramFolder(root.path());
        if (!c.linked.isEmpty())
            Link(u + "/" + c.sub, zk::folder::backupFolder() + "/" + c.linked);
        // The program's own, in a real folder of its own beside them: tidied as ever.
        const QString nossa = zk::folder::backupFolder() + "/00112233445566ff/";
        Write(root.filePath("estudos/vivo.zuv"), "vivo");
        QDir().mkpath(nossa);
        ASSERT_EQ(::link(QFile::encodeName(root.filePath("estudos/vivo.zuv")).constData(),
                         QFile::encodeName(nossa + "vivo.zuv").constData()),
                  0);
        Write(nossa + "morto.zuv.partial", "sobra");
        const QStringList antes = Arvore(u + "/" + c.sub);

        zk::folder::deleteOwnTempFiles();
        zk::folder::detachBackups();

        EXPECT_EQ(Arvore(u + "/" + c.sub).join('\n').toStdString(), antes.join('\n').toStdString());
        EXPECT_TRUE(QFileInfo(root.filePath("Compacta")).isSymLink() == !c.compacta.isEmpty());
        EXPECT_EQ(Lstat(nossa + "vivo.zuv").st_nlink, nlink_t(1));
        EXPECT_EQ(Read(nossa + "vivo.zuv"), "vivo");
        EXPECT_FALSE(QFileInfo::exists(nossa + "morto.zuv.partial"));
    }
}

} // namespace
