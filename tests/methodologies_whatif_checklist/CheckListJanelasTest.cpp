// The Check-List windows: the conformity-template editor as a user drives it, the study's
// conformity list, and the commands that open both.
#include "commands/clsMenu.h"
#include "data/cls_Estudo.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/whatif_checklist/TipoCampoCheckList.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "methodologies/whatif_checklist/forms/JanelasWhatIfCheckList.h"
#include "methodologies/whatif_checklist/forms/frmCadGuiasCHECKLIST.h"
#include "methodologies/whatif_checklist/forms/frmEstudoGuiasCHECKLIST.h"
#include "methodologies/whatif_checklist/mod_CHECKLIST.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"
#include "wizard/forms/frmCadEstudoNovaConformidade.h"
#include "wizard/forms/frmNovoTemplate.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

namespace tcl = TipoCampoCheckList;

// Joins the value and the description of each row with '|' in screen order, so one QStringList
// comparison checks content, order and row count together. A blank value leaves a leading bar, as
// in "|Descrição".
QStringList Linhas(const QTreeWidget& lista) {
    QStringList v;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
        v << lista.topLevelItem(i)->text(0) + '|' + lista.topLevelItem(i)->text(1);
    return v;
}

// Answers the next conformity prompt with a value and a description.
std::function<int(QDialog&)> DigitaConformidade(const QString& valor, const QString& descricao) {
    // The texts are captured by copy because the script runs later, when the prompt opens, after
    // this call has returned. The cast is unchecked: the next dialog to open must be the
    // conformity prompt, so scripts have to be queued in the order the windows appear.
    return [valor, descricao](QDialog& dlg) {
        auto& p = static_cast<frmCadEstudoNovaConformidade&>(dlg);
        p.txtValor->setText(valor);
        p.txtNovoCampo->setText(descricao);
        p.cmdOK->click();
        return p.result();
    };
}

// The conformity-template editor of the models database, shown and driven by roteiro.
class CheckListEditor : public zk::test::ZuvFixture {
protected:
    // Shows the editor modally and runs roteiro while it is open. The script goes to the front of
    // the queue because the editor is the first dialog to appear; prompts opened from inside
    // roteiro are scripted there with push_back. Capturing roteiro by reference works because
    // ShowModal runs the script before Mostra returns.
    void Mostra(const std::function<void(frmCadGuiasCHECKLIST&)>& roteiro) {
        frmCadGuiasCHECKLIST form;
        ui.dialogScripts.push_front([&roteiro](QDialog& dlg) {
            roteiro(static_cast<frmCadGuiasCHECKLIST&>(dlg));
            return int(QDialog::Rejected);
        });
        zk::ui::ShowModal(form);
    }
    // Picks a template by its key, not by its position or name. A key that is not in the combo
    // makes findData return -1, which clears the selection.
    static void Escolhe(frmCadGuiasCHECKLIST& f, const QString& chave) {
        f.cboTemplates->setCurrentIndex(f.cboTemplates->findData(chave));
    }
    static void Seleciona(QTreeWidget& lista, int i) {
        lista.setCurrentItem(lista.topLevelItem(i));
    }
    // Reads the values stored in the models database, not the rows on screen, so a test can tell
    // an unsaved change from a saved one. They come in the loader's default order, and a template
    // without values gives "".
    QString Valores(const QString& chave) {
        QStringList v;
        for (const mod_CHECKLIST::Conformidade& c :
             mod_CHECKLIST::CarregaConformidadesTemplate(chave))
            v << c.valor + '|' + c.descricao;
        return v.join(',');
    }
    cls_Database& Models() { return gZuv->Database; }
};

// Runs one editing session on template "00": inserts, an edit, a removal and finally a refused
// save. The steps share the same list, so the row indexes used later depend on the earlier
// inserts.
TEST_F(CheckListEditor, RefusesAValueDifferingOnlyInCaseOrBlanksAndAllowsOneBlankValue) {
    Mostra([this](frmCadGuiasCHECKLIST& f) {
        EXPECT_EQ(f.windowTitle(), "Guias para CHECK-LIST");
        EXPECT_EQ(f.pos(), QPoint(0, 0));
        EXPECT_EQ(f.cboTemplates->currentIndex(), -1);
        EXPECT_EQ(f.lvwConformidade->topLevelItemCount(), 0);
        EXPECT_TRUE(f.cmdNovoTemplate->isEnabled());
        Escolhe(f, "00");
        // The screen sorts by value, giving C, NA, NC, while the stored order checked at the end
        // of this test is C, NC, NA.
        EXPECT_EQ(Linhas(*f.lvwConformidade),
                  (QStringList{"C|Conforme", "NA|Não aplicável", "NC|Não conforme"}));

        // The order of the cases matters, because an accepted value stays in the list for those
        // after it. The comparison ignores case and outer blanks: "nc" meets NC and " C " meets C.
        // The first "" is accepted, so "  " is then refused as a second blank, and " p" is refused
        // because "P" went in just before.
        const struct {
            const char* valor;
            bool aceito;
        } casos[] = {{"nc", false}, {" C ", false}, {"Na", false}, {"", true},
                     {"  ", false}, {"P", true},    {" p", false}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.valor);
            // Without this, an accepted case would still see the refusal message of the case
            // before it in lastPrompt.
            ui.clear();
            const int antes = f.lvwConformidade->topLevelItemCount();
            ui.dialogScripts.push_back(DigitaConformidade(c.valor, "Descrição"));
            f.cmdInserir->click();
            EXPECT_EQ(f.lvwConformidade->topLevelItemCount(), antes + (c.aceito ? 1 : 0));
            EXPECT_EQ(ui.lastPrompt(), c.aceito ? "" : "Já existe este item.");
        }
        // New values go to the end and are not sorted in: rows 0 to 2 are the template's own, row
        // 3 is the blank value and row 4 is "P".
        EXPECT_EQ(f.lvwConformidade->topLevelItem(3)->text(0), "");
        // A cancelled prompt adds nothing.
        f.cmdInserir->click();
        // Three original rows plus the two accepted cases make five. No script is queued for this
        // last click, so the prompt ends without an OK.
        EXPECT_EQ(f.lvwConformidade->topLevelItemCount(), 5);

        // An edit is not compared: it may repeat a value.
        Seleciona(*f.lvwConformidade, 4);
        // The edit reuses the insertion prompt under another title and must open filled with the
        // selected row. It then types "C", which row 0 already holds and an insert would have
        // refused.
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& p = static_cast<frmCadEstudoNovaConformidade&>(dlg);
            EXPECT_EQ(p.windowTitle(), "Alterar Conformidade");
            EXPECT_EQ(p.txtValor->text(), "P");
            EXPECT_EQ(p.txtNovoCampo->text(), "Descrição");
            p.txtValor->setText("C");
            p.txtNovoCampo->setText("Conforme com ressalva");
            p.cmdOK->click();
            return p.result();
        });
        f.cmdAlterar->click();
        EXPECT_EQ(f.lvwConformidade->topLevelItem(4)->text(0), "C");
        EXPECT_EQ(f.lvwConformidade->topLevelItem(4)->text(1), "Conforme com ressalva");
        // Row 1 is NA. Removing it leaves four rows, with "C" in both the first and the last.
        Seleciona(*f.lvwConformidade, 1);
        f.cmdRemover->click();
        EXPECT_EQ(Linhas(*f.lvwConformidade),
                  (QStringList{"C|Conforme", "NC|Não conforme", "|Descrição",
                               "C|Conforme com ressalva"}));

        // The default template is not saved over.
        ui.clear();
        f.cmdSalvar->click();
        EXPECT_EQ(ui.lastPrompt(), "Não é possível alterar a guia padrão.");
        // The refusal is the single message since the clear above, and the stored values still
        // include NA: the inserts, the edit and the removal changed the screen list alone.
        EXPECT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(Valores("00"), "C|Conforme,NC|Não conforme,NA|Não aplicável");
    });
}

// Follows templates through creation, saving and deletion in one session. Keys are given in
// sequence after "00", so the checks for "01" and "02" rely on the order in which the two are
// created here.
TEST_F(CheckListEditor, NewTemplatesSaveTheListInOrderAndOnlyTheirOwnAreDeleted) {
    Mostra([this](frmCadGuiasCHECKLIST& f) {
        // No template chosen: nothing to save or delete.
        f.cmdSalvar->click();
        EXPECT_EQ(ui.lastPrompt(), "Nenhum modelo selecionado.");
        // With no template chosen, deletion gives the same text as for the default template. It
        // comes through an error window and not a message prompt, so the recorder has to be in
        // place before the click.
        QStringList erros;
        zk::test::RecordErrorWindows(ui, erros, 1);
        f.cmdExcluirModelo->click();
        EXPECT_EQ(erros, QStringList{"Não é permitida a exclusão de modelos padrões."});

        // A new template keeps the list on screen when asked to.
        Escolhe(f, "00");
        ui.dialogScripts.push_back(DigitaConformidade("P", "Parcialmente conforme"));
        f.cmdInserir->click();
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& p = static_cast<frmNovoTemplate&>(dlg);
            // The apostrophe makes sure the name reaches the database intact; it would end the
            // text early in SQL that pasted the name between quotes.
            p.txtNovoTemplate->setText("Inspeção d'obra");
            p.cmdOK->click();
            return p.result();
        });
        ui.messageAnswers.push_back(zk::ui::vbYes);
        f.cmdNovoTemplate->click();
        EXPECT_EQ(ui.lastPrompt(), "Deseja manter as palavras atuais para este novo modelo ?");
        EXPECT_EQ(f.cboTemplates->currentText(), "Inspeção d'obra");
        EXPECT_EQ(f.cboTemplates->currentData().toString(), "01");
        // What was copied is the list on screen, in its screen order. It has the unsaved "P", and
        // NA comes before NC, unlike the stored order of "00".
        EXPECT_EQ(Valores("01"), "C|Conforme,NA|Não aplicável,NC|Não conforme,"
                                 "P|Parcialmente conforme");
        // Reloaded by code.
        EXPECT_EQ(Linhas(*f.lvwConformidade).last(), "P|Parcialmente conforme");

        // Saved in the order shown, positions from "01".
        Seleciona(*f.lvwConformidade, 0);
        // Removing C and appending A gives NA, NC, P, A. "A" would sort first by value, so finding
        // it last after the save shows that screen order decides the stored position.
        f.cmdRemover->click();
        ui.dialogScripts.push_back(DigitaConformidade("A", "Ausente"));
        f.cmdInserir->click();
        ui.clear();
        f.cmdSalvar->click();
        EXPECT_EQ(ui.lastPrompt(), "Conformidades Salvas com sucesso.");
        EXPECT_EQ(Valores("01"), "NA|Não aplicável,NC|Não conforme,P|Parcialmente conforme,"
                                 "A|Ausente");
        // A value's key is the template key followed by its position: template "01" and fourth row
        // "04" give "0104".
        EXPECT_EQ(Models().GetField("conf_pkey", "Conformidade",
                                    "conf_cote_fkey = '01' AND conf_value = 'A'"),
                  "0104");

        // Answered No: an empty template.
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& p = static_cast<frmNovoTemplate&>(dlg);
            p.txtNovoTemplate->setText("Vazio");
            p.cmdOK->click();
            return p.result();
        });
        ui.messageAnswers.push_back(zk::ui::vbNo);
        f.cmdNovoTemplate->click();
        EXPECT_EQ(f.cboTemplates->currentData().toString(), "02");
        EXPECT_EQ(f.lvwConformidade->topLevelItemCount(), 0);
        EXPECT_EQ(Valores("02"), "");

        // Deleting: the default refused, a question first, No keeps it, Yes takes the values.
        Escolhe(f, "00");
        // The recorder adds to the list it is given, so the earlier error must go before the list
        // is compared with exactly one text.
        erros.clear();
        zk::test::RecordErrorWindows(ui, erros, 1);
        f.cmdExcluirModelo->click();
        EXPECT_EQ(erros, QStringList{"Não é permitida a exclusão de modelos padrões."});
        Escolhe(f, "01");
        ui.messageAnswers.push_back(zk::ui::vbNo);
        f.cmdExcluirModelo->click();
        EXPECT_EQ(ui.lastPrompt(), "Serão excluídos todas as guias pertencentes ao modelo.\n"
                                   "Deseja realmente excluir este modelo ?");
        // The templates are "00", "01" and "02", so the count stays at 3 after No and drops to 2
        // after Yes. The editor then falls back to "00" and shows its three stored values.
        EXPECT_EQ(f.cboTemplates->count(), 3);
        ui.messageAnswers.push_back(zk::ui::vbYes);
        f.cmdExcluirModelo->click();
        EXPECT_EQ(f.cboTemplates->count(), 2);
        EXPECT_EQ(f.cboTemplates->currentData().toString(), "00");
        EXPECT_EQ(f.lvwConformidade->topLevelItemCount(), 3);
        // Both tables are checked, because values left behind under "01" would belong to a
        // template that no longer exists.
        EXPECT_EQ(Models().GetField("count(*)", "Conformidade", "conf_cote_fkey = '01'"), "0");
        EXPECT_EQ(Models().GetField("count(*)", "Conformidade_Template", "cote_pkey = '01'"), "0");
    });
}

TEST_F(CheckListEditor, OffersNewTemplatesOnlyBelowAHundredAndAddsNoneItRefused) {
    // Adds keys "01" to "98", padded to two digits, beside the existing "00". That makes 99
    // templates, one short of the limit.
    for (int i = 1; i <= 98; ++i)
        ASSERT_TRUE(Models().sqlExec(
            "INSERT INTO Conformidade_Template (cote_pkey, cote_desc) VALUES (?, ?)",
            {QStringLiteral("%1").arg(i, 2, 10, QChar('0')), QStringLiteral("Modelo %1").arg(i)}));
    // 99 templates: enabled, and it stays so after the hundredth.
    Mostra([this](frmCadGuiasCHECKLIST& f) {
        EXPECT_EQ(f.cboTemplates->count(), 99);
        ASSERT_TRUE(f.cmdNovoTemplate->isEnabled());
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& p = static_cast<frmNovoTemplate&>(dlg);
            p.txtNovoTemplate->setText("Centésimo");
            p.cmdOK->click();
            return p.result();
        });
        ui.messageAnswers.push_back(zk::ui::vbNo);
        f.cmdNovoTemplate->click();
        EXPECT_EQ(f.cboTemplates->count(), 100);
        // The new key is one more than the largest, "98", and takes the last two-digit place.
        EXPECT_EQ(f.cboTemplates->currentData().toString(), "99");
        // Creating a template does not update the button. It stays enabled at 100 templates while
        // this editor is open, so the creation itself must also refuse, as the next click checks.
        EXPECT_TRUE(f.cmdNovoTemplate->isEnabled());
        // Past "99" the creation is refused and lists nothing.
        QStringList erros;
        ui.dialogScripts.push_back([](QDialog& dlg) {
            auto& p = static_cast<frmNovoTemplate&>(dlg);
            p.txtNovoTemplate->setText("Demais");
            p.cmdOK->click();
            return p.result();
        });
        zk::test::RecordErrorWindows(ui, erros, 1);
        ui.messageAnswers.push_back(zk::ui::vbNo);
        f.cmdNovoTemplate->click();
        EXPECT_EQ(erros, QStringList{"O número de modelos já chegou ao limite."});
        EXPECT_EQ(f.cboTemplates->count(), 100);
    });
    // 100 templates: disabled from the opening.
    Mostra([](frmCadGuiasCHECKLIST& f) {
        // A second editor counts the templates again when it opens: 99 left the button enabled,
        // 100 disables it.
        EXPECT_EQ(f.cboTemplates->count(), 100);
        EXPECT_FALSE(f.cmdNovoTemplate->isEnabled());
    });
}

// A Check-List study with its conformity values, open as the current study, with the
// dispatcher and the Check-List windows installed.
class CheckListComandos : public zk::test::ZuvFixture {
protected:
    // Builds the study on disk first, then makes it current, then installs the commands and
    // windows. The window table is emptied before the installs so that no entry from an earlier
    // test is used, and the final clear drops whatever the setup itself prompted.
    void SetUp() override {
        ZuvFixture::SetUp();
        path = folder.file("inspecao.chl");
        ASSERT_TRUE(gEstudo->CriaArquivo(path, 7));
        gEstudo->AbreArquivoDados(path);
        gEstudo->Estudo_CHECKLIST = std::make_shared<cls_CheckList>();
        DefinicaoEstudo def;
        def.empresa = "Refinaria";
        def.planta = "Caldeiras";
        for (int t : {tcl::Numero, tcl::Texto1, tcl::Conformidade})
            def.campos.append(
                {QStringLiteral("Campo %1").arg(t), "mtdo000700" + tcl::Chave(t), true});
        def.conformidadeTemplate = "00";
        def.conformidadeTemplateNome = "Padrão";
        // The values are deliberately out of order by both value and description, so a sorted list
        // cannot be mistaken for the stored one.
        def.conformidades = {{"S", "Sim"}, {"", "Em branco"}, {"N", "Não"}, {"AB", "Ausente"}};
        ASSERT_TRUE(mod_CHECKLIST::CriaEstudo(def, 7));
        gEstudo->SetEstudoAtual(7);
        Janelas() = JanelasExternas{};
        InstalaMenu();
        gMenu = CriaMenuDispatcher();
        InstalaJanelasWhatIfCheckList();
        ui.clear();
    }
    // Undoes the global state SetUp installed, so later tests start without this menu or these
    // windows. The study is released before KeepOutput receives its file, and the base teardown
    // comes last.
    void TearDown() override {
        Janelas() = JanelasExternas{};
        gMenu.reset();
        SetMenuDispatcherFactory(nullptr);
        gEstudo.reset();
        zk::test::KeepOutput(path);
        ZuvFixture::TearDown();
    }
    QString path;
};

// Checks that commands 124 and 178 reach the right windows. Each script adds to vistas, so a
// command that opened nothing would fail the final comparison and not silently skip the checks
// inside its script.
TEST_F(CheckListComandos, OpenTheStudyListByDescriptionAndTheTemplateEditor) {
    QStringList vistas;
    ui.dialogScripts.push_back([&vistas](QDialog& dlg) {
        auto& f = static_cast<frmEstudoGuiasCHECKLIST&>(dlg);
        vistas << f.objectName() + ':' + f.psTitulo;
        EXPECT_EQ(f.windowTitle(), "Conformidades Presentes no Estudo");
        EXPECT_EQ(f.pos(), QPoint(0, 0));
        // The order is by description: Ausente, Em branco, Não, Sim. By value the blank one would
        // come before AB.
        EXPECT_EQ(Linhas(*f.lvwGuia), (QStringList{"AB|Ausente", "|Em branco", "N|Não", "S|Sim"}));
        f.lvwGuia->setCurrentItem(f.lvwGuia->topLevelItem(2));
        // Setting the current item does not raise itemClicked in Qt, so the signal is emitted by
        // hand to make the panel show "value: description". For the blank value the text starts at
        // the colon.
        emit f.lvwGuia->itemClicked(f.lvwGuia->topLevelItem(2), 0);
        EXPECT_EQ(f.panDesc->text(), "N: Não");
        emit f.lvwGuia->itemClicked(f.lvwGuia->topLevelItem(1), 0);
        EXPECT_EQ(f.panDesc->text(), ": Em branco");
        f.cmdOK->click();
        return dlg.result();
    });
    gMenu->FazOperacao(124);
    ui.dialogScripts.push_back([&vistas](QDialog& dlg) {
        vistas << dlg.objectName() + ':' + dlg.windowTitle();
        return int(QDialog::Rejected);
    });
    gMenu->FazOperacao(178);
    EXPECT_EQ(vistas, (QStringList{"frmEstudoGuiasCHECKLIST:Conformidades",
                                   "frmCadGuiasCHECKLIST:Guias para CHECK-LIST"}));
}

// Empties the study's values before the form is built and opens the form directly, without the
// menu. A study without values must give an empty list, with no placeholder row.
TEST_F(CheckListComandos, AStudyWithAnEmptyListShowsNoValue) {
    ASSERT_TRUE(gEstudo->Database->sqlExec("DELETE FROM Conformidade"));
    frmEstudoGuiasCHECKLIST form;
    ui.dialogScripts.push_back([](QDialog& dlg) {
        EXPECT_EQ(static_cast<frmEstudoGuiasCHECKLIST&>(dlg).lvwGuia->topLevelItemCount(), 0);
        return int(QDialog::Rejected);
    });
    zk::ui::ShowModal(form);
}

} // namespace
