#include "gridcontrol/HiddenValueTable.h"

#include "gridcontrol/CelvixError.h"

#include <algorithm>

namespace CelvixLib {

// Rows are kept one vector each (rows_[row][col]): a fill adds rows one at a time, and each
// addition is then one vector, not one entry in every column.

HiddenValueTable::HiddenValueTable() : rows_(1, std::vector<QString>(1)), cols_(1) {}

bool HiddenValueTable::contains(int col, int row) const {
    return col >= 0 && row >= 0 && col <= lastCol() && row <= lastRow();
}

void HiddenValueTable::check(int col, int row) const {
    if (!contains(col, row)) {
        throw CelvixError::subscriptOutOfRange();
    }
}

const QString& HiddenValueTable::value(int col, int row) const {
    check(col, row);
    return rows_[row][col];
}

void HiddenValueTable::setValue(int col, int row, const QString& text) {
    check(col, row);
    rows_[row][col] = text;
}

void HiddenValueTable::setWidth(int cols) {
    cols_ = cols;
    for (auto& row : rows_) {
        row.resize(cols_);
    }
}

void HiddenValueTable::adjust(int cols, int rows, std::optional<int> removedRow) {
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    if (removedRow && *removedRow >= 0 && *removedRow <= lastRow()) {
        // The removed row's entries go and the rows below move up, even when the host had
        // changed the grid's counts directly; the spare column and the spare row come out empty.
        rows_.erase(rows_.begin() + *removedRow);
        rows_.resize(rows + 1, std::vector<QString>(cols_));
        setWidth(cols + 1);
        std::fill(rows_[rows].begin(), rows_[rows].end(), QString());
        for (auto& row : rows_) {
            row[cols].clear();
        }
        return;
    }
    // Nothing removed: entries keep their places; whatever lies beyond the grid's new size
    // (after the host lowered the counts directly) is cut rather than refused.
    if (cols + 1 != cols_) {
        setWidth(cols + 1);
    }
    rows_.resize(rows + 1, std::vector<QString>(cols_));
}

void HiddenValueTable::moveRow(int from, int to) {
    const int lastMoving = lastRow() - 1;
    if (from < 0 || to < 0 || from > lastMoving || to > lastMoving) {
        throw CelvixError::subscriptOutOfRange();
    }
    if (from == to) {
        return;
    }
    // The spare column stays where it is: only columns 0 to lastCol() - 1 move.
    const int moving = lastCol();
    std::vector<QString> spare(rows_.size());
    for (size_t r = 0; r < rows_.size(); ++r) {
        spare[r] = rows_[r][moving];
    }
    if (to > from) {
        std::rotate(rows_.begin() + from, rows_.begin() + from + 1, rows_.begin() + to + 1);
    } else {
        std::rotate(rows_.begin() + to, rows_.begin() + from, rows_.begin() + from + 1);
    }
    for (size_t r = 0; r < rows_.size(); ++r) {
        rows_[r][moving] = spare[r];
    }
}

void HiddenValueTable::clearColumnsFrom(int col) {
    for (auto& row : rows_) {
        for (int c = std::max(col, 0); c <= lastCol(); ++c) {
            row[c].clear();
        }
    }
}

void HiddenValueTable::clearRow(int row) {
    check(0, row);
    std::fill(rows_[row].begin(), rows_[row].end(), QString());
}

void HiddenValueTable::dropRows(int first, int count) {
    const int size = static_cast<int>(rows_.size());
    if (first < 0 || first >= size || count <= 0) {
        return;
    }
    const int n = std::min(count, size - first);
    rows_.erase(rows_.begin() + first, rows_.begin() + first + n);
    rows_.resize(size, std::vector<QString>(cols_));
}

} // namespace CelvixLib
