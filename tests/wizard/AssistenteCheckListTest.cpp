// The wizard's Check-List road: fields with the results-sheet option, the conformity page and its
// template prompt, and the study it creates.
#include "data/ModelsDatabase.h"
#include "data/cls_Estudo.h"
#include "methodologies/whatif_checklist/mod_CHECKLIST.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"
#include "platform/ui/UiHandler.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"
#include "tests/wizard/PromptScripts.h"
#include "tests/wizard/TelaAssistente.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/frmCadEstudoNovaConformidade.h"
#include "wizard/forms/frmConfirmaAlteracaoGuias.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using zk::test::CampoDoTipo;
using zk::test::Pagina;

// The rows in the order shown, each as "first column|second column", so that one comparison checks
// the values, their descriptions and their order.
QStringList Linhas(const QTreeWidget& lista) {
    QStringList t;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        t << lista.topLevelItem(i)->text(0) + '|' + lista.topLevelItem(i)->text(1);
    return t;
}

// The first column of each row, in the order the query gives them; a query wanting more columns
// joins them in its SQL. Without a recordset the list is empty, which fails the comparisons below
// instead of crashing.
QStringList Consulta(zk::db::Connection& db, const QString& sql) {
    QStringList t;
    for (auto rs = db.query(sql); rs && !rs->eof(); rs->moveNext())
        t << rs->value(0).toString();
    return t;
}

class CheckListWizard : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        path = folder.file("assistente.chl");
        ConfiguraAssistente(frm);
        // Finishing the wizard calls nothing further here: the tests look at the study's file and
        // at gEstudo instead.
        frm.MostraEstudo = [](const QString&) {};
        // The methodology the wizard starts with; the created study reports the same 7 through
        // EstudoAtual.
        frm.peTipoEstudo = 7;
    }
    // Runs the script on the wizard while it is shown and gives back the dialog's result.
    int Mostra(std::function<void(frmHAZOPCadEstudo&)> script) {
        return zk::test::MostraAssistente(ui, frm, std::move(script));
    }
    // Pages 0 and 1, and the built-in field template on page 2.
    static void AteOsCampos(frmHAZOPCadEstudo& f) {
        // ASSERT_EQ returns from the function it stands in, so this helper and the scripts return
        // void, and a failure here does not by itself stop the caller.
        f.cmdProximo->click();
        f.txtEmpresa->setText("Refinaria d'Oeste");
        f.txtPlanta->setText("Caldeiras");
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 2);
        // isVisibleTo asks about the box relative to the wizard, whether or not the wizard itself
        // is on the screen.
        EXPECT_TRUE(f.chkUsarResultados->isVisibleTo(&f));
        EXPECT_FALSE(f.chkUsarResultados->isChecked());
        // Index 0 is the built-in template. A template of the user's comes after it, at index 1,
        // as the second test uses.
        f.cboTemplates->setCurrentIndex(0);
    }
    // The fields a study with conformity and results takes, the number being fixed.
    static void MarcaCampos(frmHAZOPCadEstudo& f) {
        for (const char* tipo : {"esco0501", "esco0504", "esco0505", "esco0507", "esco0508"})
            CampoDoTipo(f, tipo)->setCheckState(0, Qt::Checked);
    }
    // Queues the answer to one "Nova Conformidade" dialog, so it must be called before the click
    // that opens it. The texts are captured by value because the script runs after this call has
    // returned. The cast holds only while that dialog is the next one shown.
    void Conformidade(const QString& valor, const QString& descricao) {
        ui.dialogScripts.push_back([valor, descricao](QDialog& dlg) {
            auto& p = static_cast<frmCadEstudoNovaConformidade&>(dlg);
            EXPECT_EQ(p.windowTitle(), "Nova Conformidade");
            p.txtValor->setText(valor);
            p.txtNovoCampo->setText(descricao);
            p.cmdOK->click();
            return p.result();
        });
    }
    frmHAZOPCadEstudo frm;
    QString path;
};

TEST_F(CheckListWizard, ListsTheFirstTemplateKeepsAChangedListAsANewTemplateAndCreatesTheStudy) {
    ui.fileAnswers.push_back(path);
    const int resultado = Mostra([&](frmHAZOPCadEstudo& f) {
        AteOsCampos(f);
        MarcaCampos(f);
        // This tick is what the study's file keeps as setting '02' being 1; the other test leaves
        // the box alone and finds 0.
        f.chkUsarResultados->setChecked(true);
        f.cmdProximo->click();

        // Page 16: the first template chosen, its values in their stored order.
        ASSERT_EQ(Pagina(f), 16);
        EXPECT_EQ(f.cboGuiasTemplateCHECKLIST->currentIndex(), 0);
        EXPECT_EQ(Linhas(*f.lvwConformidade),
                  (QStringList{"C|Conforme", "NC|Não conforme", "NA|Não aplicável"}));
        EXPECT_FALSE(f.pbGuiaAlterada);
        // A value differing only in case and blanks is refused; a blank value only once.
        for (const auto& [valor, aceito] : {std::pair{" nc", false}, std::pair{"", true},
                                            std::pair{" ", false}, std::pair{"P", true}}) {
            // Cleared each round, so that the prompt read below comes from this value and not from
            // an earlier refusal.
            ui.messages.clear();
            const int antes = f.lvwConformidade->topLevelItemCount();
            Conformidade(QString::fromUtf8(valor), "Parcial");
            f.cmdAdicionar[17]->click();
            // From the template's 3 rows the count goes 3 after " nc", 4 after the blank, still 4
            // after the second blank, and 5 after "P".
            EXPECT_EQ(f.lvwConformidade->topLevelItemCount(), antes + (aceito ? 1 : 0)) << valor;
            if (!aceito)
                EXPECT_EQ(ui.lastPrompt(), "Item Existente.") << valor;
        }
        EXPECT_TRUE(f.pbGuiaAlterada);
        // Rows 0 to 2 are the template's, so the blank value added first is row 3 and "P" is row
        // 4; removing the blank leaves 4 rows.
        f.lvwConformidade->setCurrentItem(f.lvwConformidade->topLevelItem(3)); // the blank one
        f.cmdRemover[17]->click();
        EXPECT_EQ(f.lvwConformidade->topLevelItemCount(), 4);

        // Leaving keeps the list as a new template, which becomes the chosen one.
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& p = static_cast<frmConfirmaAlteracaoGuias&>(dlg);
            EXPECT_TRUE(p.Option1[1]->isEnabled());
            p.Option1[1]->setChecked(true);
            p.cmdOK->click();
            return p.result();
        });
        // Both answers, the choice of a new template and its name, must be waiting before the
        // click on the next line, which leaves the page and asks for them.
        zk::test::NameTemplate(ui, "Caldeiras");
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 8);
        EXPECT_EQ(f.cboGuiasTemplateCHECKLIST->currentText(), "Caldeiras");
        // The built-in template has the key "00", so the first one added gets "01".
        EXPECT_EQ(f.cboGuiasTemplateCHECKLIST->currentData().toString(), "01");
        f.cmdProximo->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(gEstudo->EstudoAtual(), 7);
    zk::test::KeepOutput(path);
    // The study is closed before the file is opened again through a connection of the test's own.
    gEstudo->FecharEstudo();

    QStringList modelo;
    // Read from the stored templates, not from the study: the new template has the added "P" and
    // not the removed blank.
    for (const auto& c : mod_CHECKLIST::CarregaConformidadesTemplate("01"))
        modelo << c.valor + '|' + c.descricao;
    EXPECT_EQ(modelo,
              (QStringList{"C|Conforme", "NC|Não conforme", "NA|Não aplicável", "P|Parcial"}));

    zk::db::Connection db;
    ASSERT_TRUE(db.open(path, zk::db::databaseKey())) << db.lastError().toStdString();
    EXPECT_EQ(Consulta(db, "SELECT sett_value FROM Setting WHERE sett_pkey = '02'"),
              QStringList{"1"});
    EXPECT_EQ(Consulta(db, "SELECT cote_pkey || '|' || cote_desc FROM Conformidade_Template"),
              QStringList{"01|Caldeiras"});
    // Each key is the template's "01" followed by the value's place in the final list. "P" was the
    // fifth row until the blank was removed, yet gets 0104: the removal leaves no gap.
    EXPECT_EQ(Consulta(db, "SELECT conf_pkey || '|' || conf_value FROM Conformidade "
                           "ORDER BY conf_pkey"),
              (QStringList{"0101|C", "0102|NC", "0103|NA", "0104|P"}));
    // The results columns are stored hidden on the items sheet.
    EXPECT_EQ(Consulta(db, "SELECT esct_Width_Value FROM EstudoColunaTamanhos INNER JOIN "
                           "EstudoColuna ON esct_esco_fkey = esco_pkey WHERE esco_tipo_fkey IN "
                           "('esco0507', 'esco0508') AND esct_tipo_fkey = 'plan0001'"),
              (QStringList{"0", "0"}));
}

// Shows that page 16 depends on the conformity field: without it the wizard goes from page 2 to
// page 8 and back again, and still creates the study.
TEST_F(CheckListWizard, GoesStraightToTheLastPageWithoutTheConformityFieldAndRefusesOneField) {
    ui.fileAnswers.push_back(path);
    // The built-in template ticks the conformity field; the user's ticks the number alone.
    zk::test::ModeloSoComOsFixos("mtdo0007");
    Mostra([&](frmHAZOPCadEstudo& f) {
        AteOsCampos(f);
        // Replaces the ticks of the built-in template that AteOsCampos chose, leaving the fixed
        // number alone.
        f.cboTemplates->setCurrentIndex(1);
        // The fixed number alone is not a study.
        ui.messages.clear();
        f.cmdProximo->click();
        EXPECT_EQ(Pagina(f), 2);
        EXPECT_EQ(ui.lastPrompt(), "Selecione os campos necessários para o seu estudo.");
        // One field besides the number is enough to go on; these two are the 2 rows of
        // EstudoColuna counted at the end.
        CampoDoTipo(f, "esco0501")->setCheckState(0, Qt::Checked);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 8);
        f.cmdAnterior->click();
        ASSERT_EQ(Pagina(f), 2);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 8);
        f.cmdProximo->click();
    });
    gEstudo->FecharEstudo();
    zk::db::Connection db;
    ASSERT_TRUE(db.open(path, zk::db::databaseKey()));
    // The template chosen on the page is copied even without the column that offers it.
    EXPECT_EQ(Consulta(db, "SELECT cote_pkey FROM Conformidade_Template"), QStringList{"00"});
    // The built-in template's three values, C, NC and NA, come along with it.
    EXPECT_EQ(Consulta(db, "SELECT count(*) FROM Conformidade"), QStringList{"3"});
    EXPECT_EQ(Consulta(db, "SELECT sett_value FROM Setting WHERE sett_pkey = '02'"),
              QStringList{"0"});
    EXPECT_EQ(Consulta(db, "SELECT count(*) FROM EstudoColuna"), QStringList{"2"});
}

} // namespace
