#pragma once

#include <QString>

class TabelaTipoCampo;

// The fourteen PHA field types: number, key, default widths on the two sheets (twips), the
// worksheet's status-bar hint and the guide bank of the guided ones; and the five guide banks.
namespace TipoCampoPHA {

inline constexpr int kPrimeiro = 1;
inline constexpr int kUltimo = 14;

enum Tipo : int {
    Numero = 1,
    PerigoEvento = 2,
    Causas = 3,
    Consequencias = 4,
    Texto = 5,
    TextoResultados = 6,
    Frequencia = 7,
    Severidade = 8,
    Risco = 9,
    Resultado1 = 10,
    Resultado2 = 11,
    Usuario = 12,
    Perigo = 13,
    Evento = 14,
};

// TipoGuiaPHA: the guide banks, numbered as the pickers and the template editor number them.
enum TipoGuia : int {
    GuiaPerigoEvento = 1,
    GuiaCausas = 2,
    GuiaConsequencias = 3,
    GuiaPerigo = 4,
    GuiaEvento = 5,
};
inline constexpr int kGuias = 5;

// "esco0100" to "esco0113"; empty outside 1 to 14.
QString Chave(int iTipo);
// The field number of a key; 0 for a key that is not a PHA type.
int TipoDaChave(const QString& sChave);
// Default width of a key on sheet 1 (items) or 2 (results); 0 for any other sheet.
int LarguraPadrao(const QString& sChave, int iPlanilha);
// The worksheet's status-bar hint of a key; empty for most.
QString Dica(const QString& sChave);
// The whole table the functions above read.
const TabelaTipoCampo& Tabela();

// The field number of a guide bank's column (0 for no bank), and the bank of a field number
// (0 for an unguided one).
int CampoDaGuia(int iGuia);
int GuiaDoCampo(int iTipo);
// The bank's description as the study stores it ("Banco de Causas" …).
QString DescricaoGuia(int iGuia);
// The template list kind of a bank ("degu0010" to "degu0014"); empty outside 1 to 5.
QString TipoDefaultGuias(int iGuia);

} // namespace TipoCampoPHA
