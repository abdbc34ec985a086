/*
 * Takes one custom report section from creation to its printed and Word forms. The fixture seeds a
 * study with a revision and two risk levels and writes a small picture to disk. The test then
 * queues a script in ui.dialogScripts for each modal window before the action that opens it, and
 * the scripts press the buttons. Each stage uses what an earlier one stored: the row saved by the
 * editor is reopened, previewed and exported to PDF, then read from the database and inserted into
 * a Word document. The order of the steps therefore matters.
 */
#include "data/MethodologyFactory.h"
#include "platform/reportprinter/PdfConverter.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "reports/config/forms/frmPrint.h"
#include "reports/config/forms/frmPrintConfigure.h"
#include "reports/config/forms/frmPrintConfigureAnexoAdd.h"
#include "reports/config/forms/frmPrintConfigureNovaSecao.h"
#include "reports/word/clsWord.h"
#include "tests/platform_word/DocxReader.h"
#include "tests/reports_config/PrintFixture.h"
#include "wizard/forms/frmInsereInfoEstudo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace zk::test {
namespace {

// pdfimages' count of the pictures in a PDF.
int FigurasNoPdf(const QString& pdf) {
    const QStringList linhas = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split(u'\n', Qt::SkipEmptyParts);
    // Three non-empty lines give 1; an empty output would give -2, which the max turns into 0.
    return std::max(0, int(linhas.size()) - 2); // two heading lines
}

// A HAZOP study with its risk levels, and a custom section written in the editor with a
// picture and those levels, from the print dialog's "Nova Seção" to the preview and Word.
class PrintContentsRoad : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 1));
        // Emptied first, so that 101 is the only revision whatever rows the model file brought
        // along.
        Exec(Estudo(), "DELETE FROM Revisao");
        Exec(Estudo(), "INSERT INTO Revisao (revi_pkey, revi_sequen) VALUES ('101', '01')");
        Exec(Estudo(), "INSERT INTO EstudoColuna (esco_pkey, esco_estu_Fkey, esco_sequen, "
                       "esco_Descri, esco_tipo_fkey) VALUES ('r1', '1', '11', 'Risco', "
                       "'esco0011')");
        // Both levels hang on column r1 through coca_esco_fkey. The editor is expected to write
        // them as number, name and description, so r1a becomes "1 - Tolerável: Sem ação".
        Exec(Estudo(), "INSERT INTO ColunaCategorias (coca_pkey, coca_esco_fkey, coca_cate, "
                       "coca_deno, coca_descri) VALUES ('r1a', 'r1', '1', 'Tolerável', "
                       "'Sem ação'), ('r1b', 'r1', '2', 'Moderado', 'Ação planejada')");
        QImage img(120, 60, QImage::Format_RGB32);
        img.fill(QColor(200, 30, 30));
        figura = folder.file("logo-unidade.png");
        ASSERT_TRUE(img.save(figura, "PNG"));
    }

    // The short wait lets pending layout and paint events run before the window is grabbed. A
    // failed ASSERT leaves only this method: the calling script goes on, with the failure
    // recorded.
    void Foto(QWidget& janela, const QString& nome) {
        QTest::qWait(30);
        const QString arquivo = folder.file(nome + QStringLiteral(".png"));
        ASSERT_TRUE(janela.grab().save(arquivo));
        KeepOutput(arquivo);
    }

    // Path of the picture written by SetUp, given later as the answer to the editor's file dialog.
    QString figura;
};

TEST_F(PrintContentsRoad, ACustomSectionWithAPictureAndTheRiskLevels) {
    frmPrint frm;
    ui.dialogScripts.push_back([&](QDialog& d) {
        // The cast is to a reference, so a window of another type throws std::bad_cast here.
        auto& nova = dynamic_cast<frmPrintConfigureNovaSecao&>(d);
        Foto(nova, "adicionar-secao");
        nova.cmdADDSecao->click();
        return nova.result();
    });
    ui.dialogScripts.push_back([&](QDialog& d) {
        auto& editor = dynamic_cast<frmPrintConfigureAnexoAdd&>(d);
        editor.txtTitulo->setPlainText("Critérios de Risco");
        editor.cboOrientacao->setCurrentIndex(0);
        editor.chkIndice->setChecked(true);
        editor.rtbTexto->setPlainText("Matriz adotada no estudo:");
        // setPlainText leaves the cursor at the start; without this move the picture and the
        // levels would go in before the sentence.
        editor.rtbTexto->moveCursor(QTextCursor::End);
        ui.fileAnswers.push_back(figura);
        editor.findChild<QAction*>("PICTURE")->trigger();
        // Queued at the front because the SYSDATA action opens its window while this script is
        // still running, and that window must get this script next.
        ui.dialogScripts.push_front([&](QDialog& i) {
            auto& info = dynamic_cast<frmInsereInfoEstudo&>(i);
            info.lstInformacoes->setCurrentRow(2);
            Foto(info, "inserir-informacoes");
            info.cmdRetorna->click();
            return info.result();
        });
        editor.findChild<QAction*>("SYSDATA")->trigger();
        editor.resize(700, 520);
        Foto(editor, "secao-personalizada");
        editor.cmdOk->click();
        return editor.result();
    });
    frm.acNovo->trigger();
    EXPECT_EQ(ui.dialogs, (QStringList{"frmPrintConfigureNovaSecao", "frmPrintConfigureAnexoAdd",
                                       "frmInsereInfoEstudo"}));
    ASSERT_EQ(frm.lvwSecoes->topLevelItemCount(), 1);
    QTreeWidgetItem* item = frm.lvwSecoes->topLevelItem(0);
    EXPECT_EQ(item->text(0), "Critérios de Risco");
    EXPECT_EQ(item->foreground(0).color(), QColor(0, 0, 255));
    Foto(frm, "impressao-lista");

    // Opened again from the list, it holds what was written.
    ui.dialogScripts.push_back([&](QDialog& d) {
        auto& editor = dynamic_cast<frmPrintConfigureAnexoAdd&>(d);
        EXPECT_EQ(editor.psPkey, "mtdo000101prin000701");
        // QTextEdit gives an embedded picture as the single character U+FFFC in its plain text, so
        // this checks the picture's place as well as the wording.
        EXPECT_EQ(editor.rtbTexto->toPlainText(),
                  QStringLiteral("Matriz adotada no estudo:%1\n1 - Tolerável: Sem ação\n"
                                 "2 - Moderado: Ação planejada\n")
                      .arg(QChar(QChar::ObjectReplacementCharacter)));
        editor.cmdCancelar->click();
        return editor.result();
    });
    frm.lvwSecoes->setCurrentItem(item);
    frm.acEditar->trigger();

    // The preview: the text on the page, the picture in its PDF.
    QString pdf;
    QStringList textos;
    ui.dialogScripts.push_back([&](QDialog& d) {
        auto& preview = dynamic_cast<frmPrintConfigure&>(d);
        textos = zk::reportprinter::TextsOf(preview.vp->page(1));
        // Set only inside the script, so a path still empty after the click means that the preview
        // never opened.
        pdf = folder.file("secao-personalizada.pdf");
        zk::reportprinter::PdfConverter::Convert(*preview.vp, pdf);
        preview.resize(900, 650);
        Foto(preview, "secao-personalizada-visualizar");
        return int(QDialog::Accepted);
    });
    frm.cmdImprimir->click();
    ASSERT_FALSE(pdf.isEmpty());
    KeepOutput(pdf);
    EXPECT_TRUE(textos.join(u'\n').contains("2 - Moderado: Ação planejada"))
        << textos.join(u'|').toStdString();
    EXPECT_TRUE(PdfText(pdf).contains("1 - Tolerável: Sem ação"));
    EXPECT_EQ(FigurasNoPdf(pdf), 1);

    // Word: the stored body with its picture embedded, as an office suite lays it out.
    const QString corpo = QString::fromUtf8(
        Valor(Estudo(), "select prin_rtf from print where prin_pkey = 'mtdo000101prin000701'")
            .toByteArray());
    clsWord word;
    word.StartDoc(1);
    word.InsertFile(corpo, false);
    const QString docx = folder.file("secao-personalizada.docx");
    ASSERT_TRUE(word.SaveAs(docx));
    KeepOutput(docx);
    Docx pacote(docx);
    ASSERT_TRUE(pacote.opened);
    // A docx package keeps its embedded pictures under word/media/, so one entry there means the
    // picture travels inside the document.
    EXPECT_EQ(pacote.entries.filter("word/media/").size(), 1);
    ASSERT_TRUE(HasOfficeConverter());
    const QString convertido =
        ConvertWithOffice(docx, folder.path(), QStringLiteral("pdf"), QStringLiteral("pdf"));
    ASSERT_FALSE(convertido.isEmpty());
    KeepOutput(convertido);
    EXPECT_TRUE(PdfText(convertido).contains("2 - Moderado: Ação planejada"));
    EXPECT_EQ(FigurasNoPdf(convertido), 1);
}

} // namespace
} // namespace zk::test
