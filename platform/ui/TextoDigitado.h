#pragma once

#include <QString>

namespace zk::ui {

// Text as it may enter the program from a user (typing, paste, find and replace, import):
// control characters other than tab, CR and LF removed, and a lone UTF-16 surrogate replaced
// by U+FFFD, so no invisible character reaches a statement or a stored value.
QString TextoLimpo(const QString& sTexto);

} // namespace zk::ui
