/*
 * Turns measured text sizes into column widths and row heights with plain arithmetic. Nothing is
 * kept between calls, and measures pass through roundEven before they become int.
 */
#include "gridcontrol/TextFitting.h"

#include "gridcontrol/VbConvert.h"

namespace CelvixLib::TextFitting {

using VbConvert::roundEven;

int neededWidth(double widestWordTwips, int colWidth, int marginWidth) {
    const int m = static_cast<int>(roundEven(widestWordTwips));
    // A word exactly as wide as the column fits, so the margin is added only when the column
    // grows.
    return colWidth < m ? m + marginWidth : colWidth;
}

int captionHeight(double w, double h, int colWidth, int zoomLevel, int zoomRowHeight,
                  int currentRowHeight) {
    int result;
    // A hidden (zero-width) column would divide by its width; its caption needs no more than
    // one line, as a narrow caption does.
    if (colWidth <= 0 || roundEven(w) < colWidth) {
        result = h > kBaseLineHeight ? static_cast<int>(roundEven(h)) : kBaseLineHeight;
    } else {
        const double lineH = h > kBaseLineHeight ? h : kBaseLineHeight;
        const long long n = roundEven(w * lineH / colWidth);
        // With w 3000, h 285 and colWidth 1000, n is 855, three lines' worth, and one more gives
        // 1140.
        result = static_cast<int>(kBaseLineHeight * (n / kBaseLineHeight + 1));
        if (n >= 1 && n <= kBaseLineHeight - 1) {
            result = kTwoLineHeight;
        }
    }
    if (zoomLevel != 0) {
        // Summed in 64 bits so a large zoom cannot overflow int; a negative total falls back to
        // currentRowHeight.
        const long long zoomed =
            static_cast<long long>(result) + static_cast<long long>(zoomLevel) * zoomRowHeight;
        result = zoomed >= 0 ? static_cast<int>(zoomed) : currentRowHeight;
    }
    return result;
}

int lineHeight(double measuredA) {
    const long long a = roundEven(measuredA);
    // For a of 150 the sum is 184.5, which gives 184.
    return static_cast<int>(roundEven(a + a * kLineHeightExtraPercent / 100.0));
}

} // namespace CelvixLib::TextFitting
