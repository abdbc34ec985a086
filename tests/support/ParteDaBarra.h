#pragma once

// Where a scroll bar's parts are, as its style draws them: its arrows, its groove beside the
// thumb, the thumb. Header only.
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace zk::test {

// A part of a scroll bar as its style draws it, in the bar's coordinates.
inline QRect ParteDaBarra(const QScrollBar& b, QStyle::SubControl sc) {
    QStyleOptionSlider o;
    o.initFrom(&b);
    o.subControls = QStyle::SC_None;
    o.activeSubControls = QStyle::SC_None;
    o.orientation = b.orientation();
    o.minimum = b.minimum();
    o.maximum = b.maximum();
    o.sliderPosition = b.sliderPosition();
    o.sliderValue = b.value();
    o.singleStep = b.singleStep();
    o.pageStep = b.pageStep();
    o.upsideDown = b.invertedAppearance();
    if (b.orientation() == Qt::Horizontal)
        o.state |= QStyle::State_Horizontal;
    return b.style()->subControlRect(QStyle::CC_ScrollBar, &o, sc, &b) & b.rect();
}

} // namespace zk::test
