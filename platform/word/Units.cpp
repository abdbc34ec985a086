/*
 * Converts lengths from points to the integer units of the document's XML and from pixels to
 * points, and colours between decimal BGR text, QRgb and hexadecimal.
 */
#include "platform/word/Units.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace zk::word {

// A twip is a twentieth of a point.
int PointsToTwips(double points) {
    return qRound(points * 20.0);
}

// An inch is 914400 EMU, and 914400 / 72 is 12700.
qint64 PointsToEmu(double points) {
    return qRound64(points * 12700.0);
}

// 2835 dots per metre is 72.009 dpi, rounded to 72; a resolution of 0 or less counts as 96 dpi.
double PixelsToPoints(double pixels, double dotsPerMeter) {
    // Picture files store whole dots per metre; their resolutions are whole dots per inch.
    const double dpi = dotsPerMeter > 0 ? std::max(1.0, std::round(dotsPerMeter * 0.0254)) : 96.0;
    return pixels * 72.0 / dpi;
}

std::optional<QRgb> ColorFromBgrText(const QString& text) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    // Red is the low byte: 255 is pure red, 16711680 pure blue.
    const int blue = int((value >> 16) & 0xFF);
    const int green = int((value >> 8) & 0xFF);
    const int red = int(value & 0xFF);
    return qRgb(red, green, blue);
}

QString RgbHex(QRgb rgb) {
    return QStringLiteral("%1%2%3")
        .arg(qRed(rgb), 2, 16, QLatin1Char('0'))
        .arg(qGreen(rgb), 2, 16, QLatin1Char('0'))
        .arg(qBlue(rgb), 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace zk::word
