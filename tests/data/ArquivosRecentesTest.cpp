#include "data/ArquivosRecentes.h"
#include "shell/cls_Zuv.h"
#include "tests/support/ZuvFixture.h"

#include <gtest/gtest.h>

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

} // namespace
