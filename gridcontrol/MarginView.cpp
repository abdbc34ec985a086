#include "gridcontrol/MarginView.h"

#include <QMouseEvent>

#include <utility>

namespace CelvixLib {

MarginView::MarginView(QWidget* parent, Press press, Place place)
    : QTableView(parent), press_(std::move(press)), place_(std::move(place)) {}

template <class Handle> void MarginView::placed(QMouseEvent* event, Handle handle) {
    const std::optional<QPoint> placed = place_(this, *event);
    if (!placed) {
        event->accept();
        return;
    }
    const QPoint at = *placed;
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
    event->setAccepted(moved.isAccepted());
}

void MarginView::mousePressEvent(QMouseEvent* event) {
    press_(true);
    placed(event, [this](QMouseEvent* e) { QTableView::mousePressEvent(e); });
    press_(false);
}

void MarginView::mouseReleaseEvent(QMouseEvent* event) {
    placed(event, [this](QMouseEvent* e) { QTableView::mouseReleaseEvent(e); });
}

void MarginView::mouseDoubleClickEvent(QMouseEvent* event) {
    placed(event, [this](QMouseEvent* e) { QTableView::mouseDoubleClickEvent(e); });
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
