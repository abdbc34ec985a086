// Zoom: the grid's font, its visible columns and its rows grow or shrink by the stored steps.
#include "gridcontrol/Celvix.h"

#include "gridcontrol/FlexGrid.h"
#include "gridcontrol/VbConvert.h"
#include "platform/controls/StdFont.h"

#include <QScrollBar>
#include <QTableView>

namespace CelvixLib {

namespace {

// Runs one step of a zoom-out; a step the grid refuses is skipped.
template <class F> void tolerant(F&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Holds the view's scroll while the sizes change, and puts it back at the end: the user's first
// row and column stay the first shown, as far as the new sizes let the view reach them. Sizes
// changed one by one shrink the scroll ranges on the way and would carry the view off.
class LugarDoUsuario {
public:
    explicit LugarDoUsuario(FlexGrid& grade)
        : grade_(grade), view_(grade.view()), linha_(view_->verticalScrollBar()->value()),
          coluna_(view_->horizontalScrollBar()->value()) {}
    ~LugarDoUsuario() {
        grade_.settleLayout();
        grade_.flushView();
        // The scroll ranges as the sizes stand now, not at the next repaint.
        view_->doItemsLayout();
        view_->verticalScrollBar()->setValue(linha_);
        view_->horizontalScrollBar()->setValue(coluna_);
    }
    LugarDoUsuario(const LugarDoUsuario&) = delete;
    LugarDoUsuario& operator=(const LugarDoUsuario&) = delete;

private:
    FlexGrid& grade_;
    QTableView* view_;
    int linha_;
    int coluna_;
};

} // namespace

void Celvix::jvk_ZoomIn() {
    commitOpenEditor();
    // The zoom lays the cells out anew: a current cell the user saw stays in sight.
    FlexGrid::LayoutScope layout(*grdDados, FlexGrid::LayoutScope::Current::KeptInSight);
    // Put back before the layout's end brings a current cell the user saw into sight.
    const LugarDoUsuario lugar(*grdDados);
    const double s = static_cast<double>(
        VbConvert::roundEven(grdDados->Font()->Size() + static_cast<double>(zoomFontSize_)));
    // The header cells are sized where they stand: the current cell stays the user's, never
    // a header cell or a hidden column's, where a later write by code would land.
    for (int r = 0; r < grdDados->FixedRows(); ++r) {
        for (int c = 0; c < grdDados->Cols(); ++c) {
            grdDados->setCellFontSizeAt(r, c, s);
        }
    }
    for (int c = 0; c < grdDados->Cols(); ++c) {
        const qint32 w = grdDados->ColWidth(c);
        if (w != 0) {
            grdDados->setColWidth(c, w + zoomColWidth_);
        }
    }
    for (int r = 0; r < grdDados->Rows(); ++r) {
        grdDados->setRowHeight(r, grdDados->RowHeight(r) + zoomRowHeight_);
    }
    grdDados->Font()->setSize(s);
    ++nivelZoom_;
}

void Celvix::jvk_ZoomOut() {
    commitOpenEditor();
    if (!(grdDados->Font()->Size() > 3)) {
        return;
    }
    FlexGrid::LayoutScope layout(*grdDados, FlexGrid::LayoutScope::Current::KeptInSight);
    const LugarDoUsuario lugar(*grdDados);
    const double s = static_cast<double>(
        VbConvert::roundEven(grdDados->Font()->Size() - static_cast<double>(zoomFontSize_)));
    for (int r = 0; r < grdDados->FixedRows(); ++r) {
        for (int c = 0; c < grdDados->Cols(); ++c) {
            tolerant([&] { grdDados->setCellFontSizeAt(r, c, s); });
        }
    }
    // A size that would drop below 0 is refused and the row or column keeps its own.
    for (int c = 0; c < grdDados->Cols(); ++c) {
        tolerant([&] {
            const qint32 w = grdDados->ColWidth(c);
            if (w != 0 && w - zoomColWidth_ >= 0) {
                grdDados->setColWidth(c, w - zoomColWidth_);
            }
        });
    }
    for (int r = 0; r < grdDados->Rows(); ++r) {
        tolerant([&] {
            const qint32 h = grdDados->RowHeight(r);
            if (h - zoomRowHeight_ >= 0) {
                grdDados->setRowHeight(r, h - zoomRowHeight_);
            }
        });
    }
    tolerant([&] {
        if (s > 0) {
            grdDados->Font()->setSize(s);
        }
    });
    --nivelZoom_;
}

} // namespace CelvixLib
