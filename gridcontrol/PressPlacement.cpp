#include "gridcontrol/PressPlacement.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>

#include <algorithm>
#include <cmath>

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

QPoint clamped(QPoint at, const QRect& into) {
    return {std::clamp(at.x(), into.left(), into.right()),
            std::clamp(at.y(), into.top(), into.bottom())};
}

bool apart(QPointF a, QPointF b) {
    const int reach = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    return std::abs(a.x() - b.x()) > reach || std::abs(a.y() - b.y()) > reach;
}

} // namespace

PressPlacement::Layout PressPlacement::layoutOf(QTableView* v) {
    const QSize size = v->viewport()->size();
    return {v, size, bandsOf<Band>(v->verticalHeader(), size.height()),
            bandsOf<Band>(v->horizontalHeader(), size.width())};
}

void PressPlacement::hold(const std::vector<QTableView*>& views) {
    held_.clear();
    for (QTableView* v : views) {
        if (v->isVisible()) {
            held_.push_back(layoutOf(v));
        }
    }
    pressDue_ = !held_.empty();
    taker_ = QApplication::focusWidget();
    watch();
}

void PressPlacement::drop() {
    held_.clear();
    pressDue_ = false;
    watch();
}

void PressPlacement::watch() {
    const bool wanted = !held_.empty() || pressed_.has_value();
    if (wanted == watching_) {
        return;
    }
    watching_ = wanted;
    if (wanted) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

bool PressPlacement::continues(const QMouseEvent& press) const {
    if (!pressed_ || strayed_ || press.button() != button_ || press.timestamp() < lastPress_) {
        return false;
    }
    // As the window system's double click is told from two clicks.
    return press.timestamp() - lastPress_ <
               ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
           !apart(press.globalPosition(), lastPressAt_);
}

void PressPlacement::notePress(const QMouseEvent& press) {
    button_ = press.button();
    lastPress_ = press.timestamp();
    lastPressAt_ = press.globalPosition();
    strayed_ = false;
}

void PressPlacement::endGesture() {
    pressed_.reset();
    takenBy_ = nullptr;
    watch();
}

bool PressPlacement::heldViewport(const QObject* o) const {
    return std::any_of(held_.begin(), held_.end(),
                       [o](const Layout& l) { return l.view && l.view->viewport() == o; });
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
    // Off the cell's old place the pointer is over the cells as they lie now.
    if (!p.before.contains(at)) {
        return at;
    }
    QTableView* v = p.view;
    const QRect now = cellRect(v, p.row, p.col);
    const QPoint shifted = at - p.origin + now.topLeft();
    const QRect inside = now & v->viewport()->rect();
    return inside.isEmpty() ? shifted : clamped(shifted, inside);
}

QWidget* PressPlacement::lyingOver(const Pressed& p, QPoint& to) const {
    QTableView* v = p.view;
    QWidget* top = v->window();
    const auto over = [v, top](QPoint at) -> QWidget* {
        QWidget* w = top->childAt(v->viewport()->mapTo(top, at));
        return w && w != v && w != v->viewport() && !v->isAncestorOf(w) ? w : nullptr;
    };
    if (QWidget* w = over(to)) {
        return w;
    }
    // An editor lower than the cell (a list editor) lies over its top: the click goes to it.
    const QRect inside = cellRect(v, p.row, p.col) & v->viewport()->rect();
    QWidget* w = inside.isEmpty() ? nullptr : over(inside.topLeft());
    if (w) {
        const QRect its(v->viewport()->mapFrom(top, w->mapTo(top, QPoint())), w->size());
        to = clamped(to, its & inside);
    }
    return w;
}

void PressPlacement::forward(QTableView* v, const QMouseEvent& event, QPoint from, QPoint to) {
    QWidget* top = v->window();
    const QPoint inTop = v->viewport()->mapTo(top, to);
    const QPointF shift(to - from);
    QMouseEvent there(event.type(), QPointF(takenBy_->mapFrom(top, inTop)),
                      event.scenePosition() + shift, event.globalPosition() + shift, event.button(),
                      event.buttons(), event.modifiers(), event.pointingDevice());
    there.setTimestamp(event.timestamp());
    forwarding_ = true;
    QCoreApplication::sendEvent(takenBy_, &there);
    forwarding_ = false;
}

bool PressPlacement::redirect(QWindow* window, QMouseEvent& event) {
    QTableView* v = pressed_->view;
    if (!v || !v->isVisible() || v->window()->windowHandle() != window) {
        return false;
    }
    QWidget* top = v->window();
    const QPoint from = v->viewport()->mapFrom(top, event.position().toPoint());
    if (!pressed_->before.contains(from)) {
        return false;
    }
    QPoint to = moved(*pressed_, from);
    QWidget* over = lyingOver(*pressed_, to);
    // On the cell itself the view places it; where nothing moved, the window gives it as usual.
    if (!over || (to == from && over == top->childAt(event.position().toPoint()))) {
        return false;
    }
    takenBy_ = over;
    takenShift_ = to - from;
    if (event.type() == QEvent::MouseButtonPress) {
        notePress(event);
    }
    forward(v, event, from, to);
    return true;
}

bool PressPlacement::follow(QWindow* window, const QMouseEvent& event) {
    QTableView* v = pressed_ ? pressed_->view : nullptr;
    if (!takenBy_ || !v || v->window()->windowHandle() != window) {
        return false;
    }
    forwardRest(v, event, v->viewport()->mapFrom(v->window(), event.position().toPoint()));
    return true;
}

void PressPlacement::forwardRest(QTableView* v, const QMouseEvent& event, QPoint at) {
    forward(v, event, at, at + takenShift_);
    if (event.type() == QEvent::MouseButtonRelease && event.buttons() == Qt::NoButton) {
        takenBy_ = nullptr;
    }
}

std::optional<QPoint>
PressPlacement::place(QTableView* v, const QMouseEvent& event,
                      const std::function<void(QTableView*, int, int)>& reveal) {
    const QPoint at = event.position().toPoint();
    switch (event.type()) {
    case QEvent::MouseButtonPress: {
        takenBy_ = nullptr;
        const std::vector<Layout> held = std::exchange(held_, {});
        pressDue_ = false;
        const bool again = continues(event) && pressed_->view == v &&
                           pressed_->row < v->model()->rowCount() &&
                           pressed_->col < v->model()->columnCount();
        if (!again) {
            // The cells as the user saw them: held while an editor's commit moved them, else
            // as they lie.
            const auto kept = std::find_if(held.begin(), held.end(),
                                           [v](const Layout& l) { return l.view == v; });
            const Layout layout = kept == held.end() ? layoutOf(v) : *kept;
            const Band* row = bandAt(layout.rows, at.y());
            const Band* col = bandAt(layout.cols, at.x());
            pressed_.reset();
            if (row && col) {
                // Only its part in sight is the cell: not what the scroll bars or the window's
                // edge hid.
                const QRect cell(col->start, row->start, col->size, row->size);
                pressed_ = Pressed{v, row->index, col->index, cell.topLeft(),
                                   cell & QRect(QPoint(), layout.viewport)};
            }
        }
        notePress(event);
        watch();
        if (!pressed_) {
            return at;
        }
        if ((cellRect(v, pressed_->row, pressed_->col) & v->viewport()->rect()).isEmpty()) {
            reveal(v, pressed_->row, pressed_->col);
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        drop(); // it took the focus itself: its first press was placed already
        break;
    case QEvent::MouseMove:
        if (event.buttons() == Qt::NoButton) {
            return at;
        }
        break;
    default:
        break;
    }
    if (takenBy_ && event.type() != QEvent::MouseButtonPress) {
        forwardRest(v, event, at);
        return std::nullopt;
    }
    const bool onPressed = pressed_ && pressed_->view == v &&
                           pressed_->row < v->model()->rowCount() &&
                           pressed_->col < v->model()->columnCount();
    return onPressed ? moved(*pressed_, at) : at;
}

bool PressPlacement::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->isWindowType()) {
            // The window hears of a click before any widget does, and before one takes the focus
            // from the editor lying where the pressed cell is now. A press that is no click of
            // the gesture starts another, wherever it goes.
            auto* click = static_cast<QMouseEvent*>(event);
            if (!continues(*click)) {
                if (event->type() == QEvent::MouseButtonPress) {
                    endGesture();
                }
                return false;
            }
            return redirect(static_cast<QWindow*>(watched), *click);
        }
        if (!watched->isWidgetType() || forwarding_) {
            break;
        }
        // The press that took the focus goes on to a held view's cells, where place() takes
        // the layout; another press finds it stale.
        if (holding() && !(std::exchange(pressDue_, false) && heldViewport(watched))) {
            drop();
        }
        // A click elsewhere leaves the gesture behind.
        if (event->type() == QEvent::MouseButtonPress && pressed_ &&
            (!pressed_->view || pressed_->view->viewport() != watched)) {
            endGesture();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (takenBy_ && watched->isWindowType() && !forwarding_) {
            return follow(static_cast<QWindow*>(watched), *static_cast<QMouseEvent*>(event));
        }
        break;
    case QEvent::MouseMove:
        if (pressed_ && watched->isWindowType()) {
            const auto* move = static_cast<QMouseEvent*>(event);
            // Past a double click's time, with no button down, the gesture is over.
            if (move->buttons() == Qt::NoButton && move->timestamp() >= lastPress_ &&
                move->timestamp() - lastPress_ >=
                    ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval())) {
                endGesture();
                break;
            }
            // As for the window system, a press after the pointer went beyond a double click's
            // reach is no double click: it starts a gesture of its own.
            if (apart(move->globalPosition(), lastPressAt_)) {
                strayed_ = true;
            }
            if (takenBy_ && move->buttons() != Qt::NoButton && !forwarding_) {
                return follow(static_cast<QWindow*>(watched), *move);
            }
        }
        break;
    case QEvent::FocusOut:
    case QEvent::FocusIn:
        // Any move of the focus but the press's own (the window left, a dialog shown, a sheet
        // brought forward from code): the press comes, if at all, to cells the user may have
        // seen move since.
        if (holding() && watched->isWidgetType()) {
            // The focus coming to anything else, or leaving what the press gave it to.
            const bool moved =
                event->type() == QEvent::FocusIn ? watched != taker_ : watched == taker_;
            if (moved) {
                drop();
            }
        }
        break;
    case QEvent::Leave:
        // The pointer went off the cells: it comes back to them as they lie now.
        if (holding() && heldViewport(watched)) {
            drop();
        }
        break;
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // The user moves the cells, or acts on them, as they lie now.
        if (holding()) {
            drop();
        }
        if (pressed_ && QGuiApplication::mouseButtons() == Qt::NoButton) {
            endGesture();
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace CelvixLib
