#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

class QMouseEvent;

namespace CelvixLib {

// Where a click lands when taking the focus from a cell editor moves the rows under it. Qt
// gives the focus before the view places the press; the editor's commit may grow or shrink
// its row, and the press would be placed on whatever cell then lies under the pointer. Held
// just before that commit, the cells' places as the user saw them put the press, and the
// release and double click that follow it, on the cell that was under the pointer when the
// button went down, wherever that cell has moved.
class PressPlacement {
public:
    // Notes where the cells of views lie now.
    void hold(const std::vector<QTableView*>& views);
    void drop() { held_.clear(); }
    bool holding() const { return !held_.empty(); }

    // The position in v's viewport that a mouse event of v acts on. A press takes what is held
    // (the next press starts afresh); reveal(row, col) is asked to scroll a cell that the
    // commit moved out of sight back into it.
    QPoint place(QTableView* v, const QMouseEvent& event,
                 const std::function<void(QTableView*, int, int)>& reveal);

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

    std::vector<Layout> held_;
    std::optional<Pressed> pressed_;
};

} // namespace CelvixLib
