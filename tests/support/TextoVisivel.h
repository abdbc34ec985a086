#pragma once

// A failure's text with the characters no one sees (a control character a symbol gave) or tells
// from another (a blank that is no plain space, a tab, a CR) shown by their codes. Header only.
#include <QString>

#include <string>

namespace zk::test {

inline std::string Visivel(const QString& texto) {
    QString s;
    for (const QChar c : texto)
        s += (c.isPrint() && (!c.isSpace() || c == u' ')) || c == u'\n'
                 ? QString(c)
                 : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
    return s.toStdString();
}

} // namespace zk::test
