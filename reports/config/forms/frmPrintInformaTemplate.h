#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// "Modelos de Impressão": chooses a print template of the study's family, and creates or
// deletes one. The caller enables cmdNovo when the choice is a template to save into.
class frmPrintInformaTemplate : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintInformaTemplate(QWidget* parent = nullptr);

    bool pbEfetuouOperacao = false;
    QString psPkeyTemplate;

    QComboBox* cboTemplates;
    QPushButton* cmdNovo;
    QPushButton* cmdExcluirTemplate;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

private:
    void cmdOK_Click();
    void cmdNovo_Click();
    void cmdExcluirTemplate_Click();
};
