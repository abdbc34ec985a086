#pragma once

#include <QString>

class QTextCursor;
class QTextDocument;

namespace zk::ui {

// The text a text box holds, every character as the user put it there, its breaks as line
// feeds. Qt's plain text would turn a non-breaking space into a plain one.
QString TextoDe(const QTextDocument& documento);
// The text chosen under cursor, the same way.
QString TextoSelecionado(const QTextCursor& cursor);

// Text as it may enter the program from a user (typing, paste, find and replace, import):
// control characters other than tab, CR and LF removed, and a lone UTF-16 surrogate replaced
// by U+FFFD, so no invisible character reaches a statement or a stored value.
QString TextoLimpo(const QString& sTexto);

// True when sTexto holds a line break of any kind (LF, CR, vertical tab, form feed, NEL, line or
// paragraph separator) or a tab: text that no one can type into a one-line box.
bool TemQuebraOuTabulacao(const QString& sTexto);

// sTexto on one line, as a one-line box holds it: each run of line breaks and tabs becomes one
// space, and a run at either end goes (a copied cell or line ends in a break). A position in
// sTexto, when given, moves with the text around it.
QString TextoDeUmaLinha(const QString& sTexto, int* posicao = nullptr);

} // namespace zk::ui
