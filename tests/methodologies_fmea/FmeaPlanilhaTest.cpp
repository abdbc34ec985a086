/*
 * Tests the FMEA items sheet and results sheet on real grids over a study stored in a database.
 * The fixture creates the study, selects revision "101" and adds one sector; the tests then pass
 * that sector's key to PlanilhaFMEA, or to the items form, to fill a grid. Columns are found by
 * field type through a hidden value in the header, because the two sheets place the same field at
 * different positions. Text typed into a grid reaches the tables through SalvaItens, so a test
 * builds a second grid to see what was stored. The current revision lives in the global gEstudo,
 * and a grid has to be built after a change of revision or status to reflect it.
 */
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "gridcontrol/cls_CboValues.h"
#include "methodologies/fmea/PlanilhaFMEA.h"
#include "methodologies/fmea/TipoCampoFMEA.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "platform/ui/MsgBox.h"
#include "tests/methodologies_fmea/FmeaStudy.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/PlanilhaMetodologia.h"
#include "worksheet/forms/frmCadItens.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace tc = TipoCampoFMEA;
using CelvixLib::Celvix;

// The key a grid keeps in the second hidden value of a header cell; ChaveColuna gives the one in
// the first hidden value.
QString Chave(int tipo) {
    return tc::Tabela().Chave(tipo);
}

// An FMEA study with every field, the frequencies F1, F2 and F10 (the failure categories hold
// an "F" code too), severities S1-S3, a full matrix, open in revision "101" on one sector.
class FmeaSheet : public zk::test::FmeaStudy {
protected:
    // The study must exist before its number and revision are selected, and both are set before
    // the sector is created. CriaSetor writes the new key into setor, which the grid builds and
    // saves need. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        FmeaStudy::SetUp();
        DefinicaoEstudo def = zk::test::DefinicaoFmea();
        // The index picks the kind of category: 1 frequencies, 2 severities, 3 risks, 4 failure
        // categories.
        def.categorias[4] = {{"C1", "", "Falha total"}, {"FX", "", "Falha oculta"}};
        const QStringList freq{"F1", "F2", "F10"}, sev{"S1", "S2", "S3"};
        for (const QString& f : freq)
            def.categorias[1].append({f, "Freq.", ""});
        for (const QString& s : sev)
            def.categorias[2].append({s, "Sev.", ""});
        // Nine risks, one for each cell of the 3 x 3 matrix, so that a lookup in the wrong cell
        // returns a different code.
        for (int i = 1; i <= 9; ++i)
            def.categorias[3].append({QStringLiteral("R%1").arg(i), "Risco", ""});
        def.matrizFrequencias = freq;
        def.matrizSeveridades = sev;
        // One matrix row per frequency and one column per severity: the row of F2 (f = 1) is R4,
        // R5, R6.
        for (int f = 0; f < 3; ++f) {
            QStringList linha;
            for (int s = 0; s < 3; ++s)
                linha << Risco(f, s);
            def.matrizRiscos << linha;
        }
        ASSERT_TRUE(mod_FMEA::CriaEstudo(def, true, true, true, 4));
        gEstudo->SetEstudoAtual(4);
        gEstudo->SetPkeyRevisao("101");
        FolhaRosto::Setor s;
        s.descri = "Bombas";
        s.data = QDateTime::currentDateTime();
        ASSERT_EQ(FolhaRosto::CriaSetor(s, {}, setor), FolhaRosto::Resultado::Ok);
    }
    // Numbers the cells row by row: F10 with S2 is f = 2, s = 1, hence 2 * 3 + 1 + 1 = R8. Swapped
    // indexes show up, as (0, 1) gives R2 and (1, 0) gives R4.
    static QString Risco(int f, int s) { return QStringLiteral("R%1").arg(f * 3 + s + 1); }

    // Builds a new grid from the stored items at each call; text typed in an earlier grid but not
    // saved is not in it.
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
    // Row 0 is the header. Gives -1 for a field the sheet has no column for; NovaLinha and Textos
    // pass the result straight on, so they need fields that are present.
    static int Coluna(const Celvix& flx, int tipo) {
        for (int c = 0; c < flx.jvk_Cols(); ++c)
            if (flx.jvk_GetHideValue2(0, c) == Chave(tipo))
                return c;
        return -1;
    }
    // jvk_AddRow hands the index of the new row back through its argument, and that index is also
    // written as the item's number in column 0. Nothing is stored until SalvaItens.
    static int NovaLinha(Celvix& flx, const QList<std::pair<int, QString>>& textos) {
        qint16 row = 0;
        flx.jvk_AddRow(row);
        flx.jvk_SetValue(row, 0, QString::number(row));
        for (const auto& [tipo, texto] : textos)
            flx.jvk_SetValue(row, Coluna(flx, tipo), texto);
        return row;
    }
    static QStringList Textos(const Celvix& flx, int tipo) {
        QStringList textos;
        for (int r = 1; r < flx.jvk_Rows(); ++r)
            textos << flx.jvk_GetValue(r, Coluna(flx, tipo));
        return textos;
    }
    void FechaRevisao() {
        ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Fim"));
        gEstudo->SetPkeyRevisao("101"); // reads the closed status
    }
    // The key of the study's own column for a field type, the one the stored column widths refer
    // to.
    QString ChaveColuna(int tipo) { return Fmea().RetornaPkeyCampo(tipo); }

    PlanilhaFMEA planilha;
    // Key of the sector, filled in by SetUp; it is also the middle part of the item keys, between
    // revision and position.
    QString setor;
};

class FmeaItemsSheet : public FmeaSheet {};

TEST_F(FmeaItemsSheet, GivesEachKindItsEditorAndListsOnlyWhileTheRevisionIsOpen) {
    EXPECT_EQ(PlanilhaDaMetodologia(4) != nullptr, true);
    auto flx = Planilha();
    ASSERT_EQ(flx->jvk_Cols(), 18);
    EXPECT_EQ(flx->jvk_FixedCols(), 1);
    // Covers fields with no editor, with a text box and with a list. The follow-up field has its
    // text box here too, although this sheet keeps its column at zero width.
    const struct {
        int tipo;
        CelvixLib::eControl control;
        int largura;
    } cases[] = {
        {tc::Numero, CelvixLib::Control_None, 400},
        {tc::Componente1, CelvixLib::Control_TextBox, 2000},
        {tc::ModosFalha, CelvixLib::Control_TextBox, 2000},
        {tc::CategoriaFalha, CelvixLib::Control_None, 750},
        {tc::Frequencia, CelvixLib::Control_ComboBox, 550},
        {tc::Severidade, CelvixLib::Control_ComboBox, 550},
        {tc::Risco, CelvixLib::Control_None, 550},
        {tc::Usuario, CelvixLib::Control_TextBox, 2000},
        {tc::Acompanhamento1, CelvixLib::Control_TextBox, 0},
    };
    for (const auto& c : cases) {
        const int col = Coluna(*flx, c.tipo);
        // Stops before a -1 is used as a column number in the checks below.
        ASSERT_GE(col, 0) << c.tipo;
        EXPECT_EQ(flx->jvk_GetControl(col), c.control) << c.tipo;
        EXPECT_EQ(flx->jvk_GetHideValue(0, col), ChaveColuna(c.tipo)) << c.tipo;
    }
    // Each list from its own column: codes in text order, then "ND"; the failure category's
    // "FX" stays out of the frequencies.
    EXPECT_EQ(flx->cboValues(Coluna(*flx, tc::Frequencia))->values(),
              (QStringList{"F1", "F10", "F2", "ND"}));
    EXPECT_EQ(flx->cboValues(Coluna(*flx, tc::Severidade))->values(),
              (QStringList{"S1", "S2", "S3", "ND"}));

    FechaRevisao();
    auto fechada = Planilha();
    for (int c = 0; c < fechada->jvk_Cols(); ++c)
        EXPECT_EQ(fechada->jvk_GetControl(c), CelvixLib::Control_None) << c;
    // Closing takes the combo off the column but not its list: F1, F10, F2 and "ND" are still
    // there.
    EXPECT_EQ(fechada->cboValues(Coluna(*fechada, tc::Frequencia))->values().size(), 4);
}

TEST_F(FmeaItemsSheet, FillsTheRiskFromTheMatrixForEachChoice) {
    auto flx = Planilha();
    const int row = NovaLinha(*flx, {});
    const int f = Coluna(*flx, tc::Frequencia), s = Coluna(*flx, tc::Severidade),
              r = Coluna(*flx, tc::Risco);
    const QStringList freq{"F1", "F2", "F10"}, sev{"S1", "S2", "S3"};
    for (int fi = 0; fi < 3; ++fi) {
        flx->jvk_SetValue(row, f, freq[fi]);
        for (int si = 0; si < 3; ++si) {
            flx->jvk_SetValue(row, s, sev[si]);
            // The call receives just the column and text that changed, so the other input must
            // already stand in the row. With F2 in the row, choosing S3 gives f = 1, s = 2 and the
            // risk R6.
            EXPECT_TRUE(planilha.CalculaRisco(*flx, row, s, sev[si]));
            EXPECT_EQ(flx->jvk_GetValue(row, r), Risco(fi, si)) << fi << si;
        }
    }
    // The row still holds F10 and S3, which would give R9. The result is "ND" because the text
    // passed in counts, not the one in the cell.
    EXPECT_TRUE(planilha.CalculaRisco(*flx, row, f, "ND"));
    EXPECT_EQ(flx->jvk_GetValue(row, r), "ND");
    // A combo of another column is not an input of the risk.
    EXPECT_FALSE(planilha.CalculaRisco(*flx, row, Coluna(*flx, tc::Componente1), "x"));
}

// A frequency or severity picked: the risk written beside it left the current cell in the risk
// column, which takes no typing.
TEST_F(FmeaItemsSheet, LeavesTheCurrentCellOnTheRisksInput) {
    auto flx = Planilha();
    const int row = NovaLinha(*flx, {});
    const int f = Coluna(*flx, tc::Frequencia), s = Coluna(*flx, tc::Severidade),
              r = Coluna(*flx, tc::Risco);
    flx->jvk_SetValue(row, f, "F2");
    // Both inputs are tried in turn: S1 beside the F2 already there, then F1 beside that S1.
    for (const auto& [col, texto] : {std::pair{s, QString("S1")}, std::pair{f, QString("F1")}}) {
        // Emptied first, so that a text found afterwards was written by this call and is not left
        // from the previous round.
        flx->jvk_SetValue(row, r, QString());
        flx->jvk_SetValue(row, col, texto);
        EXPECT_TRUE(planilha.CalculaRisco(*flx, row, col, texto));
        EXPECT_FALSE(flx->jvk_GetValue(row, r).isEmpty()) << col;
        EXPECT_EQ(flx->jvk_oFlexGrid->Row(), row) << col;
        EXPECT_EQ(flx->jvk_oFlexGrid->Col(), col) << col;
    }
}

TEST_F(FmeaItemsSheet, KeepsTheResultsColumnsHiddenAfterTheFill) {
    {
        auto flx = Planilha();
        // Both hidden columns get text, one of 300 characters, so a fill that sized columns by
        // their content would open them.
        NovaLinha(*flx, {{tc::Componente1, "Bomba"},
                         {tc::Acompanhamento1, QString(300, 'x')},
                         {tc::Acompanhamento2, "Aberta"}});
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    auto flx = Planilha();
    ASSERT_EQ(flx->jvk_Rows(), 2);
    EXPECT_EQ(flx->jvk_GetValue(1, Coluna(*flx, tc::Acompanhamento1)), QString(300, 'x'));
    EXPECT_EQ(flx->jvk_GetColWidth(Coluna(*flx, tc::Acompanhamento1)), 0);
    EXPECT_EQ(flx->jvk_GetColWidth(Coluna(*flx, tc::Acompanhamento2)), 0);
    // A column that is meant to be seen keeps a width, so the zeros above are not just the state
    // of an unsized grid.
    EXPECT_GT(flx->jvk_GetColWidth(Coluna(*flx, tc::Componente1)), 0);
}

TEST_F(FmeaItemsSheet, SavesAndReloadsInBothRevisions) {
    {
        auto flx = Planilha();
        // The apostrophe checks that the text survives the trip through SQL.
        NovaLinha(*flx, {{tc::Componente1, "Bomba d'água"},
                         {tc::ModosFalha, "Vazamento externo"},
                         {tc::CategoriaFalha, "C1"},
                         {tc::Frequencia, "F10"}});
        NovaLinha(*flx, {{tc::Componente1, "Válvula"}, {tc::Risco, "R2"}});
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    EXPECT_EQ(Count("Item"), 2);
    // 17 contents for each item, one less than the sheet's 18 columns; fields left empty are
    // counted as well.
    EXPECT_EQ(Count("ItemConteudo"), 2 * 17);
    {
        auto flx = Planilha();
        EXPECT_EQ(Textos(*flx, tc::Componente1), (QStringList{"Bomba d'água", "Válvula"}));
        EXPECT_EQ(Textos(*flx, tc::CategoriaFalha), (QStringList{"C1", ""}));
        EXPECT_EQ(Textos(*flx, tc::Frequencia), (QStringList{"F10", ""}));
        // An item key is revision, sector and a three-digit position, kept in the first hidden
        // value of the number cell.
        EXPECT_EQ(flx->jvk_GetHideValue(1, 0), "101" + setor + "001");
    }

    // Not done through FechaRevisao, which selects "101" again: here a new revision is opened and
    // "102" is selected, and it starts with the items of the one just closed.
    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Fim"));
    ASSERT_TRUE(gEstudo->AbrirRevisao());
    gEstudo->SetPkeyRevisao("102");
    {
        auto flx = Planilha();
        ASSERT_EQ(flx->jvk_Rows(), 3);
        // In the new revision the second hidden value still names the item of "101" that the row
        // came from.
        EXPECT_EQ(flx->jvk_GetHideValue2(1, 0), "101" + setor + "001");
        flx->jvk_SetValue(2, Coluna(*flx, tc::ModosFalha), "Travamento");
        NovaLinha(*flx, {{tc::Componente1, "Motor"}});
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    auto flx = Planilha();
    EXPECT_EQ(Textos(*flx, tc::Componente1), (QStringList{"Bomba d'água", "Válvula", "Motor"}));
    EXPECT_EQ(Textos(*flx, tc::ModosFalha), (QStringList{"Vazamento externo", "Travamento", ""}));
    // An item with no predecessor refers to itself, while a carried-over one refers to its key in
    // the earlier revision.
    const QString novo = "102" + setor + "003";
    EXPECT_EQ(Field("item_revi_item_fkey", "Item", "item_pkey = ?", {novo}), novo);
    EXPECT_EQ(Field("item_revi_item_fkey", "Item", "item_pkey = ?", {"102" + setor + "002"}),
              "101" + setor + "002");
    // The item added in "102" must not appear in the closed revision.
    EXPECT_EQ(Count("Item", "item_revi_fkey = '101'"), 2);
}

TEST_F(FmeaItemsSheet, MovingPastTheLastRowOffersTheComponentAbove) {
    frmCadItens form;
    // The sector key has to be set before Carrega, which fills the grid for it.
    form.psPkeySetor = setor;
    form.Carrega();
    Celvix* grade = form.flxItem;
    qint16 row = 0;
    ASSERT_TRUE(form.NovoItem(row, true));
    grade->jvk_SetValue(row, qint16(Coluna(*grade, tc::Componente1)), "Bomba");
    grade->jvk_SetValue(row, qint16(Coluna(*grade, tc::Componente2)), "Selo");
    grade->jvk_SetValue(row, qint16(Coluna(*grade, tc::ModosFalha)), "Vazamento");
    ASSERT_TRUE(form.SalvaItens());

    // The answer is queued before the signal, because the question is asked while the signal is
    // being handled.
    ui.messageAnswers.push_back(zk::ui::vbYes);
    qint16 r = 1;
    qint16 c = 1;
    bool continua = true;
    // Stands in for the user moving past row 1, the last one. The handler adds the row itself and
    // reports through continua that the grid should not go on.
    emit grade->jvkLastRow(r, c, continua);
    EXPECT_FALSE(continua);
    ASSERT_EQ(grade->jvk_Rows(), 3);
    EXPECT_EQ(ui.lastPrompt(),
              "Existem mais modos de falha para este componente ou sub-componente ?");
    // Component and sub-component are repeated from the row above; the failure mode stays empty,
    // since a different one is to be typed.
    EXPECT_EQ(grade->jvk_GetValue(2, qint16(Coluna(*grade, tc::Componente1))), "Bomba");
    EXPECT_EQ(grade->jvk_GetValue(2, qint16(Coluna(*grade, tc::Componente2))), "Selo");
    EXPECT_EQ(grade->jvk_GetValue(2, qint16(Coluna(*grade, tc::ModosFalha))), "");
}

class FmeaResultsSheet : public FmeaSheet {};

TEST_F(FmeaResultsSheet, ShowsFiveColumnsAndEditsTheFollowUpOnlyWhileOpen) {
    {
        auto flx = Planilha();
        // The failure mode is filled in too, although the results sheet has no column for it.
        NovaLinha(*flx, {{tc::Componente1, "Bomba"},
                         {tc::Resultado, "Trocar selo"},
                         {tc::Acompanhamento2, "Manutenção"},
                         {tc::ModosFalha, "não aparece"}});
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    auto res = Resultados();
    ASSERT_EQ(res->jvk_Cols(), 5);
    EXPECT_EQ(res->jvk_FixedCols(), 1);
    const QList<int> tipos{tc::Numero, tc::Componente1, tc::Resultado, tc::Acompanhamento1,
                           tc::Acompanhamento2};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(res->jvk_GetHideValue(0, c), ChaveColuna(tipos[c])) << c;
        if (c > 0)
            EXPECT_EQ(res->jvk_GetHideValue2(0, c), Chave(tipos[c])) << c;
        // Columns 3 and 4, the two follow-ups, can be edited; the rest is shown for reference.
        EXPECT_EQ(res->jvk_GetControl(c),
                  c >= 3 ? CelvixLib::Control_TextBox : CelvixLib::Control_None)
            << c;
    }
    ASSERT_EQ(res->jvk_Rows(), 2);
    EXPECT_EQ(res->jvk_GetValue(1, 1), "Bomba");
    EXPECT_EQ(res->jvk_GetValue(1, 2), "Trocar selo");
    EXPECT_EQ(res->jvk_GetValue(1, 3), "");
    EXPECT_EQ(res->jvk_GetValue(1, 4), "Manutenção");
    // The row carries the same item key as on the items sheet.
    EXPECT_EQ(res->jvk_GetHideValue(1, 0), "101" + setor + "001");

    FechaRevisao();
    auto fechada = Resultados();
    for (int c = 0; c < fechada->jvk_Cols(); ++c)
        EXPECT_EQ(fechada->jvk_GetControl(c), CelvixLib::Control_None) << c;
}

TEST_F(FmeaResultsSheet, AStoredZeroHidesOnlyAFollowUpColumnAndNullTakesItsDefault) {
    // Changes the stored width of one column under 'plan0002', the key the results sheet's widths
    // are read with. An empty QVariant is bound as NULL.
    auto largura = [&](int tipo, const QVariant& valor) {
        ASSERT_TRUE(Db().sqlExec("update EstudoColunaTamanhos set EsCT_Width_Value = ? where "
                                 "esct_esco_fkey = ? and EsCT_Tipo_FKey = 'plan0002'",
                                 {valor, ChaveColuna(tipo)}));
    };
    // A stored 0 gives the component its default of 1700 but leaves a follow-up at 0; NULL gives
    // the follow-ups 2000 and 1200; any other width, such as 2500, is used as it is.
    const struct {
        int tipo;
        QVariant guardada;
        int esperada;
    } cases[] = {
        {tc::Componente1, 0, 1700},
        {tc::Resultado, 0, 3500},
        {tc::Acompanhamento1, 0, 0},
        {tc::Acompanhamento1, QVariant(), 2000},
        {tc::Acompanhamento2, QVariant(), 1200},
        {tc::Acompanhamento2, 0, 0},
        {tc::Componente1, 2500, 2500},
    };
    for (const auto& c : cases) {
        largura(c.tipo, c.guardada);
        // Built again for each case, because the widths are read while the sheet is being built.
        auto res = Resultados();
        EXPECT_EQ(res->jvk_GetColWidth(Coluna(*res, c.tipo)), c.esperada)
            << c.tipo << " " << c.guardada.toString().toStdString();
    }
}

} // namespace
