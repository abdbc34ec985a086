// The views' input as the grid takes it: keys and an input method's text on a closed cell, and
// mouse events placed on the cell the user pressed.
#include "gridcontrol/FlexGrid.h"

#include "gridcontrol/KeyCodes.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableView>

#include <utility>

namespace CelvixLib {

void FlexGrid::holdPressLayout() {
    pressPlacement_.hold({view_, frozen_[0], frozen_[1], frozen_[2]});
}

std::optional<QPoint> FlexGrid::placePress(QTableView* v, const QMouseEvent& event) {
    return pressPlacement_.place(v, event, [this](QTableView* pressed, int r, int c) {
        if (pressed == frozen_[0] || pressed == frozen_[2]) {
            return; // the fixed rows never scroll out of sight
        }
        // Only the vertical position moves, as for TopRow.
        QScrollBar* h = view_->horizontalScrollBar();
        const int across = h->value();
        const int col = pressed == view_ ? c : std::max(col_, fixedCols_);
        if (col < Cols()) {
            view_->scrollTo(model_->index(r, col));
        }
        h->setValue(across);
    });
}

bool FlexGrid::handleKey(QKeyEvent* ke) {
    model_->flushChanges();
    InputScope input(*this);
    using namespace KeyCodes;
    qint16 code = virtualKey(ke);
    if (code == kTab) {
        return false; // Tab moves the focus on, as it does from any control
    }
    const qint16 ascii0 = characterCode(ke);
    // A host may delete the control in answer to the key: nothing of the grid is left to touch.
    const QPointer<FlexGrid> alive(this);
    emit KeyDown(code, shiftState(ke));
    if (!alive) {
        return true;
    }
    // Enter reaches the key-press handling through the key-down already.
    if (ascii0 != 0 && ascii0 != kEnter && ke->key() != Qt::Key_Return &&
        ke->key() != Qt::Key_Enter) {
        qint16 ascii = ascii0;
        emit KeyPress(ascii, ke->text());
        if (!alive) {
            return true;
        }
    }
    // The grid's own moves of the current cell, unless the host took the key.
    const int page =
        std::max(1, view_->viewport()->height() / std::max(1, twipsToPxY(defaultRowHeight())));
    // Sideways moves pass over hidden columns and stay put when only hidden ones lie that way.
    const auto moveToShown = [this](int from, int step) {
        if (const int c = ShownCol(from, step, fixedCols_); c >= 0) {
            setCol(c);
        }
        keepCurrentShown();
    };
    switch (code) {
    case kLeft:
        moveToShown(col_ - 1, -1);
        break;
    case kRight:
        moveToShown(col_ + 1, 1);
        break;
    case kUp:
        if (row_ > fixedRows_) {
            setRow(row_ - 1);
        }
        keepCurrentShown();
        break;
    case kDown:
        if (row_ + 1 < Rows()) {
            setRow(row_ + 1);
        }
        keepCurrentShown();
        break;
    case 36: // Home
        moveToShown(fixedCols_, 1);
        break;
    case 35: // End
        moveToShown(Cols() - 1, -1);
        break;
    case 33: // Page Up
        if (Rows() > fixedRows_) {
            setRow(std::max(fixedRows_, row_ - page));
        }
        keepCurrentShown();
        break;
    case 34: // Page Down
        if (Rows() > 0) {
            setRow(std::min(Rows() - 1, row_ + page));
        }
        keepCurrentShown();
        break;
    default:
        break;
    }
    return true;
}

void FlexGrid::scrollToCurrent() {
    if (row_ >= fixedRows_ && col_ >= fixedCols_ && row_ < Rows() && col_ < Cols()) {
        view_->scrollTo(model_->index(row_, col_));
    }
}

void FlexGrid::scrollToCurrentByLayout() {
    const LayoutScope layout(*this);
    scrollToCurrent();
}

void FlexGrid::oweScroll() {
    if (!scrollOwed_) {
        scrollOwed_ = true;
        QMetaObject::invokeMethod(
            this, [this] { settleScroll(); }, Qt::QueuedConnection);
    }
}

void FlexGrid::settleScroll() {
    if (scrollOwed_) {
        scrollOwed_ = false;
        scrollToCurrentByLayout();
    }
}

void FlexGrid::keepCurrentWhole() {
    const QModelIndex index = model_->index(row_, col_);
    const QRect area = view_->viewport()->rect();
    if (!view_->isVisible() || area.isEmpty() || !index.isValid() || row_ < fixedRows_ ||
        col_ < fixedCols_) {
        return;
    }
    const QRect cell = view_->visualRect(index);
    if (cell.isValid() && !area.contains(cell) && cell.width() <= area.width() &&
        cell.height() <= area.height()) {
        oweScroll();
    }
}

FlexGrid::LayoutScope::LayoutScope(FlexGrid& grid, Current current)
    : grid_(&grid), outer_(std::exchange(grid.layingOut_, true)),
      keep_(current == Current::KeptInSight && grid.currentSeen()) {}

FlexGrid::LayoutScope::~LayoutScope() {
    if (!grid_) {
        return;
    }
    if (keep_) {
        try {
            grid_->settleLayout();
            grid_->model_->flushChanges();
            // The rows as they stand now, not at the next repaint.
            grid_->view_->doItemsLayout();
            grid_->scrollToCurrent();
        } catch (const std::exception&) {
            // Sizes that cannot be settled leave the view where it is.
        }
    }
    grid_->layingOut_ = outer_;
}

void FlexGrid::showCurrent() {
    settleLayout();
    syncView();
    // The rows as they stand now, not at the next repaint.
    view_->doItemsLayout();
    scrollToCurrent();
}

FlexGrid::InputScope::InputScope(FlexGrid& grid) : grid_(&grid) {
    if (grid.inputDepth_++ == 0) {
        grid.inputRow_ = grid.row_;
        grid.inputCol_ = grid.col_;
    }
}

FlexGrid::InputScope::~InputScope() {
    if (!grid_ || --grid_->inputDepth_ > 0 ||
        (grid_->row_ == grid_->inputRow_ && grid_->col_ == grid_->inputCol_)) {
        return;
    }
    try {
        grid_->showCurrent();
    } catch (const std::exception&) {
        // Sizes that cannot be settled leave the view where it is; the move itself stands.
    }
    // The user chose the cell: they see it wherever it shows.
    grid_->seen_ = {};
}

void FlexGrid::handleCommit(const QString& text) {
    using namespace KeyCodes;
    const qint16 ascii0 = characterCode(text);
    if (ascii0 == 0) {
        return; // a composition still going on, or nothing a cell shows
    }
    model_->flushChanges();
    InputScope input(*this);
    qint16 code = kProcessKey;
    const QPointer<FlexGrid> alive(this);
    emit KeyDown(code, 0);
    if (!alive) {
        return; // the host deleted the control in answer to it
    }
    qint16 ascii = ascii0;
    emit KeyPress(ascii, text);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::Hide) {
        shownWhenHidden_ = currentSeen();
    }
    if (watched == view_->viewport() && event->type() == QEvent::Resize) {
        // A view made smaller (the study panel shown beside the sheet) keeps the current cell
        // in sight when the user saw it, judged as the cells lay before the resize. A view
        // resized while hidden (its sheet minimised, then restored) hears of it only as it
        // shows, without its old size and with its cells still laid out for that size: it goes
        // by what the user saw as it was hidden.
        const auto* resize = static_cast<QResizeEvent*>(event);
        const bool hidden = !resize->oldSize().isValid();
        const bool seen = hidden ? std::exchange(shownWhenHidden_, false)
                                 : seenIn(QRect(QPoint(), resize->oldSize()));
        layoutFrozen();
        if (seen && (hidden || !currentRect().intersects(QRect(QPoint(), resize->size())))) {
            oweScroll();
            seen_ = {row_, col_, true};
        }
    }
    // The view picks a current cell of its own on focus when it has none yet: give it ours.
    if (watched == view_ && event->type() == QEvent::FocusIn && syncPending_) {
        syncView();
    }
    // On a real display the view can first show with its rows laid out for a header height
    // it no longer has, its first row under the fixed header; lay it out again as it shows.
    if (watched == view_ && event->type() == QEvent::Show) {
        layoutFrozen();
        view_->doItemsLayout();
    }
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        return handleKey(static_cast<QKeyEvent*>(event));
    }
    if (watched == view_ && event->type() == QEvent::InputMethod) {
        handleCommit(static_cast<QInputMethodEvent*>(event)->commitString());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace CelvixLib
