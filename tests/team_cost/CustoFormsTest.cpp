/*
 * Drives the team cost windows as widgets: the list of analyses, the header dialog and the two
 * cost sheets. Dialog scripts and message answers are queued in the ui handler before the click
 * that needs them, since the dialog or question is dealt with inside that click. A sheet outlives
 * the window that opened it and is found again by form name, so tests pass from window to sheet
 * through Aberta. Cells are filled by raising the grid's signals, without key events.
 */
#include "data/cls_Database.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "shell/cls_Zuv.h"
#include "team_cost/forms/frmCusto.h"
#include "team_cost/forms/frmCustoNovo.h"
#include "team_cost/forms/frmCustoPessoas.h"
#include "tests/data/LocaleGuard.h"
#include "tests/support/ZuvFixture.h"
#include "tests/team_cost/TextoVisto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class CustoJanelas : public zk::test::ZuvFixture {
protected:
    void TearDown() override {
        for (const char* nome : {"frmCustoOrganizacao", "frmCustoPessoas"})
            if (frmCustoPlanilha* p = frmCustoPlanilha::Aberta(QString::fromLatin1(nome)))
                p->Descarta();
        // Widgets waiting for deletion are destroyed here, before the base TearDown resets the
        // global objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ZuvFixture::TearDown();
    }

    // Scripts the header dialog: fills the fields and presses Salvar.
    void ResponderCabecalho(const QString& empresa, const QString& planta) {
        // The script captures copies, as it runs after this function has returned, when the dialog
        // opens.
        ui.dialogScripts.push_back([=](QDialog& dlg) {
            dlg.findChild<QLineEdit*>("txtEmpresa")->setText(empresa);
            dlg.findChild<QLineEdit*>("txtPlanta")->setText(planta);
            QTest::mouseClick(dlg.findChild<QPushButton*>("cmdSalvar"), Qt::LeftButton);
            return dlg.result();
        });
    }

    static void Clica(QWidget& w, const char* botao) {
        QTest::mouseClick(w.findChild<QPushButton*>(botao), Qt::LeftButton);
    }

    // What the grid raises when the user commits a text into a cell.
    static bool Digita(frmCustoPlanilha& p, int row, int col, const QString& texto) {
        // The grid's signals take their arguments by reference, so row, column, text and answer
        // each need a variable that a handler can change.
        qint16 r = static_cast<qint16>(row), c = static_cast<qint16>(col);
        QString antes = p.flxItem->jvk_GetValue(r, c);
        bool confirm = true;
        emit p.flxItem->jvkBeforeEditTextBox(r, c, antes, confirm);
        // A cell that opens no editor, such as those of the Sub-Total row, ends here and its text
        // is never validated.
        if (!confirm)
            return false;
        QString s = texto;
        emit p.flxItem->jvkValidateTextBox(r, c, s, confirm);
        // Writes s, not texto, because the validation may have rewritten the text.
        if (confirm)
            p.flxItem->jvk_SetValue(r, c, s);
        return confirm;
    }

    // The list shows the newest analysis first: with '0001' and '0002' present, indice 0 is '0002'
    // and 1 is '0001'.
    frmCustoPlanilha* AbrePessoas(frmCusto& janela, int indice) {
        janela.cboAnalises->setCurrentIndex(indice);
        Clica(janela, "cmdConfigurar");
        return frmCustoPlanilha::Aberta(QStringLiteral("frmCustoPessoas"));
    }

    LocaleGuard guard{LocaleGuard::Brasil()};
};

TEST_F(CustoJanelas, TypedRowsAreSavedReopenedAndMakeTheAnalysisTotal) {
    // A QPointer turns null when the window is deleted, which is how the test sees it go.
    QPointer<frmCusto> janela = new frmCusto;
    janela->show();
    EXPECT_EQ(janela->windowTitle(), QString::fromUtf8("Análise de Custo do Estudo"));
    EXPECT_TRUE(janela->optCustoPessoas->isChecked());
    // The blank after "Unidade 1" is there on purpose: the list's text below must come without it.
    ResponderCabecalho("ACME", "Unidade 1 ");
    Clica(*janela, "cmdNova");
    ASSERT_EQ(janela->cboAnalises->count(), 1);
    EXPECT_EQ(janela->cboAnalises->currentText(), "0001 - ACME - Unidade 1");
    EXPECT_EQ(Visto(janela->panTotal->text()), "R$ 0,00");

    Clica(*janela, "cmdConfigurar");
    // Carries out the window's pending deletion; until then the pointer would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull()) << "the analyses window closes after opening a sheet";
    frmCustoPlanilha* folha = frmCustoPlanilha::Aberta(QStringLiteral("frmCustoPessoas"));
    ASSERT_NE(folha, nullptr);
    EXPECT_EQ(folha->psPkeyCusto, "0001");
    EXPECT_EQ(folha->windowTitle(),
              QString::fromUtf8("Custo das pessoas que participam do estudo "));
    EXPECT_EQ(folha->flxItem->jvk_Rows(), 2) << "the header and the Sub-Total row";
    EXPECT_EQ(folha->flxItem->jvk_GetValue(1, 1), "Sub-Total");
    EXPECT_EQ(folha->flxItem->jvk_oFlexGrid->TextMatrix(0, 13), "Total Parcial");

    // Each new row goes in above the Sub-Total, which moves from row 1 to row 3.
    ASSERT_TRUE(folha->AddRow(true));
    ASSERT_TRUE(folha->AddRow(true));
    // Row 1 makes 10 x 150 = 1500 in column 4, and the 200 in column 5 brings its total to 1700.
    // Row 2 has its "abc" refused and counts only 0,5, so the Sub-Total is 1700,50.
    EXPECT_TRUE(Digita(*folha, 1, 1, "Eng. de processo"));
    EXPECT_TRUE(Digita(*folha, 1, 2, "10"));
    EXPECT_TRUE(Digita(*folha, 1, 3, "150"));
    EXPECT_TRUE(Digita(*folha, 1, 5, "200"));
    EXPECT_FALSE(Digita(*folha, 2, 3, "abc"));
    EXPECT_TRUE(Digita(*folha, 2, 12, "0,5"));
    EXPECT_FALSE(Digita(*folha, 3, 2, "1")) << "the Sub-Total row opens no editor";
    EXPECT_EQ(Visto(folha->flxItem->jvk_GetValue(1, 4)), "R$ 1.500,00");
    EXPECT_EQ(Visto(folha->flxItem->jvk_GetValue(1, 13)), "R$ 1.700,00");
    EXPECT_EQ(Visto(folha->flxItem->jvk_GetValue(3, 13)), "R$ 1.700,50");
    EXPECT_EQ(folha->flxItem->jvk_GetValue(2, 0), "2");

    ASSERT_TRUE(folha->SalvaCusto());
    folha->close();
    // Deletes the closed sheet now, so that opening it again reads the saved rows and not a
    // leftover window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ui.messages.isEmpty()) << "a saved sheet closes without asking";

    janela = new frmCusto;
    folha = AbrePessoas(*janela, 0);
    ASSERT_NE(folha, nullptr);
    folha->show();
    // The header, the two items and the Sub-Total.
    ASSERT_EQ(folha->flxItem->jvk_Rows(), 4);
    EXPECT_EQ(folha->flxItem->jvk_GetValue(1, 1), "Eng. de processo");
    EXPECT_EQ(folha->flxItem->jvk_GetValue(2, 12), "0,5");
    const QString subTotal = folha->flxItem->jvk_GetValue(3, 13);

    auto* outra = new frmCusto;
    outra->cboAnalises->setCurrentIndex(0);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the test raises it.
    emit outra->cboAnalises->activated(0);
    EXPECT_EQ(outra->panTotal->text(), subTotal);
    // CustoTotal gives plain text with four decimals and a point whatever the locale, while the
    // panel shows the formatted currency.
    EXPECT_EQ(outra->CustoTotal("0001"), "1700.5000");
    outra->close();
}

TEST_F(CustoJanelas, AsksBeforeDroppingUnsavedEditsAndReloadsForAnotherAnalysis) {
    ASSERT_TRUE(gZuv->Database.sqlExec(
        "INSERT INTO Custos VALUES ('0001','A','x',''), ('0002','B','y','')"));
    ASSERT_TRUE(gZuv->Database.sqlExec(
        "INSERT INTO custos_pessoas (cupe_pkey, cupe_cuto_fkey, cupe_sequen, cupe_desc) "
        "VALUES ('000101','0001','01','da primeira')"));
    auto* janela = new frmCusto;
    frmCustoPlanilha* folha = AbrePessoas(*janela, 0); // "0002", newest first
    ASSERT_NE(folha, nullptr);
    folha->show();
    // An added row is enough to count as an unsaved edit, even with nothing typed in it.
    ASSERT_TRUE(folha->AddRow(true));

    ui.messageAnswers.push_back(zk::ui::vbNo);
    EXPECT_FALSE(folha->close());
    // It names the analysis and the sheet, which belong to no study.
    EXPECT_EQ(ui.lastPrompt(),
              QString::fromUtf8("Atenção, os dados de 'Custo das pessoas que participam do "
                                "estudo' da Análise de Custo '0002 - B - y' não foram salvos. "
                                "Deseja sair mesmo assim ?"));

    // The first window closed itself when it opened the sheet, so another analysis needs a new
    // one. The Yes queued below lets the unsaved row go, and the same sheet object is then loaded
    // with '0001'.
    janela = new frmCusto;
    ui.messageAnswers.push_back(zk::ui::vbYes);
    EXPECT_EQ(AbrePessoas(*janela, 1), folha) << "one people sheet, reloaded";
    EXPECT_EQ(folha->psPkeyCusto, "0001");
    // The header, the one item inserted above and the Sub-Total: the row added under '0002' has
    // not come along.
    ASSERT_EQ(folha->flxItem->jvk_Rows(), 3);
    EXPECT_EQ(folha->flxItem->jvk_GetValue(1, 1), "da primeira");
    EXPECT_FALSE(folha->Planilha().Alterada());

    // The sheet is about to be deleted, and folha would then dangle; this pointer turns null and
    // can still be tested.
    QPointer<frmCustoPlanilha> vigia = folha;
    janela = new frmCusto;
    janela->cboAnalises->setCurrentIndex(1);
    ui.messageAnswers.push_back(zk::ui::vbYes);
    Clica(*janela, "cmdExcluir");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vigia.isNull()) << "deleting an analysis closes its sheet";
    // The items must go with their analysis; '0002' stays as the one left in the list.
    EXPECT_EQ(gZuv->Database.GetField("count(*)", "custos_pessoas", {}), "0");
    EXPECT_EQ(janela->cboAnalises->count(), 1);
    janela->close();
}

TEST_F(CustoJanelas, RemovesTheCurrentRowAfterTheQuestionAndRenumbers) {
    ASSERT_TRUE(gZuv->Database.sqlExec("INSERT INTO Custos VALUES ('0001','A','x','')"));
    // The same steps run on both sheets, and the address of the definition tells which one is
    // under test.
    for (const auto* def : {&DefinicaoCustoOrganizacao(), &DefinicaoCustoPessoas()}) {
        SCOPED_TRACE(def->nomeForm);
        auto* janela = new frmCusto;
        janela->cboAnalises->setCurrentIndex(0);
        (def == &DefinicaoCustoPessoas() ? janela->optCustoPessoas : janela->optCustoOrganizacao)
            ->setChecked(true);
        Clica(*janela, "cmdConfigurar");
        frmCustoPlanilha* folha = frmCustoPlanilha::Aberta(QString::fromLatin1(def->nomeForm));
        ASSERT_NE(folha, nullptr);
        folha->show();
        // A sheet with no product column (colProduto below zero) takes plain amounts from column
        // 2. In the other one, columns 2 and 3 are multiplied, so column 5 is used.
        const int valor = def->colProduto < 0 ? 2 : 5; // an amount added as it is
        for (int i = 1; i <= 3; ++i) {
            ASSERT_TRUE(folha->AddRow(true));
            ASSERT_TRUE(Digita(*folha, i, valor, QString::number(i)));
        }
        // The rows hold 1, 2 and 3. Without the second, the old third row becomes number 2 and
        // keeps its 3, and the Sub-Total moves up to row 3 with 1 + 3 = 4.
        folha->flxItem->jvk_oFlexGrid->setRow(2);
        ui.messageAnswers.push_back(zk::ui::vbYes);
        ASSERT_TRUE(folha->Remover());
        // The organization sheet puts the item's number in quotes, the people sheet does not.
        const QString pergunta = def == &DefinicaoCustoPessoas()
                                     ? "Voce deseja Remover o item 2 ?"
                                     : "Voce deseja Remover o item '2' ?";
        EXPECT_EQ(ui.lastPrompt(),
                  pergunta + QString::fromUtf8("\nAtenção, Esta operação é IRREVERSSÍVEL!"));
        EXPECT_EQ(folha->flxItem->jvk_GetValue(2, 0), "2");
        EXPECT_EQ(folha->flxItem->jvk_GetValue(2, valor), "3");
        EXPECT_EQ(Visto(folha->flxItem->jvk_GetValue(3, def->colParcial)), "R$ 4,00");
        // A removal can't be undone, in keeping with the warning in the question.
        EXPECT_FALSE(folha->Planilha().PodeVoltar());

        folha->flxItem->jvk_oFlexGrid->setRow(3);
        // The count shows that the refusal is silent: no question is asked, and so no answer is
        // queued.
        const int perguntas = ui.messages.size();
        EXPECT_FALSE(folha->Remover()) << "the Sub-Total row is not removed";
        EXPECT_EQ(ui.messages.size(), perguntas);
        // The sheet still has unsaved changes; dropping it this way asks nothing before the next
        // pass.
        folha->Descarta();
    }
}

TEST_F(CustoJanelas, RefusesABlankCompanyOrProjectAndKeepsTheKeyOnEdit) {
    frmCustoNovo dlg;
    // The project is filled in, so the refusal can come only from the company, whose two blanks
    // count as empty.
    ui.dialogScripts.push_back([](QDialog& d) {
        d.findChild<QLineEdit*>("txtEmpresa")->setText("  ");
        d.findChild<QLineEdit*>("txtPlanta")->setText("P");
        Clica(d, "cmdSalvar");
        return d.result();
    });
    zk::ui::ShowModal(dlg);
    EXPECT_FALSE(dlg.pbEfetuouOperacao);
    EXPECT_EQ(ui.lastPrompt(), "Preencha os campos.");
    EXPECT_EQ(gZuv->Database.GetField("count(*)", "Custos", {}), "0");

    ASSERT_TRUE(gZuv->Database.sqlExec("INSERT INTO Custos VALUES ('0007','A','x','d')"));
    frmCustoNovo edita;
    // A key set before the dialog opens makes it edit that analysis: the script finds "A" already
    // loaded. With an empty key it would add a new one.
    edita.psPkey = "0007";
    ui.dialogScripts.push_back([](QDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>("txtEmpresa")->text(), "A");
        // The apostrophe would end a text literal in SQL, so it has to reach the table unharmed.
        d.findChild<QLineEdit*>("txtEmpresa")->setText("B'C");
        Clica(d, "cmdSalvar");
        return d.result();
    });
    zk::ui::ShowModal(edita);
    EXPECT_TRUE(edita.pbEfetuouOperacao);
    EXPECT_TRUE(edita.psPkey.isEmpty()) << "the next opening is a new analysis";
    EXPECT_EQ(gZuv->Database.GetField("cuto_empresa", "Custos", "cuto_pkey = '0007'"), "B'C");
}

} // namespace
