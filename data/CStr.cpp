/*
 * Converts stored values to the text shown and compared, choosing the form by the type the variant
 * holds, and trims plain spaces from texts.
 */
#include "data/CStr.h"

#include <QDateTime>
#include <QLocale>

QString TrimEspacos(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    // For a text of spaces only, start has already reached end, so this loop does not run and the
    // result is empty.
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}

QString CStr(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives 0.3.
        return locale.toString(value.toDouble(), 'g', 15);
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return value.toString();
    }
}
