#pragma once

// Whether a grid's captions and numbers stand with their cells, as the user reads them: every
// caption over its own column, every number beside its own row, the corner as it was laid out,
// and at the end of a scroll the last column and row whole in sight. Header only: any test that
// links the grid control uses it, the walk among them.
#include "gridcontrol/FlexGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <sstream>
#include <string>

namespace zk::test {

namespace detail {

// Where section i of a view lies, in the grid's coordinates along one axis.
inline int Posicao(const QTableView* v, const CelvixLib::FlexGrid& g, Qt::Orientation o, int i) {
    const QHeaderView* h = o == Qt::Horizontal ? v->horizontalHeader() : v->verticalHeader();
    const QPoint p =
        v->viewport()->mapTo(&g, o == Qt::Horizontal ? QPoint(h->sectionViewportPosition(i), 0)
                                                     : QPoint(0, h->sectionViewportPosition(i)));
    return o == Qt::Horizontal ? p.x() : p.y();
}

// The fixed view's sections from `first` stand where the cells' view has them, over the part of
// the cells in sight.
inline void Confere(std::ostringstream& erros, const CelvixLib::FlexGrid& g, const QTableView* fixa,
                    Qt::Orientation o, int first, const char* nome) {
    const QTableView* v = g.view();
    const QHeaderView* h = o == Qt::Horizontal ? v->horizontalHeader() : v->verticalHeader();
    const int extent = o == Qt::Horizontal ? v->viewport()->width() : v->viewport()->height();
    for (int i = first; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) == 0) {
            continue;
        }
        const int at = h->sectionViewportPosition(i);
        if (at + h->sectionSize(i) <= 0 || at >= extent) {
            continue;
        }
        const int celula = Posicao(v, g, o, i);
        const int rotulo = Posicao(fixa, g, o, i);
        if (celula != rotulo) {
            erros << nome << ' ' << i << " at " << rotulo << ", its cells at " << celula << "; ";
        }
    }
}

// The fixed view lies unscrolled along the axis it does not share with the cells.
inline void Parada(std::ostringstream& erros, const QTableView* fixa, Qt::Orientation o,
                   const char* nome) {
    const QHeaderView* h = o == Qt::Horizontal ? fixa->horizontalHeader() : fixa->verticalHeader();
    if (h->offset() != 0) {
        erros << nome << " scrolled " << h->offset() << " px "
              << (o == Qt::Horizontal ? "sideways" : "up or down") << "; ";
    }
}

// At the end of its scroll bar, the view shows its last shown section whole.
inline void Fim(std::ostringstream& erros, const QTableView* v, Qt::Orientation o) {
    const QScrollBar* bar = o == Qt::Horizontal ? v->horizontalScrollBar() : v->verticalScrollBar();
    if (bar->maximum() <= 0 || bar->value() != bar->maximum()) {
        return;
    }
    const QHeaderView* h = o == Qt::Horizontal ? v->horizontalHeader() : v->verticalHeader();
    const int extent = o == Qt::Horizontal ? v->viewport()->width() : v->viewport()->height();
    for (int visual = h->count() - 1; visual >= 0; --visual) {
        const int i = h->logicalIndex(visual);
        if (h->isSectionHidden(i) || h->sectionSize(i) == 0) {
            continue;
        }
        const int end = h->sectionViewportPosition(i) + h->sectionSize(i);
        if (end > extent) {
            erros << "at the end of its scroll the last "
                  << (o == Qt::Horizontal ? "column " : "row ") << i << " ends at " << end
                  << " px of " << extent << "; ";
        }
        return;
    }
}

} // namespace detail

// Empty when every caption and number stands with its cells; else what stands off, in words.
inline std::string GradeDesalinhada(const CelvixLib::FlexGrid& g) {
    std::ostringstream erros;
    const QTableView* v = g.view();
    const QTableView* rotulos = g.fixedRowsView();
    const QTableView* numeros = g.fixedColsView();
    const auto* canto = g.findChild<const QTableView*>(QStringLiteral("grdDadosCorner"));
    if (rotulos->isVisible()) {
        detail::Confere(erros, g, rotulos, Qt::Horizontal, g.FixedCols(), "caption of column");
        detail::Parada(erros, rotulos, Qt::Vertical, "the caption row");
    }
    if (numeros->isVisible()) {
        detail::Confere(erros, g, numeros, Qt::Vertical, g.FixedRows(), "number of row");
        detail::Parada(erros, numeros, Qt::Horizontal, "the number column");
    }
    if (canto && canto->isVisible()) {
        detail::Parada(erros, canto, Qt::Horizontal, "the corner");
        detail::Parada(erros, canto, Qt::Vertical, "the corner");
    }
    detail::Fim(erros, v, Qt::Horizontal);
    detail::Fim(erros, v, Qt::Vertical);
    return erros.str();
}

} // namespace zk::test
