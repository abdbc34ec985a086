#pragma once

#include <QString>

// Centimetre values the user types into the report dialogs and editors (margins, logo sizes,
// column widths): a decimal comma or point, nothing else. The stored form and the report
// printer's form are derived from here, so every editor reads a measure the same way.
namespace MedidaCentimetros {

enum class Leitura {
    Vazio,    // blank: no value
    Numero,   // a number at or above 0
    Negativo, // a number below 0
    Invalido, // anything else
};

struct Medida {
    Leitura leitura = Leitura::Vazio;
    double valor = 0; // set for Numero and Negativo
};

Medida Le(const QString& sTexto);

// The value as the dialogs show it: decimal comma, no trailing zeros ("1,5", "3").
QString Texto(double dValor);

// The typed text as the report printer takes a length: commas made points and "cm" appended
// ("2,5" gives "2.5cm", a blank text "cm").
QString TextoImpressora(const QString& sTexto);

// The messages the dialogs show for a refused measure.
inline constexpr auto kMsgNegativo = "Não é possível definir valores negativos.";
inline constexpr auto kMsgInvalido = "Não é possível definir valores que não sejam numéricos.";

// Shows the message of a refused reading (warning, "ZUV - KEL") and says whether it was one.
bool AvisaRecusa(Leitura leitura);

} // namespace MedidaCentimetros
