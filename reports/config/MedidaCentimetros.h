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
inline constexpr auto kMsgMaiorQueFolha = "Não é possível definir valores maiores que a página.";
// %1 and %2 name the two margins of a side ("Esquerda e Direita").
inline constexpr auto kMsgMargensSemEspaco =
    "Não é possível definir margens %1 e %2 que não deixem espaço na página.";

// The report is printed on A4 with portrait and landscape sections, so what must fit every page
// (a pair of opposite margins, a logo's side) must fit the sheet's narrow side.
inline constexpr double kLadoMenorFolha = 21.0;
// A blank margin leaves the report printer's own, one inch.
inline constexpr double kMargemPadrao = 2.54;

// Shows a refused measure's message as the dialogs do (warning, "ZUV - KEL").
void Avisa(const QString& sTexto);
// Shows kMsgMaiorQueFolha (warning, "ZUV - KEL") when dValor is past the sheet's narrow side,
// and says whether it did.
bool AvisaMaiorQueFolha(double dValor);

// Shows the message of a refused reading (warning, "ZUV - KEL") and says whether it was one.
bool AvisaRecusa(Leitura leitura);

} // namespace MedidaCentimetros
