#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for one line of text: a new list entry (peTipo other than 2) or the new wording of an
// existing one (peTipo 2, psNovoCampoDescri pre-filled).
class frmCadEstudoNovoCampo : public QDialog {
    Q_OBJECT
public:
    explicit frmCadEstudoNovoCampo(QWidget* parent = nullptr);

    int peTipo = 1;
    QString psTitulo;
    QString psNovoCampoDescri;
    bool pbEfetuouOperacao = false;

    QLineEdit* txtNovoCampo;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

    // Cancelar, Esc and the close box.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void cmdOK_Click();
    bool carregado_ = false;
};
