#pragma once

#include "gridcontrol/FlexGridModel.h"
#include "gridcontrol/MarginView.h"
#include "gridcontrol/PressPlacement.h"

#include <QPointer>

#include <QWidget>
#include <functional>

class QKeyEvent;
class QMouseEvent;
class QTableView;

namespace zk::controls {
class StdFont;
}

namespace CelvixLib {

// The inner grid of the control (grdDados, reached by hosts through jvk_oFlexGrid): rows and
// columns counted from 0, fixed leading rows and columns, a current cell (Row, Col) and a
// selection end (RowSel, ColSel), per-cell text, colour, alignment and font, row heights and
// column widths in twips, colours as BGR numbers, and row and column merging. Sizes are kept in
// twips exactly as set and turned into pixels only for the view. Addresses outside the grid fail
// with its own errors (CelvixError) before anything changes.
class FlexGrid : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Rows READ Rows WRITE setRows)
    Q_PROPERTY(int Cols READ Cols WRITE setCols)
    Q_PROPERTY(int FixedRows READ FixedRows WRITE setFixedRows)
    Q_PROPERTY(int FixedCols READ FixedCols WRITE setFixedCols)
    Q_PROPERTY(int Row READ Row WRITE setRow)
    Q_PROPERTY(int Col READ Col WRITE setCol)
    Q_PROPERTY(int RowSel READ RowSel WRITE setRowSel)
    Q_PROPERTY(int ColSel READ ColSel WRITE setColSel)
    Q_PROPERTY(int TopRow READ TopRow WRITE setTopRow)
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(int CellAlignment READ CellAlignment WRITE setCellAlignment)
    Q_PROPERTY(qint32 CellBackColor READ CellBackColor WRITE setCellBackColor)
    Q_PROPERTY(double CellFontSize READ CellFontSize WRITE setCellFontSize)
    Q_PROPERTY(bool CellFontBold READ CellFontBold WRITE setCellFontBold)
    Q_PROPERTY(qint32 CellLeft READ CellLeft)
    Q_PROPERTY(qint32 CellTop READ CellTop)
    Q_PROPERTY(qint32 CellWidth READ CellWidth)
    Q_PROPERTY(qint32 CellHeight READ CellHeight)
    Q_PROPERTY(int MergeCells READ MergeCells WRITE setMergeCells)
    Q_PROPERTY(zk::controls::StdFont* Font READ Font WRITE setFontObject)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(qint32 BackColorBkg READ BackColorBkg WRITE setBackColorBkg)
    Q_PROPERTY(qint32 BackColorFixed READ BackColorFixed WRITE setBackColorFixed)
    Q_PROPERTY(int ScrollBars READ ScrollBars WRITE setScrollBars)
    Q_PROPERTY(int Appearance READ Appearance WRITE setAppearance)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool AllowBigSelection READ AllowBigSelection WRITE setAllowBigSelection)
    Q_PROPERTY(bool AllowUserResizing READ AllowUserResizing WRITE setAllowUserResizing)
    Q_PROPERTY(qint32 Width READ Width WRITE setWidthTwips)
    Q_PROPERTY(qint32 Height READ Height WRITE setHeightTwips)

public:
    static constexpr int kTwipsPerInch = 1440;
    static constexpr qint32 kDefaultColWidth = 960;

    explicit FlexGrid(QWidget* parent = nullptr);

    // Counts and the current cell.
    int Rows() const { return model_->rows(); }
    void setRows(int n);
    int Cols() const { return model_->cols(); }
    void setCols(int n);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);
    int Row() const { return row_; }
    void setRow(int r);
    int Col() const { return col_; }
    void setCol(int c);
    int RowSel() const { return rowSel_; }
    void setRowSel(int r);
    int ColSel() const { return colSel_; }
    void setColSel(int c);
    int TopRow() const;
    void setTopRow(int r);
    // Columns 0 twips wide are hidden. The current cell never rests in one by the grid's own
    // moves (keys, clicks, a column hidden under it); Col set by code is taken as given.
    bool ColShown(int col) const { return model_->column(col).width != 0; }
    // The first shown column from `from` on, stepping by `step` (1 or -1) and staying within
    // `lowest` and the last column; -1 when there is none.
    int ShownCol(int from, int step, int lowest) const;
    // Moves the current cell off a hidden column to the nearest shown scrolling column of its
    // row, the left first; it stays where no scrolling column shows.
    void keepCurrentShown();
    // Scrolls the current cell into sight, as the user's own moves do, with the view told of
    // every change first.
    void showCurrent();
    // The current cell is a scrolling cell at least partly within the cells' view.
    bool currentShown() const;
    // The current cell is one the user sees: it showed as the cells were last placed, and no
    // scroll by the user has carried it (partly) out of sight since. A layout keeps only such a
    // cell in sight.
    bool currentSeen() const;
    // A scroll to the current cell a resize or a layout owes it runs now, so what reads the
    // view next reads it done.
    void settleScroll();
    // Once the view has laid itself out, scrolls the current cell wholly into sight when part of
    // it lies out of the cells' view and all of it would show: what lies over the cell (an open
    // editor) then lies over all of it, in sight.
    void keepCurrentWhole();
    // What placed the cells anew: a layout (the view resized, sizes or counts changed, the scroll
    // a layout owes the current cell) or a scroll by the user or by code (the wheel, the scroll
    // bars, keys, TopRow).
    enum class Placement { Layout, Scroll };
    Q_ENUM(Placement)
    // While one lives, whatever moves the cells is a layout: the host hears no Scroll of it and
    // the cells are told placed by a layout. Whatever moves them outside of one is a scroll. With
    // KeptInSight (the zoom's sizes and font laid out anew by code), a current cell in sight as
    // it began is wholly in sight as it ends.
    class LayoutScope {
    public:
        enum class Current { Stays, KeptInSight };
        explicit LayoutScope(FlexGrid& grid, Current current = Current::Stays);
        ~LayoutScope();
        LayoutScope(const LayoutScope&) = delete;
        LayoutScope& operator=(const LayoutScope&) = delete;

    private:
        QPointer<FlexGrid> grid_;
        bool outer_; // whether the grid was laying out already
        bool keep_;
    };
    // While one lives the grid is handling the user's input (a key on the cells or in an
    // editor, a click). When the outermost ends with the current cell moved, by whatever road
    // (the grid's own keys, an editor the keys left, the host answering the input), that cell
    // is scrolled into sight: the user sees where typing goes next. A host's passing moves that
    // end where they began (its writes) scroll nothing; nor does code outside of input.
    class InputScope {
    public:
        explicit InputScope(FlexGrid& grid);
        ~InputScope();
        InputScope(const InputScope&) = delete;
        InputScope& operator=(const InputScope&) = delete;

    private:
        QPointer<FlexGrid> grid_; // a host may close the grid's window in answer to the input
    };

    // Cells.
    Q_INVOKABLE QString TextMatrix(int row, int col) const;
    Q_INVOKABLE void setTextMatrix(int row, int col, const QString& text);
    QString Text() const;
    void setText(const QString& text);
    int CellAlignment() const;
    void setCellAlignment(int alignment);
    qint32 CellBackColor() const;
    void setCellBackColor(qint32 bgr);
    double CellFontSize() const;
    void setCellFontSize(double size);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    // The same for a cell given by its address, whatever the current cell is.
    void setCellAlignmentAt(int row, int col, int alignment);
    qint32 CellBackColorAt(int row, int col) const;
    void setCellBackColorAt(int row, int col, qint32 bgr);
    double CellFontSizeAt(int row, int col) const;
    void setCellFontSizeAt(int row, int col, double size);
    void setCellFontBoldAt(int row, int col, bool bold);
    qint32 CellLeft() const;
    qint32 CellTop() const;
    qint32 CellWidth() const;
    qint32 CellHeight() const;

    // Rows and columns.
    Q_INVOKABLE qint32 RowHeight(int row) const;
    Q_INVOKABLE void setRowHeight(int row, qint32 twips); // -1 restores the default
    Q_INVOKABLE qint32 ColWidth(int col) const;
    Q_INVOKABLE void setColWidth(int col, qint32 twips); // -1 restores the default
    Q_INVOKABLE int ColAlignment(int col) const;
    Q_INVOKABLE void setColAlignment(int col, int alignment);
    // Moves a row to a new position with its texts, colours, alignments, height and merge flag.
    Q_INVOKABLE void setRowPosition(int row, int position);
    // Removes one row; the last scrolling row cannot be removed this way.
    Q_INVOKABLE void RemoveItem(int row);

    // Merging: 0 never, 1 free, 2 rows, 3 columns, 4 rows and columns.
    int MergeCells() const { return mergeCells_; }
    void setMergeCells(int mode);
    Q_INVOKABLE bool MergeRow(int row) const;
    Q_INVOKABLE void setMergeRow(int row, bool merge);
    Q_INVOKABLE bool MergeCol(int col) const;
    Q_INVOKABLE void setMergeCol(int col, bool merge);

    // Look.
    zk::controls::StdFont* Font() const;
    void setFontObject(zk::controls::StdFont* font); // shared, not copied
    qint32 BackColor() const { return backColor_; }
    void setBackColor(qint32 bgr);
    qint32 BackColorBkg() const { return backColorBkg_; }
    void setBackColorBkg(qint32 bgr);
    qint32 BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(qint32 bgr);
    int ScrollBars() const { return scrollBars_; }
    void setScrollBars(int mode);
    int Appearance() const { return appearance_; }
    void setAppearance(int appearance);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    bool AllowBigSelection() const { return allowBigSelection_; }
    void setAllowBigSelection(bool allow) { allowBigSelection_ = allow; }
    bool AllowUserResizing() const { return allowUserResizing_; }
    void setAllowUserResizing(bool allow) { allowUserResizing_ = allow; }
    qint32 Width() const;
    void setWidthTwips(qint32 twips);
    qint32 Height() const;
    void setHeightTwips(qint32 twips);

    // Twips and pixels of this grid's screen.
    int twipsToPxX(qint32 twips) const;
    int twipsToPxY(qint32 twips) const;
    double pxToTwipsX(double px) const;
    double pxToTwipsY(double px) const;
    qint32 defaultRowHeight() const;

    // The view of the scrolling cells; the fixed rows and columns are drawn by three views laid
    // over its margins (top, left and the corner), which share its model and selection.
    // The views learn of added rows in one go at the next turn of the event loop; these give
    // them out caught up, so a caller always finds every row there.
    QTableView* view() const { return shownView(view_); }
    QTableView* fixedRowsView() const { return shownView(frozen_[0]); }
    QTableView* fixedColsView() const { return shownView(frozen_[1]); }
    FlexGridModel* model() const {
        model_->flushChanges();
        return model_;
    }
    // Applies pending view updates (current cell, merged spans) now rather than on the next
    // turn of the event loop.
    void flushView();
    // While one lives, row heights and column widths change without the views placing each
    // change at once (a fill's thousands of rows cost one layout, not one each).
    class SizeBatch {
    public:
        explicit SizeBatch(FlexGrid& grid);
        ~SizeBatch();
        SizeBatch(const SizeBatch&) = delete;
        SizeBatch& operator=(const SizeBatch&) = delete;

    private:
        FlexGrid& grid_;
    };
    // Run before any size is read or changed and before rows or columns move: the control
    // settles the sizes it still owes (cells fitted after a fill).
    void setLayoutHook(std::function<void()> hook) { layoutHook_ = std::move(hook); }
    void settleLayout() const {
        if (layoutHook_) {
            layoutHook_();
        }
    }
    // The current cell's rectangle in this widget, in pixels.
    QRect cellRectPx() const;
    // Where the views have placed cell (row, col), in this widget, in pixels, with nothing
    // settled or flushed first (what a layout under way may ask); an invalid rectangle for a
    // cell the views do not know yet.
    QRect placedCellRect(int row, int col) const;
    // A mouse press is taking the focus from a cell editor, whose commit may move the rows:
    // the press, and a double click on it, act on the cell under the pointer as the cells lie
    // now.
    void holdPressLayout();

signals:
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16 Shift);
    // text: what the key or the input method typed, whole (KeyAscii is its first character).
    void KeyPress(qint16& KeyAscii, const QString& text);
    void RowColChange();
    // A scroll by the user or by code (the wheel, the scroll bars, keys, TopRow, a scroll bar
    // set), never one a resize or a layout makes.
    void Scroll();
    // The views placed their cells anew, by a layout or a scroll: what lies over a cell follows
    // it.
    void cellsPlaced(CelvixLib::FlexGrid::Placement by);
    // The grid's font object or one of its attributes changed.
    void fontApplied();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* shownView(QTableView* v) const {
        model_->flushChanges();
        return v;
    }
    bool handleKey(QKeyEvent* event);
    // An input method's committed text, typed on the grid as one key.
    void handleCommit(const QString& text);
    void checkRow(int r) const;
    void checkCol(int c) const;
    void checkCell() const;
    void moveCurrent(int r, int c);
    void scrollToCurrent();
    // The same, as a layout scrolls: the host hears no Scroll of it.
    void scrollToCurrentByLayout();
    // Scrolls to the current cell once the view has laid itself out, unless already owed.
    void oweScroll();
    void pressBegins() {
        if (pressing_++ == 0) {
            pressOnMargin_ = false;
        }
    }
    std::optional<QPoint> placePress(QTableView* v, const QMouseEvent& event);
    void pressEnds();
    void scheduleViewSync();
    void syncView();
    void applyFont();
    void applyRowHeight(int row);
    void applyColWidth(int col);
    void refreshSpans();
    void onViewCurrentChanged(const QModelIndex& current);
    void configureView(QTableView* view);
    void applyFixedVisibility(int fromRow, int toRow, int fromCol, int toCol);
    void layoutFrozen();
    // Places the cells of every view where the cells' view's scroll bars put them: each caption
    // over its column, each number beside its row, the corner where it was laid out.
    void alignViews(bool byScrollBar);
    // The current cell's rectangle in the cells' view; invalid for a fixed cell or none.
    QRect currentRect() const;
    // Whether the user sees the current cell, as noted when the cells were last placed; one not
    // placed since it became current is seen where it lies at least partly within area.
    bool seenIn(const QRect& area) const;
    // Notes whether the user sees the current cell as a scroll by the user (scroll) or a layout
    // placed the cells now: seen tells whether they saw it before, before what of it showed.
    void noteSeen(bool scroll, bool seen, const QRect& before);
    template <class F> void forEachView(F&& f) {
        f(view_);
        for (MarginView* v : frozen_) {
            f(v);
        }
    }

    FlexGridModel* model_;
    MarginView* view_;
    MarginView* frozen_[3]; // fixed rows, fixed columns, the corner of both
    QPointer<zk::controls::StdFont> font_;
    zk::controls::StdFont* ownFont_;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int rowSel_ = 0;
    int colSel_ = 0;
    int mergeCells_ = 0;
    qint32 backColor_ = 0xFFFFFF;
    qint32 backColorBkg_ = 0x808080;
    qint32 backColorFixed_ = 0xC0C0C0;
    int scrollBars_ = 3;
    int appearance_ = 1;
    int borderStyle_ = 1;
    bool allowBigSelection_ = true;
    bool allowUserResizing_ = false;
    bool syncPending_ = false;
    bool spansDirty_ = false;
    bool syncing_ = false;
    bool aligning_ = false;
    bool shownWhenHidden_ = false; // the current cell, as the cells' view was last hidden
    // Whether the user sees current cell (row, col) as the cells were last placed: it showed,
    // and no scroll by the user carried it (partly) out of sight since, short of its showing
    // whole again. Forgotten as the user's click or keys choose a cell.
    struct Seen {
        int row = -1;
        int col = -1;
        bool seen = false;
    };
    Seen seen_;
    bool scrollOwed_ = false;
    bool layingOut_ = false; // inside a LayoutScope
    // Depth of the user's input being handled, and the current cell as the outermost began.
    int inputDepth_ = 0;
    int inputRow_ = 0;
    int inputCol_ = 0;
    // Inside a view's own handling of a mouse press, and whether the current cell moved there.
    int pressing_ = 0;
    bool movedInPress_ = false;
    // The last press was on a caption or a row number: its click and double click raise nothing.
    bool pressOnMargin_ = false;
    PressPlacement pressPlacement_;
    std::function<void()> layoutHook_;
    mutable qint32 defaultRowHeight_ = -1; // twips; -1 until measured with the current font
    mutable int defaultRowHeightDpi_ = 0;
    mutable const zk::controls::StdFont* defaultRowHeightFont_ = nullptr;
};

} // namespace CelvixLib
