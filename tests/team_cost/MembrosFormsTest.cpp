/*
 * Drives the member dialog, the list editor and the picker by clicking their own buttons. What a
 * modal dialog or question is to answer is queued in ui.dialogScripts or ui.messageAnswers before
 * the click that opens it, because that click returns after the dialog has ended. Rows enter
 * through mod_Membros or the editor and are read back from the widgets and from the ListaMembros
 * table.
 */
#include "data/cls_Database.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "team_cost/forms/ListaMembrosView.h"
#include "team_cost/forms/frmListaMembros.h"
#include "team_cost/forms/frmListaMembrosCadastro.h"
#include "team_cost/forms/frmListaMembrosConsulta.h"
#include "team_cost/mod_Membros.h"
#include "tests/support/ZuvFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class MembrosJanelas : public zk::test::ZuvFixture {
protected:
    // The button is found by its object name anywhere below w, so renaming a button in a form
    // means renaming it in these tests too.
    static void Clica(QWidget& w, const char* botao) {
        QTest::mouseClick(w.findChild<QPushButton*>(botao), Qt::LeftButton);
    }
    // Scripts the member dialog: checks what it shows, types a name and presses Ok.
    void ResponderMembro(const QString& esperado, const QString& nome) {
        // Captured by copy: the script runs later, when the references passed to this method may
        // no longer be valid.
        ui.dialogScripts.push_back([=](QDialog& dlg) {
            auto* txtNome = dlg.findChild<QLineEdit*>("txtNome");
            EXPECT_EQ(txtNome->text(), esperado);
            txtNome->setText(nome);
            Clica(dlg, "cmdOk");
            return dlg.result();
        });
    }
    // Keeps the order on screen, so a comparison checks the sorting as well as the names.
    static QStringList Nomes(const QTreeWidget& lvw) {
        QStringList nomes;
        for (int i = 0; i < lvw.topLevelItemCount(); ++i)
            nomes << lvw.topLevelItem(i)->text(0);
        return nomes;
    }
};

TEST_F(MembrosJanelas, MemberDialogChecksTheNameAndReportsOnlyAnOk) {
    struct Caso {
        const char* nome;
        // 1 adds a member and must ignore psNome; 2 changes one and must start from it.
        int opcao;
        const char* digitado; // null: the window is closed
        bool efetuou;
        const char* titulo;
    };
    const Caso casos[] = {
        {"a name", 1, "Ana", true, "Novo Membro"},
        {"spaces only", 2, "   ", false, "Alterar Membro"},
        {"closed", 2, nullptr, false, "Alterar Membro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ui.clear();
        frmListaMembrosCadastro dlg;
        dlg.peOpcaoMembro = c.opcao;
        dlg.psNome = "Velho";
        // Starts as true so that the refused and the closed cases prove the dialog sets it to
        // false itself.
        dlg.pbEfetuouOperacao = true;
        ui.dialogScripts.push_back([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.titulo));
            EXPECT_EQ(dlg.txtNome->text(), c.opcao == 1 ? "" : "Velho");
            if (!c.digitado) {
                d.close();
                return d.result();
            }
            dlg.txtNome->setText(QString::fromUtf8(c.digitado));
            dlg.txtTelefone->setText("  ");
            Clica(d, "cmdOk");
            return d.result();
        });
        zk::ui::ShowModal(dlg);
        EXPECT_EQ(dlg.pbEfetuouOperacao, c.efetuou);
        if (c.efetuou) {
            EXPECT_EQ(dlg.psNome, QString::fromUtf8(c.digitado));
            EXPECT_EQ(dlg.psTelefone, "  ") << "fields go out as typed";
        }
        // Closing the window asks for no name, so the prompt is checked just for the refused Ok.
        if (c.digitado && !c.efetuou)
            EXPECT_EQ(ui.lastPrompt(), "Preencha o nome do Membro.");
    }
}

TEST_F(MembrosJanelas, ListEditorEditsMoveToTheEndAndSaveInNameOrder) {
    // Inserted out of order, so that Ana, Bia, Caio below can come from nothing but sorting.
    for (const char* nome : {"Bia", "Ana", "Caio"})
        mod_Membros::InsereListaMembros(nome, "", "", "", "");
    // The list is filled on construction; rows inserted after this line would not show.
    frmListaMembros janela;
    EXPECT_EQ(Nomes(*janela.lvwMembros), QStringList({"Ana", "Bia", "Caio"}));

    const int antes = ui.dialogs.size();
    Clica(janela, "cmdAlterar");
    Clica(janela, "cmdRemover");
    EXPECT_EQ(ui.dialogs.size(), antes);
    EXPECT_TRUE(ui.messages.isEmpty()) << "nothing selected: no dialog, no question";

    janela.lvwMembros->setCurrentItem(janela.lvwMembros->topLevelItem(0));
    ResponderMembro("Ana", "Ana Paula");
    Clica(janela, "cmdAlterar");
    // The changed row leaves the top and goes to the end; the editor does not sort again until a
    // save and a new load.
    EXPECT_EQ(Nomes(*janela.lvwMembros), QStringList({"Bia", "Caio", "Ana Paula"}));

    janela.lvwMembros->setCurrentItem(janela.lvwMembros->topLevelItem(0));
    ui.messageAnswers.push_back(zk::ui::vbNo);
    Clica(janela, "cmdRemover");
    EXPECT_EQ(ui.lastPrompt(), "Deseja excluir este membro ?");
    EXPECT_EQ(janela.lvwMembros->topLevelItemCount(), 3);

    // The list now holds Bia, Caio, Ana Paula and Ana, while the table still has its first three
    // rows.
    ResponderMembro("", "Ana");
    Clica(janela, "cmdAdicionar");
    // Caio comes first neither in list order nor in name order, so the save fails after other rows
    // have gone in and has something to roll back.
    ASSERT_TRUE(gZuv->Database.sqlExec(QStringLiteral(
        "CREATE TRIGGER falha BEFORE INSERT ON ListaMembros WHEN NEW.lime_Nome = 'Caio' "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END")));
    // Shown before saving, since the isVisible() checks tell a failed save from a good one by
    // whether the window closed.
    janela.show();
    Clica(janela, "cmdSalvar");
    EXPECT_EQ(ui.lastPrompt(), QString::fromUtf8("Não foi possível salvar a Lista de Membros."));
    EXPECT_TRUE(janela.isVisible()) << "the user's list stays after a failed save";
    EXPECT_EQ(janela.lvwMembros->topLevelItemCount(), 4);
    EXPECT_EQ(gZuv->Database.GetField("count(*)", "ListaMembros", {}), "3");

    ASSERT_TRUE(gZuv->Database.sqlExec(QStringLiteral("DROP TRIGGER falha")));
    Clica(janela, "cmdSalvar");
    EXPECT_FALSE(janela.isVisible());
    // Built after the save, so it reads the stored rows: name order here, unlike the order the
    // editor showed.
    frmListaMembrosConsulta picker;
    EXPECT_EQ(Nomes(*picker.lvwMembros), QStringList({"Ana", "Ana Paula", "Bia", "Caio"}));
}

TEST_F(MembrosJanelas, PickerWantsAChosenPerson) {
    mod_Membros::InsereListaMembros("Rui", "Op.", "ACME", "555", "r@x");
    // The first Ok has no selection and must leave the dialog open; the second, with a row chosen,
    // ends it.
    ui.dialogScripts.push_back([&](QDialog& d) {
        Clica(d, "cmdOk");
        EXPECT_EQ(ui.lastPrompt(), "Selecione um membro.");
        EXPECT_TRUE(d.isVisible());
        auto* lvw = d.findChild<QTreeWidget*>("lvwMembros");
        lvw->setCurrentItem(lvw->topLevelItem(0));
        Clica(d, "cmdOk");
        return d.result();
    });
    EXPECT_EQ(lista_membros::ConsultaMembro(nullptr), (Membro{"Rui", "Op.", "ACME", "555", "r@x"}));
    // The one queued script served the first call, so nobody is chosen here and the caller gets an
    // empty optional.
    EXPECT_EQ(lista_membros::ConsultaMembro(nullptr), std::nullopt) << "cancelled";
}

} // namespace
