#pragma once

#include <QDialog>

#include <functional>

namespace zk::reportprinter {
class ReportPrinter;
}

// "Impressão": the window the report editors and dialogs show their samples in. It renders
// nothing itself. A caller creates it, sets the orientation of vs, starts a document, draws
// its sample, ends the document and shows the window modally; each sample gets a new window.
class frmPrintConfigureAnexosView : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintConfigureAnexosView(QWidget* parent = nullptr);

    zk::reportprinter::ReportPrinter* vs;

    // The callers' protocol in one call: a new window, the sample drawn into its vs by desenha
    // (orientation, start, drawing, end), then shown modally.
    static void Visualiza(const std::function<void(zk::reportprinter::ReportPrinter&)>& desenha);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
