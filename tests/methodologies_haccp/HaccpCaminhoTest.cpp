// The HACCP road as a user walks it: a study made with the wizard and the shipped hazard
// template, a row filled from the hazard picker, its PCC cell clicked and the steps answered,
// saved, closed and opened again; and the HACCP commands of the main window.
#include "commands/SeletorGuia.h"
#include "commands/clsMenu.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/haccp/PlanilhaHACCP.h"
#include "methodologies/haccp/forms/JanelasHaccp.h"
#include "methodologies/haccp/forms/frmCadGuiasHACCP.h"
#include "methodologies/haccp/forms/frmEstudoGuiasHACCP.h"
#include "methodologies/haccp/forms/frmGuiasHACCP.h"
#include "methodologies/haccp/forms/frmHACCP.h"
#include "methodologies/haccp/forms/frmHACCPMedProtAdicionais.h"
#include "shell/JanelasExternas.h"
#include "shell/mdiPrincipal.h"
#include "tests/methodologies_haccp/HaccpStudy.h"
#include "tests/methodologies_hazop/GuiasHazopEstudo.h"
#include "tests/support/EstradaPrincipal.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItens.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

namespace tc = TipoCampoHACCP;
using zk::test::DuploClique;

// A HACCP study made with the wizard and the shipped hazard template, opened in the main window
// with the HACCP windows installed.
class HaccpRoad : public zk::test::EstradaPrincipal {
protected:
    // Runs the wizard to its end before each test, so a test starts with a study file that already
    // holds the template's hazards.
    void SetUp() override {
        EstradaPrincipal::SetUp();
        path = folder.file("leite.hac");
        Prepara(
            5,
            [this](frmHAZOPCadEstudo& f) {
                f.cmdProximo->click();
                f.txtEmpresa->setText("Laticínios d'Oeste");
                f.txtPlanta->setText("Pasteurização");
                f.cmdProximo->click();
                f.cboTemplates->setCurrentIndex(0);
                f.cmdProximo->click();
                // Page 15 is where the HACCP hazard lists are; the counts below mean something
                // only if the wizard got there with the template chosen.
                EXPECT_EQ(f.tabCriaEstudo->currentIndex(), 15);
                EXPECT_EQ(f.cboGuiasTemplateHACCP->currentData().toString(), "mtdo000500");
                // The order is biological, physical, chemical, others, the same as the bank
                // numbers 1 to 4 in the commands test.
                hazards = {f.lvwPerigoBiologico->topLevelItemCount(),
                           f.lvwPerigosFisicos->topLevelItemCount(),
                           f.lvwPerigosQuimicos->topLevelItemCount(),
                           f.lvwPerigosOutros->topLevelItemCount()};
                // Tab index 2 is the third class, chemical, so its frame must show and the
                // biological one must give way.
                f.tbsGuiasHACCP->setCurrentIndex(2);
                EXPECT_TRUE(f.fmePerigosQuimicos->isVisible());
                EXPECT_FALSE(f.fmePerigosBiologicos->isVisible());
            },
            InstalaJanelasHaccp);
    }
    // The hooks cleared here are reached through functions, not fixture members, so they would
    // outlast the test and leave HACCP windows hooked in for the next one.
    void TearDown() override {
        SeletoresGuia().remove("frmGuiasHACCP");
        DefinePCCHACCP() = nullptr;
        PlanilhaHACCP::DefinePCCNaCelula() = nullptr;
        cls_HACCP::MostraDecisao() = nullptr;
        EstradaPrincipal::TearDown();
    }
    // Finds a column through the field's key in the open study, so the tests don't depend on where
    // the sheet places it.
    int Coluna(frmCadItens& itens, int tipo) {
        return itens.RetornaColunaCampo(gEstudo->Estudo_HACCP->RetornaPkeyCampo(tipo));
    }
    // Queues a script for one dialog, which notes what opened and rejects it. The list is held by
    // reference and must still exist when the dialog opens.
    void Registra(QStringList& vistas) {
        ui.dialogScripts.push_back([&vistas](QDialog& dlg) {
            QString s = dlg.objectName();
            // Bank windows add their type and title, as in "frmEstudoGuiasHACCP:1:Perigos
            // Biológicos"; a window of neither class is noted by its object name alone.
            if (auto* f = qobject_cast<frmEstudoGuiasHACCP*>(&dlg))
                s += QString(":%1:%2").arg(f->peTipoGuia).arg(f->psTitulo);
            if (auto* f = qobject_cast<frmCadGuiasHACCP*>(&dlg))
                s += QString(":%1").arg(f->peTipoCadastroGuia);
            vistas << s;
            return int(QDialog::Rejected);
        });
    }
    // Answers the next decision with the given buttons.
    void Decide(const QList<bool>& respostas) {
        // The answers are copied into the script because it runs after this method has returned.
        // The cast is unchecked, so the next dialog to open must be the decision window.
        ui.dialogScripts.push_back([respostas](QDialog& dlg) {
            auto& f = static_cast<frmHACCP&>(dlg);
            for (bool b : respostas)
                (b ? f.cmdSim : f.cmdNao)->click();
            // The result is whatever the last click left, so the answers must be enough to end the
            // decision; one Não or three Sim are.
            return dlg.result();
        });
    }

    // Filled by the wizard steps in SetUp; it stays empty if they never ran, which is why its size
    // is asserted before it is indexed.
    QList<int> hazards;
};

TEST_F(HaccpRoad, CommandsOpenTheirWindows) {
    // The wizard listed every class of the shipped template.
    ASSERT_EQ(hazards.size(), 4);
    // An empty class would make the sum of the bank entries at the end pass without proving that
    // class was copied.
    for (int n : hazards)
        EXPECT_GT(n, 0);
    const struct {
        int codigo;
        const char* janela;
    } casos[] = {
        {117, "frmEstudoGuiasHACCP:1:Perigos Biológicos"},
        {121, "frmEstudoGuiasHACCP:2:Perigos Físicos"},
        {122, "frmEstudoGuiasHACCP:3:Perigos Químicos"},
        {123, "frmEstudoGuiasHACCP:4:Outros Perigos"},
        {173, "frmCadGuiasHACCP:1"},
        {174, "frmCadGuiasHACCP:2"},
        {175, "frmCadGuiasHACCP:3"},
        {176, "frmCadGuiasHACCP:4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // A new list for each command, so a command that opens no window leaves it empty and fails
        // the comparison.
        QStringList vistas;
        Registra(vistas);
        gMenu->FazOperacao(c.codigo);
        EXPECT_EQ(vistas, QStringList{QString::fromUtf8(c.janela)});
    }
    // The study keeps the template's hazards in its banks.
    EXPECT_EQ(gEstudo->Database->GetField("count(*)", "GuiaItem", QString()).toInt(),
              hazards[0] + hazards[1] + hazards[2] + hazards[3]);
}

TEST_F(HaccpRoad, APickedHazardAndADecidedPccSurviveSaveCloseAndReopen) {
    frmCadItens* itens = AbrePlanilha();
    ASSERT_NE(itens, nullptr);
    CelvixLib::Celvix* flx = itens->flxItem;
    qint16 row = 0;
    ASSERT_TRUE(itens->NovoItem(row, false));
    const int colPerigo = Coluna(*itens, tc::Perigo);
    const int colPCC = Coluna(*itens, tc::PCC);
    const int colMedidas = Coluna(*itens, tc::Medidas);
    // The cell reads and writes below need real columns, so a field missing from the sheet stops
    // the test here.
    ASSERT_GT(colPerigo, 0);
    ASSERT_GT(colPCC, 0);
    ASSERT_GT(colMedidas, 0);

    // 118 on the hazard cell: a physical hazard picked.
    flx->jvk_GoTo(row, colPerigo);
    // The script must be queued before the command, since the dialog is answered while the command
    // is still running.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmGuiasHACCP&>(dlg);
        f.tabGuias->setCurrentIndex(1);
        DuploClique(*f.lvwPerigosFisicos, "Fragmentos de vidro");
        f.cmdRetorna->click();
        return dlg.result();
    });
    gMenu->FazOperacao(118);
    // The picked text arrives with two line breaks after it, and the same text is expected again
    // after reopening.
    EXPECT_EQ(flx->jvk_GetValue(row, colPerigo), "Fragmentos de vidro\r\n\r\n");
    EXPECT_FALSE(itens->bItensSalvos());

    // 118 elsewhere does nothing.
    flx->jvk_GoTo(row, colMedidas);
    gMenu->FazOperacao(118);
    // The count is still the one from the first pick, so the second command opened no picker.
    EXPECT_TRUE(ui.dialogs.count("frmGuiasHACCP") == 1);

    // A click on the PCC cell: Sim, Não with measures typed, Não, Não gives "S".
    flx->jvk_SetValue(row, colMedidas, "Peneira");
    // The path is step 1 Sim, step 2 Não, measures confirmed, which leads to step 3, then Não
    // there and Não at step 4.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmHACCP&>(dlg);
        f.cmdSim->click();
        f.cmdNao->click(); // opens the measures dialog, scripted next
        f.cmdNao->click();
        f.cmdNao->click();
        return dlg.result();
    });
    // Scripts are used in the order they were queued. This one comes second because the measures
    // dialog opens inside the second click of the script above.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmHACCPMedProtAdicionais&>(dlg);
        f.txtMedProtAdicionais->setPlainText("Peneira e detector de metais");
        f.cmdRetornar->click();
        return dlg.result();
    });
    flx->jvk_GoTo(row, colPCC);
    qint16 r = row, c = static_cast<qint16>(colPCC);
    QString s;
    // Emitting the grid's own signal takes the path of a mouse click; the commands further down
    // reach the same decision through the menu.
    emit flx->jvkClickFlx(r, c, s);
    EXPECT_EQ(flx->jvk_GetValue(row, colPCC), "S");
    EXPECT_EQ(flx->jvk_GetValue(row, colMedidas), "Peneira e detector de metais");

    // The band's command on the same cell: step 1 Não gives "N", measures kept.
    Decide({false});
    gMenu->FazOperacao(116);
    EXPECT_EQ(flx->jvk_GetValue(row, colPCC), "N");
    // Sim at step 2 skips the measures dialog, so no second script is needed. The run turns the
    // cell from "N" back to "S", the value looked for after reopening.
    Decide({true, true, true});
    gMenu->FazOperacao(116);
    EXPECT_EQ(flx->jvk_GetValue(row, colPCC), "S");

    // The form is replaced by the reopened one, so from here on the grid is taken from itens again
    // and flx must no longer be used.
    itens = SalvaFechaReabre(*itens);
    ASSERT_NE(itens, nullptr);
    // The saved item is read from row 1, which exists only if the grid has at least two rows,
    // counting row 0.
    ASSERT_GE(itens->flxItem->jvk_Rows(), 2);
    EXPECT_EQ(itens->flxItem->jvk_GetValue(1, Coluna(*itens, tc::Perigo)),
              "Fragmentos de vidro\r\n\r\n");
    EXPECT_EQ(itens->flxItem->jvk_GetValue(1, Coluna(*itens, tc::PCC)), "S");
    EXPECT_EQ(itens->flxItem->jvk_GetValue(1, Coluna(*itens, tc::Medidas)),
              "Peneira e detector de metais");
}

} // namespace
