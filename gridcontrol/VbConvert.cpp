/*
 * Reads texts and variants as 16-bit or 32-bit integers. Both kinds of input first become a
 * double, through parseNumber or variantNumber; inRange then rounds it and checks the target's
 * limits, so the final narrowing cast loses nothing. Input that cannot be read leaves as a thrown
 * CelvixError, never as a default number.
 */
#include "gridcontrol/VbConvert.h"

#include "gridcontrol/CelvixError.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace CelvixLib::VbConvert {

long long roundEven(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    return static_cast<long long>(std::nearbyint(value));
}

static double parseNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        throw CelvixError::typeMismatch();
    }
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d)) {
        throw CelvixError::typeMismatch();
    }
    return d;
}

static long long inRange(double d, long long lo, long long hi) {
    // Rounding comes before the limits are compared: for a qint16, 32767.4 becomes 32767 and
    // passes, while 32767.5 becomes 32768 and overflows.
    const double r = std::nearbyint(d);
    if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) {
        throw CelvixError::overflow();
    }
    return static_cast<long long>(r);
}

qint32 toLong(const QString& text) {
    return static_cast<qint32>(inRange(parseNumber(text), std::numeric_limits<qint32>::min(),
                                       std::numeric_limits<qint32>::max()));
}

qint16 toInteger(const QString& text) {
    return static_cast<qint16>(inRange(parseNumber(text), std::numeric_limits<qint16>::min(),
                                       std::numeric_limits<qint16>::max()));
}

static double variantNumber(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        // True counts as -1, not 1.
        return value.toBool() ? -1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        // A 64-bit integer may lose low digits as a double, but only at sizes far beyond either
        // target's range.
        return value.toDouble();
    case QMetaType::QString:
        return parseNumber(value.toString());
    default:
        if (!value.isValid()) {
            return 0; // an empty variant reads as 0
        }
        throw CelvixError::typeMismatch();
    }
}

qint32 toLong(const QVariant& value) {
    return static_cast<qint32>(inRange(variantNumber(value), std::numeric_limits<qint32>::min(),
                                       std::numeric_limits<qint32>::max()));
}

qint16 toInteger(const QVariant& value) {
    return static_cast<qint16>(inRange(variantNumber(value), std::numeric_limits<qint16>::min(),
                                       std::numeric_limits<qint16>::max()));
}

} // namespace CelvixLib::VbConvert
