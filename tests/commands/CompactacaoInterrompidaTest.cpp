// A compaction killed at any of its steps, on every road that compacts: after the next start the
// backup is a file of its own with what the file held before, the live file holds all it held,
// and nothing of the killed run is left.
#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/folder/ProgramFolder.h"
#include "shell/cls_Zuv.h"
#include "shell/frmCompacta.h"
#include "tests/commands/ComandoFixture.h"
#include "tests/support/MorteNoPasso.h"
#include "tests/support/ProcessoFilho.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <sys/stat.h>

namespace {

using zk::test::ComandoFixture;
using zk::test::FimDoFilho;

QByteArray Le(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct stat Info(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// Marks path with the write number n, as the user's work between two compactions would.
bool Marca(const QString& path, int n) {
    zk::db::Connection conn;
    return conn.open(path, zk::db::databaseKey()) &&
           conn.execScript("CREATE TABLE IF NOT EXISTS zk_marca (n INTEGER)") &&
           conn.exec("INSERT INTO zk_marca (n) VALUES (?)", {n});
}

// The last write number path holds; -1 when it does not open whole.
int UltimaMarca(const QString& path) {
    zk::db::Connection conn;
    if (!conn.open(path, zk::db::databaseKey()))
        return -1;
    auto rst = conn.query("select max(n) from zk_marca");
    return rst && !rst->eof() ? rst->value(0).toInt() : -1;
}

class CompactacaoInterrompida : public ComandoFixture {
protected:
    // What the program does with files at its next start, in its order: the backups first, the
    // models database opened, then the leftovers.
    void ProximoInicio() {
        gZuv.reset();
        zk::folder::detachBackups();
        gZuv = std::make_unique<cls_Zuv>();
        zk::folder::deleteOwnTempFiles();
    }

    // Names of this program's copies that a finished start must not have left.
    static QStringList Sobras(const QStringList& arquivos) {
        QStringList sobras;
        for (const QString& f : arquivos)
            for (const QString& s : {mod_Model::CaminhoParcial(f), mod_Model::CaminhoCompactado(f),
                                     mod_Model::CaminhoCompactado(f) + ".partial"})
                if (QFileInfo::exists(s))
                    sobras << s;
        const auto pastas =
            QDir(zk::folder::backupFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QFileInfo& p : pastas)
            for (const QString& n : QDir(p.filePath()).entryList({"*.partial"}, QDir::Files))
                sobras << p.filePath() + "/" + n;
        for (const QString& n :
             QDir(zk::folder::programFolder() + "/tmp").entryList(QDir::Files | QDir::Hidden))
            sobras << n;
        return sobras;
    }

    // Runs a road that compacts arquivos in a child process killed right after its first step,
    // then its second, and so on until a run ends on its own: so the kill meets the compaction
    // after the backup's link, after that link takes the backup's name (the backup then a second
    // name of the live file), after the compacted copy takes the live file's name, and between
    // all the others. antes runs in the child before the steps are counted, passos after.
    void MataEmCadaPasso(const QStringList& arquivos, const std::function<void()>& antes,
                         const std::function<void()>& passos);
};

void CompactacaoInterrompida::MataEmCadaPasso(const QStringList& arquivos,
                                              const std::function<void()>& preparo,
                                              const std::function<void()>& passos) {
    if (const QString motivo = zk::test::SemFilho(); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    // The user's work since the last compaction.
    for (const QString& f : arquivos)
        ASSERT_TRUE(Marca(f, 1)) << f.toStdString();
    bool viuSegundoNome = false; // some kill left a backup as a second name of its file
    bool terminou = false;
    for (int passo = 1; passo < 100 && !terminou; ++passo) {
        SCOPED_TRACE("killed after step " + std::to_string(passo));
        std::map<QString, QByteArray> antes, copiaAntes;
        for (const QString& f : arquivos) {
            antes[f] = Le(f);
            copiaAntes[f] = Le(mod_Model::CaminhoCopiaCompactacao(f));
        }
        const FimDoFilho fim = zk::test::MorreNoPasso(passo, [&] {
            preparo();
            passos();
        });
        ASSERT_NE(fim, FimDoFilho::Falhou);
        terminou = fim == FimDoFilho::Terminou;
        for (const QString& f : arquivos)
            viuSegundoNome = viuSegundoNome ||
                             Info(mod_Model::CaminhoCopiaCompactacao(f)).st_ino == Info(f).st_ino;

        ProximoInicio();

        ASSERT_TRUE(gZuv->Database.Connected());
        EXPECT_EQ(Sobras(arquivos), QStringList());
        for (const QString& f : arquivos) {
            SCOPED_TRACE(QFileInfo(f).fileName().toStdString());
            EXPECT_EQ(Info(f).st_nlink, nlink_t(1));
            // A file the run did not replace is as it was; one it replaced holds all it held.
            if (Le(f) != antes[f])
                EXPECT_EQ(UltimaMarca(f), 1);
            const QString backup = mod_Model::CaminhoCopiaCompactacao(f);
            if (!QFileInfo::exists(backup))
                continue; // killed before this file's first backup was made
            const struct stat info = Info(backup);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            EXPECT_EQ(info.st_nlink, nlink_t(1));
            EXPECT_NE(info.st_ino, Info(f).st_ino);
            const QByteArray copia = Le(backup);
            EXPECT_TRUE(copia == antes[f] || copia == copiaAntes[f])
                << "the backup holds the file as it was before this compaction, or the backup "
                   "of the one before";
        }
    }
    EXPECT_TRUE(terminou);
    EXPECT_TRUE(viuSegundoNome) << "no kill met the backup's riskiest step";
}

TEST_F(CompactacaoInterrompida, ClosingAStudy) {
    const QString estudo = CreateStudy("morto.zuv", 1, {"Setor A"});
    MataEmCadaPasso(
        {estudo}, [&] { Abre(estudo); }, [&] { Faz(5); });
}

TEST_F(CompactacaoInterrompida, TheOriginalAfterASaveAs) {
    const QString estudo = CreateStudy("morto.zuv", 1, {"Setor A"});
    const QString copia = folder.file("copia.zuv");
    MataEmCadaPasso(
        {estudo},
        [&] {
            QFile::remove(copia);
            Abre(estudo);
            ui.fileAnswers.push_back(copia);
        },
        [&] { Faz(4); });
}

TEST_F(CompactacaoInterrompida, TheSystemFiles) {
    QStringList sistema;
    for (int i = 0; i < frmCompacta::kPassos; ++i)
        sistema << zk::folder::findFileNoCase(zk::folder::configFolder(),
                                              QString::fromUtf8(frmCompacta::Passos()[i].arquivo));
    MataEmCadaPasso(
        sistema,
        [&] {
            ui.dialogScripts.push_back([](QDialog& dlg) {
                QTest::mouseClick(dlg.findChild<QPushButton*>("cmdCompacta"), Qt::LeftButton);
                return int(QDialog::Accepted);
            });
        },
        [&] { Faz(251); });
}

} // namespace
