#pragma once

#include <QRgb>
#include <QString>

#include <optional>

// Every length of the document is kept in points; these are the only conversions.
namespace zk::word {

inline double CentimetersToPoints(double cm) {
    return cm * 72.0 / 2.54;
}
inline double PointsToCentimeters(double points) {
    return points * 2.54 / 72.0;
}
int PointsToTwips(double points);
qint64 PointsToEmu(double points);
double PixelsToPoints(double pixels, double dotsPerMeter);

// A colour given as the decimal text of a 24-bit BGR value. Blank, negative (an old system
// colour code), non-numeric or out-of-range texts give no colour.
std::optional<QRgb> ColorFromBgrText(const QString& text);
// "RRGGBB", as the document's XML writes colours.
QString RgbHex(QRgb rgb);

} // namespace zk::word
