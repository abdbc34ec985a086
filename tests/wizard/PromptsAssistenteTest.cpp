/*
 * Drives the wizard's small modal prompts as a user would and checks what they hand back. Each
 * test queues a script in ui.dialogScripts before calling ShowModal, which runs it on the dialog
 * shown; the script types, clicks and returns the dialog's result. Inputs are set on the prompt's
 * public members beforehand, and the answers are read from the same object afterwards. Refusals
 * are counted through the messages that ui records.
 */
#include "platform/ui/UiHandler.h"
#include "tests/support/ZuvFixture.h"
#include "wizard/forms/frmCadEstudoNovaConformidade.h"
#include "wizard/forms/frmCadEstudoNovoCampo.h"
#include "wizard/forms/frmConfirmaAlteracaoGuias.h"
#include "wizard/forms/frmInsereInfoEstudo.h"
#include "wizard/forms/frmNovoTemplate.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class WizardPrompts : public zk::test::ZuvFixture {};

TEST_F(WizardPrompts, TextPromptRefusesBlanksAndReturnsTheTextAsTyped) {
    struct Caso {
        int tipo;
        const char* titulo;
        const char* legenda;
    };
    // Type 1 takes its caption from psTitulo, or "Novo Campo" if that is blank, and starts empty.
    // Type 2 ignores the title, shows "Alterar" and starts with the old text.
    const Caso casos[] = {
        {1, "Nova Causa", "Nova Causa"}, {1, "  ", "Novo Campo"}, {2, "Nova Causa", "Alterar"}};
    for (const Caso& c : casos) {
        // Messages pile up across showings, so they are cleared for the count of one below to hold
        // per case.
        ui.clear();
        frmCadEstudoNovoCampo prompt;
        prompt.peTipo = c.tipo;
        prompt.psTitulo = c.titulo;
        // Serves both ways: the text to edit on entry, the confirmed text on return.
        prompt.psNovoCampoDescri = "Antiga";
        QString legenda, inicial;
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            auto& p = static_cast<frmCadEstudoNovoCampo&>(dlg);
            // Caption and starting text have to be read before the script overwrites the field.
            legenda = p.windowTitle();
            inicial = p.txtNovoCampo->text();
            p.txtNovoCampo->setText("   ");
            p.cmdOK->click();
            EXPECT_TRUE(p.isVisible()) << "a blank text keeps the prompt open";
            // Blanks around real text survive; only a text made of nothing but blanks is refused.
            p.txtNovoCampo->setText("  Falha da bomba ");
            p.cmdOK->click();
            return p.result();
        });
        zk::ui::ShowModal(prompt);
        EXPECT_EQ(legenda, c.legenda);
        EXPECT_EQ(inicial, c.tipo == 2 ? "Antiga" : "");
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages[0].prompt, "Nomeie o novo campo.");
        EXPECT_TRUE(prompt.pbEfetuouOperacao);
        EXPECT_EQ(prompt.psNovoCampoDescri, "  Falha da bomba ");
        // The title is emptied by the showing, so a caller that reuses the prompt must set it
        // again.
        EXPECT_TRUE(prompt.psTitulo.isEmpty());
    }
}

TEST_F(WizardPrompts, EscAndTheCloseBoxReportNoConfirmation) {
    frmCadEstudoNovoCampo prompt;
    prompt.pbEfetuouOperacao = true; // left from an earlier showing
    ui.dialogScripts.push_back([](QDialog& dlg) {
        // The key goes to the text field, where the focus of a typing user would be, and must
        // still close the dialog.
        QTest::keyClick(static_cast<frmCadEstudoNovoCampo&>(dlg).txtNovoCampo, Qt::Key_Escape);
        return dlg.result();
    });
    zk::ui::ShowModal(prompt);
    EXPECT_FALSE(prompt.pbEfetuouOperacao);

    frmNovoTemplate nome;
    ui.dialogScripts.push_back([](QDialog& dlg) {
        dlg.close();
        return dlg.result();
    });
    zk::ui::ShowModal(nome);
    EXPECT_FALSE(nome.mvarEfetuouOperacao);
}

TEST_F(WizardPrompts, TemplateNamePromptTakesFiftyCharactersAndRefusesABlankName) {
    frmNovoTemplate nome;
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& p = static_cast<frmNovoTemplate&>(dlg);
        // Nothing has been typed yet, so this click yields the single message expected below.
        p.cmdOK->click();
        // Sixty key presses, of which the field keeps the first fifty.
        QTest::keyClicks(p.txtNovoTemplate, QString(60, 'x'));
        p.cmdOK->click();
        return p.result();
    });
    zk::ui::ShowModal(nome);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt, "Informe a descrição do novo Modelo");
    EXPECT_TRUE(nome.mvarEfetuouOperacao);
    EXPECT_EQ(nome.mvarDescricao, QString(50, 'x'));
}

TEST_F(WizardPrompts, ConformityPromptAcceptsAnEmptyValueButNotAnEmptyDescription) {
    frmCadEstudoNovaConformidade conf;
    conf.peTipo = 2;
    conf.psConfValue = "C";
    conf.psConfDescri = "Conforme";
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& p = static_cast<frmCadEstudoNovaConformidade&>(dlg);
        EXPECT_EQ(p.windowTitle(), "Alterar Conformidade");
        EXPECT_EQ(p.txtValor->text(), "C");
        // The value is still "C" here, so the refusal comes from the empty description alone.
        p.txtNovoCampo->clear();
        p.cmdOK->click();
        p.txtValor->clear();
        p.txtNovoCampo->setText("Não se aplica");
        p.cmdOK->click();
        return p.result();
    });
    zk::ui::ShowModal(conf);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].prompt, "Nomeie o novo campo.");
    EXPECT_TRUE(conf.pbEfetuouOperacao);
    // An emptied value is a real answer and replaces the "C" passed in.
    EXPECT_EQ(conf.psConfValue, "");
    EXPECT_EQ(conf.psConfDescri, "Não se aplica");
}

TEST_F(WizardPrompts, TemplateChangePromptAnswersByTheChosenOption) {
    struct Caso {
        int opcao;
        bool aceitaNovas;
        bool nomeConfirmado;
        int operacao;
    };
    // Option 0 gives 2, and option 1 gives 1 once a name is confirmed. Option 2 and a cancelled
    // name both give 3, the same answer as Esc. The last row checks that option 1 is disabled when
    // new templates are not accepted.
    const Caso casos[] = {
        {0, true, false, 2}, {1, true, true, 1},   {1, true, false, 3},
        {2, true, false, 3}, {0, false, false, 2},
    };
    for (const Caso& c : casos) {
        frmConfirmaAlteracaoGuias prompt;
        prompt.SetAceitaNovasTemplates(c.aceitaNovas);
        bool habilitada = false;
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            auto& p = static_cast<frmConfirmaAlteracaoGuias&>(dlg);
            habilitada = p.Option1[1]->isEnabled();
            p.Option1[c.opcao]->setChecked(true);
            p.cmdOK->click();
            return p.result();
        });
        // Option 1 brings up a second dialog for the name, so its script is queued behind the
        // first; the other options show no second dialog that would use it up.
        if (c.opcao == 1)
            ui.dialogScripts.push_back([&](QDialog& dlg) {
                auto& n = static_cast<frmNovoTemplate&>(dlg);
                // Typed even when the name is then cancelled, to show that cancelling wins over a
                // filled field.
                n.txtNovoTemplate->setText("Meu modelo");
                if (c.nomeConfirmado)
                    n.cmdOK->click();
                else
                    n.cmdCancelar->click();
                return n.result();
            });
        zk::ui::ShowModal(prompt);
        EXPECT_EQ(habilitada, c.aceitaNovas);
        EXPECT_EQ(prompt.pOperacao, c.operacao) << c.opcao;
        if (c.operacao == 1)
            EXPECT_EQ(prompt.psNomeTemplate, "Meu modelo");
    }
    frmConfirmaAlteracaoGuias cancelado;
    // Starts from a confirming answer, so the 3 below proves that Esc overwrites it.
    cancelado.pOperacao = 1;
    ui.dialogScripts.push_back([](QDialog& dlg) {
        QTest::keyClick(&dlg, Qt::Key_Escape);
        return dlg.result();
    });
    zk::ui::ShowModal(cancelado);
    EXPECT_EQ(cancelado.pOperacao, 3);
}

TEST_F(WizardPrompts, StudyInformationPromptListsTheBlocksAndReturnsTheChosenOne) {
    frmInsereInfoEstudo prompt;
    // The list is filled on construction, before any showing.
    ASSERT_EQ(prompt.lstInformacoes->count(), 3);
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& p = static_cast<frmInsereInfoEstudo&>(dlg);
        p.cmdRetorna->click(); // nothing chosen: closes without a choice
        return p.result();
    });
    zk::ui::ShowModal(prompt);
    EXPECT_FALSE(prompt.pbEfetuouOperacao);

    frmInsereInfoEstudo outro;
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& p = static_cast<frmInsereInfoEstudo&>(dlg);
        // Rows count from 0, so this picks the last of the three.
        p.lstInformacoes->setCurrentRow(2);
        p.cmdRetorna->click();
        return p.result();
    });
    zk::ui::ShowModal(outro);
    EXPECT_TRUE(outro.pbEfetuouOperacao);
    EXPECT_EQ(outro.psInformacao, "Níveis de Risco");
}

} // namespace
