/*
 * Tests the window that edits the study team of one sector. The fixture creates a study, leaves it
 * open in gEstudo and gives it two sectors. A test then chooses a sector, changes the member list
 * through the buttons and scripted dialogs or directly through lista_membros, and saves. What was
 * stored is read back from SetorEquipe by Equipe.
 */
#include "data/cls_Estudo.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "team_cost/forms/ListaMembrosView.h"
#include "team_cost/forms/frmCadEstudoMembros.h"
#include "tests/support/ZuvFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class EquipeJanela : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        const QString path = folder.file("equipe.zuv");
        ASSERT_TRUE(gEstudo->CriaArquivo(path, 1));
        gEstudo->AbreArquivoDados(path);
        cls_Database& db = *gEstudo->Database;
        ASSERT_TRUE(db.SetTransation(1));
        ASSERT_TRUE(gEstudo->SalvaDadosEstudo("Empresa", "Planta", {}, 1));
        ASSERT_TRUE(db.SetTransation(2));
        // Tanque is inserted first although Bomba comes first in the alphabet, so the order of the
        // sector list can't be that of insertion.
        for (const auto& [chave, descri] : {std::pair{"102", "Tanque"}, {"101", "Bomba"}})
            ASSERT_TRUE(db.sqlExec("INSERT INTO Setor (seto_pkey, seto_descri) VALUES (?, ?)",
                                   {chave, descri}));
    }
    void TearDown() override {
        // Lets go of the open study first; the base TearDown then resets a pointer that is already
        // empty.
        gEstudo.reset();
        ZuvFixture::TearDown();
    }
    static void Clica(QWidget& w, const char* botao) {
        QTest::mouseClick(w.findChild<QPushButton*>(botao), Qt::LeftButton);
    }
    // setCurrentIndex does not emit activated, the signal for a user's choice, so it is raised
    // here for the window to load the sector.
    static void Escolhe(frmCadEstudoMembros& janela, const QString& descricao) {
        const int i = janela.cboSetor->findText(descricao);
        janela.cboSetor->setCurrentIndex(i);
        emit janela.cboSetor->activated(i);
    }
    // Must be called before the click that opens the dialog; one script answers one opening.
    void ResponderNovo(const QString& nome, const QString& telefone) {
        ui.dialogScripts.push_back([=](QDialog& dlg) {
            dlg.findChild<QLineEdit*>("txtNome")->setText(nome);
            dlg.findChild<QLineEdit*>("txtTelefone")->setText(telefone);
            Clica(dlg, "cmdOk");
            return dlg.result();
        });
    }
    QStringList Equipe() {
        QStringList out;
        Recordset rst;
        // Sorted by key, so the list shows both the numbering and the order in which the members
        // were saved. An entry looks like "10201 Lia".
        if (gEstudo->Database->OpenRst(rst, "SELECT * FROM SetorEquipe ORDER BY seeq_pkey"))
            for (; !rst->eof(); rst->moveNext())
                out << rst->value("seeq_pkey").toString() + " " +
                           rst->value("seeq_nome").toString();
        return out;
    }
};

TEST_F(EquipeJanela, SavesTheChosenSectorsTeamNumberedFromOne) {
    frmCadEstudoMembros janela;
    janela.show();
    EXPECT_EQ(janela.windowTitle(), "Equipe de Estudo");
    EXPECT_EQ(janela.cboSetor->currentIndex(), -1);
    EXPECT_EQ(janela.cboSetor->itemText(0), "Bomba") << "sectors by description";
    EXPECT_FALSE(janela.cmdSalvar->isEnabled()) << "nothing to save before a sector";
    EXPECT_FALSE(janela.cmdAdicionar->isEnabled());

    Escolhe(janela, "Tanque");
    EXPECT_TRUE(janela.cmdSalvar->isEnabled());
    ResponderNovo("Rui", "555");
    Clica(janela, "cmdAdicionar");
    ResponderNovo("Lia", "");
    Clica(janela, "cmdAdicionar");
    // The list is Rui, Lia at this point. Editing Rui puts him after Lia, and the save numbers by
    // position: sector 102 gives 10201 to Lia and 10202 to Rui Alves.
    janela.lvwMembros->setCurrentItem(janela.lvwMembros->topLevelItem(0));
    ResponderNovo("Rui Alves", "555"); // an edited member moves to the end
    Clica(janela, "cmdAlterar");
    Clica(janela, "cmdSalvar");
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Equipe(), QStringList({"10201 Lia", "10202 Rui Alves"}));
    // The save also fills ListaMembros in the models database, with two rows for the two members.
    EXPECT_EQ(gZuv->Database.GetField("count(*)", "ListaMembros", {}), "2");
}

TEST_F(EquipeJanela, AClosedRevisionLeavesTheTeamToViewAndSaveOnly) {
    ASSERT_TRUE(gEstudo->Database->sqlExec(
        "INSERT INTO SetorEquipe (seeq_pkey, seeq_seto_fkey, seeq_sequen, seeq_nome) "
        "VALUES ('10101', '101', '01', 'Ana')"));
    // Done before the window is built, so that it meets the revision already closed.
    ASSERT_TRUE(gEstudo->Database->sqlExec("UPDATE Revisao SET revi_fechado = 1"));
    frmCadEstudoMembros janela;
    janela.show();
    Escolhe(janela, "Bomba");
    ASSERT_EQ(janela.lvwMembros->topLevelItemCount(), 1);
    for (const char* nome : {"cmdAdicionar", "cmdAlterar", "cmdRemover"})
        EXPECT_FALSE(janela.findChild<QPushButton*>(nome)->isEnabled()) << nome;
    EXPECT_TRUE(janela.cmdSalvar->isEnabled());
    janela.lvwMembros->setCurrentItem(janela.lvwMembros->topLevelItem(0));
    // Raised by hand, as the double-click is a second way to edit that the disabled buttons alone
    // don't close.
    emit janela.lvwMembros->itemDoubleClicked(janela.lvwMembros->topLevelItem(0), 0);
    EXPECT_TRUE(ui.dialogs.isEmpty()) << "the double-click edits nothing";
    Clica(janela, "cmdSalvar");
    EXPECT_EQ(Equipe(), QStringList({"10101 Ana"}));
}

TEST_F(EquipeJanela, AFailedSaveKeepsTheWindowAndTheUsersList) {
    // Makes the database refuse the second member after Ana's insert has gone through. The empty
    // table checked at the end shows that a failed save leaves no part of the team behind.
    ASSERT_TRUE(gEstudo->Database->sqlExec(
        "CREATE TRIGGER falha BEFORE INSERT ON SetorEquipe WHEN NEW.seeq_nome = 'Erro' "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    frmCadEstudoMembros janela;
    janela.show();
    Escolhe(janela, "Bomba");
    // Filled directly, so no member dialog needs a script and the only dialog opened is the one
    // that shows the error.
    lista_membros::Adiciona(*janela.lvwMembros, {"Ana", "", "", "", ""});
    lista_membros::Adiciona(*janela.lvwMembros, {"Erro", "", "", "", ""});
    Clica(janela, "cmdSalvar");
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.lvwMembros->topLevelItemCount(), 2);
    EXPECT_EQ(ui.lastPrompt(), QString::fromUtf8("Não foi possível salvar os dados da Equipe"));
    EXPECT_EQ(ui.dialogs.count("frmExibeErros"), 1);
    EXPECT_TRUE(Equipe().isEmpty());
}

TEST_F(EquipeJanela, RefusesAHundredthMember) {
    frmCadEstudoMembros janela;
    janela.show();
    Escolhe(janela, "Bomba");
    // A member's number has two digits in the key, as in '10101', so 99 is the highest a sector
    // can hold.
    for (int i = 0; i < 99; ++i)
        lista_membros::Adiciona(*janela.lvwMembros, {QString::number(i), "", "", "", ""});
    Clica(janela, "cmdAdicionar");
    // The limit is checked before the member dialog opens, so the user doesn't fill in a form that
    // would be refused.
    EXPECT_TRUE(ui.dialogs.isEmpty());
    EXPECT_EQ(ui.lastPrompt(),
              QString::fromUtf8("Não é permitido a inclusão de mais de 99 membros."));
    EXPECT_EQ(janela.lvwMembros->topLevelItemCount(), 99);
}

} // namespace
