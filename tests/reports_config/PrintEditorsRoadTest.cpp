/*
 * Works the editors of the standard report sections the way a user would: types into them,
 * previews, saves, and checks both the sample page and the stored values. The fixture seeds a
 * template, two sections and four study columns. In the editor tests, a script queued for the
 * modal window fills it in, then calls Preview to queue a second script just before triggering the
 * preview action. The page texts caught there are compared once the modal call has returned. Saved
 * values are read back through a new editor instance or through print.GetConfigure. The last test
 * drives the print preview window on its own.
 */
#include "data/MethodologyFactory.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/UiHandler.h"
#include "reports/config/forms/frmPrint.h"
#include "reports/config/forms/frmPrintConfigure.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/frmPrintConfigureCabecalho.h"
#include "reports/config/forms/frmPrintConfigureCapa.h"
#include "reports/config/forms/frmPrintConfigureFolhaRosto.h"
#include "reports/config/forms/frmPrintConfigureIndice.h"
#include "reports/config/forms/frmPrintConfigureItem.h"
#include "reports/config/forms/frmPrintConfigureResultados.h"
#include "reports/config/forms/frmPrintConfigureSumario.h"
#include "tests/data/LocaleGuard.h"
#include "tests/reports_config/PrintFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace zk::test {
namespace {

// The first ten characters of each key are the template key: Secao cuts mtdo000001 out of
// mtdo000001prin000101 for prin_prte_fkey, which has to match the row inserted by ModeloDoEstudo.
const QString kCapaRoad = QStringLiteral("mtdo000001prin000101");
const QString kPlanilhasRoad = QStringLiteral("mtdo000001prin000401");
const QString kSumarioRoad = QStringLiteral("mtdo000001prin000201");
const QString kIndiceRoad = QStringLiteral("mtdo000001prin000301");
const QString kResultadosRoad = QStringLiteral("mtdo000001prin000501");
const QString kFolhaRostoRoad = QStringLiteral("mtdo000001prin000801");

// Typed a character at a time with its text, accents included (QTest::keyClicks takes ASCII only).
void Digita(QWidget* widget, const QString& texto) {
    for (const QChar ch : texto)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Each editor opened on its section as the print dialog opens it: modally, with psPkeySecao
// set; edited, previewed, saved and opened again. Every window shown is kept as a picture.
class PrintEditorsRoad : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 1));
        // The template row goes in before the sections that refer to it.
        ModeloDoEstudo();
        Secao(kCapaRoad, "prin0001", 1);
        Secao(kPlanilhasRoad, "prin0004", 4);
        int n = 0;
        for (const char* coluna : {"Desvio", "Causa", "Consequência", "Salvaguardas"}) {
            // n is raised here, before the other uses in the loop. The first column gets sequence
            // 01, key 101 and type esco0000; the fourth gets 04, 104 and esco0003.
            const QString sequen = QString::number(++n).rightJustified(2, u'0');
            Exec(Estudo(),
                 "INSERT INTO EstudoColuna (esco_pkey, esco_estu_Fkey, esco_sequen, "
                 "esco_Descri, esco_tipo_fkey) VALUES (?, '1', ?, ?, ?)",
                 {"1" + sequen, sequen, QString::fromUtf8(coluna),
                  QStringLiteral("esco00%1").arg(n - 1, 2, 10, QChar(u'0'))});
        }
    }

    // Keeps a picture of the window under its name.
    void Foto(QWidget& janela, const QString& nome) {
        QTest::qWait(50);
        const QString arquivo = folder.file(nome + QStringLiteral(".png"));
        ASSERT_TRUE(janela.grab().save(arquivo));
        KeepOutput(arquivo);
    }

    // The next preview window: pictured, its first page's texts kept in textos.
    void Preview(const QString& nome, QStringList& textos) {
        // The script runs after Preview has returned, so nome is captured by value. textos is
        // captured by reference and must outlive the modal call that fills it.
        ui.dialogScripts.push_back([this, nome, &textos](QDialog& dlg) {
            auto& view = dynamic_cast<frmPrintConfigureAnexosView&>(dlg);
            dlg.resize(900, 650);
            Foto(dlg, nome);
            textos = zk::reportprinter::TextsOf(view.vs->page(1));
            return int(QDialog::Rejected);
        });
    }

    // Built with the fixture, before SetUp runs, and kept until the test ends. The widths typed
    // and read back below use the decimal comma, as in "3,5".
    LocaleGuard brasil{LocaleGuard::Brasil()};
};

TEST_F(PrintEditorsRoad, HeaderAndFooter) {
    QStringList amostra;
    {
        // The inner block destroys this editor before a second one is built, so the values checked
        // at the end cannot come from the same window.
        frmPrintConfigureCabecalho frm;
        ui.dialogScripts.push_back([&](QDialog&) {
            // Entries 11 on the right and 8 in the footer are the ones checked by name at the end.
            frm.cboCabecalhoEsquerda->setCurrentIndex(5);
            frm.cboCabecalhoDireita->setCurrentIndex(11);
            frm.cboRodapeMeio->setCurrentIndex(8);
            Foto(frm, "cabecalho-rodape");
            Preview("cabecalho-rodape-visualizar", amostra);
            frm.findChild<QAction*>("RETRATO")->trigger();
            // Only the close action follows the preview, with no save action, yet the next
            // instance is expected to show these choices.
            frm.barra.fechar->trigger();
            return int(frm.result());
        });
        zk::ui::ShowModal(frm);
    }
    EXPECT_TRUE(amostra.contains("Página 1 de 1")) << amostra.join(u'|').toStdString();
    frmPrintConfigureCabecalho frm;
    EXPECT_EQ(frm.cboCabecalhoDireita->currentText(), "Número e Data da Revisão");
    EXPECT_EQ(frm.cboRodapeMeio->currentText(), "Página n / m");
}

TEST_F(PrintEditorsRoad, Cover) {
    QStringList amostra;
    {
        frmPrintConfigureCapa frm;
        frm.psPkeySecao = kCapaRoad;
        ui.dialogScripts.push_back([&](QDialog&) {
            Digita(frm.txtCapa1, "Análise de Riscos");
            Digita(frm.txtCapa2, "Unidade de Destilação");
            Digita(frm.txtCapa3, "Revisão 0");
            Foto(frm, "capa");
            Preview("capa-visualizar", amostra);
            frm.barra.visualizar->trigger();
            frm.barra.salvar->trigger();
            return int(frm.result());
        });
        EXPECT_EQ(zk::ui::ShowModal(frm), QDialog::Accepted);
    }
    // An exact comparison: the sample cover holds the three typed texts in this order and nothing
    // else.
    EXPECT_EQ(amostra, (QStringList{"Análise de Riscos", "Unidade de Destilação", "Revisão 0"}));
    frmPrintConfigureCapa frm;
    frm.psPkeySecao = kCapaRoad;
    // The key is set after construction, so the constructor cannot have loaded this section; the
    // window is shown before its text is read.
    frm.show();
    EXPECT_EQ(frm.txtCapa2->toPlainText(), "Unidade de Destilação");
}

TEST_F(PrintEditorsRoad, PrintedColumns) {
    QStringList amostra;
    {
        frmPrintConfigureItem frm;
        frm.psPkeySecao = kPlanilhasRoad;
        ui.dialogScripts.push_back([&](QDialog&) {
            for (int i = 0; i < frm.lvwColunas->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = frm.lvwColunas->topLevelItem(i);
                item->setCheckState(0, i == 3 ? Qt::Unchecked : Qt::Checked);
                // The click makes the row current, so that the width typed next belongs to it. It
                // is sent to the viewport because that is the widget that receives an item view's
                // mouse events.
                QTest::mouseClick(frm.lvwColunas->viewport(), Qt::LeftButton, {},
                                  frm.lvwColunas->visualItemRect(item).center());
                // Selecting everything makes the typed width replace the one already in the box.
                frm.txtTamanho->selectAll();
                QTest::keyClicks(frm.txtTamanho, i == 0 ? "3,5" : "5");
            }
            Foto(frm, "colunas");
            Preview("colunas-visualizar", amostra);
            frm.barra.visualizar->trigger();
            frm.barra.salvar->trigger();
            return int(frm.result());
        });
        EXPECT_EQ(zk::ui::ShowModal(frm), QDialog::Accepted);
    }
    // Three captions, then one "xxx" for each printed column. Salvaguardas, the unticked fourth
    // column, appears in neither group.
    EXPECT_EQ(amostra, (QStringList{"Desvio", "Causa", "Consequência", "xxx", "xxx", "xxx"}));
    frmPrintConfigureItem frm;
    EXPECT_EQ(frm.lvwColunas->topLevelItem(0)->text(1), "3,5");
    EXPECT_EQ(frm.lvwColunas->topLevelItem(3)->checkState(0), Qt::Unchecked);
}

// The summary, index, results and face-sheet editors as the print dialog opens them: each
// shows its captions, previews what it saved and saves.
TEST_F(PrintEditorsRoad, SectionEditorsFromThePrintDialog) {
    // SetUp already placed sections at orders 1 and 4; these take 2, 3, 5 and 6. They are inserted
    // before the dialog is built, as edita searches its list.
    Secao(kSumarioRoad, "prin0002", 2);
    Secao(kIndiceRoad, "prin0003", 3);
    Secao(kResultadosRoad, "prin0005", 5);
    Secao(kFolhaRostoRoad, "prin0008", 6);
    frmPrint dlg;
    // Selects the section whose key is stored in the item's UserRole data and opens its editor.
    // The key must be in the list: with no match the current item stays, and acEditar acts on that
    // one.
    const auto edita = [&](const QString& chave) {
        for (int i = 0; i < dlg.lvwSecoes->topLevelItemCount(); ++i)
            if (dlg.lvwSecoes->topLevelItem(i)->data(0, Qt::UserRole).toString() == chave)
                dlg.lvwSecoes->setCurrentItem(dlg.lvwSecoes->topLevelItem(i));
        dlg.acEditar->trigger();
    };

    QStringList sumario;
    // One editor script is queued and used up before the next is added, so the preview script that
    // Preview appends from inside it is next in line.
    ui.dialogScripts.push_back([&](QDialog& d) {
        auto& frm = dynamic_cast<frmPrintConfigureSumario&>(d);
        EXPECT_EQ(frm.windowTitle(), "Sumário");
        Digita(frm.txtTitulo, "Sumário do Estudo");
        Digita(frm.txtData, "Emitido em março");
        Foto(frm, "sumario");
        Preview("sumario-visualizar", sumario);
        frm.barra.visualizar->trigger();
        frm.barra.salvar->trigger();
        return int(frm.result());
    });
    edita(kSumarioRoad);
    EXPECT_TRUE(sumario.contains("Sumário do Estudo")) << sumario.join(u'|').toStdString();
    EXPECT_EQ(print.GetConfigure(kSumarioRoad, 6, 1), "Emitido em março");

    QStringList indice;
    ui.dialogScripts.push_back([&](QDialog& d) {
        auto& frm = dynamic_cast<frmPrintConfigureIndice&>(d);
        EXPECT_EQ(frm.windowTitle(), "Configuração do Índice");
        Digita(frm.txtTitulo, "Índice");
        Digita(frm.txtCapitulo, "Capítulo");
        Digita(frm.txtPagina, "Página");
        Digita(frm.txtRevisoes, "Controle de Revisões");
        Foto(frm, "indice");
        Preview("indice-visualizar", indice);
        frm.barra.visualizar->trigger();
        frm.barra.salvar->trigger();
        return int(frm.result());
    });
    edita(kIndiceRoad);
    // The last two texts are not typed above; they are the sample chapter line and page number
    // supplied by the preview.
    for (const char* texto : {"Índice", "Capítulo", "Página", "xxxxxxxxxxxx", "99"})
        EXPECT_TRUE(indice.contains(QString::fromUtf8(texto))) << texto;

    QStringList resultados;
    ui.dialogScripts.push_back([&](QDialog& d) {
        auto& frm = dynamic_cast<frmPrintConfigureResultados&>(d);
        EXPECT_EQ(frm.windowTitle(), "Configuração da Planilha de Resultados");
        // Of the four seeded columns this editor offers two, seen in the preview as Causa and
        // Consequência.
        EXPECT_EQ(frm.lvwColunas->topLevelItemCount(), 2);
        for (int i = 0; i < frm.lvwColunas->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = frm.lvwColunas->topLevelItem(i);
            item->setCheckState(0, Qt::Checked);
            QTest::mouseClick(frm.lvwColunas->viewport(), Qt::LeftButton, {},
                              frm.lvwColunas->visualItemRect(item).center());
            frm.txtTamanho->selectAll();
            QTest::keyClicks(frm.txtTamanho, i == 0 ? "6,5" : "7");
        }
        Digita(frm.txtDescricao, "Medidas Adicionais");
        frm.cboOrientacao->setCurrentIndex(1);
        Foto(frm, "resultados");
        Preview("resultados-visualizar", resultados);
        frm.barra.visualizar->trigger();
        frm.barra.salvar->trigger();
        return int(frm.result());
    });
    edita(kResultadosRoad);
    // Blank texts are dropped so that the comparison covers only what can be read on the page.
    resultados.removeAll(QString());
    EXPECT_EQ(resultados, (QStringList{"SETOR:", "xxx", "DOC. REFERÊNCIA:", "xxx", "Causa",
                                       "Consequência", "xxx", "xxx"}));
    // The description is not among the previewed texts, so its saving is checked in the stored
    // configuration.
    EXPECT_EQ(print.GetConfigure(kResultadosRoad, 29, 1), "Medidas Adicionais");

    QStringList folha;
    ui.dialogScripts.push_back([&](QDialog& d) {
        auto& frm = dynamic_cast<frmPrintConfigureFolhaRosto&>(d);
        EXPECT_EQ(frm.windowTitle(), "Folha de Rosto");
        Digita(frm.Caixa("txtTitulo"), "FOLHA DE ROSTO");
        Digita(frm.Caixa("txtEmpresa"), "Empresa");
        Digita(frm.Caixa("txtMembro"), "Membro");
        Digita(frm.Caixa("txtTamanhoMembro"), "4,5");
        Foto(frm, "folha-rosto");
        Preview("folha-rosto-visualizar", folha);
        frm.barra.visualizar->trigger();
        frm.barra.salvar->trigger();
        // Saving leaves this editor open, so the script has to close it explicitly.
        EXPECT_TRUE(frm.isVisible());
        frm.barra.fechar->trigger();
        return int(frm.result());
    });
    edita(kFolhaRostoRoad);
    for (const char* texto : {"FOLHA DE ROSTO", "Empresa", "Membro", "xx/xx/xx"})
        EXPECT_TRUE(folha.contains(QString::fromUtf8(texto))) << texto;
    EXPECT_EQ(print.GetConfigure(kFolhaRostoRoad, 49, 1), "4,5");
    // One preview for each of the four editors, and no message shown along the way.
    EXPECT_EQ(ui.dialogs.count("frmPrintConfigureAnexosView"), 4);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrintEditorsRoad, PreviewWindow) {
    frmPrintConfigure frm;
    // The cover is drawn straight into the viewer, with no editor and no stored section involved.
    frmPrintConfigureCapa::VisualizaCapa(*frm.vp, "Análise de Riscos", "Unidade", "Revisão 0");
    // Clears a maximised or full-screen state, so that the fixed size applies to the picture.
    frm.setWindowState(Qt::WindowNoState);
    frm.resize(900, 650);
    frm.show();
    QTest::keyClick(frm.vp, Qt::Key_Minus, Qt::KeypadModifier);
    Foto(frm, "impressao");
    // One press of keypad minus takes one step off 100; with a step of 10 the zoom would be 90.
    EXPECT_EQ(frm.vp->Zoom(), 100 - frm.vp->ZoomStep());
}

} // namespace
} // namespace zk::test
