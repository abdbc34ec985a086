#pragma once

#include "reports/config/forms/ExportacaoRelatorio.h"

#include <QDialog>

class QComboBox;
class QPushButton;

// "Exportar Arquivo": the report of the print dialog's revision written in a chosen format.
class frmPrintExport : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintExport(PainelExportacao& painel, QWidget* parent = nullptr);

    QComboBox* cboFile;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;
    // True after a completed export.
    bool pbEfetuouOperacao = false;

private:
    ExportacaoRelatorio exportacao_;
};
