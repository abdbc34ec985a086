#pragma once

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;

// The start-up message: what the product is for, with the choice to show it at each start.
class frmInitMessage : public QDialog {
    Q_OBJECT
public:
    explicit frmInitMessage(QWidget* parent = nullptr);

    // The main window's Help item "&Exibir Mensagem Inicial", kept in step with the box; found
    // by name among the open windows when left null.
    QAction* mnuExibirMensagemInicial = nullptr;

    QLabel* lblDescricao;
    QCheckBox* chkExibir;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chkExibir_Click();
};

// Shows the start-up message modally.
void MostraMensagemInicial();
