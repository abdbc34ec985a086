/*
 * Tests how the HAZOP items and results sheets are built from a study, how a risk follows from its
 * frequency and severity, and how edits are saved. The save tests share one path: fill a grid,
 * save it, then build a second grid and compare, since the first would only show its own memory.
 * The failure tests add a database trigger that refuses one particular text, and expect the stored
 * data to come through unchanged. Both sheets work on the same stored item texts, so what is saved
 * on one appears on the other.
 */
#include "tests/worksheet/HazopSheet.h"

#include "gridcontrol/FlexGrid.h"
#include "methodologies/mod_Metodologia.h"
#include "worksheet/mod_Planilha.h"

namespace {

using CelvixLib::Celvix;
using zk::test::HazopSheet;
using zk::test::RiscoEsperado;

class HazopItemsSheet : public HazopSheet {};

TEST_F(HazopItemsSheet, BuildsColumnsWithTheirEditorsListsAndHiddenFollowUpPair) {
    // In kind 2 the deviation, parameter and guide word have no editor, while kind 1 gives the
    // deviation and guide word a text box. The risk has none because it is worked out from
    // frequency and severity.
    const struct {
        int kind;
        const char* type;
        CelvixLib::eControl editor;
    } cases[] = {
        {1, "esco0002", CelvixLib::Control_TextBox},  {1, "esco0003", CelvixLib::Control_TextBox},
        {1, "esco0008", CelvixLib::Control_TextBox},  {1, "esco0010", CelvixLib::Control_ComboBox},
        {1, "esco0009", CelvixLib::Control_ComboBox}, {1, "esco0011", CelvixLib::Control_None},
        {2, "esco0003", CelvixLib::Control_None},     {2, "esco0012", CelvixLib::Control_None},
        {2, "esco0008", CelvixLib::Control_None},     {2, "esco0004", CelvixLib::Control_TextBox},
    };
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        Cria(kind);
        auto flx = Planilha();
        ASSERT_EQ(flx->jvk_Cols(), 12);
        EXPECT_EQ(flx->jvk_GetValue(0, 0), "Nº");
        EXPECT_EQ(flx->jvk_FixedCols(), 1);
        for (const auto& c : cases) {
            if (c.kind != kind)
                continue;
            SCOPED_TRACE(c.type);
            const int col = Coluna(*flx, c.type);
            // Coluna gives -1 for a missing type, and 0 is the number column, so a proper field
            // lies above 0.
            ASSERT_GT(col, 0);
            EXPECT_EQ(flx->jvk_GetControl(col), c.editor);
            // A heading cell carries two hidden values: the first is the column's key in
            // EstudoColuna, the second its field type.
            EXPECT_EQ(flx->jvk_GetHideValue(0, col),
                      Db().GetField("esco_pkey", "EstudoColuna", "esco_tipo_fkey = ?", {c.type}));
        }
        // Follow-up pair: edited on the results sheet.
        EXPECT_EQ(flx->jvk_GetColWidth(Coluna(*flx, "esco0013")), 0);
        EXPECT_EQ(flx->jvk_GetColWidth(Coluna(*flx, "esco0014")), 0);
        // The next round creates a study under the same file name, so this one has to be closed
        // first.
        gEstudo->FecharEstudo();
    }
}

TEST_F(HazopItemsSheet, OffersTheStudysOwnFrequencyAndSeverityCodesThenNd) {
    Cria(1);
    // A frequency code without a leading F still belongs to the frequency column; a risk code
    // beginning with F does not.
    const QString freq = Db().GetField("esco_pkey", "EstudoColuna", "esco_tipo_fkey = 'esco0010'");
    const QString risco = Db().GetField("esco_pkey", "EstudoColuna", "esco_tipo_fkey = 'esco0011'");
    // "A9" goes to the frequency column and "FX" to the risk column. A list chosen by the code's
    // first letter would miss the one and wrongly take in the other.
    ASSERT_TRUE(Db().sqlExec("insert into ColunaCategorias (coca_pkey, coca_esco_fkey, coca_cate) "
                             "values ('x1', ?, 'A9'), ('x2', ?, 'FX')",
                             {freq, risco}));
    QStringList f, s;
    mod_Hazop::CarregaCategorias(f, 2);
    mod_Hazop::CarregaCategorias(s, 3);
    // "A9" was inserted last and still comes first, so the list follows the codes and not the
    // order of insertion. "ND" is put after them all.
    EXPECT_EQ(f, QStringList({"A9", "F1", "F2", "F3", "ND"}));
    EXPECT_EQ(s, QStringList({"S1", "S2", "S3", "ND"}));

    // No category of a kind: the list stays as it was, without "ND".
    ASSERT_TRUE(Db().sqlExec("delete from ColunaCategorias where coca_esco_fkey = ?", {freq}));
    // The list starts with an entry of its own, which shows that it is left alone and not merely
    // emptied.
    QStringList vazia{"x"};
    mod_Hazop::CarregaCategorias(vazia, 2);
    EXPECT_EQ(vazia, QStringList({"x"}));
    // The column-keyed list of the other methodologies follows the same rule.
    EXPECT_EQ(mod_Metodologia::CarregaCategorias(Db(), freq), QStringList());
    const QString sev = Db().GetField("esco_pkey", "EstudoColuna", "esco_tipo_fkey = 'esco0009'");
    EXPECT_EQ(mod_Metodologia::CarregaCategorias(Db(), sev), QStringList({"S1", "S2", "S3", "ND"}));
}

TEST_F(HazopItemsSheet, SavesAndReloadsItemsWithTextsPositionsAndNumbers) {
    Cria(2);
    {
        auto flx = Planilha();
        EXPECT_EQ(flx->jvk_Rows(), 1);
        NovaLinha(*flx, {{"esco0002", "Bomba"},
                         {"esco0004", "  Falha d'água"},
                         {"esco0010", "F1"},
                         {"esco0013", "Trocar"}});
        // The long text shows that nothing is cut off on the way to the database and back.
        NovaLinha(*flx, {{"esco0002", "Tanque"}, {"esco0007", QString(10000, 'x')}});
        // A number typed into column 0 does not survive: the save numbers the items by position,
        // so row 2 comes back as "2".
        flx->jvk_SetValue(2, 0, " 7 ");
        ASSERT_TRUE(mod_Hazop::SalvaItens(*flx, setor));
    }
    auto flx = Planilha();
    ASSERT_EQ(flx->jvk_Rows(), 3);
    EXPECT_EQ(flx->jvk_GetValue(1, 0), "1");
    EXPECT_EQ(flx->jvk_GetValue(2, 0), "2"); // renumbered on save
    EXPECT_EQ(flx->jvk_GetValue(1, Coluna(*flx, "esco0002")), "Bomba");
    EXPECT_EQ(flx->jvk_GetValue(1, Coluna(*flx, "esco0004")), "  Falha d'água");
    EXPECT_EQ(flx->jvk_GetValue(1, Coluna(*flx, "esco0013")), "Trocar");
    EXPECT_EQ(flx->jvk_GetValue(2, Coluna(*flx, "esco0007")), QString(10000, 'x'));
    // The item's own key is the revision, the sector's key and a three-digit position, so the
    // first item ends in "001".
    EXPECT_EQ(flx->jvk_GetHideValue(1, 0), "101" + setor + "001");
    // The second hidden value names the item in the previous revision. It is empty because this
    // item was first saved in this one.
    EXPECT_TRUE(flx->jvk_GetHideValue2(1, 0).isEmpty());
    // In a traditional study every deviation cell has its guide row, wizard or not.
    EXPECT_EQ(Count("GuiaDesvioPerigo"), 2);
    // Each item stores a row for each column but the number, blank or not: 12 - 1 = 11 per item
    // and 22 in all, though only six cells were given a text.
    EXPECT_EQ(Count("ItemConteudo"), 2 * 11);
}

TEST_F(HazopItemsSheet, AFailedSaveLeavesTheStoredItemsAsTheyWere) {
    Cria(1);
    {
        auto flx = Planilha();
        NovaLinha(*flx, {{"esco0002", "Primeiro"}});
        ASSERT_TRUE(mod_Hazop::SalvaItens(*flx, setor));
    }
    ASSERT_TRUE(
        Db().sqlExec("create trigger falha before insert on ItemConteudo "
                     "when new.itco_descri = 'quebra' begin select raise(abort, 'x'); end"));
    auto flx = Planilha();
    // Row 1 holds a valid change and row 2 the text that the trigger refuses. The failure of the
    // second must undo the first as well.
    flx->jvk_SetValue(1, Coluna(*flx, "esco0002"), "Alterado");
    NovaLinha(*flx, {{"esco0002", "quebra"}});
    QStringList errors;
    // The recorder has to be in place before the save that fails, so that the message is caught in
    // errors.
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_FALSE(mod_Hazop::SalvaItens(*flx, setor));
    EXPECT_TRUE(errors.contains("Não foi possível salvar a planilha de itens."))
        << errors.join("|").toStdString();
    EXPECT_EQ(Count("Item"), 1);
    // The check needs a new grid, as flx still holds "Alterado" in memory.
    auto again = Planilha();
    EXPECT_EQ(again->jvk_GetValue(1, Coluna(*again, "esco0002")), "Primeiro");
}

TEST_F(HazopItemsSheet, FillsTheRiskOfEveryMatrixPairAndNd) {
    Cria(1);
    auto flx = Planilha();
    const int row = NovaLinha(*flx, {});
    const int f = Coluna(*flx, "esco0010"), s = Coluna(*flx, "esco0009"),
              r = Coluna(*flx, "esco0011");
    // Severity still empty: the risk stays as it was.
    flx->jvk_SetValue(row, r, "antes");
    // The result is true although no risk was written: it tells that the column takes part in the
    // risk, not that the risk changed.
    EXPECT_TRUE(mod_Planilha::VerificaAtualizacaoFSR(*flx, row, f, "F1"));
    EXPECT_EQ(flx->jvk_GetValue(row, r), "antes");
    for (int fi = 1; fi <= 3; ++fi)
        for (int si = 1; si <= 3; ++si) {
            // The grid writes the picked value after the event.
            flx->jvk_SetValue(row, f, QStringLiteral("F%1").arg(fi));
            flx->jvk_SetValue(row, s, QStringLiteral("S%1").arg(si));
            EXPECT_TRUE(
                mod_Planilha::VerificaAtualizacaoFSR(*flx, row, s, QStringLiteral("S%1").arg(si)));
            // For F2 and S3, for instance, the risk is (2 + 3) % 3 + 1 = 3, so "R3".
            EXPECT_EQ(flx->jvk_GetValue(row, r), RiscoEsperado(fi, si)) << fi << si;
        }
    // The frequency cell still holds "F3" from the loop. The "ND" passed as the new text decides,
    // and the risk goes from "R1" to "ND".
    EXPECT_TRUE(mod_Planilha::VerificaAtualizacaoFSR(*flx, row, f, "ND"));
    EXPECT_EQ(flx->jvk_GetValue(row, r), "ND");
    // A pair without a matrix cell blanks the risk; another column writes nothing.
    EXPECT_TRUE(mod_Planilha::VerificaAtualizacaoFSR(*flx, row, f, "F9"));
    EXPECT_EQ(flx->jvk_GetValue(row, r), "");
    flx->jvk_SetValue(row, r, "fica");
    EXPECT_FALSE(mod_Planilha::VerificaAtualizacaoFSR(*flx, row, Coluna(*flx, "esco0002"), "F1"));
    EXPECT_EQ(flx->jvk_GetValue(row, r), "fica");
}

class HazopResultsSheet : public HazopSheet {};

TEST_F(HazopResultsSheet, ShowsFixedColumnsAndEditsOnlyTheFollowUpPairWhichSurvivesASave) {
    Cria(1);
    {
        // The results sheet reads stored items, so an item has to be saved before there is a row
        // to edit.
        auto flx = Planilha();
        NovaLinha(*flx, {{"esco0002", "Bomba"}, {"esco0007", "Instalar PSV"}});
        ASSERT_TRUE(mod_Hazop::SalvaItens(*flx, setor));
    }
    {
        auto res = Resultados();
        ASSERT_EQ(res->jvk_Cols(), 5);
        const QStringList tipos{"", "esco0002", "esco0007", "esco0013", "esco0014"};
        // Columns 1 and 2 only show the item, while 3 and 4, the follow-up pair, can be edited.
        for (int c = 1; c < 5; ++c) {
            EXPECT_EQ(res->jvk_GetHideValue2(0, c), tipos[c]);
            EXPECT_EQ(res->jvk_GetControl(c),
                      c >= 3 ? CelvixLib::Control_TextBox : CelvixLib::Control_None);
        }
        EXPECT_EQ(res->jvk_GetValue(1, 1), "Bomba");
        EXPECT_EQ(res->jvk_GetValue(1, 2), "Instalar PSV");
        res->jvk_SetValue(1, 3, "Comprar válvula");
        res->jvk_SetValue(1, 4, "30 dias");
        res->jvk_SetValue(1, 1, "não salvo"); // no editor: not written
        // Only the grid is passed, without the sector, so the save has to find the rows to write
        // from what the grid itself carries.
        ASSERT_TRUE(mod_Planilha::SalvaDadosResultado(*res));
    }
    auto res = Resultados();
    EXPECT_EQ(res->jvk_GetValue(1, 1), "Bomba");
    EXPECT_EQ(res->jvk_GetValue(1, 3), "Comprar válvula");
    EXPECT_EQ(res->jvk_GetValue(1, 4), "30 dias");
    // The items sheet hides this column but still loads its text, and so shows what was saved on
    // the results sheet.
    auto flx = Planilha();
    EXPECT_EQ(flx->jvk_GetValue(1, Coluna(*flx, "esco0013")), "Comprar válvula");
}

TEST_F(HazopResultsSheet, AFailedSaveKeepsEveryCellAsStored) {
    Cria(1);
    {
        auto flx = Planilha();
        NovaLinha(*flx, {{"esco0013", "a"}});
        NovaLinha(*flx, {{"esco0013", "b"}});
        ASSERT_TRUE(mod_Hazop::SalvaItens(*flx, setor));
    }
    ASSERT_TRUE(
        Db().sqlExec("create trigger falha before insert on ItemConteudo "
                     "when new.itco_descri = 'quebra' begin select raise(abort, 'x'); end"));
    auto res = Resultados();
    // "novo" alone would be accepted, but "quebra" in row 2 is refused. The save counts as a
    // whole, so row 1 must go back to "a" too.
    res->jvk_SetValue(1, 3, "novo");
    res->jvk_SetValue(2, 3, "quebra");
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_FALSE(mod_Planilha::SalvaDadosResultado(*res));
    auto again = Resultados();
    EXPECT_EQ(again->jvk_GetValue(1, 3), "a");
    EXPECT_EQ(again->jvk_GetValue(2, 3), "b");
}

} // namespace
