#pragma once

#include <QString>

class TabelaTipoCampo;

// The fifteen HAZOP field types: number, key, default widths on the two sheets (twips) and
// the status-bar hint of the worksheet.
namespace TipoCampoHazop {

inline constexpr int kPrimeiro = 1;
inline constexpr int kUltimo = 15;

enum Tipo : int {
    Numero = 1,
    Item = 2,
    DesvioPerigo = 3,
    Causas = 4,
    Eventos = 5,
    Texto = 6,
    Resultado = 7,
    PalavraGuia = 8,
    Severidade = 9,
    Frequencia = 10,
    Risco = 11,
    Parametro = 12,
    Acompanhamento1 = 13,
    Acompanhamento2 = 14,
    Usuario = 15,
};

// "esco0001" to "esco0015"; empty outside 1 to 15.
QString Chave(int iTipo);
// The field number of a key; 0 for a key that is not a HAZOP type.
int TipoDaChave(const QString& sChave);
// Default width of a key on sheet 1 (items) or 2 (results); 0 for any other sheet.
int LarguraPadrao(const QString& sChave, int iPlanilha);
// The worksheet's status-bar hint of a key; empty for most.
QString Dica(const QString& sChave);
// The whole table the functions above read.
const TabelaTipoCampo& Tabela();

} // namespace TipoCampoHazop
