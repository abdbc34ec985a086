/*
 * Keeps a table as rows of cell settings plus one optional width per column, and changes it
 * through a setting number with a row and column address. Set first handles the settings for
 * shape, row height, headings and column width, then turns the others into one change applied to
 * the cells Range lists. Get takes the same address and, where it covers several, answers for the
 * first. The methods that change the shape keep each row's cells and the widths cols_ long, which
 * the indexing relies on. ResolveWidths fills in the widths still open once a total is known.
 */
#include "platform/reportprinter/ReportTable.h"

#include "platform/reportprinter/Measure.h"

#include <functional>

namespace zk::reportprinter {

namespace {

// Counts, sizes and flags arrive as numbers, texts or booleans.
int ToInt(const QVariant& value) {
    bool ok = false;
    const int n = value.typeId() == QMetaType::Bool ? int(value.toBool()) : value.toInt(&ok);
    // Text that is not a whole number, such as "abc" or "12.7", is refused rather than read as 0.
    if (value.typeId() != QMetaType::Bool && !ok)
        throw ReportPrinterError(QStringLiteral("Valor inválido: \"%1\".").arg(value.toString()));
    return n;
}

// Text is false when blank, "0" or "false", whatever its case or outer spaces; other text, even
// "no", is true.
bool ToBool(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        return !(text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("false"));
    }
    return value.toBool();
}

// Upper limit on rows times columns in SetRows and SetCols.
const int MaxCells = 1000000;

} // namespace

// Lets 0 through, since it addresses all rows; callers must deal with 0 before indexing with row -
// 1.
void ReportTable::CheckRow(int row) const {
    if (row < 0 || row > rowCount())
        throw ReportPrinterError(QStringLiteral("Linha %1 inexistente na tabela.").arg(row));
}

void ReportTable::CheckCol(int col) const {
    if (col < 0 || col > cols_)
        throw ReportPrinterError(QStringLiteral("Coluna %1 inexistente na tabela.").arg(col));
}

void ReportTable::SetRows(int n) {
    // The product is taken in 64 bits so that a huge n cannot overflow past the limit. Counting at
    // least one column bounds the rows even before columns exist. With 500 columns, 2000 rows pass
    // and 2001 are refused.
    if (n < 0 || qint64(n) * qMax(1, cols_) > MaxCells)
        throw ReportPrinterError(QStringLiteral("Número de linhas inválido: %1.").arg(n));
    rows_.resize(size_t(n));
    for (auto& r : rows_)
        r.cells.resize(size_t(cols_));
}

void ReportTable::SetCols(int n) {
    if (n < 0 || qint64(n) * qMax(1, rowCount()) > MaxCells)
        throw ReportPrinterError(QStringLiteral("Número de colunas inválido: %1.").arg(n));
    cols_ = n;
    // Widths and cells change together with cols_; added columns start without a width, and cut
    // ones lose their contents.
    widths_.resize(size_t(n));
    for (auto& r : rows_)
        r.cells.resize(size_t(n));
}

void ReportTable::InsertCol(int position) {
    // Clamped against the old count, so it must come before the increment: in a table of 3
    // columns, position 9 becomes 4 and appends.
    position = qBound(1, position, cols_ + 1);
    ++cols_;
    widths_.insert(widths_.begin() + (position - 1), std::nullopt);
    for (auto& r : rows_)
        r.cells.insert(r.cells.begin() + (position - 1), CellSettings());
}

// Expands an address into 1-based row and column pairs, row by row. In a table of 3 rows and 2
// columns, (0, 2) gives (1,2), (2,2), (3,2). An address of zeros in an empty table gives an empty
// list, not an error.
std::vector<std::pair<int, int>> ReportTable::Range(int row, int col) const {
    CheckRow(row);
    CheckCol(col);
    std::vector<std::pair<int, int>> cells;
    for (int r = row ? row : 1; r <= (row ? row : rowCount()); ++r)
        for (int c = col ? col : 1; c <= (col ? col : cols_); ++c)
            cells.emplace_back(r, c);
    return cells;
}

void ReportTable::Set(int setting, int row, int col, const QVariant& value) {
    switch (setting) {
    case CellRows:
        SetRows(ToInt(value));
        return;
    case CellCols:
        SetCols(ToInt(value));
        return;
    case CellAddRow: {
        // Inserts a row at the given place; past the last row it appends.
        const int at = qBound(1, row ? row : rowCount() + 1, rowCount() + 1);
        // The row gets its cols_ cells before it goes in, because Range lists columns up to cols_
        // for whichever row it covers.
        TableRow added;
        added.cells.resize(size_t(cols_));
        rows_.insert(rows_.begin() + (at - 1), added);
        return;
    }
    case CellAddCol: {
        // The value names the new column's place; without one it goes after the last.
        bool ok = false;
        const int at = value.toInt(&ok);
        // A value that is no number, or is below 1, appends the column.
        InsertCol(ok && at >= 1 ? at : cols_ + 1);
        return;
    }
    case CellRowHeight: {
        CheckRow(row);
        const double height = ToTwips(value);
        for (int r = row ? row : 1; r <= (row ? row : rowCount()); ++r)
            rows_[size_t(r - 1)].minHeight = height;
        return;
    }
    case CellHeading:
        CheckRow(row);
        if (row) {
            rows_[size_t(row - 1)].heading = ToBool(value);
        } else {
            // For the whole table the value counts the heading rows from the top.
            const int n = value.typeId() == QMetaType::Bool ? int(value.toBool()) : ToInt(value);
            // Rewrites the flag of every row: with n = 2 and five rows, rows 1 and 2 become
            // headings and 3 to 5 stop being so; 0 clears them all.
            for (int r = 1; r <= rowCount(); ++r)
                rows_[size_t(r - 1)].heading = r <= n;
        }
        return;
    case CellColWidth: {
        CheckCol(col);
        // Converted once before the loop; column 0 gives each column this same width, not a share
        // of it.
        const double width = ToTwips(value);
        for (int c = col ? col : 1; c <= (col ? col : cols_); ++c)
            widths_[size_t(c - 1)] = width;
        return;
    }
    default:
        break;
    }

    // Per-cell settings: check and convert the value once, then apply it to the range.
    std::function<void(CellSettings&)> apply;
    // Conversion happens here, ahead of the loop over the cells, so a value refused with an
    // exception leaves the cells as they were.
    switch (setting) {
    case CellColSpan: {
        // A span below 1 is raised to 1, the cell's own column.
        const int span = qMax(1, ToInt(value));
        apply = [span](CellSettings& cell) { cell.span = span; };
        break;
    }
    case CellText: {
        const QString text = value.toString();
        apply = [text](CellSettings& cell) { cell.text = text; };
        break;
    }
    case CellAlign: {
        const int code = CheckedAlign(value);
        apply = [code](CellSettings& cell) { cell.align = code; };
        break;
    }
    case CellBackColor: {
        const QColor color = FromBgr(value);
        apply = [color](CellSettings& cell) { cell.back = color; };
        break;
    }
    case CellTextColor: {
        const QColor color = FromBgr(value);
        apply = [color](CellSettings& cell) { cell.color = color; };
        break;
    }
    case CellFontName: {
        const QString name = value.toString();
        apply = [name](CellSettings& cell) { cell.fontName = name; };
        break;
    }
    case CellFontSize: {
        const double size = CheckedFontSize(value);
        apply = [size](CellSettings& cell) { cell.fontSize = size; };
        break;
    }
    case CellFontBold:
    case CellFontItalic:
    case CellFontUnderline:
    case CellFontStrikeOut: {
        const bool on = ToBool(value);
        // The four flags share one lambda that picks the field by setting. Storing false still
        // fills the optional, which keeps "off" distinct from "not set".
        apply = [setting, on](CellSettings& cell) {
            (setting == CellFontBold        ? cell.bold
             : setting == CellFontItalic    ? cell.italic
             : setting == CellFontUnderline ? cell.underline
                                            : cell.strikeOut) = on;
        };
        break;
    }
    default:
        // A setting without a case of its own is stored as given. For the whole table it goes into
        // tableOther_ and not into the cells, so it can be kept even while the table has none.
        if (row == 0 && col == 0) {
            tableOther_[setting] = value;
            return;
        }
        apply = [setting, value](CellSettings& cell) { cell.other[setting] = value; };
        break;
    }
    // Range throws on a bad address before the first cell is changed.
    for (const auto& [r, c] : Range(row, col))
        apply(rows_[size_t(r - 1)].cells[size_t(c - 1)]);
}

QVariant ReportTable::Get(int setting, int row, int col) const {
    switch (setting) {
    case CellRows:
        return rowCount();
    case CellCols:
        return cols_;
    case CellColWidth:
        CheckCol(col);
        // Column 0 reads the first column, as qMax(0, 1) - 1 is index 0. The empty test comes
        // first because column 0 passes CheckCol in a table without columns; a width not set reads
        // as 0.
        return widths_.empty() || !widths_[size_t(qMax(col, 1) - 1)]
                   ? QVariant(0.0)
                   : QVariant(*widths_[size_t(qMax(col, 1) - 1)]);
    case CellRowHeight:
        CheckRow(row);
        return rows_.empty() ? 0.0 : rows_[size_t(qMax(row, 1) - 1)].minHeight;
    case CellHeading:
        CheckRow(row);
        return !rows_.empty() && rows_[size_t(qMax(row, 1) - 1)].heading;
    default:
        break;
    }
    // The table's own value wins over the cells'; without one, the first cell answers below.
    if (row == 0 && col == 0 && tableOther_.contains(setting))
        return tableOther_.value(setting);
    const auto cells = Range(row, col);
    if (cells.empty())
        return {};
    const CellSettings& cell = rows_[size_t(cells[0].first - 1)].cells[size_t(cells[0].second - 1)];
    switch (setting) {
    case CellColSpan:
        return cell.span;
    case CellText:
        return cell.text;
    case CellAlign:
        // An invalid QVariant means not set, here and for the colours, font name and size; the
        // font flags below read as false instead.
        return cell.align ? QVariant(*cell.align) : QVariant();
    case CellBackColor:
        return cell.back.isValid() ? QVariant(ToBgr(cell.back)) : QVariant();
    case CellTextColor:
        return cell.color.isValid() ? QVariant(ToBgr(cell.color)) : QVariant();
    case CellFontName:
        return cell.fontName ? QVariant(*cell.fontName) : QVariant();
    case CellFontSize:
        return cell.fontSize ? QVariant(*cell.fontSize) : QVariant();
    case CellFontBold:
        return cell.bold.value_or(false);
    case CellFontItalic:
        return cell.italic.value_or(false);
    case CellFontUnderline:
        return cell.underline.value_or(false);
    case CellFontStrikeOut:
        return cell.strikeOut.value_or(false);
    default:
        return cell.other.value(setting);
    }
}

void ReportTable::ResolveWidths(double total) {
    double set = 0;
    int unset = 0;
    for (const auto& w : widths_)
        w ? set += *w : ++unset;
    // Also covers a table without columns, so neither division below can be by zero.
    if (!unset)
        return;
    // The remainder is split only if it leaves more than 200 for each open column. With a total of
    // 9000, one width of 3000 and two open, each gets 3000. If the set width is 8800, the 200 left
    // is too little, so each gets 9000 / 3 = 3000 and the columns add up to more than total.
    const double share = total - set > unset * 200.0 ? (total - set) / unset : total / cols_;
    for (auto& w : widths_)
        if (!w)
            w = share;
}

} // namespace zk::reportprinter
