#pragma once

#include <QTableView>

#include <functional>
#include <optional>

class QMouseEvent;
class QWheelEvent;

namespace CelvixLib {

class FlexGrid;

// A view of the grid's cells: the scrolling view, which leaves margins for the fixed rows and
// columns, and the three views of those. Its mouse events reach the view at the position the
// grid places them on (a press that committed an editor may have moved the rows under it), or
// go to what the grid gave the click to. Its clicks are told once the view has handled their
// whole event: the host may delete the grid in answer, and the view's own handling of the event
// goes on after its clicked() and doubleClicked().
class MarginView : public QTableView {
    Q_OBJECT

public:
    using Press = std::function<void(bool begins)>;
    using Place = std::function<std::optional<QPoint>(QTableView*, const QMouseEvent&)>;
    // Told whenever the view may have placed its cells anew: a scroll bar moved (byScrollBar)
    // or its layout changed.
    using Moved = std::function<void(bool byScrollBar)>;
    MarginView(FlexGrid& grid, QWidget* parent, Press press, Place place);
    using QTableView::setViewportMargins;
    void setMoved(Moved moved) { moved_ = std::move(moved); }
    // A view of fixed rows or columns has no scroll of its own: the wheel over it scrolls the
    // cells, as it does over them.
    void setWheelTarget(QTableView* cells) { wheelTarget_ = cells; }
    // Shows the content from (x, y) on, whatever the view's own scroll bars say.
    void showFrom(int x, int y);

signals:
    void clickHandled();
    void doubleClickHandled();

protected:
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Dead keys and input methods compose for a closed cell too: the grid takes their text. (The
    // view's own attribute follows its model's read-only cells; the platform asks this.)
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    // Hands the view the event at the position it acts on.
    template <class Handle> void placed(QMouseEvent* event, Handle handle);

    FlexGrid& grid_;
    Press press_;
    Place place_;
    Moved moved_;
    QTableView* wheelTarget_ = nullptr;
    bool clicked_ = false;
    bool doubleClicked_ = false;
};

} // namespace CelvixLib
