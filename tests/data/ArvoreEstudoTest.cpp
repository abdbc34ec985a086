/*
 * Builds a small study in a database copied from the model file and compares what the tree and
 * combo builders return for it. Each test adds its sectors or revisions through the fixture, then
 * calls the builders on the open database. Keys and parents are flattened to one list of strings,
 * so a single comparison covers which nodes exist, whose children they are and their order. Texts,
 * colours and images are then checked by position in that order.
 */
#include "data/ArvoreEstudo.h"
#include "data/cls_Database.h"
#include "tests/support/ZuvFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace mod_Generic;

class StudyTree : public zk::test::ZuvFixture {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // database that did not open.
    void SetUp() override {
        ZuvFixture::SetUp();
        path = CopyModel("zuv.cfg", "estudo.zuv");
        ASSERT_FALSE(path.isEmpty());
        ASSERT_TRUE(db.OpenDB(path));
        // The doubled apostrophe is SQL quoting for a single one. The study node must show the
        // name with one apostrophe again.
        ASSERT_TRUE(db.sqlExec("insert into Estudo (estu_Pkey, estu_empresa, estu_planta, "
                               "estu_tipo_fkey) values ('1', 'Refinaria D''Ávila', 'P1', '1')"));
    }
    // The study key '1' is fixed to match the row from SetUp. An ASSERT that fails here leaves
    // just this helper, and the test goes on.
    void AddSetor(const QString& key, const QString& descri) {
        ASSERT_TRUE(db.sqlExec("insert into setor (seto_pkey, seto_estu_fkey, seto_descri) "
                               "values (?, '1', ?)",
                               {key, descri}));
    }
    void AddRevisao(const QString& key, const QString& sequen, bool fechada) {
        ASSERT_TRUE(db.sqlExec("insert into Revisao (revi_pkey, revi_estu_fkey, revi_sequen, "
                               "revi_fechado) values (?, '1', ?, ?)",
                               {key, sequen, fechada ? 1 : 0}));
    }
    // Writes each node as key<parent, so a node without a parent ends in the bare sign, as in
    // "WW<".
    QStringList Chaves(const std::vector<NoArvore>& nos) {
        QStringList chaves;
        for (const NoArvore& no : nos)
            chaves << no.chave + "<" + no.pai;
        return chaves;
    }

    QString path;
    cls_Database db;
};

TEST_F(StudyTree, ListsRevisionsOldestFirstNumberedFromZero) {
    // Stored sequences need not start at zero nor be contiguous.
    AddRevisao("103", "07", false);
    // Rows go in as 07, 02, 05. Sorted by sequence they become 02, 05, 07 and are shown as 0, 1,
    // 2.
    AddRevisao("101", "02", true);
    AddRevisao("102", "05", true);
    const auto itens = ItensComboRevisao(db);
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_EQ(itens[0].texto, "Revisão 0 - Fechada");
    EXPECT_EQ(itens[0].chave, "101");
    EXPECT_EQ(itens[1].texto, "Revisão 1 - Fechada");
    EXPECT_EQ(itens[1].chave, "102");
    EXPECT_EQ(itens[2].texto, "Revisão 2 - Aberta");
    EXPECT_EQ(itens[2].chave, "103");
}

TEST_F(StudyTree, BuildsOneBranchPerSectorUnderBothReports) {
    AddSetor("001", "Bombas");
    AddSetor("002", "Tanques");
    AddSetor("003", "Caldeira");
    const auto nos = NosArvoreEstudo(db, true, true);
    // The four fixed nodes come first, then four nodes per sector, and a parent stands before its
    // children.
    QStringList esperado = {"WW<", "PP<", "RI<PP", "RS<PP"};
    for (const QString s : {"001", "002", "003"})
        esperado << "SS" + s + "<RI"
                 << "RS" + s + "<RS"
                 << "FR" + s + "<SS" + s << "DE" + s + "<SS" + s;
    EXPECT_EQ(Chaves(nos), esperado);

    EXPECT_EQ(nos[0].texto, "Revisão Aberta");
    EXPECT_EQ(nos[0].corTexto, kCorRevisaoAberta);
    EXPECT_EQ(nos[0].imagem, "");
    EXPECT_EQ(nos[1].texto, "Refinaria D'Ávila");
    EXPECT_EQ(nos[1].expandido, true);
    // Positions follow the expected list: 4 is SS001, 5 is RS001, 6 is FR001 and 7 is DE001.
    EXPECT_EQ(nos[4].texto, "Bombas");
    EXPECT_EQ(nos[4].expandido, false);
    EXPECT_EQ(nos[5].texto, "Bombas");
    EXPECT_EQ(nos[5].imagem, "DadosEstudo");
    EXPECT_EQ(nos[6].texto, "Identificação do Estudo");
    EXPECT_FALSE(nos[6].negrito);
    EXPECT_EQ(nos[7].texto, "Dados do Estudo");
}

TEST_F(StudyTree, LeavesOutResultsAndSectorsWhenTheStudyHasNone) {
    struct Caso {
        bool aberta;
        bool resultados;
        QStringList chaves;
        QString raiz;
        int cor;
    };
    const Caso casos[] = {
        {true, true, {"WW<", "PP<", "RI<PP", "RS<PP"}, "Revisão Aberta", kCorRevisaoAberta},
        {false, false, {"WW<", "PP<", "RI<PP"}, "Revisão Fechada", kCorRevisaoFechada},
    };
    for (const Caso& c : casos) {
        const auto nos = NosArvoreEstudo(db, c.aberta, c.resultados);
        EXPECT_EQ(Chaves(nos), c.chaves);
        EXPECT_EQ(nos[0].texto, c.raiz);
        EXPECT_EQ(nos[0].corTexto, c.cor);
        EXPECT_EQ(nos[0].imagem, c.aberta ? "" : "revi_fechado");
    }
    AddSetor("001", "Bombas");
    // One sector gives three nodes here instead of four, because the flag for results also drops
    // its RS001 node.
    EXPECT_EQ(Chaves(NosArvoreEstudo(db, true, false)),
              (QStringList{"WW<", "PP<", "RI<PP", "SS001<RI", "FR001<SS001", "DE001<SS001"}));
}

TEST_F(StudyTree, GivesNoNodeWithoutAStudyRow) {
    ASSERT_TRUE(db.sqlExec("delete from Estudo"));
    EXPECT_TRUE(NosArvoreEstudo(db, true, true).empty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

} // namespace
