#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

#include <stdexcept>

namespace zk::reportprinter {

// Raised by the report printer for a value or a call it refuses; the text is the user's message.
class ReportPrinterError : public std::runtime_error {
public:
    explicit ReportPrinterError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

inline constexpr double TwipsPerInch = 1440.0;
inline constexpr double TwipsPerCm = TwipsPerInch / 2.54;

// A length given as a number of twips or as a text with a unit ("2.5cm", "10mm", "1in", "12pt";
// a bare number is twips). Refuses blank, negative and malformed values.
double ToTwips(const QVariant& value);
// "2.5cm" for 1417.5 twips: the form the report keeps its measures in.
QString CmText(double twips);

// An alignment code 0 to 11 and a font size in points, refused outside their range.
int CheckedAlign(const QVariant& value);
double CheckedFontSize(const QVariant& value);

// A colour stored as a decimal BGR number (text or number): 255 is red, 16711680 blue.
QColor FromBgr(const QVariant& value);
qint64 ToBgr(const QColor& color);

} // namespace zk::reportprinter
