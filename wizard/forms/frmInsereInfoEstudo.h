#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// Lets the annex editor choose which block of study information to insert; psInformacao is the
// chosen entry exactly as listed.
class frmInsereInfoEstudo : public QDialog {
    Q_OBJECT
public:
    explicit frmInsereInfoEstudo(QWidget* parent = nullptr);

    QString psInformacao;
    bool pbEfetuouOperacao = false;

    QListWidget* lstInformacoes;
    QPushButton* cmdRetorna;
    QPushButton* cmdFechar;

private:
    void cmdRetorna_Click();
};
