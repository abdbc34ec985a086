#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for a new study password twice; the caller stores psSenha.
class frmSenhaArquivoNovo : public QDialog {
    Q_OBJECT
public:
    explicit frmSenhaArquivoNovo(QWidget* parent = nullptr);

    bool pbEfetuouOperacao = false;
    QString psSenha;

    QLineEdit* txtSenha;
    QLineEdit* txtSenha2;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;
};
