#include "platform/ui/TextoDigitado.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace zk::ui {

namespace {

bool Controle(char16_t c) {
    if (c == u'\t' || c == u'\r' || c == u'\n')
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool QuebraOuTabulacao(char16_t c) {
    switch (c) {
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// A document's raw text with its paragraph and line separators (and the marks of a frame's
// ends) as line feeds, as Qt's plain text has them; nothing else changed.
QString ComQuebrasDeLinha(QString texto) {
    for (QChar& c : texto) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // beginning of a frame
        case 0xFDD1: // end of a frame
            c = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return texto;
}

} // namespace

QString TextoDe(const QTextDocument& documento) {
    return ComQuebrasDeLinha(documento.toRawText());
}

QString TextoSelecionado(const QTextCursor& cursor) {
    return ComQuebrasDeLinha(cursor.selectedText());
}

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

bool TemQuebraOuTabulacao(const QString& sTexto) {
    return std::any_of(sTexto.cbegin(), sTexto.cend(),
                       [](QChar c) { return QuebraOuTabulacao(c.unicode()); });
}

QString TextoDeUmaLinha(const QString& sTexto, int* posicao) {
    if (!TemQuebraOuTabulacao(sTexto))
        return sTexto;
    QString linha;
    linha.reserve(sTexto.size());
    int novaPosicao = posicao ? *posicao : 0;
    for (qsizetype i = 0; i < sTexto.size();) {
        if (posicao && i == *posicao)
            novaPosicao = int(linha.size());
        if (!QuebraOuTabulacao(sTexto.at(i).unicode())) {
            linha += sTexto.at(i++);
            continue;
        }
        qsizetype fim = i;
        while (fim < sTexto.size() && QuebraOuTabulacao(sTexto.at(fim).unicode()))
            ++fim;
        const bool noMeio = !linha.isEmpty() && fim < sTexto.size();
        if (noMeio)
            linha += QLatin1Char(' ');
        // A position inside the run goes after what stands in its place.
        if (posicao && *posicao > i && *posicao < fim)
            novaPosicao = int(linha.size());
        i = fim;
    }
    if (posicao) {
        if (*posicao >= sTexto.size())
            novaPosicao = int(linha.size());
        *posicao = novaPosicao;
    }
    return linha;
}

} // namespace zk::ui
