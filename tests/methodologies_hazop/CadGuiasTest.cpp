/*
 * Drives the HAZOP guide editor form through its own buttons and compares what it shows with what
 * the database holds. Edits in the form change only the lists on screen until cmdSalvar writes
 * them to the chosen template. Answers to dialogs and message boxes are queued on ui before the
 * click that raises them, since the click returns only after they are answered. The cases cover
 * page selection, duplicate checks, copying, deletion, protection of the default template and the
 * limit of one hundred templates.
 */
#include "data/cls_Database.h"
#include "methodologies/hazop/forms/frmCadGuias.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/support/ZuvFixture.h"
#include "tests/wizard/PromptScripts.h"
#include "wizard/forms/frmCadEstudoNovoCampo.h"
#include "wizard/forms/frmNovoTemplate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using zk::ui::vbCritical;
using zk::ui::vbInformation;

// Indexed by tab page. The insert button comes first in each row, which lets a test click entry 0
// without knowing the page. Page 0 has six buttons because it holds two lists, parameters and
// guide words.
const QStringList kBotoes[3] = {
    {"cmdInsereParametro", "cmdAlteraParametros", "cmdRemoveParametro", "cmdInserePalavraGuia",
     "cmdAlteraPalavraGuia", "cmdRemovePalavraGuia"},
    {"cmdInsereBancoCausas", "cmdAlteraBancoCausas", "cmdRemoveBancoCausas"},
    {"cmdInsereEventosConsequencias", "cmdAlteraBancoEventoConsequencia",
     "cmdRemoveEventosConsequencias"}};

// Reads column 0 in display order, so comparisons also check the sorting and the place of new
// entries.
QStringList Textos(const QTreeWidget* lista) {
    QStringList v;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        v << lista->topLevelItem(i)->text(0);
    return v;
}

class HazopGuideEditor : public zk::test::ZuvFixture {
protected:
    cls_Database& Models() { return gZuv->Database; }
    int Count(const QString& table, const QString& where, const QVariantList& params = {}) {
        return Models().GetField("count(*)", table, where, params).toInt();
    }
    // A user template with one or two entries in each list.
    QString UserTemplate(const QString& nome = "Meu modelo") {
        // The four lists are given in the order parameters, guide words, causes, events. Two of
        // them are deliberately out of alphabetical order, so a reload shows the sorting.
        const QString key = mod_Hazop::CriaGuiaTemplate(nome);
        EXPECT_TRUE(mod_Hazop::SalvaGuiasTemplate(
            key, {{"Temperatura", "Pressão"}, {"Mais"}, {"Válvula", "Bomba"}, {"Incêndio"}}));
        return key;
    }
    void Typing(const QString& texto) { zk::test::TypeEntry(ui, texto); }
    void Naming(const QString& nome) { zk::test::NameTemplate(ui, nome); }
    std::unique_ptr<frmCadGuias> Open(int tipo) {
        auto frm = std::make_unique<frmCadGuias>();
        // The type has to be set before show(), because it decides which page the form presents.
        frm->peTipoCadastroGuia = tipo;
        frm->show();
        return frm;
    }
    void Choose(frmCadGuias& frm, const QString& key) {
        const int i = frm.cboTemplates->findData(key);
        // A failed ASSERT leaves only this helper. The test is marked as failed, but the caller
        // carries on with whatever template was selected before.
        ASSERT_GE(i, 0);
        frm.cboTemplates->setCurrentIndex(i);
    }
};

TEST_F(HazopGuideEditor, ShowsThePageOfEachMenuOperationAndSavesTheHiddenListsUnchanged) {
    const QString key = UserTemplate();
    // Operation code, registration type and page do not run in step: code 153 is type 3 but page
    // 0, while 154 and 155 are types 1 and 2 on pages 1 and 2.
    const struct {
        int codigo, tipo, pagina;
        const char* lista;
    } casos[] = {{153, 3, 0, "lvwParametros"},
                 {154, 1, 1, "lvwBancoCausas"},
                 {155, 2, 2, "lvwBancoEventosConsequencias"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(frmCadGuias::TipoCadastroDaOperacao(c.codigo), c.tipo);
        auto frm = Open(c.tipo);
        EXPECT_EQ(frm->windowTitle(), "Guias para HAZOP");
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(frm->tabGuias->isTabVisible(p), p == c.pagina) << p;
            // A hidden page must also lose its caption, and its buttons are checked one by one, so
            // that nothing of another page remains reachable.
            EXPECT_EQ(frm->tabGuias->tabText(p).isEmpty(), p != c.pagina) << p;
            for (const QString& nome : kBotoes[p])
                EXPECT_EQ(!frm->findChild<QPushButton*>(nome)->isHidden(), p == c.pagina)
                    << nome.toStdString();
        }
        EXPECT_EQ(frm->tabGuias->currentIndex(), c.pagina);
        // No template chosen at opening.
        EXPECT_EQ(frm->cboTemplates->currentIndex(), -1);
        // One shipped template plus the one created above.
        EXPECT_EQ(frm->cboTemplates->count(), 2);
        EXPECT_EQ(frm->lvwParametros->topLevelItemCount(), 0);

        Choose(*frm, key);
        auto* lista = frm->findChild<QTreeWidget*>(c.lista);
        Typing(QString("Novo %1").arg(c.codigo));
        frm->findChild<QPushButton*>(kBotoes[c.pagina][0])->click();
        // Read after the insert click but before the save, so it holds the stored lists as they
        // were when cmdSalvar ran. The user template is shared by the three rounds, and entries
        // saved in earlier rounds are therefore already part of it.
        const GuiasHazop antes = mod_Hazop::CarregaGuiasTemplate(key);
        frm->cmdSalvar->click();
        EXPECT_EQ(ui.lastPrompt(), "Guias Salvas com sucesso.");
        const GuiasHazop depois = mod_Hazop::CarregaGuiasTemplate(key);
        const QStringList* listas[2][4] = {
            {&antes.parametros, &antes.palavrasGuia, &antes.causas, &antes.eventos},
            {&depois.parametros, &depois.palavrasGuia, &depois.causas, &depois.eventos}};
        // Turns a page into an index of the four lists. Page 0 owns lists 0 and 1 and the test
        // adds a parameter, giving 0; page 1 gives 2 (causes) and page 2 gives 3 (events).
        const int mudou = c.pagina == 0 ? 0 : c.pagina + 1;
        for (int i = 0; i < 4; ++i) {
            // Only the edited list may differ. The save also writes the lists on hidden pages, so
            // a form that failed to load them would wipe them here.
            if (i == mudou)
                EXPECT_TRUE(listas[1][i]->contains(QString("Novo %1").arg(c.codigo)));
            else
                EXPECT_EQ(*listas[1][i], *listas[0][i]) << i;
        }
        EXPECT_EQ(lista->topLevelItemCount(), listas[1][mudou]->size());
    }
    // A code outside the three menu operations maps to 0, which is none of the types used above.
    EXPECT_EQ(frmCadGuias::TipoCadastroDaOperacao(156), 0);
}

TEST_F(HazopGuideEditor, WithoutATemplateSaveAndDeleteAreRefused) {
    auto frm = Open(3);
    frm->cmdSalvar->click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "Nenhum modelo selecionado.");
    EXPECT_EQ(ui.messages.last().style, vbCritical);
    // The two refusals use different channels: save shows a plain message box, while delete goes
    // through the error window, which has to be recorded separately.
    QStringList erros;
    zk::test::RecordErrorWindows(ui, erros, 1);
    frm->cmdExcluirModelo->click();
    EXPECT_EQ(erros, QStringList{"Não é permitida a exclusão de modelos padrões."});
    EXPECT_EQ(Count("GuiaTemplate", "gute_tipo_fkey = 'mtdo0000'"), 1);
}

TEST_F(HazopGuideEditor, RefusesDuplicatesIgnoringCaseAndBlanksWhileAlterarAccepts) {
    const QString key = UserTemplate();
    auto frm = Open(1);
    Choose(*frm, key);
    EXPECT_EQ(Textos(frm->lvwBancoCausas), QStringList({"Bomba", "Válvula"}));
    // The three texts cover surrounding blanks with lower case, case folding of an accented
    // letter, and an exact repeat.
    for (const char* dup : {" bomba ", "VÁLVULA", "Bomba"}) {
        ui.clear();
        Typing(dup);
        frm->cmdInsereBancoCausas->click();
        EXPECT_EQ(ui.lastPrompt(), "Já existe este item.") << dup;
        EXPECT_EQ(ui.messages.last().style, vbCritical);
    }
    EXPECT_EQ(Textos(frm->lvwBancoCausas), QStringList({"Bomba", "Válvula"}));
    Typing("Filtro d'água  ");
    frm->cmdInsereBancoCausas->click();
    // Alterar on "Válvula" to an existing text is accepted.
    frm->lvwBancoCausas->setCurrentItem(frm->lvwBancoCausas->topLevelItem(1));
    // The script runs while the dialog is open. Casting to a reference throws if another dialog
    // appears, so a wrong window cannot pass unnoticed.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        auto& p = dynamic_cast<frmCadEstudoNovoCampo&>(dlg);
        EXPECT_EQ(p.windowTitle(), "Alterar");
        EXPECT_EQ(p.txtNovoCampo->text(), "Válvula");
        p.txtNovoCampo->setText("Bomba");
        p.cmdOK->click();
        return p.result();
    });
    frm->cmdAlteraBancoCausas->click();
    // Altering skips the duplicate check that inserting makes, hence two "Bomba". The inserted
    // text went to the end of the list and kept its trailing blanks, since trimming applies to the
    // comparison and not to the stored value.
    EXPECT_EQ(Textos(frm->lvwBancoCausas), QStringList({"Bomba", "Bomba", "Filtro d'água  "}));
    frm->lvwBancoCausas->setCurrentItem(frm->lvwBancoCausas->topLevelItem(0));
    // Removes one of the two equal entries, so the saved list holds "Bomba" once.
    frm->cmdRemoveBancoCausas->click();
    frm->cmdSalvar->click();
    // Chosen again, each list reads back in alphabetical order.
    frm->cboTemplates->setCurrentIndex(-1);
    EXPECT_EQ(frm->lvwBancoCausas->topLevelItemCount(), 0);
    // Going through index -1 matters: a combo box signals a change only when the index differs, so
    // choosing the same template directly would not reload it.
    Choose(*frm, key);
    EXPECT_EQ(Textos(frm->lvwBancoCausas), QStringList({"Bomba", "Filtro d'água  "}));
    EXPECT_EQ(Textos(frm->lvwParametros), QStringList({"Pressão", "Temperatura"}));
}

TEST_F(HazopGuideEditor, NovoModeloCopiesTheFourListsOnYesAndStartsEmptyOnNo) {
    const QString key = UserTemplate();
    // Each round opens a fresh form on the same source template, so the copy made on Yes cannot
    // influence the No round.
    for (const int resposta : {zk::ui::vbYes, zk::ui::vbNo}) {
        SCOPED_TRACE(resposta);
        auto frm = Open(1);
        Choose(*frm, key);
        Naming(resposta == zk::ui::vbYes ? "Cópia" : "Vazio");
        ui.messageAnswers.push_back(resposta);
        frm->cmdNovoTemplate->click();
        EXPECT_EQ(ui.lastPrompt(), "Deseja manter as palavras atuais para este novo modelo ?");
        const QString nova = frm->cboTemplates->currentData().toString();
        // The new template is added at the end of the combo box and becomes the current one.
        EXPECT_EQ(frm->cboTemplates->currentIndex(), frm->cboTemplates->count() - 1);
        EXPECT_NE(nova, key);
        const GuiasHazop guias = mod_Hazop::CarregaGuiasTemplate(nova);
        if (resposta == zk::ui::vbYes) {
            EXPECT_EQ(guias.parametros, QStringList({"Pressão", "Temperatura"}));
            EXPECT_EQ(guias.palavrasGuia, QStringList({"Mais"}));
            EXPECT_EQ(guias.eventos, QStringList({"Incêndio"}));
            EXPECT_EQ(Textos(frm->lvwBancoCausas), QStringList({"Bomba", "Válvula"}));
        } else {
            // On No, both sides must be empty: no rows stored for the new key and nothing left on
            // screen from the source template.
            EXPECT_EQ(Count("DefaultGuias", "degu_gute_fkey = ?", {nova}), 0);
            EXPECT_EQ(frm->lvwParametros->topLevelItemCount() +
                          frm->lvwPalavrasGuias->topLevelItemCount() +
                          frm->lvwBancoCausas->topLevelItemCount() +
                          frm->lvwBancoEventosConsequencias->topLevelItemCount(),
                      0);
        }
    }
}

TEST_F(HazopGuideEditor, ADefaultTemplateCanBeNeitherSavedNorDeleted) {
    auto frm = Open(3);
    Choose(*frm, "mtdo000000");
    EXPECT_GT(frm->lvwParametros->topLevelItemCount(), 0);
    const int antes = Count("DefaultGuias", "degu_gute_fkey = 'mtdo000000'");
    frm->lvwParametros->setCurrentItem(frm->lvwParametros->topLevelItem(0));
    // Removing an entry succeeds on screen without a message. The refusal comes only from the
    // save, which is why exactly one message is expected and the row count is compared at the end.
    frm->cmdRemoveParametro->click();
    frm->cmdSalvar->click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "Não é possível alterar a guia padrão.");
    QStringList erros;
    zk::test::RecordErrorWindows(ui, erros, 1);
    frm->cmdExcluirModelo->click();
    EXPECT_EQ(erros, QStringList{"Não é permitida a exclusão de modelos padrões."});
    // The delete itself leaves a default template alone, whatever was checked before.
    EXPECT_FALSE(mod_Metodologia::ExcluiGuiaTemplate("mtdo000000"));
    EXPECT_EQ(Count("DefaultGuias", "degu_gute_fkey = 'mtdo000000'"), antes);
    EXPECT_EQ(Count("GuiaTemplate", "gute_pkey = 'mtdo000000'"), 1);
}

TEST_F(HazopGuideEditor, DeletesANormalTemplateWithItsListsAfterTheQuestion) {
    const QString key = UserTemplate();
    auto frm = Open(3);
    Choose(*frm, key);
    // The No answer comes first, so the same form also proves that a declined deletion changes
    // nothing before the accepted one runs.
    ui.messageAnswers.push_back(zk::ui::vbNo);
    frm->cmdExcluirModelo->click();
    EXPECT_EQ(ui.lastPrompt(), "Serão excluídos todas as guias pertencentes ao modelo.\n"
                               "Deseja realmente excluir este modelo ?");
    EXPECT_EQ(ui.messages.last().style, zk::ui::vbYesNo | vbInformation);
    EXPECT_EQ(frm->cboTemplates->count(), 2);

    ui.messageAnswers.push_back(zk::ui::vbYes);
    frm->cmdExcluirModelo->click();
    EXPECT_EQ(Count("GuiaTemplate", "gute_pkey = ?", {key}), 0);
    EXPECT_EQ(Count("DefaultGuias", "degu_gute_fkey = ?", {key}), 0);
    ASSERT_EQ(frm->cboTemplates->count(), 1);
    // After a deletion the form falls back to the first remaining template and loads its lists.
    EXPECT_EQ(frm->cboTemplates->currentIndex(), 0);
    EXPECT_GT(frm->lvwParametros->topLevelItemCount(), 0) << "the first template is loaded";
    EXPECT_TRUE(ui.dialogs.isEmpty());
}

TEST_F(HazopGuideEditor, AFailedCheckQueryIsNotReportedAsADefaultTemplate) {
    const QString key = UserTemplate();
    auto frm = Open(3);
    Choose(*frm, key);
    // The check query fails when its table is gone.
    ASSERT_TRUE(Models().sqlExec("ALTER TABLE GuiaTemplate RENAME TO GuiaTemplateFora"));
    frm->cmdExcluirModelo->click();
    EXPECT_TRUE(ui.dialogs.isEmpty()) << "no -253 after the data layer's box";
    ASSERT_EQ(ui.messages.size(), 1);
    // In a message box style the low four bits choose the buttons; the mask drops them and
    // compares the icon alone.
    EXPECT_EQ(ui.messages.last().style & 0xF0, vbCritical);
    EXPECT_EQ(frm->cboTemplates->count(), 2);
}

TEST_F(HazopGuideEditor, RefusesTheHundredAndFirstTemplateAtEachClick) {
    ASSERT_TRUE(Models().SetTransation(1));
    // With the shipped template, 98 more make 99. Suffixes start at 00, so the hundredth template
    // created through the form below gets 99, the last two-digit value.
    for (int i = 1; i <= 98; ++i)
        ASSERT_FALSE(mod_Hazop::CriaGuiaTemplate(QString("Modelo %1").arg(i)).isEmpty());
    ASSERT_TRUE(Models().SetTransation(2));
    auto frm = Open(3);
    EXPECT_EQ(frm->cboTemplates->count(), 99);
    Naming("Centésimo");
    ui.messageAnswers.push_back(zk::ui::vbNo);
    frm->cmdNovoTemplate->click();
    EXPECT_EQ(frm->cboTemplates->currentData().toString(), "mtdo000099");
    QStringList erros;
    zk::test::RecordErrorWindows(ui, erros, 1);
    // Forgets the name dialog of the successful creation, so the list afterwards shows only what
    // the refused click opened. The limit is checked before a name is asked for.
    ui.dialogs.clear();
    frm->cmdNovoTemplate->click();
    EXPECT_EQ(erros, QStringList{"O número de modelos já chegou ao limite."});
    EXPECT_EQ(ui.dialogs, QList<QString>{"frmExibeErros"}) << "no name was asked";
    EXPECT_EQ(Count("GuiaTemplate", "gute_tipo_fkey = 'mtdo0000'"), 100);
}

} // namespace
