/*
 * Drives the toolbar editor through its combo box, tree, check boxes and buttons, and checks what
 * reaches the BarraFerramentas table and the settings "08" and "09". The ToolbarEditor tests build
 * the dialog directly; those that tick nodes choose a methodology first, because the tree is empty
 * until then, and go through Marca before saving or closing. The last test starts from a command
 * code instead: a queued script plays the user while the dialog runs, and the button then appears
 * on the rebuilt toolbar and is triggered.
 */
#include "commands/frmBarraFerramentas.h"
#include "commands/BarraPersonalizada.h"
#include "data/cls_Estudo.h"
#include "shell/cls_Zuv.h"
#include "tests/commands/ComandoFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

using namespace zk;
using zk::test::ComandoFixture;
using zk::test::ZuvFixture;

class ToolbarEditor : public ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        // The two settings start with opposite values, so a dialog that swapped its two check
        // boxes would fail the opening test. They are written before the dialog is built because
        // it is expected to show them at once.
        ASSERT_TRUE(gEstudo->SetSetting("08", "0"));
        ASSERT_TRUE(gEstudo->SetSetting("09", "1"));
        form = std::make_unique<frmBarraFerramentas>();
    }
    void TearDown() override {
        // The dialog goes first, so it is gone before the base fixture takes down what it set up.
        form.reset();
        ZuvFixture::TearDown();
    }
    // Walks the whole tree and compares the exact key text kept in column 0. A missing key gives
    // null, which one test uses to show that a node is gone; look nodes up again after a
    // methodology switch, as the set of nodes changes.
    QTreeWidgetItem* No(const QString& chave) const {
        for (QTreeWidgetItemIterator it(form->trvItensMenu); *it; ++it)
            if ((*it)->data(0, kPapelChave).toString() == chave)
                return *it;
        return nullptr;
    }
    // Chooses a node as a click would and ticks or unticks the box under the tree.
    void Marca(const char* chave, bool ligado) {
        QTreeWidgetItem* no = No(chave);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(no) << chave;
        form->trvItensMenu->setCurrentItem(no);
        // click() does nothing on a disabled box, so a node that cannot be ticked has to be caught
        // here.
        ASSERT_TRUE(form->chkExibirMenu->isEnabled()) << chave;
        // click() toggles, so it is sent only when the state differs; asking for a tick that is
        // already there must not remove it.
        if (form->chkExibirMenu->isChecked() != ligado)
            form->chkExibirMenu->click();
    }
    static QString Linha(const char* campo, const char* chave) {
        return gZuv->Database.GetField(campo, "BarraFerramentas", "BaFe_Pkey = ?", {chave});
    }
    static int Linhas() {
        return gZuv->Database.GetField("count(*)", "BarraFerramentas", "").toInt();
    }

    // Outlives its own closing: the tests read result() after Salvar or Fechar.
    std::unique_ptr<frmBarraFerramentas> form;
};

TEST_F(ToolbarEditor, OpensWithTheSettingsAndNoMethodology) {
    EXPECT_EQ(form->windowTitle(), "Configuração da Barra de Ferramentas");
    EXPECT_FALSE(form->chkExibeIcone->isChecked());
    EXPECT_TRUE(form->chkExibeDescricao->isChecked());
    EXPECT_EQ(form->cboMetodologias->currentIndex(), -1);
    EXPECT_EQ(form->trvItensMenu->topLevelItemCount(), 0);
    EXPECT_FALSE(form->chkExibirMenu->isEnabled());
    // The order matters beyond this test, since others choose by index: 0 is HAZOP, 1 is PHA and 5
    // is CHECK-LIST.
    const struct {
        const char *texto, *chave;
    } entradas[] = {{"HAZOP (Tradicional e Baseado no Conhecimento)", "mtdo0000"},
                    {"PHA", "mtdo0003"},
                    {"FMEA", "mtdo0004"},
                    {"HACCP", "mtdo0005"},
                    {"WHAT-IF", "mtdo0006"},
                    {"CHECK-LIST", "mtdo0007"}};
    // A fatal check, because the loop below uses the combo's count to index entradas.
    ASSERT_EQ(form->cboMetodologias->count(), int(std::size(entradas)));
    for (int i = 0; i < form->cboMetodologias->count(); ++i) {
        EXPECT_EQ(form->cboMetodologias->itemText(i), entradas[i].texto);
        EXPECT_EQ(form->cboMetodologias->itemData(i).toString(), entradas[i].chave);
    }
}

// Leaves both a ticked node and a changed setting pending, so an early write of either kind would
// show.
TEST_F(ToolbarEditor, FecharWritesNothing) {
    form->cboMetodologias->setCurrentIndex(0);
    Marca("mnuArquivoNovo", true);
    form->chkExibeIcone->click();
    form->cmdFechar->click();
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(gEstudo->GetSetting("08"), "0");
    EXPECT_EQ(gEstudo->GetSetting("09"), "1");
}

TEST_F(ToolbarEditor, SaveWithoutAMethodologyAsksForOneAndStays) {
    form->chkExibeIcone->click();
    form->cmdSalvar->click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "Selecione uma Metodologia.");
    EXPECT_EQ(ui.messages.first().title, "ZUV - KEL");
    // A dialog's result starts at 0 and Accepted is 1, so 0 shows that the save did not go
    // through. The setting below is unchanged too: the methodology is demanded before anything is
    // written.
    EXPECT_EQ(form->result(), 0);
    EXPECT_EQ(gEstudo->GetSetting("08"), "0");
}

TEST_F(ToolbarEditor, TheBoxFollowsTheChosenNode) {
    form->cboMetodologias->setCurrentIndex(0);
    form->trvItensMenu->setCurrentItem(No("mnuArquivo"));
    EXPECT_FALSE(form->chkExibirMenu->isEnabled());
    EXPECT_FALSE(form->chkExibirMenu->isChecked());
    Marca("mnuArquivoNovo", true);
    // This node was never ticked, so the box must reload from the node and not keep the tick of
    // the one before.
    form->trvItensMenu->setCurrentItem(No("mnuArquivoAbrir"));
    EXPECT_TRUE(form->chkExibirMenu->isEnabled());
    EXPECT_FALSE(form->chkExibirMenu->isChecked());
    form->trvItensMenu->setCurrentItem(No("mnuArquivoNovo"));
    EXPECT_TRUE(form->chkExibirMenu->isChecked());
}

TEST_F(ToolbarEditor, TicksAreDroppedOnSwitchingMethodology) {
    form->cboMetodologias->setCurrentIndex(0);
    EXPECT_EQ(form->Metodologia, "HAZOP");
    Marca("mnuArquivoNovo", true);
    form->cboMetodologias->setCurrentIndex(1);
    EXPECT_EQ(form->Metodologia, "PHA");
    EXPECT_TRUE(No("mnuEstudoPHA"));
    EXPECT_FALSE(No("mnuEstudoHAZOP"));
    form->cboMetodologias->setCurrentIndex(0);
    // Ticks live only in the tree until saved; going from HAZOP to PHA and back builds the nodes
    // again from the stored state, here "0".
    EXPECT_EQ(No("mnuArquivoNovo")->data(0, kPapelTag).toString(), "0");
}

TEST_F(ToolbarEditor, TheHazopEntrySavesBothKindsRowsAndTheSettings) {
    form->cboMetodologias->setCurrentIndex(0);
    Marca("mnuEstudoDadosDadosNovoItem1", true);
    form->chkExibeIcone->click();
    form->chkExibeDescricao->click();
    form->cmdSalvar->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // The row is found by menu name first, as its full key is not known here; only the key's
    // start, the methodology, is checked.
    const QString pkey = gZuv->Database.GetField(
        "BaFe_Pkey", "BarraFerramentas", "BaFe_MenuName = ?", {"mnuEstudoDadosDadosNovoItem1"});
    EXPECT_TRUE(pkey.startsWith("mtdo0000")) << pkey.toStdString();
    EXPECT_EQ(
        gZuv->Database.GetField("BaFe_ExibeMenu", "BarraFerramentas", "BaFe_Pkey = ?", {pkey}),
        "True");
    EXPECT_EQ(gEstudo->GetSetting("08"), "1");
    EXPECT_EQ(gEstudo->GetSetting("09"), "0");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ToolbarEditor, AFailedStoreShowsItsErrorAndStillWritesTheSettings) {
    // The trigger refuses every insert while the table stays readable, so the row count can still
    // be taken afterwards.
    ASSERT_TRUE(gZuv->Database.sqlExec("create trigger recusa before insert on BarraFerramentas "
                                       "begin select raise(abort, 'recusada'); end"));
    form->cboMetodologias->setCurrentIndex(5);
    QString mensagem;
    // Queued before the save, because the error dialog opens inside the click on cmdSalvar. The
    // return value becomes that dialog's result.
    ui.dialogScripts.push_back([&](QDialog& dlg) {
        mensagem = dlg.findChild<QLabel*>("lblMsgErro")->text();
        return int(QDialog::Accepted);
    });
    form->chkExibeIcone->click();
    form->cmdSalvar->click();
    EXPECT_EQ(ui.dialogs, QList<QString>({"frmExibeErros"}));
    EXPECT_EQ(mensagem, "Não foi possível salvar as configurações da barra personalizada.");
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(gEstudo->GetSetting("08"), "1");
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

using ToolbarEditorCommand = ComandoFixture;

// From the menu to the band: the editor opens on code 254, its choice shows on the next build and
// the button runs its code.
TEST_F(ToolbarEditorCommand, ChosenCommandsReachTheBandOfTheOpenStudy) {
    Abre(CreateStudy("barra.zuv", 2, {"Setor A"}));
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto* form = dynamic_cast<frmBarraFerramentas*>(&dlg);
        // Any other dialog is rejected, and the check on ui.dialogs below then reports it.
        if (!form)
            return int(QDialog::Rejected);
        form->cboMetodologias->setCurrentIndex(0);
        for (QTreeWidgetItemIterator it(form->trvItensMenu); *it; ++it)
            if ((*it)->data(0, kPapelChave).toString() == u"mnuExibirEstrutura")
                form->trvItensMenu->setCurrentItem(*it);
        form->chkExibirMenu->click();
        form->cmdSalvar->click();
        return dlg.result();
    });
    InstalaBarraFerramentas();
    Faz(254);
    ASSERT_EQ(ui.dialogs, QList<QString>({"frmBarraFerramentas"}));
    EXPECT_EQ(w->tbarCustom->actions().size(), 0); // until the next build

    w->RefreshIcones();
    ASSERT_EQ(w->tbarCustom->actions().size(), 1);
    QAction* botao = w->tbarCustom->actions().first();
    EXPECT_EQ(botao->property("Key").toString(), "Op41");
    EXPECT_FALSE(w->cBarCustom->isHidden());
    // Only the change counts, so the test need not know whether the panel starts shown.
    const bool painel = w->panZUV->isHidden();
    botao->trigger();
    EXPECT_NE(w->panZUV->isHidden(), painel);
}

} // namespace
