#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for the password of the study being opened.
class frmSenhaArquivo : public QDialog {
    Q_OBJECT
public:
    explicit frmSenhaArquivo(QWidget* parent = nullptr);

    bool pbEfetuouOperacao = false;
    QString psSenha;

    QLineEdit* txtSenha;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

    // Shows the dialog once; True with the typed text when it was closed with Ok.
    static bool PedeSenha(QString& sSenha);
};

// Lets the study object ask for its password through this dialog. Run once at start-up.
void InstalaPedidoSenha();
