// A study kept in a shared folder and reached through a symbolic link from the user's own: the
// menu's roads write where the link leads, the link stays a link, and the recent files keep the
// name the user opened.
#include "data/ArquivosRecentes.h"
#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "tests/commands/ComandoFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using zk::test::ComandoFixture;

QString TextoDoLink(const QString& path) {
    char texto[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), texto, sizeof texto);
    return n > 0 ? QFile::decodeName(QByteArray(texto, int(n))) : QString();
}

// The company a study file holds, read with a connection of its own.
QString EmpresaNoArquivo(const QString& path) {
    zk::db::Connection conn;
    if (!conn.open(path, zk::db::databaseKey()))
        return QStringLiteral("(does not open)");
    auto rst = conn.query("select estu_empresa from estudo");
    return rst && !rst->eof() ? rst->value(0).toString() : QString();
}

class EstudoPorLink : public ComandoFixture {
protected:
    void Link(const QString& texto, const QString& link) {
        QDir().mkpath(QFileInfo(link).absolutePath());
        ASSERT_EQ(
            ::symlink(QFile::encodeName(texto).constData(), QFile::encodeName(link).constData()),
            0);
    }
    void Digita(const QString& empresa) {
        ASSERT_TRUE(gEstudo->Database->sqlExec("update estudo set estu_empresa = ?",
                                               QVariantList{empresa}));
    }
    // The backup of path is a file of its own, not a link nor a second name of the file.
    void BackupProprio(const QString& path) {
        const QString backup = mod_Model::CaminhoCopiaCompactacao(path);
        struct stat b {
        }, f{};
        ASSERT_EQ(::lstat(QFile::encodeName(backup).constData(), &b), 0);
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &f), 0);
        EXPECT_TRUE(S_ISREG(b.st_mode));
        EXPECT_EQ(b.st_nlink, nlink_t(1));
        EXPECT_NE(b.st_ino, f.st_ino);
    }
};

TEST_F(EstudoPorLink, EveryMenuRoadWritesWhereTheLinkLeadsAndKeepsTheLink) {
    QDir().mkpath(folder.file("compartilhada"));
    const QString alvo = CreateStudy("compartilhada/alvo.whf", 6, {"Setor A"});
    const QString outroAlvo = CreateStudy("compartilhada/outro.whf", 6);
    const QString link = folder.file("meus/link.whf");
    const QString outroLink = folder.file("meus/outro.whf");
    Link("../compartilhada/alvo.whf", link);
    Link("../compartilhada/outro.whf", outroLink);

    // Opened, written, closed, through the link.
    Abre(link);
    EXPECT_EQ(w->windowTitle(), "ZUV-KEL - link.whf");
    EXPECT_EQ(mod_Generic::ArquivosRecentes(gZuv->Database).value(0), link);
    Digita("primeira edicao");
    Faz(5);
    EXPECT_EQ(TextoDoLink(link), "../compartilhada/alvo.whf");
    EXPECT_EQ(EmpresaNoArquivo(alvo), "primeira edicao");
    BackupProprio(alvo);

    // Again from the recent files, which name the link.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->mnuArquivoSep1_Click(1);
    ASSERT_EQ(gEstudo->FileName(), link);
    Digita("segunda edicao");
    Faz(5);
    EXPECT_EQ(TextoDoLink(link), "../compartilhada/alvo.whf");
    EXPECT_EQ(EmpresaNoArquivo(alvo), "segunda edicao");
    EXPECT_EQ(EmpresaNoArquivo(mod_Model::CaminhoCopiaCompactacao(link)), "segunda edicao");
    BackupProprio(alvo);

    // Saved as a new file: the original, compacted through its link, stays where it was.
    Abre(link);
    const QString copia = folder.file("meus/copia.whf");
    ui.fileAnswers.push_back(copia);
    Faz(4);
    ASSERT_EQ(gEstudo->FileName(), copia);
    EXPECT_EQ(TextoDoLink(link), "../compartilhada/alvo.whf");
    EXPECT_EQ(EmpresaNoArquivo(alvo), "segunda edicao");
    BackupProprio(alvo);

    // Saved as onto another link: the file it leads to takes the copy.
    Digita("terceira edicao");
    ui.fileAnswers.push_back(outroLink);
    ui.messageAnswers.push_back(zk::ui::vbYes);
    Faz(4);
    EXPECT_EQ(ui.lastPrompt(), "Deseja substituir o arquivo existente?");
    ASSERT_EQ(gEstudo->FileName(), outroLink);
    EXPECT_EQ(mod_Generic::ArquivosRecentes(gZuv->Database).value(0), outroLink);
    Digita("quarta edicao");
    Faz(5);
    EXPECT_EQ(TextoDoLink(outroLink), "../compartilhada/outro.whf");
    EXPECT_EQ(EmpresaNoArquivo(outroAlvo), "quarta edicao");
    EXPECT_EQ(EmpresaNoArquivo(copia), "terceira edicao");
    EXPECT_EQ(QDir(folder.file("meus")).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"copia.whf", "link.whf", "outro.whf"}));
    EXPECT_EQ(
        QDir(folder.file("compartilhada")).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList({"alvo.whf", "outro.whf"}));
}

} // namespace
