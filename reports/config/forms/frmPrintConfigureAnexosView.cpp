/*
 * Shows a printed sample in a maximised window. The constructor makes the printer control as a
 * child of the window, the resize handler fits it to the client area, and the static helper has
 * the caller draw into it before opening the window modally.
 */
#include "reports/config/forms/frmPrintConfigureAnexosView.h"

#include "data/forms/FiltroEnterEsc.h"
#include "platform/reportprinter/ReportPrinter.h"
#include "platform/ui/UiHandler.h"

#include <QResizeEvent>

namespace {

// The fixed space the window keeps beside and below the control: 150 and 350 twips.
constexpr int kFolgaLargura = 10;
constexpr int kFolgaAltura = 23;

} // namespace

frmPrintConfigureAnexosView::frmPrintConfigureAnexosView(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintConfigureAnexosView"));
    setWindowTitle(QStringLiteral("Impressão"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    vs = new zk::reportprinter::ReportPrinter(this);
    vs->setObjectName(QStringLiteral("vs"));
    vs->move(0, 0);
    resize(312, 213); // 4680 x 3195 twips when restored
    // Set after resize, so that size becomes the one the window returns to when restored.
    setWindowState(Qt::WindowMaximized);
    FiltroEnterEsc::Instalar(*this);
}

void frmPrintConfigureAnexosView::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    vs->move(0, 0);
    const int largura = width() - kFolgaLargura;
    const int altura = height() - kFolgaAltura;
    // Below 10 pixels the difference turns negative, and the control keeps its previous width.
    if (largura >= 0)
        vs->resize(largura, vs->height());
    if (altura >= 0)
        vs->resize(vs->width(), altura);
}

void frmPrintConfigureAnexosView::Visualiza(
    const std::function<void(zk::reportprinter::ReportPrinter&)>& desenha) {
    // Local to the call, so the window and its vs are destroyed on return; callers must not keep
    // the reference.
    frmPrintConfigureAnexosView view;
    desenha(*view.vs);
    zk::ui::ShowModal(view);
}
