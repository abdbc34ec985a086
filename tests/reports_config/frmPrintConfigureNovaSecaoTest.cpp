/*
 * Drives the dialog that adds a section to a study's print configuration through its own widgets,
 * then compares the rows it leaves in the study database. Each test starts on a methodology 1
 * study with print and Print_Templates emptied, so the first section saved must also create the
 * template row. Entradas reads the entries offered, Salva picks one and clicks the button, and
 * Secoes returns the stored rows in printing order. The current methodology lives in the shared
 * gEstudo, so a test that needs another one switches it before building the dialog.
 */
#include "reports/config/forms/frmPrintConfigureNovaSecao.h"
#include "data/MethodologyFactory.h"
#include "reports/config/cls_PrintSecoes.h"
#include "reports/config/forms/frmPrintConfigureAnexoAdd.h"
#include "reports/config/mod_Print.h"
#include "tests/reports_config/PrintFixture.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zk::test {
namespace {

// "Adicionar Seção" on a study without a report configuration.
class NewSection : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        // A fatal failure here keeps the test body from running, so no test works on a study
        // without its methodology object.
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 1));
        Exec(Estudo(), "DELETE FROM print");
        Exec(Estudo(), "DELETE FROM Print_Templates");
    }

    static QStringList Entradas(const frmPrintConfigureNovaSecao& frm) {
        QStringList t;
        for (int i = 0; i < frm.lstSecoes->count(); ++i)
            t << frm.lstSecoes->item(i)->text();
        return t;
    }

    // Chooses the entry and clicks "Salvar"; whether the dialog closed.
    static bool Salva(frmPrintConfigureNovaSecao& frm, const QString& entrada) {
        // The dialog must be visible before the click: the result is read from its visibility, and
        // one never shown would count as closed.
        frm.show();
        const auto itens = frm.lstSecoes->findItems(entrada, Qt::MatchExactly);
        // An ASSERT macro cannot be used in a function that returns a value, so the mismatch is
        // recorded and the empty case returns false by hand before first() is reached.
        EXPECT_EQ(itens.size(), 1) << entrada.toStdString();
        if (itens.isEmpty())
            return false;
        frm.lstSecoes->setCurrentItem(itens.first());
        frm.cmdOK->click();
        return !frm.isVisible();
    }

    QStringList Secoes() {
        // Each row becomes one string with its columns joined by '|', and the ordering makes the
        // position in the list the printing position.
        return Linhas(Estudo(), "select prin_pkey, prin_prte_fkey, prin_sequen, prin_tipo_fkey, "
                                "prin_desc, prin_ordemimpre from print order by prin_ordemimpre");
    }
};

TEST_F(NewSection, TheFirstCoverMakesTheTemplateRowAndATwentyCharacterKey) {
    frmPrintConfigureNovaSecao frm;
    EXPECT_EQ(frm.windowTitle(), "Adicionar Seção");
    EXPECT_EQ(Entradas(frm), (QStringList{"Capa", "Sumário", "Índice", "Folha de Rosto",
                                          "Estudo de Perigo e Operabilidade dos Setores",
                                          "Medidas de Proteção Adicionais", "Anexos"}));
    // No entry is chosen beforehand, so the user has to pick one before a save can do anything.
    EXPECT_EQ(frm.lstSecoes->currentRow(), -1);
    ASSERT_TRUE(Salva(frm, "Capa"));
    EXPECT_TRUE(frm.pbEfetuouOperacao);
    // The key is the template key "mtdo000101" (10 characters), the section type "prin0001" (8)
    // and the sequence "01" (2), 20 in all.
    EXPECT_EQ(Secoes(), QStringList{"mtdo000101prin000101|mtdo000101|01|prin0001|Capa|1"});
    // The template key is built the same way, from the type "mtdo0001" and the sequence "01".
    EXPECT_EQ(Linhas(Estudo(), "select Prte_Pkey, Prte_tipo_fkey, Prte_Sequen, Prte_Desc, "
                               "Prte_Padrao from Print_Templates"),
              QStringList{"mtdo000101|mtdo0001|01|Modelo|false"});
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(NewSection, ASecondSectionOfATypeIsRefused) {
    {
        frmPrintConfigureNovaSecao frm;
        ASSERT_TRUE(Salva(frm, "Capa"));
    }
    frmPrintConfigureNovaSecao frm;
    // The first dialog is already destroyed, so the refusal has to come from the stored row and
    // not from anything the dialog remembers.
    EXPECT_FALSE(Salva(frm, "Capa"));
    EXPECT_FALSE(frm.pbEfetuouOperacao);
    EXPECT_EQ(ui.lastPrompt(), "Atenção, já existe uma seção deste tipo.");
    EXPECT_EQ(Valor(Estudo(), "select count(*) from print").toInt(), 1);
    EXPECT_EQ(Valor(Estudo(), "select count(*) from Print_Templates").toInt(), 1);
    // Also when the first came with another template.
    Exec(Estudo(), "UPDATE print SET prin_prte_fkey = 'mtdo000000'");
    // Row 0 is "Capa". The stored cover now names another template, so this refusal shows that the
    // check goes by section type alone. It is the second message of the test.
    EXPECT_FALSE(frm.InsereSecao(0));
    EXPECT_EQ(ui.messages.size(), 2);
}

TEST_F(NewSection, FaceSheetAndWorksheetsComeTogetherOrNotAtAll) {
    for (const char* entrada : {"Folha de Rosto", "Estudo de Perigo e Operabilidade dos Setores"}) {
        SCOPED_TRACE(entrada);
        // Both passes share one study, so the sections of the first pass must go. The template row
        // stays, and the second pass still expects the key "mtdo000101".
        Exec(Estudo(), "DELETE FROM print");
        {
            frmPrintConfigureNovaSecao frm;
            ASSERT_TRUE(Salva(frm, "Capa"));
        }
        frmPrintConfigureNovaSecao frm;
        ASSERT_TRUE(Salva(frm, QString::fromUtf8(entrada)));
        // Either entry gives the same two rows, with the face sheet at 2 and the worksheets at 3,
        // whichever of them was picked.
        EXPECT_EQ(Secoes(),
                  (QStringList{"mtdo000101prin000101|mtdo000101|01|prin0001|Capa|1",
                               "mtdo000101prin000801|mtdo000101|01|prin0008|Folha de Rosto|2",
                               "mtdo000101prin000401|mtdo000101|01|prin0004|Estudo de Perigo e "
                               "Operabilidade dos Setores|3"}));
    }
    // One of the pair already there: neither is added.
    const QStringList antes = Secoes();
    // Of the three rows in antes this removes the middle one, leaving the cover and the
    // worksheets.
    Exec(Estudo(), "DELETE FROM print WHERE prin_tipo_fkey = 'prin0008'");
    frmPrintConfigureNovaSecao frm;
    EXPECT_FALSE(Salva(frm, "Folha de Rosto"));
    EXPECT_EQ(ui.lastPrompt(), "Atenção, já existe uma seção deste tipo.");
    // The worksheets keep their order number 3, so the removal and the refused save close no gap.
    EXPECT_EQ(Secoes(), (QStringList{antes[0], antes[2]}));
}

TEST_F(NewSection, SavingWithNothingChosenDoesNothing) {
    frmPrintConfigureNovaSecao frm;
    frm.show();
    frm.cmdOK->click();
    EXPECT_TRUE(frm.isVisible());
    EXPECT_FALSE(frm.pbEfetuouOperacao);
    // -1 is the current row when nothing is selected, and 7 is one past the last of the seven
    // entries, 0 to 6. Both must be turned down without a message.
    EXPECT_FALSE(frm.InsereSecao(-1));
    EXPECT_FALSE(frm.InsereSecao(7));
    EXPECT_TRUE(Secoes().isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(NewSection, CheckListWithoutResultsListsSixEntries) {
    AbreEstudo(7, QStringLiteral("checklist.zuv"));
    ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 7));
    // Deleting first lets the insert work whether or not the study already has this setting. It
    // must be in place before the dialog is built, as the entries are read right after that.
    Exec(Estudo(), "DELETE FROM Setting WHERE sett_pkey = '02'");
    Exec(Estudo(), "INSERT INTO Setting (sett_pkey, sett_value) VALUES ('02', '0')");
    frmPrintConfigureNovaSecao frm;
    EXPECT_EQ(Entradas(frm), (QStringList{"Capa", "Sumário", "Índice", "Folha de Rosto",
                                          "Check-List dos Setores", "Anexos"}));
    ASSERT_TRUE(Salva(frm, "Anexos"));
    // "Anexos" is at row 5 here and at row 6 in the full list, so the stored type has to follow
    // the entry and not its position.
    EXPECT_EQ(Secoes(), QStringList{"mtdo000701prin000601|mtdo000701|01|prin0006|Anexos|1"});
}

TEST_F(NewSection, EachMethodologyNamesItsWorksheets) {
    // Indexed by methodology code minus one; codes 1 and 2 share a caption.
    const char* titulos[] = {"Estudo de Perigo e Operabilidade dos Setores",
                             "Estudo de Perigo e Operabilidade dos Setores",
                             "Análise Preliminar de Perigo",
                             "Análise dos Modos e Efeitos de Falha",
                             "Análise de Perigo e Ponto Crítico de Controle",
                             "What-If dos Setores",
                             "Check-List dos Setores"};
    for (int codigo = 1; codigo <= 7; ++codigo) {
        SCOPED_TRACE(codigo);
        gEstudo->SetEstudoAtual(codigo);
        frmPrintConfigureNovaSecao frm;
        // Row 4 is the worksheets entry, after the cover, summary, index and face sheet.
        EXPECT_EQ(frm.lstSecoes->item(4)->text(), QString::fromUtf8(titulos[codigo - 1]));
    }
}

TEST_F(NewSection, ADeletedCoverAddedAgainFindsItsTexts) {
    {
        frmPrintConfigureNovaSecao frm;
        ASSERT_TRUE(Salva(frm, "Capa"));
    }
    const QString chave = QStringLiteral("mtdo000101prin000101");
    ASSERT_TRUE(print.SetConfigure(chave, 1, 1, "Análise de Riscos", false));
    QString cor = "255", fundo;
    ASSERT_TRUE(
        print.SetFontConfigure(chave, 1, "Arial", 20, true, false, false, false, cor, fundo, 2));
    ASSERT_TRUE(cls_PrintSecoes::ExcluiSecao({chave}));
    ASSERT_TRUE(Secoes().isEmpty());
    // Meanwhile a template saved from the study takes nothing of the removed section.
    ASSERT_TRUE(print.SalvaTemplate("Sem capa"));
    const QString modelo = mod_Print::RetornaTemplateAtual();
    EXPECT_TRUE(print.SalvarConfigTemplate(modelo));
    // The first ten characters of prco_pkey are matched with the template key, so the count covers
    // every area stored for the new template.
    EXPECT_EQ(Valor(Modelos(), "select count(*) from print_configure where Left(prco_pkey, 10) = ?",
                    {modelo})
                  .toInt(),
              0);

    frmPrintConfigureNovaSecao frm;
    ASSERT_TRUE(Salva(frm, "Capa"));
    // The new cover gets the very key of the deleted one, which is how the texts and font stored
    // under it are found again.
    EXPECT_EQ(Linhas(Estudo(), "select prin_pkey from print"), QStringList{chave});
    EXPECT_EQ(print.GetConfigure(chave, 1, 1), "Análise de Riscos");
    QString fonte;
    double tamanho = 0;
    bool negrito = false, italico = false, riscado = false, sublinhado = false;
    int alinhamento = 0;
    // The font name starts empty and the size at zero, so "Arial" and 20 can only come from the
    // store.
    ASSERT_TRUE(print.GetFontConfigure(chave, 1, fonte, tamanho, negrito, italico, riscado,
                                       sublinhado, cor, fundo, alinhamento));
    EXPECT_EQ(fonte, "Arial");
    EXPECT_EQ(tamanho, 20);
    // Linked again, the areas go with the section's next removal as before.
    EXPECT_EQ(Linhas(Estudo(), "select distinct prco_prin_fkey from print_configure"),
              QStringList{chave});
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(NewSection, NewCustomSectionThenCancelAddsNothing) {
    frmPrintConfigureNovaSecao frm;
    frm.show();
    // Queued before the click because the editor opens and closes within it; the script acts as
    // the user, and its return value is the dialog's result.
    ui.dialogScripts.push_back([&](QDialog& d) {
        auto& editor = dynamic_cast<frmPrintConfigureAnexoAdd&>(d);
        // The section dialog is out of sight while the editor is open.
        EXPECT_FALSE(frm.isVisible());
        EXPECT_EQ(editor.pTipo, 1);
        EXPECT_TRUE(editor.psPkey.isEmpty());
        EXPECT_EQ(editor.windowTitle(), "Seção");
        editor.cmdCancelar->click();
        return editor.result();
    });
    frm.cmdADDSecao->click();
    EXPECT_EQ(ui.dialogs, QStringList{"frmPrintConfigureAnexoAdd"});
    EXPECT_FALSE(frm.pbEfetuouOperacao);
    EXPECT_TRUE(Secoes().isEmpty());
    EXPECT_EQ(Valor(Estudo(), "select count(*) from Print_Templates").toInt(), 0);

    // Saved there, the section is reported added.
    frmPrintConfigureNovaSecao outro;
    outro.show();
    ui.dialogScripts.push_back([&](QDialog& d) {
        auto& editor = dynamic_cast<frmPrintConfigureAnexoAdd&>(d);
        editor.txtTitulo->setPlainText("Objetivo");
        editor.cmdOk->click();
        return editor.result();
    });
    outro.cmdADDSecao->click();
    EXPECT_TRUE(outro.pbEfetuouOperacao);
    // A custom section has the type "prin0007", and the title typed in the editor becomes its
    // description.
    EXPECT_EQ(Linhas(Estudo(), "select prin_pkey, prin_desc from print"),
              QStringList{"mtdo000101prin000701|Objetivo"});
}

} // namespace
} // namespace zk::test
