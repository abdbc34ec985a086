/*
 * Builds the window a report is previewed in and keeps the preview fitted to it. The constructor
 * puts the printer control in a frame, adds a hidden rich-text box and makes the dialog the event
 * filter of itself and of both controls, so page and zoom keys are handled here whichever of them
 * has the focus. Each resize is turned from pixels into twips, the unit the preview is sized in,
 * and the frame is turned back into pixels.
 */
#include "reports/config/forms/frmPrintConfigure.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/reportprinter/ReportPrinter.h"

#include <QFrame>
#include <QKeyEvent>
#include <QTextEdit>

using zk::reportprinter::ReportPrinter;
using zk::reportprinter::ReportPrinterError;

namespace {

// Twips are 1440 to the inch: at 96 dpi one pixel is 15 twips, so 300 twips come to 20 pixels.
constexpr double kTwipsPorPolegada = 1440.0;

// Each step of the layout is skipped when it cannot be applied (a window too small).
template <class Fn> void TentaPasso(Fn&& passo) {
    try {
        passo();
    } catch (const ReportPrinterError&) {
    }
}

} // namespace

frmPrintConfigure::frmPrintConfigure(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintConfigure"));
    setWindowTitle(QStringLiteral("Impressão"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    fraPrinter = new QFrame(this);
    fraPrinter->setObjectName(QStringLiteral("fraPrinter"));
    fraPrinter->setFrameShape(QFrame::NoFrame);
    vp = new ReportPrinter(fraPrinter);
    vp->setObjectName(QStringLiteral("vp"));
    rtbTexto = new QTextEdit(this);
    rtbTexto->setObjectName(QStringLiteral("rtbTexto"));
    rtbTexto->setAcceptRichText(true);
    rtbTexto->hide();
    // The window sees every key before the control that has the focus.
    for (QObject* o : {static_cast<QObject*>(this), static_cast<QObject*>(vp),
                       static_cast<QObject*>(vp->viewport()), static_cast<QObject*>(rtbTexto)})
        o->installEventFilter(this);
    vp->SetControlLeft(0);
    // The window opens maximized; 800 by 600 is the size it takes when restored.
    resize(800, 600);
    setWindowState(Qt::WindowMaximized);
    FiltroEnterEsc::Instalar(*this);
}

int frmPrintConfigure::PixelsParaTwips(int pixels) const {
    return qRound(pixels * kTwipsPorPolegada / logicalDpiX());
}

int frmPrintConfigure::TwipsParaPixels(int twips) const {
    return qRound(twips * logicalDpiX() / kTwipsPorPolegada);
}

void frmPrintConfigure::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int altura = PixelsParaTwips(height());
    const int largura = PixelsParaTwips(width());
    // Below 300 twips the frame keeps its last height, since the subtraction would go negative.
    if (altura - 300 >= 0)
        fraPrinter->resize(fraPrinter->width(), TwipsParaPixels(altura - 300));
    fraPrinter->resize(TwipsParaPixels(largura), fraPrinter->height());
    // Height and width are separate steps, so a height the control refuses does not stop the width
    // from being set. At 96 dpi a window 600 pixels high gives 9000 twips: 8700 for the frame,
    // 8400 for the preview.
    TentaPasso([&] { vp->SetControlHeight(altura - 600); });
    TentaPasso([&] { vp->SetControlWidth(largura - 180); });
}

bool frmPrintConfigure::TeclaNavegacao(int key, Qt::KeyboardModifiers modifiers) {
    const bool teclado = modifiers.testFlag(Qt::KeypadModifier);
    switch (key) {
    case Qt::Key_PageDown:
        vp->SetPreviewPage(vp->PreviewPage() + 1);
        return true;
    case Qt::Key_PageUp:
        vp->SetPreviewPage(vp->PreviewPage() - 1);
        return true;
    case Qt::Key_Plus:
        // Plus and minus outside the keypad are reported as not handled and go on to the control
        // as usual.
        if (!teclado)
            return false;
        vp->SetZoom(vp->Zoom() + vp->ZoomStep());
        return true;
    case Qt::Key_Minus:
        if (!teclado)
            return false;
        vp->SetZoom(vp->Zoom() - vp->ZoomStep());
        return true;
    default:
        return false;
    }
}

bool frmPrintConfigure::eventFilter(QObject* obj, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (TeclaNavegacao(key->key(), key->modifiers()))
            return true;
    }
    return QDialog::eventFilter(obj, event);
}
