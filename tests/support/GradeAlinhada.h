#pragma once

// Whether a grid's captions and numbers stand with their cells, as the user reads them: every
// caption over its own column, every number beside its own row, the corner as it was laid out,
// and at the end of a scroll the last column and row whole in sight. Header only: any test that
// links the grid control uses it, the walk among them.
#include "gridcontrol/FlexGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

namespace zk::test {

namespace detail {

// The part of section i a view shows, in the grid's coordinates along one axis: [first, second),
// empty when none of it is in sight.
inline std::pair<int, int> Trecho(const QTableView* v, const CelvixLib::FlexGrid& g,
                                  Qt::Orientation o, int i) {
    const bool lado = o == Qt::Horizontal;
    const QHeaderView* h = lado ? v->horizontalHeader() : v->verticalHeader();
    if (h->isSectionHidden(i) || h->sectionSize(i) == 0) {
        return {0, 0};
    }
    const QWidget* vp = v->viewport();
    const QPoint origem = vp->mapTo(&g, QPoint(0, 0));
    const int inicioVista = lado ? origem.x() : origem.y();
    const int fimVista = inicioVista + (lado ? vp->width() : vp->height());
    const int inicio = inicioVista + h->sectionViewportPosition(i);
    const int a = std::max(inicio, inicioVista);
    const int b = std::min(inicio + h->sectionSize(i), fimVista);
    return a < b ? std::pair{a, b} : std::pair{0, 0};
}

// Each section from `first` shows in the fixed view over the same stretch as in the cells' view:
// the same place and width, none shown over cells it does not name or missing over its own. The
// first three that stand off are named, the rest counted.
inline void Confere(std::ostringstream& erros, const CelvixLib::FlexGrid& g, const QTableView* fixa,
                    Qt::Orientation o, int first, const char* nome) {
    const QTableView* v = g.view();
    const QHeaderView* h = o == Qt::Horizontal ? v->horizontalHeader() : v->verticalHeader();
    const auto trecho = [](std::pair<int, int> t) {
        return t.first == t.second
                   ? std::string("out of sight")
                   : "at " + std::to_string(t.first) + ".." + std::to_string(t.second) + " px";
    };
    int fora = 0;
    for (int i = first; i < h->count(); ++i) {
        const std::pair<int, int> celula = Trecho(v, g, o, i);
        const std::pair<int, int> rotulo = Trecho(fixa, g, o, i);
        if (celula == rotulo) {
            continue;
        }
        if (++fora <= 3) {
            erros << nome << ' ' << i << ' ' << trecho(rotulo) << ", its cells " << trecho(celula)
                  << "; ";
        }
    }
    if (fora > 3) {
        erros << "and " << fora - 3 << " more; ";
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
        // One wider than the view shows from its start.
        const int at = h->sectionViewportPosition(i);
        const int end = at + h->sectionSize(i);
        if (end > extent && (h->sectionSize(i) <= extent || at > 0)) {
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
