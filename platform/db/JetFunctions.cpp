/*
 * Gives an SQLite connection the functions and text comparisons that statements in the Jet dialect
 * expect. registerJetFunctions walks one table, kJetFunctions, registering each entry once per
 * accepted argument count, then replaces like and sets two collations. At run time SQLite hands a
 * body its arguments as sqlite3_value pointers; the body reads them through helpers such as
 * textOf, numberOf and dateOf and answers with resultText or a sqlite3_result call. The same table
 * serves jetFunctionSqlName and jetFunctionNames, so the names looked up and the names registered
 * stay in step. Registration belongs to one connection and must come before statements that use
 * these names are prepared.
 */
#include "platform/db/JetFunctions.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace zk::db {

namespace {

using Args = sqlite3_value**;

// ---- reading arguments ------------------------------------------------------------------

bool isNullArg(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL;
}

QString textOf(sqlite3_value* v) {
    // sqlite3_value_text must run before sqlite3_value_bytes: the first call converts the value to
    // UTF-8, and the second then gives the length of that form. Passing the length keeps a NUL
    // character inside the text. A Null comes out as an empty text, so callers that treat Null
    // differently test isNullArg first.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(text, sqlite3_value_bytes(v));
}

// A number read from a text the way Jet reads it: blanks around, '.' or the locale's separator.
std::optional<double> numberFromText(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The '.' form is tried before the locale, so the text "1.234" is 1.234 even where '.' groups
    // thousands. "1,5" fails here and is read by the locale below, giving 1.5 where the comma is
    // the decimal separator.
    const double c = t.toDouble(&ok);
    if (ok)
        return c;
    const double l = QLocale().toDouble(t, &ok);
    if (ok)
        return l;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return 1.0;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return 0.0;
    return std::nullopt;
}

// The common way to a number for the functions below. Null, a blob and a text that is no number
// all give nullopt, and each caller decides what that means: intOf takes 0, truthOf takes false,
// and the conversions raise "type mismatch".
std::optional<double> numberOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_TEXT:
        return numberFromText(textOf(v));
    default:
        return std::nullopt;
    }
}

// Cuts the fraction toward zero, so 2.9 gives 2. Null or unreadable input becomes 0, which callers
// meet in different ways: as a start in fnMid it is refused, as a length in fnLeft it gives an
// empty text.
qint64 intOf(sqlite3_value* v) {
    const auto n = numberOf(v);
    return n ? qint64(*n) : 0;
}

bool truthOf(sqlite3_value* v) {
    const auto n = numberOf(v);
    return n && *n != 0.0;
}

// Gives an invalid QDateTime for Null, a blob or a text that is no date, so callers must test
// isValid() before using the result.
QDateTime dateOf(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        const QString t = textOf(v).trimmed();
        QDateTime d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        if (!d.isValid())
            d = QDateTime(QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
        if (!d.isValid() && t.size() > 10)
            d = QDateTime::fromString(t, Qt::ISODate);
        return d.isValid() && d.date().isValid() ? d : QDateTime();
    }
    if (sqlite3_value_type(v) == SQLITE_INTEGER || sqlite3_value_type(v) == SQLITE_FLOAT) {
        // A number counts days from 1899-12-30, with the time of day as the fraction: 1.5 is
        // 129600000 ms after that midnight, 1899-12-31 12:00. Rounding to the nearest millisecond
        // matters because a fraction such as one third is inexact, and cutting it could show one
        // second too few.
        const double days = sqlite3_value_double(v);
        return QDateTime(QDate(1899, 12, 30), QTime(0, 0))
            .addMSecs(qint64(std::llround(days * 86400000.0)));
    }
    return {};
}

// ---- writing results ----------------------------------------------------------------------

void resultText(sqlite3_context* ctx, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy before the call returns. That is needed
    // because utf8 is a local buffer that is gone when this function ends.
    sqlite3_result_text64(ctx, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                          SQLITE_UTF8);
}

// The text form of a date in results: fixed width with the largest unit first, so for four-digit
// years comparing two such texts as text also compares them in time. Connection binds dates in the
// same form, and a change here would break comparisons against those values.
QString isoText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Ends the running statement with an error rather than giving a value. Callers must return right
// after it, since a later sqlite3_result call would set another result.
void invalidCall(sqlite3_context* ctx, const char* function) {
    const QByteArray message = QByteArray(function) + ": invalid procedure call or argument";
    sqlite3_result_error(ctx, message.constData(), -1);
}

// Text of a value as Jet's CStr gives it: numbers without a needless ".0", in the locale.
QString jetText(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: {
        QLocale locale;
        // Without this option 1234.5 would come out with a thousands separator. Fifteen
        // significant digits hide binary noise, so 0.1 + 0.2 reads as 0.3 with the locale's
        // decimal separator, and 2.0 reads as "2".
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(sqlite3_value_double(v), 'g', 15);
    }
    default:
        return textOf(v);
    }
}

// Round half to even, as Jet's CInt and CLng.
double roundHalfEven(double x) {
    const double r = std::nearbyint(x); // the default rounding mode rounds ties to even
    return r;
}

// ---- the functions --------------------------------------------------------------------------

void fnIIf(sqlite3_context* ctx, int, Args a) {
    // SQLite evaluates the arguments before the call, so an error in the branch that is not chosen
    // still fails the statement. A condition that is Null or no number counts as false and picks
    // a[2]. The chosen value is passed on with its own type.
    sqlite3_result_value(ctx, truthOf(a[0]) ? a[1] : a[2]);
}

void fnMid(sqlite3_context* ctx, int n, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    const QString s = textOf(a[0]);
    const qint64 start = intOf(a[1]);
    // With two arguments the length is the largest int, meaning the rest of the text. It is cut to
    // s.size() below, so the narrowing to qsizetype cannot overflow.
    const qint64 length = n > 2 ? intOf(a[2]) : std::numeric_limits<int>::max();
    if (start < 1 || length < 0)
        return invalidCall(ctx, "Mid");
    if (start > s.size())
        return resultText(ctx, QString());
    // Jet counts from 1 and QString from 0: Mid("abcdef", 3, 2) becomes mid(2, 2), which is "cd".
    resultText(ctx, s.mid(qsizetype(start - 1), qsizetype(std::min<qint64>(length, s.size()))));
}

void fnLeft(sqlite3_context* ctx, int, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    const qint64 n = intOf(a[1]);
    if (n < 0)
        return invalidCall(ctx, "Left");
    // A count beyond the text gives the whole text. The clamp to INT_MAX keeps the conversion to
    // qsizetype in range; fnRight does the same from the other end.
    resultText(ctx, textOf(a[0]).left(qsizetype(std::min<qint64>(n, INT_MAX))));
}

void fnRight(sqlite3_context* ctx, int, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    const qint64 n = intOf(a[1]);
    if (n < 0)
        return invalidCall(ctx, "Right");
    resultText(ctx, textOf(a[0]).right(qsizetype(std::min<qint64>(n, INT_MAX))));
}

// Makes a plain function with SQLite's signature out of each text transformation. F is a template
// argument because the table holds bare function pointers, which cannot carry captured data.
// Numbers pass through jetText first, so they are treated as the text CStr would show.
template <QString (*F)(const QString&)> void textFunction(sqlite3_context* ctx, int, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    resultText(ctx, F(jetText(a[0])));
}

QString upper(const QString& s) {
    return s.toUpper();
}
QString lower(const QString& s) {
    return s.toLower();
}
// Jet trims spaces only (not tabs or line breaks).
QString ltrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    return s.mid(i);
}
QString rtrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}
QString trim(const QString& s) {
    return ltrim(rtrim(s));
}

void fnLen(sqlite3_context* ctx, int, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    // Measures the text CStr would give, so Len(12.5) is 4. The count is in UTF-16 units, as
    // QString stores them, so a character outside the basic plane counts as 2.
    sqlite3_result_int64(ctx, jetText(a[0]).size());
}

// Val: the number at the start of the text (blanks ignored, as Jet does), 0 when there is none.
double val(const QString& text) {
    QString s;
    // Blanks go from everywhere, not just the ends, so "1 234" reads as 1234.
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;
    if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ||
        s.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        // "&HFF" is read digit by digit as 15 * 16 + 15 = 255, and "&O17" as 1 * 8 + 7 = 15. The
        // first character that is no digit of the base ends the number, so "&O18" gives 1.
        const int base = s.at(1).toUpper() == u'H' ? 16 : 8;
        qsizetype i = 2;
        qint64 value = 0;
        while (i < s.size()) {
            const int digit = QStringLiteral("0123456789abcdef").indexOf(s.at(i).toLower());
            if (digit < 0 || digit >= base)
                break;
            value = value * base + digit;
            ++i;
        }
        return double(value);
    }
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        ++i;
    const qsizetype digitsFrom = i;
    while (i < s.size() && s.at(i).isDigit())
        ++i;
    if (i < s.size() && s.at(i) == u'.') {
        ++i;
        while (i < s.size() && s.at(i).isDigit())
            ++i;
    }
    // No digit was passed: the sign is followed by nothing usable, or by a lone '.'. Checking here
    // keeps "abc", "-" and "." at 0.
    if (i == digitsFrom || (i == digitsFrom + 1 && s.at(digitsFrom) == u'.'))
        return 0.0;
    // end marks the last position known to close a whole number. It moves past an exponent only
    // when a digit follows the letter and its optional sign, so "1.5E" stays 1.5 while "12e+3"
    // becomes 12000.
    qsizetype end = i;
    if (i < s.size() &&
        (s.at(i) == u'e' || s.at(i) == u'E' || s.at(i) == u'd' || s.at(i) == u'D')) {
        qsizetype k = i + 1;
        if (k < s.size() && (s.at(k) == u'+' || s.at(k) == u'-'))
            ++k;
        if (k < s.size() && s.at(k).isDigit()) {
            while (k < s.size() && s.at(k).isDigit())
                ++k;
            end = k;
        }
    }
    QString number = s.left(end);
    number.replace(u'd', u'e').replace(u'D', u'e');
    return number.toDouble();
}

void fnVal(sqlite3_context* ctx, int, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx); // Jet: Val(Null) is an error; Null is the kinder answer
    // A stored number is returned as it is. Sending it through jetText would write the locale's
    // separator, and val stops at a comma.
    if (sqlite3_value_type(a[0]) == SQLITE_INTEGER || sqlite3_value_type(a[0]) == SQLITE_FLOAT)
        return sqlite3_result_double(ctx, sqlite3_value_double(a[0]));
    sqlite3_result_double(ctx, val(textOf(a[0])));
}

void fnNz(sqlite3_context* ctx, int n, Args a) {
    if (!isNullArg(a[0]))
        return sqlite3_result_value(ctx, a[0]);
    if (n > 1)
        return sqlite3_result_value(ctx, a[1]);
    // Without a second argument Null becomes an empty text, even for a numeric column; a query
    // that needs a number must pass one, as in Nz(x, 0).
    resultText(ctx, QString());
}

void fnNow(sqlite3_context* ctx, int, Args) {
    resultText(ctx, isoText(QDateTime::currentDateTime()));
}

void fnDate(sqlite3_context* ctx, int, Args) {
    // Today at midnight in the same long form fnNow uses, time included, so the two results and
    // bound dates can be compared as text.
    resultText(ctx, isoText(QDateTime(QDate::currentDate(), QTime(0, 0))));
}

// Shared body of Year to Second; part is the index into values, from 0 for the year to 5 for the
// second, so the order of that array and the numbers in the wrappers must change together. A value
// that is no date gives Null rather than an error.
void fnDatePart(sqlite3_context* ctx, int, Args a, int part) {
    const QDateTime d = dateOf(a[0]);
    if (!d.isValid())
        return sqlite3_result_null(ctx);
    const int values[] = {d.date().year(), d.date().month(),  d.date().day(),
                          d.time().hour(), d.time().minute(), d.time().second()};
    sqlite3_result_int(ctx, values[part]);
}
void fnYear(sqlite3_context* c, int n, Args a) {
    fnDatePart(c, n, a, 0);
}
void fnMonth(sqlite3_context* c, int n, Args a) {
    fnDatePart(c, n, a, 1);
}
void fnDay(sqlite3_context* c, int n, Args a) {
    fnDatePart(c, n, a, 2);
}
void fnHour(sqlite3_context* c, int n, Args a) {
    fnDatePart(c, n, a, 3);
}
void fnMinute(sqlite3_context* c, int n, Args a) {
    fnDatePart(c, n, a, 4);
}
void fnSecond(sqlite3_context* c, int n, Args a) {
    fnDatePart(c, n, a, 5);
}

// ---- Format ---------------------------------------------------------------------------------

// A date by a Jet/VB picture: d dd ddd dddd, m mm mmm mmmm (minutes after h or before s),
// yy yyyy, h hh, n nn, s ss, AM/PM, "literal", \c; named formats too.
QString formatDate(const QDateTime& when, const QString& picture) {
    const QLocale locale;
    const QString named = picture.trimmed().toLower();
    // An empty picture behaves like General Date. A time of exactly midnight is taken to mean a
    // date alone, so 2024-03-05 00:00:00 is shown as 05/03/2024.
    if (named == QLatin1String("general date") || named.isEmpty()) {
        return when.time() == QTime(0, 0) ? when.toString(QStringLiteral("dd/MM/yyyy"))
                                          : when.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    if (named == QLatin1String("short date"))
        return when.toString(QStringLiteral("dd/MM/yyyy"));
    if (named == QLatin1String("medium date"))
        return locale.toString(when.date(), QStringLiteral("dd-MMM-yy"));
    if (named == QLatin1String("long date"))
        return locale.toString(when.date(), QLocale::LongFormat);
    if (named == QLatin1String("short time"))
        return when.toString(QStringLiteral("hh:mm"));
    if (named == QLatin1String("medium time"))
        return locale.toString(when.time(), QStringLiteral("hh:mm AP"));
    if (named == QLatin1String("long time"))
        return when.toString(QStringLiteral("hh:mm:ss"));

    // One unit of the picture: a run of the same letter with its length, or a literal. The picture
    // is cut into pieces first and written afterwards, because the meaning of "m" depends on
    // pieces to both sides of it.
    struct Piece {
        QChar letter; // 0 for literal
        int count;
        QString literal;
    };
    std::vector<Piece> pieces;
    const QString p = picture;
    for (qsizetype i = 0; i < p.size();) {
        const QChar c = p.at(i);
        const QChar lc = c.toLower();
        // Must be tested before the fallback to literals: otherwise the A would be copied as text
        // and the two M's read as months.
        if (p.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            pieces.push_back({u'A', 1, {}});
            i += 5;
        } else if (lc == u'd' || lc == u'm' || lc == u'y' || lc == u'h' || lc == u'n' ||
                   lc == u's') {
            qsizetype j = i;
            while (j < p.size() && p.at(j).toLower() == lc)
                ++j;
            pieces.push_back({lc, int(j - i), {}});
            i = j;
        } else if (c == u'"') {
            // A quote that is not closed takes the rest of the picture as literal text. end is
            // then p.size(), and i moves past it, which ends the loop.
            const qsizetype close = p.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? p.size() : close;
            pieces.push_back({QChar(), 0, p.mid(i + 1, end - i - 1)});
            i = end + 1;
        } else if (c == u'\\' && i + 1 < p.size()) {
            pieces.push_back({QChar(), 0, QString(p.at(i + 1))});
            i += 2;
        } else {
            pieces.push_back({QChar(), 0, QString(c)});
            ++i;
        }
    }
    // "m" means minutes right after an hour or right before a second.
    for (size_t k = 0; k < pieces.size(); ++k) {
        // Three or four m's are a month name whatever stands beside them, so just runs of one or
        // two can turn into minutes.
        if (pieces[k].letter != u'm' || pieces[k].count > 2)
            continue;
        // Finds the nearest letter piece in the direction of step, passing over literals. In
        // "hh:mm" the piece before mm is the ':' literal, then h, so mm becomes minutes; in
        // "dd/mm/yyyy" the neighbours are d and y, and it stays the month.
        auto neighbour = [&](long step) -> QChar {
            for (long j = long(k) + step; j >= 0 && j < long(pieces.size()); j += step)
                if (!pieces[size_t(j)].letter.isNull())
                    return pieces[size_t(j)].letter;
            return QChar();
        };
        if (neighbour(-1) == u'h' || neighbour(1) == u's')
            pieces[k].letter = u'n';
    }
    // An AM/PM piece anywhere switches the hours to the 12-hour clock, even those written before
    // it, so this must be known before the output loop starts.
    const bool twelveHour =
        std::any_of(pieces.begin(), pieces.end(), [](const Piece& x) { return x.letter == u'A'; });
    const QDate date = when.date();
    const QTime time = when.time();
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString out;
    for (const Piece& piece : pieces) {
        const int n = piece.count;
        switch (piece.letter.unicode()) {
        case 0:
            out += piece.literal;
            break;
        case 'd':
            out += n == 1   ? QString::number(date.day())
                   : n == 2 ? two(date.day())
                   : n == 3 ? locale.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                            : locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            break;
        case 'm':
            out += n == 1   ? QString::number(date.month())
                   : n == 2 ? two(date.month())
                   : n == 3 ? locale.monthName(date.month(), QLocale::ShortFormat)
                            : locale.monthName(date.month(), QLocale::LongFormat);
            break;
        case 'y':
            out += n <= 2 ? two(date.year() % 100) : QString::number(date.year());
            break;
        case 'h': {
            int hour = time.hour();
            if (twelveHour)
                hour = hour % 12 == 0 ? 12 : hour % 12;
            out += n == 1 ? QString::number(hour) : two(hour);
            break;
        }
        case 'n':
            out += n == 1 ? QString::number(time.minute()) : two(time.minute());
            break;
        case 's':
            out += n == 1 ? QString::number(time.second()) : two(time.second());
            break;
        case 'A':
            out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            break;
        default:
            break;
        }
    }
    return out;
}

bool isDatePicture(const QString& picture) {
    const QString named = picture.trimmed().toLower();
    if (named.endsWith(QLatin1String(" date")) || named.endsWith(QLatin1String(" time")))
        return true;
    // Letters inside quotes do not count, so the picture 0 "dias" stays a number picture although
    // it holds a d and an s.
    bool inQuote = false;
    for (QChar c : picture) {
        if (c == u'"')
            inQuote = !inQuote;
        else if (!inQuote && QStringLiteral("dDyYhHnNsS").contains(c))
            return true;
    }
    return false;
}

// A number by a picture: 0 (digit), # (digit when needed), . (decimal), , (grouping), %.
// The first section is used; a second one, when given, for negative numbers.
QString formatNumber(double value, const QString& picture) {
    const QLocale locale;
    const QString named = picture.trimmed().toLower();
    QString p = picture;
    if (named == QLatin1String("general number") || named.isEmpty())
        return locale.toString(value, 'g', 15).remove(locale.groupSeparator());
    if (named == QLatin1String("fixed"))
        p = QStringLiteral("0.00");
    else if (named == QLatin1String("standard"))
        p = QStringLiteral("#,##0.00");
    else if (named == QLatin1String("percent"))
        p = QStringLiteral("0.00%");
    else if (named == QLatin1String("currency"))
        p = locale.currencySymbol() + QStringLiteral(" #,##0.00");

    // Sections are separated by ';'. When a negative value has its own section, the sign is
    // dropped and that section shows the sign in its own way: -5 with "0.00;(0.00)" gives 5.00 in
    // parentheses. An empty second section falls back to the first with a minus in front.
    const QStringList sections = p.split(u';');
    QString section = sections.at(0);
    bool negative = value < 0;
    if (negative && sections.size() > 1 && !sections.at(1).isEmpty()) {
        section = sections.at(1);
        value = -value;
        negative = false;
    }
    const qsizetype first = section.indexOf(QRegularExpression(QStringLiteral("[0#.,]")));
    // A section with no digit place is given back as plain text, without the value.
    if (first < 0)
        return section;
    qsizetype last = first;
    for (qsizetype i = first; i < section.size(); ++i)
        if (QStringLiteral("0#.,").contains(section.at(i)))
            last = i;
    const QString prefix = section.left(first).remove(u'"');
    const QString suffix = section.mid(last + 1).remove(u'"');
    const QString digits = section.mid(first, last - first + 1);
    // Scaling comes before rounding, so the decimals of the picture apply to the percentage: 0.256
    // with "0%" becomes 25.6 and then 26%.
    if (suffix.contains(u'%') || prefix.contains(u'%'))
        value *= 100.0;

    const qsizetype dot = digits.indexOf(u'.');
    const QString intPart = dot < 0 ? digits : digits.left(dot);
    const QString decPart = dot < 0 ? QString() : digits.mid(dot + 1);
    // Each 0 is a digit that must appear and each # one that may. In "#,##0.00" the whole part has
    // one required digit and grouping, and the fraction has two required digits, so maxDec and
    // minDec are both 2.
    const int minInt = int(intPart.count(u'0'));
    const bool group = intPart.contains(u',');
    const int maxDec = int(decPart.count(u'0') + decPart.count(u'#'));
    const int minDec = int(decPart.count(u'0'));

    // Half away from zero, as Format does.
    const double scale = std::pow(10.0, maxDec);
    // The tiny relative addition lifts values that binary storage holds just under a half. 1.005 *
    // 100 is stored as 100.49999999999999; with the addition it rounds to 101, giving 1.01 instead
    // of 1.00.
    double rounded = std::round(std::fabs(value) * scale + 1e-9 * std::fabs(value) * scale) / scale;
    // A negative value that rounds to zero loses its sign: -0.001 with "0.00" is 0.00 without a
    // minus.
    if (rounded == 0.0)
        negative = false;
    // QString::number writes '.' in every locale, which makes the split below reliable; the
    // locale's separators are put in at the end.
    QString fixed = QString::number(rounded, 'f', maxDec);
    QString whole = fixed.section(u'.', 0, 0);
    QString fraction = maxDec > 0 ? fixed.section(u'.', 1, 1) : QString();
    // Drops zeros that belong to # places: 1.5 with "0.0#" is first "50" and then "5". It stops at
    // minDec, so required zeros stay.
    while (fraction.size() > minDec && fraction.endsWith(u'0'))
        fraction.chop(1);
    // Without a 0 before the decimal point the lone zero is left out, so 0.5 with "#.00" starts at
    // the separator.
    if (whole == QLatin1String("0") && minInt == 0)
        whole.clear();
    while (whole.size() < minInt)
        whole.prepend(u'0');
    if (group && whole.size() > 3) {
        QString grouped;
        for (qsizetype i = 0; i < whole.size(); ++i) {
            // A separator goes in where the number of digits still to write is a multiple of
            // three. For "1234" that is at i = 1, with three digits left.
            if (i > 0 && (whole.size() - i) % 3 == 0)
                grouped += locale.groupSeparator();
            grouped += whole.at(i);
        }
        whole = grouped;
    }
    QString out = whole;
    if (!fraction.isEmpty() || (dot >= 0 && minDec > 0))
        out += locale.decimalPoint() + fraction;
    return (negative ? QStringLiteral("-") : QString()) + prefix + out + suffix;
}

void fnFormat(sqlite3_context* ctx, int n, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    const QString picture = n > 1 && !isNullArg(a[1]) ? textOf(a[1]) : QString();
    const int type = sqlite3_value_type(a[0]);
    if (type == SQLITE_TEXT) {
        const QString text = textOf(a[0]);
        const QDateTime when = dateOf(a[0]);
        // A text counts as a date when dateOf reads it and it also has the shape yyyy-..., at
        // least ten characters long. The length test also keeps at(4) inside the text. With a
        // picture that is not for dates, the date text is returned unchanged.
        if (when.isValid() && text.trimmed().size() >= 10 && text.at(4) == u'-')
            return resultText(ctx, picture.isEmpty() || isDatePicture(picture)
                                       ? formatDate(when, picture)
                                       : text);
        if (picture == QLatin1String(">"))
            return resultText(ctx, text.toUpper());
        if (picture == QLatin1String("<"))
            return resultText(ctx, text.toLower());
        const auto number = numberFromText(text);
        // A text that is no number, or a picture with '@', gives the text back as it came instead
        // of an error.
        if (!number || picture.isEmpty() || picture.contains(u'@'))
            return resultText(ctx, text);
        return resultText(ctx, formatNumber(*number, picture));
    }
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        const double value = sqlite3_value_double(a[0]);
        // A date picture on a number treats it as a day count: Format(1.5, "hh:mm") is 12:00.
        if (!picture.isEmpty() && isDatePicture(picture))
            return resultText(ctx, formatDate(dateOf(a[0]), picture));
        if (picture.isEmpty())
            return resultText(ctx, jetText(a[0]));
        return resultText(ctx, formatNumber(value, picture));
    }
    resultText(ctx, textOf(a[0]));
}

// ---- conversions ----------------------------------------------------------------------------

void fnCStr(sqlite3_context* ctx, int, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    resultText(ctx, jetText(a[0]));
}

// Common body of CInt and CLng. The range is checked after rounding, since rounding can step over
// the limit: 32767.4 becomes 32767 and fits CInt, while 32767.5 goes to the even 32768 and is an
// overflow.
void convertWhole(sqlite3_context* ctx, Args a, double low, double high) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    const auto n = numberOf(a[0]);
    if (!n)
        return sqlite3_result_error(ctx, "type mismatch", -1);
    const double r = roundHalfEven(*n);
    if (r < low || r > high)
        return sqlite3_result_error(ctx, "overflow", -1);
    sqlite3_result_int64(ctx, qint64(r));
}
void fnCInt(sqlite3_context* ctx, int, Args a) {
    convertWhole(ctx, a, -32768, 32767);
}
void fnCLng(sqlite3_context* ctx, int, Args a) {
    convertWhole(ctx, a, -2147483648.0, 2147483647.0);
}

void fnCDbl(sqlite3_context* ctx, int, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    // Unlike Val, the whole text must be a number: CDbl("12abc") is a type mismatch where Val
    // gives 12.
    const auto n = numberOf(a[0]);
    if (!n)
        return sqlite3_result_error(ctx, "type mismatch", -1);
    sqlite3_result_double(ctx, *n);
}

void fnInt(sqlite3_context* ctx, int, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    const auto n = numberOf(a[0]);
    if (!n)
        return sqlite3_result_error(ctx, "type mismatch", -1);
    // Rounds down, so Int(-2.5) is -3; fnFix cuts toward zero and gives -2 for the same value.
    sqlite3_result_int64(ctx, qint64(std::floor(*n)));
}

void fnFix(sqlite3_context* ctx, int, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    const auto n = numberOf(a[0]);
    if (!n)
        return sqlite3_result_error(ctx, "type mismatch", -1);
    sqlite3_result_int64(ctx, qint64(std::trunc(*n)));
}

// InStr([start,] text, sought [, compare]): 1-based position, 0 when missing. Jet compares
// texts without regard to case unless compare is 0 (binary).
void fnInStr(sqlite3_context* ctx, int n, Args a) {
    int first = 0;
    qint64 start = 1;
    // With three or more arguments the first one is the start, so the texts move one place on,
    // which first records. Two arguments mean a search from position 1. A compare argument can
    // thus be given only together with a start.
    if (n >= 3) {
        if (isNullArg(a[0]))
            return invalidCall(ctx, "InStr");
        start = intOf(a[0]);
        first = 1;
    }
    if (start < 1)
        return invalidCall(ctx, "InStr");
    if (isNullArg(a[first]) || isNullArg(a[first + 1]))
        return sqlite3_result_null(ctx);
    const Qt::CaseSensitivity cs =
        n >= 4 && intOf(a[3]) == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString text = jetText(a[first]);
    const QString sought = jetText(a[first + 1]);
    if (start > text.size())
        return sqlite3_result_int(ctx, 0);
    // An empty sought text is found where the search starts. The test on the start comes first, so
    // InStr("", "") is 0.
    if (sought.isEmpty())
        return sqlite3_result_int64(ctx, start);
    // indexOf gives -1 when nothing is found, and adding 1 turns that into Jet's 0 as well as
    // turning a 0-based place into a 1-based one.
    sqlite3_result_int64(ctx, text.indexOf(sought, qsizetype(start - 1), cs) + 1);
}

void fnSpace(sqlite3_context* ctx, int, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    const qint64 n = intOf(a[0]);
    // The upper limit stops one wrong count from building a huge text in memory; fnString uses the
    // same limit.
    if (n < 0 || n > 1000000)
        return invalidCall(ctx, "Space");
    resultText(ctx, QString(qsizetype(n), u' '));
}

// String(n, character): n times the character (a character code or a text's first character).
void fnString(sqlite3_context* ctx, int, Args a) {
    if (isNullArg(a[0]) || isNullArg(a[1]))
        return sqlite3_result_null(ctx);
    const qint64 n = intOf(a[0]);
    QChar c;
    if (sqlite3_value_type(a[1]) == SQLITE_INTEGER || sqlite3_value_type(a[1]) == SQLITE_FLOAT) {
        // The code is taken modulo 65536 to fit one UTF-16 unit, so 65 and 65601 both give 'A'.
        c = QChar(char16_t(intOf(a[1]) % 65536));
    } else {
        const QString s = textOf(a[1]);
        if (s.isEmpty())
            return invalidCall(ctx, "String");
        c = s.at(0);
    }
    if (n < 0 || n > 1000000)
        return invalidCall(ctx, "String");
    resultText(ctx, QString(qsizetype(n), c));
}

// Replace(text, find, with [, start [, count [, compare]]]): like VB, the result starts at start.
// Comparison is binary unless compare is 1.
void fnReplace(sqlite3_context* ctx, int n, Args a) {
    if (isNullArg(a[0]))
        return sqlite3_result_null(ctx);
    QString text = jetText(a[0]);
    const QString find = isNullArg(a[1]) ? QString() : jetText(a[1]);
    const QString with = isNullArg(a[2]) ? QString() : jetText(a[2]);
    const qint64 start = n > 3 ? intOf(a[3]) : 1;
    // -1 stands for no limit. It is left alone by the loop, which counts down positive values
    // only.
    qint64 count = n > 4 ? intOf(a[4]) : -1;
    const Qt::CaseSensitivity cs =
        n > 5 && intOf(a[5]) == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (start < 1 || count < -1)
        return invalidCall(ctx, "Replace");
    text = text.mid(qsizetype(start - 1));
    // An empty find must leave here: it would match at every position without moving from forward,
    // and the loop would not end.
    if (find.isEmpty() || count == 0)
        return resultText(ctx, text);
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(find, from, cs);
        if (at < 0 || count == 0)
            break;
        out += text.mid(from, at - from) + with;
        // The search goes on after the replaced part, so text put in by with is not searched
        // again. Replace("aaa", "a", "b", 1, 2) writes "bb", stops at count 0, and the tail added
        // after the loop makes it "bba".
        from = at + find.size();
        if (count > 0)
            --count;
    }
    out += text.mid(from);
    resultText(ctx, out);
}

void fnIsNull(sqlite3_context* ctx, int, Args a) {
    sqlite3_result_int(ctx, isNullArg(a[0]) ? 1 : 0);
}

// ---- the one list -------------------------------------------------------------------------

using Body = void (*)(sqlite3_context*, int, sqlite3_value**);

// One row of the list. Both argument counts are inclusive, and a body must cope with each count
// between them by looking at its int argument.
struct JetFunction {
    const char* name;
    const char* sqlName; // nullptr: the same as name
    int minArgs;
    int maxArgs;
    // True promises SQLite the same answer for the same arguments, which lets it reuse a result or
    // allow the function in an index. A function that reads the clock must have false here.
    bool deterministic;
    Body body;
};

// To add a function, add a row: registration and both name lookups read this list. A name SQLite
// also has, such as Trim or Replace, is overridden on the connection for the argument counts given
// here. IsNull needs another SQL name because ISNULL is a keyword in SQLite.
const JetFunction kJetFunctions[] = {
    {"IIf", nullptr, 3, 3, true, fnIIf},
    {"Mid", nullptr, 2, 3, true, fnMid},
    {"Left", nullptr, 2, 2, true, fnLeft},
    {"Right", nullptr, 2, 2, true, fnRight},
    {"UCase", nullptr, 1, 1, true, textFunction<upper>},
    {"LCase", nullptr, 1, 1, true, textFunction<lower>},
    {"Len", nullptr, 1, 1, true, fnLen},
    {"Trim", nullptr, 1, 1, true, textFunction<trim>},
    {"LTrim", nullptr, 1, 1, true, textFunction<ltrim>},
    {"RTrim", nullptr, 1, 1, true, textFunction<rtrim>},
    {"Val", nullptr, 1, 1, true, fnVal},
    {"Nz", nullptr, 1, 2, true, fnNz},
    {"Now", nullptr, 0, 0, false, fnNow},
    {"Date", nullptr, 0, 0, false, fnDate},
    {"Year", nullptr, 1, 1, true, fnYear},
    {"Month", nullptr, 1, 1, true, fnMonth},
    {"Day", nullptr, 1, 1, true, fnDay},
    {"Hour", nullptr, 1, 1, true, fnHour},
    {"Minute", nullptr, 1, 1, true, fnMinute},
    {"Second", nullptr, 1, 1, true, fnSecond},
    {"Format", nullptr, 1, 2, false, fnFormat}, // follows the locale
    {"CStr", nullptr, 1, 1, false, fnCStr},     // follows the locale
    {"CInt", nullptr, 1, 1, true, fnCInt},
    {"CLng", nullptr, 1, 1, true, fnCLng},
    {"CDbl", nullptr, 1, 1, true, fnCDbl},
    {"Int", nullptr, 1, 1, true, fnInt},
    {"Fix", nullptr, 1, 1, true, fnFix},
    {"InStr", nullptr, 2, 4, true, fnInStr},
    {"Space", nullptr, 1, 1, true, fnSpace},
    {"String", nullptr, 2, 2, true, fnString},
    {"Replace", nullptr, 3, 6, true, fnReplace},
    {"IsNull", "zk_IsNull", 1, 1, true, fnIsNull},
};

// ---- the PTBR collation -----------------------------------------------------------------------

struct PtBrCollation {
    QCollator collator{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    PtBrCollation() { collator.setCaseSensitivity(Qt::CaseInsensitive); }
};

// The text without accents, for a comparison that ignores them.
QString withoutAccents(const QString& s) {
    bool plain = true;
    for (QChar c : s)
        if (c.unicode() >= 0x80) {
            plain = false;
            break;
        }
    if (plain)
        return s;
    // Form D splits an accented letter into its base and combining marks, and the loop drops the
    // marks: "ção" becomes "cao". Pure ASCII text has left above, as it holds nothing to split.
    const QString decomposed = s.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out;
}

// The PTBR order, and the first step of compareNoCase. Accents are removed before the collator
// sees the texts, so "avó", "avô" and "AVO" are all equal here. The lengths are byte counts, and
// SQLite does not promise a closing NUL, so they must be passed to fromUtf8.
int comparePtBr(void* data, int lengthA, const void* a, int lengthB, const void* b) {
    auto* self = static_cast<PtBrCollation*>(data);
    const QString left = withoutAccents(QString::fromUtf8(static_cast<const char*>(a), lengthA));
    const QString right = withoutAccents(QString::fromUtf8(static_cast<const char*>(b), lengthB));
    const int r = self->collator.compare(left, right);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Called by SQLite when the collation is replaced or the connection closes, for the object handed
// over at registration.
void destroyPtBr(void* data) {
    delete static_cast<PtBrCollation*>(data);
}

// ---- NOCASE and LIKE as Jet compares texts ----------------------------------------------------

constexpr unsigned char foldAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

// True for an empty text too, which then sorts before any other letters-and-digits text by its
// length. A space or punctuation mark gives false, because the collator may place those
// differently from their byte values.
bool isAsciiAlphanumeric(const char* text, int length) {
    for (int i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

// Texts of plain ASCII that differ only in the case of their letters.
bool asciiEqualIgnoringCase(const char* left, const char* right, int length) {
    for (int i = 0; i < length; ++i) {
        const auto l = static_cast<unsigned char>(left[i]);
        const auto r = static_cast<unsigned char>(right[i]);
        if (l >= 0x80 || r >= 0x80 || foldAscii(l) != foldAscii(r))
            return false;
    }
    return true;
}

// Replaces SQLite's NOCASE (which folds A-Z only): texts are equal without regard to case for
// every letter, so "AÇÃO" = "ação" as in Jet, and they sort in Portuguese alphabetical order
// ("Água" among the A's, "ébano" among the E's), so an ORDER BY on a description sorts right
// without naming a collation. Texts that differ only in accents sort apart, unaccented first,
// so equality stays case-only. Equal texts, ASCII texts equal but for case, and keys and codes
// (letters and digits) take quick roads that give exactly what the full comparison gives; the
// collator is left for the rest.
int compareNoCase(void* data, int lengthA, const void* a, int lengthB, const void* b) {
    const auto* left = static_cast<const char*>(a);
    const auto* right = static_cast<const char*>(b);
    // The length test has to come first, as both comparisons read lengthA bytes from each side.
    // Identical texts with accents are caught by memcmp, since the ASCII comparison refuses bytes
    // from 0x80 up.
    if (lengthA == lengthB && (std::memcmp(left, right, size_t(lengthA)) == 0 ||
                               asciiEqualIgnoringCase(left, right, lengthA)))
        return 0;
    if (isAsciiAlphanumeric(left, lengthA) && isAsciiAlphanumeric(right, lengthB)) {
        const int n = std::min(lengthA, lengthB);
        for (int i = 0; i < n; ++i) {
            const int l = foldAscii(static_cast<unsigned char>(left[i]));
            const int r = foldAscii(static_cast<unsigned char>(right[i]));
            if (l != r)
                return l < r ? -1 : 1;
        }
        // One text is the start of the other, so the shorter sorts first: "AB1" before "ab12".
        return lengthA == lengthB ? 0 : (lengthA < lengthB ? -1 : 1);
    }
    // The order without accents decides first. Only on a tie does the comparison below look at the
    // accents: "avo" and "avó" tie here, then 'o' has the lower code and comes first, while "AÇÃO"
    // and "ação" remain equal. An index using NOCASE is stored in this order, so changing it calls
    // for a REINDEX of existing files.
    const int order = comparePtBr(data, lengthA, a, lengthB, b);
    if (order != 0)
        return order;
    const int r = QString::fromUtf8(left, lengthA)
                      .compare(QString::fromUtf8(right, lengthB), Qt::CaseInsensitive);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Matches a LIKE pattern (already in SQLite's wildcards: % any run, _ one character) without
// regard to case, with Jet's [list] of characters ([abc], [a-z], [!a-z]); escape, when not
// null, makes the character after it literal.
bool likeMatch(const QString& pattern, const QString& text, QChar escape) {
    qsizetype p = 0, t = 0;
    // starP is the pattern place just after the last %, and starT the text place from which that %
    // is being tried. -1 means no % has been met, so there is nothing to go back to.
    qsizetype starP = -1, starT = 0;
    // Length of the single-character matcher at p and whether it matches c.
    auto single = [&](qsizetype at, QChar c, qsizetype* length) -> bool {
        const QChar pc = pattern.at(at);
        // The escape is tested before the wildcards, so an escaped _ or [ matches just itself. As
        // the last character of the pattern it has nothing to protect and is compared like any
        // other character.
        if (!escape.isNull() && pc == escape && at + 1 < pattern.size()) {
            *length = 2;
            return pattern.at(at + 1) == c;
        }
        if (pc == u'_') {
            *length = 1;
            return true;
        }
        if (pc == u'[') {
            // The search begins two places on, so a list holds at least one character and a ']'
            // right after '[' is a member of it. With no closing bracket, '[' is an ordinary
            // character.
            const qsizetype close = pattern.indexOf(u']', at + 2);
            if (close > at) {
                *length = close - at + 1;
                qsizetype k = at + 1;
                bool negate = false;
                if (pattern.at(k) == u'!' || pattern.at(k) == u'^') {
                    negate = true;
                    ++k;
                }
                bool found = false;
                for (; k < close; ++k) {
                    // A range needs a character on both sides of the dash before the closing
                    // bracket: "[a-z]" is a range, while "[a-]" lists 'a' and '-'. The bounds
                    // compare character codes, so "ç" lies outside a-z.
                    if (k + 2 < close && pattern.at(k + 1) == u'-') {
                        if (c >= pattern.at(k) && c <= pattern.at(k + 2))
                            found = true;
                        k += 2;
                    } else if (pattern.at(k) == c) {
                        found = true;
                    }
                }
                return found != negate;
            }
        }
        *length = 1;
        return pc == c;
    };
    while (t < text.size()) {
        qsizetype length = 1;
        if (p < pattern.size() && pattern.at(p) == u'%' && (escape.isNull() || escape != u'%')) {
            // The % first stands for an empty run, and matching goes on behind it. An earlier %
            // can be forgotten, because what stood between the two has already matched.
            starP = ++p;
            starT = t;
            continue;
        }
        if (p < pattern.size() && single(p, text.at(t), &length)) {
            p += length;
            ++t;
            continue;
        }
        if (starP < 0)
            return false;
        // On a mismatch the last % takes in one more character and the rest of the pattern is
        // tried again. For "%ab" on "aab" the first try fails at the second 'a'; the restart from
        // index 1 matches "ab".
        p = starP;
        t = ++starT;
    }
    // The text is used up, so what is left of the pattern may match only if it is a row of %
    // signs, each standing for nothing.
    while (p < pattern.size() && pattern.at(p) == u'%')
        ++p;
    return p == pattern.size();
}

// like(pattern, text [, escape]): what SQLite calls for "text LIKE pattern [ESCAPE e]".
void fnLike(sqlite3_context* ctx, int n, Args a) {
    if (isNullArg(a[0]) || isNullArg(a[1]) || (n > 2 && isNullArg(a[2])))
        return sqlite3_result_null(ctx);
    QChar escape;
    if (n > 2) {
        const QString e = textOf(a[2]);
        if (e.size() != 1)
            return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        // The escape is folded like the pattern below; otherwise a capital letter used as escape
        // would not be found in the folded pattern.
        escape = e.at(0).toCaseFolded();
    }
    // Folding both sides here is what makes LIKE ignore case; likeMatch itself compares characters
    // exactly, so it must be given folded texts.
    const QString pattern = textOf(a[0]).toCaseFolded();
    const QString text = textOf(a[1]).toCaseFolded();
    sqlite3_result_int(ctx, likeMatch(pattern, text, escape) ? 1 : 0);
}

} // namespace

// Gives false at the first refusal and leaves what was registered before it in place, so a
// connection that got false has an incomplete set.
bool registerJetFunctions(sqlite3* db) {
    for (const JetFunction& f : kJetFunctions) {
        // SQLITE_INNOCUOUS states that the functions have no side effects, which lets views and
        // triggers call them even when the schema is not trusted. A new function that changes
        // something must not get this flag.
        int flags = SQLITE_UTF8 | SQLITE_INNOCUOUS;
        if (f.deterministic)
            flags |= SQLITE_DETERMINISTIC;
        // SQLite finds a function by name and argument count, so each count is registered
        // separately: Replace takes four calls, for 3 to 6 arguments. A count outside the range
        // does not reach these bodies.
        for (int n = f.minArgs; n <= f.maxArgs; ++n) {
            if (sqlite3_create_function_v2(db, f.sqlName ? f.sqlName : f.name, n, flags, nullptr,
                                           f.body, nullptr, nullptr, nullptr) != SQLITE_OK)
                return false;
        }
    }
    const int likeFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // Both forms are replaced, since LIKE with ESCAPE calls the one with three arguments;
    // replacing one alone would make the two forms match by different rules.
    if (sqlite3_create_function_v2(db, "like", 2, likeFlags, nullptr, fnLike, nullptr, nullptr,
                                   nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(db, "like", 3, likeFlags, nullptr, fnLike, nullptr, nullptr,
                                   nullptr) != SQLITE_OK)
        return false;
    // SQLite does not release the data of a collation it refused.
    auto registerCollation = [db](const char* name, auto compare) {
        // Each collation gets its own object because SQLite calls destroyPtBr once for each
        // registration; sharing one object would free it twice.
        auto* order = new PtBrCollation;
        if (sqlite3_create_collation_v2(db, name, SQLITE_UTF8, order, compare, destroyPtBr) ==
            SQLITE_OK)
            return true;
        delete order;
        return false;
    };
    return registerCollation("NOCASE", compareNoCase) &&
           registerCollation(kPtBrCollation, comparePtBr);
}

// Finds the SQL name for a Jet name written in any case: "isnull" gives "zk_IsNull" and "ucase"
// gives "UCase". An empty result means the name is not in the list.
QString jetFunctionSqlName(const QString& jetName) {
    for (const JetFunction& f : kJetFunctions) {
        if (jetName.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(f.sqlName ? f.sqlName : f.name);
    }
    return {};
}

// Gives the Jet names in table order, so IsNull appears under that name and not as zk_IsNull.
QStringList jetFunctionNames() {
    QStringList names;
    for (const JetFunction& f : kJetFunctions)
        names << QString::fromLatin1(f.name);
    return names;
}

} // namespace zk::db
