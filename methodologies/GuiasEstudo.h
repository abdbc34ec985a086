#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class cls_Database;

// What the guide viewers and pickers of every methodology share: the entries of one study guide
// bank and the insertion of a chosen entry into the cell text being edited.
namespace GuiasEstudo {

// The guit_descri of the bank's entries in the database's text order (a Null one as the empty
// text); empty for a blank key, a bank without entries or a failed query (reported by the data
// layer).
QStringList EntradasGuia(cls_Database& db, const QString& sChaveGuia);

// The text after a picker's double-click. sTexto is the text box's text, iInicio the number of
// characters before the caret or the selection, iSelecao the selection's length, sEntrada the
// chosen entry and sSufixo what the picker puts after it. At the very start (the caret never
// placed) the entry goes after the whole text, whatever is selected; elsewhere it goes in at
// the caret, replacing the selection. sSufixo always ends the whole text.
QString InsereEntrada(const QString& sTexto, int iInicio, int iSelecao, const QString& sEntrada,
                      const QString& sSufixo);

// The failure-mode picker's insertion: the mode and one space go in as InsereEntrada puts an
// entry, except that at the end of a non-empty text (caret, no selection) sQuebra twice comes
// first, so each mode added there starts a paragraph of its own.
QString InsereModoFalha(const QString& sTexto, int iInicio, int iSelecao, const QString& sModo,
                        const QString& sQuebra = QStringLiteral("\r\n"));

// The failure-category checklist's pre-check: for each code, whether the cell holds it as one of
// its lines (trimmed, letter case ignored). Codes are whole: "C10" is not "C1".
QList<bool> CategoriasMarcadas(const QString& sTexto, const QStringList& vCodigos);
// The checklist's cell text: the ticked codes in list order joined by CR LF CR LF; empty when
// none is ticked.
QString MontaTextoRetorno(const QStringList& vCodigos, const QList<bool>& vMarcados);

// The template editors' duplicate test: True when no entry of vLista equals sDado once both are
// trimmed of blanks and upper-cased; otherwise says "Já existe este item." and gives False.
bool VerificaDadoListBox(const QString& sDado, const QStringList& vLista);

} // namespace GuiasEstudo
