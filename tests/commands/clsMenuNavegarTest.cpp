/*
 * Runs main window commands by their codes: moving through rows, choosing sectors, moving and
 * comparing items, opening and closing revisions. Answers to message boxes and scripts for dialogs
 * are queued first; the command then uses them up, and the test reads the captured prompts, the
 * dialogs opened and the state of the study in gEstudo. Tests under NavigationCommands put in
 * fakes or hooks where they need a window, while RevisionWindowCommands registers the real windows
 * so that scripts can press their buttons.
 */
#include "data/cls_Database.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasShell.h"
#include "tests/commands/PlanilhaComando.h"
#include "worksheet/forms/JanelasPlanilha.h"
#include "worksheet/forms/frmCadItensInserir.h"
#include "worksheet/forms/frmDataFinalRevisao.h"
#include "worksheet/forms/frmExcluirSetor.h"
#include "worksheet/forms/frmSetor.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace zk;
using NavigationCommands = zk::test::PlanilhaComando;

// Gives the first row in view, which scrolling changes, whereas LinhaAtual gives the row of the
// current cell. The control must have a FlexGrid among its children.
int LinhaTopo(const CelvixLib::Celvix& flx) {
    return flx.findChild<CelvixLib::FlexGrid*>()->TopRow();
}

// Picks the sector shown as descricao in a sector list window and confirms it.
template <class Form> std::function<int(QDialog&)> EscolheSetor(const QString& descricao) {
    // descricao is copied because the script runs later, when the dialog opens. The cast is
    // unchecked, so Form must be the type of the dialog that really opens. If no entry matches,
    // the selection stays as the dialog set it and OK is pressed all the same.
    return [descricao](QDialog& dlg) {
        auto& f = static_cast<Form&>(dlg);
        for (int i = 0; i < f.lvwSetores->topLevelItemCount(); ++i)
            if (f.lvwSetores->topLevelItem(i)->text(0) == descricao)
                f.lvwSetores->setCurrentItem(f.lvwSetores->topLevelItem(i));
        f.cmdOK->click();
        // Passes on what the OK click left as the result, so a dialog that did not accept is not
        // reported as accepted.
        return dlg.result();
    };
}

qint16 LinhaAtual(const CelvixLib::Celvix& flx) {
    qint16 row = 0, col = 0;
    flx.jvk_ReturnPosition(row, col);
    return row;
}

// Command 66 goes to the last row and 65 to the first. While a window of another name is active,
// neither may move the worksheet behind it or complain.
TEST_F(NavigationCommands, FirstAndLastRowDoNothingOnAnotherWindow) {
    Planilha(1, {"x1", "x2"}, 1, 5);
    flx->jvk_GoTo(3, 1);
    auto* outra = new QWidget;
    outra->setObjectName("frmRisco");
    w->MostraFilha(outra);
    Faz(66);
    Faz(65);
    EXPECT_EQ(LinhaAtual(*flx), 3);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(NavigationCommands, FirstAndLastRowScrollTheItemsSheetWithoutMovingTheCurrentCell) {
    Planilha(1, {"x1"}, 1, 60);
    // A small window leaves many of the 60 rows out of view; if they all fitted, the top row could
    // not move and the test would prove nothing.
    itens->resize(400, 200);
    flx->jvk_GoTo(5, 1);
    Faz(66);
    EXPECT_GT(LinhaTopo(*flx), 1);
    EXPECT_EQ(LinhaAtual(*flx), 5);
    Faz(65);
    EXPECT_EQ(LinhaTopo(*flx), 1);
    EXPECT_EQ(LinhaAtual(*flx), 5);
}

// A key left over from the first study must not reach the second: command 62 has to refuse instead
// of opening a sheet for "103".
TEST_F(NavigationCommands, TheCurrentSectorDoesNotOutliveItsStudy) {
    Abre(CreateStudy("primeiro.zuv", 1, {"A", "B", "C"}));
    gEstudo->SetPkeySetor("103");
    Faz(5); // Arquivo › Fechar
    Abre(CreateStudy("segundo.zuv", 1, {"A"}));
    Faz(62);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt, "Não há nenhum setor selecionado.");
    EXPECT_EQ(w->NomeJanelaAtiva(), "");
}

TEST_F(NavigationCommands, ABlankSectorKeyIsNoSector) {
    Abre(CreateStudy("branco.zuv", 1, {"A"}));
    // Three spaces are not an empty string, so a plain empty test would let this key through.
    // Clearing ui next drops anything captured while opening the study.
    gEstudo->SetPkeySetor("   ");
    ui.clear();
    Faz(61);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt, "Não há nenhum setor selecionado.");
    EXPECT_EQ(ui.messages[0].style, ui::vbOKOnly | ui::vbCritical);
    EXPECT_TRUE(ui.dialogs.isEmpty());
}

TEST_F(NavigationCommands, MoveItemAsksWithTheItemsPositionAndSkipsADeletedItem) {
    Planilha(1, {"x1"}, 1, 7);
    QString titulo;
    // The title is read while the dialog exists, and returning 0 cancels it, so the item stays in
    // row 7.
    ui.dialogScripts.push_back([&](QDialog& dlg) {
        titulo = static_cast<frmCadItensInserir&>(dlg).psTitle;
        return 0;
    });
    flx->jvk_GoTo(7, 1);
    Faz(105);
    EXPECT_EQ(titulo, "Posição Atual: 7");
    EXPECT_EQ(flx->jvk_GetValue(7, 1), "r7c1");

    // Once row 6 is marked as deleted, the command must end silently, before the position dialog.
    QString texto = "Item excluído";
    flx->jvk_MergeCells(6, texto, true);
    ui.clear();
    flx->jvk_GoTo(6, 0);
    Faz(105);
    EXPECT_TRUE(ui.dialogs.isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

// An edit is still open when the insertion starts. The insertion must fail without a trace, while
// the typed text is kept and can be undone.
TEST_F(NavigationCommands, AnItemInsertedAtAnInvalidPositionGoesAloneAndTheOpenEditStays) {
    Planilha(1, {"x1"});
    flx->jvk_SetControl(1, CelvixLib::Control_TextBox);
    flx->jvk_GoTo(1, 1);
    // Return opens the editor on the current cell, and the typed " X" is added to the end of
    // "r1c1".
    QTest::keyClick(flx->jvk_oFlexGrid->view(), Qt::Key_Return);
    ASSERT_TRUE(flx->IsEditing());
    QTest::keyClicks(flx->jvk_oTextBox, " X");
    // The sheet has two items, so position 9 is out of range. The hook answers in place of the
    // position window.
    Janelas().PosicaoItem = [](const QString&) -> std::optional<int> { return 9; };
    w->Botao("tbarItens", "NOVO")->menu()->actions()[1]->trigger();
    EXPECT_EQ(ui.lastPrompt(), "Posição Inválida.");
    // Three rows are the header and the two original items, so no new item was left behind.
    EXPECT_EQ(flx->jvk_Rows(), 3);
    EXPECT_FALSE(flx->IsEditing());
    EXPECT_EQ(flx->jvk_GetValue(1, 1), "r1c1 X");
    // A single undo must reach the typing. If the refused insertion had left a step of its own,
    // that would be undone first and the text would stay "r1c1 X".
    itens->OperacaoVoltar();
    EXPECT_EQ(flx->jvk_GetValue(1, 1), "r1c1");
}

// Command 106 shows how an item changed and 107 compares it with its counterpart. The window opens
// or a message explains the refusal, depending on whether the row is deleted, unchanged or new.
TEST_F(NavigationCommands, CellCommandsRefuseByTheCellsStateWithTheirTexts) {
    Planilha(1, {"x1", "x2"}, 2, 4);
    // A comparison needs an earlier revision, so the current one must not be the first, "101".
    ASSERT_NE(gEstudo->PkeyRevisao(), "101");
    // Fakes record their calls in feitas, so a window that should not open is noticed there.
    RegistraTodasFalsas();
    RegistraFalsa("frmCadItensCorrespondencia", true);
    QString texto = "Item excluído";
    flx->jvk_MergeCells(3, texto, true);
    // Row 2 was added since loading (coloured new, no back-pointer yet); row 4 is a saved new
    // item, which points back to itself. Column 0 is never coloured.
    flx->jvk_CellBackColor(2, 1, "12648384");
    flx->jvk_CellBackColor(2, 2, "12648384");
    // Hidden value 2 of column 0 is the back-pointer. Row 1 points into revision 101, an earlier
    // one, so it has a counterpart; row 4 points into the current revision, which makes it new
    // although it has no colour.
    flx->jvk_SetHideValue2(1, 0, "101001001");
    flx->jvk_SetHideValue2(4, 0, gEstudo->PkeyRevisao() + "001004");
    struct Caso {
        int codigo;
        qint16 row;
        qint16 col;
        const char* mensagem; // null: the window opens
    };
    const char* novo = "Não existe comparação para um novo item.";
    // Column 0 of row 2 is tried as well: it has no colour itself, so the state must be found from
    // the rest of the row.
    const Caso casos[] = {
        {106, 3, 1, "Não é possível exibir a alteração do conteúdo em um item excluido."},
        {106, 1, 1, "Este item não sofreu nenhuma alteração de conteúdo."},
        {107, 2, 1, novo},
        {107, 2, 0, novo},
        {107, 4, 0, novo},
        {107, 4, 2, novo},
        {107, 3, 1, nullptr}, // a deleted item is compared like any other
        {107, 1, 0, nullptr},
    };
    for (const Caso& caso : casos) {
        // Identifies the case in a failure: command 107 on row 2, column 1 gives 10721.
        SCOPED_TRACE(caso.codigo * 100 + caso.row * 10 + caso.col);
        ui.clear();
        feitas.clear();
        flx->jvk_GoTo(caso.row, caso.col);
        Faz(caso.codigo);
        if (caso.mensagem) {
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_EQ(ui.messages[0].prompt, QString::fromUtf8(caso.mensagem));
            EXPECT_EQ(ui.messages[0].style, ui::vbOKOnly | ui::vbInformation);
            EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
            EXPECT_TRUE(feitas.isEmpty());
        } else {
            EXPECT_TRUE(ui.messages.isEmpty());
            ASSERT_EQ(feitas.size(), 1);
            EXPECT_EQ(feitas[0].nome, "frmCadItensCorrespondencia");
            // The window has to be given the row the cursor is on, not just be opened.
            EXPECT_EQ(feitas[0].entradas.value("piRow").toInt(), caso.row);
        }
    }
}

// Leaves the closing at each of its two questions. A no must come before the date window, and a
// cancelled date window must leave the status, the key and the revision list as they were.
TEST_F(NavigationCommands, CloseRevisionAnsweredNoOrCancelledChangesNothing) {
    Abre(CreateStudy("revisao.zuv", 1, {"Setor A"}, 2));
    const int revisoes = w->cboRevisao->count();
    const QString atual = gEstudo->PkeyRevisao();
    ASSERT_EQ(gEstudo->StatusRevisao(), 1);
    RegistraFalsa("frmDataFinalRevisao", true);

    ui.messageAnswers.push_back(ui::vbNo);
    Faz(86);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt,
              "Deseja fechar a revisão atual ? \r\n\r\nAtenção, com a revisão fechada os dados só "
              "poderão ser visualizados ");
    EXPECT_EQ(ui.messages[0].style, ui::vbYesNo | ui::vbQuestion);
    EXPECT_TRUE(feitas.isEmpty());

    ui.clear();
    ui.messageAnswers.push_back(ui::vbYes); // the date dialog is then cancelled
    Faz(86);
    EXPECT_EQ(feitas.size(), 1);
    EXPECT_EQ(gEstudo->StatusRevisao(), 1);
    EXPECT_EQ(gEstudo->PkeyRevisao(), atual);
    EXPECT_EQ(w->cboRevisao->count(), revisoes);
}

// The order matters here: the date is asked for before the open sheets are closed. With the date
// cancelled, the unsaved sheet must not have asked its own question, so one message is expected.
TEST_F(NavigationCommands, CloseRevisionLeavesAnUnsavedSheetAloneUntilTheDateIsConfirmed) {
    Abre(CreateStudy("aberta.zuv", 1, {"Setor A"}, 2));
    w->MostraFilha(new zk::test::PlanilhaNaoSalva("frmCadItens"));
    RegistraFalsa("frmDataFinalRevisao", true); // cancelled
    ui.clear();
    ui.messageAnswers.push_back(ui::vbYes); // "Deseja fechar a revisão atual ?"
    Faz(86);
    ASSERT_EQ(feitas.size(), 1);
    EXPECT_EQ(ui.messages.size(), 1); // the sheet was not asked to close
    EXPECT_EQ(w->NomeJanelaAtiva(), "frmCadItens");
    EXPECT_EQ(gEstudo->StatusRevisao(), 1);
}

TEST_F(NavigationCommands, NewRevisionAfterTheLastWasClosedBecomesTheCurrentOpenOne) {
    Abre(CreateStudy("nova.zuv", 1, {"Setor A"}, 1));
    ASSERT_TRUE(gEstudo->FecharRevisao(QDateTime::currentDateTime(), "fim"));
    // Reloads the list after the closing made directly on the study, so the count taken next is a
    // true starting point for command 85.
    w->CarregaRevisoes();
    const int revisoes = w->cboRevisao->count();
    ui.clear();
    Faz(85);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(w->cboRevisao->count(), revisoes + 1);
    // Indexes start at 0, so the old count is the index of the added entry: with 1 revision
    // before, the new one is at index 1.
    EXPECT_EQ(w->cboRevisao->currentIndex(), revisoes);
    EXPECT_EQ(gEstudo->StatusRevisao(), 1);
    // The keys are compared as text, so "102" counts as greater than "101".
    EXPECT_GT(gEstudo->PkeyRevisao(), QString("101"));
}

// The unsaved sheet asks before it gives way. After a no the new sheet is not even created; after
// a yes it is created once, for the current sector.
TEST_F(NavigationCommands, SectorWorksheetAsksBeforeDroppingTheOpenSheetsEdits) {
    Abre(CreateStudy("setor.zuv", 1, {"Setor A"}));
    // The command needs a current sector, so one is taken from the table when opening the study
    // selected none.
    if (gEstudo->PkeySetor().trimmed().isEmpty())
        gEstudo->SetPkeySetor(gEstudo->Database->GetField("seto_pkey", "setor", "1 = 1"));
    w->MostraFilha(new zk::test::PlanilhaNaoSalva("frmCadItens"));
    QStringList abertos;
    // The new sheet has the same object name as the old one, so the active window's name cannot
    // tell them apart. The entries in abertos show whether a new one was made.
    Janelas().PlanilhaItens = [&](const QString& setor, const QString& desc) -> QWidget* {
        abertos << setor + "|" + desc;
        auto* p = new QWidget;
        p->setObjectName("frmCadItens");
        return p;
    };
    ui.messageAnswers.push_back(ui::vbNo);
    Faz(62);
    EXPECT_TRUE(abertos.isEmpty());
    ui.messageAnswers.push_back(ui::vbYes);
    Faz(62);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0], gEstudo->PkeySetor() + "|Setor A");
    EXPECT_EQ(w->NomeJanelaAtiva(), "frmCadItens");
}

// The sheet's own windows, as start-up registers them.
class RevisionWindowCommands : public zk::test::PlanilhaComando {
protected:
    // The real windows are registered after the base setup, so they are in place when the test
    // body starts.
    void SetUp() override {
        PlanilhaComando::SetUp();
        InstalaJanelasPlanilha();
        InstalaJanelasShell();
    }
};

// No dialog script is queued here, so the windows end as cancelled and the same worksheet serves
// the whole table.
TEST_F(RevisionWindowCommands, EachCodeOpensItsWindow) {
    Planilha(1, {"x1", "x2"}, 2, 3);
    struct Caso {
        int codigo;
        const char* janela;
    };
    const Caso casos[] = {
        {60, "frmSetor"},
        {64, "frmIrItem"},
        {84, "frmRevisaoInformacoes"},
        {107, "frmCadItensCorrespondencia"},
        {108, "frmCadItensInformaAlteracoes"},
        {86, "frmDataFinalRevisao"}, // last: it closes the sheets first
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        ui.clear();
        flx->jvk_GoTo(1, 1);
        // Command 86 asks its question before the date window; without a yes that window would not
        // open.
        if (caso.codigo == 86)
            ui.messageAnswers.push_back(ui::vbYes); // "Deseja fechar a revisão atual ?"
        Faz(caso.codigo);
        ASSERT_EQ(ui.dialogs.size(), 1);
        EXPECT_EQ(ui.dialogs[0], caso.janela);
    }
    // Every one was cancelled: the revision is still open.
    EXPECT_EQ(gEstudo->StatusRevisao(), 1);

    // Sectors can be deleted only while revision 0 is open.
    Recomeca();
    // A study with one revision has revision 0 as its current one, which the sector deletion
    // needs.
    Abre(CreateStudy("uma.zuv", 1, {"Setor A"}, 1));
    Faz(115);
    ASSERT_EQ(ui.dialogs.size(), 1);
    EXPECT_EQ(ui.dialogs[0], "frmExcluirSetor");
}

TEST_F(RevisionWindowCommands, TheStudyPanelStaysWhenTheProgramClosesTheOpenWorksheet) {
    // The open worksheet closes because another takes its place or its sector was deleted: the
    // study panel stays shown, with the tree rebuilt. The user's own closing runs the panel's
    // command.
    w->show();
    // The sector's worksheet, empty: the study has no columns.
    Janelas().PlanilhaItens = [](const QString& setor, const QString&) -> QWidget* {
        auto* itens = new frmCadItens;
        itens->psPkeySetor = setor;
        return itens;
    };
    // Declared ahead of the table because its lambdas hold them by reference; each case fills them
    // with the keys of its own study.
    QString a, b;
    // Finds a tree entry by the key in its user data, or gives null when there is none. It is
    // searched anew at each use, since a rebuilt tree has new items.
    auto no = [this](const QString& chave) -> QTreeWidgetItem* {
        for (QTreeWidgetItemIterator it(w->trvEstudo); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == chave)
                return *it;
        return nullptr;
    };
    struct Caso {
        const char* nome;
        std::function<void()> fecha;
        bool painel;
        bool setorFica;
    };
    const Caso casos[] = {
        {"TheSectorsWorksheetOpenedAgain", [this] { Faz(62); }, true, true},
        {"AnotherSectorsWorksheetFromTheTree",
         [&] { emit w->trvEstudo->itemClicked(no("DE" + b), 0); }, true, true},
        {"TheSectorDeleted",
         [this] {
             // Deletes the sector whose sheet is open: the script picks it in the list, and the
             // queued yes answers the confirmation.
             ui.dialogScripts.push_back(EscolheSetor<frmExcluirSetor>("Setor A"));
             ui.messageAnswers.push_back(ui::vbYes);
             Faz(115);
         },
         true, false},
        {"ClosedByTheUser", [this] { w->mdiArea->activeSubWindow()->close(); }, false, true},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case gets its own study file, painel1.zuv to painel4.zuv, so a sector deleted in
        // one does not affect the next.
        Abre(CreateStudy(QStringLiteral("painel%1.zuv").arg(++n), 1, {"Setor A", "Setor B"}));
        a = gEstudo->Database->GetField("seto_pkey", "setor", "seto_Descri = ?",
                                        {QStringLiteral("Setor A")});
        b = gEstudo->Database->GetField("seto_pkey", "setor", "seto_Descri = ?",
                                        {QStringLiteral("Setor B")});
        gEstudo->SetPkeySetor(a);
        Faz(62);
        // Both conditions must hold before the closing, or the checks after it would say nothing
        // about the change.
        ASSERT_NE(frmCadItens::Aberta(), nullptr);
        ASSERT_FALSE(w->panZUV->isHidden());
        c.fecha();
        // isHidden reads the panel's own state whatever its parents do, and the menu's check mark
        // has to agree with it.
        EXPECT_EQ(w->panZUV->isHidden(), !c.painel);
        EXPECT_EQ(w->Menu("mnuExibirEstrutura")->isChecked(), c.painel);
        // Sector A's entry goes with its deletion, while sector B's must be there in the rebuilt
        // tree in every case.
        EXPECT_EQ(no("SS" + a) != nullptr, c.setorFica);
        EXPECT_NE(no("SS" + b), nullptr);
        if (!c.setorFica)
            EXPECT_EQ(frmCadItens::Aberta(), nullptr);
    }
}

TEST_F(RevisionWindowCommands, ChosenSectorBecomesTheCurrentOne) {
    Abre(CreateStudy("setores.zuv", 1, {"Bombas", "Caldeira"}));
    const QString caldeira = gEstudo->Database->GetField("seto_pkey", "setor", "seto_Descri = ?",
                                                         {QStringLiteral("Caldeira")});
    // An empty key here could match an empty current sector below and hide a failed choice.
    ASSERT_FALSE(caldeira.isEmpty());
    ui.dialogScripts.push_back(EscolheSetor<frmSetor>("Caldeira"));
    Faz(60);
    EXPECT_EQ(gEstudo->PkeySetor(), caldeira);
}

TEST_F(RevisionWindowCommands, ConfirmedClosingDateClosesTheRevisionWithItsDescription) {
    Abre(CreateStudy("fecha.zuv", 1, {"Setor A"}, 1));
    // Kept before the command, so the lookups below go to the revision that was closed whatever is
    // current afterwards.
    const QString revisao = gEstudo->PkeyRevisao();
    ui.messageAnswers.push_back(ui::vbYes);
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmDataFinalRevisao&>(dlg);
        // The apostrophe checks that the description reaches the table unharmed; inside a quoted
        // SQL text it would end the string early.
        f.txtDescri->setText("Revisão d'água");
        f.cmdOK->click();
        return dlg.result();
    });
    Faz(86);
    const QString onde = QStringLiteral("revi_pkey = ?");
    EXPECT_EQ(gEstudo->Database->GetField("revi_fechado", "revisao", onde, {revisao}), "True");
    EXPECT_EQ(gEstudo->Database->GetField("revi_descri", "revisao", onde, {revisao}),
              "Revisão d'água");
    EXPECT_FALSE(
        gEstudo->Database->GetField("revi_dtFechado", "revisao", onde, {revisao}).isEmpty());
}

// Confirming the date is not enough: the open sheet must also agree to close. Its no has to stop
// the command before the revision is closed.
TEST_F(RevisionWindowCommands, AnUnsavedSheetKeptOpenKeepsTheRevisionOpen) {
    Abre(CreateStudy("mantem.zuv", 1, {"Setor A"}, 1));
    w->MostraFilha(new zk::test::PlanilhaNaoSalva("frmCadItens"));
    // Answers are used in the order queued, so the yes goes to the command's question and the no
    // to the sheet's.
    ui.messageAnswers.push_back(ui::vbYes); // "Deseja fechar a revisão atual ?"
    ui.messageAnswers.push_back(ui::vbNo);  // the sheet's own question: stay
    ui.dialogScripts.push_back([](QDialog& dlg) {
        static_cast<frmDataFinalRevisao&>(dlg).cmdOK->click();
        return dlg.result();
    });
    Faz(86);
    // Two messages show that the sheet was really asked, unlike when the date is cancelled.
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(gEstudo->StatusRevisao(), 1);
    EXPECT_EQ(w->NomeJanelaAtiva(), "frmCadItens");
}

} // namespace
