#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

// The symbol picker: the characters of codes 123 to 255 of the Windows Western code page.
class frmSimbolos : public QDialog {
    Q_OBJECT
public:
    explicit frmSimbolos(QWidget* parent = nullptr);

    // The character of code iCodigo (0 to 255) in the Windows Western code page (1252).
    static QString SimboloAnsi(int iCodigo);

    // Fills the list: one entry per code from 123 to 255, in code order.
    void CarregaSimbolos();

    QString psSimbolo;
    bool pbEfetuouOperacao = false;

    QListWidget* lvwSimbolos;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;

private:
    void cmdOK_Click();
};

// Shows the picker and appends the chosen character to the active control: the end of a text
// box's text, or the end of the text of a grid's current cell (never column 0). A sheet whose
// grid changed is marked not saved. False when nothing was inserted.
bool InsereSimbolo(QWidget* controleAtivo);
