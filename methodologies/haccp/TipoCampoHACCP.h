#pragma once

#include "methodologies/TabelaTipoCampo.h"

#include <QString>

// The sixteen HACCP field types (number, key, default widths on the two sheets, status-bar hint)
// and the four hazard banks that hang on the hazard column.
namespace TipoCampoHACCP {

inline constexpr int kPrimeiro = 1;
inline constexpr int kUltimo = 16;

enum Tipo : int {
    Numero = 1,
    Etapa = 2,
    Perigo = 3,
    Texto1 = 4,
    Texto2 = 5,
    Texto3 = 6,
    PCC = 7,
    Medidas = 8,
    Frequencia = 9,
    Severidade = 10,
    Risco = 11,
    Texto4 = 12,
    Texto5 = 13,
    Resultado1 = 14,
    Resultado2 = 15,
    Usuario = 16,
};

// TipoGuiaHACCP: the hazard class; its digit follows the hazard column's key in the bank key.
enum TipoGuia : int {
    GuiaBiologico = 1,
    GuiaFisico = 2,
    GuiaQuimico = 3,
    GuiaOutros = 4,
};
inline constexpr int kGuias = 4;

// Keys "esco0300" to "esco0315", default widths (a key outside the table takes 2000 on the items
// sheet and 0 on the results sheet) and hints.
const TabelaTipoCampo& Tabela();

// The bank's description as the study stores it ("Banco de Perigos Biológicos" …); empty outside
// 1 to 4.
QString DescricaoGuia(int iGuia);
// The template entry kind of a class ("degu0030" to "degu0033"); empty outside 1 to 4.
QString TipoDefaultGuias(int iGuia);

} // namespace TipoCampoHACCP
