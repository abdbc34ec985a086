#pragma once

namespace CelvixLib::TextFitting {

// Measures of the fitting rules, in twips.
constexpr int kBaseLineHeight = 285;
constexpr int kTwoLineHeight = 570;
// One line of a fitted cell is the height of "a" plus this share.
constexpr int kLineHeightExtraPercent = 23;
// A text box's frame and inner margins, in pixels, taken off its width before wrapping.
constexpr int kTextBoxMarginPx = 4;

// Width a column needs for its widest word: the column's width when that word fits, otherwise
// the word's width plus the margin. A column never narrows.
int neededWidth(double widestWordTwips, int colWidth, int marginWidth);

// Height of a caption drawn by the grid (measured width w and height h of the whole text, in a
// column colWidth wide), adjusted by the zoom steps taken.
int captionHeight(double w, double h, int colWidth, int zoomLevel, int zoomRowHeight,
                  int currentRowHeight);

// One line of a fitted cell: the measured height of "a" plus 23 %, rounded half to even.
int lineHeight(double measuredA);

} // namespace CelvixLib::TextFitting
