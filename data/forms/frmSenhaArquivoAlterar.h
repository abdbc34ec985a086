#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Changes the open study's password; it stores the new one itself.
class frmSenhaArquivoAlterar : public QDialog {
    Q_OBJECT
public:
    explicit frmSenhaArquivoAlterar(QWidget* parent = nullptr);

    QLineEdit* txtOldSenha;
    QLineEdit* txtNovaSenha1;
    QLineEdit* txtNovaSenha2;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

private:
    void Confirma();
};
