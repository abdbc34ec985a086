#include "data/PasswordPrompt.h"

namespace {

PasswordPromptFn& installed() {
    static PasswordPromptFn fn;
    return fn;
}

} // namespace

void SetPasswordPrompt(PasswordPromptFn prompt) {
    installed() = std::move(prompt);
}

bool PromptStudyPassword(QString& sSenha) {
    return installed() ? installed()(sSenha) : false;
}
