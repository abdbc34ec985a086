#pragma once

#include "platform/reportprinter/PdfConverter.h"

#include <QDialog>

class QFrame;
class QTextEdit;

namespace zk::reportprinter {
class ReportPrinter;
}

// "Impressão": the window a generated report is laid out on and previewed in. The report
// generator fills vp (rich-text bodies pass through rtbTexto); the export dialog converts vp
// through vsPDF without showing the window.
class frmPrintConfigure : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintConfigure(QWidget* parent = nullptr);

    QFrame* fraPrinter;
    zk::reportprinter::ReportPrinter* vp;
    zk::reportprinter::PdfConverter vsPDF;
    QTextEdit* rtbTexto;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Page Down and Up, and the keypad's plus and minus; False for every other key.
    bool TeclaNavegacao(int key, Qt::KeyboardModifiers modifiers);
    int PixelsParaTwips(int pixels) const;
    int TwipsParaPixels(int twips) const;
};
