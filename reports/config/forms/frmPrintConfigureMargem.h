#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
namespace zk::reportprinter {
class ReportDocument;
}

// "Margens": the report's four page margins in centimetres, with a drawn page and a preview of
// the typed values. Stores all four on "Salvar", or none.
class frmPrintConfigureMargem : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintConfigureMargem(QWidget* parent = nullptr);

    QWidget* picPagina;
    QLabel* panSuperior;
    QLabel* panInferior;
    QLabel* panEsquerda;
    QLabel* panDireita;
    QLineEdit* txtSuperior;
    QLineEdit* txtInferior;
    QLineEdit* txtEsquerda;
    QLineEdit* txtDireita;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;
    QPushButton* cmdPreviw;

    // One empty portrait page laid out with the typed margins; a margin the printer refuses
    // keeps the printer's own.
    void FazPreview(zk::reportprinter::ReportDocument& vs);

    void cmdOK_Click();
    void cmdPreviw_Click();
};
