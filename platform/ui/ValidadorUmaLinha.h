#pragma once

#include <QValidator>

class QLineEdit;

namespace zk::ui {

// Keeps a one-line box on one line: whatever reaches it (a paste by any road, a drop, a text
// set by the program) has its line breaks and tabs turned into spaces, as Enter and Tab never
// type them. A box that hides its text keeps it as given: changing what the user cannot see
// would give a password they do not know, so the password dialogs refuse it instead.
class ValidadorUmaLinha : public QValidator {
    Q_OBJECT
public:
    explicit ValidadorUmaLinha(QLineEdit* caixa);

    State validate(QString& input, int& pos) const override;

private:
    const QLineEdit* m_caixa;
};

} // namespace zk::ui
