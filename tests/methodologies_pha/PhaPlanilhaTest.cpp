/*
 * Exercises how PHA items travel between a Celvix grid and the open study's database. The save
 * tests fill a grid with Planilha() and NovaLinha(), store it with SalvaItens, then build a fresh
 * grid or query the tables, so they judge what was stored and not what the first grid still held.
 * Columns are found by the type key hidden in row 0, items by the key hidden in column 0. A grid
 * follows the revision set in gEstudo, so a test that closes or opens a revision sets its key
 * again before building the next grid.
 */
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "gridcontrol/cls_CboValues.h"
#include "methodologies/pha/PlanilhaPHA.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/methodologies_pha/PhaStudy.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/PlanilhaItens.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace tc = TipoCampoPHA;
using CelvixLib::Celvix;

// A PHA study with every sheet column (12), four categories of each kind, a full matrix and two
// factors, open in revision "101" on one sector made through the cover sheet.
class PhaSheet : public zk::test::PhaStudy {
protected:
    // The base class opens the study file that CriaEstudo then fills, so it runs first. The
    // revision is set before the sector is made and before a grid is built; item keys saved under
    // it begin with it, as in "101" + setor + "001".
    void SetUp() override {
        PhaStudy::SetUp();
        // The position in this list gives a column its key, counted from 101: PerigoEvento is
        // second and gets 102, Causas third and gets 103, Resultado2 eleventh and gets 111. Moving
        // a type here changes the keys that the tests spell out.
        ASSERT_TRUE(mod_PHA::CriaEstudo(
            Definicao({tc::Numero, tc::PerigoEvento, tc::Causas, tc::Consequencias, tc::Texto,
                       tc::Frequencia, tc::Severidade, tc::Risco, tc::TextoResultados,
                       tc::Resultado1, tc::Resultado2, tc::Usuario}),
            true, true, true, 3));
        gEstudo->SetEstudoAtual(3);
        gEstudo->SetPkeyRevisao("101");
        setor = NovoSetor("Esferas");
    }
    // CriaSetor hands the new key back through chave. The check is an EXPECT because the ASSERT
    // macros return without a value and so cannot stand in a function that returns one.
    QString NovoSetor(const QString& nome) {
        FolhaRosto::Setor s;
        s.descri = nome;
        s.data = QDateTime::currentDateTime();
        QString chave;
        EXPECT_EQ(FolhaRosto::CriaSetor(s, {}, chave), FolhaRosto::Resultado::Ok);
        return chave;
    }
    // Reads the sector anew at each call, so a second grid shows what was saved and none of the
    // unsaved edits of the first.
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
    // Compares type keys and not titles, so a renamed column is still found. Gives -1 when row 0
    // holds no such key.
    static int Coluna(const Celvix& flx, int tipo) {
        for (int c = 0; c < flx.jvk_Cols(); ++c)
            if (flx.jvk_GetHideValue2(0, c) == tc::Chave(tipo))
                return c;
        return -1;
    }
    // Column 0 shows the row's own index as the item number. No hidden key is written, so
    // SalvaItens meets a row that has not been stored yet.
    static int NovaLinha(Celvix& flx, const QList<std::pair<int, QString>>& textos) {
        qint16 row = 0;
        flx.jvk_AddRow(row);
        flx.jvk_SetValue(row, 0, QString::number(row));
        for (const auto& [tipo, texto] : textos)
            flx.jvk_SetValue(row, Coluna(flx, tipo), texto);
        return row;
    }
    // Starts at row 1 because row 0 holds the headers. The texts come in row order, so comparing
    // the list also checks the order of the items.
    QStringList Textos(const Celvix& flx, int tipo) {
        QStringList textos;
        for (int r = 1; r < flx.jvk_Rows(); ++r)
            textos << flx.jvk_GetValue(r, Coluna(flx, tipo));
        return textos;
    }
    // Opening the new revision carries the items of 101 over, so item "101" + setor + "001" has a
    // counterpart that begins with "102". Grids built before this call still show revision 101.
    void AbreRevisao102() {
        ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Fim"));
        ASSERT_TRUE(gEstudo->AbrirRevisao());
        gEstudo->SetPkeyRevisao("102");
    }

    PlanilhaPHA planilha;
    QString setor;
};

class PhaItemsSheet : public PhaSheet {};

// The editor follows the column: none for the number or for the risk, which CalculaRisco writes, a
// combo for the two coded fields and a text box for free text. Once the revision is closed, a
// rebuilt grid has no editor in any column.
TEST_F(PhaItemsSheet, GivesEditorsOnlyWhileTheRevisionIsOpen) {
    auto flx = Planilha();
    ASSERT_EQ(flx->jvk_Cols(), 12);
    EXPECT_EQ(flx->jvk_FixedCols(), 1);
    const std::pair<int, CelvixLib::eControl> cases[] = {
        {tc::Numero, CelvixLib::Control_None},
        {tc::PerigoEvento, CelvixLib::Control_TextBox},
        {tc::Frequencia, CelvixLib::Control_ComboBox},
        {tc::Severidade, CelvixLib::Control_ComboBox},
        {tc::Risco, CelvixLib::Control_None},
        {tc::Resultado1, CelvixLib::Control_TextBox},
        {tc::Usuario, CelvixLib::Control_TextBox},
    };
    for (const auto& [tipo, control] : cases)
        EXPECT_EQ(flx->jvk_GetControl(Coluna(*flx, tipo)), control) << tipo;
    // Each list holds its own column's codes, then "ND".
    EXPECT_EQ(flx->cboValues(Coluna(*flx, tc::Frequencia))->values(),
              (QStringList{"F1", "F2", "F3", "F4", "ND"}));
    EXPECT_EQ(flx->cboValues(Coluna(*flx, tc::Severidade))->values(),
              (QStringList{"S1", "S2", "S3", "S4", "ND"}));
    EXPECT_EQ(flx->jvk_GetHideValue(0, Coluna(*flx, tc::Causas)), "103");

    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Fim"));
    gEstudo->SetPkeyRevisao("101"); // reads the closed status
    auto fechada = Planilha();
    for (int c = 0; c < fechada->jvk_Cols(); ++c)
        EXPECT_EQ(fechada->jvk_GetControl(c), CelvixLib::Control_None) << c;
}

// The widths are read from a reloaded grid that has a row in it, because filling could widen a
// column that the layout had set to 0. The hidden cell must still give back its whole text, all
// 300 characters.
TEST_F(PhaItemsSheet, KeepsTheResultsColumnsHiddenAfterTheFill) {
    {
        auto flx = Planilha();
        NovaLinha(*flx, {{tc::PerigoEvento, "Vazamento"},
                         {tc::Resultado1, QString(300, 'x')},
                         {tc::Resultado2, "Aberta"}});
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    auto flx = Planilha();
    ASSERT_EQ(flx->jvk_Rows(), 2);
    EXPECT_EQ(flx->jvk_GetValue(1, Coluna(*flx, tc::Resultado1)), QString(300, 'x'));
    EXPECT_EQ(flx->jvk_GetColWidth(Coluna(*flx, tc::Resultado1)), 0);
    EXPECT_EQ(flx->jvk_GetColWidth(Coluna(*flx, tc::Resultado2)), 0);
    EXPECT_GT(flx->jvk_GetColWidth(Coluna(*flx, tc::PerigoEvento)), 0);
    // The item comparison lays the same columns out, without rows.
    Celvix comparacao;
    ASSERT_TRUE(gEstudo->Estudo_PHA->MontaPlanilhaItens(comparacao, setor));
    ASSERT_EQ(comparacao.jvk_Cols(), flx->jvk_Cols());
    EXPECT_EQ(comparacao.jvk_Rows(), 1);
    for (int c = 0; c < flx->jvk_Cols(); ++c)
        EXPECT_EQ(comparacao.jvk_GetHideValue(0, c), flx->jvk_GetHideValue(0, c)) << c;
    EXPECT_EQ(comparacao.jvk_GetColWidth(Coluna(comparacao, tc::Resultado2)), 0);
}

// Follows two items through a reorder, then through a new revision where one text changes and a
// new item goes first. Item keys go by position, so a move or an insert gives an item another key;
// its link to the previous revision must stay with the item and not with the position.
TEST_F(PhaItemsSheet, SavesAndReloadsInBothRevisionsWithAMovedItem) {
    {
        auto flx = Planilha();
        NovaLinha(*flx, {{tc::PerigoEvento, "Primeiro"}, {tc::Frequencia, "F1"}});
        NovaLinha(*flx, {{tc::PerigoEvento, "Segundo d'água"}, {tc::Risco, "R2"}});
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    EXPECT_EQ(Count("Item"), 2);
    // Every column but the number gets a cell, blank ones included: 12 - 1 = 11 per item.
    EXPECT_EQ(Count("ItemConteudo"), 2 * 11);
    {
        auto flx = Planilha();
        EXPECT_EQ(Textos(*flx, tc::PerigoEvento), (QStringList{"Primeiro", "Segundo d'água"}));
        EXPECT_EQ(flx->jvk_GetHideValue(1, 0), "101" + setor + "001");
        // In the first revision there is no earlier item for this second hidden value to name.
        EXPECT_EQ(flx->jvk_GetHideValue2(1, 0), "");
        PlanilhaItens itens(*flx);
        ASSERT_TRUE(itens.RemanejaOrdemItem(2, 1, false));
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    {
        auto flx = Planilha();
        EXPECT_EQ(Textos(*flx, tc::PerigoEvento), (QStringList{"Segundo d'água", "Primeiro"}));
        EXPECT_EQ(Textos(*flx, tc::Risco), (QStringList{"R2", ""}));
        EXPECT_EQ(flx->jvk_GetValue(1, 0), "1");
        EXPECT_EQ(flx->jvk_GetValue(2, 0), "2");
    }

    AbreRevisao102();
    {
        auto flx = Planilha();
        ASSERT_EQ(flx->jvk_Rows(), 3);
        // This value is the item's key in revision 101. It stays the same while the item's own key
        // goes from 001 to 002 below, when "Novo" is put above it.
        const QString anterior = flx->jvk_GetHideValue2(1, 0);
        EXPECT_EQ(anterior, "101" + setor + "001");
        EXPECT_FALSE(flx->jvk_GetHideValue(1, Coluna(*flx, tc::PerigoEvento)).isEmpty());
        flx->jvk_SetValue(1, Coluna(*flx, tc::PerigoEvento), "Alterado");
        NovaLinha(*flx, {{tc::PerigoEvento, "Novo"}});
        PlanilhaItens itens(*flx);
        ASSERT_TRUE(itens.RemanejaOrdemItem(3, 1, false));
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    auto flx = Planilha();
    EXPECT_EQ(Textos(*flx, tc::PerigoEvento), (QStringList{"Novo", "Alterado", "Primeiro"}));
    const QString novo = "102" + setor + "001";
    EXPECT_EQ(flx->jvk_GetHideValue(1, 0), novo);
    // An item made in this revision points at itself and its cells at nothing.
    EXPECT_EQ(Field("item_revi_item_fkey", "Item", "item_pkey = ?", {novo}), novo);
    EXPECT_EQ(
        Count("ItemConteudo", "itco_item_fkey = ? and itco_revi_itco_fkey is not null", {novo}), 0);
    // Item 002 is "Alterado", which was item 001 in revision 101, so the link crosses positions. A
    // cell key adds the column key to the item key: "102" + setor + "002" + "102" is its
    // PerigoEvento cell, and it points at the same column of item 001.
    EXPECT_EQ(Field("item_revi_item_fkey", "Item", "item_pkey = ?", {"102" + setor + "002"}),
              "101" + setor + "001");
    EXPECT_EQ(
        Field("itco_revi_itco_fkey", "ItemConteudo", "itco_pkey = ?", {"102" + setor + "002102"}),
        "101" + setor + "001102");
    EXPECT_EQ(Count("Item", "item_revi_fkey = '101'"), 2);
}

// A deleted item keeps its place in the grid, with one notice merged across the row. The save has
// to recognise such a row, or it would store the notice as the item's text; hence the count of 0
// cells after it.
TEST_F(PhaItemsSheet, ShowsADeletedItemAsAMergedRowAndSavesItWithoutCells) {
    {
        auto flx = Planilha();
        NovaLinha(*flx, {{tc::PerigoEvento, "Primeiro"}});
        NovaLinha(*flx, {{tc::PerigoEvento, "Segundo"}});
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    AbreRevisao102();
    // The flag can be set straight in the table because revision 102 already has its own row for
    // the item.
    ASSERT_TRUE(Db().sqlExec("update Item set item_excluido = 1 where item_pkey = ?",
                             {"102" + setor + "001"}));
    auto flx = Planilha();
    ASSERT_EQ(flx->jvk_Rows(), 3);
    EXPECT_TRUE(flx->jvk_VerifyMerge(1));
    EXPECT_FALSE(flx->jvk_VerifyMerge(2));
    EXPECT_EQ(flx->jvk_GetValue(1, 1), "Excluído item número 1 da revisão anterior.");
    EXPECT_EQ(flx->jvk_GetHideValue(1, 0), "102" + setor + "001");
    ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    EXPECT_EQ(Count("Item", "item_revi_fkey = '102' and item_excluido <> 0"), 1);
    EXPECT_EQ(Count("ItemConteudo", "itco_item_fkey = ?", {"102" + setor + "001"}), 0);
    auto res = Resultados();
    ASSERT_EQ(res->jvk_Rows(), 3);
    EXPECT_TRUE(res->jvk_VerifyMerge(1));
}

// The failing cell is in the new second row, while the first row carries a valid change. Finding
// one item with the text "Primeiro" afterwards shows that the save is one transaction and keeps
// nothing of what it wrote before the error.
TEST_F(PhaItemsSheet, RollsBackAFailedSave) {
    {
        auto flx = Planilha();
        NovaLinha(*flx, {{tc::PerigoEvento, "Primeiro"}});
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    ASSERT_TRUE(
        Db().sqlExec("create trigger falha before insert on ItemConteudo "
                     "when new.itco_descri = 'quebra' begin select raise(abort, 'x'); end"));
    auto flx = Planilha();
    flx->jvk_SetValue(1, Coluna(*flx, tc::PerigoEvento), "Alterado");
    NovaLinha(*flx, {{tc::Causas, "quebra"}});
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_FALSE(planilha.SalvaItens(*flx, setor));
    EXPECT_TRUE(errors.contains("Não foi possível salvar a planilha de itens."));
    EXPECT_EQ(Count("Item"), 1);
    EXPECT_EQ(Textos(*Planilha(), tc::PerigoEvento), QStringList{"Primeiro"});
}

// The item number takes three digits of the key, so 999 is the last one that fits. A refused save
// leaves no item behind, not even the first 999.
TEST_F(PhaItemsSheet, RefusesToSaveAThousandthItem) {
    auto flx = Planilha();
    for (int i = 0; i < 1000; ++i)
        NovaLinha(*flx, {});
    EXPECT_FALSE(planilha.SalvaItens(*flx, setor));
    EXPECT_EQ(ui.lastPrompt(), "Não é possível incluir mais de 999 itens em um setor.");
    EXPECT_EQ(Count("Item"), 0);
    // Row 0 is the header, so 1000 rows are 999 items, just within the limit.
    flx->setJvk_Rows(1000);
    EXPECT_TRUE(planilha.SalvaItens(*flx, setor));
    EXPECT_EQ(Count("Item"), 999);
}

// CalculaRisco gets the new text of the changed column as an argument and reads the other one from
// the grid. That is why the loop gets its risks for S1 to S4, namely R3, R1, R3 and R1, although
// the severity cell is still blank.
TEST_F(PhaItemsSheet, WritesTheMatrixRiskWhenAFrequencyOrSeverityIsChosen) {
    auto flx = Planilha();
    const int row = NovaLinha(*flx, {});
    const int f = Coluna(*flx, tc::Frequencia), s = Coluna(*flx, tc::Severidade),
              r = Coluna(*flx, tc::Risco);
    // The severity still blank: the risk is emptied.
    flx->jvk_SetValue(row, r, "antes");
    EXPECT_TRUE(planilha.CalculaRisco(*flx, row, f, "F2"));
    EXPECT_EQ(flx->jvk_GetValue(row, r), "");
    flx->jvk_SetValue(row, f, "F2");
    for (int si = 1; si <= 4; ++si) {
        EXPECT_TRUE(planilha.CalculaRisco(*flx, row, s, QStringLiteral("S%1").arg(si)));
        EXPECT_EQ(flx->jvk_GetValue(row, r), zk::test::RiscoPha(2, si, 4)) << si;
    }
    flx->jvk_SetValue(row, s, "S3");
    // "ND" on either side wins over the matrix. The cells themselves still hold F2 and S3, so when
    // F4 is passed last it meets S3: 4 * 3 % 4 + 1 = 1, which is R1.
    EXPECT_TRUE(planilha.CalculaRisco(*flx, row, f, "ND"));
    EXPECT_EQ(flx->jvk_GetValue(row, r), "ND");
    EXPECT_TRUE(planilha.CalculaRisco(*flx, row, s, "ND"));
    EXPECT_EQ(flx->jvk_GetValue(row, r), "ND");
    EXPECT_TRUE(planilha.CalculaRisco(*flx, row, f, "F4"));
    EXPECT_EQ(flx->jvk_GetValue(row, r), zk::test::RiscoPha(4, 3, 4));
}

// A frequency or a severity written by the program (a symbol, a replacement, a list's pick)
// recomputes the row's risk; the current cell stayed in the risk column, which takes no typing,
// and the keys went on from there. A write into any other column leaves the risk as it stands,
// even where the frequency and severity are texts the matrix does not know: a replacement in a
// cause emptied it.
TEST_F(PhaItemsSheet, LeavesTheCurrentCellWhereTheUserIsWhenTheRiskIsWritten) {
    auto flx = Planilha();
    const int row = NovaLinha(*flx, {{tc::Frequencia, "F2"}, {tc::Severidade, "S3"}});
    const int r = Coluna(*flx, tc::Risco);
    // The entries build on each other. F1 meets the S3 set at the start: 1 * 3 % 4 + 1 = 4, so R4.
    // S2 then meets that F1: 1 * 2 % 4 + 1 = 3, so R3. "antes" stands for a write that must leave
    // the risk alone.
    const struct {
        int col;
        QString texto;
        QString risco;
    } escritas[] = {
        {Coluna(*flx, tc::Causas), "Causa §", "antes"},
        {Coluna(*flx, tc::Frequencia), "F1", zk::test::RiscoPha(1, 3, 4)},
        {Coluna(*flx, tc::Severidade), "S2", zk::test::RiscoPha(1, 2, 4)},
    };
    for (const auto& e : escritas) {
        // The risk cell is reset in each turn, so a code left from the turn before cannot pass for
        // a new one.
        flx->jvk_SetValue(row, r, "antes");
        flx->jvk_SetValue(row, e.col, e.texto);
        EXPECT_EQ(planilha.CalculaRisco(*flx, row, e.col, e.texto), e.risco != "antes") << e.col;
        EXPECT_EQ(flx->jvk_GetValue(row, r).toStdString(), e.risco.toStdString()) << e.col;
        EXPECT_EQ(flx->jvk_oFlexGrid->Row(), row) << e.col;
        EXPECT_EQ(flx->jvk_oFlexGrid->Col(), e.col) << e.col;
    }
    flx->jvk_SetValue(row, Coluna(*flx, tc::Frequencia), "Campo 7");
    flx->jvk_SetValue(row, Coluna(*flx, tc::Severidade), "Campo 8");
    flx->jvk_SetValue(row, r, "Campo 9");
    EXPECT_FALSE(planilha.CalculaRisco(*flx, row, Coluna(*flx, tc::Causas), "Causa"));
    EXPECT_EQ(flx->jvk_GetValue(row, r).toStdString(), "Campo 9");
}

class PhaResultsSheet : public PhaSheet {};

// The results grid takes 5 of the 12 columns and keeps their study keys, so its third column is
// 109 and not 103. Cells are placed by that key, since a position would differ between the two
// grids and a title can occur twice. Only the two result fields, columns 3 and 4, have an editor
// here.
TEST_F(PhaResultsSheet, EditsOnlyTheResultColumnsWhileOpenAndPlacesCellsByKey) {
    {
        auto flx = Planilha();
        NovaLinha(*flx, {{tc::PerigoEvento, "Vazamento"},
                         {tc::TextoResultados, "Instalar detector"},
                         {tc::Resultado1, "Operação"},
                         {tc::Causas, "não aparece"}});
        ASSERT_TRUE(planilha.SalvaItens(*flx, setor));
    }
    // A column renamed like another does not move its cells.
    ASSERT_TRUE(Db().sqlExec("update EstudoColuna set esco_descri = 'Campo 2' where "
                             "esco_pkey = '109'"));
    auto res = Resultados();
    ASSERT_EQ(res->jvk_Cols(), 5);
    const QStringList tipos{"", "esco0101", "esco0105", "esco0109", "esco0110"};
    const QStringList chaves{"101", "102", "109", "110", "111"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(res->jvk_GetHideValue2(0, c), tipos[c]) << c;
        EXPECT_EQ(res->jvk_GetHideValue(0, c), chaves[c]) << c;
        EXPECT_EQ(res->jvk_GetControl(c),
                  c >= 3 ? CelvixLib::Control_TextBox : CelvixLib::Control_None)
            << c;
    }
    ASSERT_EQ(res->jvk_Rows(), 2);
    EXPECT_EQ(res->jvk_GetValue(1, 1), "Vazamento");
    EXPECT_EQ(res->jvk_GetValue(1, 2), "Instalar detector");
    EXPECT_EQ(res->jvk_GetValue(1, 3), "Operação");
    EXPECT_EQ(res->jvk_GetHideValue(1, 0), "101" + setor + "001");

    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Fim"));
    gEstudo->SetPkeyRevisao("101"); // reads the closed status
    auto fechada = Resultados();
    for (int c = 0; c < fechada->jvk_Cols(); ++c)
        EXPECT_EQ(fechada->jvk_GetControl(c), CelvixLib::Control_None) << c;
}

class PhaSectorFactors : public PhaSheet {};

// Definicao gives two factors, so each sector adds two marks: 2 at first, 4 with the second
// sector, 2 again after the delete. A mark's key is the sector key followed by the two-digit
// factor key. The test deletes only the sector row, so it is the database that removes the marks.
TEST_F(PhaSectorFactors, ANewSectorGetsAnUntickedMarkPerFactorAndLosesThemWithTheSector) {
    EXPECT_EQ(Count("SetorFatores", "Sefa_Seto_Fkey = ?", {setor}), 2);
    EXPECT_EQ(Count("SetorFatores", "Sefa_Checked <> 0"), 0);
    EXPECT_EQ(Field("Sefa_Fato_Fkey", "SetorFatores", "Sefa_Pkey = ?", {setor + "02"}), "02");
    const QString outro = NovoSetor("Tanques");
    EXPECT_EQ(Count("SetorFatores"), 4);
    ASSERT_TRUE(Db().sqlExec("delete from setor where seto_pkey = ?", {outro}));
    EXPECT_EQ(Count("SetorFatores", "Sefa_Seto_Fkey = ?", {outro}), 0);
    EXPECT_EQ(Count("SetorFatores"), 2);
}

} // namespace
