#pragma once

#include <QString>

class FiltroEnterEsc;
class QDialog;
class QPushButton;

// Shared look and behaviour of the small prompts: fixed border, no minimise or maximise box,
// centred on the screen, Enter to the next control and Esc to cancel.
namespace PromptAssistente {

// Call once the prompt's layout is in place. Returns the prompt's key filter.
FiltroEnterEsc* Configura(QDialog& dlg, const char* nome, const QString& titulo);
// The confirming button (bold) and the cancel button, which rejects the prompt; neither is a
// default button.
QPushButton* BotaoOk(QDialog& dlg, const QString& texto = QStringLiteral("&Ok"),
                     const char* nome = "cmdOK");
QPushButton* BotaoCancelar(QDialog& dlg, const char* nome = "cmdCancelar");
// The prompts' refusal box (information icon, "ZUV - KEL").
void Aviso(const QString& sTexto);

} // namespace PromptAssistente
