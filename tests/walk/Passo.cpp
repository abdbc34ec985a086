/*
 * Turns a walk step into one line of text and back, so that a step printed by one run can be
 * replayed by another. Writing quotes just the words that would otherwise be split or taken for a
 * mark; reading keeps a note of which words were quoted, and that note tells a mark from a word
 * spelled the same. The quoting on one side and the unquoting on the other must change together,
 * or kept lines stop giving back the step they came from.
 */
#include "tests/walk/Passo.h"

namespace zk::test {

namespace {

const QString kRespostas = QStringLiteral("=>");
const QString kSeparador = QStringLiteral(";");

// An empty word is quoted too, as "", since bare it would vanish between the blanks.
QString Palavra(const QString& p) {
    const bool simples = !p.isEmpty() && p != kRespostas && p != kSeparador &&
                         !p.contains(QLatin1Char(' ')) && !p.contains(QLatin1Char('"')) &&
                         !p.contains(QLatin1Char('\\')) && !p.contains(QLatin1Char('\n'));
    if (simples)
        return p;
    QString q = p;
    // Backslashes are doubled first; done later, this would double the ones put before quotes and
    // newlines. So a"b becomes "a\"b".
    q.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The words of a line, each with whether it was quoted (a quoted "=>" is a word, not the mark).
struct Lida {
    QString texto;
    bool citada = false;
};

// Gives nothing when a quote is never closed. Outside quotes a backslash is an ordinary character.
std::optional<QList<Lida>> Palavras(const QString& linha) {
    QList<Lida> out;
    for (qsizetype i = 0; i < linha.size();) {
        if (linha[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        Lida p;
        if (linha[i] == QLatin1Char('"')) {
            p.citada = true;
            for (++i;; ++i) {
                if (i >= linha.size())
                    return std::nullopt;
                if (linha[i] == QLatin1Char('"')) {
                    ++i;
                    break;
                }
                if (linha[i] == QLatin1Char('\\') && i + 1 < linha.size()) {
                    ++i;
                    p.texto += linha[i] == QLatin1Char('n') ? QChar('\n') : linha[i];
                } else {
                    p.texto += linha[i];
                }
            }
        } else {
            while (i < linha.size() && linha[i] != QLatin1Char(' '))
                p.texto += linha[i++];
        }
        out << p;
    }
    return out;
}

} // namespace

QString Passo::Texto() const {
    QStringList partes{verbo};
    for (const QString& a : args)
        partes << Palavra(a);
    QString texto = partes.join(QLatin1Char(' '));
    QStringList resp;
    for (const QStringList& r : respostas) {
        QStringList ps;
        for (const QString& p : r)
            ps << Palavra(p);
        resp << ps.join(QLatin1Char(' '));
    }
    // A step without answers gets no mark at all.
    if (!resp.isEmpty())
        texto += QStringLiteral(" => ") + resp.join(QStringLiteral(" ; "));
    return texto;
}

std::optional<Passo> Passo::Le(const QString& linha) {
    const std::optional<QList<Lida>> palavras = Palavras(linha);
    if (!palavras || palavras->isEmpty() || palavras->first().citada)
        return std::nullopt;
    Passo p;
    p.verbo = palavras->first().texto;
    bool nasRespostas = false;
    for (qsizetype i = 1; i < palavras->size(); ++i) {
        const Lida& w = palavras->at(i);
        // The first bare mark alone switches to the answers; a later one is kept as an answer's
        // word, and a bare ";" before it is an argument.
        if (!w.citada && w.texto == kRespostas && !nasRespostas) {
            nasRespostas = true;
            p.respostas.append(QStringList());
        } else if (!w.citada && w.texto == kSeparador && nasRespostas) {
            p.respostas.append(QStringList());
        } else if (nasRespostas) {
            p.respostas.last() << w.texto;
        } else {
            p.args << w.texto;
        }
    }
    return p;
}

} // namespace zk::test
