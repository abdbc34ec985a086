#include "gridcontrol/HiddenValueTable.h"

#include "gridcontrol/CelvixError.h"

#include <algorithm>

namespace CelvixLib {

HiddenValueTable::HiddenValueTable() : cols_(1, std::vector<QString>(1)) {}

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
    return cols_[col][row];
}

void HiddenValueTable::setValue(int col, int row, const QString& text) {
    check(col, row);
    cols_[col][row] = text;
}

void HiddenValueTable::adjust(int cols, int rows, std::optional<int> removedRow) {
    cols = std::max(cols, 0);
    rows = std::max(rows, 0);
    if (removedRow && *removedRow >= 0 && *removedRow <= lastRow()) {
        // The removed row's entries go and the rows below move up, even when the host had
        // changed the grid's counts directly; the spare column and the spare row come out empty.
        for (auto& column : cols_) {
            column.erase(column.begin() + *removedRow);
        }
        cols_.resize(cols + 1);
        for (auto& column : cols_) {
            column.resize(rows + 1);
            column[rows].clear();
        }
        std::fill(cols_[cols].begin(), cols_[cols].end(), QString());
        return;
    }
    // Nothing removed: entries keep their places; whatever lies beyond the grid's new size
    // (after the host lowered the counts directly) is cut rather than refused.
    cols_.resize(cols + 1);
    for (auto& column : cols_) {
        column.resize(rows + 1);
    }
}

void HiddenValueTable::moveRow(int from, int to) {
    const int lastMoving = lastRow() - 1;
    if (from < 0 || to < 0 || from > lastMoving || to > lastMoving) {
        throw CelvixError::subscriptOutOfRange();
    }
    if (from == to) {
        return;
    }
    for (int c = 0; c < lastCol(); ++c) {
        auto& column = cols_[c];
        if (to > from) {
            std::rotate(column.begin() + from, column.begin() + from + 1, column.begin() + to + 1);
        } else {
            std::rotate(column.begin() + to, column.begin() + from, column.begin() + from + 1);
        }
    }
}

void HiddenValueTable::clearColumnsFrom(int col) {
    for (int c = std::max(col, 0); c <= lastCol(); ++c) {
        std::fill(cols_[c].begin(), cols_[c].end(), QString());
    }
}

void HiddenValueTable::clearRow(int row) {
    check(0, row);
    for (auto& column : cols_) {
        column[row].clear();
    }
}

void HiddenValueTable::dropRows(int first, int count) {
    for (auto& column : cols_) {
        const int size = static_cast<int>(column.size());
        if (first < 0 || first >= size || count <= 0) {
            continue;
        }
        const int n = std::min(count, size - first);
        column.erase(column.begin() + first, column.begin() + first + n);
        column.resize(size);
    }
}

} // namespace CelvixLib
