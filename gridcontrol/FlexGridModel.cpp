/*
 * Stores the grid's cells row by row and serves them to Qt's views, while holding back news of
 * added rows and changed cells. Growth and cell changes queue one flush for the event loop; until
 * then rows_ may be longer than shownRows_, the count the views are given. Cuts, removals, moves,
 * column changes and setFixed flush first, so the indexes they announce refer to rows the views
 * already know.
 */
#include "gridcontrol/FlexGridModel.h"

#include <QColor>

#include <algorithm>

namespace CelvixLib {

namespace {

// Codes 0 to 8 run down three columns: code / 3 picks left, centre or right, and code % 3 picks
// top, middle or bottom. Code 5 gives 1 and 2, so centre and bottom. Other codes, such as the
// column default 9, let the text decide.
Qt::Alignment qtAlignment(int flex, const QString& text) {
    switch (flex) {
    case 0:
        return Qt::AlignLeft | Qt::AlignTop;
    case 1:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case 2:
        return Qt::AlignLeft | Qt::AlignBottom;
    case 3:
        return Qt::AlignHCenter | Qt::AlignTop;
    case 4:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case 5:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case 6:
        return Qt::AlignRight | Qt::AlignTop;
    case 7:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 8:
        return Qt::AlignRight | Qt::AlignBottom;
    default: {
        // General: numbers to the right, texts to the left.
        bool number = false;
        // Reads the text by C locale rules: "12.5" goes right, while "1,5", plain words and an
        // empty text go left.
        text.toDouble(&number);
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    }
}

} // namespace

FlexGridModel::FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

int FlexGridModel::rowCount(const QModelIndex& parent) const {
    // Answers with shownRows_, not rows(), because Qt requires the count to change only between a
    // begin and end call. A cell has no children, hence 0 under a valid parent.
    return parent.isValid() ? 0 : shownRows_;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols();
}

QColor FlexGridModel::colorFromBgr(qint32 bgr) {
    // The lowest byte is red: 0x0000FF gives pure red and 0xFF0000 pure blue.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const FlexCell& c = rows_[index.row()].cells[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        if (c.text.contains(QLatin1Char('\r'))) {
            QString t = c.text;
            t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            return t;
        }
        return c.text;
    case Qt::BackgroundRole:
        if (c.backColor != 0) {
            return colorFromBgr(c.backColor);
        }
        if (index.row() < fixedRows_ || index.column() < fixedCols_) {
            return colorFromBgr(fixedBackColor_);
        }
        return {};
    case Qt::TextAlignmentRole: {
        // A cell's own code wins; -1 falls back to the column's.
        const int a = c.alignment >= 0 ? c.alignment : columns_[index.column()].alignment;
        return QVariant::fromValue(qtAlignment(a, c.text));
    }
    case Qt::FontRole:
        if (c.bold >= 0 || c.fontSize > 0) {
            QFont f = font_;
            if (c.bold >= 0) {
                f.setBold(c.bold != 0);
            }
            if (c.fontSize > 0) {
                f.setPointSizeF(c.fontSize);
            }
            return f;
        }
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void FlexGridModel::setRows(int n) {
    const int old = rows();
    if (n > old) {
        // Added rows reach the views with the next flush, all at once: a fill that adds rows
        // one by one costs them one insertion, not one per row.
        FlexRow blank;
        // Rows must be as wide as columns_, since data() indexes cells unchecked.
        blank.cells.resize(cols());
        rows_.resize(n, blank);
        scheduleFlush();
    } else if (n < old) {
        // Pending rows must be announced before a cut. With 5 rows shown, 8 stored and n = 6, the
        // views would otherwise be told to remove rows 6 to 7, which they never had.
        flushChanges();
        beginRemoveRows({}, n, old - 1);
        rows_.resize(n);
        shownRows_ = n;
        endRemoveRows();
    }
}

void FlexGridModel::setCols(int n) {
    // Reports changed cells while their column numbers still hold.
    flushChanges();
    const int old = cols();
    if (n > old) {
        beginInsertColumns({}, old, n - 1);
        columns_.resize(n);
        for (auto& r : rows_) {
            r.cells.resize(n);
        }
        endInsertColumns();
    } else if (n < old) {
        beginRemoveColumns({}, n, old - 1);
        columns_.resize(n);
        for (auto& r : rows_) {
            r.cells.resize(n);
        }
        endRemoveColumns();
    }
}

// row must lie within 0 to rows() - 1; nothing here checks it.
void FlexGridModel::removeRowAt(int row) {
    flushChanges();
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    shownRows_ = rows();
    endRemoveRows();
}

void FlexGridModel::moveRow(int from, int to) {
    flushChanges();
    if (from == to) {
        return;
    }
    // Qt wants the row before which the moved one lands, counted before the move: moving 1 to 3
    // passes 4, moving 3 to 1 passes 1.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    if (to > from) {
        // Rows A B C D with 1 moved to 3 become A C D B; the other branch, 3 moved to 1, gives A D
        // B C.
        std::rotate(rows_.begin() + from, rows_.begin() + from + 1, rows_.begin() + to + 1);
    } else {
        std::rotate(rows_.begin() + to, rows_.begin() + from, rows_.begin() + from + 1);
    }
    endMoveRows();
}

void FlexGridModel::scheduleFlush() {
    if (!flushScheduled_) {
        flushScheduled_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the flush, so a change made by a slot during it can queue
                // another.
                flushScheduled_ = false;
                flushChanges();
            },
            Qt::QueuedConnection);
    }
}

void FlexGridModel::cellChanged(int row, int col) {
    // Views hear of changed cells once per turn of the event loop, as one block: a fill of
    // thousands of cells costs them one repaint.
    if (dirty_.isEmpty()) {
        // x holds the column and y the row. Changes at row 2, column 1 and row 5, column 3 end as
        // one block of rows 2 to 5, columns 1 to 3.
        dirty_ = QRect(col, row, 1, 1);
        scheduleFlush();
    } else {
        // Widened by hand: a fill passes here for every cell.
        if (col < dirty_.left()) {
            dirty_.setLeft(col);
        } else if (col > dirty_.right()) {
            dirty_.setRight(col);
        }
        if (row < dirty_.top()) {
            dirty_.setTop(row);
        } else if (row > dirty_.bottom()) {
            dirty_.setBottom(row);
        }
    }
}

void FlexGridModel::flushChanges() {
    // Slots that run during the insertion may call back into a flush; announcing_ keeps them from
    // starting a nested insertion.
    if (shownRows_ < rows() && !announcing_) {
        announcing_ = true;
        beginInsertRows({}, shownRows_, rows() - 1);
        // Set before endInsertRows(), when views ask for the new count.
        shownRows_ = rows();
        endInsertRows();
        announcing_ = false;
    }
    if (dirty_.isEmpty()) {
        return;
    }
    const QRect d = dirty_;
    // Emptied before the signal, so a cell changed by a slot starts a new block and schedules its
    // own flush.
    dirty_ = QRect();
    const int bottom = std::min(d.bottom(), rows() - 1);
    const int right = std::min(d.right(), cols() - 1);
    if (d.top() <= bottom && d.left() <= right) {
        emit dataChanged(index(d.top(), d.left()), index(bottom, right));
    }
}

void FlexGridModel::setFixed(int fixedRows, int fixedCols) {
    // index() refuses rows beyond rowCount(), so stored rows must be shown before the last one is
    // addressed below.
    flushChanges();
    fixedRows_ = fixedRows;
    fixedCols_ = fixedCols;
    if (rows() > 0 && cols() > 0) {
        emit dataChanged(index(0, 0), index(rows() - 1, cols() - 1), {Qt::BackgroundRole});
    }
}

void FlexGridModel::setGridFont(const QFont& font) {
    // data() hands this font out only for cells with a bold or size of their own, as the base they
    // alter.
    font_ = font;
}

} // namespace CelvixLib
