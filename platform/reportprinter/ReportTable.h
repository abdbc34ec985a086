#pragma once

#include <QColor>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace zk::reportprinter {

// Settings of the table-cell operation.
enum TableSetting {
    CellRows = 1,
    CellCols = 2,
    CellAddRow = 3,
    CellAddCol = 4,
    CellRowHeight = 7,
    CellHeading = 12,
    CellColWidth = 13,
    CellColSpan = 17,
    CellText = 18,
    CellAlign = 19,
    CellBackColor = 20,
    CellTextColor = 21,
    CellFontName = 23,
    CellFontSize = 24,
    CellFontBold = 25,
    CellFontItalic = 26,
    CellFontUnderline = 27,
    CellFontStrikeOut = 28,
};

struct CellSettings {
    QString text;
    std::optional<int> align;
    QColor back;  // invalid: none
    QColor color; // invalid: the document's text colour
    std::optional<QString> fontName;
    std::optional<double> fontSize;
    std::optional<bool> bold, italic, underline, strikeOut;
    int span = 1;
    QMap<int, QVariant> other; // settings kept and read back without an effect on the layout
};

struct TableRow {
    std::vector<CellSettings> cells;
    double minHeight = 0;
    bool heading = false;
};

// The cells of the table being built, between begin table and end table. Rows and columns count
// from 1; row 0 addresses a whole column, column 0 a whole row, both 0 the whole table.
class ReportTable {
public:
    void Set(int setting, int row, int col, const QVariant& value);
    QVariant Get(int setting, int row, int col) const;

    int rowCount() const { return int(rows_.size()); }
    int colCount() const { return cols_; }
    const TableRow& row(int r) const { return rows_[size_t(r - 1)]; }
    std::optional<double> width(int c) const { return widths_[size_t(c - 1)]; }
    // Gives every column without a width its share of what the set widths leave of total.
    void ResolveWidths(double total);

    int border = 0;

private:
    void SetRows(int n);
    void SetCols(int n);
    void InsertCol(int position);
    std::vector<std::pair<int, int>> Range(int row, int col) const;
    void CheckRow(int row) const;
    void CheckCol(int col) const;

    std::vector<TableRow> rows_;
    std::vector<std::optional<double>> widths_;
    int cols_ = 0;
    QMap<int, QVariant> tableOther_;
};

} // namespace zk::reportprinter
