// Laying a finished table out on the pages.
#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/ReportDocument.h"

#include <algorithm>

namespace zk::reportprinter {

namespace {

// One cell measured once, before any page is chosen. Its rectangle has no height yet, because that
// depends on the part of the row each page receives.
struct CellPlan {
    TextBox box; // rect relative to the row's top-left; lines still all of them
    double lineHeight = 0;
};

// The minimum height is kept apart from the full height, since a split row uses it up page by
// page.
struct RowPlan {
    std::vector<CellPlan> cells;
    double height = 0;
    double minHeight = 0;
    bool heading = false;
};

// Settings the cell leaves unset come from base, the document's style when the table ends.
TextStyle StyleOf(const CellSettings& cell, const TextStyle& base) {
    TextStyle style = base;
    if (cell.fontName)
        style.fontName = *cell.fontName;
    if (cell.fontSize)
        style.size = *cell.fontSize;
    style.bold = cell.bold.value_or(base.bold);
    style.italic = cell.italic.value_or(base.italic);
    style.underline = cell.underline.value_or(base.underline);
    style.strikeOut = cell.strikeOut.value_or(base.strikeOut);
    if (cell.color.isValid())
        style.color = cell.color;
    return style;
}

// No lines count as one, so an empty cell still holds its row open. With 240 high lines and 30 of
// padding, three lines need 780 and none needs 300.
double ContentHeight(const CellPlan& cell, int lines) {
    return qMax(1, lines) * cell.lineHeight + 2 * cell.box.padY;
}

// The row as it lies on the page at (left, top): the first `lines` of each cell's remaining
// lines, all of the row's height.
TableRowBox Place(const RowPlan& plan, double left, double top, double height, int table,
                  const std::vector<int>& from, const std::vector<int>& count) {
    TableRowBox row;
    row.table = table;
    row.heading = plan.heading;
    double right = left;
    for (size_t i = 0; i < plan.cells.size(); ++i) {
        TextBox cell = plan.cells[i].box;
        // Turns the cell's offset within the row into a page position and gives it the row's
        // height, so that borders and backgrounds of neighbours end level.
        cell.rect = QRectF(left + cell.rect.left(), top, cell.rect.width(), height);
        cell.lines = cell.lines.mid(from[i], count[i]);
        right = qMax(right, cell.rect.right());
        row.cells.push_back(cell);
    }
    row.rect = QRectF(left, top, right - left, height);
    return row;
}

} // namespace

// Works in two passes: every row is measured first, then the rows are placed from the current
// position, split or moved to new pages where the foot is reached. The position ends below the
// last row.
void ReportDocument::LayoutTable() {
    ReportTable& table = *table_;
    // This number is stamped on each placed row, so parts on different pages can be told to belong
    // to one table.
    ++tableCount_;
    if (!table.rowCount() || !table.colCount())
        return;
    // Valid only until a page is appended; its uses all come before the first AppendPage.
    const Page& start = target();
    const double left = start.margins.left();
    // Settles the widths that the measuring loop dereferences, so it has to come first.
    table.ResolveWidths(start.size.width() - start.margins.right() - left);

    // Measure every row once.
    std::vector<RowPlan> plans;
    for (int r = 1; r <= table.rowCount(); ++r) {
        const TableRow& row = table.row(r);
        RowPlan plan;
        plan.heading = row.heading;
        plan.minHeight = row.minHeight;
        double x = 0;
        for (int c = 1; c <= table.colCount();) {
            const CellSettings& cell = row.cells[size_t(c - 1)];
            // A span is cut at the last column: in a table of three, a cell in column 2 spanning 4
            // covers 2. The columns it covers are skipped, so their own cells are not drawn.
            const int span = qMin(cell.span, table.colCount() - c + 1);
            double width = 0;
            for (int k = c; k < c + span; ++k)
                width += *table.width(k);
            CellPlan cp;
            cp.box.style = StyleOf(cell, style_);
            cp.box.align = cell.align.value_or(align_);
            cp.box.back = cell.back;
            cp.box.border = table.border != 0;
            cp.box.padX = padX_;
            cp.box.padY = padY_;
            cp.box.rect = QRectF(x, 0, width, 0);
            cp.box.lines = cell.text.isEmpty()
                               ? QStringList()
                               : WrapText(cell.text, cp.box.style.font(), width - 2 * padX_);
            cp.lineHeight = cp.box.style.lineHeight();
            plan.height = qMax(plan.height, ContentHeight(cp, int(cp.box.lines.size())));
            plan.cells.push_back(cp);
            x += width;
            c += span;
        }
        plan.height = qMax(plan.height, plan.minHeight);
        plans.push_back(std::move(plan));
    }

    // Heading rows repeat on further pages only when they leave room for the body.
    std::vector<int> headingRows;
    double headingHeight = 0;
    for (size_t r = 0; r < plans.size(); ++r)
        if (plans[r].heading) {
            headingRows.push_back(int(r));
            headingHeight += plans[r].height;
        }
    // On A4 with 1440 margins half the printable height is 6979. Taller headings are drawn once,
    // in their place among the rows.
    if (headingHeight > (start.size.height() - start.margins.top() - start.margins.bottom()) / 2)
        headingRows.clear();

    const auto allLines = [](const RowPlan& plan, std::vector<int>& from, std::vector<int>& count) {
        from.assign(plan.cells.size(), 0);
        count.resize(plan.cells.size());
        for (size_t i = 0; i < plan.cells.size(); ++i)
            count[i] = int(plan.cells[i].box.lines.size());
    };
    // Starts a page and redraws the heading rows at its top, leaving y_ below them for the row
    // that goes on.
    const auto newPage = [&] {
        AppendPage();
        std::vector<int> from, count;
        for (int h : headingRows) {
            allLines(plans[size_t(h)], from, count);
            target().items.push_back(Place(plans[size_t(h)], left, y_, plans[size_t(h)].height,
                                           tableCount_, from, count));
            y_ += plans[size_t(h)].height;
        }
    };

    // Heading rows never stand alone at the foot of a page: they go on with the first body row.
    const auto firstBody =
        std::find_if(plans.begin(), plans.end(), [](const RowPlan& plan) { return !plan.heading; });
    // With the foot at 15398 and y_ at 14800, a 300 heading and a 540 body row would reach 15640,
    // so both move on. The sum is capped at one page's height. AppendPage is used instead of
    // newPage because the loop below still draws these headings, which would otherwise appear
    // twice.
    if (!headingRows.empty() && headingRows.front() == 0 && firstBody != plans.end() &&
        !InOverlay() && y_ > PageTopY() &&
        y_ + qMin(headingHeight + firstBody->height, PrintableBottom() - PrintableTop()) >
            PrintableBottom())
        AppendPage();

    for (const RowPlan& plan : plans) {
        std::vector<int> from, count;
        allLines(plan, from, count);
        // Part of the minimum height still to be filled by this row.
        double minLeft = plan.minHeight;
        // True until the row has been moved or split, so that a row is moved whole at most once.
        bool first = true;
        while (true) {
            // Remaining height of this (part of the) row.
            double need = minLeft;
            for (size_t i = 0; i < plan.cells.size(); ++i)
                need = qMax(need, ContentHeight(plan.cells[i], count[i]));
            const double room = PrintableBottom() - y_;
            // The remainder goes down in one piece when it fits, and also in an overlay or on a
            // page without printable height, where a new page is no help.
            if (need <= room || InOverlay() || PrintableBottom() - PrintableTop() <= 0) {
                target().items.push_back(Place(plan, left, y_, need, tableCount_, from, count));
                y_ += need;
                break;
            }
            // Start the row on a new page when it would fit there or nothing of it fits here.
            const double pageRoom = PrintableBottom() - PrintableTop() - headingHeight;
            // True when at least one cell can show a line, with its padding, in the room left.
            const bool anyLineFits = [&] {
                for (size_t i = 0; i < plan.cells.size(); ++i)
                    if (count[i] && ContentHeight(plan.cells[i], 1) <= room)
                        return true;
                return false;
            }();
            // A row that fits on one page is moved instead of split. The test on y_ stops a move
            // from a page where nothing but headings could stand above.
            if (first && (need <= pageRoom || !anyLineFits) && y_ > PageTopY() + headingHeight) {
                newPage();
                first = false;
                continue;
            }
            // Split: each cell keeps the lines that fit here, the rest goes on.
            std::vector<int> here(count.size());
            bool rest = false;
            for (size_t i = 0; i < plan.cells.size(); ++i) {
                const double lineHeight = plan.cells[i].lineHeight;
                // With 1000 of room, 30 of padding and 240 high lines, 940 / 240 gives 3 whole
                // lines.
                const int fit = qMax(0, int((room - 2 * plan.cells[i].box.padY) / lineHeight));
                here[i] = qMin(count[i], fit);
                rest = rest || here[i] < count[i];
            }
            // A line taller than a whole page goes on its page alone, cut at the page's foot.
            if (y_ <= PageTopY() + headingHeight + 0.5 &&
                std::all_of(here.begin(), here.end(), [](int n) { return n == 0; }))
                for (size_t i = 0; i < here.size(); ++i)
                    if (count[i]) {
                        // Forcing one line from each unfinished cell guarantees progress;
                        // otherwise the loop would add pages forever.
                        here[i] = 1;
                        rest = rest || count[i] > 1;
                    }
            // No text is left over and the minimum height is met, so the row ends here although
            // need exceeds the room.
            if (!rest && minLeft <= room) {
                target().items.push_back(Place(plan, left, y_, need, tableCount_, from, count));
                y_ += need;
                break;
            }
            // This part fills the page down to its foot, even where the lines stop short of it.
            target().items.push_back(Place(plan, left, y_, room, tableCount_, from, here));
            for (size_t i = 0; i < count.size(); ++i) {
                // The next part starts after the lines just placed: 8 lines with 3 placed go on
                // from index 3 with 5 left.
                from[i] += here[i];
                count[i] -= here[i];
            }
            // A minimum height of 3000 with 1000 of room leaves 2000 for the next page.
            minLeft = qMax(0.0, minLeft - room);
            first = false;
            newPage();
        }
    }
    x_ = left;
}

} // namespace zk::reportprinter
