/*
 * Works the dialog that picks a print template, and the prompt that names a new one, against the
 * rows of Print_Templates. The chooser is shown directly or opened through
 * frmPrint::EscolheModelo; shown directly, it leaves its outcome in pbEfetuouOperacao,
 * psPkeyTemplate and psDescricaoNova. A new template lives in the combo box alone, with its key
 * already assigned, whereas deleting a stored one removes its rows at once. Refusals arrive as
 * numbers in erros and leave the list as it was. A script for the prompt has to be queued before
 * cmdNovo is clicked.
 */
#include "reports/config/forms/frmPrintInformaTemplate.h"
#include "reports/config/forms/frmPrint.h"
#include "reports/config/forms/frmPrintNovoTemplate.h"
#include "reports/config/mod_Print.h"
#include "tests/reports_config/PrintFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace zk::test {
namespace {

// The template chooser of a HAZOP study: the built-in "Modelo Padrão" (mtdo000000) and two of
// the user's.
class TemplateDialogs : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        // Sequence 02 stays free between the two rows, so the next new template gets the key
        // mtdo000002 and a place in the middle of the list.
        Exec(Modelos(), "INSERT INTO Print_Templates (prte_pkey, prte_tipo_fkey, prte_sequen, "
                        "prte_desc, prte_padrao) VALUES ('mtdo000001', 'mtdo0000', '01', "
                        "'Cliente A', 0), ('mtdo000003', 'mtdo0000', '03', 'Cliente C', 0)");
    }

    // Each entry becomes description=key in list order, so one comparison covers texts, keys and
    // positions.
    static QStringList Lista(const frmPrintInformaTemplate& frm) {
        QStringList t;
        for (int i = 0; i < frm.cboTemplates->count(); ++i)
            t << frm.cboTemplates->itemText(i) + u'=' + frm.cboTemplates->itemData(i).toString();
        return t;
    }

    // The next description prompt types the text and clicks Ok.
    void Descricao(const QString& texto, QString* digitado = nullptr) {
        // The script runs during the click on cmdNovo, so digitado has to outlive that click; it
        // receives the text as the field holds it, after any limit the field applies. The
        // reference cast throws if another dialog opens instead.
        ui.dialogScripts.push_back([texto, digitado](QDialog& d) {
            auto& p = dynamic_cast<frmPrintNovoTemplate&>(d);
            EXPECT_EQ(p.windowTitle(), "Novo Modelo");
            p.txtNovoTemplate->setText(texto);
            if (digitado)
                *digitado = p.txtNovoTemplate->text();
            p.cmdOK->click();
            return p.result();
        });
    }
};

TEST_F(TemplateDialogs, NothingIsSelectedAtOpeningAndOkThenDoesNothing) {
    frmPrintInformaTemplate frm;
    frm.show();
    EXPECT_EQ(frm.windowTitle(), "Modelos de Impressão");
    EXPECT_EQ(Lista(frm), (QStringList{"Modelo Padrão=mtdo000000", "Cliente A=mtdo000001",
                                       "Cliente C=mtdo000003"}));
    EXPECT_EQ(frm.cboTemplates->currentIndex(), -1);
    // With no entry current, OK neither closes the dialog nor reports success; the same button
    // works once index 2, Cliente C, is set.
    frm.cmdOK->click();
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(frm.pbEfetuouOperacao);
    frm.cboTemplates->setCurrentIndex(2);
    frm.cmdOK->click();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_TRUE(frm.pbEfetuouOperacao);
    EXPECT_EQ(frm.psPkeyTemplate, "mtdo000003");
}

TEST_F(TemplateDialogs, NewTemplateIsOfferedOnlyForSaving) {
    QList<bool> habilitado;
    // One script for each of the two calls below. Both end in Cancelar, which is why the callable
    // returns no value; its argument, true for saving, decides whether cmdNovo is enabled.
    for (int i = 0; i < 2; ++i)
        ui.dialogScripts.push_back([&](QDialog& d) {
            auto& frm = dynamic_cast<frmPrintInformaTemplate&>(d);
            habilitado << frm.cmdNovo->isEnabled();
            frm.cmdCancelar->click();
            return frm.result();
        });
    EXPECT_FALSE(frmPrint::EscolheModelo()(false).has_value());
    EXPECT_FALSE(frmPrint::EscolheModelo()(true).has_value());
    EXPECT_EQ(habilitado, (QList<bool>{false, true}));
}

TEST_F(TemplateDialogs, ANewTemplateIsSelectedAndReturnedByOk) {
    frmPrintInformaTemplate frm;
    frm.show();
    QString digitado;
    Descricao("  Meu modelo  ", &digitado);
    frm.cmdNovo->click();
    // It took the first free sequence, not the list's end, and is the one selected.
    EXPECT_EQ(Lista(frm), (QStringList{"Modelo Padrão=mtdo000000", "Cliente A=mtdo000001",
                                       "  Meu modelo  =mtdo000002", "Cliente C=mtdo000003"}));
    EXPECT_EQ(frm.cboTemplates->currentData().toString(), "mtdo000002");
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(frm.pbEfetuouOperacao);
    frm.cmdOK->click();
    EXPECT_EQ(frm.psPkeyTemplate, "mtdo000002");
    EXPECT_EQ(frm.psDescricaoNova, "  Meu modelo  ");
    // Written only by the save that fills it.
    EXPECT_EQ(Valor(Modelos(), "select count(*) from Print_Templates where prte_pkey = "
                               "'mtdo000002'")
                  .toInt(),
              0);
    EXPECT_TRUE(erros.isEmpty());
}

// A second new template takes the place of the first; deleting the new one takes it off the
// list only; an existing template chosen carries no new name.
TEST_F(TemplateDialogs, TheNewTemplateIsOneEntryThatOnlyTheListHolds) {
    frmPrintInformaTemplate frm;
    frm.show();
    Descricao("Primeiro");
    frm.cmdNovo->click();
    Descricao("Segundo");
    frm.cmdNovo->click();
    // Segundo gets mtdo000002, not 04, because Primeiro was never stored and no longer holds that
    // key.
    EXPECT_EQ(Lista(frm), (QStringList{"Modelo Padrão=mtdo000000", "Cliente A=mtdo000001",
                                       "Segundo=mtdo000002", "Cliente C=mtdo000003"}));
    frm.cmdExcluirTemplate->click();
    EXPECT_EQ(Lista(frm), (QStringList{"Modelo Padrão=mtdo000000", "Cliente A=mtdo000001",
                                       "Cliente C=mtdo000003"}));
    EXPECT_EQ(frm.cboTemplates->currentIndex(), -1);
    Descricao("Terceiro");
    frm.cmdNovo->click();
    frm.cboTemplates->setCurrentIndex(frm.cboTemplates->findData("mtdo000001"));
    frm.cmdOK->click();
    EXPECT_EQ(frm.psPkeyTemplate, "mtdo000001");
    // isNull asks for more than an empty text: an existing template must return no new name at
    // all, although Terceiro was made just before.
    EXPECT_TRUE(frm.psDescricaoNova.isNull());
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_EQ(Valor(Modelos(), "select count(*) from Print_Templates where prte_tipo_fkey = "
                               "'mtdo0000'")
                  .toInt(),
              3);
}

TEST_F(TemplateDialogs, TheDescriptionPrompt) {
    {
        // Blank: a cancellation, nothing created.
        frmPrintInformaTemplate frm;
        frm.show();
        frm.cboTemplates->setCurrentIndex(1);
        // OK is pressed on four spaces: no entry is added and the earlier selection, index 1,
        // stays.
        Descricao("    ");
        frm.cmdNovo->click();
        EXPECT_EQ(frm.cboTemplates->count(), 3);
        EXPECT_EQ(frm.cboTemplates->currentIndex(), 1);
    }
    frmPrintNovoTemplate p;
    p.show();
    EXPECT_EQ(p.txtNovoTemplate->maxLength(), 50);
    // maxLength cuts text set by code as well as typed text, so 60 characters leave 50.
    p.txtNovoTemplate->setText(QString(60, u'x'));
    EXPECT_EQ(p.txtNovoTemplate->text().size(), 50);
    p.cmdCancelar->click();
    EXPECT_FALSE(p.pbEfetuouOperacao);
    EXPECT_EQ(Valor(Modelos(), "select count(*) from Print_Templates where prte_tipo_fkey = "
                               "'mtdo0000'")
                  .toInt(),
              3);
}

TEST_F(TemplateDialogs, AHundredAndFirstTemplateIsRefused) {
    // Only the built-in row stays; with the 99 inserted below, the list holds 100 entries, keys
    // mtdo000000 to mtdo000099, all that two digits allow.
    Exec(Modelos(), "DELETE FROM Print_Templates WHERE prte_padrao = 0");
    // The number is padded to two digits: i = 7 gives the key mtdo000007, the sequence 07 and the
    // description M7.
    for (int i = 1; i < 100; ++i)
        Exec(Modelos(),
             "INSERT INTO Print_Templates (prte_pkey, prte_tipo_fkey, prte_sequen, prte_desc) "
             "VALUES (?, 'mtdo0000', ?, ?)",
             {QStringLiteral("mtdo0000%1").arg(i, 2, 10, QLatin1Char('0')),
              QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("M%1").arg(i)});
    frmPrintInformaTemplate frm;
    frm.show();
    frm.cboTemplates->setCurrentIndex(4);
    Descricao("Demais");
    frm.cmdNovo->click();
    // The refusal is reported as -251 and leaves both the list and the selection, index 4, as they
    // were.
    EXPECT_EQ(erros, QList<int>{-251});
    EXPECT_EQ(frm.cboTemplates->count(), 100);
    EXPECT_EQ(frm.cboTemplates->currentIndex(), 4);
}

TEST_F(TemplateDialogs, DeletingRefusesBuiltInAndListsTheOthersOnce) {
    // A page setup row that belongs to mtdo000001; the count near the end shows that deleting the
    // template takes it along.
    Exec(Modelos(), "INSERT INTO Print_ConfigurePagina (prcp_pkey, prcp_prte_fkey, prcp_tipo_fkey, "
                    "prcp_tamanho) VALUES ('mtdo000001prcp0001', 'mtdo000001', 'prcp0001', 2)");
    frmPrintInformaTemplate frm;
    frm.show();
    frm.cboTemplates->setCurrentIndex(0);
    frm.cmdExcluirTemplate->click();
    EXPECT_EQ(erros, QList<int>{-253});
    EXPECT_EQ(frm.cboTemplates->count(), 3);
    EXPECT_TRUE(ui.messages.isEmpty()); // no question before a delete
    // In the middle, then the last entry.
    for (const char* chave : {"mtdo000001", "mtdo000003"}) {
        // Looked up by key, since a deletion shifts the positions and clears the selection, so the
        // next one needs a fresh choice.
        frm.cboTemplates->setCurrentIndex(frm.cboTemplates->findData(chave));
        frm.cmdExcluirTemplate->click();
        EXPECT_EQ(frm.cboTemplates->currentIndex(), -1);
        EXPECT_EQ(
            Valor(Modelos(), "select count(*) from Print_Templates where prte_pkey = ?", {chave})
                .toInt(),
            0);
    }
    EXPECT_EQ(Lista(frm), QStringList{"Modelo Padrão=mtdo000000"});
    EXPECT_EQ(Valor(Modelos(), "select count(*) from Print_ConfigurePagina where "
                               "prcp_prte_fkey = 'mtdo000001'")
                  .toInt(),
              0);
    // Nothing selected: refused with the general message.
    frm.cmdExcluirTemplate->click();
    // The last deletion left nothing selected, so this click adds -250 to the -253 that the
    // built-in template gave.
    EXPECT_EQ(erros, (QList<int>{-253, -250}));
    EXPECT_EQ(frm.cboTemplates->count(), 1);
}

} // namespace
} // namespace zk::test
