#include "data/mod_Model.h"

#include "data/CStr.h"

#include <QLocale>
#include <QMetaType>
#include <QRegularExpression>

#include <algorithm>

namespace mod_Model {

namespace {

bool IsMark(QChar c) {
    return c == u',' || c == u'.';
}
bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A text read as a number of the locale: sign, whole digits and decimal digits.
struct NumeroLido {
    bool negativo = false;
    QString inteiro;
    QString fracao;
};

// Digits with an optional leading sign, the locale's grouping marks anywhere and at most one
// decimal separator, surrounding spaces allowed. QLocale::toDouble refuses misplaced grouping
// marks ("1,234.56" in pt-BR) that users do type, so the reading is done by hand.
bool LeNumeroLocal(const QString& sTexto, const QLocale& loc, NumeroLido* pNumero) {
    const QString s = sTexto.trimmed();
    const QString dec = loc.decimalPoint();
    const QString grp = loc.groupSeparator();
    NumeroLido n;
    qsizetype i = 0;
    if (!s.isEmpty() && (s[0] == u'-' || s[0] == u'+')) {
        n.negativo = s[0] == u'-';
        i = 1;
    }
    bool viuDecimal = false;
    while (i < s.size()) {
        const QChar c = s[i];
        if (IsAsciiDigit(c)) {
            (viuDecimal ? n.fracao : n.inteiro).append(c);
            ++i;
        } else if (!dec.isEmpty() && QStringView(s).sliced(i).startsWith(dec)) {
            if (viuDecimal)
                return false;
            viuDecimal = true;
            i += dec.size();
        } else if (!grp.isEmpty() && QStringView(s).sliced(i).startsWith(grp)) {
            i += grp.size();
        } else {
            return false;
        }
    }
    if (n.inteiro.isEmpty() && n.fracao.isEmpty())
        return false;
    if (pNumero)
        *pNumero = n;
    return true;
}

// Adds one unit to the last digit of a run of digits.
QString SomaUm(QString digitos) {
    qsizetype i = digitos.size() - 1;
    for (; i >= 0; --i) {
        if (digitos[i] == u'9') {
            digitos[i] = u'0';
        } else {
            digitos[i] = QChar(digitos[i].unicode() + 1);
            break;
        }
    }
    if (i < 0)
        digitos.prepend(u'1');
    return digitos;
}

// "#0.000…": at least one whole digit, no grouping, exactly iDecimals decimals with the locale's
// separator. Done on the digits so that long numbers keep every digit.
QString FormataNumero(const NumeroLido& n, int iDecimals, const QString& sep) {
    QString inteiro = n.inteiro;
    QString fracao = n.fracao;
    bool arredonda = false;
    if (fracao.size() > iDecimals) {
        arredonda = fracao[iDecimals] >= u'5';
        fracao.truncate(iDecimals);
    }
    fracao = fracao.leftJustified(iDecimals, u'0');
    if (arredonda) {
        const QString soma = SomaUm(inteiro + fracao);
        inteiro = soma.left(soma.size() - iDecimals);
        fracao = soma.right(iDecimals);
    }
    while (inteiro.size() > 1 && inteiro[0] == u'0')
        inteiro.remove(0, 1);
    if (inteiro.isEmpty())
        inteiro = QStringLiteral("0");
    const QString todos = inteiro + fracao;
    const bool zero = std::all_of(todos.cbegin(), todos.cend(), [](QChar c) { return c == u'0'; });
    QString r = (n.negativo && !zero) ? QStringLiteral("-") + inteiro : inteiro;
    if (iDecimals > 0)
        r += sep + fracao;
    return r;
}

// The value as the user would see it written: numbers with the locale's separator, no grouping.
QString TextoDoValor(const QVariant& v, const QString& sep) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return v.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest)
            .replace(u'.', sep);
    default:
        return v.toString();
    }
}

// Leading number of a text with "." as decimal point; 0 when there is none.
double ValorNumerico(const QString& sTexto) {
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?[0-9]*(\\.[0-9]*)?"));
    const QString m = re.match(sTexto).captured(0).trimmed();
    bool ok = false;
    const double d = m.toDouble(&ok);
    return ok ? d : 0.0;
}

} // namespace

QVariant NormalizaNumero(const QVariant& vNumber, int bReturnType, int iDecimals) {
    const QLocale loc;
    const QString sep = RetornaSeparadorDecimal();
    if (iDecimals < 0)
        iDecimals = 0;

    // 1. Null is no value.
    QString s = vNumber.isValid() && !vNumber.isNull() ? TextoDoValor(vNumber, sep) : QString();

    // 2. A number of the locale: the mark written last is the decimal mark; extra decimals are
    // cut, never rounded.
    if (s.trimmed().isEmpty() || LeNumeroLocal(s, loc, nullptr)) {
        const qsizetype ultimaVirgula = s.lastIndexOf(u',');
        const qsizetype ultimoPonto = s.lastIndexOf(u'.');
        if (ultimaVirgula >= 0 || ultimoPonto >= 0) {
            const QChar ultimaMarca = ultimaVirgula > ultimoPonto ? u',' : u'.';
            if (QString(ultimaMarca) != sep) {
                for (QChar& c : s) {
                    if (c == u',')
                        c = u'.';
                    else if (c == u'.')
                        c = u',';
                }
            }
        }
        const qsizetype posSep = sep.isEmpty() ? -1 : s.indexOf(sep);
        if (posSep >= 0 && s.size() - (posSep + sep.size()) > iDecimals)
            s.truncate(posSep + sep.size() + iDecimals);
    }

    // 3. No bare mark at either end.
    s = s.trimmed();
    if (!s.isEmpty() && IsMark(s.front()))
        s.prepend(u'0');
    if (!s.isEmpty() && IsMark(s.back()))
        s.chop(1);

    // 4. Fixed format with the locale's separator; a text that is no number stays as it is.
    NumeroLido n;
    QString r;
    if (s.isEmpty())
        r = FormataNumero(NumeroLido{false, QStringLiteral("0"), QString()}, iDecimals, sep);
    else if (LeNumeroLocal(s, loc, &n))
        r = FormataNumero(n, iDecimals, sep);
    else
        r = s;
    r = r.trimmed();

    // 5. The decimal separator becomes ".".
    if (r.size() > iDecimals + 1 && r[r.size() - iDecimals - 1] == u',')
        r[r.size() - iDecimals - 1] = u'.';

    // 6. Only the last "." survives.
    while (r.count(u'.') >= 2)
        r.remove(r.indexOf(u'.'), 1);

    // 7.
    switch (bReturnType) {
    case 2:
        return ValorNumerico(r);
    case 3:
        return loc.toString(ValorNumerico(r), 'f', 2);
    default:
        return r;
    }
}

QString PreencheZeros(const QString& sWhat, int iLenght, int iPosition) {
    const QString s = TrimEspacos(sWhat);
    if (s.size() >= iLenght)
        return s;
    if (iPosition == 1)
        return s.rightJustified(iLenght, u'0');
    if (iPosition == 2)
        return s.leftJustified(iLenght, u'0');
    return s;
}

QString TrataAspas(const QVariant& vText) {
    if (!vText.isValid() || vText.isNull())
        return QString();
    return CStr(vText).replace(u'\'', QStringLiteral("''"));
}

QString RetornaSeparadorDecimal() {
    // The second character of zero in the standard number format.
    return QLocale().toString(0.0, 'f', 2).mid(1, 1);
}

} // namespace mod_Model
