/*
 * Walks through the page-layout dialogs in one pass on a seeded study, then prints the resulting
 * header and footer to a three-page PDF and to a Word file. Dialogs opened by the code under test
 * are driven by callbacks queued in ui.dialogScripts, so each callback has to be pushed before the
 * click or call that opens its dialog. The steps build on each other: the margins saved through
 * the dialog are read back when the preview is laid out. The closing queries compare the stored
 * rows with what was typed.
 */
#include "platform/reportprinter/PdfConverter.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/forms/frmPrintConfigureAnexosView.h"
#include "reports/config/forms/frmPrintConfigureCabecalhoRodapePicture.h"
#include "reports/config/forms/frmPrintConfigureMargem.h"
#include "reports/config/forms/frmPrintFormat.h"
#include "reports/config/forms/mod_Print.h"
#include "reports/engine/mod_Print.h"
#include "reports/word/clsWord.h"
#include "tests/data/LocaleGuard.h"
#include "tests/platform_word/DocxReader.h"
#include "tests/reports_config/PrintFixture.h"

#include <QDateTime>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace zk::test {
namespace {

// The page-layout dialogs as the print dialog and the section editors open them: a format set
// and saved, margins typed, previewed and saved, a logo size saved, and the header and footer
// previewed and written to PDF and Word. Windows and files are kept under ZUVKEL_KEEP_OUTPUT.
class PrintLayoutRoad : public PrintFixture {
protected:
    // Replaces the study, company and revision rows, so the fixture's own data cannot mix into the
    // printed text. The section row comes last and gives the font dialog an existing section to
    // attach area 23 to.
    void SetUp() override {
        PrintFixture::SetUp();
        Exec(Estudo(), "DELETE FROM Estudo");
        // This logo and the company's below are both needed, because the Word file is later
        // expected to contain exactly two pictures.
        Exec(Estudo(),
             "INSERT INTO Estudo (estu_Pkey, estu_empresa, estu_planta, estu_numRel, "
             "estu_logotipo) VALUES ('1', 'Contratante SA', 'Planta Norte', 'RT-7', ?)",
             {PngPicture(240, 120)});
        Exec(Estudo(), "DELETE FROM DadosUsuario");
        Exec(Estudo(),
             "INSERT INTO DadosUsuario (daus_Pkey, daus_nome, daus_logotipo) VALUES (1, "
             "'Contratada Ltda', ?)",
             {PngPicture(90, 90)});
        Exec(Estudo(), "DELETE FROM Revisao");
        // Key 101 is the revision passed to ImprimeCabecalhoRodape. Its closing date of 5 March
        // 2024 is what the pages must show as 05/03/2024.
        Exec(Estudo(),
             "INSERT INTO Revisao (revi_pkey, revi_sequen, revi_dtFechado) VALUES "
             "('101', '01', ?)",
             {QDateTime(QDate(2024, 3, 5), QTime())});
        // Pairs of position and content type. The position also serves as the row key, so the six
        // rows cannot collide.
        const char* vagas[][2] = {{"01", "prcr0006"}, {"02", "prcr0001"}, {"03", "prcr0011"},
                                  {"04", "prcr0003"}, {"05", "prcr0008"}, {"06", "prcr0007"}};
        for (const auto& s : vagas)
            Exec(Estudo(),
                 "INSERT INTO Print_CabecalhoRodape (prcr_pkey, prcr_posicao, prcr_tipo_fkey) "
                 "VALUES (?, ?, ?)",
                 {s[0], s[0], s[1]});
        Secao(kItens, "prin0004", 1);
    }

    // Waits 20 ms with the event loop running, so that pending layout and paint events are handled
    // before the window is grabbed.
    static void Guarda(QWidget& janela, const QString& nome) {
        QTest::qWait(20);
        const QString path = dir().filePath(nome + QStringLiteral(".png"));
        janela.grab().save(path);
        KeepOutput(path);
    }
    // A function-local static, so the static Guarda and the test body share one folder. It is
    // created on first use and deleted when the program ends.
    static QTemporaryDir& dir() {
        static QTemporaryDir d;
        return d;
    }

    // Ten characters of template key, eight of section type (prin0004) and a two-digit sequence
    // (01).
    static inline const QString kItens = QStringLiteral("mtdo000001prin000401");
    // The typed numbers use a decimal comma. As a member, the guard is in force before SetUp runs
    // and until the fixture is destroyed.
    LocaleGuard brasil{LocaleGuard::Brasil()};
};

TEST_F(PrintLayoutRoad, FormatsMarginsLogosAndTheOverlay) {
    // The worksheet-columns editor's font button for area 23.
    ui.dialogScripts.push_back([](QDialog& dlg) {
        // The second alignment entry is chosen here, and the stored prcf_FontAlin is expected to
        // be 2 at the end. Returning dlg.result() passes on the outcome of the OK click instead of
        // a fixed answer.
        auto& frm = static_cast<frmPrintFormat&>(dlg);
        frm.mnuAlinhamento->actions()[1]->trigger();
        Guarda(frm, QStringLiteral("frmPrintFormat"));
        QTest::mouseClick(frm.cmdOK, Qt::LeftButton);
        return dlg.result();
    });
    EXPECT_TRUE(mod_Print::ConfiguraFonteArea(kItens, true, true, true, 23));

    // The print dialog's margins button: typed, previewed, saved.
    {
        frmPrintConfigureMargem margens;
        margens.show();
        margens.txtSuperior->setText(QStringLiteral("3"));
        margens.txtInferior->setText(QStringLiteral("2,5"));
        margens.txtEsquerda->setText(QStringLiteral("2"));
        margens.txtDireita->setText(QStringLiteral("2"));
        Guarda(margens, QStringLiteral("frmPrintConfigureMargem"));
        // Only the nested preview goes through the script queue; the margins window is shown
        // directly and typed into. Rejecting the preview must leave the margins window usable,
        // since its OK button is clicked next.
        ui.dialogScripts.push_back([](QDialog& dlg) {
            Guarda(dlg, QStringLiteral("frmPrintConfigureAnexosView-margens"));
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(margens.cmdPreviw, Qt::LeftButton);
        QTest::mouseClick(margens.cmdOK, Qt::LeftButton);
        EXPECT_FALSE(margens.isVisible());
    }

    // The header and footer editor's logo button for the user company's logo.
    {
        frmPrintConfigureCabecalhoRodapePicture logo;
        // The same number that Logotipo::DoEstudo takes below to load the company's logo.
        logo.pTipoLogotipo = 2;
        logo.show();
        logo.txtLargura->setText(QStringLiteral("3"));
        logo.txtAltura->setText(QStringLiteral("1,5"));
        Guarda(logo, QStringLiteral("frmPrintConfigureCabecalhoRodapePicture"));
        QTest::mouseClick(logo.cmdOk, Qt::LeftButton);
        EXPECT_FALSE(logo.isVisible());
    }

    // The header and footer editor's preview: three pages with the stored margins, then the
    // overlay, superseded to show the stamp.
    cls_Database& db = Estudo();
    // Both logos are loaded once and handed to the PDF and the Word output alike.
    const Logotipo estudo = Logotipo::DoEstudo(db, 1);
    const Logotipo usuario = Logotipo::DoEstudo(db, 2);
    const QString pdf = dir().filePath(QStringLiteral("cabecalho-rodape-estrada.pdf"));
    // The conversion runs inside the script because view.vs is reached through the open preview
    // dialog. Capturing pdf by reference works since the path outlives the call to Visualiza.
    ui.dialogScripts.push_back([&](QDialog& dlg) {
        auto& view = static_cast<frmPrintConfigureAnexosView&>(dlg);
        view.resize(900, 1000);
        Guarda(view, QStringLiteral("frmPrintConfigureAnexosView-cabecalho"));
        zk::reportprinter::PdfConverter::Convert(*view.vs, pdf);
        return int(QDialog::Rejected);
    });
    // StartDocument opens page one and the two NewPage calls add the others, giving three. The
    // header and footer are drawn after EndDocument, when the total needed for "Página 1 de 3" is
    // known.
    frmPrintConfigureAnexosView::Visualiza([&](zk::reportprinter::ReportPrinter& vs) {
        vs.SetOrientation(0);
        vs.StartDocument();
        // Margins 1 to 4 are top, bottom, left and right. GetMargin returns text in the current
        // locale, such as "2,5" for the bottom, so it is converted before the printer receives it.
        vs.SetMarginTop(MedidaCentimetros::TextoImpressora(print.GetMargin(1)));
        vs.SetMarginBottom(MedidaCentimetros::TextoImpressora(print.GetMargin(2)));
        vs.SetMarginLeft(MedidaCentimetros::TextoImpressora(print.GetMargin(3)));
        vs.SetMarginRight(MedidaCentimetros::TextoImpressora(print.GetMargin(4)));
        vs.NewPage();
        vs.NewPage();
        vs.EndDocument();
        mod_Print::ImprimeCabecalhoRodape(&vs, QStringLiteral("101"), usuario, estudo, true,
                                          nullptr, 2);
    });
    KeepOutput(pdf);
    for (int i = 1; i <= 3; ++i) {
        const QString texto = PdfPageText(pdf, i);
        EXPECT_TRUE(texto.contains(QStringLiteral("Página %1 de 3").arg(i))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Revisão Superada")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Rev-0-05/03/2024")));
    }

    clsWord word;
    word.StartDoc(1);
    // The same routine serves both outputs: here the printer is null and the Word document is
    // given, the reverse of the preview call.
    mod_Print::ImprimeCabecalhoRodape(nullptr, QStringLiteral("101"), usuario, estudo, true, &word,
                                      2);
    const QString docx = dir().filePath(QStringLiteral("cabecalho-rodape-estrada.docx"));
    // Stops the test on failure, because the picture count below has to open this file.
    ASSERT_TRUE(word.SaveAs(docx));
    KeepOutput(docx);
    EXPECT_EQ(Docx(docx).entries.filter(QStringLiteral("word/media/")).size(), 2);

    EXPECT_EQ(Linhas(Estudo(), "select prcf_FontAlin from print_configureFont"), QStringList{"2"});
    // Ordered by type key, the rows are top, bottom, left and right. The "2,5" typed for the
    // bottom is stored as the number 2.5.
    EXPECT_EQ(Linhas(Estudo(), "select prcp_tamanho from Print_ConfigurePagina order by "
                               "prcp_tipo_fkey"),
              (QStringList{"3", "2.5", "2", "2"}));
    EXPECT_EQ(Linhas(Estudo(), "select prcl_Largura, prcl_Altura from Print_ConfigureLogotipo"),
              QStringList{"3|1.5"});
    EXPECT_TRUE(ui.messages.isEmpty());
}

} // namespace
} // namespace zk::test
