#pragma once

class QDialog;
class QLineEdit;
class QPushButton;

// The body the one-line prompts share: a framed "Descrição" text box above the bold "&Ok" and
// "&Cancelar" (which rejects), fixed border, centred, with the shared Enter and Esc handling.
struct PromptTexto {
    QLineEdit* txt;
    QPushButton* cmdOK;
    QPushButton* cmdCancelar;
};
PromptTexto MontaPromptTexto(QDialog& dlg, const char* sNome, const char* sNomeTexto,
                             const char* sTitulo, int iLargura);
