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

// Where a click lands when taking the focus from a cell editor moves the rows under it. Qt
// gives the focus before the view places the press; the editor's commit may grow or shrink
// its row, and the press would be placed on whatever cell then lies under the pointer. Held
// just before that commit, the cells' places as the user saw them put the press, and a double
// click on it, on the cell that was under the pointer when the button went down, wherever that
// cell has moved; the rest of the click follows the pointer over the cells as they lie now.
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
    // to what now lies over the pressed cell (the editor its first click opened there). A
    // press takes what is held (the next press starts afresh); reveal(row, col) is asked to
    // scroll a cell that the commit moved out of sight back into it.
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
        std::vector<Band> rows;
        std::vector<Band> cols;
    };
    // The cell pressed in a moved layout, and where it lay at the press.
    struct Pressed {
        QPointer<QTableView> view;
        int row;
        int col;
        QRect before;
    };
    static const Band* bandAt(const std::vector<Band>& bands, int at);
    QPoint moved(const Pressed& p, QPoint at) const;
    bool heldViewport(const QObject* o) const;
    // A double click on the pressed cell's old place, given to what lies on that cell now.
    bool redirect(QWindow* window, QMouseEvent& event);
    // Sends event, moved from `from` to `to` in v's viewport, to the widget taking the click.
    void forward(QTableView* v, const QMouseEvent& event, QPoint from, QPoint to);
    // Watches the application's events while something is held or a click is placed.
    void watch();

    std::vector<Layout> held_;
    bool pressDue_ = false;   // the press that took the focus has not reached a view yet
    QPointer<QWidget> taker_; // what that press gave the focus to
    std::optional<Pressed> pressed_;
    QPointer<QWidget> takenBy_; // what took the double click, and takes the rest of it
    bool watching_ = false;
};

} // namespace CelvixLib
