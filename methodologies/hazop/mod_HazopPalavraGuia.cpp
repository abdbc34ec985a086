/*
 * Packs and unpacks a fixed-width text of 12 + 255 + 255 = 522 characters, in which each field is
 * found by position alone, without separators.
 */
#include "methodologies/hazop/mod_HazopPalavraGuia.h"

#include "data/CStr.h"
#include "platform/ui/MsgBox.h"

namespace mod_HazopPalavraGuia {

QString MontaChaveDesvio(QString& sChave, const QString& sParametro, const QString& sPalavraGuia) {
    // leftJustified pads but does not cut, so a 256-character parameter would push the guide word
    // one place to the right of where SeparaChaveDesvio reads it.
    if (sParametro.size() > kTamanhoTexto || sPalavraGuia.size() > kTamanhoTexto) {
        zk::ui::MsgBox(
            QStringLiteral("O Parâmetro e a Palavra-Guia devem ter no máximo %1 caracteres.")
                .arg(kTamanhoTexto),
            zk::ui::vbExclamation | zk::ui::vbOKOnly, QLatin1String(zk::ui::kAppTitle));
        // An empty result can only mean refusal, since a packed one has 522 characters.
        return {};
    }
    if (TrimEspacos(sChave).isEmpty())
        sChave = QString(kTamanhoChave, QLatin1Char(' '));
    // A short key is padded so that the texts keep their positions.
    return sChave.left(kTamanhoChave).leftJustified(kTamanhoChave, QLatin1Char(' ')) +
           sParametro.leftJustified(kTamanhoTexto, QLatin1Char(' ')) +
           sPalavraGuia.leftJustified(kTamanhoTexto, QLatin1Char(' '));
}

void SeparaChaveDesvio(const QString& sChave, QString& sParametro, QString& sPalavraGuia) {
    sParametro = sChave.mid(kTamanhoChave, kTamanhoTexto);
    // The guide word starts at position 12 + 255 = 267.
    sPalavraGuia = sChave.mid(kTamanhoChave + kTamanhoTexto, kTamanhoTexto);
}

} // namespace mod_HazopPalavraGuia
