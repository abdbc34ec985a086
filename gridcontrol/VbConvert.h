#pragma once

#include <QString>
#include <QVariant>

namespace CelvixLib::VbConvert {

// Texts and variants read as numbers the way the host's automation reads them: blanks around
// the number are ignored, a fraction rounds half to even, anything else is a type mismatch
// (error 13) and a number beyond the type is an overflow (error 6).
qint32 toLong(const QString& text);
qint16 toInteger(const QString& text);
qint32 toLong(const QVariant& value);
qint16 toInteger(const QVariant& value);
// Rounds half to even, as the measures do.
long long roundEven(double value);

} // namespace CelvixLib::VbConvert
