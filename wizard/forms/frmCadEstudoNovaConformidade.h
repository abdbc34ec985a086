#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for a Check-List conformity: a value of at most 3 characters (may be empty) and its
// description. peTipo 2 changes the conformity passed in.
class frmCadEstudoNovaConformidade : public QDialog {
    Q_OBJECT
public:
    explicit frmCadEstudoNovaConformidade(QWidget* parent = nullptr);

    int peTipo = 1;
    QString psConfValue;
    QString psConfDescri;
    bool pbEfetuouOperacao = false;

    QLineEdit* txtValor;
    QLineEdit* txtNovoCampo;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    bool carregado_ = false;
};
