#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

// Deletes one sector of the open study with all its data, after a confirmation.
class frmExcluirSetor : public QDialog {
    Q_OBJECT
public:
    explicit frmExcluirSetor(QWidget* parent = nullptr);

    QTreeWidget* lvwSetores;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

    // Fills the list; run when the window is built.
    void CarregaSetores();
    // Asks, deletes the selected sector, closes its sheets unsaved, rebuilds the study tree and
    // closes the dialog; nothing happens while no sector is selected.
    void cmdOK_Click();

    static void Mostra();
};
