#include "tests/worksheet/HazopSheet.h"

#include "gridcontrol/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/frmFindReplace.h"
#include "worksheet/forms/SalvaTelaAtiva.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using CelvixLib::Celvix;
using zk::test::HazopSheet;

class ItemsWorksheetWindow : public HazopSheet {
protected:
    std::unique_ptr<frmCadItens> Abre() {
        auto form = std::make_unique<frmCadItens>();
        form->psPkeySetor = setor;
        form->psSetorDesc = "Setor 1";
        form->Carrega();
        return form;
    }
};

TEST_F(ItemsWorksheetWindow, MarksEveryChangeUnsavedAndAsksBeforeDroppingIt) {
    Cria(1);
    auto form = Abre();
    Celvix& flx = *form->flxItem;
    EXPECT_TRUE(form->bItensSalvos());
    qint16 row = 0;
    ASSERT_TRUE(form->NovoItem(row, true));
    ASSERT_TRUE(form->SalvaItens());
    // A picked frequency marks the sheet unsaved too, and fills the risk.
    Digita(flx, row,
           form->RetornaColunaCampo(
               Db().GetField("esco_pkey", "EstudoColuna", "esco_tipo_fkey = 'esco0009'")),
           "S1", true);
    Digita(flx, row, Coluna(flx, "esco0010"), "F1", true);
    EXPECT_FALSE(form->bItensSalvos());
    EXPECT_EQ(flx.jvk_GetValue(row, Coluna(flx, "esco0011")), zk::test::RiscoEsperado(1, 1));
    ASSERT_TRUE(form->SalvaItens());
    Digita(flx, row, Coluna(flx, "esco0002"), "Bomba");
    EXPECT_FALSE(form->bItensSalvos());

    ui.messageAnswers.push_back(zk::ui::vbNo);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(ui.lastPrompt(),
              "Atenção, os Dados do Estudo não foram salvos. Deseja sair mesmo assim ?");
    ASSERT_TRUE(form->SalvaItens());
    ui.messages.clear();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(ui.messages.isEmpty());

    auto again = Abre();
    EXPECT_EQ(again->flxItem->jvk_GetValue(1, Coluna(flx, "esco0002")), "Bomba");
    EXPECT_EQ(again->flxItem->jvk_GetValue(1, Coluna(flx, "esco0011")),
              zk::test::RiscoEsperado(1, 1));
}

TEST_F(ItemsWorksheetWindow, ReplaceAllRewritesTheRiskOfAReplacedFrequencyAndMarksTheSheet) {
    Cria(1);
    auto form = Abre();
    Celvix& flx = *form->flxItem;
    qint16 row = 0;
    ASSERT_TRUE(form->NovoItem(row, true));
    const int f = Coluna(flx, "esco0010"), s = Coluna(flx, "esco0009"), r = Coluna(flx, "esco0011");
    Digita(flx, row, s, "S2", true);
    Digita(flx, row, f, "F1", true);
    ASSERT_EQ(flx.jvk_GetValue(row, r), zk::test::RiscoEsperado(1, 2));
    ASSERT_TRUE(form->SalvaItens());

    frmFindReplace::SetOptionFindFromHere(false);
    frmFindReplace dlg;
    dlg.frm = form.get();
    dlg.pSearch = 2;
    dlg.show();
    dlg.txtTextoProcurar->setText("F1");
    dlg.txtTextoSubstituir->setText("F3");
    dlg.optTodoDocSubst->setChecked(true);
    dlg.cmdSubstituir->click();
    EXPECT_EQ(flx.jvk_GetValue(row, f), "F3");
    EXPECT_EQ(flx.jvk_GetValue(row, r), zk::test::RiscoEsperado(3, 2));
    for (int c : {f, r}) {
        flx.jvk_oFlexGrid->setRow(row);
        flx.jvk_oFlexGrid->setCol(c);
        EXPECT_EQ(flx.jvk_oFlexGrid->CellAlignment(), 3) << c;
    }
    EXPECT_FALSE(form->bItensSalvos());
    ASSERT_TRUE(form->SalvaItens());

    // Picking the frequency the cell already shows still rewrites the risk: the sheet must ask.
    flx.jvk_SetValue(row, r, "R9");
    Digita(flx, row, f, "F3", true);
    EXPECT_EQ(flx.jvk_GetValue(row, r), zk::test::RiscoEsperado(3, 2));
    EXPECT_FALSE(form->bItensSalvos());
    ASSERT_TRUE(form->SalvaItens());
}

TEST_F(ItemsWorksheetWindow, AFailedSaveKeepsTheSheetUnsaved) {
    Cria(1);
    auto form = Abre();
    qint16 row = 0;
    ASSERT_TRUE(form->NovoItem(row, true));
    ASSERT_TRUE(Db().sqlExec("create trigger falha before insert on Item "
                             "begin select raise(abort, 'disco cheio'); end"));
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_FALSE(form->SalvaItens());
    EXPECT_FALSE(form->bItensSalvos());
    ui.messageAnswers.push_back(zk::ui::vbYes);
    EXPECT_TRUE(form->close());
}

TEST_F(ItemsWorksheetWindow, ResultsAndItemsOfOneSectorKeepEachOthersNewerTexts) {
    Cria(1);
    auto form = Abre();
    qint16 row = 0;
    ASSERT_TRUE(form->NovoItem(row, true));
    ASSERT_TRUE(form->NovoItem(row, true));
    ASSERT_TRUE(form->SalvaItens());
    auto res = std::make_unique<frmResultados>();
    res->psPkeySetor = setor;
    res->Carrega();
    Digita(*res->flxItem, 2, 3, "Ação do item 2");
    EXPECT_FALSE(res->bResultadosSalvos);
    ASSERT_TRUE(res->SalvaDadosResultado());
    // The worksheet moves item 2 to the top and saves: the result text goes with its item.
    ASSERT_TRUE(form->RemanejaOrdemItem(2, 1, true));
    ASSERT_TRUE(form->SalvaItens());
    EXPECT_EQ(res->flxItem->jvk_GetValue(1, 3), "Ação do item 2");
    Digita(*res->flxItem, 1, 4, "amanhã");
    ASSERT_TRUE(res->SalvaDadosResultado());
    ASSERT_TRUE(form->SalvaItens());
    auto again = Abre();
    EXPECT_EQ(again->flxItem->jvk_GetValue(1, Coluna(*again->flxItem, "esco0013")),
              "Ação do item 2");
    EXPECT_EQ(again->flxItem->jvk_GetValue(1, Coluna(*again->flxItem, "esco0014")), "amanhã");
    // The results sheet undoes its own edits.
    Digita(*res->flxItem, 1, 4, "depois");
    res->OperacaoVoltar();
    EXPECT_EQ(res->flxItem->jvk_GetValue(1, 4), "amanhã");
    EXPECT_FALSE(res->bResultadosSalvos);
    ui.messageAnswers.push_back(zk::ui::vbYes);
    EXPECT_TRUE(res->close());
    EXPECT_EQ(ui.lastPrompt(),
              "Atenção, os dados de Resultados não foram salvos. Deseja sair mesmo assim ?");
}

TEST_F(ItemsWorksheetWindow, SaveReachesTheActiveSheetOnlyWhileTheRevisionIsOpen) {
    Cria(1);
    auto form = Abre();
    qint16 row = 0;
    ASSERT_TRUE(form->NovoItem(row, true));
    gEstudo->SetTelaAtiva("frmResultados"); // not open: nothing to save
    SalvaTelaAtiva();
    EXPECT_EQ(Count("Item"), 0);
    gEstudo->SetTelaAtiva("frmCadItens");
    SalvaTelaAtiva();
    EXPECT_EQ(Count("Item"), 1);
    EXPECT_TRUE(form->bItensSalvos());
    ASSERT_TRUE(form->NovoItem(row, true));
    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "Rev 0"));
    gEstudo->SetPkeyRevisao("101");
    SalvaTelaAtiva();
    EXPECT_EQ(Count("Item"), 1);
}

} // namespace
