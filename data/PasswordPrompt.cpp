/*
 * Keeps one program-wide password callback in a function-local static, so that installing and
 * asking reach the same object.
 */
#include "data/PasswordPrompt.h"

namespace {

PasswordPromptFn& perguntaInstalada() {
    static PasswordPromptFn fn;
    return fn;
}

} // namespace

void SetPasswordPrompt(PasswordPromptFn prompt) {
    perguntaInstalada() = std::move(prompt);
}

bool PromptStudyPassword(QString& sSenha) {
    return perguntaInstalada() ? perguntaInstalada()(sSenha) : false;
}
