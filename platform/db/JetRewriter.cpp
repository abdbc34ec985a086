#include "platform/db/JetRewriter.h"

#include "platform/db/JetFunctions.h"

#include <QDate>
#include <QMap>
#include <QRegularExpression>
#include <QTime>

#include <vector>

namespace zk::db {

namespace {

// The lexer sees a statement as tokens; text inside quotes, brackets and comments is one token
// each, so no rule below ever reaches into it.
enum class Tok {
    Space,
    Comment,
    String,     // '...' with '' inside
    QuotedName, // "..." with "" inside
    Bracketed,  // [...] or `...`
    Date,       // #...# that reads as a Jet date (already rewritten)
    Word,
    Number,
    Param, // ? ?NNN :name @name $name
    Punct,
};

struct Token {
    Tok kind;
    QString text; // as written
    QString out;  // what the rewritten statement holds
    bool isWord(const char* upper) const {
        return kind == Tok::Word && text.compare(QLatin1String(upper), Qt::CaseInsensitive) == 0;
    }
    bool isPunct(const char* p) const { return kind == Tok::Punct && text == QLatin1String(p); }
};

bool isWordStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Reads a Jet date literal's inside: m/d/yyyy, m/d/yyyy h:mm[:ss] [AM|PM], yyyy-mm-dd [time],
// or a time alone (day zero of Jet, 30 December 1899). Empty when it is not a date.
QString jetDateToIso(const QString& inside) {
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(?:(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})|(\\d{4})-(\\d{1,2})-(\\d{1,2}))?"
        "\\s*(?:(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*([AaPp][Mm])?)?\\s*$"));
    const QRegularExpressionMatch m = re.match(inside);
    if (!m.hasMatch())
        return {};
    const bool hasUsDate = m.capturedLength(1) > 0;
    const bool hasIsoDate = m.capturedLength(4) > 0;
    const bool hasTime = m.capturedLength(7) > 0;
    if (!hasUsDate && !hasIsoDate && !hasTime)
        return {};
    QDate date(1899, 12, 30);
    if (hasUsDate) {
        int year = m.captured(3).toInt();
        if (m.capturedLength(3) == 2)
            year += year < 30 ? 2000 : 1900; // Jet's two-digit year window
        date = QDate(year, m.captured(1).toInt(), m.captured(2).toInt());
    } else if (hasIsoDate) {
        date = QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    }
    QTime time(0, 0);
    if (hasTime) {
        int hour = m.captured(7).toInt();
        const QString ampm = m.captured(10).toUpper();
        if (!ampm.isEmpty()) {
            if (hour < 1 || hour > 12)
                return {};
            if (ampm == QLatin1String("AM") && hour == 12)
                hour = 0;
            else if (ampm == QLatin1String("PM") && hour != 12)
                hour += 12;
        }
        time = QTime(hour, m.captured(8).toInt(), m.captured(9).toInt());
    }
    if (!date.isValid() || !time.isValid())
        return {};
    return date.toString(QStringLiteral("yyyy-MM-dd")) + u' ' +
           time.toString(QStringLiteral("hh:mm:ss"));
}

// Length of a quoted run starting at i with quote q (a doubled quote stays inside).
qsizetype quotedLength(const QString& s, qsizetype i, QChar close) {
    qsizetype j = i + 1;
    while (j < s.size()) {
        if (s.at(j) == close) {
            if (close != u']' && j + 1 < s.size() && s.at(j + 1) == close) {
                j += 2;
                continue;
            }
            return j + 1 - i;
        }
        ++j;
    }
    return s.size() - i; // unterminated: the rest is the quoted text, SQLite reports it
}

std::vector<Token> lex(const QString& s) {
    std::vector<Token> tokens;
    auto push = [&](Tok kind, qsizetype from, qsizetype length) {
        const QString text = s.mid(from, length);
        tokens.push_back(Token{kind, text, text});
    };
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        const QChar next = i + 1 < s.size() ? s.at(i + 1) : QChar();
        if (c.isSpace()) {
            qsizetype j = i;
            while (j < s.size() && s.at(j).isSpace())
                ++j;
            push(Tok::Space, i, j - i);
            i = j;
        } else if (c == u'\'') {
            const qsizetype n = quotedLength(s, i, u'\'');
            push(Tok::String, i, n);
            i += n;
        } else if (c == u'"') {
            const qsizetype n = quotedLength(s, i, u'"');
            push(Tok::QuotedName, i, n);
            i += n;
        } else if (c == u'[' || c == u'`') {
            const qsizetype n = quotedLength(s, i, c == u'[' ? u']' : u'`');
            push(Tok::Bracketed, i, n);
            i += n;
        } else if (c == u'-' && next == u'-') {
            qsizetype j = s.indexOf(u'\n', i);
            j = j < 0 ? s.size() : j;
            push(Tok::Comment, i, j - i);
            i = j;
        } else if (c == u'/' && next == u'*') {
            qsizetype j = s.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? s.size() : j + 2;
            push(Tok::Comment, i, j - i);
            i = j;
        } else if (c == u'#') {
            const qsizetype close = s.indexOf(u'#', i + 1);
            QString iso;
            if (close > i && close - i <= 40)
                iso = jetDateToIso(s.mid(i + 1, close - i - 1));
            if (!iso.isEmpty()) {
                push(Tok::Date, i, close + 1 - i);
                tokens.back().out = u'\'' + iso + u'\'';
                i = close + 1;
            } else {
                push(Tok::Punct, i, 1);
                ++i;
            }
        } else if (isWordStart(c)) {
            qsizetype j = i + 1;
            while (j < s.size() && isWordChar(s.at(j)))
                ++j;
            push(Tok::Word, i, j - i);
            i = j;
        } else if (c.isDigit() || (c == u'.' && next.isDigit())) {
            qsizetype j = i;
            while (j < s.size() && (s.at(j).isDigit() || s.at(j) == u'.'))
                ++j;
            if (j < s.size() && (s.at(j) == u'e' || s.at(j) == u'E')) {
                qsizetype k = j + 1;
                if (k < s.size() && (s.at(k) == u'+' || s.at(k) == u'-'))
                    ++k;
                if (k < s.size() && s.at(k).isDigit()) {
                    j = k;
                    while (j < s.size() && s.at(j).isDigit())
                        ++j;
                }
            }
            while (j < s.size() && isWordChar(s.at(j))) // 0x1F, 12abc: keep as one piece
                ++j;
            push(Tok::Number, i, j - i);
            i = j;
        } else if (c == u'?') {
            qsizetype j = i + 1;
            while (j < s.size() && s.at(j).isDigit())
                ++j;
            push(Tok::Param, i, j - i);
            i = j;
        } else if ((c == u':' || c == u'@' || c == u'$') && isWordStart(next)) {
            qsizetype j = i + 1;
            while (j < s.size() && isWordChar(s.at(j)))
                ++j;
            push(Tok::Param, i, j - i);
            i = j;
        } else {
            static const char* const kTwoChar[] = {
                "||", "<>", "<=", ">=", "!=", "==", "<<", ">>", "->"};
            qsizetype n = 1;
            for (const char* op : kTwoChar) {
                if (c == QLatin1Char(op[0]) && next == QLatin1Char(op[1])) {
                    n = 2;
                    break;
                }
            }
            push(Tok::Punct, i, n);
            i += n;
        }
    }
    return tokens;
}

bool significant(const Token& t) {
    return t.kind != Tok::Space && t.kind != Tok::Comment;
}

class Rewriter {
public:
    explicit Rewriter(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    QString run() {
        for (size_t i = 0; i < t_.size(); ++i) {
            Token& tok = t_[i];
            if (tok.kind == Tok::Punct && tok.text == QLatin1String("&")) {
                tok.out = QStringLiteral("||");
            } else if (tok.isWord("TRUE") || tok.isWord("FALSE")) {
                const long p = prev(long(i));
                if (p < 0 || !t_[size_t(p)].isPunct("."))
                    tok.out = tok.isWord("TRUE") ? QStringLiteral("1") : QStringLiteral("0");
            } else if (tok.isWord("DELETE")) {
                deleteStar(long(i));
            } else if (tok.isWord("SELECT")) {
                selectTop(long(i));
            } else if (tok.isWord("LIKE")) {
                likePattern(long(i));
            } else if (tok.kind == Tok::Word) {
                renameFunction(long(i));
            }
        }
        QString out;
        for (size_t i = 0; i < t_.size(); ++i) {
            out += t_[i].out;
            const auto extra = after_.find(long(i));
            if (extra != after_.end())
                out += extra.value();
        }
        return out;
    }

private:
    long next(long i) const {
        for (long j = i + 1; j < long(t_.size()); ++j)
            if (significant(t_[size_t(j)]))
                return j;
        return -1;
    }
    long prev(long i) const {
        for (long j = i - 1; j >= 0; --j)
            if (significant(t_[size_t(j)]))
                return j;
        return -1;
    }
    // Removes token i and the blanks that follow it.
    void drop(long i) {
        t_[size_t(i)].out.clear();
        for (long j = i + 1; j < long(t_.size()) && t_[size_t(j)].kind == Tok::Space; ++j)
            t_[size_t(j)].out.clear();
    }
    bool isName(long i) const {
        if (i < 0)
            return false;
        const Tok k = t_[size_t(i)].kind;
        return k == Tok::Word || k == Tok::Bracketed || k == Tok::QuotedName;
    }

    // A Jet function whose name SQLite reads as a keyword (IsNull) is called by its other name.
    void renameFunction(long i) {
        const long open = next(i);
        if (open < 0 || !t_[size_t(open)].isPunct("("))
            return;
        const long before = prev(i);
        if (before >= 0 && t_[size_t(before)].isPunct("."))
            return;
        const QString sqlName = jetFunctionSqlName(t_[size_t(i)].text);
        if (!sqlName.isEmpty() && sqlName.compare(t_[size_t(i)].text, Qt::CaseInsensitive) != 0)
            t_[size_t(i)].out = sqlName;
    }

    // DELETE * FROM t, DELETE t.* FROM t -> DELETE FROM t.
    void deleteStar(long del) {
        long a = next(del);
        if (a < 0)
            return;
        std::vector<long> star;
        if (t_[size_t(a)].isPunct("*")) {
            star = {a};
        } else if (isName(a)) {
            const long dot = next(a);
            const long s = dot < 0 ? -1 : next(dot);
            if (dot >= 0 && t_[size_t(dot)].isPunct(".") && s >= 0 && t_[size_t(s)].isPunct("*"))
                star = {a, dot, s};
        }
        if (star.empty())
            return;
        const long from = next(star.back());
        if (from < 0 || !t_[size_t(from)].isWord("FROM"))
            return;
        for (long k : star)
            drop(k);
    }

    // SELECT [DISTINCT|ALL] TOP n ... -> SELECT [DISTINCT|ALL] ... LIMIT n, the LIMIT at the end
    // of the SELECT's own level (before the ')' that closes a subquery, or before ';').
    void selectTop(long sel) {
        long top = next(sel);
        if (top >= 0 && (t_[size_t(top)].isWord("DISTINCT") || t_[size_t(top)].isWord("ALL") ||
                         t_[size_t(top)].isWord("DISTINCTROW")))
            top = next(top);
        if (top < 0 || !t_[size_t(top)].isWord("TOP"))
            return;
        const long n = next(top);
        if (n < 0 || t_[size_t(n)].kind != Tok::Number)
            return;
        const long afterN = next(n);
        if (afterN >= 0 && t_[size_t(afterN)].isWord("PERCENT"))
            return; // no SQLite form: left for SQLite to refuse
        int depth = 0;
        long last = n;
        for (long j = afterN; j >= 0 && j < long(t_.size()); j = next(j)) {
            const Token& tok = t_[size_t(j)];
            if (tok.isPunct("(")) {
                ++depth;
            } else if (tok.isPunct(")")) {
                if (depth == 0)
                    break;
                --depth;
            } else if (tok.isPunct(";") && depth == 0) {
                break;
            }
            last = j;
        }
        const QString count = t_[size_t(n)].text;
        drop(top);
        drop(n);
        after_[last] += QStringLiteral(" LIMIT ") + count;
    }

    // Skips one operand of a concatenation (a name, a call, a parenthesised group); returns the
    // index of its last token.
    long skipOperand(long i) const {
        const Token& tok = t_[size_t(i)];
        if (tok.isPunct("(")) {
            int depth = 0;
            for (long j = i; j >= 0; j = next(j)) {
                if (t_[size_t(j)].isPunct("("))
                    ++depth;
                else if (t_[size_t(j)].isPunct(")") && --depth == 0)
                    return j;
            }
            return long(t_.size()) - 1;
        }
        long end = i;
        if (isName(i)) {
            // qualified names a.b.c and calls f(...)
            for (;;) {
                const long dot = next(end);
                const long nm = dot < 0 ? -1 : next(dot);
                if (dot >= 0 && t_[size_t(dot)].isPunct(".") && isName(nm))
                    end = nm;
                else
                    break;
            }
            const long open = next(end);
            if (open >= 0 && t_[size_t(open)].isPunct("("))
                end = skipOperand(open);
        }
        return end;
    }

    // The pattern after LIKE: every quoted text of it (also when joined with &) gets Jet's
    // wildcards * and ? as SQLite's % and _.
    void likePattern(long like) {
        long j = next(like);
        while (j >= 0) {
            Token& tok = t_[size_t(j)];
            if (tok.kind == Tok::String) {
                tok.out = convertWildcards(tok.text);
            } else if (tok.kind == Tok::Punct && !tok.isPunct("(")) {
                return;
            } else {
                j = skipOperand(j);
            }
            const long op = next(j);
            if (op < 0 || !(t_[size_t(op)].isPunct("&") || t_[size_t(op)].isPunct("||")))
                return;
            j = next(op);
        }
    }

    static QString convertWildcards(const QString& quoted) {
        QString out = quoted;
        // quoted is '...': only the inside changes; a doubled '' stays as it is.
        for (qsizetype k = 1; k + 1 < out.size(); ++k) {
            if (out[k] == u'*')
                out[k] = u'%';
            else if (out[k] == u'?')
                out[k] = u'_';
        }
        return out;
    }

    std::vector<Token> t_;
    QMap<long, QString> after_;
};

} // namespace

QString rewriteJet(const QString& jetSql) {
    // Nothing to do for most statements: no character that starts a Jet-only form.
    static const QRegularExpression quick(
        QStringLiteral("[#&*?]|\\b(?:true|false|top|like|isnull)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // The pattern engine matches nothing in text that is not valid UTF-16, so a lone
    // surrogate is tested as U+FFFD (one unit for one, offsets unchanged).
    QString probe = jetSql;
    for (qsizetype i = 0; i < probe.size(); ++i) {
        const QChar c = probe.at(i);
        if (c.isHighSurrogate() && i + 1 < probe.size() && probe.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            probe[i] = QChar::ReplacementCharacter;
    }
    if (!probe.contains(quick))
        return jetSql;
    return Rewriter(lex(jetSql)).run();
}

} // namespace zk::db
