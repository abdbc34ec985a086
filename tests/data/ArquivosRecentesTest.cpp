#include "data/ArquivosRecentes.h"
#include "shell/cls_Zuv.h"
#include "tests/support/ZuvFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace mod_Generic;

class RecentFiles : public zk::test::ZuvFixture {
protected:
    cls_Database& db() { return gZuv->Database; }
    QStringList Chaves() {
        QStringList chaves;
        Recordset rst;
        if (db().OpenRst(rst, "select file_pkey, file_path from files order by file_pkey"))
            for (; !rst->eof(); rst->moveNext())
                chaves << rst->value(0).toString() + "=" + rst->value(1).toString();
        return chaves;
    }
};

TEST_F(RecentFiles, KeepsTheFourNewestAndReusesTheOldestKey) {
    EXPECT_TRUE(ArquivosRecentes(db()).isEmpty());
    const QStringList paths = {"/e/a.zuv", "/e/b.pha", "/e/O'Brien.fme",
                               "/e/d.hac", "/e/e.whf", "/e/f.chl"};
    for (int i = 0; i < 4; ++i)
        RegistraArquivoRecente(db(), paths[i]);
    EXPECT_EQ(Chaves(),
              (QStringList{"1=/e/a.zuv", "2=/e/b.pha", "3=/e/O'Brien.fme", "4=/e/d.hac"}));
    EXPECT_EQ(ArquivosRecentes(db()),
              (QStringList{"/e/d.hac", "/e/O'Brien.fme", "/e/b.pha", "/e/a.zuv"}));

    RegistraArquivoRecente(db(), paths[4]); // replaces a.zuv, the oldest
    RegistraArquivoRecente(db(), paths[5]); // replaces b.pha
    EXPECT_EQ(Chaves(),
              (QStringList{"1=/e/e.whf", "2=/e/f.chl", "3=/e/O'Brien.fme", "4=/e/d.hac"}));
    EXPECT_EQ(ArquivosRecentes(db()),
              (QStringList{"/e/f.chl", "/e/e.whf", "/e/d.hac", "/e/O'Brien.fme"}));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(RecentFiles, ReopeningMovesAFileToTheTopWithItsKey) {
    for (const QString p : {"/e/a.zuv", "/e/b.zuv", "/e/c.zuv"})
        RegistraArquivoRecente(db(), p);
    RegistraArquivoRecente(db(), "/e/a.zuv");
    EXPECT_EQ(ArquivosRecentes(db()), (QStringList{"/e/a.zuv", "/e/c.zuv", "/e/b.zuv"}));
    EXPECT_EQ(Chaves(), (QStringList{"1=/e/a.zuv", "2=/e/b.zuv", "3=/e/c.zuv"}));
}

TEST_F(RecentFiles, PathsThatDifferInCaseAreTwoFiles) {
    RegistraArquivoRecente(db(), "/e/Estudo.zuv");
    RegistraArquivoRecente(db(), "/e/estudo.zuv");
    EXPECT_EQ(ArquivosRecentes(db()), (QStringList{"/e/estudo.zuv", "/e/Estudo.zuv"}));
}

// The current folder for the life of the object.
class PastaAtual {
public:
    explicit PastaAtual(const QString& pasta) : antes_(QDir::currentPath()) {
        QDir::setCurrent(pasta);
    }
    ~PastaAtual() { QDir::setCurrent(antes_); }
    PastaAtual(const PastaAtual&) = delete;
    PastaAtual& operator=(const PastaAtual&) = delete;

private:
    QString antes_;
};

// A file named relative to the folder the program was started in is kept by its whole path,
// as the system resolves it: "." and doubled separators go, a ".." leaves the folder a link
// leads to, and a link keeps its own name, not the file's it leads to. Either name of one file
// gives one entry.
TEST_F(RecentFiles, ARelativePathIsKeptWholeAsTheSystemResolvesIt) {
    const QString base = QFileInfo(folder.file("raiz")).absoluteFilePath();
    for (const char* pasta : {"estudos/sub", "real/meus", "outra"})
        ASSERT_TRUE(QDir().mkpath(base + "/" + pasta));
    ASSERT_EQ(::symlink("../real/meus", QFile::encodeName(base + "/estudos/atalho").constData()),
              0);
    ASSERT_EQ(
        ::symlink("../outra/x.zuv", QFile::encodeName(base + "/estudos/link.zuv").constData()), 0);
    const QString raiz = QFileInfo(base).canonicalFilePath();
    const PastaAtual atual(raiz + "/estudos");
    const struct {
        const char* digitado;
        const char* guardado; // below the root
    } casos[] = {
        {"inspecao.chl", "/estudos/inspecao.chl"},
        {"./sub//inspecao.chl", "/estudos/sub/inspecao.chl"},
        {"../outra/x.zuv", "/outra/x.zuv"},
        {"atalho/../y.zuv", "/real/y.zuv"}, // where the kernel goes, not "estudos/y.zuv"
        {"link.zuv", "/estudos/link.zuv"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        RegistraArquivoRecente(db(), c.digitado);
        EXPECT_EQ(ArquivosRecentes(db()).value(0), raiz + c.guardado);
    }
    RegistraArquivoRecente(db(), raiz + "/estudos/link.zuv");
    RegistraArquivoRecente(db(), "inspecao.chl");
    EXPECT_EQ(ArquivosRecentes(db()),
              (QStringList{raiz + "/estudos/inspecao.chl", raiz + "/estudos/link.zuv",
                           raiz + "/real/y.zuv", raiz + "/outra/x.zuv"}));
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A relative path stored by an earlier version names no folder: it is not listed, where it
// would open a file of that name in whatever folder the program was started from, and it is
// the first entry a new file replaces.
TEST_F(RecentFiles, ARelativeEntryStoredEarlierIsNotListedAndIsReplacedFirst) {
    const char* linhas[][3] = {{"1", "/e/a.zuv", "2024-01-01T10:00:00"},
                               {"2", "inspecao.chl", "2024-01-04T10:00:00"},
                               {"3", "/e/c.zuv", "2024-01-02T10:00:00"},
                               {"4", "/e/d.zuv", "2024-01-03T10:00:00"}};
    for (const auto& l : linhas)
        ASSERT_TRUE(db().sqlExec("insert into files (file_pkey, file_path, file_data) "
                                 "values (?, ?, ?)",
                                 {l[0], l[1], QDateTime::fromString(l[2], Qt::ISODate)}));
    EXPECT_EQ(ArquivosRecentes(db()), (QStringList{"/e/d.zuv", "/e/c.zuv", "/e/a.zuv"}));
    RegistraArquivoRecente(db(), "/e/novo.zuv");
    EXPECT_EQ(Chaves(), (QStringList{"1=/e/a.zuv", "2=/e/novo.zuv", "3=/e/c.zuv", "4=/e/d.zuv"}));
    EXPECT_EQ(ArquivosRecentes(db()),
              (QStringList{"/e/novo.zuv", "/e/d.zuv", "/e/c.zuv", "/e/a.zuv"}));
}

} // namespace
