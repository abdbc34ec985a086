#pragma once

#include "methodologies/TabelaTipoCampo.h"

// The eighteen FMEA field types: number, key, default widths on the two sheets (twips) and the
// status-bar hint of the worksheet.
namespace TipoCampoFMEA {

inline constexpr int kPrimeiro = 1;
inline constexpr int kUltimo = 18;

enum Tipo : int {
    Numero = 1,
    Componente1 = 2,
    Componente2 = 3,
    Componente3 = 4,
    ModosFalha = 5,
    CategoriaFalha = 6,
    Texto1 = 7,
    Eventos = 8,
    Texto2 = 9,
    Severidade = 10,
    Frequencia = 11,
    Risco = 12,
    Texto3 = 13,
    Resultado = 14,
    Texto4 = 15,
    Acompanhamento1 = 16,
    Acompanhamento2 = 17,
    Usuario = 18,
};

// Keys "esco0200" to "esco0217", default widths (a key outside the table takes 2000 on the
// items sheet and 0 on the results sheet) and hints.
const TabelaTipoCampo& Tabela();

} // namespace TipoCampoFMEA
