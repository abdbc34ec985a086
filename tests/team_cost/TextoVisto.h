#pragma once

#include <QString>

// A currency text as a person reads it: Qt puts a no-break space after the currency symbol.
inline QString Visto(const QString& s) {
    QString t = s;
    return t.replace(QChar(0x00A0), QLatin1Char(' '));
}
