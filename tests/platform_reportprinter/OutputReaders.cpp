/*
 * Reads finished RTF and HTML back as plain text, so that a test can look for words in the order a
 * reader meets them. The RTF reader is one pass over the bytes that tracks brace depth, drops the
 * groups that hold no text and gathers the rest. Malformed braces are reported in the result
 * instead of stopping the pass, and InOrder then searches the text that either reader returns.
 */
#include "tests/platform_reportprinter/OutputReaders.h"

#include <QTextDocument>

namespace zk::test {

RtfContent ReadRtf(const QByteArray& rtf) {
    RtfContent out;
    // Depth at which a skipped group began (fonts, colours, pictures), or -1.
    int depth = 0;
    int skipFrom = -1;
    int ucSkip = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            continue;
        }
        // The depth is compared before it is lowered, because skipFrom holds the depth inside the
        // skipped group, not around it.
        if (c == '}') {
            if (depth == skipFrom)
                skipFrom = -1;
            if (--depth < 0)
                out.errors << QStringLiteral("unbalanced }");
            continue;
        }
        if (c == '\\') {
            const char next = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
            if (next == '\\' || next == '{' || next == '}') {
                if (skipFrom < 0)
                    out.text += QLatin1Char(next);
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                ++j;
            const QByteArray word = rtf.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < rtf.size() &&
                (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) {
                ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
                    ++k;
            }
            const int param = rtf.mid(j, k - j).toInt();
            if (k < rtf.size() && rtf[k] == ' ')
                ++k;
            // The loop's own ++i then lands on k, just past the word, its number and the one space
            // that ends it.
            i = k - 1;
            if (word == "fonttbl" || word == "colortbl" || word == "pict") {
                if (word == "pict")
                    ++out.pictures;
                // Only the outermost skipped group sets the mark; a nested one would end the
                // skipping too early.
                if (skipFrom < 0)
                    skipFrom = depth;
                continue;
            }
            if (skipFrom >= 0)
                continue;
            if (word == "par" || word == "cell" || word == "line")
                out.text += QLatin1Char('\n');
            else if (word == "row")
                ++out.rows;
            else if (word == "sect")
                ++out.sections;
            else if (word == "tab")
                out.text += QLatin1Char('\t');
            else if (word == "u") {
                // RTF writes code units above 32767 as negative numbers: -3913 becomes 61623. The
                // one character after it is a fallback for older readers and is dropped through
                // ucSkip.
                out.text += QChar(ushort(short(param)));
                ucSkip = 1;
            }
            continue;
        }
        if (c == '\r' || c == '\n' || skipFrom >= 0)
            continue;
        if (ucSkip) {
            --ucSkip;
            continue;
        }
        out.text += QLatin1Char(c);
    }
    if (depth != 0)
        out.errors << QStringLiteral("unbalanced braces: %1").arg(depth);
    return out;
}

QString HtmlText(const QByteArray& html) {
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(html));
    return doc.toPlainText();
}

bool InOrder(const QString& text, const QStringList& parts) {
    qsizetype from = 0;
    // Each search starts after the previous match, so "Desvio" followed by "Desvio 1" needs two
    // places in the text, not one.
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0)
            return false;
        from = at + part.size();
    }
    return true;
}

} // namespace zk::test
