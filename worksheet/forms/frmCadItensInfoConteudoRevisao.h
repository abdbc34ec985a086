#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Shows a worksheet cell's text beside the text it had in the previous revision.
class frmCadItensInfoConteudoRevisao : public QDialog {
    Q_OBJECT
public:
    explicit frmCadItensInfoConteudoRevisao(QWidget* parent = nullptr);

    // Inputs, set before the window is shown.
    QString psCampo;
    QString psItemConteudo;
    QString psPkeyItemConteudoRevisaoAnterior;

    QLabel* panCampo;
    QLabel* SSPanel2;
    QPlainTextEdit* txtConteudoNovo;
    QLabel* SSPanel1;
    QPlainTextEdit* txtConteudoAnterior;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* event) override;
};
