/*
 * Drives the new-study wizard, the methodology chooser and the main window through their own
 * buttons, boxes and keys, then checks the page reached, the prompts raised and the rows stored.
 * Dialogs are modal, so what the user would do is queued in ui beforehand: dialogScripts act
 * inside a dialog, messageAnswers reply to message boxes and fileAnswers give the save path. Page
 * numbers are tab indexes and not the order of travel; with the three risk fields ticked the HAZOP
 * road runs 0, 1, 2, 3, 9, 4, 5, 6, 7, 8. The open study is the global gEstudo, which is closed
 * before a second connection reads its file.
 */
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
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
#include "tests/wizard/TelaAssistente.h"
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
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using zk::test::Coluna;
using zk::test::Pagina;
using zk::test::Textos;

// The start shared by the wizard's refusals; each test appends the missing items. Prompts are
// compared whole, so the CR LF pairs count too.
const char* const kPreencha = "Preencha corretamente os campos: \r\n";

// Finds a field by the key kept in the item's user data and not by its caption, which the user may
// rename. Gives nullptr when the key isn't listed, as happens before a template is chosen; the
// callers use the result unchecked, so they choose the template first.
QTreeWidgetItem* CampoDaChave(frmHAZOPCadEstudo& f, const QString& tipo) {
    for (int i = 0; i < f.lvwCamposUtilizados->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = f.lvwCamposUtilizados->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString() == tipo)
            return item;
    }
    return nullptr;
}

class NewStudyWizard : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        path = folder.file("assistente.zuv");
        ConfiguraAssistente(frm);
        // Records the path the wizard asks to have displayed. An empty mostrado after the run
        // therefore means that no new study reached this step.
        frm.MostraEstudo = [this](const QString& f) { mostrado = f; };
        frm.peTipoEstudo = 2;
    }
    // Shows the wizard with the script and gives back its result.
    int Mostra(std::function<void(frmHAZOPCadEstudo&)> script) {
        return zk::test::MostraAssistente(ui, frm, std::move(script));
    }
    // Pages 0 to 2 with the study data and the shipped template, the given types ticked.
    void AteOsCampos(frmHAZOPCadEstudo& f, const QStringList& marcados) {
        f.cmdProximo->click();
        f.txtEmpresa->setText("Refinaria d'Oeste");
        f.txtPlanta->setText("U-100");
        f.cmdProximo->click();
        // Choosing the template is what fills the field list, so it must come before the ticks.
        // The wizard is left on page 2, and each caller decides when to press Próximo.
        f.cboTemplates->setCurrentIndex(0);
        for (const QString& tipo : marcados)
            CampoDaChave(f, tipo)->setCheckState(0, Qt::Checked);
    }
    // On to the risk matrix (page 7) with the three risk fields and three categories of each
    // kind, as suggested.
    void AteAMatriz(frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {"esco0010", "esco0009", "esco0011"});
        // The first click goes from the fields to the guides on page 3, the second from there to
        // the category count on page 9. The guides are unchanged, so no question comes up between
        // them.
        f.cmdProximo->click();
        f.cmdProximo->click();
        f.txtQtdCategorias->setText("3");
        // Four clicks: 9 to 4, 4 to 5, 5 to 6 and 6 to 7. The three category grids can be passed
        // as they are because their first three rows come with texts.
        for (int i = 0; i < 4; ++i)
            f.cmdProximo->click();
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
        // Both missing boxes are named in one prompt, in the order they stand on the page, and the
        // page doesn't change.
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
        QTreeWidgetItem* desvio = CampoDaChave(f, "esco0003");
        // The wizard reacts within this call: it raises the prompt and ticks the item again, so
        // the state read back below is Checked although it has just been cleared.
        desvio->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ(ui.lastPrompt(), "Não é possível remover campos fixos ao estudo.");
        EXPECT_EQ(desvio->checkState(0), Qt::Checked);
        // The second entry cannot go above the number.
        f.lvwCamposUtilizados->setCurrentItem(f.lvwCamposUtilizados->topLevelItem(1));
        f.Command1->click();
        EXPECT_EQ(ui.lastPrompt(), "Não é possível alterar a posição do campo <Número>.");
        // The safeguards go up one place and are renamed.
        QTreeWidgetItem* salvaguardas = CampoDaChave(f, "esco0006");
        f.lvwCamposUtilizados->setCurrentItem(salvaguardas);
        f.Command1->click();
        // The item is looked up by key again, since moving an entry in the list need not keep the
        // old pointer usable.
        salvaguardas = CampoDaChave(f, "esco0006");
        // Counted from 0, unticked entries included, so this is the seventh of the 14. The column
        // order read from the file at the end confirms the move: "Proteções" stands just before
        // "Conseqüências".
        EXPECT_EQ(f.lvwCamposUtilizados->indexOfTopLevelItem(salvaguardas), 6);
        salvaguardas->setText(0, "Proteções");
        salvaguardas->setCheckState(0, Qt::Checked);
        // Risk without its matrix fields is refused; then all three are ticked.
        CampoDaChave(f, "esco0011")->setCheckState(0, Qt::Checked);
        f.cmdProximo->click();
        // Only the two fields still missing are listed. The risk field itself is ticked already
        // and isn't named.
        EXPECT_EQ(ui.lastPrompt(), "Insira os seguintes campos que compõe a Matriz de Risco:\r\n"
                                   "- Frequência dos Eventos\r\n- Severidade das Consequências");
        EXPECT_EQ(Pagina(f), 2);
        CampoDaChave(f, "esco0010")->setCheckState(0, Qt::Checked);
        CampoDaChave(f, "esco0009")->setCheckState(0, Qt::Checked);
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
        // The Adicionar buttons follow the guide tab in front: index 2 works on the first tab, and
        // index 1 takes over once the causes tab is shown.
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
            // The blanks around the text don't make it a new cause: the list still answers that
            // the item exists.
            p.txtNovoCampo->setText("  FALHA DA VÁLVULA DE CONTROLE ");
            p.cmdOK->click();
            return p.result();
        });
        f.cmdAdicionar[1]->click();
        EXPECT_EQ(ui.lastPrompt(), "Item Existente.");
        // The mask keeps the icon bits of a message style and drops the button bits: 0x11 and 0x10
        // both give 0x10. The check thus holds whatever buttons the box shows.
        EXPECT_EQ(ui.messages.last().style & 0xF0, zk::ui::vbCritical);
        // A refused entry must not count as a change, or leaving the page would ask about the
        // template for nothing.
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
        // ui.dialogs keeps growing through the test. Remembering its size and taking mid() from
        // there leaves just the dialogs opened by the next click.
        const int dialogos = ui.dialogs.size();
        f.cmdProximo->click();
        EXPECT_EQ(ui.dialogs.mid(dialogos), QStringList({"frmConfirmaAlteracaoGuias"}));

        // Page 9: the count, refused out of its limits.
        ASSERT_EQ(Pagina(f), 9);
        // Nine is over the limit; the matrix test further down gets through with eight. The
        // refusal also puts the focus back in the box.
        f.txtQtdCategorias->setText("9");
        f.cmdProximo->click();
        EXPECT_EQ(ui.lastPrompt(), QString(kPreencha) + "Limites de Categorias ultrapassados.");
        EXPECT_EQ(QApplication::focusWidget(), f.txtQtdCategorias);
        f.txtQtdCategorias->setText("4");
        f.cmdProximo->click();

        // Pages 4 to 7: the suggestions and the suggested matrix.
        ASSERT_EQ(Pagina(f), 4);
        // Five rows for four categories: row 0 is the heading. The matrix has a heading column as
        // well, hence 5 by 5 on page 7.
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
        // The risks for the fourth severity, read from F1 down to F4. Coluna leaves the heading
        // row out.
        EXPECT_EQ(Coluna(m, 4), QStringList({"R2", "R3", "R4", "R4"}));
        f.cmdProximo->click();

        // Page 8: the study is created and the wizard closes.
        ASSERT_EQ(Pagina(f), 8);
        f.cmdProximo->click();
        // The wizard hides itself once the study is written, which ends the modal call with
        // Accepted.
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
    // A failed query gives no recordset; the loop is then skipped and the comparison below fails
    // on an empty list instead of crashing here.
    for (; rs && !rs->eof(); rs->moveNext())
        colunas << rs->value("esco_Descri").toString();
    EXPECT_EQ(colunas, QStringList({"Nº", "Item / Nó", "Desvio", "Causas", "Proteções",
                                    "Conseqüências", "Frequência", "Severidade", "Risco",
                                    "Recomendações", "Responsável", "Situação"}));
    auto n = db.query("SELECT count(*) AS n FROM MatrizRisco");
    // One row per matrix cell: four frequencies by four severities.
    EXPECT_EQ(n->value("n").toInt(), 16);
    n = db.query("SELECT count(*) AS n FROM ColunaCategorias");
    // Three kinds of category, namely frequency, severity and risk, with four rows each.
    EXPECT_EQ(n->value("n").toInt(), 12);
    n = db.query("SELECT count(*) AS n FROM GuiaItem WHERE guit_Descri = ?",
                 {QStringLiteral("Bomba d'água parada")});
    EXPECT_EQ(n->value("n").toInt(), 1);
}

TEST_F(NewStudyWizard, EditOpensTheFieldTemplateEditorOnTheChosenTemplateAndKeepsIt) {
    // Starts at -2 because a combo box reports -1 for no selection. A script that never got this
    // far can then be told from a template that was lost.
    int escolhido = -2;
    Mostra([&](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {});
        ASSERT_TRUE(f.Command6->isEnabled());
        f.Command6->click();
        escolhido = f.cboTemplates->currentIndex();
        // The script has to end the wizard itself; it is still on page 2 with nothing created.
        f.reject();
    });
    EXPECT_TRUE(ui.dialogs.contains("frmCadCampos"));
    EXPECT_EQ(escolhido, 0);
}

TEST_F(NewStudyWizard, GoingBackFromTheFirstPageReturnsToTheChooser) {
    // Two Esc presses, two effects: the first, in the first box of page 1, goes back to page 0;
    // the second, on page 0, leaves the wizard. Here pbCriouEstudo ends false, unlike when the
    // window is closed.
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
        // One category field is enough to bring page 9 onto the road after the guides. With no
        // such field ticked, Próximo on page 3 leads straight to page 8.
        AteOsCampos(f, {"esco0010"});
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 3);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 9);
        // Pairs a page with the control that must receive the focus when Esc is pressed on Próximo
        // there.
        struct Caso {
            int pagina;
            QWidget* ultimo;
        };
        const Caso casos[] = {
            {9, f.txtQtdCategorias}, {2, f.lvwCamposUtilizados}, {1, f.txtDescricao}};
        for (const Caso& c : casos) {
            // MudaTab goes to the page directly, so the cases can run in any order and each starts
            // with the focus on Próximo.
            f.MudaTab(c.pagina);
            f.cmdProximo->setFocus();
            QTest::keyClick(f.cmdProximo, Qt::Key_Escape);
            // The first Esc moves only the focus: the page is still the same, and going back a
            // page takes another Esc from the page's first control.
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

// Enter with Shift or Ctrl held, or from the keypad, is Enter: from the description box, its
// text selected whole, it goes to Próximo and leaves the text as it was.
TEST_F(NewStudyWizard, EnterWithAModifierInTheDescriptionMovesOnAndKeepsTheText) {
    Mostra([](frmHAZOPCadEstudo& f) {
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 1);
        struct Caso {
            const char* nome;
            Qt::Key tecla;
            Qt::KeyboardModifiers mods;
        };
        // Qt reports the main Enter as Key_Return and the keypad one as Key_Enter, so both codes
        // have to be handled, and modifiers must not turn either into a line break in the box.
        const Caso casos[] = {{"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
                              {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
                              {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            f.txtDescricao->setPlainText(QStringLiteral("Destilação atmosférica"));
            f.txtDescricao->setFocus();
            // With everything selected, an Enter that reached the box would replace the whole text
            // by a line break. The text being unchanged therefore proves that the key was taken
            // before the editor saw it.
            f.txtDescricao->selectAll();
            QTest::keyClick(f.txtDescricao, c.tecla, c.mods);
            EXPECT_EQ(f.txtDescricao->toPlainText(), QStringLiteral("Destilação atmosférica"));
            EXPECT_EQ(QApplication::focusWidget(), f.cmdProximo);
            EXPECT_EQ(Pagina(f), 1);
        }
        f.close();
    });
}

// Enter on a page's own button (Adicionar, Remover, Novo Modelo …) moves the focus on and
// presses nothing: neither that button nor a navigation button, so the page stays.
TEST_F(NewStudyWizard, EnterOnAPagesButtonPressesNothingAndMovesNoPage) {
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {"esco0010", "esco0009", "esco0011"});
        QStringList pressionados;
        // Listens to all buttons of the wizard, navigation included, so a key passed on to Próximo
        // or Anterior is noticed as well as one that presses the focused button.
        for (QPushButton* b : f.findChildren<QPushButton*>())
            QObject::connect(b, &QPushButton::clicked, &f,
                             [b, &pressionados] { pressionados << b->text(); });
        int botoes = 0;
        for (int pagina = 1; pagina < f.tabCriaEstudo->count(); ++pagina) {
            // Goes through the pages by index, whether or not the ticked fields put them on the
            // road, so buttons on rarely used pages are tried too.
            f.MudaTab(pagina);
            for (QPushButton* b : f.tabCriaEstudo->widget(pagina)->findChildren<QPushButton*>()) {
                // A hidden or disabled button can't take the focus, and the ASSERT below would end
                // the script on it.
                if (!b->isVisible() || !b->isEnabled())
                    continue;
                SCOPED_TRACE(testing::Message()
                             << "page " << pagina << ", " << b->text().toStdString());
                b->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), b);
                // Emptied right before the key, so that only presses caused by this Enter are
                // counted.
                pressionados.clear();
                QTest::keyClick(b, Qt::Key_Return);
                ++botoes;
                EXPECT_EQ(pressionados.join(' ').toStdString(), "");
                EXPECT_EQ(Pagina(f), pagina);
                // Enter must still do something: the focus leaves the button for another control.
                EXPECT_NE(QApplication::focusWidget(), b);
            }
        }
        // Guards the loops themselves. If the search found no usable buttons, the checks inside
        // would never run and the test would pass without testing anything.
        EXPECT_GT(botoes, 3);
        f.close();
    });
}

TEST_F(NewStudyWizard, ClosingTheWindowCreatesNothing) {
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {});
        f.close();
    });
    // Closing the window leaves this flag true although no study exists, while going back from the
    // first page leaves it false. Whether a study was made is told by mostrado and EstudoAtual,
    // checked next.
    EXPECT_TRUE(frm.pbCriouEstudo);
    EXPECT_TRUE(mostrado.isEmpty());
    EXPECT_EQ(gEstudo->EstudoAtual(), 0);
}

TEST_F(NewStudyWizard, AWriterFailureKeepsTheWizardOnItsLastPageAndTheFileAtThePath) {
    // An older file already stands at the chosen path. It brings up the question about replacing
    // it, and its text shows at the end whether it survived.
    QFile antigo(path);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("estudo anterior");
    antigo.close();
    // Takes the place of the writer that stores the study and reports failure at once, so
    // everything before it runs as usual.
    frm.escritores.estudo = [](const DefinicaoEstudo&,
                               const mod_CategoriasAssistente::FlagsCategorias&,
                               int) { return false; };
    ui.fileAnswers.push_back(path);
    // The user agrees to the replacement, and still the old file must be kept, because the writing
    // that follows fails.
    ui.messageAnswers.push_back(zk::ui::vbYes);
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {});
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 3);
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 8);
        // The failed creation leaves the wizard open on page 8, where the user can try again or go
        // back.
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
    // Read after the wizard has closed: the old content is whole, so neither the agreed
    // replacement nor the failure touched it.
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
        // Only four categories have suggested texts. Going to six adds F5 and F6 with their codes
        // alone, which is why the next click is refused for a missing name or description.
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
        // Three clicks, from 4 to 7. They now pass because the rows without texts went away with
        // the cut to three.
        f.cmdProximo->click();
        f.cmdProximo->click();
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 7);
        // Having once been set to six, the matrix comes up blank even though the count is back at
        // three. Coluna gives three empty strings, one per frequency, and the page refuses to go
        // on until the cells are filled.
        EXPECT_EQ(Coluna(*f.flxMatrizRisco, 1), QStringList({"", "", ""}));
        f.cmdProximo->click();
        EXPECT_EQ(ui.lastPrompt(), QString(kPreencha) + "Coordenadas da Matriz.");
        EXPECT_EQ(Pagina(f), 7);
        f.close();
    });
}

// The data view of a grid and its fixed header row and column.
struct VistasGrade {
    // The grid is drawn by three separate table views, so headings and data line up only while
    // their sizes and scroll positions agree.
    QTableView* dados;
    QTableView* linhaFixa;
    QTableView* colunaFixa;
};
// Finds the views by their object names, which must therefore stay as they are in the grid. A name
// that isn't found gives a null pointer, caught by the ASSERT in ConfereRegistro.
VistasGrade Vistas(CelvixLib::Celvix& g) {
    auto* interna = g.jvk_oFlexGrid;
    return {interna->findChild<QTableView*>("grdDadosView"),
            interna->findChild<QTableView*>("grdDadosFixedRows"),
            interna->findChild<QTableView*>("grdDadosFixedCols")};
}
// Where cell (r, c) of view v stands on the grid control.
QRect NaGrade(CelvixLib::Celvix& g, QTableView* v, int r, int c) {
    // visualRect answers in the coordinates of the view's own viewport, and the three viewports
    // start at different points. Mapping them all to the grid makes the rectangles comparable; the
    // size needs no change.
    const QRect cel = v->visualRect(v->model()->index(r, c));
    return QRect(v->viewport()->mapTo(&g, cel.topLeft()), cel.size());
}
// Every shown data cell stands beside its row heading and under its column heading; with
// inteira, every cell is shown whole.
void ConfereRegistro(CelvixLib::Celvix& g, bool inteira) {
    // Lets pending layout and scroll events finish first. Measured earlier, the views could still
    // be at their old positions.
    QApplication::processEvents();
    const VistasGrade v = Vistas(g);
    ASSERT_TRUE(v.dados && v.linhaFixa && v.colunaFixa);
    const QRect area(v.dados->viewport()->mapTo(&g, QPoint(0, 0)), v.dados->viewport()->size());
    // Starts at 1 because row 0 and column 0 are headings, drawn by the fixed views and not
    // checked as data.
    for (int r = 1; r < g.jvk_Rows(); ++r)
        for (int c = 1; c < g.jvk_Cols(); ++c) {
            const QRect cel = NaGrade(g, v.dados, r, c);
            if (inteira)
                EXPECT_TRUE(area.contains(cel)) << r << "," << c;
            // A cell scrolled out of the data area is skipped, whereas one that shows only in part
            // is still compared.
            if (!area.intersects(cel))
                continue;
            // For cell (2, 3), its top must equal that of (2, 0) in the fixed column, and its left
            // that of (0, 3) in the fixed row.
            EXPECT_EQ(cel.top(), NaGrade(g, v.colunaFixa, r, 0).top()) << r << "," << c;
            EXPECT_EQ(cel.left(), NaGrade(g, v.linhaFixa, 0, c).left()) << r << "," << c;
        }
}
// The cell (r, c) clicked with the mouse becomes the current one.
void Clica(CelvixLib::Celvix& g, int r, int c) {
    // The click goes to the middle of the cell as it is drawn now, so the cell has to be in view
    // before this is called.
    QTableView* v = Vistas(g).dados;
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                      v->visualRect(v->model()->index(r, c)).center());
    // Both start at 0, a heading position, so a call that left them unset couldn't match a data
    // cell. jvk_ReturnPosition fills them by reference.
    qint16 row = 0, col = 0;
    g.jvk_ReturnPosition(row, col);
    EXPECT_EQ(row, r);
    EXPECT_EQ(col, c);
    // One click opens the cell's list.
    EXPECT_TRUE(g.jvk_oComboBox->isVisible());
}

TEST_F(NewStudyWizard, ReachesEveryMatrixCellWithThreeFourAndEightCategoriesAndCreatesTheStudy) {
    // Three and four categories are covered by the suggestions; eight needs rows of its own and a
    // grid that scrolls.
    for (const int n : {3, 4, 8}) {
        SCOPED_TRACE(n);
        // Clears what the round before left in the queues and records. It must come before this
        // round's path and script are queued.
        ui.clear();
        const QString arquivo = folder.file(QStringLiteral("matriz%1.zuv").arg(n));
        ui.fileAnswers.push_back(arquivo);
        // A new wizard for each count, so no category, tick or matrix value carries over. The
        // fixture's frm isn't used here.
        frmHAZOPCadEstudo wizard;
        ConfiguraAssistente(wizard);
        wizard.peTipoEstudo = 2;
        // Queued at the front because the wizard is the first dialog ShowModal opens. The script
        // runs inside that call, while n and the wizard are still alive.
        ui.dialogScripts.push_front([this, n](QDialog& dlg) {
            auto& f = static_cast<frmHAZOPCadEstudo&>(dlg);
            AteOsCampos(f, {"esco0010", "esco0009", "esco0011"});
            f.cmdProximo->click();
            f.cmdProximo->click();
            f.txtQtdCategorias->setText(QString::number(n));
            f.cmdProximo->click();
            // The grids are listed in the order of pages 4, 5 and 6, so the grid being filled is
            // the one on the page in front, and the click at the end of each round moves on to the
            // next.
            for (CelvixLib::Celvix* g :
                 {f.flxCategoriaFrequencia, f.flxCategoriaSeveridade, f.flxCategoriaRisco}) {
                for (int r = 1; r < g->jvk_Rows(); ++r)
                    for (int c = 1; c <= 2; ++c)
                        if (g->jvk_GetValue(r, c).isEmpty())
                            g->jvk_SetValue(r, c, QStringLiteral("Texto %1").arg(r));
                EXPECT_EQ(g->jvk_Rows(), n + 1);
                f.cmdProximo->click();
            }
            EXPECT_EQ(Pagina(f), 7);
            CelvixLib::Celvix& m = *f.flxMatrizRisco;
            EXPECT_EQ(m.jvk_Rows(), n + 1);
            EXPECT_EQ(m.jvk_Cols(), n + 1);
            // Up to five rows every cell is shown whole; more scroll, always in register.
            ConfereRegistro(m, n <= 5);
            // At most the first three rows are clicked, as lower ones may lie outside the view
            // when the grid scrolls. The last cell is reached by keys instead.
            for (int r = 1; r <= std::min(n, 3); ++r)
                for (int c = 1; c <= n; ++c)
                    Clica(m, r, c);
            // The keys reach the last cell, which is then shown beside its headings.
            m.jvk_GoTo(1, 1);
            m.setFocus();
            // From (1, 1), n - 1 steps down and as many to the right end at (n, n); for eight
            // categories that is seven of each.
            for (int i = 1; i < n; ++i) {
                QTest::keyClick(Vistas(m).dados, Qt::Key_Down);
                QTest::keyClick(Vistas(m).dados, Qt::Key_Right);
            }
            qint16 row = 0, col = 0;
            m.jvk_ReturnPosition(row, col);
            EXPECT_EQ(row, n);
            EXPECT_EQ(col, n);
            ConfereRegistro(m, false);
            // Works now even in a grid that scrolls, because the keys have brought the last cell
            // into view.
            Clica(m, n, n);
            // Próximo refuses a matrix with blank cells. R1 exists for every count tried, so it
            // can fill the gaps, and the values already there stay.
            for (int r = 1; r <= n; ++r)
                for (int c = 1; c <= n; ++c)
                    if (m.jvk_GetValue(r, c).isEmpty())
                        m.jvk_SetValue(r, c, "R1");
            f.cmdProximo->click();
            EXPECT_EQ(Pagina(f), 8);
            f.cmdProximo->click();
            return dlg.result();
        });
        EXPECT_EQ(zk::ui::ShowModal(wizard), QDialog::Accepted);
        EXPECT_EQ(gEstudo->FileName(), arquivo);
        // One stored row per cell: 9, 16 and 64 for the three counts.
        EXPECT_EQ(gEstudo->Database->GetField("count(*)", "MatrizRisco", QString()).toInt(), n * n);
        // Closed inside the loop, so the next round starts with no study open.
        gEstudo->FecharEstudo();
    }
}

// The wizard shows one page's tab at a time and goes its own order. Ctrl+Tab on the risk
// matrix, left empty, showed the last page, whose Próximo then created the study, and the
// matrix's tab stayed shown beside every later page; Right on the page's tab did the same. Here
// from the category count, whose Próximo builds the category grids.
TEST_F(NewStudyWizard, NoTabKeyLeavesThePagesOrder) {
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {"esco0010", "esco0009", "esco0011"});
        f.cmdProximo->click();
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 9);
        f.txtQtdCategorias->setFocus();
        // Ctrl+Tab and Ctrl+Shift+Tab are the keys a tab widget uses by itself to change pages,
        // bypassing the checks behind Próximo and Anterior.
        QTest::keyClick(f.txtQtdCategorias, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Pagina(f), 9);
        QTest::keyClick(f.txtQtdCategorias, Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Pagina(f), 9);
        QTabBar* abas = f.tabCriaEstudo->tabBar();
        // Arrow keys on a focused tab bar switch tabs as well, so the bar is tried directly and in
        // both directions.
        abas->setFocus();
        QTest::keyClick(abas, Qt::Key_Right);
        QTest::keyClick(abas, Qt::Key_Left);
        EXPECT_EQ(Pagina(f), 9);
        f.cmdProximo->click();
        int mostradas = 0;
        for (int i = 0; i < f.tabCriaEstudo->count(); ++i)
            mostradas += f.tabCriaEstudo->isTabVisible(i);
        EXPECT_EQ(mostradas, 1);
        f.reject();
    });
}

TEST_F(NewStudyWizard, BackAndForwardBetweenThreeAndFourRedrawsTheGridsInRegister) {
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteAMatriz(f);
        ASSERT_EQ(Pagina(f), 7);
        ConfereRegistro(*f.flxMatrizRisco, true);
        // From the matrix, Anterior returns to the count on page 9 and doesn't stop at the
        // category pages 6, 5 and 4.
        f.cmdAnterior->click();
        ASSERT_EQ(Pagina(f), 9);
        f.txtQtdCategorias->setText("4");
        f.cmdProximo->click();
        // The fourth suggestion is back, and each grid is drawn in register.
        for (CelvixLib::Celvix* g :
             {f.flxCategoriaFrequencia, f.flxCategoriaSeveridade, f.flxCategoriaRisco}) {
            // Heading plus four rows. The cut to three didn't lose the fourth suggestion: its text
            // is there again when the count rises.
            EXPECT_EQ(g->jvk_Rows(), 5);
            EXPECT_FALSE(g->jvk_GetValue(4, 1).isEmpty());
            ConfereRegistro(*g, true);
            // Each click shows the page of the next grid in the list, and the third one leads to
            // the matrix.
            f.cmdProximo->click();
        }
        ASSERT_EQ(Pagina(f), 7);
        CelvixLib::Celvix& m = *f.flxMatrizRisco;
        ConfereRegistro(m, true);
        // The suggestion shows where the file will store it: row by frequency, column by
        // severity, each beside its headings.
        const QStringList esperada[] = {{"R1", "R1", "R1", "R2"},
                                        {"R1", "R2", "R2", "R3"},
                                        {"R1", "R2", "R3", "R4"},
                                        {"R2", "R3", "R4", "R4"}};
        const VistasGrade v = Vistas(m);
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c) {
                // The grid counts cells from 1 and the table from 0: F2 with the fourth severity
                // is cell (2, 4), esperada[1][3], which is R3.
                EXPECT_EQ(m.jvk_GetValue(r, c), esperada[r - 1][c - 1]);
                // The value the control reports and the one its view draws are read separately, so
                // a grid that was filled but not redrawn is caught.
                EXPECT_EQ(v.dados->model()->index(r, c).data().toString(), esperada[r - 1][c - 1]);
                EXPECT_EQ(v.colunaFixa->model()->index(r, 0).data().toString(),
                          QStringLiteral("F%1").arg(r));
            }
        f.close();
    });
}

TEST_F(NewStudyWizard, ACodeChosenInAMatrixCellThroughItsListShowsCentred) {
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteAMatriz(f);
        ASSERT_EQ(Pagina(f), 7);
        CelvixLib::Celvix& m = *f.flxMatrizRisco;
        // The click makes (2, 3) current and opens the list over it, which the next lines rely on.
        Clica(m, 2, 3);
        QComboBox* lista = m.jvk_oComboBox;
        // Picks the code by its text and not by position. Were R3 missing, findText would give -1
        // and leave the list without a selection.
        lista->setCurrentIndex(lista->findText("R3"));
        QTest::keyClick(lista, Qt::Key_Return);
        EXPECT_EQ(m.jvk_GetValue(2, 3), "R3");
        // Asks the model behind the view, since text and alignment there are what the user sees,
        // and a cell edited through the list must look like the others.
        const QModelIndex celula = Vistas(m).dados->model()->index(2, 3);
        EXPECT_EQ(celula.data().toString(), "R3");
        EXPECT_EQ(celula.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        f.close();
    });
}

// The caption is edited in place; one left blank is refused and the old one stays.
TEST_F(NewStudyWizard, RefusesAFieldCaptionLeftBlankAndKeepsTheOldOne) {
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {});
        QTreeWidget* lista = f.lvwCamposUtilizados;
        QTreeWidgetItem* causas = CampoDaChave(f, "esco0004");
        const QString antes = causas->text(0);
        ASSERT_FALSE(antes.isEmpty());
        // digitado is what the user types; fica is the caption expected afterwards, where nullptr
        // stands for the old one. The accepted caption comes last because it replaces the text
        // that antes remembers.
        const struct {
            const char* digitado;
            const char* fica;
        } casos[] = {{"", nullptr}, {"   ", nullptr}, {"Causas do Desvio", "Causas do Desvio"}};
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.digitado);
            // Drops the messages of the previous case, so the counts below concern this one alone.
            ui.clear();
            lista->setCurrentItem(causas);
            lista->editItem(causas, 0);
            // The list creates its editor only when editing starts and gives it the focus, so that
            // is where it is picked up. The cast gives nullptr if something else has the focus.
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(editor);
            editor->selectAll();
            // Clears the old caption explicitly. In the first case nothing is typed after it, so
            // without this key the editor would commit the old text and no refusal would be seen.
            QTest::keyClick(editor, Qt::Key_Delete);
            QTest::keyClicks(editor, caso.digitado);
            QTest::keyClick(editor, Qt::Key_Return);
            // The list commits the editor's text once the key is handled.
            QApplication::processEvents();
            const QString fica = caso.fica ? QString::fromUtf8(caso.fica) : antes;
            EXPECT_EQ(causas->text(0), fica);
            if (caso.fica) {
                EXPECT_TRUE(ui.messages.isEmpty()) << ui.lastPrompt().toStdString();
            } else {
                // Exactly one message: the list putting the old caption back must not raise the
                // refusal a second time.
                ASSERT_EQ(ui.messages.size(), 1);
                EXPECT_EQ(ui.lastPrompt(), QString(kPreencha) + "-Descrição do Campo\r\n");
                EXPECT_EQ(ui.messages.last().style, zk::ui::vbInformation);
                EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");
            }
        }
        f.close();
    });
}

TEST_F(NewStudyWizard, StoresChangedGuidesInANewTemplateWhenAskedAndKeepsAskingAfterwards) {
    Mostra([this](frmHAZOPCadEstudo& f) {
        AteOsCampos(f, {});
        f.cmdProximo->click();
        ASSERT_EQ(Pagina(f), 3);
        f.cboGuiasTemplate->setCurrentIndex(0);
        // Taken before the new template exists; both its expected count and its expected index are
        // derived from it.
        const int modelos = f.cboGuiasTemplate->count();
        const QStringList parametros = Textos(*f.lvwParametro);
        // Removing works on the current entry, so the first parameter is selected here. Its text
        // is in parametros and must be missing from the stored template later.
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
        // The second script is for the dialog that asks the name. Scripts are used in the order
        // the dialogs open: first the question, then the name.
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& n = static_cast<frmNovoTemplate&>(dlg);
            n.txtNovoTemplate->setText("Modelo da U-100");
            n.cmdOK->click();
            return n.result();
        });
        f.cmdProximo->click();
        // No category field is ticked, so after the guides the road goes straight to the closing
        // page.
        EXPECT_EQ(Pagina(f), 8);
        ASSERT_EQ(f.cboGuiasTemplate->count(), modelos + 1);
        // The new template is appended and chosen. With three templates before, at 0 to 2, it
        // would be number 3, which equals the old count.
        EXPECT_EQ(f.cboGuiasTemplate->currentIndex(), modelos);
        EXPECT_EQ(f.cboGuiasTemplate->currentText(), "Modelo da U-100");
        // Loaded through the key kept in the combo entry, so the comparison is with the stored
        // template and not with the lists still on the screen.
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
        // Leaving page 8 opens no dialog, and leaving page 3 opens one. The list from this point
        // on must hold the question a single time.
        const int dialogos = ui.dialogs.size();
        f.cmdAnterior->click();
        EXPECT_EQ(Pagina(f), 3);
        f.cmdAnterior->click();
        EXPECT_EQ(ui.dialogs.mid(dialogos), QStringList({"frmConfirmaAlteracaoGuias"}));
        // Cancelling the question doesn't hold the user on the guide page: Anterior still arrives
        // at page 2.
        EXPECT_EQ(Pagina(f), 2);
        f.close();
    });
}

// Adds nothing to the common fixture; the tests build the chooser themselves, since one of them
// needs two.
class MethodologyChooser : public zk::test::ZuvFixture {};

TEST_F(MethodologyChooser, ShowsTheDescriptionUnderTheMouseAndReturnsTheChosenCode) {
    frmSelecionaMetodologia frm;
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmSelecionaMetodologia&>(dlg);
        EXPECT_LT(f.cmdHazopPalavrasGuia->y(), f.cmdHazop->y());
        // Stands for the mouse moving over a control, with no real pointer involved. sendEvent
        // delivers at once and doesn't take the event over, so the same local object serves all
        // three sends.
        QEvent entra(QEvent::Enter);
        QApplication::sendEvent(f.cmdPHA, &entra);
        EXPECT_TRUE(f.panMetodologiaDesc->text().startsWith("A análise preliminar de perigo"));
        // Entering the panel around the buttons clears the text, so a description is shown only
        // while the mouse is on its button.
        QApplication::sendEvent(f.SSPanel2, &entra);
        EXPECT_TRUE(f.panMetodologiaDesc->text().isEmpty());
        QApplication::sendEvent(f.cmdHazop, &entra);
        EXPECT_TRUE(f.panMetodologiaDesc->text().contains("baseado no conhecimento"));
        f.cmdHazopPalavrasGuia->click();
        return dlg.result();
    });
    zk::ui::ShowModal(frm);
    EXPECT_TRUE(frm.pbEfetuouOperacao);
    // The guide-word button gives code 2, the same one the wizard tests above set in peTipoEstudo.
    EXPECT_EQ(frm.peMetodologia, 2);

    // A second form is used because the first already has its flag set. Esc must leave the new
    // one's flag false, which tells a cancelled choice from a made one.
    frmSelecionaMetodologia cancelado;
    ui.dialogScripts.push_back([](QDialog& dlg) {
        QTest::keyClick(&dlg, Qt::Key_Escape);
        return dlg.result();
    });
    zk::ui::ShowModal(cancelado);
    EXPECT_FALSE(cancelado.pbEfetuouOperacao);
}

TEST_F(MethodologyChooser, OffersEveryStudyForCreationAndRefusesOnlyAnUnknownCode) {
    // Code 0 and code 8, one past the Check-List's 7, are refused with a message and a false
    // result before any dialog is opened.
    for (int codigo : {0, 8}) {
        ui.clear();
        EXPECT_FALSE(AbreAssistenteNovoEstudo(codigo));
        EXPECT_TRUE(ui.dialogs.isEmpty());
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.lastPrompt().contains("ainda não está disponível")) << codigo;
    }
    // Check-List opens the wizard (closed here without a study).
    ui.clear();
    AbreAssistenteNovoEstudo(7);
    EXPECT_EQ(ui.dialogs, QStringList{"frmHAZOPCadEstudo"});
    EXPECT_TRUE(ui.messages.isEmpty());
}

} // namespace

namespace {

using zk::test::CaminhaAteCriar;

// Runs the main window with the wizard really connected, so the way from the menu action through
// both dialogs to the shown study is tested as a whole.
class MainWindowNewStudy : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        // Janelas() is shared by the whole program. It is reset to an empty set before the wizard
        // is installed, so hooks left by other tests can't take part.
        Janelas() = JanelasExternas{};
        InstalaAssistenteNovoEstudo();
        w = std::make_unique<mdiPrincipal>();
    }
    void TearDown() override {
        // The window goes first, while the hooks and the common fixture still exist. Left to the
        // destructor, it would outlive both.
        w.reset();
        Janelas() = JanelasExternas{};
        ZuvFixture::TearDown();
    }
    std::unique_ptr<mdiPrincipal> w;
};

TEST_F(MainWindowNewStudy, ChoosesHazopWalksTheWizardAndShowsTheNewStudy) {
    const QString path = folder.file("pela janela.zuv");
    // The chooser opens first and the wizard second, so the scripts are queued in that order.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        static_cast<frmSelecionaMetodologia&>(dlg).cmdHazopPalavrasGuia->click();
        return dlg.result();
    });
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmHAZOPCadEstudo&>(dlg);
        // The code chosen in the first dialog must have reached the wizard before it is shown.
        EXPECT_EQ(f.peTipoEstudo, 2);
        CaminhaAteCriar(f);
        return dlg.result();
    });
    ui.fileAnswers.push_back(path.left(path.size() - 4)); // typed without its extension
    w->NovoEstudo();

    EXPECT_EQ(ui.dialogs, QStringList({"frmSelecionaMetodologia", "frmHAZOPCadEstudo"}));
    EXPECT_EQ(gEstudo->EstudoAtual(), 2);
    // The answer was path without its last four characters, ".zuv"; the study's name has them
    // again, so the extension was added on the way.
    EXPECT_EQ(gEstudo->FileName(), path);
    EXPECT_EQ(gEstudo->PkeyRevisao(), "101");
    ASSERT_EQ(w->cboRevisao->count(), 1);
    // The window's revision box carries the same key as the study, so the new study opens on its
    // only revision.
    EXPECT_EQ(w->cboRevisao->itemData(0).toString(), "101");
    EXPECT_GT(w->trvEstudo->topLevelItemCount(), 0);
    EXPECT_FALSE(w->panZUV->isHidden());
    EXPECT_TRUE(w->Menu("mnuArquivoFechar")->isEnabled());
    EXPECT_EQ(w->Menu("mnuEstudoInformacoesProprietario")->text(),
              "Proprietário do Arquivo '" + path + "'");
    zk::test::KeepOutput(path);
}

TEST_F(MainWindowNewStudy, KeepsTheOpenStudyUntilTheNewOneIsReallyCreated) {
    QString aberto = CreateStudy("aberto.zuv", 1, {"Setor"});
    w->Abre(aberto);
    ASSERT_EQ(gEstudo->FileName(), aberto);
    // Takes a pointer to a member button and not a button, because the chooser doesn't exist yet
    // when the script is queued. The returned script applies it to the dialog once that is open.
    const auto escolhe = [](QPushButton* frmSelecionaMetodologia::*botao) {
        return [botao](QDialog& dlg) {
            (static_cast<frmSelecionaMetodologia&>(dlg).*botao)->click();
            return dlg.result();
        };
    };

    // A methodology chosen and its wizard closed at once.
    ui.dialogScripts = {escolhe(&frmSelecionaMetodologia::cmdCheckList), [](QDialog& dlg) {
                            // The wizard is left before its first step, so no save dialog is
                            // reached and no file answer is needed.
                            static_cast<frmHAZOPCadEstudo&>(dlg).reject();
                            return dlg.result();
                        }};
    w->NovoEstudo();
    // No question or warning either: the open study was never at stake.
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(gEstudo->FileName(), aberto);
    EXPECT_FALSE(w->panZUV->isHidden());
    EXPECT_EQ(w->windowTitle(), "ZUV-KEL - aberto.zuv");

    // The whole wizard walked, but the save dialog cancelled: the study stays open.
    const auto assistente = [](QDialog& dlg) {
        auto& f = static_cast<frmHAZOPCadEstudo&>(dlg);
        // One script serves both runs below. With the save dialog cancelled, the walk ends on a
        // wizard that is still open, while with a path it has been accepted and closed.
        CaminhaAteCriar(f);
        if (f.result() != QDialog::Accepted)
            f.reject(); // the user leaves with the close box
        return dlg.result();
    };
    ui.clear();
    ui.dialogScripts = {escolhe(&frmSelecionaMetodologia::cmdHazop), assistente};
    ui.fileAnswers.push_back(QString());
    w->NovoEstudo();
    EXPECT_EQ(gEstudo->FileName(), aberto);
    EXPECT_EQ(w->windowTitle(), "ZUV-KEL - aberto.zuv");

    // Created: only now is the old study closed.
    ui.clear();
    ui.dialogScripts = {escolhe(&frmSelecionaMetodologia::cmdHazop), assistente};
    const QString novo = folder.file("novo.zuv");
    ui.fileAnswers.push_back(novo);
    w->NovoEstudo();
    // This run differs from the one before only in the file answer, so the change of study can
    // only come from the creation having succeeded.
    EXPECT_EQ(gEstudo->FileName(), novo);
    EXPECT_EQ(w->windowTitle(), "ZUV-KEL - novo.zuv");
}

} // namespace

TEST_F(NewStudyWizard, CentredOnASmallMainWindowStaysWholeOnTheScreen) {
    // The part of the screen left free by task bars and docks, which is where the wizard has to
    // fit.
    const QRect livre = QApplication::primaryScreen()->availableGeometry();
    // Small windows in two corners: centred on either, the wizard would cross the edge.
    for (const QPoint canto : {livre.topLeft(), livre.bottomRight() - QPoint(199, 149)}) {
        SCOPED_TRACE(canto.y());
        QWidget principal;
        // QRect counts its last pixel as inside, hence 199 and 149 for a window of 200 by 150. On
        // a free area ending at (1919, 1079), the second corner is (1720, 930) and the window ends
        // exactly at the edge.
        principal.setGeometry(QRect(canto, QSize(200, 150)));
        principal.show();
        // The parent is what the wizard centres on. It is declared after principal so that it is
        // destroyed first; in the other order the parent would try to delete a child that lives on
        // the stack.
        frmHAZOPCadEstudo wizard(&principal);
        ConfiguraAssistente(wizard);
        wizard.peTipoEstudo = 2;
        QRect onde;
        ui.dialogScripts.push_front([&onde](QDialog& dlg) {
            // Read while the dialog is shown, when its final place is known. The frame is taken
            // and not the inner area, so the title bar has to be on the screen too.
            onde = dlg.frameGeometry();
            return QDialog::Rejected;
        });
        zk::ui::ShowModal(wizard);
        EXPECT_TRUE(livre.contains(onde)) << onde.x() << "," << onde.y();
    }
}
