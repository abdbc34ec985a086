/*
 * Drives the print preview window with a three-page document: keys sent to different focus
 * targets, window resizes and conversion to PDF. Each test gets a new window whose document SetUp
 * has already finished, so the tests only navigate, measure or convert it. The window is never
 * shown except in the resize test, which needs real geometry.
 */
#include "platform/reportprinter/ReportPrinter.h"
#include "reports/config/forms/frmPrintConfigure.h"
#include "tests/reports_config/PrintFixture.h"

#include <QFileInfo>
#include <QTest>
#include <QTextEdit>

namespace zk::test {
namespace {

class PrintPreviewWindow : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        frm.vp->StartDocument();
        for (int i = 1; i <= 3; ++i) {
            // StartDocument already provides the first page, so a break is needed only before
            // pages 2 and 3. The key table relies on page 3 being the last.
            if (i > 1)
                frm.vp->NewPage();
            frm.vp->AddParagraph(QStringLiteral("Página %1").arg(i));
        }
        frm.vp->EndDocument();
    }

    frmPrintConfigure frm;
};

TEST_F(PrintPreviewWindow, KeysPageAndZoomWhateverHasTheFocus) {
    // pagina and zoom are the state after the key, and each row continues from the one before. The
    // page goes 2, 3, 3, 2 and then stays; the zoom goes 100, 125, 100, 75 in steps of 25.
    struct Tecla {
        const char* nome;
        int tecla;
        Qt::KeyboardModifiers mods;
        int pagina;
        int zoom;
    } teclas[] = {
        {"page down", Qt::Key_PageDown, Qt::NoModifier, 2, 100},
        {"shift+page down as page down", Qt::Key_PageDown, Qt::ShiftModifier, 3, 100},
        {"page down on the last page", Qt::Key_PageDown, Qt::NoModifier, 3, 100},
        {"page up", Qt::Key_PageUp, Qt::NoModifier, 2, 100},
        {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, 2, 125},
        {"main keyboard plus ignored", Qt::Key_Plus, Qt::NoModifier, 2, 125},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, 2, 100},
        {"main keyboard minus ignored", Qt::Key_Minus, Qt::NoModifier, 2, 100},
        {"ctrl+keypad minus", Qt::Key_Minus, Qt::KeypadModifier | Qt::ControlModifier, 2, 75},
    };
    frm.vp->SetZoomStep(25);
    frm.vp->SetZoom(100);
    for (QWidget* alvo : {static_cast<QWidget*>(frm.vp), static_cast<QWidget*>(frm.rtbTexto),
                          static_cast<QWidget*>(&frm)}) {
        // A pass ends on page 2 at 75 percent, so both are reset before the next target starts the
        // table again.
        frm.vp->SetPreviewPage(1);
        frm.vp->SetZoom(100);
        for (const Tecla& t : teclas) {
            SCOPED_TRACE(t.nome);
            QTest::keyClick(alvo, Qt::Key(t.tecla), t.mods);
            EXPECT_EQ(frm.vp->PreviewPage(), t.pagina);
            EXPECT_EQ(frm.vp->Zoom(), t.zoom);
        }
    }
    // The main keyboard's plus and minus went on to the control that had the focus.
    EXPECT_EQ(frm.rtbTexto->toPlainText(), "+-");
}

TEST_F(PrintPreviewWindow, LaysItsControlOutOnEveryResize) {
    EXPECT_EQ(frm.windowTitle(), "Impressão");
    EXPECT_TRUE(frm.rtbTexto->isHidden());
    EXPECT_EQ(frm.vp->x(), 0);
    EXPECT_TRUE(frm.windowState().testFlag(Qt::WindowMaximized));
    // Leaves the maximised state first, so that the size passed to resize is the one that counts.
    frm.setWindowState(Qt::WindowNoState);
    frm.show();
    // Twips per pixel, with 1440 twips to the inch: 15 at 96 dpi.
    const double twips = 1440.0 / frm.logicalDpiX();
    frm.resize(1000, 700);
    // At 96 dpi, 700 pixels are 10500 twips; less 600 that is 9900, or 660 pixels. The tolerance
    // of two pixels absorbs rounding.
    EXPECT_NEAR(frm.vp->height() * twips, 700 * twips - 600, 2 * twips);
    EXPECT_NEAR(frm.vp->width() * twips, 1000 * twips - 180, 2 * twips);
    // Below 600 × 180 twips the control keeps what it had, without an error.
    const QSize antes = frm.vp->size();
    frm.resize(5, 5);
    EXPECT_EQ(frm.vp->size(), antes);
    frm.hide();
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PrintPreviewWindow, ConvertsItsDocumentToPdf) {
    const QString pdf = folder.file("preview.pdf");
    frm.vsPDF.Convert(*frm.vp, pdf);
    ASSERT_TRUE(QFileInfo(pdf).size() > 0);
    KeepOutput(pdf);
}

} // namespace
} // namespace zk::test
