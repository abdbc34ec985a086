/*
 * Checks the items and results worksheets that PlanilhaHACCP builds for one sector of a study:
 * their columns, editors and widths, and what survives saving, reordering and a change of
 * revision. The fixture creates the study, selects revision "101" and makes the sector whose key
 * the sheets need. Planilha() and Resultados() each fill a new grid from the study file, so a
 * second call shows only what SalvaItens stored. Tests find columns by field type, since positions
 * depend on the fields chosen.
 */
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "gridcontrol/cls_CboValues.h"
#include "methodologies/haccp/PlanilhaHACCP.h"
#include "tests/methodologies_haccp/HaccpStudy.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/PlanilhaItens.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace tc = TipoCampoHACCP;
using CelvixLib::Celvix;

// A HACCP study with every field, four categories of each kind and a full matrix, open in
// revision "101" on one sector made through the cover sheet.
class HaccpSheet : public zk::test::HaccpStudy {
protected:
    void SetUp() override {
        HaccpStudy::SetUp();
        Cria(TodosOsCampos());
    }
    // The study and revision must be current before the sector is made, and CriaSetor then fills
    // setor, which the sheet builders use. A failed ASSERT returns from this helper only; a test
    // that calls it directly carries on.
    void Cria(const QList<int>& tipos, bool bCategorias = true) {
        ASSERT_TRUE(
            mod_HACCP::CriaEstudo(Definicao(tipos), bCategorias, bCategorias, bCategorias, 5));
        gEstudo->SetEstudoAtual(5);
        gEstudo->SetPkeyRevisao("101");
        FolhaRosto::Setor s;
        s.descri = "Pasteurizador";
        s.data = QDateTime::currentDateTime();
        ASSERT_EQ(FolhaRosto::CriaSetor(s, {}, setor), FolhaRosto::Resultado::Ok);
    }
    std::unique_ptr<Celvix> Planilha() {
        auto flx = std::make_unique<Celvix>();
        planilha.MontaPlanilhaItens(*flx, setor);
        return flx;
    }
    std::unique_ptr<Celvix> Resultados() {
        auto flx = std::make_unique<Celvix>();
        planilha.MontaPlanilhaResultados(*flx, setor);
        return flx;
    }
    // Matches the type key hidden in the header row, starting after the number column. It gives -1
    // for a type the study lacks, and callers pass the result on unchecked, so the field must
    // exist.
    static int Coluna(const Celvix& flx, int tipo) {
        for (int c = 1; c < flx.jvk_Cols(); ++c)
            if (flx.jvk_GetHideValue2(0, c) == tc::Tabela().Chave(tipo))
                return c;
        return -1;
    }
    static int NovaLinha(Celvix& flx, const QList<std::pair<int, QString>>& textos) {
        qint16 row = 0;
        flx.jvk_AddRow(row);
        flx.jvk_SetValue(row, 0, QString::number(row));
        for (const auto& [tipo, texto] : textos)
            flx.jvk_SetValue(row, Coluna(flx, tipo), texto);
        return row;
    }
    // CellAlignment() reads the grid's current cell, so row and column are set first; the current
    // cell stays moved afterwards.
    static int Alinhamento(Celvix& flx, int r, int c) {
        flx.jvk_oFlexGrid->setRow(r);
        flx.jvk_oFlexGrid->setCol(c);
        return flx.jvk_oFlexGrid->CellAlignment();
    }
    void AbreRevisao102() {
        ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Fim"));
        ASSERT_TRUE(gEstudo->AbrirRevisao());
        gEstudo->SetPkeyRevisao("102");
    }

    PlanilhaHACCP planilha;
    QString setor;
};

class HaccpItemsSheet : public HaccpSheet {};

TEST_F(HaccpItemsSheet, GivesEditorsOnlyWhileTheRevisionIsOpen) {
    auto flx = Planilha();
    // The number column plus the fifteen fields whose contents are stored for an item.
    ASSERT_EQ(flx->jvk_Cols(), 16);
    EXPECT_EQ(flx->jvk_FixedCols(), 1);
    const std::pair<int, CelvixLib::eControl> cases[] = {
        {tc::Etapa, CelvixLib::Control_TextBox},
        {tc::Perigo, CelvixLib::Control_TextBox},
        {tc::PCC, CelvixLib::Control_None},
        {tc::Medidas, CelvixLib::Control_TextBox},
        {tc::Frequencia, CelvixLib::Control_ComboBox},
        {tc::Severidade, CelvixLib::Control_ComboBox},
        {tc::Risco, CelvixLib::Control_None},
        {tc::Resultado1, CelvixLib::Control_TextBox},
        {tc::Usuario, CelvixLib::Control_TextBox},
    };
    for (const auto& [tipo, control] : cases)
        EXPECT_EQ(flx->jvk_GetControl(Coluna(*flx, tipo)), control) << tipo;
    EXPECT_EQ(flx->jvk_GetControl(0), CelvixLib::Control_None);
    // Each list holds its own column's codes, then "ND"; the results-only columns are hidden.
    EXPECT_EQ(flx->cboValues(Coluna(*flx, tc::Frequencia))->values(),
              (QStringList{"F1", "F2", "F3", "F4", "ND"}));
    EXPECT_EQ(flx->cboValues(Coluna(*flx, tc::Severidade))->values(),
              (QStringList{"S1", "S2", "S3", "S4", "ND"}));
    // Only the zero width hides this column: its text box is still assigned, as the table above
    // shows.
    EXPECT_EQ(flx->jvk_GetColWidth(Coluna(*flx, tc::Resultado1)), 0);
    EXPECT_EQ(flx->jvk_GetColWidth(Coluna(*flx, tc::Resultado2)), 0);

    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Fim"));
    gEstudo->SetPkeyRevisao("101"); // reads the closed status
    auto fechada = Planilha();
    for (int c = 0; c < fechada->jvk_Cols(); ++c)
        EXPECT_EQ(fechada->jvk_GetControl(c), CelvixLib::Control_None) << c;
    EXPECT_EQ(fechada->cboValues(Coluna(*fechada, tc::Frequencia))->values().size(), 5);
}

// A width's key starts with the field's key: 104 is Texto1, 107 is PCC and 105 is Texto2. A stored
// 0 is a real width and hides the column, while null means none was stored, and the default then
// depends on the field: 550 for PCC, 2000 for Texto2.
TEST_F(HaccpItemsSheet, AStoredWidthOfZeroHidesAndANullOneTakesTheDefault) {
    ASSERT_TRUE(Db().sqlExec("update EstudoColunaTamanhos set esct_Width_Value = 0 where "
                             "esct_pkey = '104plan0001'"));
    ASSERT_TRUE(Db().sqlExec("update EstudoColunaTamanhos set esct_Width_Value = null where "
                             "esct_pkey in ('107plan0001', '105plan0001')"));
    auto flx = Planilha();
    EXPECT_EQ(flx->jvk_GetColWidth(Coluna(*flx, tc::Texto1)), 0);
    EXPECT_EQ(flx->jvk_GetColWidth(Coluna(*flx, tc::PCC)), 550);
    EXPECT_EQ(flx->jvk_GetColWidth(Coluna(*flx, tc::Texto2)), 2000);
}

TEST_F(HaccpItemsSheet, SavesAndReloadsInBothRevisionsWithThePccCentred) {
    {
        auto flx = Planilha();
        NovaLinha(*flx, {{tc::Perigo, "Salmonella spp."}, {tc::PCC, "S"}, {tc::Frequencia, "F1"}});
        NovaLinha(*flx, {{tc::Perigo, "Vidro d'embalagem"}, {tc::PCC, "N"}});
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    EXPECT_EQ(Count("Item"), 2);
    // Three cells were filled in one row and two in the other, yet both items store all fifteen
    // fields, blanks included.
    EXPECT_EQ(Count("ItemConteudo"), 2 * 15);
    {
        auto flx = Planilha();
        ASSERT_EQ(flx->jvk_Rows(), 3);
        const int pcc = Coluna(*flx, tc::PCC);
        EXPECT_EQ(flx->jvk_GetValue(1, pcc), "S");
        EXPECT_EQ(flx->jvk_GetValue(2, pcc), "N");
        EXPECT_EQ(Alinhamento(*flx, 1, pcc), 3);
        EXPECT_EQ(Alinhamento(*flx, 1, Coluna(*flx, tc::Frequencia)), 3);
        EXPECT_NE(Alinhamento(*flx, 1, Coluna(*flx, tc::Perigo)), 3);
        EXPECT_EQ(flx->jvk_GetHideValue(1, 0), "101" + setor + "001");
        PlanilhaItens itens(*flx);
        // Moves the second item to the top. Key 001 belonged to Salmonella spp. at the first save,
        // but in the next revision it is the Vidro d'embalagem row that links back to it, so keys
        // follow row order, not the item.
        ASSERT_TRUE(itens.RemanejaOrdemItem(2, 1, false));
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    AbreRevisao102();
    {
        auto flx = Planilha();
        ASSERT_EQ(flx->jvk_Rows(), 3);
        const int pcc = Coluna(*flx, tc::PCC);
        EXPECT_EQ(flx->jvk_GetValue(1, Coluna(*flx, tc::Perigo)), "Vidro d'embalagem");
        EXPECT_EQ(flx->jvk_GetHideValue2(1, 0), "101" + setor + "001");
        // Passes the cell's hidden value back in, so that only the text changes.
        flx->jvk_SetValue(1, pcc, "S", flx->jvk_GetHideValue(1, pcc), false, 3);
        NovaLinha(*flx, {{tc::Perigo, "Novo"}, {tc::PCC, "N"}});
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    auto flx = Planilha();
    const int pcc = Coluna(*flx, tc::PCC);
    EXPECT_EQ(flx->jvk_GetValue(1, pcc), "S");
    EXPECT_EQ(flx->jvk_GetValue(3, pcc), "N");
    // Keys join revision, sector and a three-digit number. This item has no forerunner in revision
    // 101, so its origin link holds its own key.
    const QString novo = "102" + setor + "003";
    EXPECT_EQ(Field("item_revi_item_fkey", "Item", "item_pkey = ?", {novo}), novo);
    // The last three digits, 107, are the PCC field's key. The link still points to the cell of
    // revision 101 although its value has changed from N to S.
    EXPECT_EQ(
        Field("itco_revi_itco_fkey", "ItemConteudo", "itco_pkey = ?", {"102" + setor + "001107"}),
        "101" + setor + "001107");
    EXPECT_EQ(Count("Item", "item_revi_fkey = '101'"), 2);
}

TEST_F(HaccpItemsSheet, AClickOnAPccCellRunsTheDecisionAndNowhereElse) {
    auto flx = Planilha();
    NovaLinha(*flx, {{tc::Perigo, "Vidro"}});
    int chamadas = 0;
    // The hook is static and captures a local by reference, so it has to be emptied before the
    // test ends.
    PlanilhaHACCP::DefinePCCNaCelula() = [&] {
        ++chamadas;
        return true;
    };
    EXPECT_FALSE(planilha.ClicaCelula(*flx, 1, Coluna(*flx, tc::Perigo)));
    EXPECT_FALSE(planilha.ClicaCelula(*flx, 0, Coluna(*flx, tc::PCC)));
    EXPECT_EQ(chamadas, 0);
    EXPECT_TRUE(planilha.ClicaCelula(*flx, 1, Coluna(*flx, tc::PCC)));
    EXPECT_EQ(chamadas, 1);
    PlanilhaHACCP::DefinePCCNaCelula() = nullptr;
    EXPECT_FALSE(planilha.ClicaCelula(*flx, 1, Coluna(*flx, tc::PCC)));
}

class HaccpResultsSheet : public HaccpSheet {};

TEST_F(HaccpResultsSheet, ShowsTheReferenceColumnsAndEditsOnlyTheResultsOnes) {
    {
        auto flx = Planilha();
        NovaLinha(*flx, {{tc::Etapa, "Recepção"},
                         {tc::Medidas, "Filtro"},
                         {tc::PCC, "S"},
                         {tc::Resultado1, "Qualidade"},
                         {tc::Perigo, "não aparece"}});
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    auto res = Resultados();
    ASSERT_EQ(res->jvk_Cols(), 6);
    // The columns do not follow type order: the measures (07) come before the PCC (06). Field keys
    // run one ahead of the type number because the number field takes 101, so type 07 has key 108.
    const QStringList tipos{"", "esco0301", "esco0307", "esco0306", "esco0313", "esco0314"};
    const QStringList chaves{"101", "102", "108", "107", "114", "115"};
    const int larguras[] = {400, 1700, 3500, 550, 2000, 1200};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(res->jvk_GetHideValue2(0, c), tipos[c]) << c;
        EXPECT_EQ(res->jvk_GetHideValue(0, c), chaves[c]) << c;
        EXPECT_EQ(res->jvk_GetColWidth(c), larguras[c]) << c;
        EXPECT_EQ(res->jvk_GetControl(c),
                  c >= 4 ? CelvixLib::Control_TextBox : CelvixLib::Control_None)
            << c;
    }
    ASSERT_EQ(res->jvk_Rows(), 2);
    EXPECT_EQ(res->jvk_GetValue(1, 1), "Recepção");
    EXPECT_EQ(res->jvk_GetValue(1, 2), "Filtro");
    EXPECT_EQ(res->jvk_GetValue(1, 3), "S");
    EXPECT_EQ(res->jvk_GetValue(1, 4), "Qualidade");
    // The cell's alignment is separate from its column's: 3 here against 4 for the column.
    EXPECT_EQ(Alinhamento(*res, 1, 3), 3);
    EXPECT_EQ(res->jvk_oFlexGrid->ColAlignment(3), 4);
}

TEST_F(HaccpResultsSheet, LeavesOutTheReferenceColumnsTheStudyLacks) {
    // Replaces the fixture's study. The base SetUp is named explicitly because HaccpSheet's own
    // would create every field again.
    TearDown();
    HaccpStudy::SetUp();
    Cria({tc::Numero, tc::Perigo, tc::PCC, tc::Resultado1}, false);
    auto res = Resultados();
    // No field 2 and no measures: the PCC, then the result.
    ASSERT_EQ(res->jvk_Cols(), 3);
    // Field keys follow the position in the definition, here 101 to 104, so the PCC has 103
    // instead of 107. Its type key stays the same, which makes that the one to search by.
    EXPECT_EQ(res->jvk_GetHideValue(0, 1), "103");
    EXPECT_EQ(res->jvk_GetHideValue2(0, 1), "esco0306");
    EXPECT_EQ(res->jvk_GetHideValue(0, 2), "104");
}

} // namespace
