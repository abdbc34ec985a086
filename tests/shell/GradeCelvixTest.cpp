/*
 * Builds a small study database by hand, with revisions 101 and 102 and items under the first
 * only, and a grid whose rows stand for the items of revision 102. The whole grid is coloured
 * first and single cells are checked, then one text is changed and that cell alone is coloured
 * again. The two sides meet through the hidden keys of the rows, so those must match the keys
 * inserted in the database.
 */
#include "data/forms/GradeCelvix.h"
#include "data/CorRevisao.h"
#include "data/cls_Database.h"
#include "gridcontrol/Celvix.h"
#include "tests/support/ZuvFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace mod_Generic;

// The revision colouring on a real worksheet grid.
class GridRevisionColouring : public zk::test::ZuvFixture {};

TEST_F(GridRevisionColouring, ColoursTheGridAgainstThePreviousRevision) {
    cls_Database db;
    ASSERT_TRUE(db.OpenDB(CopyModel("zuv.cfg", "grade.zuv")));
    ASSERT_TRUE(db.sqlExec("insert into Estudo (estu_Pkey) values ('1')"));
    ASSERT_TRUE(db.sqlExec("insert into Revisao (revi_pkey, revi_sequen) values ('101', '01'), "
                           "('102', '02')"));
    ASSERT_TRUE(db.sqlExec("insert into setor (seto_pkey) values ('001')"));
    ASSERT_TRUE(db.sqlExec("insert into Item (item_pkey, item_revi_fkey, item_seto_fkey) values "
                           "('101001001', '101', '001'), ('101001002', '101', '001')"));
    ASSERT_TRUE(db.sqlExec("insert into ItemConteudo (itco_Pkey, itco_item_Fkey, itco_descri) "
                           "values ('101001001101', '101001001', 'Bomba')"));

    CelvixLib::Celvix grid;
    grid.jvk_AddCol("Nº");
    grid.jvk_AddCol("Descrição");
    grid.jvk_SetHideValue(0, 1, "101");
    // Each triple holds the row's own key, the key it is compared under, and the description. Rows
    // 1 and 2 point back to items of revision 101; row 3 repeats its own key, which no inserted
    // item has, so it comes out as new.
    const char* linhas[][3] = {{"102001001", "101001001", "Bomba"},
                               {"102001002", "101001002", ""},
                               {"102001003", "102001003", "Novo"}};
    for (const auto& l : linhas) {
        qint16 r = 0;
        grid.jvk_AddRow(r);
        grid.jvk_SetValue(r, 0, QString::number(r), l[0]);
        grid.jvk_SetHideValue2(r, 0, l[1]);
        grid.jvk_SetValue(r, 1, l[2]);
    }
    QString texto = TextoItemExcluido("2");
    grid.jvk_MergeCells(2, texto, true, CorItemExcluido);

    GradeCelvix grade(grid);
    MarcaAlteracoesPlanilha(grade, db, "102");
    EXPECT_EQ(grid.jvk_GetCellBackColor(1, 1), CorBranco);
    EXPECT_EQ(grid.jvk_GetCellBackColor(3, 1), CorItemNovo);
    EXPECT_EQ(RetornaValorUltimaLinhaNaoMesclada(grade), "1");

    // Only the grid changes here: the database still holds "Bomba" for item 101001001, and that
    // difference is what colours the cell.
    grid.jvk_SetValue(1, 1, "Bomba centrífuga");
    MarcaAlteracaoCelula(grade, db, "102", 1, 1, "Bomba centrífuga");
    EXPECT_EQ(grid.jvk_GetCellBackColor(1, 1), CorConteudoAlterado);
    EXPECT_TRUE(ui.messages.isEmpty());
}

} // namespace
