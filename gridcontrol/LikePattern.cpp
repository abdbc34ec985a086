/*
 * Matches a text against a wildcard pattern in two steps: compile() turns the pattern into tokens,
 * then matchAll() runs the text through them. The tokens must account for the whole text, from
 * first character to last. A pattern that cannot be read gives no value, which callers can tell
 * apart from a plain mismatch.
 */
#include "gridcontrol/LikePattern.h"

#include <vector>

namespace CelvixLib::LikePattern {

namespace {

// One element of a pattern. Every kind but AnyRun consumes exactly one character. Ranges are
// inclusive pairs of character codes, a single character being a pair of equal ends.
struct Token {
    enum class Kind { Literal, AnyOne, AnyRun, Digit, List };
    Kind kind = Kind::Literal;
    QChar ch;
    bool negated = false;
    std::vector<std::pair<char16_t, char16_t>> ranges;
    bool empty = false; // "[]" matches no character at all: it stands for nothing

    static Token of(Kind kind, QChar ch = {}) {
        Token t;
        t.kind = kind;
        t.ch = ch;
        return t;
    }

    bool accepts(QChar c) const {
        switch (kind) {
        case Kind::Literal:
            return c == ch;
        case Kind::AnyOne:
            return true;
        case Kind::Digit:
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        case Kind::List: {
            bool in = false;
            for (const auto& [lo, hi] : ranges) {
                if (c.unicode() >= lo && c.unicode() <= hi) {
                    in = true;
                    break;
                }
            }
            // "[!]" has no ranges, so in stays false and any one character is accepted.
            return in != negated;
        }
        case Kind::AnyRun:
            return true;
        }
        return false;
    }
};

std::optional<std::vector<Token>> compile(const QString& p) {
    std::vector<Token> out;
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p.at(i);
        if (c == QLatin1Char('?')) {
            out.push_back(Token::of(Token::Kind::AnyOne));
        } else if (c == QLatin1Char('*')) {
            // Neighbouring runs reach the same positions as one, so "a**b" compiles to three
            // tokens.
            if (out.empty() || out.back().kind != Token::Kind::AnyRun) {
                out.push_back(Token::of(Token::Kind::AnyRun));
            }
        } else if (c == QLatin1Char('#')) {
            out.push_back(Token::of(Token::Kind::Digit));
        } else if (c == QLatin1Char('[')) {
            // The first "]" closes the list and so cannot be a member: "[]a]" is an empty list
            // followed by the literals "a" and "]".
            const int close = p.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0) {
                return std::nullopt;
            }
            Token t = Token::of(Token::Kind::List);
            int j = i + 1;
            if (j < close && p.at(j) == QLatin1Char('!')) {
                t.negated = true;
                ++j;
            }
            t.empty = !t.negated && j == close;
            while (j < close) {
                const char16_t lo = p.at(j).unicode();
                // A hyphen makes a range only with a character on both sides inside the list:
                // "[a-c]" is one range, "[a-]" the two characters "a" and "-".
                if (j + 2 < close && p.at(j + 1) == QLatin1Char('-')) {
                    const char16_t hi = p.at(j + 2).unicode();
                    if (hi < lo) {
                        return std::nullopt;
                    }
                    t.ranges.emplace_back(lo, hi);
                    j += 3;
                } else {
                    t.ranges.emplace_back(lo, lo);
                    ++j;
                }
            }
            if (!t.empty) {
                out.push_back(std::move(t));
            }
            // The loop's own step then moves past the "]".
            i = close;
        } else {
            out.push_back(Token::of(Token::Kind::Literal, c));
        }
    }
    return out;
}

// The text positions each token can reach, token by token: linear in the pattern times the
// text, however many "*" a search text holds.
bool matchAll(const QString& text, const std::vector<Token>& tokens) {
    const int n = static_cast<int>(text.size());
    // reach[i] says that the tokens so far can consume exactly the first i characters. Position n,
    // after the last character, needs the extra entry.
    std::vector<char> reach(n + 1, 0);
    reach[0] = 1;
    for (const Token& t : tokens) {
        std::vector<char> next(n + 1, 0);
        bool any = false;
        if (t.kind == Token::Kind::AnyRun) {
            bool from = false;
            for (int i = 0; i <= n; ++i) {
                // A run may stop anywhere from the first reachable position on. For "ab" and "*b",
                // reach goes from 1 0 0 to 1 1 1, then "b" leaves 0 0 1: a match.
                from = from || reach[i];
                next[i] = from ? 1 : 0;
                any = any || from;
            }
        } else {
            for (int i = 0; i < n; ++i) {
                if (reach[i] && t.accepts(text.at(i))) {
                    next[i + 1] = 1;
                    any = true;
                }
            }
        }
        // With no position left, no later token can succeed.
        if (!any) {
            return false;
        }
        reach.swap(next);
    }
    // Leftover text is a mismatch, so an empty pattern matches only an empty text.
    return reach[n] != 0;
}

} // namespace

std::optional<bool> match(const QString& text, const QString& pattern) {
    const auto tokens = compile(pattern);
    if (!tokens) {
        return std::nullopt;
    }
    return matchAll(text, *tokens);
}

} // namespace CelvixLib::LikePattern
