#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for an item position (an item number) to move or insert an item at.
class frmCadItensInserir : public QDialog {
    Q_OBJECT
public:
    explicit frmCadItensInserir(QWidget* parent = nullptr);

    // Inputs, set before the window is shown.
    QString psTitle;
    int piPosicaoAtual = 0;
    // Outputs.
    bool pbEfetuouOperacao = false;
    int piNovaPosicao = 0;

    QLabel* SSPanel4;
    QLineEdit* txtPosicao;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Confirma();
};
