#pragma once

// Whether a grid's captions and numbers stand with their cells, as the user reads them: every
// caption over its own column, every number beside its own row, the corner as it was laid out,
// and at the end of a scroll the last column and row whole in sight. Header only: any test that
// links the grid control uses it, the walk among them.
#include "gridcontrol/FlexGrid.h"

#include <QBackingStore>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>

#include <algorithm>
#include <functional>
#include <optional>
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

// What the window last drew of w, where it shows: a point of w read from its window's backing
// store as its last repaint left it (QWidget::grab would paint it anew). Nothing where w is covered
// or the window keeps no image.
class Desenho {
public:
    explicit Desenho(const QWidget& w) : w_(w) {
        const QBackingStore* store = w.window()->backingStore();
        if (const auto* imagem = store ? dynamic_cast<const QImage*>(
                                             const_cast<QBackingStore*>(store)->paintDevice())
                                       : nullptr)
            imagem_ = *imagem;
    }
    bool vazio() const { return imagem_.isNull(); }
    std::optional<QRgb> cor(QPoint p) const {
        if (imagem_.isNull() || !w_.visibleRegion().contains(p))
            return std::nullopt;
        const QPointF naJanela = QPointF(w_.mapTo(w_.window(), p)) * imagem_.devicePixelRatio();
        const QPoint px = naJanela.toPoint();
        if (!imagem_.rect().contains(px))
            return std::nullopt;
        return imagem_.pixel(px) | 0xFF000000u;
    }

private:
    const QWidget& w_;
    QImage imagem_;
};

// The colour a view draws its grid lines in.
inline QRgb CorDaGrade(const QTableView* v) {
    QStyleOption o;
    o.initFrom(v);
    return static_cast<QRgb>(v->style()->styleHint(QStyle::SH_Table_GridLineColor, &o, v)) |
           0xFF000000u;
}

// The fixed view draws the line at the end of each scrolling section from `first` where the cells'
// view has it, across the whole fixed view: a caption's right edge over its column's, a number's
// lower edge beside its row's. The first three that stand off are named, the rest counted.
inline void ConfereDesenho(std::ostringstream& erros, const CelvixLib::FlexGrid& g,
                           const QTableView* fixa, Qt::Orientation o, int first, const char* nome) {
    const QTableView* v = g.view();
    const bool lado = o == Qt::Horizontal;
    const QHeaderView* h = lado ? v->horizontalHeader() : v->verticalHeader();
    const Desenho desenho(*fixa->viewport());
    if (desenho.vazio() || !v->showGrid() || !fixa->showGrid())
        return;
    const QRgb grade = CorDaGrade(fixa);
    const QWidget* vp = fixa->viewport();
    const QPoint origem = v->viewport()->mapTo(&g, QPoint(0, 0)) - vp->mapTo(&g, QPoint(0, 0));
    const int atravessa = lado ? vp->height() : vp->width();
    int fora = 0;
    for (int i = first; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) < 2)
            continue;
        // In the fixed view's coordinates along the shared axis.
        const int borda = (lado ? origem.x() : origem.y()) + h->sectionViewportPosition(i) +
                          h->sectionSize(i) - 1;
        if (borda < 0 || borda >= (lado ? vp->width() : vp->height()))
            continue;
        int outra = 0, vistos = 0;
        for (int t = 1; t < atravessa - 1; t += std::max(1, atravessa / 6)) {
            const std::optional<QRgb> cor = desenho.cor(lado ? QPoint(borda, t) : QPoint(t, borda));
            if (!cor)
                continue;
            ++vistos;
            if (*cor != grade)
                ++outra;
        }
        if (vistos == 0 || outra == 0)
            continue;
        if (++fora <= 3)
            erros << nome << ' ' << i << " drawn off the edge of its cells at " << borda << " px; ";
    }
    if (fora > 3)
        erros << "and " << fora - 3 << " more drawn off; ";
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

// What first stood off as the grid placed its cells while acao ran, at each placing on the way
// (where an editor over a cell follows the cells), before any later layout corrects it; empty when
// nothing did.
inline std::string DesalinhadaAoColocar(const CelvixLib::FlexGrid& g,
                                        const std::function<void()>& acao) {
    std::string primeira;
    const QMetaObject::Connection c =
        QObject::connect(&g, &CelvixLib::FlexGrid::cellsPlaced, [&g, &primeira] {
            if (primeira.empty())
                primeira = GradeDesalinhada(g);
        });
    acao();
    QObject::disconnect(c);
    return primeira;
}

// Empty when what the window drew has every caption's edges over its column's and every number's
// beside its row's; else what stands off, in words. Read once the event loop has repainted the
// grid.
inline std::string DesenhoDesalinhado(const CelvixLib::FlexGrid& g) {
    std::ostringstream erros;
    const QTableView* rotulos = g.fixedRowsView();
    const QTableView* numeros = g.fixedColsView();
    if (rotulos->isVisible())
        detail::ConfereDesenho(erros, g, rotulos, Qt::Horizontal, g.FixedCols(),
                               "the caption of column");
    if (numeros->isVisible())
        detail::ConfereDesenho(erros, g, numeros, Qt::Vertical, g.FixedRows(), "the number of row");
    return erros.str();
}

} // namespace zk::test
