#pragma once

#include "methodologies/TabelaTipoCampo.h"

#include <QString>

// The thirteen What-If field types. Field numbers 9 and 10 carry each other's key ("esco0409"
// and "esco0408"); the widths and hints are kept by key.
namespace TipoCampoWhatIf {

inline constexpr int kPrimeiro = 1;
inline constexpr int kUltimo = 13;

enum Tipo : int {
    Numero = 1,
    Texto1 = 2,
    Texto2 = 3,
    Causas = 4,
    Eventos = 5,
    Frequencia = 6,
    Severidade = 7,
    Risco = 8,
    Texto3 = 9,
    Texto4 = 10,
    Resultado1 = 11,
    Resultado2 = 12,
    Usuario = 13,
};

// The one guide bank, events and consequences, and its template entry kind.
inline constexpr int kGuiaEventos = 1;
inline const QString kDescricaoGuia = QStringLiteral("Banco de Eventos / Conseqüências");
inline const QString kTipoDefaultGuias = QStringLiteral("degu0040");

// The key of field number n ("esco0400" to "esco0412", 9 and 10 crossed); empty outside 1 to 13.
QString Chave(int n);
// The field number of a key; 0 for a key that is not a What-If type.
int TipoDaChave(const QString& sChave);
// Default widths by key (rows in key order).
const TabelaTipoCampo& Tabela();

} // namespace TipoCampoWhatIf
