/*
 * Checks the colours that mark what changed in a worksheet since the previous revision. The rule
 * itself is tested first as a plain function on keys, texts and colours. The fixture then stores
 * an earlier revision in a database, and the sheet functions must look up the old text there and
 * paint an in-memory grid. That grid keeps the painted colours and a count of paint calls, so
 * tests can tell an untouched cell from one painted white.
 */
#include "data/CorRevisao.h"
#include "data/cls_Database.h"
#include "tests/support/ZuvFixture.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using namespace mod_Generic;

// A worksheet grid in memory: header row 0, items below, column 0 with the item keys.
class GradeMemoria : public GradeRevisao {
public:
    GradeMemoria(int rows, int cols) : rows_(rows), cols_(cols) {}
    int Rows() const override { return rows_; }
    int Cols() const override { return cols_; }
    int FixedRows() const override { return 1; }
    // A cell that was never filled reads as an empty string, so tests fill just the cells they
    // need.
    QString GetValue(int r, int c) const override { return texto.value({r, c}); }
    QString GetHideValue(int r, int c) const override { return oculto.value({r, c}); }
    QString GetHideValue2(int r, int c) const override { return oculto2.value({r, c}); }
    bool VerifyMerge(int r) const override { return mescladas.contains(r); }
    // A cell without a stored colour reads as white. Tests that must know whether a cell was
    // painted look into the map itself.
    QString GetCellBackColor(int r, int c) const override { return cores.value({r, c}, CorBranco); }
    void CellBackColor(int r, int c, const QString& cor) override {
        cores[{r, c}] = cor;
        // Counts calls, not changes, so painting a white cell white still shows up.
        ++escritas;
    }

    QHash<QPair<int, int>, QString> texto, oculto, oculto2, cores;
    QSet<int> mescladas;
    int escritas = 0;

private:
    int rows_, cols_;
};

TEST(RevisionColouringRule, ColoursNewChangedAndUnchangedCells) {
    // An absent previous text means the cell had no counterpart in the old revision, which differs
    // from an empty one. An absent result means the cell must keep its colour, which differs from
    // painting it white.
    struct Caso {
        const char* nome;
        QString revisao;
        QString corAtual;
        bool mesclada;
        QString anterior;
        std::optional<QString> textoAnterior;
        QString texto;
        std::optional<QString> cor;
    };
    // A previous key that begins with the current revision marks an item new in it, such as
    // 102001003 in revision 102. A key such as 101001001 points back to revision 101, and the
    // texts are compared. Letter case and outer blanks do not count as a change, but line breaks
    // do. A cell without a counterpart counts as changed even when its text is empty.
    const Caso casos[] = {
        {"first revision never", "101", CorBranco, false, "101001001", "x", "y", std::nullopt},
        {"first revision even new", "101", CorBranco, false, "101001002", {}, "y", std::nullopt},
        {"new item", "102", CorBranco, false, "102001003", {}, "y", CorItemNovo},
        {"already new stays", "102", CorItemNovo, false, "101001001", "y", "y", std::nullopt},
        {"merged row never", "102", CorBranco, true, "101001001", "x", "y", std::nullopt},
        {"changed", "102", CorBranco, false, "101001001", "x", "y", CorConteudoAlterado},
        {"typed back", "102", CorConteudoAlterado, false, "101001001", "x", "x", CorBranco},
        {"same text other case", "102", CorBranco, false, "101001001", "Bomba", "BOMBA", CorBranco},
        {"no previous cell", "102", CorBranco, false, "101001001", {}, "", CorConteudoAlterado},
        // Outer blanks aside, line breaks are text: a guide picker's entries end in CR LF.
        {"same picked text", "102", CorBranco, false, "101001001", "A\r\nB\r\n\r\n",
         "A\r\nB\r\n\r\n", CorBranco},
        {"outer blanks only", "102", CorBranco, false, "101001001", "Bomba", "  bomba ", CorBranco},
        {"a line break added", "102", CorBranco, false, "101001001", "Bomba", "Bomba\r\n",
         CorConteudoAlterado},
        {"a line break dropped", "102", CorBranco, false, "101001001", "A\r\n\r\n", "A",
         CorConteudoAlterado},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CorAlteracaoCelula(c.revisao, c.corAtual, c.mesclada, c.anterior, c.textoAnterior,
                                     c.texto),
                  c.cor)
            << c.nome;
}

TEST(RevisionColouringRule, NamesDeletedItemsAndTheLastLiveRow) {
    EXPECT_EQ(TextoItemExcluido("7"), "Excluído item número 7 da revisão anterior.");

    GradeMemoria grade(5, 2); // rows 1..3 are considered, row 4 (the newest) is not
    for (int r = 1; r < 5; ++r)
        grade.texto[{r, 0}] = QString::number(r);
    EXPECT_EQ(RetornaValorUltimaLinhaNaoMesclada(grade), "3");
    // With row 3 merged the search moves up to row 2. Once rows 1 to 3 are all merged it ends with
    // an empty text.
    grade.mescladas = {3};
    EXPECT_EQ(RetornaValorUltimaLinhaNaoMesclada(grade), "2");
    grade.mescladas = {1, 2, 3};
    EXPECT_EQ(RetornaValorUltimaLinhaNaoMesclada(grade), "");
}

class RevisionColouring : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        ASSERT_TRUE(db.OpenDB(CopyModel("zuv.cfg", "cor.zuv")));
        ASSERT_TRUE(db.sqlExec("insert into Estudo (estu_Pkey) values ('1')"));
        // Two revisions are needed: the sheet under test belongs to 102, and 101 is the one it is
        // compared with.
        ASSERT_TRUE(db.sqlExec("insert into Revisao (revi_pkey, revi_sequen) values "
                               "('101', '01'), ('102', '02')"));
        ASSERT_TRUE(db.sqlExec("insert into setor (seto_pkey) values ('001')"));
        // Revision 0 had items 1 and 2, with two columns each.
        ASSERT_TRUE(db.sqlExec("insert into Item (item_pkey, item_revi_fkey, item_seto_fkey) "
                               "values ('101001001', '101', '001'), ('101001002', '101', '001')"));
        // The keys nest: item 101001002 is revision 101, sector 001, item 002 of the earlier
        // revision's keys, and adding column 102 gives the cell key 101001002102.
        ASSERT_TRUE(db.sqlExec(
            "insert into ItemConteudo (itco_Pkey, itco_item_Fkey, itco_descri) values "
            "('101001001101', '101001001', 'Bomba'), ('101001001102', '101001001', 'Vazamento'),"
            "('101001002101', '101001002', 'Tanque'), ('101001002102', '101001002', 'D''água')"));
    }

    // Revision 1's sheet: item 1 kept, item 2 deleted (merged), item 3 new.
    GradeMemoria Grade() {
        GradeMemoria g(4, 3);
        // The header's hidden values are the column keys, which end the keys of the stored cells.
        // Item 101001001 in column 102 is thus compared with cell 101001001102, "Vazamento".
        g.oculto[{0, 1}] = "101";
        g.oculto[{0, 2}] = "102";
        // Each pair holds the row's own item key and the key of the item it came from. The third
        // row names itself, since the earlier revision has no such item.
        const char* chaves[][2] = {
            {"102001001", "101001001"}, {"102001002", "101001002"}, {"102001003", "102001003"}};
        for (int r = 1; r <= 3; ++r) {
            g.oculto[{r, 0}] = chaves[r - 1][0];
            g.oculto2[{r, 0}] = chaves[r - 1][1];
        }
        g.texto[{1, 1}] = "Bomba";
        g.texto[{1, 2}] = "Vazamento grande";
        g.mescladas = {2};
        g.texto[{3, 1}] = "Novo";
        return g;
    }

    cls_Database db;
};

TEST_F(RevisionColouring, ColoursASheetAgainstThePreviousRevision) {
    GradeMemoria g = Grade();
    MarcaAlteracoesPlanilha(g, db, "102");
    EXPECT_EQ(g.GetCellBackColor(1, 1), CorBranco);
    EXPECT_EQ(g.GetCellBackColor(1, 2), CorConteudoAlterado);
    // Looks at the map because GetCellBackColor would answer white for an untouched cell as well.
    EXPECT_EQ(g.cores.value({2, 1}), QString()); // merged row untouched
    EXPECT_EQ(g.cores.value({2, 2}), QString());
    EXPECT_EQ(g.GetCellBackColor(3, 1), CorItemNovo);
    EXPECT_EQ(g.GetCellBackColor(3, 2), CorItemNovo);

    // Typing the previous text back turns the cell white again.
    g.texto[{1, 2}] = "Vazamento";
    MarcaAlteracaoCelula(g, db, "102", 1, 2, "Vazamento");
    EXPECT_EQ(g.GetCellBackColor(1, 2), CorBranco);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(RevisionColouring, NeverColoursTheFirstRevision) {
    GradeMemoria g = Grade();
    MarcaAlteracoesPlanilha(g, db, "101");
    MarcaAlteracaoCelula(g, db, "101", 1, 2, "x");
    // Counting the calls also catches a cell repainted in the colour it already had.
    EXPECT_EQ(g.escritas, 0);
}

} // namespace
