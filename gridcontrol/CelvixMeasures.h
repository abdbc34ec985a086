#pragma once

// The metrics of the grid font that the text measures keep between calls; private to the
// control's source files.

#include "gridcontrol/Celvix.h"

#include <QFontMetricsF>
#include <QHash>
#include <QString>

namespace CelvixLib {

struct Celvix::Measures {
    QFontMetricsF metrics;
    double dpiX;
    double dpiY;
    qint32 widthOfA;
    qint32 lineHeight;
    double spaceWidth = 0; // pixels
    // Widths of words already measured: worksheet texts repeat their words a lot.
    QHash<QString, double> advances;

    double advance(QStringView text) {
        if (text.size() > 32) {
            return metrics.horizontalAdvance(text.toString());
        }
        // Looked up without copying the text; copied only when it is new.
        const QString key = QString::fromRawData(text.data(), text.size());
        auto it = advances.constFind(key);
        if (it != advances.constEnd()) {
            return *it;
        }
        if (advances.size() > 100000) {
            advances.clear();
        }
        const QString word = text.toString();
        const double w = metrics.horizontalAdvance(word);
        advances.insert(word, w);
        return w;
    }
};

} // namespace CelvixLib
