#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Novo Modelo": the description of a new print template, at most 50 characters.
class frmPrintNovoTemplate : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintNovoTemplate(QWidget* parent = nullptr);

    bool pbEfetuouOperacao = false;
    QString psDescricao; // as typed, spaces included

    QLineEdit* txtNovoTemplate;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

private:
    void cmdOK_Click();
};
