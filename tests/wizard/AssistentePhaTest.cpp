/*
 * Drives the PHA wizard from its first page to a created study, then opens the file it wrote and
 * counts rows in it. The test hands a script to the wizard, and that script clicks the real
 * buttons and checks the page number after the main steps. Dialogs raised by a click are answered
 * from a queue of scripts, so an answer must be queued before the click that needs it, in the
 * order the dialogs appear. The pages do not run in numeric order: after 2 come 10, 9, 4, 5, 6, 7,
 * 11 and 8.
 */
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/pha/mod_PHA.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"
#include "tests/wizard/TelaAssistente.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/frmCadEstudoNovoCampo.h"
#include "wizard/forms/frmConfirmaAlteracaoGuias.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"
#include "wizard/forms/frmNovoTemplate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using zk::test::CampoDoTipo;
using zk::test::Pagina;
using zk::test::Textos;

// The template prompt answered with an operation (1 new, 2 update, 3 none) and, for a new
// template, the name the user types.
void Responde(zk::test::RecordingUiHandler& ui, int operacao, const QString& nome = {}) {
    // The cast is unchecked, so this script must meet the template prompt and no other dialog. A
    // script left over or queued out of order would treat another form as this one.
    ui.dialogScripts.push_back([operacao](QDialog& dlg) {
        auto& p = static_cast<frmConfirmaAlteracaoGuias&>(dlg);
        // The button index differs from the operation number: 1 picks Option1[1], 2 picks
        // Option1[0], and anything else, such as 3, picks Option1[2].
        p.Option1[operacao == 1 ? 1 : operacao == 2 ? 0 : 2]->setChecked(true);
        p.cmdOK->click();
        return p.result();
    });
    // Choosing a new template brings up a second dialog for its name, so its script goes behind
    // the first. The other operations must not queue it, or it would wait there for an unrelated
    // dialog.
    if (operacao == 1)
        ui.dialogScripts.push_back([nome](QDialog& dlg) {
            auto& n = static_cast<frmNovoTemplate&>(dlg);
            n.txtNovoTemplate->setText(nome);
            n.cmdOK->click();
            return n.result();
        });
}

// Queues the text for the next new-item dialog; the caller then clicks the matching add button.
void Digita(zk::test::RecordingUiHandler& ui, const QString& texto) {
    ui.dialogScripts.push_back([texto](QDialog& dlg) {
        auto& p = static_cast<frmCadEstudoNovoCampo&>(dlg);
        p.txtNovoCampo->setText(texto);
        p.cmdOK->click();
        return p.result();
    });
}

class PhaWizard : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        path = folder.file("assistente.pha");
        ConfiguraAssistente(frm);
        // Replaces the step that shows the study with one that does nothing, so finishing the
        // wizard leaves the test in control.
        frm.MostraEstudo = [](const QString&) {};
        frm.peTipoEstudo = 3;
    }
    void Mostra(std::function<void(frmHAZOPCadEstudo&)> script) {
        zk::test::MostraAssistente(ui, frm, std::move(script));
    }
    frmHAZOPCadEstudo frm;
    QString path;
};

TEST_F(PhaWizard, WalksThePhaRoadWithItsFieldRulesGuidesAndFactors) {
    ui.fileAnswers.push_back(path);
    // The built-in template ticks the combined hazard / event field; the user's leaves every
    // choice open.
    zk::test::ModeloSoComOsFixos("mtdo0003");
    // An ASSERT that fails inside this lambda leaves the lambda only, so the checks after Mostra
    // still run.
    Mostra([this](frmHAZOPCadEstudo& f) {
        EXPECT_EQ(f.panMetodologia->text(), "PHA");
        EXPECT_EQ(f.cboGuiasTemplatePHA->currentIndex(), -1);
        EXPECT_GE(f.cboFatoresTemplate->count(), 1);
        EXPECT_TRUE(f.chkUtilizarFatoresAutomatico->isChecked());
        f.cmdProximo->click();
        f.txtEmpresa->setText("Refinaria d'Oeste");
        f.txtPlanta->setText("Esferas");
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 2);
        f.cboTemplates->setCurrentIndex(1);
        // The later steps look fields up by type key in this list, so a template with other
        // contents has to stop the script here.
        ASSERT_EQ(f.lvwCamposUtilizados->topLevelItemCount(), 13);

        // Neither the combined nor the separate hazard / event fields.
        f.cmdProximo->click();
        EXPECT_EQ(ui.lastPrompt(), "Selecione, pelo menos, um dos seguintes campos:\r\n"
                                   "- Perigo/Evento ou\r\n- Perigo\r\n- Evento");
        EXPECT_EQ(Pagina(f), 2);
        // Both kinds at once.
        CampoDoTipo(f, "esco0101")->setCheckState(0, Qt::Checked);
        CampoDoTipo(f, "esco0113")->setCheckState(0, Qt::Checked);
        f.cmdProximo->click();
        EXPECT_EQ(ui.lastPrompt(),
                  "Existindo o campo Perigo/Evento, não deve-se selecionar:\r\n- Evento");
        EXPECT_EQ(Pagina(f), 2);
        CampoDoTipo(f, "esco0113")->setCheckState(0, Qt::Unchecked);
        for (const char* tipo : {"esco0106", "esco0107", "esco0108", "esco0105"})
            CampoDoTipo(f, tipo)->setCheckState(0, Qt::Checked);
        // The risk moved away from the severity breaks the category structure.
        f.lvwCamposUtilizados->setCurrentItem(CampoDoTipo(f, "esco0108"));
        // Command7 moves the current row out of the sequence and Command1 brings it back. The row
        // is selected again before the second move because both buttons act on the current row.
        f.Command7->click();
        f.cmdProximo->click();
        EXPECT_EQ(ui.lastPrompt(), "Os campos: \r\n-Freq.\r\n-Sev.\r\n-Risco\r\nDevem estar em "
                                   "sequência para comporem a estrutura de categorias.");
        EXPECT_EQ(Pagina(f), 2);
        f.lvwCamposUtilizados->setCurrentItem(CampoDoTipo(f, "esco0108"));
        f.Command1->click();
        f.cmdProximo->click();

        // Page 10: the template fills the five lists; a cause is added and stored in a new
        // template when leaving.
        ASSERT_EQ(Pagina(f), 10);
        f.cboGuiasTemplatePHA->setCurrentIndex(0);
        EXPECT_FALSE(Textos(*f.lvwCausas).isEmpty());
        EXPECT_FALSE(Textos(*f.lvwPerigo).isEmpty());
        // The add buttons follow the visible guide tab: button 4 is enabled on the first tab, and
        // button 6 only becomes so once tab 1 is shown.
        EXPECT_TRUE(f.cmdAdicionar[4]->isEnabled());
        EXPECT_FALSE(f.cmdAdicionar[6]->isEnabled());
        f.tbsGuia->setCurrentIndex(1);
        EXPECT_TRUE(f.fraGuiaPHACausas->isVisibleTo(&f));
        EXPECT_FALSE(f.fraGuiaPHAPerigoEvento->isVisibleTo(&f));
        EXPECT_TRUE(f.cmdAdicionar[6]->isEnabled());
        Digita(ui, "Corrosão sob isolamento");
        f.cmdAdicionar[6]->click();
        EXPECT_TRUE(f.pbGuiaAlterada);
        // The added cause set pbGuiaAlterada, so leaving page 10 asks what to do with the changed
        // guides. This answer has to be waiting before the click.
        Responde(ui, 1, "Guias das esferas");
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 9);
        EXPECT_EQ(f.cboGuiasTemplatePHA->currentText(), "Guias das esferas");
        const QList<QStringList> guardadas =
            mod_PHA::CarregaGuiasTemplate(f.cboGuiasTemplatePHA->currentData().toString());
        // Index 1 is the list of causes, matching tab 1. value() gives an empty list when the
        // index is missing, so a short result fails the check instead of reading out of range.
        EXPECT_TRUE(guardadas.value(1).contains("Corrosão sob isolamento"));

        f.cmdProximo->click();
        for (int pagina : {4, 5, 6, 7}) {
            ASSERT_EQ(Pagina(f), pagina);
            f.cmdProximo->click();
        }

        // Page 11: the factor template, one more factor, stored in a new factor template.
        ASSERT_EQ(Pagina(f), 11);
        EXPECT_TRUE(f.cmdAdicionar[9]->isEnabled());
        f.cboFatoresTemplate->setCurrentIndex(0);
        const QStringList padrao = Textos(*f.lvwFatores);
        EXPECT_TRUE(padrao.contains("Fator humano"));
        // The trailing space is deliberate: the text still counts as a duplicate of "Fator humano"
        // and is refused.
        Digita(ui, "Fator humano ");
        f.cmdAdicionar[9]->click();
        EXPECT_EQ(ui.lastPrompt(), "Item Existente.");
        EXPECT_TRUE(f.pbFatorAlterado);
        Digita(ui, "Logística");
        f.cmdAdicionar[9]->click();
        Responde(ui, 1, "Fatores das esferas");
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 8);
        const auto modelos = mod_PHA::CarregaComboFatoresTemplate();
        ASSERT_EQ(modelos.size(), 2);
        // Just one factor is added to the defaults, since the duplicate was turned down. The new
        // template is found at position 0 of the list.
        EXPECT_EQ(mod_PHA::CarregaFatoresTemplate(modelos[0].chave).size(), padrao.size() + 1);
        EXPECT_EQ(f.cboFatoresTemplate->count(), 2);

        // Back from page 8 goes to the guides, not the factors.
        f.cmdAnterior->click();
        EXPECT_EQ(Pagina(f), 10);
        // Drops any unused answers so that the one queued next is the first to be taken.
        ui.dialogScripts.clear();
        Responde(ui, 3);
        // The guides were changed in this run, so leaving page 10 prompts again, and operation 3
        // stores nothing. The six clicks go 10 to 9, 9 to 4, then 5, 6, 7 and 11.
        f.cmdProximo->click(); // 9
        f.cmdProximo->click();
        for (int i = 0; i < 4; ++i)
            f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 11);
        Responde(ui, 3);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 8);
        f.cmdProximo->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(frm.pbCriouEstudo);
    EXPECT_EQ(gEstudo->EstudoAtual(), 3);
    zk::test::KeepOutput(path);
    // The study is closed before the test opens its own connection, so the counts below are read
    // from the finished file.
    gEstudo->FecharEstudo();

    zk::db::Connection db;
    ASSERT_TRUE(db.open(path, zk::db::databaseKey())) << db.lastError().toStdString();
    auto n = [&](const QString& sql) { return db.query(sql)->value(0).toInt(); };
    EXPECT_EQ(n("SELECT count(*) FROM Estudo WHERE estu_tipo_fkey = 'mtdo0003'"), 1);
    EXPECT_EQ(n("SELECT count(*) FROM MatrizRisco"), 16);
    EXPECT_EQ(n("SELECT count(*) FROM Guia"), 3);
    // Finding the cause and the factor here shows that they reached the study itself, not just the
    // templates saved along the way.
    EXPECT_EQ(n("SELECT count(*) FROM GuiaItem WHERE guit_Descri = 'Corrosão sob isolamento'"), 1);
    EXPECT_EQ(n("SELECT count(*) FROM Fatores WHERE fato_Descri = 'Logística'"), 1);
    EXPECT_GE(n("SELECT count(*) FROM Fatores"), 2);
    auto s = db.query("SELECT sett_value FROM Setting WHERE sett_pkey = '01'");
    EXPECT_EQ(s->value(0).toString(), "1");
}

} // namespace
