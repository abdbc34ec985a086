#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The header of one cost analysis, new or edited.
class frmCustoNovo : public QDialog {
    Q_OBJECT
public:
    explicit frmCustoNovo(QWidget* parent = nullptr);

    // Empty for a new analysis, else the key of the one to edit.
    QString psPkey;
    bool pbEfetuouOperacao = false;

    QLineEdit* txtEmpresa;
    QLineEdit* txtPlanta;
    QPlainTextEdit* txtDesc;
    QPushButton* cmdSalvar;
    QPushButton* cmdFechar;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    void Salva();
};
