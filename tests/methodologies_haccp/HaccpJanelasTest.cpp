/*
 * Drives the HACCP windows without a user and checks what they show, return and save. The fixture
 * creates a study and installs the windows; a test then queues callbacks in ui.dialogScripts, and
 * answers to message boxes in ui.messageAnswers, before it calls the function or clicks the button
 * that opens a dialog. Dialogs take the callbacks in the order they open, so the queueing order
 * matters. The windows that list or edit guides are instead built directly, with their type set
 * before show().
 */
#include "methodologies/haccp/forms/JanelasHaccp.h"
#include "methodologies/haccp/forms/frmCadGuiasHACCP.h"
#include "methodologies/haccp/forms/frmEstudoGuiasHACCP.h"
#include "methodologies/haccp/forms/frmGuiasHACCP.h"
#include "methodologies/haccp/forms/frmHACCP.h"
#include "methodologies/haccp/forms/frmHACCPMedProtAdicionais.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_haccp/CasosPCC.h"
#include "tests/methodologies_haccp/HaccpStudy.h"
#include "tests/methodologies_hazop/GuiasHazopEstudo.h"
#include "wizard/forms/frmCadEstudoNovoCampo.h"
#include "wizard/forms/frmNovoTemplate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

namespace tc = TipoCampoHACCP;
using zk::test::DuploClique;

// A HACCP study with every field, its banks filled, and the HACCP windows installed.
class HaccpJanelas : public zk::test::HaccpStudy {
protected:
    void SetUp() override {
        HaccpStudy::SetUp();
        ASSERT_TRUE(mod_HACCP::CriaEstudo(Definicao(TodosOsCampos()), true, true, true, 5));
        gEstudo->SetEstudoAtual(5);
        InstalaJanelasHaccp();
        ui.clear();
    }
    void TearDown() override {
        // The hook is static and would outlive this fixture; left set, it would let a later test
        // that installs no windows still reach the decision dialog.
        cls_HACCP::MostraDecisao() = nullptr;
        HaccpStudy::TearDown();
    }
    static QStringList Textos(const QTreeWidget& lista) {
        QStringList textos;
        for (int i = 0; i < lista.topLevelItemCount(); ++i)
            textos << lista.topLevelItem(i)->text(0);
        return textos;
    }
};

class HaccpDecisao : public HaccpJanelas {};

// One string of letters plays a whole run. S, N, C and X press Sim, Não or Cancelar or close the
// decision dialog; M and m do nothing there, but stand for a measures dialog opened by an earlier
// click, confirmed for M and cancelled for m. That dialog's script runs inside the click.
TEST_F(HaccpDecisao, EveryPathThroughTheDialogsGivesItsResultOrChangesNothing) {
    for (const zk::test::CasoPCC& caso : zk::test::CasosPCC()) {
        SCOPED_TRACE(caso.respostas);
        ui.clear();
        const QString respostas = QString::fromLatin1(caso.respostas);
        QStringList perguntas;
        // Runs inside DefinePCC, while respostas and perguntas still exist, so both can be
        // captured by reference. The title is noted before each letter is played.
        ui.dialogScripts.push_back([&](QDialog& dlg) {
            auto& f = static_cast<frmHACCP&>(dlg);
            for (QChar r : respostas) {
                perguntas << f.panEtapa->text();
                if (r == 'S')
                    f.cmdSim->click();
                else if (r == 'N')
                    f.cmdNao->click();
                else if (r == 'C')
                    f.cmdCancelar->click();
                else if (r == 'X')
                    f.close();
            }
            return dlg.result();
        });
        // The measures dialogs, in the order the answers open them.
        for (QChar r : respostas) {
            if (r != 'M' && r != 'm')
                continue;
            ui.dialogScripts.push_back([r](QDialog& dlg) {
                auto& f = static_cast<frmHACCPMedProtAdicionais&>(dlg);
                EXPECT_EQ(f.panCampo->text(), "Campo 8");
                // The text goes in with CR LF and the editor gives it back with LF alone. Once
                // confirmed it comes out with CR LF again, and the trailing space of the new text
                // is kept.
                EXPECT_EQ(f.txtMedProtAdicionais->toPlainText(), "Antigas\nlinhas");
                f.txtMedProtAdicionais->setPlainText("Novas\nlinhas ");
                (r == 'M' ? f.cmdRetornar : f.cmdCancelar)->click();
                return dlg.result();
            });
        }
        QString medidas = "Antigas\r\nlinhas";
        // Starts from the opposite of the case's answer: a finished decision must overwrite it to
        // pass, and an abandoned one must leave it as it was.
        bool bPCC = !caso.bPCC;
        const bool bConcluiu = Haccp().DefinePCC(medidas, bPCC);
        EXPECT_EQ(bConcluiu, caso.bConcluiu);
        EXPECT_EQ(ui.dialogs.count("frmHACCPMedProtAdicionais"), caso.iMedidas);
        EXPECT_EQ(perguntas.value(0), "Etapa 1");
        if (caso.bConcluiu) {
            EXPECT_EQ(bPCC, caso.bPCC);
            EXPECT_EQ(medidas, caso.bMedidasNovas ? "Novas\r\nlinhas " : "Antigas\r\nlinhas");
        } else {
            EXPECT_EQ(bPCC, !caso.bPCC);
            EXPECT_EQ(medidas, "Antigas\r\nlinhas");
        }
    }
}

TEST_F(HaccpDecisao, ShowsEachStepsTitleAndQuestionAndEscCancels) {
    // Sim, Sim leads to the third step, whose Não brings up a further question before Escape
    // leaves the dialog. bPCC starts true and must stay so, since leaving midway writes nothing.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmHACCP&>(dlg);
        EXPECT_EQ(f.windowTitle(), "Definição de Ponto Crítico de Controle");
        EXPECT_EQ(f.panPergunta->text(), "O risco demanda proteção (controle) ?");
        f.cmdSim->click();
        f.cmdSim->click();
        EXPECT_EQ(f.panEtapa->text(), "Etapa 3");
        EXPECT_EQ(f.panPergunta->text(), "As Medidas de Proteção Existentes ou/e Adicionais "
                                         "reduzem o risco até níveis aceitáveis ?");
        f.cmdNao->click();
        EXPECT_EQ(f.panPergunta->text(), "Haverá uma etapa para redução de risco ?");
        QTest::keyClick(f.cmdSim, Qt::Key_Escape);
        return dlg.result();
    });
    QString medidas = "m";
    bool bPCC = true;
    EXPECT_FALSE(Haccp().DefinePCC(medidas, bPCC));
    EXPECT_TRUE(bPCC);
    // Without the windows the decision is abandoned.
    cls_HACCP::MostraDecisao() = nullptr;
    EXPECT_FALSE(Haccp().DefinePCC(medidas, bPCC));
}

class HaccpSeletor : public HaccpJanelas {};

// The start of the selection decides where the entry goes. At 0 it is appended even when text is
// selected, so "abc" with 2 characters selected stays whole. Elsewhere it replaces the selection:
// "abcdef" with 2 selected from position 2 loses "cd" and becomes "abListeriaef". The two line
// breaks go to the end of the whole text, not after the entry, which is why "cdef" follows
// "Listeria" directly in the second case.
TEST_F(HaccpSeletor, ListsTheFourBanksAndInsertsEntriesAtTheCaret) {
    const struct {
        const char* texto;
        int inicio, selecao;
        const char* resultado;
    } casos[] = {
        {"abc", 0, 0, "abcListeria\r\n\r\n"},     {"abcdef", 2, 0, "abListeriacdef\r\n\r\n"},
        {"abcdef", 2, 2, "abListeriaef\r\n\r\n"}, {"abc", 3, 0, "abcListeria\r\n\r\n"},
        {"abc", 0, 2, "abcListeria\r\n\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ui.dialogScripts.push_back([&c](QDialog& dlg) {
            auto& f = static_cast<frmGuiasHACCP&>(dlg);
            EXPECT_EQ(f.windowTitle(), "Guias para HACCP");
            EXPECT_EQ(f.panGuia1->text(), "Banco de Perigos");
            EXPECT_EQ(f.tabGuias->count(), 4);
            EXPECT_EQ(f.tabGuias->tabText(3), "Outros Perigos");
            // The study was defined with Salmonella before Listeria, so this order shows that the
            // list is sorted by text.
            EXPECT_EQ(Textos(*f.lvwPerigosBiologicos),
                      (QStringList{"Listeria", "Salmonella spp."}));
            EXPECT_EQ(Textos(*f.lvwPerigosFisicos), QStringList{"Fragmentos de vidro"});
            EXPECT_EQ(Textos(*f.lvwPerigosOutros),
                      (QStringList{"Embalagem d'outro lote", "Rótulo trocado"}));
            QTextCursor cursor = f.txtDescricao->textCursor();
            cursor.setPosition(c.inicio);
            cursor.setPosition(c.inicio + c.selecao, QTextCursor::KeepAnchor);
            f.txtDescricao->setTextCursor(cursor);
            DuploClique(*f.lvwPerigosBiologicos, "Listeria");
            // The caret must end after the added line breaks, so that a second entry lands below
            // the first.
            EXPECT_EQ(f.txtDescricao->textCursor().position(),
                      f.txtDescricao->toPlainText().size());
            f.cmdRetorna->click();
            return dlg.result();
        });
        EXPECT_EQ(frmGuiasHACCP::Mostra(c.texto).value_or("cancelado"), c.resultado);
    }
    // Two entries one under the other; Cancelar leaves the text alone.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmGuiasHACCP&>(dlg);
        DuploClique(*f.lvwPerigosQuimicos, "Resíduo de soda cáustica");
        DuploClique(*f.lvwPerigosFisicos, "Fragmentos de vidro");
        f.cmdRetorna->click();
        return dlg.result();
    });
    EXPECT_EQ(frmGuiasHACCP::Mostra(""),
              "Resíduo de soda cáustica\r\n\r\nFragmentos de vidro\r\n\r\n");
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmGuiasHACCP&>(dlg);
        DuploClique(*f.lvwPerigosQuimicos, "Resíduo de soda cáustica");
        QTest::keyClick(f.txtDescricao, Qt::Key_Escape);
        return dlg.result();
    });
    // The entry was already in the editor when Escape closed the dialog, yet no value comes back,
    // which lets the caller tell a cancel from an empty text.
    EXPECT_FALSE(frmGuiasHACCP::Mostra("antes").has_value());
}

TEST_F(HaccpSeletor, AStudyWithoutAHazardColumnHasNoBanksToShow) {
    // Swaps the study for one with only a number and a step field. The base SetUp is named
    // explicitly because the fixture's own would create every field again, and the windows are
    // installed anew because TearDown emptied the hook.
    TearDown();
    HaccpStudy::SetUp();
    ASSERT_TRUE(mod_HACCP::CriaEstudo(Definicao({tc::Numero, tc::Etapa}), false, false, false, 5));
    InstalaJanelasHaccp();
    EXPECT_EQ(frmGuiasHACCP::ChaveGuia(1), "");
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& f = static_cast<frmGuiasHACCP&>(dlg);
        for (QTreeWidget* l : {f.lvwPerigosBiologicos, f.lvwPerigosFisicos, f.lvwPerigosQuimicos,
                               f.lvwPerigosOutros})
            EXPECT_EQ(l->topLevelItemCount(), 0);
        return int(QDialog::Rejected);
    });
    frmGuiasHACCP::Mostra("x");
}

class HaccpEstudoGuias : public HaccpJanelas {};

// Types 1 to 4 pick a bank; 5 and 0 lie outside that range and must give an empty list.
TEST_F(HaccpEstudoGuias, ShowsOneBankInTextOrderAndAClickedEntryWhole) {
    const struct {
        int tipo;
        QStringList entradas;
    } casos[] = {
        {1, {"Listeria", "Salmonella spp."}},
        {3, {"Resíduo de soda cáustica"}},
        {4, {"Embalagem d'outro lote", "Rótulo trocado"}},
        {5, {}},
        {0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        frmEstudoGuiasHACCP form;
        form.peTipoGuia = c.tipo;
        form.show();
        EXPECT_EQ(form.windowTitle(), "Guias Presentes no Estudo");
        EXPECT_EQ(Textos(*form.lvwGuia), c.entradas);
        EXPECT_EQ(form.panDesc->text(), "");
        if (!c.entradas.isEmpty()) {
            QTreeWidgetItem* item = form.lvwGuia->topLevelItem(c.entradas.size() - 1);
            emit form.lvwGuia->itemClicked(item, 0);
            EXPECT_EQ(form.panDesc->text(), c.entradas.last());
        }
    }
}

class HaccpCadGuias : public HaccpJanelas {
protected:
    // Scripts the next new-entry prompt to answer sTexto.
    void Responde(const QString& sTexto) {
        // The text is copied because the script runs after this method has returned. It sets the
        // prompt's members directly, so the window that asked has to cope with the raw text, outer
        // spaces included.
        ui.dialogScripts.push_back([sTexto](QDialog& dlg) {
            auto& p = static_cast<frmCadEstudoNovoCampo&>(dlg);
            p.psNovoCampoDescri = sTexto;
            p.pbEfetuouOperacao = true;
            return int(QDialog::Accepted);
        });
    }
    void NovoModelo(const QString& sNome) {
        ui.dialogScripts.push_back([sNome](QDialog& dlg) {
            auto& p = static_cast<frmNovoTemplate&>(dlg);
            p.mvarDescricao = sNome;
            p.mvarEfetuouOperacao = true;
            return int(QDialog::Accepted);
        });
    }
};

// Types count from 1 and tabs from 0, so class 3 is tab 2 and the other three tabs are hidden.
// Their lists are loaded all the same, and go along when a template is copied or saved.
TEST_F(HaccpCadGuias, ShowsOneClassKeepsTheDuplicateRuleAndSavesAllFour) {
    frmCadGuiasHACCP form;
    form.peTipoCadastroGuia = 3;
    form.show();
    EXPECT_EQ(form.windowTitle(), "Guias para HACCP");
    ASSERT_EQ(form.cboTemplates->count(), 1);
    EXPECT_EQ(form.cboTemplates->currentIndex(), -1);
    EXPECT_TRUE(form.cmdNovoTemplate->isEnabled());
    EXPECT_TRUE(form.tabGuias->isTabVisible(2));
    EXPECT_EQ(form.tabGuias->tabText(2), "Perigos Químicos");
    for (int p : {0, 1, 3})
        EXPECT_FALSE(form.tabGuias->isTabVisible(p)) << p;

    // A copy of the shipped template, with the lists as they stand.
    form.cboTemplates->setCurrentIndex(0);
    const QStringList fisicos = Textos(*form.lvwPerigoFisico);
    ASSERT_FALSE(fisicos.isEmpty());
    NovoModelo("Queijos");
    ui.messageAnswers.push_back(zk::ui::vbYes);
    form.cmdNovoTemplate->click();
    ASSERT_EQ(form.cboTemplates->count(), 2);
    EXPECT_EQ(form.cboTemplates->currentData().toString(), "mtdo000501");
    EXPECT_EQ(Textos(*form.lvwPerigoFisico), fisicos);

    QPushButton* inserir = form.findChild<QPushButton*>("cmdInserir3");
    ASSERT_NE(inserir, nullptr);
    EXPECT_TRUE(inserir->isVisible());
    EXPECT_FALSE(form.findChild<QPushButton*>("cmdInserir1")->isVisible());
    const int antes = form.lvwPerigoQuimico->topLevelItemCount();
    // Outer spaces and odd capitals do not make an entry new: this one counts as already listed,
    // so the list keeps its length.
    Responde("  alergênicos NÃO declarados ");
    inserir->click();
    EXPECT_EQ(ui.lastPrompt(), "Já existe este item.");
    EXPECT_EQ(form.lvwPerigoQuimico->topLevelItemCount(), antes);
    Responde("Salmonella spp."); // only in another class's list
    inserir->click();
    EXPECT_EQ(form.lvwPerigoQuimico->topLevelItemCount(), antes + 1);

    ui.clear();
    form.cmdSalvar->click();
    EXPECT_EQ(ui.lastPrompt(), "Guias Salvas com sucesso.");
    // The result holds one list per class, index 2 being class 3. The tab for index 1 was never
    // shown, so its match with fisicos proves that hidden lists are saved too.
    const QList<QStringList> salvas = mod_HACCP::CarregaGuiasTemplate("mtdo000501");
    EXPECT_TRUE(salvas[2].contains("Salmonella spp."));
    EXPECT_EQ(salvas[1], fisicos);
    EXPECT_FALSE(salvas[0].isEmpty());
    EXPECT_FALSE(salvas[3].isEmpty());

    // "Não" keeps nothing: the new template starts empty.
    NovoModelo("Vazio");
    ui.messageAnswers.push_back(zk::ui::vbNo);
    form.cmdNovoTemplate->click();
    EXPECT_EQ(form.cboTemplates->currentData().toString(), "mtdo000502");
    EXPECT_EQ(form.lvwPerigoQuimico->topLevelItemCount(), 0);
    // Read back without pressing Salvar: a template with no entries still gives four lists, all
    // empty.
    EXPECT_EQ(mod_HACCP::CarregaGuiasTemplate("mtdo000502"), QList<QStringList>(4));
}

TEST_F(HaccpCadGuias, RefusesTheHundredAndFirstTemplateWithTheEditorOpen) {
    // The shipped template and these 98 make 99, one short of the limit of 100, so the button is
    // still enabled when the window opens.
    for (int i = 1; i <= 98; ++i)
        ASSERT_FALSE(mod_HACCP::CriaGuiaTemplate(QStringLiteral("Modelo %1").arg(i)).isEmpty());
    frmCadGuiasHACCP form;
    form.peTipoCadastroGuia = 1;
    form.show();
    ASSERT_EQ(form.cboTemplates->count(), 99);
    EXPECT_TRUE(form.cmdNovoTemplate->isEnabled());
    // Another window takes the last free key meanwhile.
    ASSERT_FALSE(mod_HACCP::CriaGuiaTemplate("Modelo 99").isEmpty());
    ui.clear();
    // The button's state dates from when the window opened, so the limit has to be checked again
    // on the click, before a name is asked for. The combo stays at 99 because it does not pick up
    // the template added elsewhere.
    form.cmdNovoTemplate->click();
    EXPECT_FALSE(ui.dialogs.contains("frmNovoTemplate"));
    EXPECT_EQ(form.cboTemplates->count(), 99);
    EXPECT_EQ(mod_HACCP::CarregaTemplates().size(), 100);
}

} // namespace
