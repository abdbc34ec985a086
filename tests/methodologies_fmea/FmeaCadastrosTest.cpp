// The FMEA editors of the models database: default failure categories, the failure-mode
// library and the guide templates.
#include "data/cls_Database.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/fmea/forms/JanelasFmea.h"
#include "methodologies/fmea/forms/frmCadCatFalhasDefault.h"
#include "methodologies/fmea/forms/frmCadEquipamento.h"
#include "methodologies/fmea/forms/frmCadGuiasFMEA.h"
#include "methodologies/fmea/forms/frmCadModosFalha.h"
#include "methodologies/fmea/mod_FMEA.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/methodologies_hazop/GuiasHazopEstudo.h"
#include "tests/support/ZuvFixture.h"
#include "tests/wizard/PromptScripts.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using CelvixLib::Celvix;
using zk::test::Entradas;

// Drives the FMEA editors through their own buttons, lists and grids, then compares the messages
// shown with the rows stored. Dialogs and questions are answered in advance: a test queues a
// script or an answer in ui before the click that needs it, so the order of queueing must follow
// the order of the prompts. Stored rows are read back through the models database or mod_FMEA, not
// through the form under test. The guide tests reuse these helpers on a store emptied of FMEA
// templates.
class FmeaEditors : public zk::test::ZuvFixture {
protected:
    // The editor hook and the window table live outside the fixture, so what InstalaJanelasFmea
    // sets would carry over into the next test if it were not reset here.
    void TearDown() override {
        frmHAZOPCadEstudo::EditorModosFalha() = nullptr;
        Janelas() = JanelasExternas{};
        ZuvFixture::TearDown();
    }
    cls_Database& Models() { return gZuv->Database; }
    // Question marks in where are filled from params in order, so keys need no quoting.
    int Count(const QString& table, const QString& where = QString(),
              const QVariantList& params = {}) {
        return Models().GetField("count(*)", table, where, params).toInt();
    }
    QStringList Codigos() {
        QStringList v;
        for (const auto& c : mod_FMEA::CarregaCategoriasFalhaDefault())
            v << c.codigo;
        return v;
    }
    // Scripts the next item-name prompt to take nome and confirm.
    void NameItem(const QString& nome) {
        // The script runs only when the dialog opens, after this helper has returned, so nome is
        // captured by value. The cast to a reference throws if some other dialog opens instead.
        ui.dialogScripts.push_back([nome](QDialog& dlg) {
            auto& p = dynamic_cast<frmCadEquipamento&>(dlg);
            p.txtNovoTemplate->setText(nome);
            p.cmdOK->click();
            return p.result();
        });
    }
    // A user template of the library with two items, the first holding three modes.
    QString UserLibrary(const QString& nome) {
        // Zeta is created before Alfa, yet the editor lists Alfa first, so creation order and list
        // order can be told apart. The modes are out of name order for the same reason: they must
        // come back as M3, M1, M2. The template's key is returned.
        const QString t = mod_FMEA::CriaModosFalhaTemplate(nome);
        const QString zeta = mod_FMEA::CriaEquipamento(t, "Zeta");
        mod_FMEA::CriaEquipamento(t, "Alfa " + nome);
        EXPECT_TRUE(mod_FMEA::SalvaModosFalhaEquipamento(zeta, {"M3", "M1", "M2"}));
        return t;
    }
};

// ---- default failure categories ----

TEST_F(FmeaEditors, DefaultsEditorProposesTheNextCodeAndRemovesTheLastRow) {
    ASSERT_TRUE(mod_FMEA::SalvaCategoriasFalhaDefault({{"C1", "a"}, {"C2", "b"}, {"C3", "c"}}));
    frmCadCatFalhasDefault form;
    EXPECT_EQ(form.windowTitle(), "Guias para FMEA");
    Celvix& flx = *form.flxCatFalha;
    // Row 0 is the header, so three categories make four rows and the inserted one lands in row 4.
    ASSERT_EQ(flx.jvk_Rows(), 4);
    EXPECT_EQ(flx.jvk_GetControl(0), CelvixLib::Control_TextBox);
    form.cmdInsere->click();
    EXPECT_EQ(flx.jvk_GetValue(4, 0), "C4");
    EXPECT_EQ(flx.jvk_GetValue(4, 1), "");
    ui.messageAnswers.push_back(zk::ui::vbYes);
    form.cmdRemove->click();
    EXPECT_EQ(ui.lastPrompt(), "Deseja remover a última categoria de falha ?");
    EXPECT_EQ(flx.jvk_Rows(), 4);
    // With C4 removed, its number is free again and is proposed a second time.
    form.cmdInsere->click();
    EXPECT_EQ(flx.jvk_GetValue(4, 0), "C4");
    // The proposed code is only a suggestion: the typed X9 is what gets saved, under the key 'fa'
    // plus the code. The apostrophe in the text must survive the save.
    flx.jvk_SetValue(4, 0, "X9");
    flx.jvk_SetValue(4, 1, "Falha d'isolamento");
    form.cmdSalvar->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Codigos(), QStringList({"C1", "C2", "C3", "X9"}));
    EXPECT_EQ(Models().GetField("deca_desc", "DefaultCategorias", "deca_pkey = 'faX9'"),
              "Falha d'isolamento");
}

TEST_F(FmeaEditors, SavingAnEmptyGridDeletesEveryDefaultCategory) {
    // With no category to start from, the deletion below would prove nothing. Rows whose
    // deca_colun is not 'fa' share the table and are counted so that the save can be shown to
    // leave them alone.
    ASSERT_GT(Count("DefaultCategorias", "deca_colun = 'fa'"), 0);
    const int outras = Count("DefaultCategorias", "deca_colun <> 'fa'");
    frmCadCatFalhasDefault form;
    // The header counts as a row, so the loop ends at 1. Each removal asks its own question and
    // uses up one answer.
    while (form.flxCatFalha->jvk_Rows() > 1) {
        ui.messageAnswers.push_back(zk::ui::vbYes);
        form.cmdRemove->click();
    }
    ui.clear();
    // The header alone: nothing is asked.
    form.cmdRemove->click();
    EXPECT_TRUE(ui.messages.isEmpty());
    form.cmdSalvar->click();
    EXPECT_EQ(Count("DefaultCategorias", "deca_colun = 'fa'"), 0);
    EXPECT_EQ(Count("DefaultCategorias", "deca_colun <> 'fa'"), outras);
}

TEST_F(FmeaEditors, DefaultsEditorRefusesBlankAndRepeatedCodesAndStaysOpen) {
    const QStringList antes = Codigos();
    // Row 2 is overwritten below, so it must exist, and another row must be there to hold the code
    // it repeats.
    ASSERT_GE(antes.size(), 2);
    // A code that differs from another only in case and outer spaces counts as repeated, and one
    // made of spaces counts as blank.
    for (const char* codigo : {" c1 ", "  "}) {
        SCOPED_TRACE(codigo);
        frmCadCatFalhasDefault form;
        // Without this the form would never be visible, and the check that it stays open after the
        // refusal could not pass.
        form.show();
        form.flxCatFalha->jvk_SetValue(2, 0, codigo);
        ui.clear();
        form.cmdSalvar->click();
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.flxCatFalha->jvk_Rows(), antes.size() + 1);
        EXPECT_EQ(Codigos(), antes);
    }
}

// ---- failure-mode library ----

TEST_F(FmeaEditors, LibraryEditorOpenedFromTheWizardShowsItsTemplateAndFirstItem) {
    // The default template holds position 0, so Segundo is 1 and Terceiro is 2, the number handed
    // to the hook at the end.
    UserLibrary("Segundo");
    const QString terceiro = UserLibrary("Terceiro");
    InstalaJanelasFmea();
    ASSERT_TRUE(frmHAZOPCadEstudo::EditorModosFalha());
    // Queued before the hook is called, since the editor opens and closes within that call. The
    // empty queue afterwards proves that the dialog was opened.
    ui.dialogScripts.push_back([&](QDialog& dlg) {
        auto& f = dynamic_cast<frmCadModosFalha&>(dlg);
        EXPECT_EQ(f.windowTitle(), "Guias para FMEA");
        EXPECT_EQ(f.cboTemplates->currentText(), "Terceiro");
        EXPECT_EQ(f.cboTemplates->currentData().toString(), terceiro);
        EXPECT_EQ(f.cboEquipamentos->currentText(), "Alfa Terceiro");
        EXPECT_EQ(f.cboEquipamentos->count(), 2);
        // Zeta is the second item; choosing it must reload the list with its modes in the order
        // they were saved.
        f.cboEquipamentos->setCurrentIndex(1);
        EXPECT_EQ(Entradas(*f.lvwModosFalha), QStringList({"M3", "M1", "M2"}));
        return int(QDialog::Rejected);
    });
    frmHAZOPCadEstudo::EditorModosFalha()(2);
    EXPECT_TRUE(ui.dialogScripts.empty());
}

TEST_F(FmeaEditors, LibraryEditorSavesTheListRenumberedAndRefusesDuplicates) {
    const QString t = UserLibrary("Meu");
    frmCadModosFalha form;
    ui.clear();
    // Opened by the command: nothing chosen.
    EXPECT_EQ(form.cboTemplates->currentIndex(), -1);
    form.cmdSalvar->click();
    EXPECT_EQ(ui.lastPrompt(), "Nenhum modelo selecionado.");
    // Chosen by key and by name, not by position, so the test does not depend on how the combos
    // are sorted.
    form.cboTemplates->setCurrentIndex(form.cboTemplates->findData(t));
    form.cboEquipamentos->setCurrentIndex(form.cboEquipamentos->findText("Zeta"));
    // Repeats are found without regard to case or outer spaces: " m1 " clashes with M1. The
    // prompt's text has to be queued before each click.
    for (const char* dup : {" m1 ", "M2"}) {
        ui.clear();
        zk::test::TypeEntry(ui, dup);
        form.cmdInsere->click();
        EXPECT_EQ(ui.lastPrompt(), "Já existe este item.") << dup;
    }
    zk::test::TypeEntry(ui, "M4 d'água");
    form.cmdInsere->click();
    // Positions shift after the first removal. M3, M1, M2, M4 loses row 0 and becomes M1, M2, M4;
    // row 1 is then M2, which leaves M1 and M4.
    for (int i : {0, 1}) {
        form.lvwModosFalha->setCurrentItem(form.lvwModosFalha->topLevelItem(i == 0 ? 0 : 1));
        form.cmdRemove->click();
    }
    EXPECT_EQ(Entradas(*form.lvwModosFalha), QStringList({"M1", "M4 d'água"}));
    ui.clear();
    form.cmdSalvar->click();
    EXPECT_EQ(ui.lastPrompt(), "Modos de Falha Salvos com sucesso.");
    const QString zeta = form.cboEquipamentos->currentData().toString();
    EXPECT_EQ(Count("ModosFalha", "mofa_moeq_fkey = ?", {zeta}), 2);
    // Mode keys are the item's key plus a three-digit number counted afresh at the save: M1,
    // second in the old list, becomes 001, and no gap is left for the removed modes.
    EXPECT_EQ(Models().GetField("mofa_Desc", "ModosFalha", "mofa_Pkey = ?", {zeta + "001"}), "M1");
    EXPECT_EQ(Models().GetField("mofa_Desc", "ModosFalha", "mofa_Pkey = ?", {zeta + "002"}),
              "M4 d'água");
}

TEST_F(FmeaEditors, LibraryEditorCreatesAndDeletesItemsAndTemplates) {
    frmCadModosFalha form;
    ui.clear();
    // No template: an item has nowhere to go.
    form.Command1->click();
    EXPECT_EQ(ui.lastPrompt(), "Nenhum modelo selecionado.");
    EXPECT_TRUE(ui.dialogScripts.empty());
    // The default template refuses items and deletion.
    form.cboTemplates->setCurrentIndex(0);
    form.Command1->click();
    EXPECT_EQ(ui.lastPrompt(), "Não é possível alterar a guia padrão.");
    QStringList erros;
    zk::test::RecordErrorWindows(ui, erros, 1);
    form.cmdExcluirModelo->click();
    EXPECT_EQ(erros, QStringList{"Não é permitida a exclusão de modelos padrões."});
    EXPECT_EQ(Count("ModosFalha_Template", "mote_Pkey = '00'"), 1);

    // A new template is selected as soon as it is created and starts without items, so the item
    // added next goes into it.
    zk::test::NameTemplate(ui, "Novo d'Oeste");
    form.cmdNovoTemplate->click();
    const QString t = form.cboTemplates->currentData().toString();
    EXPECT_EQ(form.cboTemplates->currentText(), "Novo d'Oeste");
    EXPECT_EQ(form.cboEquipamentos->count(), 0);
    NameItem("Bomba d'água");
    form.Command1->click();
    EXPECT_EQ(form.cboEquipamentos->currentText(), "Bomba d'água");
    const QString item = form.cboEquipamentos->currentData().toString();
    // An item's key begins with the two characters of its template's key, which ties it to the
    // template just created.
    EXPECT_EQ(item.left(2), t);
    zk::test::TypeEntry(ui, "Vazamento");
    form.cmdInsere->click();
    form.cmdSalvar->click();
    EXPECT_EQ(Count("ModosFalha", "mofa_moeq_fkey = ?", {item}), 1);

    // No keeps the item; Yes deletes it with its modes.
    ui.messageAnswers.push_back(zk::ui::vbNo);
    form.Command2->click();
    EXPECT_EQ(form.cboEquipamentos->count(), 1);
    ui.messageAnswers.push_back(zk::ui::vbYes);
    form.Command2->click();
    EXPECT_EQ(form.cboEquipamentos->count(), 0);
    EXPECT_EQ(form.lvwModosFalha->topLevelItemCount(), 0);
    EXPECT_EQ(Count("ModosFalha_Equipamento", "moeq_Pkey = ?", {item}), 0);
    EXPECT_EQ(Count("ModosFalha", "mofa_moeq_fkey = ?", {item}), 0);

    // Added behind the form's back, so its combo does not list this item. Deleting the template
    // must still take the item and its mode, which works only if the deletion goes by the stored
    // rows.
    const QString outro = mod_FMEA::CriaEquipamento(t, "Válvula");
    mod_FMEA::SalvaModosFalhaEquipamento(outro, {"Travada"});
    ui.messageAnswers.push_back(zk::ui::vbYes);
    form.cmdExcluirModelo->click();
    EXPECT_EQ(form.cboTemplates->findData(t), -1);
    // After the deletion the editor falls back to position 0, the default template, and to its
    // first item.
    EXPECT_EQ(form.cboTemplates->currentIndex(), 0);
    EXPECT_EQ(form.cboEquipamentos->currentIndex(), 0);
    EXPECT_EQ(form.lvwModosFalha->topLevelItemCount(), 0);
    EXPECT_EQ(Count("ModosFalha_Equipamento", "moeq_mote_Fkey = ?", {t}), 0);
    EXPECT_EQ(Count("ModosFalha", "mofa_moeq_fkey = ?", {outro}), 0);
}

TEST_F(FmeaEditors, TheItemPromptRefusesABlankNameAndKeepsTheTypedOne) {
    frmCadEquipamento prompt;
    EXPECT_EQ(prompt.windowTitle(), "Novo Item");
    EXPECT_EQ(prompt.txtNovoTemplate->maxLength(), 255);
    // Shown first so that the visibility check after the refusal means something.
    prompt.show();
    prompt.txtNovoTemplate->setText("   ");
    prompt.cmdOK->click();
    EXPECT_EQ(ui.lastPrompt(), "Informe o nome do novo modelo.");
    EXPECT_FALSE(prompt.pbEfetuouOperacao);
    EXPECT_TRUE(prompt.isVisible());
    // Spaces are ignored only when testing for a blank name; the accepted text is handed on
    // exactly as typed, outer spaces included.
    prompt.txtNovoTemplate->setText(" Bomba d'água ");
    prompt.cmdOK->click();
    EXPECT_TRUE(prompt.pbEfetuouOperacao);
    EXPECT_EQ(prompt.psModeloDescricao, " Bomba d'água ");
}

TEST_F(FmeaEditors, AHundredLibraryTemplatesDisableNovoModeloAtLoad) {
    // The calls with 1 and 2 bracket the inserts, so they run as one transaction.
    ASSERT_TRUE(Models().SetTransation(1));
    // The loop adds 98 templates, 1 to 98, which with the default one makes 99, one short of the
    // limit.
    for (int i = 1; i < 99; ++i)
        ASSERT_FALSE(mod_FMEA::CriaModosFalhaTemplate(QString("Modelo %1").arg(i)).isEmpty());
    ASSERT_TRUE(Models().SetTransation(2));
    {
        frmCadModosFalha form;
        EXPECT_EQ(form.cboTemplates->count(), 99);
        EXPECT_TRUE(form.cmdNovoTemplate->isEnabled());
        zk::test::NameTemplate(ui, "Centésimo");
        form.cmdNovoTemplate->click();
        EXPECT_EQ(form.cboTemplates->count(), 100);
        // The button's state is settled when the form loads: reaching 100 in the open form leaves
        // it enabled, and only the form opened next finds it disabled.
        EXPECT_TRUE(form.cmdNovoTemplate->isEnabled());
    }
    frmCadModosFalha form;
    EXPECT_EQ(form.cboTemplates->count(), 100);
    EXPECT_FALSE(form.cmdNovoTemplate->isEnabled());
}

// ---- guide templates ----

class FmeaGuideEditor : public FmeaEditors {
protected:
    // The base must run first, as it sets up the database used here. Emptying the store makes the
    // first key and the later counts predictable.
    void SetUp() override {
        FmeaEditors::SetUp();
        // An empty store of FMEA templates.
        ASSERT_TRUE(Models().sqlExec("DELETE FROM GuiaTemplate WHERE gute_tipo_fkey = 'mtdo0004'"));
    }
    // Gives each entry as key:text in key order, so one comparison covers the numbering, the kind
    // and the order of saving.
    QStringList Gravadas(const QString& key) {
        QStringList v;
        Recordset rst;
        if (Models().OpenRst(rst,
                             "SELECT * FROM DefaultGuias WHERE degu_gute_fkey = ? "
                             "ORDER BY degu_pkey",
                             {key}))
            for (; !rst->eof(); rst->moveNext())
                v << rst->value("degu_pkey").toString() + ":" +
                         rst->value("degu_descri").toString();
        return v;
    }
};

TEST_F(FmeaGuideEditor, NumbersTheFirstTemplateAndSavesTheListReplacingEveryKind) {
    frmCadGuiasFMEA form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "Guias para FMEA");
    EXPECT_EQ(form.cboTemplates->currentIndex(), -1);
    zk::test::NameTemplate(ui, "Bombas");
    // Creating a guide template asks a question after the name is given; No leaves the new
    // template as it is.
    ui.messageAnswers.push_back(zk::ui::vbNo);
    form.cmdNovoTemplate->click();
    const QString key = form.cboTemplates->currentData().toString();
    // The key is the type, mtdo0004, plus a two-digit number that starts at 00.
    EXPECT_EQ(key, "mtdo000400");
    // An older entry of another kind, shown with the list.
    ASSERT_TRUE(Models().sqlExec("INSERT INTO DefaultGuias VALUES "
                                 "('degu0099mtdo0004000001', 'degu0099', '0001', ?, 'Antiga')",
                                 {key}));
    // The row was inserted after the template had been selected, so the selection is dropped and
    // set again to make the form read the list anew.
    form.cboTemplates->setCurrentIndex(-1);
    form.cboTemplates->setCurrentIndex(0);
    EXPECT_EQ(Entradas(*form.lvwBancoEventosConsequencias), QStringList{"Antiga"});
    form.lvwBancoEventosConsequencias->setCurrentItem(
        form.lvwBancoEventosConsequencias->topLevelItem(0));
    // Removes Antiga from the list only. The save must then delete its stored row too, though that
    // row is of kind degu0099 and the new entries are written as degu0050.
    form.findChild<QPushButton*>("cmdRemoveEvento")->click();
    for (const char* e : {"Zinco", "Água", "Meio"}) {
        zk::test::TypeEntry(ui, e);
        form.findChild<QPushButton*>("cmdInsereEvento")->click();
    }
    ui.clear();
    form.cmdSalvar->click();
    EXPECT_EQ(ui.lastPrompt(), "Guias Salvas com sucesso.");
    // Each key joins the kind, the template's key and a four-digit number: degu0050, mtdo000400,
    // 0001. The numbers follow the order of typing.
    EXPECT_EQ(Gravadas(key),
              QStringList({"degu0050mtdo0004000001:Zinco", "degu0050mtdo0004000002:Água",
                           "degu0050mtdo0004000003:Meio"}));
    // Loading sorts by text instead, with Água ahead of Meio; a sort by bare character codes would
    // put the accented letter after Zinco.
    EXPECT_EQ(mod_FMEA::CarregaGuiasTemplate(key), QStringList({"Água", "Meio", "Zinco"}));
}

TEST_F(FmeaGuideEditor, AFailingInsertKeepsTheFormerEntries) {
    const QString key = mod_FMEA::CriaGuiaTemplate("Bombas");
    ASSERT_TRUE(mod_Metodologia::SalvaGuiasTemplate(key, {{"Antiga"}}, {"degu0050"}));
    // The trigger lets Nova in and fails on Recusada, so the save breaks halfway. ABORT undoes
    // only the failing statement; Antiga comes back and Nova vanishes only if the whole save is
    // one transaction that is rolled back.
    ASSERT_TRUE(Models().sqlExec("CREATE TEMP TRIGGER recusa BEFORE INSERT ON DefaultGuias "
                                 "WHEN NEW.degu_descri = 'Recusada' "
                                 "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
    frmCadGuiasFMEA form;
    form.show();
    form.cboTemplates->setCurrentIndex(0);
    for (const char* e : {"Nova", "Recusada"}) {
        zk::test::TypeEntry(ui, e);
        form.findChild<QPushButton*>("cmdInsereEvento")->click();
    }
    QStringList erros;
    zk::test::RecordErrorWindows(ui, erros, 2);
    form.cmdSalvar->click();
    EXPECT_TRUE(erros.contains("Não foi possível salvar as guias necessárias para o estudo."));
    EXPECT_EQ(Gravadas(key), QStringList{"degu0050mtdo0004000001:Antiga"});
    // A temporary trigger lasts as long as the connection, so it is dropped by hand.
    Models().sqlExec("DROP TRIGGER recusa");
}

TEST_F(FmeaGuideEditor, DeletingATemplateTakesItsEntriesAndTheHundredAndFirstIsRefused) {
    const QString key = mod_FMEA::CriaGuiaTemplate("Bombas");
    ASSERT_TRUE(mod_Metodologia::SalvaGuiasTemplate(key, {{"A", "B"}}, {"degu0050"}));
    {
        frmCadGuiasFMEA form;
        form.show();
        form.cboTemplates->setCurrentIndex(0);
        // The deletion asks first, so the Yes has to be waiting before the click.
        ui.messageAnswers.push_back(zk::ui::vbYes);
        form.cmdExcluirModelo->click();
        EXPECT_EQ(form.cboTemplates->count(), 0);
        EXPECT_EQ(Count("DefaultGuias", "degu_gute_fkey = ?", {key}), 0);
    }
    ASSERT_TRUE(Models().SetTransation(1));
    // The deleted template left the store empty, and no default template exists here, so 99
    // inserts are needed to stand one below the limit.
    for (int i = 0; i < 99; ++i)
        ASSERT_FALSE(mod_FMEA::CriaGuiaTemplate(QString("Modelo %1").arg(i)).isEmpty());
    ASSERT_TRUE(Models().SetTransation(2));
    frmCadGuiasFMEA form;
    form.show();
    EXPECT_TRUE(form.cmdNovoTemplate->isEnabled());
    zk::test::NameTemplate(ui, "Centésimo");
    ui.messageAnswers.push_back(zk::ui::vbNo);
    form.cmdNovoTemplate->click();
    EXPECT_EQ(form.cboTemplates->count(), 100);
    // Still open: the next one is refused.
    QStringList erros;
    // The form loaded with 99 templates, so its button is still enabled and the limit must be
    // checked again at the click. No name is queued, as the refusal comes before the prompt.
    zk::test::RecordErrorWindows(ui, erros, 1);
    form.cmdNovoTemplate->click();
    EXPECT_EQ(erros, QStringList{"O número de modelos já chegou ao limite."});
    EXPECT_EQ(form.cboTemplates->count(), 100);
    // The combo alone could hide a stored row, so the table is counted as well.
    EXPECT_EQ(Count("GuiaTemplate", "gute_tipo_fkey = 'mtdo0004'"), 100);
}

} // namespace
