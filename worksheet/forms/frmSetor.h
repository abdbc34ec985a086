#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

// Lets the user pick one sector of the open study by its description.
class frmSetor : public QDialog {
    Q_OBJECT
    // Commands read the outputs by name once the dialog has closed.
    Q_PROPERTY(bool pbEfetuouOperacao MEMBER pbEfetuouOperacao)
    Q_PROPERTY(QString psPkeySetor MEMBER psPkeySetor)
public:
    explicit frmSetor(QWidget* parent = nullptr);

    // Outputs, read after the dialog closes.
    bool pbEfetuouOperacao = false;
    QString psPkeySetor; // meaningful only when pbEfetuouOperacao is True

    QTreeWidget* lvwSetores;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

    // Fills the list; run when the window is built.
    void CarregaSetores();
    // Confirms the selected sector; nothing happens while none is selected.
    void cmdOK_Click();

    // Shows the chooser modally; True with the chosen sector's key.
    static bool Mostra(QString& sPkeySetor);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;
};
