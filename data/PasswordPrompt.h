#pragma once

#include <QString>

#include <functional>

// Asks the user for the study password once (the dialog lives with the data layer's forms,
// which install it). True with the typed text when the user confirmed; False on cancel.
using PasswordPromptFn = std::function<bool(QString& sSenha)>;

void SetPasswordPrompt(PasswordPromptFn prompt);
// False when no prompt is installed: a study with a password cannot be opened without one.
bool PromptStudyPassword(QString& sSenha);
