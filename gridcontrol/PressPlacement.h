#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

class QMouseEvent;
class QWindow;

namespace CelvixLib {

// Where the clicks of one gesture land: the press, the second and third click of a double or
// triple click and a drag begun on a cell all act on the same point of the cell the gesture began
// on (the same word, the same line, the list of a list cell), as the user saw it when the button
// first went down, whatever the view does meanwhile. The first click may open an editor that
// scrolls its cell into sight, and the clicks after it would land on whatever then lies under the
// pointer; a click that takes the focus from a cell editor may find the rows moved by its commit
// before the view places it. Only the part of the cell that was in sight is the cell: off it the
// pointer is over what lies there now.
class PressPlacement : public QObject {
public:
    // Notes where the cells of views lie now, for the press that is taking the focus. Kept
    // until that press reaches one of them, however the event loop turns before it does; a
    // key, the wheel, any other move of the focus, the pointer leaving the cells or a press
    // elsewhere drops it when no such press comes.
    void hold(const std::vector<QTableView*>& views);
    void drop();
    bool holding() const { return !held_.empty(); }

    // The position in v's viewport that a mouse event of v acts on; none when the event went
    // to what now lies over the pressed cell (the editor its first click opened there). A press
    // that is one more click of the gesture under way keeps its cell; any other starts a gesture
    // on the cell under the pointer, in what is held or else in the view as it lies. reveal(row,
    // col) is asked to scroll a pressed cell that lies wholly out of sight back into it.
    std::optional<QPoint> place(QTableView* v, const QMouseEvent& event,
                                const std::function<void(QTableView*, int, int)>& reveal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Band {
        int index;
        int start;
        int size;
    };
    struct Layout {
        QPointer<QTableView> view;
        QSize viewport;
        std::vector<Band> rows;
        std::vector<Band> cols;
    };
    // The cell pressed in a moved layout, and where it lay at the press: its top left corner,
    // and its part in sight then.
    struct Pressed {
        QPointer<QTableView> view;
        int row;
        int col;
        QPoint origin;
        QRect before;
    };
    static const Band* bandAt(const std::vector<Band>& bands, int at);
    // The point at of the pressed cell's old place where that point of the cell lies now, kept
    // in its part in sight; any other point as it is.
    QPoint moved(const Pressed& p, QPoint at) const;
    // What lies over the pressed cell now that is not the view's own (the editor its first click
    // opened there), with to brought onto it: a list editor lies over the cell's top only.
    QWidget* lyingOver(const Pressed& p, QPoint& to) const;
    bool heldViewport(const QObject* o) const;
    static Layout layoutOf(QTableView* v);
    // A press within a double click's time and reach of the gesture's last one, with its button,
    // the pointer not gone beyond that reach between them.
    bool continues(const QMouseEvent& press) const;
    void notePress(const QMouseEvent& press);
    void endGesture();
    // A click of the gesture on the pressed cell's old place, given to what lies on that cell
    // now (the editor its first click opened there).
    bool redirect(QWindow* window, QMouseEvent& event);
    // The moves and the release of a click given so: the window, which never saw its press,
    // sends them nowhere. They go to what took the press, shifted as the press was, so that a
    // drag goes on from the point of the cell pressed (a word drag of a double click's second
    // press, the release that ends a triple click's third).
    bool follow(QWindow* window, const QMouseEvent& event);
    // A move or the release of a click given so, at `at` in v's viewport, sent to what took its
    // press; the last release ends the click.
    void forwardRest(QTableView* v, const QMouseEvent& event, QPoint at);
    // Sends event, moved from `from` to `to` in v's viewport, to the widget taking the click.
    void forward(QTableView* v, const QMouseEvent& event, QPoint from, QPoint to);
    // Watches the application's events while something is held or a gesture goes on.
    void watch();

    std::vector<Layout> held_;
    bool pressDue_ = false;          // the press that took the focus has not reached a view yet
    QPointer<QWidget> taker_;        // what that press gave the focus to
    std::optional<Pressed> pressed_; // the cell the gesture under way began on
    Qt::MouseButton button_ = Qt::NoButton;
    ulong lastPress_ = 0;       // the time of its last press
    QPointF lastPressAt_;       // and where, on the screen
    bool strayed_ = false;      // the pointer went beyond a double click's reach of it since
    QPointer<QWidget> takenBy_; // what took a click of it, and takes the rest of that click
    QPoint takenShift_;         // how far that click's press was moved to reach it
    bool forwarding_ = false;
    bool watching_ = false;
};

} // namespace CelvixLib
