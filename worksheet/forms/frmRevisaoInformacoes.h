#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The current revision's number, state, closing date, description and comments; the
// description and comments may change at any time, the closing date once the revision is closed.
class frmRevisaoInformacoes : public QDialog {
    Q_OBJECT
public:
    explicit frmRevisaoInformacoes(QWidget* parent = nullptr);

    QLabel* SSPanel1;
    QLabel* lblrevisao;
    QLabel* SSPanel2;
    QLabel* lblSituacao;
    QLabel* SSPanel4;
    QDateEdit* dtpDataEncerramento;
    QLabel* SSPanel5;
    QPlainTextEdit* txtDescri;
    QLabel* SSPanel6;
    QPlainTextEdit* txtObs;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

    // Writes the fields and closes; a failed write keeps the dialog open as typed.
    void cmdSalvar_Click();

    // Shows the dialog of the open study's current revision modally.
    static void Mostra();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Carrega();
    bool bCarregado_ = false;
};
