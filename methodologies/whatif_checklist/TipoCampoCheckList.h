#pragma once

#include "methodologies/TabelaTipoCampo.h"

#include <QString>

// The ten Check-List field types, "esco0500" to "esco0509" in field order.
namespace TipoCampoCheckList {

inline constexpr int kPrimeiro = 1;
inline constexpr int kUltimo = 10;

enum Tipo : int {
    Numero = 1,
    Texto1 = 2, // also on the results sheet
    Texto2 = 3,
    Texto3 = 4,
    Conformidade = 5,
    Texto4 = 6, // also on the results sheet, wide
    Texto5 = 7,
    Resultado1 = 8,
    Resultado2 = 9,
    Usuario = 10,
};

// The key of field number n; empty outside 1 to 10.
QString Chave(int n);
// Default widths by key; the results columns' items-sheet widths are those of a study that
// does not use the results sheet.
const TabelaTipoCampo& Tabela();

} // namespace TipoCampoCheckList
