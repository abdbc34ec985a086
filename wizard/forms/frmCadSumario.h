#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Sumário": the open study's summary text. A failed save keeps the window open with the text.
class frmCadSumario : public QDialog {
    Q_OBJECT
public:
    explicit frmCadSumario(QWidget* parent = nullptr);

    // Shows the summary of the open study modally.
    static void Mostra(QWidget* parent = nullptr);

    QLabel* lblAviso;
    QPlainTextEdit* txtSumario;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdSalvar_Click();

    bool carregado_ = false;
};
