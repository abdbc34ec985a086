/*
 * Reads typed centimetre text into a value with a verdict, formats values for display and for the
 * report printer, and shows the warnings for refused ones. Le only classifies and shows nothing;
 * its verdict can go to AvisaRecusa and its value to AvisaMaiorQueFolha, whose true result tells
 * the caller that a message was shown.
 */
#include "reports/config/MedidaCentimetros.h"

#include "data/CStr.h"
#include "data/mod_Generic.h"
#include "platform/ui/MsgBox.h"

#include <QRegularExpression>

namespace MedidaCentimetros {

Medida Le(const QString& sTexto) {
    const QString texto = TrimEspacos(sTexto);
    if (texto.isEmpty())
        return {};
    // Digits with at most one decimal mark: no grouping, exponent, infinity or NaN.
    static const QRegularExpression numero(QStringLiteral("^([+-]?)(\\d+(?:[.,]\\d*)?|[.,]\\d+)$"));
    const auto m = numero.match(texto);
    if (!m.hasMatch())
        return {Leitura::Invalido, 0};
    bool ok = false;
    double valor = QString(m.captured(2)).replace(u',', u'.').toDouble(&ok);
    if (!ok)
        return {Leitura::Invalido, 0};
    if (m.captured(1) == QLatin1String("-"))
        valor = -valor;
    // "-0" is not below zero, so it goes on as a number.
    if (valor < 0)
        return {Leitura::Negativo, valor};
    return {Leitura::Numero, valor + 0.0}; // -0 reads as 0
}

QString Texto(double dValor) {
    // Twelve significant digits hide binary rounding: 0.1 + 0.2 shows as "0,3".
    return QString::number(dValor, 'g', 12).replace(u'.', u',');
}

// Converts the text without judging it; that is Le's part.
QString TextoImpressora(const QString& sTexto) {
    return mod_Generic::TrocaVirgulaPorPonto(sTexto) + QStringLiteral("cm");
}

void Avisa(const QString& sTexto) {
    zk::ui::MsgBox(sTexto, zk::ui::vbExclamation, QString::fromLatin1(zk::ui::kAppTitle));
}

bool AvisaRecusa(Leitura leitura) {
    // A blank text is no refusal, so Vazio passes silently like Numero.
    if (leitura != Leitura::Negativo && leitura != Leitura::Invalido)
        return false;
    Avisa(QString::fromUtf8(leitura == Leitura::Negativo ? kMsgNegativo : kMsgInvalido));
    return true;
}

bool AvisaMaiorQueFolha(double dValor) {
    // A side of exactly 21 cm still fits.
    if (dValor <= kLadoMenorFolha)
        return false;
    Avisa(QString::fromUtf8(kMsgMaiorQueFolha));
    return true;
}

} // namespace MedidaCentimetros
