#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QDialog;
class QLineEdit;
class QPushButton;

// The common make-up of the three study-password dialogs.
namespace senha_layout {

struct Campo {
    const char* rotulo; // label text
    const char* nome;   // objectName of the box
    QLineEdit** caixa;  // receives the box
};

// Lays dlg out with one masked 8-character box per field, in tab order, and the "&Ok" and
// "&Cancelar" buttons below them.
void Monta(QDialog& dlg, const QString& caption, std::initializer_list<Campo> campos,
           QPushButton*& cmdOK, QPushButton*& cmdCancelar);

// False, after saying why, when the new password in caixa holds a line break or a tab (a paste
// can bring them; no one can type them, so the study would open only by pasting it again). The
// focus goes back to the box with its text selected.
bool SenhaDigitavel(QLineEdit& caixa);

} // namespace senha_layout
