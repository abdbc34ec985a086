#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace CelvixLib {

// One of the control's two tables of hidden cell values: entries (column, row) for columns
// 0..lastCol and rows 0..lastRow, one spare column and one spare row beyond the grid. Indexes
// outside fail with error 9 and change nothing.
class HiddenValueTable {
public:
    HiddenValueTable(); // the one entry (0, 0)

    int lastCol() const { return cols_ - 1; }
    int lastRow() const { return static_cast<int>(rows_.size()) - 1; }

    const QString& value(int col, int row) const;
    void setValue(int col, int row, const QString& text);
    bool contains(int col, int row) const;

    // Re-dimensions to columns 0..cols and rows 0..rows after the grid's counts changed.
    // removedRow names the grid row that was removed; its entries go and the rows below move up.
    // Without it, rows and columns beyond the new size are cut and the rest stay in place.
    void adjust(int cols, int rows, std::optional<int> removedRow);
    // Moves row from to row to; the rows between shift by one towards from. The spare column
    // and the spare row stay where they are.
    void moveRow(int from, int to);
    // Empties every entry of the columns from col on.
    void clearColumnsFrom(int col);
    void clearRow(int row);
    // Drops count rows from first on (the grid lost them); the rows below move up and the
    // table keeps its size, the freed rows at its end empty.
    void dropRows(int first, int count);

private:
    void check(int col, int row) const;
    void setWidth(int cols);
    std::vector<std::vector<QString>> rows_; // rows_[row][col]
    int cols_;
};

} // namespace CelvixLib
