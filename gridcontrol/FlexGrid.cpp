#include "gridcontrol/FlexGrid.h"

#include "gridcontrol/CelvixError.h"
#include "gridcontrol/MarginView.h"
#include "platform/controls/StdFont.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <cmath>
#include <utility>

namespace CelvixLib {

using zk::controls::StdFont;

FlexGrid::FlexGrid(QWidget* parent)
    : QWidget(parent), model_(new FlexGridModel(this)),
      view_(new MarginView(
          *this, this, [this](bool begins) { begins ? pressBegins() : pressEnds(); },
          [this](QTableView* v, const QMouseEvent& e) { return placePress(v, e); })),
      ownFont_(new StdFont(this)) {
    setObjectName(QStringLiteral("grdDados"));
    view_->setObjectName(QStringLiteral("grdDadosView"));
    setFocusProxy(view_);
    configureView(view_);
    // Moving the current cell from code never scrolls; hosts scroll with TopRow.
    view_->setAutoScroll(false);
    const char* names[] = {"grdDadosFixedRows", "grdDadosFixedCols", "grdDadosCorner"};
    for (int i = 0; i < 3; ++i) {
        frozen_[i] = new MarginView(
            *this, view_, [this](bool begins) { begins ? pressBegins() : pressEnds(); },
            [this](QTableView* v, const QMouseEvent& e) { return placePress(v, e); });
        frozen_[i]->setObjectName(QLatin1String(names[i]));
        configureView(frozen_[i]);
        frozen_[i]->setSelectionModel(view_->selectionModel());
        frozen_[i]->setFrameShape(QFrame::NoFrame);
        frozen_[i]->setFocusPolicy(Qt::NoFocus);
        frozen_[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frozen_[i]->setAutoScroll(false);
        frozen_[i]->hide();
    }
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { onViewCurrentChanged(current); });
    // A scroll bar moved by the user or by code is a scroll; one a layout moves (its range
    // clamped as the view resizes, the scroll a layout owes the current cell) is not: an editor
    // open over a cell stays open through a resize.
    for (QScrollBar* bar : {view_->verticalScrollBar(), view_->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!layingOut_) {
                emit Scroll();
            }
        });
    }
    // The captions and the numbers scroll with the cells and never alone: whatever moves one
    // view (a scroll bar, a layout, a count of columns changed), every view is placed again.
    forEachView([this](MarginView* v) {
        v->setMoved([this](bool byScrollBar) { alignViews(byScrollBar); });
        connect(v->horizontalHeader(), &QHeaderView::sectionCountChanged, this,
                [this] { alignViews(false); });
    });
    for (MarginView* v : frozen_) {
        v->setWheelTarget(view_);
    }
    connect(model_, &QAbstractItemModel::rowsMoved, this, [this] { spansDirty_ = true; });

    setFontObject(ownFont_);
    model_->setRows(1);
    fixedRows_ = 1;
    model_->setFixed(fixedRows_, fixedCols_);
    applyFixedVisibility(0, 0, 0, -1);
}

void FlexGrid::configureView(QTableView* view) {
    view->setModel(model_);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->verticalHeader()->setMinimumSectionSize(0);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setTabKeyNavigation(false);
    view->setWordWrap(true);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    auto* clicks = static_cast<MarginView*>(view);
    connect(clicks, &MarginView::clickHandled, this, [this] {
        if (!pressOnMargin_) {
            emit Click();
        }
    });
    connect(clicks, &MarginView::doubleClickHandled, this, [this] {
        if (!pressOnMargin_) {
            emit DblClick();
        }
    });
}

// Rows before FixedRows and columns before FixedCols show only in the fixed views.
void FlexGrid::applyFixedVisibility(int fromRow, int toRow, int fromCol, int toCol) {
    model_->flushChanges();
    toRow = std::min(toRow, Rows() - 1);
    toCol = std::min(toCol, Cols() - 1);
    for (int r = std::max(fromRow, 0); r <= toRow; ++r) {
        const bool fixed = r < fixedRows_;
        view_->setRowHidden(r, fixed);
        frozen_[1]->setRowHidden(r, fixed);
    }
    for (int c = std::max(fromCol, 0); c <= toCol; ++c) {
        const bool fixed = c < fixedCols_;
        view_->setColumnHidden(c, fixed);
        frozen_[0]->setColumnHidden(c, fixed);
    }
    layoutFrozen();
}

void FlexGrid::layoutFrozen() {
    int top = 0;
    for (int r = 0; r < std::min(fixedRows_, Rows()); ++r) {
        top += twipsToPxY(RowHeight(r));
    }
    int left = 0;
    for (int c = 0; c < std::min(fixedCols_, Cols()); ++c) {
        left += twipsToPxX(ColWidth(c));
    }
    view_->setViewportMargins(left, top, 0, 0);
    const int f = view_->frameWidth();
    const QRect vp = view_->viewport()->geometry();
    frozen_[0]->setGeometry(vp.x(), f, vp.width(), top);
    frozen_[1]->setGeometry(f, vp.y(), left, vp.height());
    frozen_[2]->setGeometry(f, f, left, top);
    frozen_[0]->setVisible(top > 0 && Cols() > fixedCols_);
    frozen_[1]->setVisible(left > 0 && Rows() > fixedRows_);
    frozen_[2]->setVisible(top > 0 && left > 0);
    alignViews(false);
}

namespace {

// Where a view's content begins for its scroll bar's position: at a whole row or column, and at
// the end of the scroll with the last one whole against the far edge. Qt reckons that end from
// the width of the view's header, which a hidden header never learns, so that each view of one
// grid stopped elsewhere and the last column stayed cut.
int scrollOffset(const QTableView* v, Qt::Orientation o) {
    const bool across = o == Qt::Horizontal;
    const QHeaderView* h = across ? v->horizontalHeader() : v->verticalHeader();
    const QScrollBar* bar = across ? v->horizontalScrollBar() : v->verticalScrollBar();
    const auto mode = across ? v->horizontalScrollMode() : v->verticalScrollMode();
    if (mode == QAbstractItemView::ScrollPerPixel) {
        return bar->value();
    }
    if (bar->maximum() > 0 && bar->value() >= bar->maximum()) {
        const int extent = across ? v->viewport()->width() : v->viewport()->height();
        return std::max(0, h->length() - extent);
    }
    // The value counts the shown rows or columns scrolled past.
    if (h->hiddenSectionCount() == 0) {
        return bar->value() < h->count() ? h->sectionPosition(h->logicalIndex(bar->value())) : 0;
    }
    for (int visual = 0, shown = 0; visual < h->count(); ++visual) {
        const int i = h->logicalIndex(visual);
        if (!h->isSectionHidden(i) && shown++ == bar->value()) {
            return h->sectionPosition(i);
        }
    }
    return 0;
}

} // namespace

void FlexGrid::alignViews(bool byScrollBar) {
    if (aligning_) {
        return;
    }
    aligning_ = true;
    const bool scroll = byScrollBar && !layingOut_;
    const int x = scrollOffset(view_, Qt::Horizontal);
    const int y = scrollOffset(view_, Qt::Vertical);
    const bool moved = !byScrollBar && (view_->horizontalHeader()->offset() != x ||
                                        view_->verticalHeader()->offset() != y);
    // Whether the user saw the current cell is judged by the cells as they were last placed:
    // the sizes a layout changed, laid under the old scroll, show what nobody saw (a row grown
    // into sight from above it).
    const bool seen = currentSeen();
    const QRect before = currentRect().intersected(view_->viewport()->rect());
    view_->showFrom(x, y);
    frozen_[0]->showFrom(x, 0);
    frozen_[1]->showFrom(0, y);
    frozen_[2]->showFrom(0, 0);
    aligning_ = false;
    // A layout that moved the cells (the view resized at the end of its scroll, its columns
    // changed, a row above grown) keeps the current cell in sight when the user saw it, as a
    // view made smaller does. The view may be laying itself out: it scrolls once that is over.
    // A layout is no scroll by the user: the host hears no Scroll of it.
    if (moved && seen && !currentShown()) {
        oweScroll();
    }
    noteSeen(scroll, seen, before);
    emit cellsPlaced(scroll ? Placement::Scroll : Placement::Layout);
}

QRect FlexGrid::currentRect() const {
    if (row_ < fixedRows_ || col_ < fixedCols_ || row_ >= Rows() || col_ >= Cols()) {
        return {};
    }
    return view_->visualRect(model_->index(row_, col_));
}

bool FlexGrid::currentShown() const {
    return currentRect().intersects(view_->viewport()->rect());
}

bool FlexGrid::seenIn(const QRect& area) const {
    if (seen_.row == row_ && seen_.col == col_) {
        return seen_.seen;
    }
    return currentRect().intersects(area);
}

bool FlexGrid::currentSeen() const {
    return seenIn(view_->viewport()->rect());
}

void FlexGrid::noteSeen(bool scroll, bool seen, const QRect& before) {
    const QRect area = view_->viewport()->rect();
    const QRect cell = currentRect();
    const QRect part = cell.intersected(area);
    // All of it that the view has room for.
    const bool whole = !part.isEmpty() && part.width() == std::min(cell.width(), area.width()) &&
                       part.height() == std::min(cell.height(), area.height());
    // A scroll by the user that leaves less of the cell in sight carries it away; a layout
    // carries nothing away, a cell it moved on being owed the scroll back. Either shows the
    // user a cell anew only whole.
    const bool kept = scroll ? !part.isEmpty() && part.width() >= before.width() &&
                                   part.height() >= before.height()
                             : !part.isEmpty() || scrollOwed_;
    seen_ = {row_, col_, whole || (seen && kept)};
}

// --- checks -------------------------------------------------------------------------------

void FlexGrid::checkRow(int r) const {
    if (r < 0 || r >= Rows()) {
        throw CelvixError::invalidRowValue();
    }
}

void FlexGrid::checkCol(int c) const {
    if (c < 0 || c >= Cols()) {
        throw CelvixError::invalidColValue();
    }
}

void FlexGrid::checkCell() const {
    checkRow(row_);
    checkCol(col_);
}

// --- counts and the current cell ----------------------------------------------------------

void FlexGrid::setRows(int n) {
    // Cells waiting to be fitted keep their places when rows or columns are only added.
    if (n < Rows()) {
        settleLayout();
    }
    if (n < 0) {
        throw CelvixError::invalidPropertyValue();
    }
    const int old = Rows();
    model_->setRows(n);
    if (fixedRows_ > n) {
        fixedRows_ = n;
        model_->setFixed(fixedRows_, fixedCols_);
    }
    if (n > old && old < fixedRows_) {
        applyFixedVisibility(old, fixedRows_ - 1, 0, -1);
    } else if (old <= fixedRows_ || n <= fixedRows_) {
        layoutFrozen();
    }
    const int last = std::max(n - 1, 0);
    if (row_ > last || rowSel_ > last) {
        moveCurrent(std::min(row_, last), col_);
    }
    spansDirty_ = true;
    scheduleViewSync();
}

void FlexGrid::setCols(int n) {
    // Cells waiting to be fitted keep their places when rows or columns are only added.
    if (n < Cols()) {
        settleLayout();
    }
    if (n < 0) {
        throw CelvixError::invalidPropertyValue();
    }
    const int old = Cols();
    model_->setCols(n);
    if (fixedCols_ > n) {
        fixedCols_ = n;
        model_->setFixed(fixedRows_, fixedCols_);
    }
    for (int c = old; c < n; ++c) {
        applyColWidth(c);
    }
    applyFixedVisibility(0, -1, old, std::max(fixedCols_ - 1, old));
    const int last = std::max(n - 1, 0);
    if (col_ > last || colSel_ > last) {
        moveCurrent(row_, std::min(col_, last));
    }
    spansDirty_ = true;
    scheduleViewSync();
}

void FlexGrid::setFixedRows(int n) {
    settleLayout();
    if (n < 0 || n > Rows()) {
        throw CelvixError::invalidPropertyValue();
    }
    const int old = fixedRows_;
    fixedRows_ = n;
    model_->setFixed(fixedRows_, fixedCols_);
    for (int r = 0; r < std::max(old, n) && r < Rows(); ++r) {
        applyRowHeight(r);
    }
    applyFixedVisibility(0, std::max(old, n), 0, -1);
}

void FlexGrid::setFixedCols(int n) {
    settleLayout();
    if (n < 0 || n > Cols()) {
        throw CelvixError::invalidPropertyValue();
    }
    const int old = fixedCols_;
    fixedCols_ = n;
    model_->setFixed(fixedRows_, fixedCols_);
    for (int c = 0; c < std::max(old, n) && c < Cols(); ++c) {
        applyColWidth(c);
    }
    applyFixedVisibility(0, -1, 0, std::max(old, n));
}

void FlexGrid::moveCurrent(int r, int c) {
    const bool changed = r != row_ || c != col_;
    row_ = r;
    col_ = c;
    rowSel_ = r;
    colSel_ = c;
    scheduleViewSync();
    if (changed) {
        if (pressing_ > 0) {
            movedInPress_ = true;
        } else {
            emit RowColChange();
        }
    }
}

void FlexGrid::pressEnds() {
    // A host may let pending events through when the cell moves (a status-bar refresh): told
    // once the view has handled the whole press, the click's release that a real display has
    // already queued reaches a view that saw its press.
    if (--pressing_ > 0) {
        return;
    }
    // The user pressed on the cells: they see the current cell wherever it shows.
    seen_ = {};
    if (std::exchange(movedInPress_, false)) {
        emit RowColChange();
    }
}

void FlexGrid::setRow(int r) {
    checkRow(r);
    moveCurrent(r, col_);
}

void FlexGrid::setCol(int c) {
    checkCol(c);
    moveCurrent(row_, c);
}

void FlexGrid::setRowSel(int r) {
    checkRow(r);
    rowSel_ = r;
    scheduleViewSync();
}

void FlexGrid::setColSel(int c) {
    checkCol(c);
    colSel_ = c;
    scheduleViewSync();
}

int FlexGrid::ShownCol(int from, int step, int lowest) const {
    for (int c = from; c >= std::max(lowest, 0) && c < Cols(); c += step) {
        if (ColShown(c)) {
            return c;
        }
    }
    return -1;
}

void FlexGrid::keepCurrentShown() {
    if (col_ >= Cols() || ColShown(col_)) {
        return;
    }
    int c = ShownCol(col_, -1, fixedCols_);
    if (c < 0) {
        c = ShownCol(col_, 1, fixedCols_);
    }
    if (c >= 0) {
        moveCurrent(row_, c);
    }
}

int FlexGrid::TopRow() const {
    settleLayout();
    model_->flushChanges();
    const int r = view_->rowAt(0);
    return r < 0 ? fixedRows_ : std::max(r, fixedRows_);
}

void FlexGrid::setTopRow(int r) {
    settleLayout();
    model_->flushChanges();
    checkRow(r);
    if (r < fixedRows_ || Cols() == 0) {
        view_->verticalScrollBar()->setValue(0);
        return;
    }
    // Only the vertical position moves; the horizontal one stays where the user left it.
    view_->doItemsLayout(); // scroll ranges as the rows stand now, not at the next repaint
    QScrollBar* h = view_->horizontalScrollBar();
    const int across = h->value();
    view_->scrollTo(
        model_->index(r, std::max(col_, fixedCols_) < Cols() ? std::max(col_, fixedCols_) : 0),
        QAbstractItemView::PositionAtTop);
    h->setValue(across);
}

// --- cells ----------------------------------------------------------------------------------

QString FlexGrid::TextMatrix(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return model_->cell(row, col).text;
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    checkRow(row);
    checkCol(col);
    model_->cellForWrite(row, col).text = text;
    model_->cellChanged(row, col);
    if (mergeCells_ != 0 && (model_->row(row).merge || model_->column(col).merge)) {
        spansDirty_ = true;
        scheduleViewSync();
    }
}

QString FlexGrid::Text() const {
    return TextMatrix(row_, col_);
}

void FlexGrid::setText(const QString& text) {
    setTextMatrix(row_, col_, text);
}

int FlexGrid::CellAlignment() const {
    checkCell();
    const FlexCell& c = model_->cell(row_, col_);
    return c.alignment >= 0 ? c.alignment : model_->column(col_).alignment;
}

void FlexGrid::setCellAlignment(int alignment) {
    setCellAlignmentAt(row_, col_, alignment);
}

void FlexGrid::setCellAlignmentAt(int row, int col, int alignment) {
    checkRow(row);
    checkCol(col);
    if (alignment < 0 || alignment > 9) {
        throw CelvixError::invalidPropertyValue();
    }
    model_->cellForWrite(row, col).alignment = static_cast<qint8>(alignment);
    model_->cellChanged(row, col);
}

qint32 FlexGrid::CellBackColor() const {
    checkCell();
    return model_->cell(row_, col_).backColor;
}

void FlexGrid::setCellBackColor(qint32 bgr) {
    setCellBackColorAt(row_, col_, bgr);
}

qint32 FlexGrid::CellBackColorAt(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return model_->cell(row, col).backColor;
}

void FlexGrid::setCellBackColorAt(int row, int col, qint32 bgr) {
    checkRow(row);
    checkCol(col);
    model_->cellForWrite(row, col).backColor = bgr;
    model_->cellChanged(row, col);
}

double FlexGrid::CellFontSize() const {
    checkCell();
    const float s = model_->cell(row_, col_).fontSize;
    return s > 0 ? s : Font()->Size();
}

void FlexGrid::setCellFontSize(double size) {
    setCellFontSizeAt(row_, col_, size);
}

double FlexGrid::CellFontSizeAt(int row, int col) const {
    checkRow(row);
    checkCol(col);
    const float s = model_->cell(row, col).fontSize;
    return s > 0 ? s : Font()->Size();
}

void FlexGrid::setCellFontSizeAt(int row, int col, double size) {
    checkRow(row);
    checkCol(col);
    if (size <= 0) {
        throw CelvixError::invalidPropertyValue();
    }
    model_->cellForWrite(row, col).fontSize = static_cast<float>(size);
    model_->cellChanged(row, col);
}

bool FlexGrid::CellFontBold() const {
    checkCell();
    const qint8 b = model_->cell(row_, col_).bold;
    return b >= 0 ? b != 0 : Font()->Bold();
}

void FlexGrid::setCellFontBold(bool bold) {
    setCellFontBoldAt(row_, col_, bold);
}

void FlexGrid::setCellFontBoldAt(int row, int col, bool bold) {
    checkRow(row);
    checkCol(col);
    model_->cellForWrite(row, col).bold = bold ? 1 : 0;
    model_->cellChanged(row, col);
}

QRect FlexGrid::cellRectPx() const {
    settleLayout();
    model_->flushChanges();
    checkCell();
    return placedCellRect(row_, col_);
}

QRect FlexGrid::placedCellRect(int row, int col) const {
    const QModelIndex index = model_->index(row, col);
    if (!index.isValid()) {
        return {};
    }
    QTableView* v = view_;
    if (row < fixedRows_ && col < fixedCols_) {
        v = frozen_[2];
    } else if (row < fixedRows_) {
        v = frozen_[0];
    } else if (col < fixedCols_) {
        v = frozen_[1];
    }
    QRect r = v->visualRect(index);
    r.setWidth(v->columnWidth(col));
    r.setHeight(v->rowHeight(row));
    r.moveTopLeft(v->viewport()->mapTo(const_cast<FlexGrid*>(this), r.topLeft()));
    return r;
}

qint32 FlexGrid::CellLeft() const {
    return static_cast<qint32>(std::lround(pxToTwipsX(cellRectPx().x())));
}

qint32 FlexGrid::CellTop() const {
    return static_cast<qint32>(std::lround(pxToTwipsY(cellRectPx().y())));
}

qint32 FlexGrid::CellWidth() const {
    return static_cast<qint32>(std::lround(pxToTwipsX(cellRectPx().width())));
}

qint32 FlexGrid::CellHeight() const {
    return static_cast<qint32>(std::lround(pxToTwipsY(cellRectPx().height())));
}

// --- rows and columns -----------------------------------------------------------------------

qint32 FlexGrid::RowHeight(int row) const {
    settleLayout();
    checkRow(row);
    const qint32 h = model_->row(row).height;
    return h >= 0 ? h : defaultRowHeight();
}

void FlexGrid::setRowHeight(int row, qint32 twips) {
    settleLayout();
    checkRow(row);
    if (twips < -1) {
        throw CelvixError::invalidPropertyValue();
    }
    model_->row(row).height = twips;
    applyRowHeight(row);
}

qint32 FlexGrid::ColWidth(int col) const {
    settleLayout();
    checkCol(col);
    const qint32 w = model_->column(col).width;
    return w >= 0 ? w : kDefaultColWidth;
}

void FlexGrid::setColWidth(int col, qint32 twips) {
    settleLayout();
    checkCol(col);
    if (twips < -1) {
        throw CelvixError::invalidPropertyValue();
    }
    model_->column(col).width = twips;
    applyColWidth(col);
    if (col == col_) {
        keepCurrentShown();
    }
}

int FlexGrid::ColAlignment(int col) const {
    checkCol(col);
    return model_->column(col).alignment;
}

void FlexGrid::setColAlignment(int col, int alignment) {
    checkCol(col);
    if (alignment < 0 || alignment > 9) {
        throw CelvixError::invalidPropertyValue();
    }
    model_->column(col).alignment = static_cast<qint8>(alignment);
    model_->flushChanges();
    if (Rows() > 0) {
        emit model_->dataChanged(model_->index(0, col), model_->index(Rows() - 1, col));
    }
}

void FlexGrid::setRowPosition(int row, int position) {
    settleLayout();
    checkRow(row);
    checkRow(position);
    if (row == position) {
        return;
    }
    model_->moveRow(row, position);
    for (int r = std::min(row, position); r <= std::max(row, position); ++r) {
        applyRowHeight(r);
    }
    applyFixedVisibility(std::min(row, position), std::max(row, position), 0, -1);
    spansDirty_ = true;
    scheduleViewSync();
}

void FlexGrid::RemoveItem(int row) {
    settleLayout();
    checkRow(row);
    if (Rows() - 1 <= fixedRows_) {
        throw CelvixError::invalidRowValue();
    }
    const bool wasFixed = row < fixedRows_;
    model_->removeRowAt(row);
    if (wasFixed) {
        --fixedRows_;
        model_->setFixed(fixedRows_, fixedCols_);
        applyFixedVisibility(0, fixedRows_, 0, -1);
    }
    const int last = Rows() - 1;
    if (row_ > last || rowSel_ > last) {
        moveCurrent(std::min(row_, last), col_);
    }
    spansDirty_ = true;
    scheduleViewSync();
}

// --- merging --------------------------------------------------------------------------------

void FlexGrid::setMergeCells(int mode) {
    if (mode < 0 || mode > 4) {
        throw CelvixError::invalidPropertyValue();
    }
    mergeCells_ = mode;
    spansDirty_ = true;
    scheduleViewSync();
}

bool FlexGrid::MergeRow(int row) const {
    checkRow(row);
    return model_->row(row).merge;
}

void FlexGrid::setMergeRow(int row, bool merge) {
    checkRow(row);
    model_->row(row).merge = merge;
    spansDirty_ = true;
    scheduleViewSync();
}

bool FlexGrid::MergeCol(int col) const {
    checkCol(col);
    return model_->column(col).merge;
}

void FlexGrid::setMergeCol(int col, bool merge) {
    checkCol(col);
    model_->column(col).merge = merge;
    spansDirty_ = true;
    scheduleViewSync();
}

void FlexGrid::refreshSpans() {
    spansDirty_ = false;
    model_->flushChanges();
    forEachView([](QTableView* v) { v->clearSpans(); });
    if (mergeCells_ == 0) {
        return;
    }
    const bool byRows = mergeCells_ == 1 || mergeCells_ == 2 || mergeCells_ == 4;
    const bool byCols = mergeCells_ == 1 || mergeCells_ == 3 || mergeCells_ == 4;
    const int rows = Rows();
    const int cols = Cols();
    std::vector<std::vector<bool>> covered;
    if (byRows) {
        for (int r = 0; r < rows; ++r) {
            if (!model_->row(r).merge) {
                continue;
            }
            int start = 0;
            for (int c = 1; c <= cols; ++c) {
                // Fixed and scrolling cells never merge with each other, as in a flex grid,
                // and column 0 of a merged row keeps its own cell.
                if (c == cols || c == fixedCols_ || c == 1 ||
                    model_->cell(r, c).text != model_->cell(r, start).text) {
                    if (c - start > 1) {
                        forEachView([&](QTableView* v) { v->setSpan(r, start, 1, c - start); });
                        if (covered.empty()) {
                            covered.assign(rows, std::vector<bool>(cols, false));
                        }
                        for (int k = start; k < c; ++k) {
                            covered[r][k] = true;
                        }
                    }
                    start = c;
                }
            }
        }
    }
    if (byCols) {
        auto free = [&](int r, int c) { return covered.empty() || !covered[r][c]; };
        for (int c = 0; c < cols; ++c) {
            if (!model_->column(c).merge) {
                continue;
            }
            int start = 0;
            for (int r = 1; r <= rows; ++r) {
                if (r == rows || r == fixedRows_ || !free(r, c) || !free(start, c) ||
                    model_->cell(r, c).text != model_->cell(start, c).text) {
                    if (r - start > 1 && free(start, c)) {
                        forEachView([&](QTableView* v) { v->setSpan(start, c, r - start, 1); });
                    }
                    start = r;
                }
            }
        }
    }
}

// --- look -----------------------------------------------------------------------------------

StdFont* FlexGrid::Font() const {
    return font_ ? font_.data() : ownFont_;
}

void FlexGrid::setFontObject(StdFont* font) {
    if (font_) {
        disconnect(font_, &StdFont::changed, this, nullptr);
    }
    font_ = font ? font : ownFont_;
    connect(font_, &StdFont::changed, this, [this] { applyFont(); });
    applyFont();
}

void FlexGrid::applyFont() {
    defaultRowHeight_ = -1; // the font has changed already
    settleLayout();
    const QFont f = Font()->screenFont();
    model_->setGridFont(f);
    const int rowPx = twipsToPxY(defaultRowHeight());
    forEachView([&](QTableView* v) {
        v->setFont(f);
        v->verticalHeader()->setDefaultSectionSize(rowPx);
    });
    for (int r = 0; r < Rows(); ++r) {
        if (model_->row(r).height >= 0) {
            applyRowHeight(r);
        }
    }
    layoutFrozen();
    emit fontApplied();
}

void FlexGrid::setBackColor(qint32 bgr) {
    backColor_ = bgr;
    forEachView([&](QTableView* v) {
        QPalette p = v->palette();
        p.setColor(QPalette::Base, FlexGridModel::colorFromBgr(bgr));
        v->setPalette(p);
    });
}

void FlexGrid::setBackColorBkg(qint32 bgr) {
    backColorBkg_ = bgr;
    QPalette p = view_->palette();
    p.setColor(QPalette::Window, FlexGridModel::colorFromBgr(bgr));
    view_->setPalette(p);
}

void FlexGrid::setBackColorFixed(qint32 bgr) {
    backColorFixed_ = bgr;
    model_->setFixedBackColor(bgr);
    model_->setFixed(fixedRows_, fixedCols_);
}

void FlexGrid::setScrollBars(int mode) {
    if (mode < 0 || mode > 3) {
        throw CelvixError::invalidPropertyValue();
    }
    scrollBars_ = mode;
    view_->setHorizontalScrollBarPolicy((mode & 1) ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy((mode & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void FlexGrid::setAppearance(int appearance) {
    if (appearance < 0 || appearance > 1) {
        throw CelvixError::invalidPropertyValue();
    }
    appearance_ = appearance;
    view_->setFrameShadow(appearance == 1 ? QFrame::Sunken : QFrame::Plain);
}

void FlexGrid::setBorderStyle(int style) {
    if (style < 0 || style > 1) {
        throw CelvixError::invalidPropertyValue();
    }
    borderStyle_ = style;
    view_->setFrameShape(style == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
}

qint32 FlexGrid::Width() const {
    return static_cast<qint32>(std::lround(pxToTwipsX(width())));
}

void FlexGrid::setWidthTwips(qint32 twips) {
    resize(twipsToPxX(twips), height());
}

qint32 FlexGrid::Height() const {
    return static_cast<qint32>(std::lround(pxToTwipsY(height())));
}

void FlexGrid::setHeightTwips(qint32 twips) {
    resize(width(), twipsToPxY(twips));
}

// --- twips ----------------------------------------------------------------------------------

int FlexGrid::twipsToPxX(qint32 twips) const {
    return static_cast<int>(
        std::lround(twips * static_cast<double>(logicalDpiX()) / kTwipsPerInch));
}

int FlexGrid::twipsToPxY(qint32 twips) const {
    return static_cast<int>(
        std::lround(twips * static_cast<double>(logicalDpiY()) / kTwipsPerInch));
}

double FlexGrid::pxToTwipsX(double px) const {
    return px * kTwipsPerInch / logicalDpiX();
}

double FlexGrid::pxToTwipsY(double px) const {
    return px * kTwipsPerInch / logicalDpiY();
}

qint32 FlexGrid::defaultRowHeight() const {
    // One line of the grid font with a pixel of room above and below, in whole pixels. Kept
    // until the font or the screen's resolution changes: every row of default height reads it.
    const int dpi = logicalDpiY();
    if (defaultRowHeight_ < 0 || defaultRowHeightDpi_ != dpi || defaultRowHeightFont_ != Font()) {
        const QFontMetrics fm(Font()->screenFont(), const_cast<FlexGrid*>(this));
        defaultRowHeight_ = static_cast<qint32>(std::lround(pxToTwipsY(fm.height() + 2)));
        defaultRowHeightDpi_ = dpi;
        defaultRowHeightFont_ = Font();
    }
    return defaultRowHeight_;
}

void FlexGrid::applyRowHeight(int row) {
    model_->flushChanges(); // the views must know the row
    const qint32 h = model_->row(row).height;
    const int px = twipsToPxY(h >= 0 ? h : defaultRowHeight());
    view_->setRowHeight(row, px);
    frozen_[1]->setRowHeight(row, px);
    if (row < fixedRows_) {
        frozen_[0]->setRowHeight(row, px);
        frozen_[2]->setRowHeight(row, px);
        layoutFrozen();
    }
}

void FlexGrid::applyColWidth(int col) {
    const int px = twipsToPxX(ColWidth(col));
    view_->setColumnWidth(col, px);
    frozen_[0]->setColumnWidth(col, px);
    if (col < fixedCols_) {
        frozen_[1]->setColumnWidth(col, px);
        frozen_[2]->setColumnWidth(col, px);
        layoutFrozen();
    }
}

FlexGrid::SizeBatch::SizeBatch(FlexGrid& grid) : grid_(grid) {
    grid_.forEachView([](QTableView* v) {
        v->verticalHeader()->setUpdatesEnabled(false);
        v->horizontalHeader()->setUpdatesEnabled(false);
    });
}

FlexGrid::SizeBatch::~SizeBatch() {
    grid_.forEachView([](QTableView* v) {
        v->verticalHeader()->setUpdatesEnabled(true);
        v->horizontalHeader()->setUpdatesEnabled(true);
        v->viewport()->update();
    });
    grid_.layoutFrozen();
}

// --- view -----------------------------------------------------------------------------------

void FlexGrid::scheduleViewSync() {
    if (syncPending_) {
        return;
    }
    syncPending_ = true;
    QMetaObject::invokeMethod(this, &FlexGrid::syncView, Qt::QueuedConnection);
}

void FlexGrid::flushView() {
    syncView();
}

void FlexGrid::syncView() {
    syncPending_ = false;
    model_->flushChanges();
    if (spansDirty_) {
        refreshSpans();
    }
    if (Rows() == 0 || Cols() == 0 || row_ >= Rows() || col_ >= Cols()) {
        return;
    }
    syncing_ = true;
    QItemSelectionModel* sel = view_->selectionModel();
    const QModelIndex current = model_->index(row_, col_);
    sel->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    const int r1 = std::min(row_, std::min(rowSel_, Rows() - 1));
    const int r2 = std::max(row_, std::min(rowSel_, Rows() - 1));
    const int c1 = std::min(col_, std::min(colSel_, Cols() - 1));
    const int c2 = std::max(col_, std::min(colSel_, Cols() - 1));
    // As in a flex grid, a single current cell keeps its own colour; only an extended
    // selection is highlighted.
    if (r1 == r2 && c1 == c2) {
        sel->clearSelection();
    } else {
        sel->select(QItemSelection(model_->index(r1, c1), model_->index(r2, c2)),
                    QItemSelectionModel::ClearAndSelect);
    }
    syncing_ = false;
}

void FlexGrid::onViewCurrentChanged(const QModelIndex& current) {
    if (syncing_ || !current.isValid()) {
        return;
    }
    // A caption or a row number clicked picks its column or row: the current cell stays on a
    // scrolling row and column, where typing lands and a host writes, never on the fixed cell.
    int r = current.row();
    int c = current.column();
    // The row or column kept is the current one where the user sees it, else the first in view.
    if (r < fixedRows_ || c < fixedCols_) {
        pressOnMargin_ = pressing_ > 0;
        const QRect vista = view_->viewport()->rect();
        if (r < fixedRows_ && fixedRows_ < Rows()) {
            const int top = view_->rowAt(0);
            const bool visto =
                row_ >= fixedRows_ && vista.intersects(view_->visualRect(model_->index(row_, c)));
            r = visto ? row_ : std::max(top, fixedRows_);
        }
        if (c < fixedCols_ && fixedCols_ < Cols()) {
            const bool visto = col_ >= fixedCols_ && ColShown(col_) &&
                               vista.intersects(view_->visualRect(model_->index(r, col_)));
            int shown = visto ? col_ : std::max(view_->columnAt(0), fixedCols_);
            while (shown + 1 < Cols() && !ColShown(shown)) {
                ++shown;
            }
            c = shown;
        }
    }
    moveCurrent(r, c);
    keepCurrentShown();
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    view_->setGeometry(rect());
}

} // namespace CelvixLib
