#pragma once

#include <QHash>
#include <QString>

class frmCadItens;
class frmResultados;

// The items worksheet and the results sheet of one sector share the follow-up cells: a save in
// one brings the other up to date, so that neither later overwrites the other's newer texts.
namespace SincronizaPlanilhas {

// Copies the saved result cells into the open worksheet of the same sector.
void ResultadosSalvos(frmResultados& resultados);
// Rebuilds the open results sheet of the same sector from the saved items; its unsaved results
// follow their items (chavesNovas: old key in upper case -> new key). Another sector's results
// sheet takes its items' numbers anew.
void ItensSalvos(frmCadItens& itens, const QHash<QString, QString>& chavesNovas);

} // namespace SincronizaPlanilhas
