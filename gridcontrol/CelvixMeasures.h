#pragma once

// The metrics of the grid font that the text measures keep between calls; private to the
// control's source files.

#include "gridcontrol/Celvix.h"

#include <QFontMetricsF>
#include <QString>
#include <QStringView>

#include <cstring>
#include <vector>

namespace CelvixLib {

struct Celvix::Measures {
    QFontMetricsF metrics;
    double dpiX;
    double dpiY;
    qint32 widthOfA;
    qint32 lineHeight;
    double spaceWidth = 0; // pixels
    // Widths of words already measured: worksheet texts repeat their words a lot. A fill looks
    // up every word of every cell, so the table is a plain open-addressed one, probed without
    // copying the word; a word is copied only when it is new.
    struct Word {
        QString text;
        double width = 0;
        size_t hash = 0;
        bool used = false;
    };
    std::vector<Word> words = std::vector<Word>(1024);
    size_t wordCount = 0;

    static size_t hashOf(QStringView text) {
        size_t h = 1469598103934665603ULL;
        for (const QChar c : text) {
            h = (h ^ c.unicode()) * 1099511628211ULL;
        }
        return h ^ (h >> 29);
    }

    double advance(QStringView text) {
        if (text.size() > 32) {
            return metrics.horizontalAdvance(text.toString());
        }
        const size_t h = hashOf(text);
        size_t mask = words.size() - 1;
        size_t i = h & mask;
        for (; words[i].used; i = (i + 1) & mask) {
            const Word& w = words[i];
            if (w.hash == h && w.text.size() == text.size() &&
                std::memcmp(w.text.constData(), text.data(), text.size() * sizeof(QChar)) == 0) {
                return w.width;
            }
        }
        const QString word = text.toString();
        const double width = metrics.horizontalAdvance(word);
        if (wordCount >= 100000) {
            words.assign(1024, Word{});
            wordCount = 0;
        } else if ((wordCount + 1) * 2 > words.size()) {
            std::vector<Word> old(words.size() * 2);
            old.swap(words);
            mask = words.size() - 1;
            for (Word& w : old) {
                if (w.used) {
                    size_t j = w.hash & mask;
                    while (words[j].used) {
                        j = (j + 1) & mask;
                    }
                    words[j] = std::move(w);
                }
            }
        }
        mask = words.size() - 1;
        i = h & mask;
        while (words[i].used) {
            i = (i + 1) & mask;
        }
        words[i] = Word{word, width, h, true};
        ++wordCount;
        return width;
    }
};

} // namespace CelvixLib
