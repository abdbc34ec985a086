/*
 * Exercises the field template editor against the models database: opening it per methodology,
 * protecting the built-in template, and creating, editing, reordering, saving and deleting a user
 * template. Tests act on the form's buttons and grid, then confirm the result through a separate
 * reader object or a count in the database. Grid row 0 is a header, so fields start at row 1 and
 * the row count is one more than the number of fields. Template names are queued before the click
 * that asks for them.
 */
#include "data/cls_Database.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/cls_CboValues.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/support/ZuvFixture.h"
#include "tests/wizard/PromptScripts.h"
#include "wizard/forms/frmCadCampos.h"
#include "wizard/forms/frmNovoTemplate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Background values, as the grid returns them in text form, that tell fixed rows from optional
// ones. The tests use them to see how a row was classified.
const QString kFixo = "12648447";
const QString kDisponivel = "16777215";

class FieldTemplateEditor : public zk::test::ZuvFixture {
protected:
    cls_Database& Models() { return gZuv->Database; }
    std::unique_ptr<frmCadCampos> Open(int metodologia) {
        auto frm = std::make_unique<frmCadCampos>();
        frm->Metodologia = metodologia;
        frm->show();
        return frm;
    }
    void Naming(const QString& nome) { zk::test::NameTemplate(ui, nome); }
    // Reads one column from top to bottom without the header, so a grid of 7 rows gives 6 values
    // and one holding just the header gives an empty list.
    QStringList Column(frmCadCampos& frm, int col) {
        QStringList v;
        for (int r = 1; r < frm.flxCampos->jvk_Rows(); ++r)
            v << frm.flxCampos->jvk_GetValue(r, col);
        return v;
    }
};

TEST_F(FieldTemplateEditor, OpensForEachMenuOperationWithItsCaption) {
    const struct {
        int codigo, metodologia;
        const char* titulo;
    } casos[] = {{156, 1, "Cadastro de Campos do Sistema - HAZOP"},
                 {162, 3, "Cadastro de Campos do Sistema - PHA"},
                 {166, 4, "Cadastro de Campos do Sistema - FMEA"},
                 {170, 5, "Cadastro de Campos do Sistema - HACCP"},
                 {172, 6, "Cadastro de Campos do Sistema - WHAT-IF"},
                 {177, 7, "Cadastro de Campos do Sistema - CHECK-LIST"}};
    for (const auto& c : casos) {
        EXPECT_EQ(frmCadCampos::MetodologiaDaOperacao(c.codigo), c.metodologia);
        auto frm = Open(c.metodologia);
        EXPECT_EQ(frm->windowTitle(), c.titulo);
        EXPECT_EQ(frm->cboTemplates->currentIndex(), -1);
    }
    // A code that opens no field editor maps to 0, which is none of the methodologies above.
    EXPECT_EQ(frmCadCampos::MetodologiaDaOperacao(153), 0);
}

TEST_F(FieldTemplateEditor, OffersPhaNoRiskTypesInTheTypeCombo) {
    // In place of the shipped PHA fields.
    ASSERT_TRUE(Models().sqlExec(
        "DELETE FROM MetodologiaCamposDefault WHERE meca_tipo_mtdo_fkey = 'mtdo0003'"));
    ASSERT_TRUE(Models().sqlExec("DELETE FROM tipo WHERE tipo_Pkey LIKE 'esco01%'"));
    int ordem = 1;
    for (const char* tipo : {"esco0102", "esco0106", "esco0107", "esco0108", "esco0111"}) {
        ASSERT_TRUE(Models().sqlExec("INSERT INTO tipo (tipo_Pkey, tipo_desc) VALUES (?, ?)",
                                     {tipo, QString("Tipo ") + tipo}));
        // The primary key joins the methodology and type keys, for example mtdo0003esco0102, so
        // the five rows stay distinct. The rising meca_ordem fixes their order.
        ASSERT_TRUE(Models().sqlExec(
            "INSERT INTO MetodologiaCamposDefault (meca_pkey, meca_tipo_mtdo_fkey, "
            "meca_tipo_camp_fkey, meca_utilizado, meca_ordem) VALUES (?, 'mtdo0003', ?, 0, ?)",
            {QString("mtdo0003") + tipo, tipo, ordem++}));
    }
    auto frm = Open(3);
    // Five types were inserted, but esco0106, esco0107 and esco0108 are held back from the combo.
    // The type given to a new field comes from the two that remain.
    EXPECT_EQ(frm->flxCampos->cboValues(1)->values(),
              QStringList({"Tipo esco0102", "Tipo esco0111"}));
    EXPECT_EQ(frm->TipoNovoCampo(), "esco0111");
}

TEST_F(FieldTemplateEditor, ABuiltInTemplateIsShownButNeitherSavedNorDeleted) {
    auto frm = Open(1);
    ASSERT_EQ(frm->cboTemplates->count(), 1);
    frm->cboTemplates->setCurrentIndex(0);
    EXPECT_EQ(frm->PKeyCampoTemplate(), "mtdo000000");
    EXPECT_FALSE(frm->cmdSalvar->isEnabled());
    // Fourteen fields plus the header. The count at the end of the test finds the same fourteen in
    // the database, so the refused deletion removed no field.
    EXPECT_EQ(frm->flxCampos->jvk_Rows(), 15);
    EXPECT_EQ(frm->flxCampos->jvk_GetCellBackColor(1, 0), kFixo);
    EXPECT_EQ(frm->flxCampos->jvk_GetCellBackColor(3, 0), kDisponivel);
    QStringList erros;
    zk::test::RecordErrorWindows(ui, erros, 2);
    frm->cmdExcluirModelo->click();
    // Two messages are expected for one click: the specific reason first, then the general
    // failure.
    EXPECT_EQ(erros, QStringList({"Não é permitida a exclusão de modelos padrões.",
                                  "Não foi possível excluir o modelo atual."}));
    EXPECT_EQ(frm->cboTemplates->count(), 1);
    EXPECT_EQ(Models().GetField("count(*)", "Campos", "camp_cate_fkey = 'mtdo000000'"), "14");
}

TEST_F(FieldTemplateEditor, ANewTemplateIsEditedMovedAndSavedInGridOrder) {
    auto frm = Open(1);
    Naming("Meus campos");
    frm->cmdNovoTemplate->click();
    ASSERT_EQ(frm->cboTemplates->count(), 2);
    // Creating a template adds it to the combo without selecting it, so the test has to pick it
    // before editing.
    EXPECT_EQ(frm->cboTemplates->currentIndex(), -1);
    frm->cboTemplates->setCurrentIndex(1);
    EXPECT_EQ(frm->PKeyCampoTemplate(), "mtdo000001");
    EXPECT_TRUE(frm->cmdSalvar->isEnabled());
    CelvixLib::Celvix& grid = *frm->flxCampos;
    // The header and five fixed fields, whose descriptions start empty. That is why the first save
    // is refused.
    ASSERT_EQ(grid.jvk_Rows(), 6);
    for (int r = 1; r < 6; ++r) {
        EXPECT_EQ(grid.jvk_GetCellBackColor(r, 0), kFixo);
        EXPECT_TRUE(grid.jvk_GetValue(r, 0).isEmpty());
    }
    frm->cmdSalvar->click();
    EXPECT_EQ(ui.lastPrompt(), "Preencha a descrição de todos os campos.");

    // A fixed row's type combo does not open; an optional row's choice stores the type's key.
    qint16 r = 1, c = 1;
    QString v;
    bool confirm = true;
    // The signal is emitted by hand in place of a user opening the combo. The handler answers by
    // changing confirm, which is why the arguments are variables.
    emit grid.jvkBeforeEditComboBox(r, c, v, confirm);
    EXPECT_FALSE(confirm);
    frm->cmdInsereBancoEvento->click();
    frm->cmdInsereBancoEvento->click();
    ASSERT_EQ(grid.jvk_Rows(), 8);
    EXPECT_EQ(grid.jvk_GetCellBackColor(7, 0), kDisponivel);
    r = 6;
    // The refusal on the fixed row left confirm false, so it is set again; otherwise the next
    // check could not show that the optional row is accepted.
    confirm = true;
    emit grid.jvkBeforeEditComboBox(r, c, v, confirm);
    EXPECT_TRUE(confirm);
    v = "Salvaguardas";
    emit grid.jvkValidateComboBox(r, c, v, confirm);
    EXPECT_TRUE(confirm);
    // The hidden value is the type key esco0006 with one more character, 0, behind it. The save
    // further down gives back esco0006 alone.
    EXPECT_EQ(grid.jvk_GetHideValue(6, 1), "esco00060");
    grid.jvk_SetValue(6, 1, "Salvaguardas");

    const QStringList descricoes{"Nº", "Nó", "Desvio", "Causa d'água", "Efeito", "Proteções"};
    for (int i = 0; i < descricoes.size(); ++i)
        grid.jvk_SetValue(i + 1, 0, descricoes[i]);
    // Row 7 has no type yet.
    grid.jvk_SetValue(7, 0, "Sem tipo");
    ui.clear();
    frm->cmdSalvar->click();
    EXPECT_EQ(ui.lastPrompt(), "Selecione o tipo de todos os campos.");
    grid.jvk_GoTo(7, 0);
    frm->cmdRemovaBancoEvento->click();
    EXPECT_EQ(grid.jvk_Rows(), 7);

    // A fixed row stays; moves keep row 1 in place.
    grid.jvk_GoTo(4, 0);
    ui.clear();
    frm->cmdRemovaBancoEvento->click();
    EXPECT_EQ(ui.lastPrompt(), "Não é possível excluir campos fixos para o estudo.");
    EXPECT_EQ(grid.jvk_Rows(), 7);
    // Row 2 cannot move up and row 1 cannot move down, as either would displace row 1. Both clicks
    // must leave the column as it was.
    grid.jvk_GoTo(2, 0);
    frm->Command1->click();
    grid.jvk_GoTo(1, 0);
    frm->Command2->click();
    EXPECT_EQ(Column(*frm, 0), descricoes);
    grid.jvk_GoTo(6, 0);
    frm->Command1->click();
    // The selection follows the moved row from 6 to 5, so the second click on Command1 moves the
    // same field on to row 4 without selecting it again.
    qint16 linha = 0, coluna = 0;
    grid.jvk_ReturnPosition(linha, coluna);
    EXPECT_EQ(linha, 5);
    EXPECT_EQ(coluna, 0);
    frm->Command1->click();
    // Moving "Nó" down from row 2 swaps it with "Desvio". Together with "Proteções" now in row 4,
    // this gives the order expected below.
    grid.jvk_GoTo(2, 0);
    frm->Command2->click();
    EXPECT_EQ(Column(*frm, 0),
              QStringList({"Nº", "Desvio", "Nó", "Proteções", "Causa d'água", "Efeito"}));

    ui.clear();
    frm->cmdSalvar->click();
    EXPECT_EQ(ui.lastPrompt(), "Campos salvos com sucesso.");
    // A fresh object loads the template by its key, so the comparison rests on what was stored and
    // not on the grid's contents.
    cls_CadCampos lido;
    lido.PreencheVetorCampos(1);
    lido.PKeyCampoTemplate = "mtdo000001";
    const QList<LinhaCampo> linhas = lido.AplicarCamposTemplate();
    QStringList salvos, tipos;
    for (const LinhaCampo& l : linhas) {
        salvos << l.sDescricao;
        // The star marks a fixed field. Comparing types next to descriptions shows that a move
        // carries the whole row: esco0003 now comes before esco0002, just as "Desvio" comes before
        // "Nó".
        tipos << l.sTipo + (l.bFixo ? "*" : "");
    }
    EXPECT_EQ(salvos, QStringList({"Nº", "Desvio", "Nó", "Proteções", "Causa d'água", "Efeito"}));
    EXPECT_EQ(tipos, QStringList({"esco0001*", "esco0003*", "esco0002*", "esco0006", "esco0004*",
                                  "esco0005*"}));
}

TEST_F(FieldTemplateEditor, DeletesAUserTemplateAndEmptiesTheGrid) {
    auto frm = Open(1);
    Naming("Temporário");
    frm->cmdNovoTemplate->click();
    frm->cboTemplates->setCurrentIndex(1);
    EXPECT_GT(frm->flxCampos->jvk_Rows(), 1);
    frm->cmdExcluirModelo->click();
    // Shows that the naming dialog did run, so the deletion had a real user template to work on.
    EXPECT_TRUE(ui.dialogs.contains("frmNovoTemplate"));
    EXPECT_FALSE(ui.dialogs.contains("frmExibeErros"));
    EXPECT_EQ(frm->cboTemplates->count(), 1);
    EXPECT_EQ(frm->cboTemplates->currentIndex(), -1);
    // Just the header is left, and with no template selected the save below must stop at its first
    // check.
    EXPECT_EQ(frm->flxCampos->jvk_Rows(), 1);
    // Nothing is left to save into.
    frm->cmdSalvar->click();
    EXPECT_EQ(ui.lastPrompt(), "Selecione um modelo para salvar os campos.");
    EXPECT_EQ(Models().GetField("count(*)", "CamposTemplate", "cate_pkey = 'mtdo000001'"), "0");
}

} // namespace
