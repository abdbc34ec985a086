#include "gridcontrol/PressPlacement.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

namespace CelvixLib {

namespace {

// The shown sections of a header between two viewport positions, in order.
template <class Band> std::vector<Band> bandsOf(const QHeaderView* header, int extent) {
    std::vector<Band> bands;
    const int first = header->logicalIndexAt(0);
    if (first < 0) {
        return bands;
    }
    int last = header->logicalIndexAt(extent - 1);
    if (last < 0) {
        last = header->count() - 1;
    }
    for (int i = first; i <= last; ++i) {
        if (!header->isSectionHidden(i) && header->sectionSize(i) > 0) {
            bands.push_back({i, header->sectionViewportPosition(i), header->sectionSize(i)});
        }
    }
    return bands;
}

// Where (row, col) lies in v's viewport now.
QRect cellRect(const QTableView* v, int row, int col) {
    return {v->columnViewportPosition(col), v->rowViewportPosition(row), v->columnWidth(col),
            v->rowHeight(row)};
}

} // namespace

void PressPlacement::hold(const std::vector<QTableView*>& views) {
    held_.clear();
    for (QTableView* v : views) {
        if (!v->isVisible()) {
            continue;
        }
        const QSize size = v->viewport()->size();
        held_.push_back({v, bandsOf<Band>(v->verticalHeader(), size.height()),
                         bandsOf<Band>(v->horizontalHeader(), size.width())});
    }
}

const PressPlacement::Band* PressPlacement::bandAt(const std::vector<Band>& bands, int at) {
    for (const Band& b : bands) {
        if (at >= b.start && at < b.start + b.size) {
            return &b;
        }
    }
    return nullptr;
}

QPoint PressPlacement::moved(const Pressed& p, QPoint at) const {
    QTableView* v = p.view;
    const QRect now = cellRect(v, p.row, p.col);
    const QPoint shifted = at - p.before.topLeft() + now.topLeft();
    const QRect inside = now & v->viewport()->rect();
    if (!p.before.contains(at) || inside.isEmpty()) {
        return shifted; // a drag away from the cell moves with it
    }
    return {std::clamp(shifted.x(), inside.left(), inside.right()),
            std::clamp(shifted.y(), inside.top(), inside.bottom())};
}

QPoint PressPlacement::place(QTableView* v, const QMouseEvent& event,
                             const std::function<void(QTableView*, int, int)>& reveal) {
    const QPoint at = event.position().toPoint();
    if (event.type() == QEvent::MouseButtonPress) {
        pressed_.reset();
        const std::vector<Layout> held = std::exchange(held_, {});
        const auto layout =
            std::find_if(held.begin(), held.end(), [v](const Layout& l) { return l.view == v; });
        if (layout == held.end()) {
            return at;
        }
        const Band* row = bandAt(layout->rows, at.y());
        const Band* col = bandAt(layout->cols, at.x());
        if (!row || !col) {
            return at;
        }
        pressed_ =
            Pressed{v, row->index, col->index, QRect(col->start, row->start, col->size, row->size)};
        if ((cellRect(v, row->index, col->index) & v->viewport()->rect()).isEmpty()) {
            reveal(v, row->index, col->index);
        }
    } else if (event.type() == QEvent::MouseMove && event.buttons() == Qt::NoButton) {
        return at;
    }
    if (!pressed_ || pressed_->view != v || pressed_->row >= v->model()->rowCount() ||
        pressed_->col >= v->model()->columnCount()) {
        return at;
    }
    return moved(*pressed_, at);
}

} // namespace CelvixLib
