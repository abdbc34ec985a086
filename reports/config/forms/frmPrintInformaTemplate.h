#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// "Modelos de Impressão": chooses a print template of the study's family, and creates or
// deletes one. The caller enables cmdNovo when the choice is a template to save into; a
// template made with it is listed under its key but written only by the save, with the
// configuration it takes.
class frmPrintInformaTemplate : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintInformaTemplate(QWidget* parent = nullptr);

    bool pbEfetuouOperacao = false;
    QString psPkeyTemplate;
    // The name of the chosen template when it is the new one, not yet in the library; a null
    // text otherwise.
    QString psDescricaoNova;

    QComboBox* cboTemplates;
    QPushButton* cmdNovo;
    QPushButton* cmdExcluirTemplate;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

private:
    QString chaveNova_; // the key of the new template listed, empty when there is none
    QString descricaoNova_;

    void cmdOK_Click();
    void cmdNovo_Click();
    void cmdExcluirTemplate_Click();
};
