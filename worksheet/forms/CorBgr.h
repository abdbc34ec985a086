#pragma once

#include <QColor>

// A colour as the program stores it (decimal BGR) for a widget.
inline QColor CorBgr(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
