/*
 * Extends a table view so that its owner can steer its offsets and mouse input. Mouse events pass
 * through place_, which may shift or withhold them, before the base class sees them; wheel events
 * go to wheelTarget_ when one is set. Clicks are recorded while the base class works and signalled
 * once it has finished.
 */
#include "gridcontrol/MarginView.h"

#include "gridcontrol/FlexGrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QWheelEvent>

#include <utility>

namespace CelvixLib {

MarginView::MarginView(FlexGrid& grid, QWidget* parent, Press press, Place place)
    : QTableView(parent), grid_(grid), press_(std::move(press)), place_(std::move(place)) {
    // The base class emits these signals in the middle of its own handling, so they only set a
    // flag here; the mouse handlers below emit theirs afterwards.
    connect(this, &QAbstractItemView::clicked, this, [this] { clicked_ = true; });
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { doubleClicked_ = true; });
}

void MarginView::showFrom(int x, int y) {
    QHeaderView* across = horizontalHeader();
    QHeaderView* down = verticalHeader();
    if (across->offset() == x && down->offset() == y) {
        return;
    }
    // Sets the headers' offsets directly, bypassing the scroll bars, so open editors and the
    // viewport must be brought up to date by hand.
    across->setOffset(x);
    down->setOffset(y);
    updateEditorGeometries();
    viewport()->update();
}

void MarginView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (moved_) {
        moved_(true);
    }
}

void MarginView::updateGeometries() {
    {
        // A move of the scroll bars now (a range clamped as the view resizes) is the layout's.
        const FlexGrid::LayoutScope layout(grid_);
        QTableView::updateGeometries();
    }
    if (moved_) {
        moved_(false);
    }
}

void MarginView::wheelEvent(QWheelEvent* event) {
    if (!wheelTarget_) {
        QTableView::wheelEvent(event);
        return;
    }
    QWidget* cells = wheelTarget_->viewport();
    // The two viewports have different origins, so the position goes through global coordinates.
    const QPointF at = cells->mapFromGlobal(viewport()->mapToGlobal(event->position()));
    QWheelEvent there(at, event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                      event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                      event->source(), event->pointingDevice());
    there.setTimestamp(event->timestamp());
    QCoreApplication::sendEvent(cells, &there);
    // Taken here whatever the cells did with it: what holds the grid hears of it once, from them.
    event->accept();
}

// Passes the event to handle at the position place_ gives. Without a position the event is
// accepted and the base class never sees it.
template <class Handle> void MarginView::placed(QMouseEvent* event, Handle handle) {
    const std::optional<QPoint> placed = place_(this, *event);
    if (!placed) {
        event->accept();
        return;
    }
    const QPoint at = *placed;
    // From (12, 8) to (12, 20) the shift is (0, 12); adding it to the scene and global positions
    // too keeps all three consistent.
    const QPointF shift = QPointF(at) - event->position();
    if (shift.isNull()) {
        handle(event);
        return;
    }
    QMouseEvent moved(event->type(), QPointF(at), event->scenePosition() + shift,
                      event->globalPosition() + shift, event->button(), event->buttons(),
                      event->modifiers(), event->pointingDevice());
    moved.setTimestamp(event->timestamp());
    handle(&moved);
    // Qt reads the outcome from the original event, not from the copy.
    event->setAccepted(moved.isAccepted());
}

void MarginView::mousePressEvent(QMouseEvent* event) {
    // Brackets the whole press, even one that place_ withholds.
    press_(true);
    placed(event, [this](QMouseEvent* e) { QTableView::mousePressEvent(e); });
    press_(false);
}

void MarginView::mouseReleaseEvent(QMouseEvent* event) {
    clicked_ = false;
    placed(event, [this](QMouseEvent* e) { QTableView::mouseReleaseEvent(e); });
    // Read and reset before the signal, so a slot that leads to another release finds the flag
    // clear.
    if (std::exchange(clicked_, false)) {
        emit clickHandled();
    }
}

void MarginView::mouseDoubleClickEvent(QMouseEvent* event) {
    doubleClicked_ = false;
    placed(event, [this](QMouseEvent* e) { QTableView::mouseDoubleClickEvent(e); });
    if (std::exchange(doubleClicked_, false)) {
        emit doubleClickHandled();
    }
}

void MarginView::mouseMoveEvent(QMouseEvent* event) {
    placed(event, [this](QMouseEvent* e) { QTableView::mouseMoveEvent(e); });
}

QVariant MarginView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled) {
        return true;
    }
    return QTableView::inputMethodQuery(query);
}

} // namespace CelvixLib
