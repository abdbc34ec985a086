/*
 * Rewrites a box's text to one line as it is validated, moving the cursor position with it, and
 * accepts every text, so no input is refused.
 */
#include "platform/ui/ValidadorUmaLinha.h"

#include "platform/ui/TextoDigitado.h"

#include <QLineEdit>

namespace zk::ui {

// The box is also the validator's parent, so Qt deletes the validator with it.
ValidadorUmaLinha::ValidadorUmaLinha(QLineEdit* caixa) : QValidator(caixa), m_caixa(caixa) {}

QValidator::State ValidadorUmaLinha::validate(QString& input, int& pos) const {
    if (m_caixa->echoMode() == QLineEdit::Normal)
        input = TextoDeUmaLinha(input, &pos);
    return Acceptable;
}

} // namespace zk::ui
