/*
 * Exercises the window that edits the five guide word lists of a PHA template, comparing what it
 * shows with what mod_PHA reads back from the database. A numeric type set before the window opens
 * decides which one list can be edited, yet saving and copying work on all five. Tests usually
 * create a user template, open the window, choose the template by its key and then click. Prompts
 * are answered from a queue in ui, so every answer must be queued before the click that asks for
 * it.
 */
#include "data/cls_Database.h"
#include "methodologies/pha/forms/frmCadGuiasPHA.h"
#include "methodologies/pha/mod_PHA.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/support/ZuvFixture.h"
#include "tests/wizard/PromptScripts.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using zk::ui::vbCritical;

// By tab: the list and its three buttons.
const char* const kListas[] = {"lvwPerigoEvento", "lvwConsequencias", "lvwCausas", "lvwPerigo",
                               "lvwEvento"};
// Each row is insert, alter, remove, so index 0 is the insert button. On tabs 1 and 2 the button
// names run opposite to the list names: cmdInsereBancoCausas belongs with lvwConsequencias, and
// cmdInsereEventosConsequencias adds to lvwCausas. Pair them by index, not by name.
const QStringList kBotoes[] = {
    {"cmdInsereParametro", "cmdAlteraParametros", "cmdRemoveParametro"},
    {"cmdInsereBancoCausas", "cmdAlteraBancoCausas", "cmdRemoveBancoCausas"},
    {"cmdInsereEventosConsequencias", "cmdAlteraBancoEventoConsequencia",
     "cmdRemoveEventosConsequencias"},
    {"cmdInserePerigo", "cmdAlteraPerigo", "cmdRemovePerigo"},
    {"cmdInsereEvento", "cmdAlteraEvento", "cmdRemoveEvento"}};

// Keeps the display order, so comparisons with it check sorting as well as content.
QStringList Textos(const QTreeWidget* lista) {
    QStringList v;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        v << lista->topLevelItem(i)->text(0);
    return v;
}

class PhaGuideEditor : public zk::test::ZuvFixture {
protected:
    cls_Database& Models() { return gZuv->Database; }
    int Count(const QString& table, const QString& where, const QVariantList& params = {}) {
        return Models().GetField("count(*)", table, where, params).toInt();
    }
    // A user template with entries in each of the five lists.
    QString UserTemplate(const QString& nome = "Meu modelo") {
        // The inner lists follow the store order, where index 1 is causes and index 2
        // consequences. Causes are given unsorted, "Válvula" before "Bomba", which lets a test see
        // that loading sorts them. The check below is an EXPECT because ASSERT cannot be used in a
        // function that returns a value.
        const QString key = mod_PHA::CriaGuiaTemplate(nome);
        EXPECT_TRUE(mod_PHA::SalvaGuiasTemplate(
            key,
            {{"Liberação"}, {"Válvula", "Bomba"}, {"Incêndio"}, {"Inflamável"}, {"Vazamento"}}));
        return key;
    }
    std::unique_ptr<frmCadGuiasPHA> Open(int tipo) {
        auto frm = std::make_unique<frmCadGuiasPHA>();
        // The type has to be set before show(), as it determines the visible tab. show() does not
        // block, so the test goes on driving the window.
        frm->peTipoCadastroGuia = tipo;
        frm->show();
        return frm;
    }
    void Choose(frmCadGuiasPHA& frm, const QString& key) {
        // findData gives -1 for an unknown key, which would otherwise clear the selection without
        // notice. The ASSERT ends this helper only, not the test.
        const int i = frm.cboTemplates->findData(key);
        ASSERT_GE(i, 0);
        frm.cboTemplates->setCurrentIndex(i);
    }
    QPushButton* Botao(frmCadGuiasPHA& frm, const QString& nome) {
        return frm.findChild<QPushButton*>(nome);
    }
};

TEST_F(PhaGuideEditor, ShowsOnlyTheListOfItsOperationAndSavesAllFive) {
    const QString key = UserTemplate();
    // peTipoCadastroGuia (157 → 1, 161 → 3, 160 → 2, 158 → 4, 159 → 5), tab, store list.
    const struct {
        // Tab and store order differ in the middle: type 3 is tab 1 but store list 2, and type 2
        // is tab 2 but store list 1. The other three types have equal numbers for both.
        int tipo, pagina, lista;
    } casos[] = {{1, 0, 0}, {3, 1, 2}, {2, 2, 1}, {4, 3, 3}, {5, 4, 4}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto frm = Open(c.tipo);
        EXPECT_EQ(frm->windowTitle(), "Guias para PHA");
        for (int p = 0; p < 5; ++p) {
            EXPECT_EQ(frm->tabGuias->isTabVisible(p), p == c.pagina) << p;
            // The one tab shown has no caption either: the list's header names the bank.
            EXPECT_TRUE(frm->tabGuias->tabText(p).isEmpty()) << p;
            for (const QString& nome : kBotoes[p]) {
                // isHidden() tells whether the button itself was hidden; isVisible() would be
                // false for any button on a tab that is not showing and so prove nothing.
                EXPECT_EQ(!Botao(*frm, nome)->isHidden(), p == c.pagina) << nome.toStdString();
                EXPECT_TRUE(Botao(*frm, nome)->font().bold()) << nome.toStdString();
            }
        }
        EXPECT_EQ(frm->cboTemplates->currentIndex(), -1);
        EXPECT_TRUE(frm->cmdNovoTemplate->isEnabled());
        Choose(*frm, key);
        zk::test::TypeEntry(ui, QString("Novo %1").arg(c.tipo));
        Botao(*frm, kBotoes[c.pagina][0])->click();
        // Read after the insertion but before saving, so it still lacks the new entry. The
        // template is shared by all cases: in the second pass list 0 already holds "Novo 1", and
        // saving must leave it there.
        const QList<QStringList> antes = mod_PHA::CarregaGuiasTemplate(key);
        frm->cmdSalvar->click();
        EXPECT_EQ(ui.lastPrompt(), "Guias Salvas com sucesso.");
        const QList<QStringList> depois = mod_PHA::CarregaGuiasTemplate(key);
        ASSERT_EQ(depois.size(), 5);
        for (int i = 0; i < 5; ++i) {
            if (i == c.lista)
                EXPECT_TRUE(depois[i].contains(QString("Novo %1").arg(c.tipo)));
            else
                EXPECT_EQ(depois[i], antes[i]) << i;
        }
        // The window must still show what was stored, for example two entries for type 1 and three
        // for type 2.
        EXPECT_EQ(frm->findChild<QTreeWidget*>(kListas[c.pagina])->topLevelItemCount(),
                  depois[c.lista].size());
    }
}

TEST_F(PhaGuideEditor, RefusesDuplicatesIgnoringCaseAndBlanksWhileAlterarAccepts) {
    const QString key = UserTemplate();
    auto frm = Open(2);
    Choose(*frm, key);
    EXPECT_EQ(Textos(frm->lvwCausas), QStringList({"Bomba", "Válvula"}));
    for (const char* dup : {" bomba ", "VÁLVULA"}) {
        // Drops earlier messages, so the refusal checked below comes from this insertion.
        ui.clear();
        zk::test::TypeEntry(ui, dup);
        frm->findChild<QPushButton*>("cmdInsereEventosConsequencias")->click();
        EXPECT_EQ(ui.lastPrompt(), "Já existe este item.") << dup;
        EXPECT_EQ(ui.messages.last().style, vbCritical);
    }
    zk::test::TypeEntry(ui, " Bombas ");
    frm->findChild<QPushButton*>("cmdInsereEventosConsequencias")->click();
    // Blanks are ignored only when comparing: the entry keeps its own, and it goes to the end of
    // the list without a new sort.
    EXPECT_EQ(Textos(frm->lvwCausas), QStringList({"Bomba", "Válvula", " Bombas "}));
    // A rename to another entry's text is accepted; a double-click renames too.
    frm->lvwCausas->setCurrentItem(frm->lvwCausas->topLevelItem(1));
    zk::test::TypeEntry(ui, "Bomba");
    emit frm->lvwCausas->itemDoubleClicked(frm->lvwCausas->topLevelItem(1), 0);
    EXPECT_EQ(Textos(frm->lvwCausas), QStringList({"Bomba", "Bomba", " Bombas "}));
}

TEST_F(PhaGuideEditor, RefusesSaveWithoutATemplateAndKeepsDefaultTemplates) {
    auto frm = Open(1);
    frm->cmdSalvar->click();
    // An ASSERT, since messages.last() on the next lines needs at least one message.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "Nenhum modelo selecionado.");
    EXPECT_EQ(ui.messages.last().style, vbCritical);
    // The shipped template is a default one.
    ASSERT_GE(frm->cboTemplates->count(), 1);
    const QString padrao = frm->cboTemplates->itemData(0).toString();
    frm->cboTemplates->setCurrentIndex(0);
    QStringList erros;
    zk::test::RecordErrorWindows(ui, erros, 1);
    frm->cmdExcluirModelo->click();
    EXPECT_EQ(erros, QStringList{"Não é permitida a exclusão de modelos padrões."});
    // The refusal must leave both the database row and the entry in the combo box.
    EXPECT_EQ(Count("GuiaTemplate", "gute_pkey = ?", {padrao}), 1);
    EXPECT_EQ(frm->cboTemplates->findData(padrao), 0);
}

TEST_F(PhaGuideEditor, NovoModeloCopiesAllFiveListsOnYesAndStartsEmptyOnNo) {
    const QString key = UserTemplate();
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim ? "Yes" : "No");
        auto frm = Open(1);
        Choose(*frm, key);
        // An unsaved edit of the visible list.
        zk::test::TypeEntry(ui, "Não salvo");
        frm->findChild<QPushButton*>("cmdInsereParametro")->click();
        // Taken from the screen before the click, so list 0 has "Liberação" and "Não salvo" while
        // the store has only the first. The copy must match this, not the stored template.
        const QList<QStringList> tela = frm->Listas();
        zk::test::NameTemplate(ui, sim ? "Cópia" : "Vazio");
        ui.messageAnswers.push_back(sim ? zk::ui::vbYes : zk::ui::vbNo);
        frm->cmdNovoTemplate->click();
        EXPECT_EQ(ui.lastPrompt(), "Deseja manter as palavras atuais para este novo modelo ?");
        // The new template is added last and becomes the selected one.
        EXPECT_EQ(frm->cboTemplates->currentIndex(), frm->cboTemplates->count() - 1);
        const QString nova = frm->cboTemplates->currentData().toString();
        EXPECT_NE(nova, key);
        const QList<QStringList> gravadas = mod_PHA::CarregaGuiasTemplate(nova);
        for (int i = 0; i < 5; ++i) {
            QStringList esperada = sim ? tela[i] : QStringList{};
            // On screen a new entry stands at the end, but loading returns the lists sorted, so
            // the expected list is sorted in the same locale-aware way.
            std::sort(esperada.begin(), esperada.end(), [](const QString& a, const QString& b) {
                return QString::localeAwareCompare(a, b) < 0;
            });
            EXPECT_EQ(gravadas[i], esperada) << i;
            // The window must have reloaded from the new template, which on No means five empty
            // lists.
            EXPECT_EQ(frm->Listas()[i], gravadas[i]) << i;
        }
    }
}

TEST_F(PhaGuideEditor, AHundredTemplatesRefuseNovoModelo) {
    // Templates "01" up to "99" beside the shipped "00".
    ASSERT_TRUE(Models().SetTransation(1));
    // 99 new templates and the shipped one make 100, the count at which no more are accepted.
    for (int i = 1; i < 100; ++i)
        ASSERT_FALSE(mod_PHA::CriaGuiaTemplate(QString("Modelo %1").arg(i)).isEmpty()) << i;
    ASSERT_TRUE(Models().SetTransation(2));
    auto frm = Open(1);
    EXPECT_EQ(frm->cboTemplates->count(), 100);
    EXPECT_FALSE(frm->cmdNovoTemplate->isEnabled());
    // Choosing a template must not enable the button again.
    frm->cboTemplates->setCurrentIndex(3);
    EXPECT_FALSE(frm->cmdNovoTemplate->isEnabled());
    // Judged again at the click, also when the button is reached otherwise.
    QStringList erros;
    zk::test::RecordErrorWindows(ui, erros, 1);
    // click() does nothing on a disabled button, so it is enabled by force to reach the check
    // inside the handler.
    frm->cmdNovoTemplate->setEnabled(true);
    frm->cmdNovoTemplate->click();
    EXPECT_EQ(erros, QStringList{"O número de modelos já chegou ao limite."});
    EXPECT_EQ(frm->cboTemplates->count(), 100);
}

TEST_F(PhaGuideEditor, DeletesAUserTemplateWithItsEntries) {
    const QString key = UserTemplate();
    auto frm = Open(2);
    Choose(*frm, key);
    ui.messageAnswers.push_back(zk::ui::vbYes);
    frm->cmdExcluirModelo->click();
    EXPECT_EQ(Count("GuiaTemplate", "gute_pkey = ?", {key}), 0);
    // The entries are in a table of their own and must go together with the template row.
    EXPECT_EQ(Count("DefaultGuias", "degu_gute_fkey = ?", {key}), 0);
    EXPECT_EQ(frm->cboTemplates->findData(key), -1);
    // With the chosen template gone, the selection falls back to the first one.
    EXPECT_EQ(frm->cboTemplates->currentIndex(), 0);
}

} // namespace
