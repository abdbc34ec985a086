#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/hazop/mod_Hazop.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelasExternas.h"
#include "shell/mdiPrincipal.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"
#include "wizard/CriacaoEstudo.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/frmCadEstudoNovoCampo.h"
#include "wizard/forms/frmConfirmaAlteracaoGuias.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"
#include "wizard/forms/frmNovoTemplate.h"
#include "wizard/forms/frmSelecionaMetodologia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const char* const kPreencha = "Preencha corretamente os campos: \r\n";

QTreeWidgetItem* CampoDoTipo(frmHAZOPCadEstudo& f, const QString& tipo) {
    for (int i = 0; i < f.lvwCamposUtilizados->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = f.lvwCamposUtilizados->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString() == tipo)
            return item;
    }
    return nullptr;
}

QStringList Textos(const QTreeWidget& lista) {
    QStringList t;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        t << lista.topLevelItem(i)->text(0);
    return t;
}

QStringList Coluna(CelvixLib::Celvix& grade, int col) {
    QStringList t;
    for (int r = 1; r < grade.jvk_Rows(); ++r)
        t << grade.jvk_GetValue(qint16(r), qint16(col));
    return t;
}

int Pagina(frmHAZOPCadEstudo& f) {
    return f.tabCriaEstudo->currentIndex();
}

class NewStudyWizard : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        path = folder.file("assistente.zuv");
        ConfiguraAssistente(frm);
        frm.MostraEstudo = [this](const QString& f) { mostrado = f; };
        frm.peTipoEstudo = 2;
    }
    // Shows the wizard with the script and gives back its result.
    int Mostra(std::function<void(frmHAZOPCadEstudo&)> script) {
        ui.dialogScripts.push_front([script](QDialog& dlg) {
            QApplication::setActiveWindow(&dlg);
            script(static_cast<frmHAZOPCadEstudo&>(dlg));
            return dlg.result();
        });
        return zk::ui::ShowModal(frm);
    }
    // Pages 0 to 2 with the study data and the shipped template, the given types ticked.
    void AteOsCampos(frmHAZOPCadEstudo& f, const QStringList& marcados) {
        f.cmdProximo->click();
        f.txtEmpresa->setText("Refinaria d'Oeste");
        f.txtPlanta->setText("U-100");
        f.cmdProximo->click();
        f.cboTemplates->setCurrentIndex(0);
        for (const QString& tipo : marcados)
            CampoDoTipo(f, tipo)->setCheckState(0, Qt::Checked);
    }
    frmHAZOPCadEstudo frm;
    QString path;
    QString mostrado;
};

TEST_F(NewStudyWizard, WalksTheHazopRoadWithItsRefusalsAndCreatesTheStudy) {
    ui.fileAnswers.push_back(path);
    const int resultado = Mostra([this](frmHAZOPCadEstudo& f) {
        // Page 0: only its tab is shown, with the methodology.
        EXPECT_EQ(Pagina(f), 0);
        EXPECT_EQ(f.panMetodologia->text(), "HAZOP tradicional");
        for (int i = 1; i < f.tabCriaEstudo->count(); ++i)
            EXPECT_FALSE(f.tabCriaEstudo->isTabVisible(i)) << i;
        EXPECT_FALSE(f.chkUsarResultados->isVisibleTo(&f));
        f.cmdProximo->click();

        // Page 1: both boxes are asked for; Enter walks to Próximo, which Enter presses.
        ASSERT_EQ(Pagina(f), 1);
        EXPECT_EQ(QApplication::focusWidget(), f.txtEmpresa);
        f.cmdProximo->click();
        EXPECT_EQ(ui.lastPrompt(), QString(kPreencha) + "-Empresa\r\n-Projeto / Sistema\r\n");
        EXPECT_EQ(Pagina(f), 1);
        QTest::keyClicks(f.txtEmpresa, "Refinaria d'Oeste");
        QTest::keyClick(f.txtEmpresa, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.txtPlanta);
        QTest::keyClicks(f.txtPlanta, "U-100");
        f.txtDescricao->setFocus();
        QTest::keyClick(f.txtDescricao, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.cmdProximo);
        EXPECT_EQ(Pagina(f), 1) << "Enter moves no page";
        QTest::keyClick(f.cmdProximo, Qt::Key_Return);

        // Page 2: no template, no fields.
        ASSERT_EQ(Pagina(f), 2);
        f.cmdProximo->click();
        EXPECT_EQ(ui.lastPrompt(), QString(kPreencha) + "-Campos para o estudo\r\n");
        f.cboTemplates->setCurrentIndex(0);
        ASSERT_EQ(f.lvwCamposUtilizados->topLevelItemCount(), 14);
        QTreeWidgetItem* desvio = CampoDoTipo(f, "esco0003");
        desvio->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ(ui.lastPrompt(), "Não é possível remover campos fixos ao estudo.");
        EXPECT_EQ(desvio->checkState(0), Qt::Checked);
        // The second entry cannot go above the number.
        f.lvwCamposUtilizados->setCurrentItem(f.lvwCamposUtilizados->topLevelItem(1));
        f.Command1->click();
        EXPECT_EQ(ui.lastPrompt(), "Não é possível alterar a posição do campo <Número>.");
        // The safeguards go up one place and are renamed.
        QTreeWidgetItem* salvaguardas = CampoDoTipo(f, "esco0006");
        f.lvwCamposUtilizados->setCurrentItem(salvaguardas);
        f.Command1->click();
        salvaguardas = CampoDoTipo(f, "esco0006");
        EXPECT_EQ(f.lvwCamposUtilizados->indexOfTopLevelItem(salvaguardas), 6);
        salvaguardas->setText(0, "Proteções");
        salvaguardas->setCheckState(0, Qt::Checked);
        // Risk without its matrix fields is refused; then all three are ticked.
        CampoDoTipo(f, "esco0011")->setCheckState(0, Qt::Checked);
        f.cmdProximo->click();
        EXPECT_EQ(ui.lastPrompt(), "Insira os seguintes campos que compõe a Matriz de Risco:\r\n"
                                   "- Frequência dos Eventos\r\n- Severidade das Consequências");
        EXPECT_EQ(Pagina(f), 2);
        CampoDoTipo(f, "esco0010")->setCheckState(0, Qt::Checked);
        CampoDoTipo(f, "esco0009")->setCheckState(0, Qt::Checked);
        // Going forward twice proposes the categories once.
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 3);
        f.cmdAnterior->click();
        ASSERT_EQ(Pagina(f), 2);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 3);
        EXPECT_EQ(Coluna(*f.flxCategoriaFrequencia, 0), QStringList({"F1", "F2", "F3", "F4"}));

        // Page 3: a template fills the lists; a duplicate is refused, a new cause is added.
        f.cboGuiasTemplate->setCurrentIndex(0);
        EXPECT_FALSE(Textos(*f.lvwParametro).isEmpty());
        EXPECT_TRUE(f.cmdAdicionar[2]->isEnabled());
        EXPECT_FALSE(f.cmdAdicionar[1]->isEnabled());
        f.tabGuia->setCurrentIndex(1);
        EXPECT_TRUE(f.fraBancoCausas->isVisibleTo(&f));
        EXPECT_TRUE(f.cmdAdicionar[1]->isEnabled());
        EXPECT_FALSE(f.cmdAdicionar[2]->isEnabled());
        const int causas = f.lvwBancoCausas->topLevelItemCount();
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& p = static_cast<frmCadEstudoNovoCampo&>(dlg);
            EXPECT_EQ(p.windowTitle(), "Nova Causa");
            p.txtNovoCampo->setText("  FALHA DA VÁLVULA DE CONTROLE ");
            p.cmdOK->click();
            return p.result();
        });
        f.cmdAdicionar[1]->click();
        EXPECT_EQ(ui.lastPrompt(), "Item Existente.");
        EXPECT_EQ(ui.messages.last().style & 0xF0, zk::ui::vbCritical);
        EXPECT_FALSE(f.pbGuiaAlterada);
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& p = static_cast<frmCadEstudoNovoCampo&>(dlg);
            p.txtNovoCampo->setText("Bomba d'água parada");
            p.cmdOK->click();
            return p.result();
        });
        f.cmdAdicionar[1]->click();
        EXPECT_EQ(f.lvwBancoCausas->topLevelItemCount(), causas + 1);
        EXPECT_TRUE(f.pbGuiaAlterada);
        // Leaving asks about the template: the lists are used as they stand.
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& p = static_cast<frmConfirmaAlteracaoGuias&>(dlg);
            p.Option1[2]->setChecked(true);
            p.cmdOK->click();
            return p.result();
        });
        const int dialogos = ui.dialogs.size();
        f.cmdProximo->click();
        EXPECT_EQ(ui.dialogs.mid(dialogos), QStringList({"frmConfirmaAlteracaoGuias"}));

        // Page 9: the count, refused out of its limits.
        ASSERT_EQ(Pagina(f), 9);
        f.txtQtdCategorias->setText("9");
        f.cmdProximo->click();
        EXPECT_EQ(ui.lastPrompt(), QString(kPreencha) + "Limites de Categorias ultrapassados.");
        EXPECT_EQ(QApplication::focusWidget(), f.txtQtdCategorias);
        f.txtQtdCategorias->setText("4");
        f.cmdProximo->click();

        // Pages 4 to 7: the suggestions and the suggested matrix.
        ASSERT_EQ(Pagina(f), 4);
        EXPECT_EQ(f.flxCategoriaFrequencia->jvk_Rows(), 5);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 5);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 6);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 7);
        CelvixLib::Celvix& m = *f.flxMatrizRisco;
        ASSERT_EQ(m.jvk_Rows(), 5);
        ASSERT_EQ(m.jvk_Cols(), 5);
        EXPECT_EQ(Coluna(m, 0), QStringList({"F1", "F2", "F3", "F4"}));
        EXPECT_EQ(Coluna(m, 4), QStringList({"R2", "R3", "R4", "R4"}));
        f.cmdProximo->click();

        // Page 8: the study is created and the wizard closes.
        ASSERT_EQ(Pagina(f), 8);
        f.cmdProximo->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_TRUE(frm.pbCriouEstudo);
    EXPECT_EQ(mostrado, path);
    EXPECT_EQ(gEstudo->EstudoAtual(), 2);
    zk::test::KeepOutput(path);
    gEstudo->FecharEstudo();

    zk::db::Connection db;
    ASSERT_TRUE(db.open(path, zk::db::databaseKey())) << db.lastError().toStdString();
    QStringList colunas;
    auto rs = db.query("SELECT esco_Descri FROM EstudoColuna ORDER BY esco_sequen");
    for (; rs && !rs->eof(); rs->moveNext())
        colunas << rs->value("esco_Descri").toString();
    EXPECT_EQ(colunas, QStringList({"Nº", "Item / Nó", "Desvio", "Causas", "Proteções",
                                    "Conseqüências", "Frequência", "Severidade", "Risco"}));
    auto n = db.query("SELECT count(*) AS n FROM MatrizRisco");
    EXPECT_EQ(n->value("n").toInt(), 16);
    n = db.query("SELECT count(*) AS n FROM ColunaCategorias");
    EXPECT_EQ(n->value("n").toInt(), 12);
    n = db.query("SELECT count(*) AS n FROM GuiaItem WHERE guit_Descri = ?",
                 {QStringLiteral("Bomba d'água parada")});
    EXPECT_EQ(n->value("n").toInt(), 1);
}

TEST_F(NewStudyWizard, EditOpensTheFieldTemplateEditorOnTheChosenTemplateAndKeepsIt) {
    int escolhido = -2;
    Mostra([&](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {});
        ASSERT_TRUE(f.Command6->isEnabled());
        f.Command6->click();
        escolhido = f.cboTemplates->currentIndex();
        f.reject();
    });
    EXPECT_TRUE(ui.dialogs.contains("frmCadCampos"));
    EXPECT_EQ(escolhido, 0);
}

TEST_F(NewStudyWizard, GoingBackFromTheFirstPageReturnsToTheChooser) {
    Mostra([](frmHAZOPCadEstudo& f) {
        f.cmdProximo->click();
        QTest::keyClick(f.txtEmpresa, Qt::Key_Escape);
        EXPECT_EQ(Pagina(f), 0) << "Esc on the first control goes one page back";
        QTest::keyClick(f.cmdProximo, Qt::Key_Escape);
    });
    EXPECT_FALSE(frm.pbCriouEstudo);
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
}

TEST_F(NewStudyWizard, EscFromProximoGoesBackToThePagesLastControlAndOnTheLastPageGoesBack) {
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {"esco0010"});
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 3);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 9);
        struct Caso {
            int pagina;
            QWidget* ultimo;
        };
        const Caso casos[] = {
            {9, f.txtQtdCategorias}, {2, f.lvwCamposUtilizados}, {1, f.txtDescricao}};
        for (const Caso& c : casos) {
            f.MudaTab(c.pagina);
            f.cmdProximo->setFocus();
            QTest::keyClick(f.cmdProximo, Qt::Key_Escape);
            EXPECT_EQ(Pagina(f), c.pagina);
            EXPECT_EQ(QApplication::focusWidget(), c.ultimo) << c.pagina;
        }
        // On the closing page Esc goes back to the guide page, whatever has the focus.
        f.MudaTab(8);
        QTest::keyClick(f.cmdProximo, Qt::Key_Escape);
        EXPECT_EQ(Pagina(f), 3);
        EXPECT_EQ(QApplication::focusWidget(), f.cboGuiasTemplate);
        f.close();
    });
}

TEST_F(NewStudyWizard, ClosingTheWindowCreatesNothing) {
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {});
        f.close();
    });
    EXPECT_TRUE(frm.pbCriouEstudo);
    EXPECT_TRUE(mostrado.isEmpty());
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
}

TEST_F(NewStudyWizard, AWriterFailureKeepsTheWizardOnItsLastPageAndTheFileAtThePath) {
    QFile antigo(path);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("estudo anterior");
    antigo.close();
    frm.escritores.estudo = [](const DefinicaoEstudo&,
                               const mod_CategoriasAssistente::FlagsCategorias&,
                               int) { return false; };
    ui.fileAnswers.push_back(path);
    ui.messageAnswers.push_back(zk::ui::vbYes);
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {});
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 3);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 8);
        f.cmdProximo->click();
        EXPECT_EQ(ui.lastPrompt(), "Deseja substituir o arquivo existente?");
        EXPECT_EQ(Pagina(f), 8);
        EXPECT_TRUE(f.isVisible());
        // A cancelled save dialog also stays.
        f.cmdProximo->click();
        EXPECT_EQ(Pagina(f), 8);
        f.cmdAnterior->click();
        EXPECT_EQ(Pagina(f), 3);
        f.close();
    });
    QFile depois(path);
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    EXPECT_EQ(depois.readAll(), "estudo anterior");
    EXPECT_TRUE(mostrado.isEmpty());
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
}

TEST_F(NewStudyWizard, GrowsTheCategoriesToTheCountAndStartsALargerMatrixBlank) {
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {"esco0010", "esco0009", "esco0011"});
        f.cmdProximo->click();
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 9);
        f.txtQtdCategorias->setText("6");
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 4);
        EXPECT_EQ(Coluna(*f.flxCategoriaFrequencia, 0),
                  QStringList({"F1", "F2", "F3", "F4", "F5", "F6"}));
        f.cmdProximo->click();
        EXPECT_EQ(ui.lastPrompt(), QString(kPreencha) + "Denominação e/ou Descrição da Categoria.");
        EXPECT_EQ(Pagina(f), 4);
        // Back to the count and down to three: the grids keep their first three.
        f.cmdAnterior->click();
        ASSERT_EQ(Pagina(f), 9);
        f.txtQtdCategorias->setText("3");
        f.cmdProximo->click();
        EXPECT_EQ(Coluna(*f.flxCategoriaRisco, 0), QStringList({"R1", "R2", "R3"}));
        f.cmdProximo->click();
        f.cmdProximo->click();
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 7);
        EXPECT_EQ(Coluna(*f.flxMatrizRisco, 1), QStringList({"", "", ""}));
        f.cmdProximo->click();
        EXPECT_EQ(ui.lastPrompt(), QString(kPreencha) + "Coordenadas da Matriz.");
        EXPECT_EQ(Pagina(f), 7);
        f.close();
    });
}

TEST_F(NewStudyWizard, StoresChangedGuidesInANewTemplateWhenAskedAndKeepsAskingAfterwards) {
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {});
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 3);
        f.cboGuiasTemplate->setCurrentIndex(0);
        const int modelos = f.cboGuiasTemplate->count();
        const QStringList parametros = Textos(*f.lvwParametro);
        f.lvwParametro->setCurrentItem(f.lvwParametro->topLevelItem(0));
        f.cmdRemover[2]->click();
        EXPECT_TRUE(f.pbGuiaAlterada);
        // Create a new template named by the user.
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& p = static_cast<frmConfirmaAlteracaoGuias&>(dlg);
            EXPECT_TRUE(p.Option1[1]->isEnabled());
            p.Option1[1]->setChecked(true);
            p.cmdOK->click();
            return p.result();
        });
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& n = static_cast<frmNovoTemplate&>(dlg);
            n.txtNovoTemplate->setText("Modelo da U-100");
            n.cmdOK->click();
            return n.result();
        });
        f.cmdProximo->click();
        EXPECT_EQ(Pagina(f), 8);
        ASSERT_EQ(f.cboGuiasTemplate->count(), modelos + 1);
        EXPECT_EQ(f.cboGuiasTemplate->currentIndex(), modelos);
        EXPECT_EQ(f.cboGuiasTemplate->currentText(), "Modelo da U-100");
        const GuiasHazop guardadas =
            mod_Hazop::CarregaGuiasTemplate(f.cboGuiasTemplate->currentData().toString());
        EXPECT_EQ(guardadas.parametros.size(), parametros.size() - 1);
        EXPECT_FALSE(guardadas.parametros.contains(parametros.first()));
        // Leaving the guide page again asks again (the closing page does not ask).
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& p = static_cast<frmConfirmaAlteracaoGuias&>(dlg);
            p.cmdCancelar->click();
            return p.result();
        });
        const int dialogos = ui.dialogs.size();
        f.cmdAnterior->click();
        EXPECT_EQ(Pagina(f), 3);
        f.cmdAnterior->click();
        EXPECT_EQ(ui.dialogs.mid(dialogos), QStringList({"frmConfirmaAlteracaoGuias"}));
        EXPECT_EQ(Pagina(f), 2);
        f.close();
    });
}

class MethodologyChooser : public zk::test::ZuvFixture {};

TEST_F(MethodologyChooser, ShowsTheDescriptionUnderTheMouseAndReturnsTheChosenCode) {
    frmSelecionaMetodologia frm;
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmSelecionaMetodologia&>(dlg);
        EXPECT_LT(f.cmdHazopPalavrasGuia->y(), f.cmdHazop->y());
        QEvent entra(QEvent::Enter);
        QApplication::sendEvent(f.cmdPHA, &entra);
        EXPECT_TRUE(f.panMetodologiaDesc->text().startsWith("A análise preliminar de perigo"));
        QApplication::sendEvent(f.SSPanel2, &entra);
        EXPECT_TRUE(f.panMetodologiaDesc->text().isEmpty());
        QApplication::sendEvent(f.cmdHazop, &entra);
        EXPECT_TRUE(f.panMetodologiaDesc->text().contains("baseado no conhecimento"));
        f.cmdHazopPalavrasGuia->click();
        return dlg.result();
    });
    zk::ui::ShowModal(frm);
    EXPECT_TRUE(frm.pbEfetuouOperacao);
    EXPECT_EQ(frm.peMetodologia, 2);

    frmSelecionaMetodologia cancelado;
    ui.dialogScripts.push_back([](QDialog& dlg) {
        QTest::keyClick(&dlg, Qt::Key_Escape);
        return dlg.result();
    });
    zk::ui::ShowModal(cancelado);
    EXPECT_FALSE(cancelado.pbEfetuouOperacao);
}

TEST_F(MethodologyChooser, OffersOnlyTheHazopPhaAndFmeaStudiesForCreation) {
    for (int codigo : {5, 6, 7}) {
        ui.clear();
        EXPECT_FALSE(AbreAssistenteNovoEstudo(codigo));
        EXPECT_TRUE(ui.dialogs.isEmpty());
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.lastPrompt().contains("ainda não está disponível")) << codigo;
    }
}

} // namespace

namespace {

class MainWindowNewStudy : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        Janelas() = JanelasExternas{};
        InstalaAssistenteNovoEstudo();
        w = std::make_unique<mdiPrincipal>();
    }
    void TearDown() override {
        w.reset();
        Janelas() = JanelasExternas{};
        ZuvFixture::TearDown();
    }
    std::unique_ptr<mdiPrincipal> w;
};

TEST_F(MainWindowNewStudy, ChoosesHazopWalksTheWizardAndShowsTheNewStudy) {
    const QString path = folder.file("pela janela.zuv");
    ui.dialogScripts.push_back([](QDialog& dlg) {
        static_cast<frmSelecionaMetodologia&>(dlg).cmdHazopPalavrasGuia->click();
        return dlg.result();
    });
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmHAZOPCadEstudo&>(dlg);
        EXPECT_EQ(f.peTipoEstudo, 2);
        f.cmdProximo->click();
        f.txtEmpresa->setText("Refinaria");
        f.txtPlanta->setText("U-200");
        f.cmdProximo->click();
        f.cboTemplates->setCurrentIndex(0);
        f.cmdProximo->click();
        f.cboGuiasTemplate->setCurrentIndex(0);
        f.cmdProximo->click();
        EXPECT_EQ(f.tabCriaEstudo->currentIndex(), 8);
        f.cmdProximo->click();
        return dlg.result();
    });
    ui.fileAnswers.push_back(path.left(path.size() - 4)); // typed without its extension
    w->NovoEstudo();

    EXPECT_EQ(ui.dialogs, QStringList({"frmSelecionaMetodologia", "frmHAZOPCadEstudo"}));
    EXPECT_EQ(gEstudo->EstudoAtual(), 2);
    EXPECT_EQ(gEstudo->FileName(), path);
    EXPECT_EQ(gEstudo->PkeyRevisao(), "101");
    ASSERT_EQ(w->cboRevisao->count(), 1);
    EXPECT_EQ(w->cboRevisao->itemData(0).toString(), "101");
    EXPECT_GT(w->trvEstudo->topLevelItemCount(), 0);
    EXPECT_FALSE(w->panZUV->isHidden());
    EXPECT_TRUE(w->Menu("mnuArquivoFechar")->isEnabled());
    EXPECT_EQ(w->Menu("mnuEstudoInformacoesProprietario")->text(),
              "Proprietário do Arquivo '" + path + "'");
    zk::test::KeepOutput(path);
}

} // namespace
