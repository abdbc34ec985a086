/*
 * Keeps a font's description in plain fields and builds a QFont from them on request. Each setter
 * stores its value before emitting changed(), so a directly connected slot already reads the new
 * one. The signal goes out even when the value is the same, so such a slot must not set this font
 * unconditionally.
 */
#include "platform/controls/StdFont.h"

#include <algorithm>

namespace zk::controls {

namespace {

struct FamilyTwin {
    const char* windowsFamily;
    const char* twin;
};

// fonts-liberation keeps the measures of these families.
constexpr FamilyTwin kTwins[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

} // namespace

StdFont::StdFont(QObject* parent) : QObject(parent) {}

StdFont::StdFont(const QString& name, double size, QObject* parent)
    : QObject(parent), name_(name), size_(size) {}

void StdFont::setName(const QString& name) {
    name_ = name;
    emit changed();
}

void StdFont::setSize(double size) {
    size_ = size;
    emit changed();
}

void StdFont::setBold(bool bold) {
    // Bold has no field of its own: a weight of 600 already reads as bold, and setBold(true) makes
    // it 700.
    weight_ = bold ? 700 : 400;
    emit changed();
}

void StdFont::setItalic(bool italic) {
    italic_ = italic;
    emit changed();
}

void StdFont::setUnderline(bool underline) {
    underline_ = underline;
    emit changed();
}

void StdFont::setStrikethrough(bool strikethrough) {
    strikethrough_ = strikethrough;
    emit changed();
}

void StdFont::setWeight(int weight) {
    weight_ = weight;
    emit changed();
}

void StdFont::setCharset(int charset) {
    charset_ = charset;
    emit changed();
}

QString StdFont::screenFamily(const QString& family) {
    const QString f = family.trimmed();
    for (const auto& t : kTwins) {
        // The whole name must match: " arial " gives "Liberation Sans", "Arial Narrow" comes back
        // unchanged.
        if (f.compare(QLatin1String(t.windowsFamily), Qt::CaseInsensitive) == 0) {
            return QLatin1String(t.twin);
        }
    }
    return f;
}

QFont StdFont::toQFont() const {
    QFont f(name_);
    f.setPointSizeF(size_ > 0 ? size_ : 8.25);
    // setWeight() stores any number, but Qt 6 takes 1 to 1000: 0 becomes 1 here.
    f.setWeight(static_cast<QFont::Weight>(std::clamp(weight_, 1, 1000)));
    f.setItalic(italic_);
    f.setUnderline(underline_);
    f.setStrikeOut(strikethrough_);
    return f;
}

void StdFont::assign(const QFont& font) {
    name_ = font.family();
    // pointSizeF() is -1 for a font sized in pixels; the old size then stays.
    size_ = font.pointSizeF() > 0 ? font.pointSizeF() : size_;
    weight_ = font.weight();
    italic_ = font.italic();
    underline_ = font.underline();
    strikethrough_ = font.strikeOut();
    emit changed();
}

QFont StdFont::screenFont() const {
    QFont f = toQFont();
    f.setFamily(screenFamily(name_));
    return f;
}

} // namespace zk::controls
