#pragma once

// Small text helpers shared by the control's source files; not part of the library's interface.

#include "platform/ui/TextoDigitado.h"

#include <QString>
#include <QStringList>

namespace CelvixLib::detail {

constexpr qint32 kWhite = 16777215;

// Leading and trailing spaces (only spaces: line breaks stay).
inline QString trimSpaces(const QString& s) {
    int b = 0;
    int e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' ')) {
        ++b;
    }
    while (e > b && s.at(e - 1) == QLatin1Char(' ')) {
        --e;
    }
    return s.mid(b, e - b);
}

inline bool isBlank(const QString& s) {
    for (const QChar c : s) {
        if (c != QLatin1Char(' ')) {
            return false;
        }
    }
    return true;
}

inline QStringList textLines(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// Cells keep CR LF inside multi-line texts; a text box shows plain line feeds.
inline QString cellToEditor(const QString& cell) {
    QString t = cell;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// Everything typed or pasted into the text box leaves it through here, cleaned.
inline QString editorToCell(const QString& editor) {
    QString t = zk::ui::TextoLimpo(editor);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

} // namespace CelvixLib::detail
