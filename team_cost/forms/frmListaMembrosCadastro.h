#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The new/edit dialog of one person.
class frmListaMembrosCadastro : public QDialog {
    Q_OBJECT
public:
    explicit frmListaMembrosCadastro(QWidget* parent = nullptr);

    // 1 new member, anything else edit.
    int peOpcaoMembro = 1;
    QString psNome;
    QString psFuncao;
    QString psEmpresa;
    QString psTelefone;
    QString psEmail;
    bool pbEfetuouOperacao = false;

    // False, after the message, while the name is blank.
    bool VerificaCampos();

    QLineEdit* txtNome;
    QLineEdit* txtFuncao;
    QLineEdit* txtEmpresa;
    QLineEdit* txtTelefone;
    QLineEdit* txtEmail;
    QPushButton* cmdOk;
    QPushButton* cmdCancelar;

protected:
    void showEvent(QShowEvent* event) override;
};
