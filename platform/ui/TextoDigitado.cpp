#include "platform/ui/TextoDigitado.h"

namespace zk::ui {

namespace {

bool Controle(char16_t c) {
    if (c == u'\t' || c == u'\r' || c == u'\n')
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

QString TextoLimpo(const QString& sTexto) {
    // Most text has nothing to clean: give it back without a copy.
    qsizetype i = 0;
    for (; i < sTexto.size(); ++i) {
        const char16_t c = sTexto.at(i).unicode();
        if (Controle(c) || QChar::isSurrogate(c))
            break;
    }
    if (i == sTexto.size())
        return sTexto;
    QString limpo = sTexto.left(i);
    limpo.reserve(sTexto.size());
    for (; i < sTexto.size(); ++i) {
        const char16_t c = sTexto.at(i).unicode();
        if (Controle(c))
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < sTexto.size() &&
            QChar::isLowSurrogate(sTexto.at(i + 1).unicode())) {
            limpo += sTexto.at(i);
            limpo += sTexto.at(++i);
        } else if (QChar::isSurrogate(c)) {
            limpo += QChar(QChar::ReplacementCharacter);
        } else {
            limpo += QChar(c);
        }
    }
    return limpo;
}

} // namespace zk::ui
