#pragma once

#include <QString>

// The deviation of a "HAZOP tradicional" worksheet row: the packed hidden value of a
// Desvio/Perigo cell, ChaveDesvioPerigo = previous-revision cell key (12) & parameter (255)
// & guide word (255), each field padded with spaces.
namespace mod_HazopPalavraGuia {

inline constexpr int kTamanhoChave = 12;
inline constexpr int kTamanhoTexto = 255;
inline constexpr int kTamanhoChaveDesvio = kTamanhoChave + 2 * kTamanhoTexto;

// Packs the three fields. A blank key becomes 12 spaces, in the caller's variable too. A
// parameter or guide word longer than 255 characters is refused with a message and the result
// is empty.
QString MontaChaveDesvio(QString& sChave, const QString& sParametro, const QString& sPalavraGuia);

// Unpacks the parameter and the guide word by position, untrimmed; a field the value does not
// reach is empty.
void SeparaChaveDesvio(const QString& sChave, QString& sParametro, QString& sPalavraGuia);

} // namespace mod_HazopPalavraGuia
