// The wizard's FMEA road: events, failure-mode library and failure categories.
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"
#include "tests/wizard/TelaAssistente.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/frmCadEstudoNovoCampo.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using zk::test::CampoDoTipo;
using zk::test::Coluna;
using zk::test::Pagina;
using zk::test::Textos;

// Expects a query that returns one row with its figure under the alias n. A query that gives no
// recordset yields -1, which matches no count checked below, so a failed statement can't pass as
// an empty table.
int Conta(zk::db::Connection& db, const QString& sql, const QVariantList& params = {}) {
    auto rs = db.query(sql, params);
    return rs ? rs->value("n").toInt() : -1;
}

// Holds one wizard form per test, so the road walked inside the script and the checks made after
// it closes see the same object. The study file goes into the fixture's folder under path.
class FmeaWizard : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        path = folder.file("assistente.fme");
        ConfiguraAssistente(frm);
        // Creating a study calls this hook; here it does nothing, so no window is needed to
        // display the result.
        frm.MostraEstudo = [](const QString&) {};
        // The study code of this road: page 0 shows it as "FMEA", and EstudoAtual() gives back the
        // same 4 once the study exists.
        frm.peTipoEstudo = 4;
    }
    void TearDown() override {
        // The hook outlives the form, and the first test puts in it a lambda holding a reference
        // to its own local variable. Left in place, it would point at a dead variable in the next
        // test.
        frmHAZOPCadEstudo::EditorModosFalha() = nullptr;
        ZuvFixture::TearDown();
    }
    int Mostra(std::function<void(frmHAZOPCadEstudo&)> script) {
        return zk::test::MostraAssistente(ui, frm, std::move(script));
    }
    frmHAZOPCadEstudo frm;
    QString path;
};

TEST_F(FmeaWizard, WalksTheFmeaRoadAndCreatesTheStudyWithTheLibraryCopy) {
    // The save path is queued before the wizard runs, because the file is asked for inside the
    // modal call.
    ui.fileAnswers.push_back(path);
    // Stays at -1 until the editor hook runs. The hook receives the index of the chosen template,
    // for which 0 is a real value, so 0 can't serve as the starting mark.
    int editado = -1;
    frmHAZOPCadEstudo::EditorModosFalha() = [&editado](int i) { editado = i; };
    const int resultado = Mostra([&](frmHAZOPCadEstudo& f) {
        EXPECT_EQ(f.panMetodologia->text(), "FMEA");
        f.cmdProximo->click();
        f.txtEmpresa->setText("Petroquímica d'Oeste");
        f.txtPlanta->setText("Utilidades");
        f.cmdProximo->click();
        // An ASSERT in the script returns from the lambda only; the checks after Mostra still run.
        ASSERT_EQ(Pagina(f), 2);
        f.cboTemplates->setCurrentIndex(0);
        // These ticks lengthen the road: pages 9, 4 to 7 and 13 appear below, while the second
        // test, which ticks none, goes from 12 straight to 8. The four categories counted at the
        // end hang on esco0205.
        for (const char* tipo : {"esco0205", "esco0210", "esco0209", "esco0211"})
            CampoDoTipo(f, tipo)->setCheckState(0, Qt::Checked);
        f.cmdProximo->click();

        // Page 17: the first guide template's events, and one more.
        ASSERT_EQ(Pagina(f), 17);
        EXPECT_EQ(f.cboGuiasTemplateFMEA->currentIndex(), 0);
        const int eventos = f.lvwBancoEventosFMEA->topLevelItemCount();
        EXPECT_GT(eventos, 0);
        EXPECT_TRUE(f.cmdAdicionar[10]->isEnabled());
        // The script must be queued before the click, since the click opens the dialog modally and
        // returns only when it is closed.
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& p = static_cast<frmCadEstudoNovoCampo&>(dlg);
            EXPECT_EQ(p.windowTitle(), "Novo Evento e Conseqüencia");
            p.txtNovoCampo->setText("Falta d'água de resfriamento");
            p.cmdOK->click();
            return p.result();
        });
        f.cmdAdicionar[10]->click();
        EXPECT_EQ(f.lvwBancoEventosFMEA->topLevelItemCount(), eventos + 1);
        f.cmdProximo->click();

        // Page 12: no template chosen; "&Editar" asks for one.
        ASSERT_EQ(Pagina(f), 12);
        EXPECT_EQ(f.cboModosFalha->currentIndex(), -1);
        f.Command8->click();
        EXPECT_EQ(ui.lastPrompt(), "Selecione um Modelo.");
        EXPECT_EQ(editado, -1);
        f.cboModosFalha->setCurrentIndex(0);
        ASSERT_GT(f.lvwEquipamentos->topLevelItemCount(), 0);
        EXPECT_TRUE(Textos(*f.lvwEquipamentos).contains("Bomba centrífuga"));
        QTreeWidgetItem* bomba =
            f.lvwEquipamentos->findItems("Bomba centrífuga", Qt::MatchExactly).value(0);
        ASSERT_TRUE(bomba);
        f.lvwEquipamentos->setCurrentItem(bomba);
        EXPECT_EQ(f.panItemDesc->text(), "Item: Bomba centrífuga");
        EXPECT_EQ(Textos(*f.lvwModosFalha).value(0), "Vazamento externo");
        // The editor opens on the chosen template; afterwards none is chosen, the lists stay.
        f.Command8->click();
        EXPECT_EQ(editado, 0);
        EXPECT_EQ(f.cboModosFalha->currentIndex(), -1);
        EXPECT_EQ(f.panItemDesc->text(), "");
        EXPECT_FALSE(Textos(*f.lvwModosFalha).isEmpty());
        // The template has to be chosen again, as the editor left the box at -1. A study created
        // with no template chosen stores no ModosFalha_Template row, which the second test checks.
        f.cboModosFalha->setCurrentIndex(0);
        f.cmdProximo->click();

        // Pages 9, 4 to 7.
        ASSERT_EQ(Pagina(f), 9);
        f.cmdProximo->click();
        // The pages come in the wizard's own order and not by number: 9, then 4, 5, 6, 7, then 13
        // and finally 8.
        for (int pagina : {4, 5, 6, 7}) {
            ASSERT_EQ(Pagina(f), pagina);
            f.cmdProximo->click();
        }

        // Page 13: the "fa" suggestions; a new category needs its description.
        ASSERT_EQ(Pagina(f), 13);
        EXPECT_EQ(Coluna(*f.flxCatFalha, 0), QStringList({"C1", "C2", "C3", "C4"}));
        EXPECT_FALSE(Coluna(*f.flxCatFalha, 1).contains(QString()));
        // The new row brings its code but no description, so Próximo is refused and the page stays
        // at 13 until the row is filled or removed.
        f.cmdAdicionaCategoria->click();
        EXPECT_EQ(Coluna(*f.flxCatFalha, 0).last(), "C5");
        f.cmdProximo->click();
        EXPECT_TRUE(ui.lastPrompt().contains("Descrição da Categoria de Falha."));
        EXPECT_EQ(Pagina(f), 13);
        ui.messageAnswers.push_back(zk::ui::vbNo);
        f.cmdRemoveCategoria->click();
        EXPECT_EQ(ui.lastPrompt(), "Deseja remover a última categoria de falha ?");
        // Six rows are the heading, C1 to C4 and C5: the answer No removed nothing. After Yes the
        // count falls to 5 and the page can be left.
        EXPECT_EQ(f.flxCatFalha->jvk_Rows(), 6);
        ui.messageAnswers.push_back(zk::ui::vbYes);
        f.cmdRemoveCategoria->click();
        EXPECT_EQ(f.flxCatFalha->jvk_Rows(), 5);
        f.cmdProximo->click();

        ASSERT_EQ(Pagina(f), 8);
        f.cmdProximo->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(gEstudo->EstudoAtual(), 4);
    zk::test::KeepOutput(path);
    // The study is closed first, then the file is opened again on a separate connection, so the
    // counts come from what was really stored.
    gEstudo->FecharEstudo();

    zk::db::Connection db;
    ASSERT_TRUE(db.open(path, zk::db::databaseKey())) << db.lastError().toStdString();
    EXPECT_EQ(Conta(db, "SELECT count(*) AS n FROM ModosFalha_Template WHERE mote_pkey = '00'"), 1);
    EXPECT_GT(Conta(db, "SELECT count(*) AS n FROM ModosFalha"), 0);
    EXPECT_EQ(Conta(db, "SELECT count(*) AS n FROM ColunaCategorias INNER JOIN EstudoColuna "
                        "ON coca_esco_fkey = esco_pkey WHERE esco_tipo_fkey = 'esco0205'"),
              4);
    // Four frequencies by four severities make 16 cells; page 9 was passed without touching the
    // suggested count.
    EXPECT_EQ(Conta(db, "SELECT count(*) AS n FROM MatrizRisco"), 16);
    // The text goes in as a bound parameter, so its apostrophe needs no doubling in the SQL.
    EXPECT_EQ(Conta(db, "SELECT count(*) AS n FROM GuiaItem WHERE guit_Descri = ?",
                    {QStringLiteral("Falta d'água de resfriamento")}),
              1);
}

// With only the fields the template brings, the road is 0, 1, 2, 17, 12, 8. The same two refusable
// pages are passed untouched: neither the event list nor the missing failure-mode template holds
// the user back.
TEST_F(FmeaWizard, WithoutTheFailureCategoryFieldSkipsItsPage) {
    ui.fileAnswers.push_back(path);
    Mostra([&](frmHAZOPCadEstudo& f) {
        f.cmdProximo->click();
        f.txtEmpresa->setText("Empresa");
        f.txtPlanta->setText("Planta");
        f.cmdProximo->click();
        f.cboTemplates->setCurrentIndex(0);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 17);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 12);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 8);
        EXPECT_EQ(f.flxCatFalha->jvk_Rows(), 1); // no "fa" suggestions
        f.cmdProximo->click();
    });
    gEstudo->FecharEstudo();
    zk::db::Connection db;
    ASSERT_TRUE(db.open(path, zk::db::databaseKey()));
    // No library template chosen: nothing copied.
    EXPECT_EQ(Conta(db, "SELECT count(*) AS n FROM ModosFalha_Template"), 0);
    EXPECT_EQ(Conta(db, "SELECT count(*) AS n FROM ColunaCategorias"), 0);
}

} // namespace
