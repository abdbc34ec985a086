#pragma once

// The roads by which a user scrolls a grid, taken through the window system as a mouse's events
// come: the wheel over one of its parts, a click on a scroll bar's arrow or on its groove beside
// the thumb (a page), the thumb dragged. Header only: any test that links the grid control uses
// it.
#include "gridcontrol/Celvix.h"
#include "gridcontrol/FlexGrid.h"
#include "tests/support/CliqueRapido.h"
#include "tests/support/ParteDaBarra.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zk::test {

enum class Posicao { Primeira, Meio, Ultima };
enum class Parte { Rotulos, Numeros, Canto, Celulas };
enum class Sentido { Cima, Baixo, Esquerda, Direita };

inline std::string NomeDa(Posicao p) {
    return p == Posicao::Primeira ? "from the first position"
           : p == Posicao::Meio   ? "from a middle position"
                                  : "from the last position";
}

// Every scroll bar of the view at the position.
inline void Posiciona(QTableView* v, Posicao p) {
    for (QScrollBar* b : {v->horizontalScrollBar(), v->verticalScrollBar()})
        b->setValue(p == Posicao::Primeira ? b->minimum()
                    : p == Posicao::Meio   ? (b->minimum() + b->maximum()) / 2
                                           : b->maximum());
    QCoreApplication::processEvents();
}

inline bool Lateral(Sentido s) {
    return s == Sentido::Esquerda || s == Sentido::Direita;
}

// Toward the end of the scroll: down or to the right.
inline bool Avante(Sentido s) {
    return s == Sentido::Baixo || s == Sentido::Direita;
}

// Whether a scroll that way moves a view from the position: toward the end from the first, back
// from the last, either way from a middle one.
inline bool Rola(Posicao p, Sentido s) {
    return p == Posicao::Meio || (p == Posicao::Primeira) == Avante(s);
}

inline const char* NomeDa(Parte p) {
    static const char* const partes[] = {"the captions", "the numbers", "the corner", "the cells"};
    return partes[int(p)];
}

inline const char* NomeDo(Sentido s) {
    static const char* const sentidos[] = {"up", "down", "left", "right"};
    return sentidos[int(s)];
}

// The view of a grid's part, when the user sees it.
inline QWidget* VistaDa(const CelvixLib::FlexGrid& g, Parte p) {
    const QTableView* v = p == Parte::Rotulos   ? g.fixedRowsView()
                          : p == Parte::Numeros ? g.fixedColsView()
                          : p == Parte::Canto
                              ? g.findChild<const QTableView*>(QStringLiteral("grdDadosCorner"))
                              : g.view();
    return v && v->isVisible() ? v->viewport() : nullptr;
}

// The cells' scroll bar that scrolls that way, when it shows.
inline QScrollBar* BarraDe(const CelvixLib::FlexGrid& g, Sentido s) {
    QScrollBar* b = Lateral(s) ? g.view()->horizontalScrollBar() : g.view()->verticalScrollBar();
    return b->isVisible() ? b : nullptr;
}

// A point of the part nothing lies over (an open editor keeps the wheel over it), the middle of
// its right half first.
inline QPoint PontoLivre(QWidget* parte) {
    QWidget* janela = parte->window();
    const int w = parte->width();
    const int h = parte->height();
    for (const QPoint p : {QPoint(w * 2 / 3, h / 2), QPoint(w / 3, h / 2), QPoint(w * 2 / 3, h / 4),
                           QPoint(w * 2 / 3, h * 3 / 4), QPoint(w / 3, h / 4),
                           QPoint(w / 3, h * 3 / 4), QPoint(w / 6, h / 2), QPoint(w * 5 / 6, h / 2),
                           QPoint(w / 2, h / 6), QPoint(w / 2, h * 5 / 6)})
        if (janela->childAt(parte->mapTo(janela, p)) == parte)
            return p;
    return {w * 2 / 3, h / 2};
}

// The wheel turned notches times over the middle of a part, or near it where nothing lies over it.
inline void Roda(QWidget* parte, Sentido s, int entalhes) {
    const QPoint entalhe = s == Sentido::Cima       ? QPoint(0, 120)
                           : s == Sentido::Baixo    ? QPoint(0, -120)
                           : s == Sentido::Esquerda ? QPoint(120, 0)
                                                    : QPoint(-120, 0);
    EnfileiraRoda(parte, PontoLivre(parte), entalhes, entalhe);
    QCoreApplication::processEvents();
}

// A quick click on the bar's arrow that way, or on its groove between the thumb and that arrow
// (a page).
inline void CliqueNaBarra(QScrollBar& b, Sentido s, bool pagina) {
    const QStyle::SubControl parte =
        pagina ? (Avante(s) ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage)
               : (Avante(s) ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
    CliqueRapido(&b, ParteDaBarra(b, parte).center());
}

// The bar's thumb pressed, dragged a third of its groove that way and let go.
inline void ArrastaPolegar(QScrollBar& b, Sentido s) {
    const QRect polegar = ParteDaBarra(b, QStyle::SC_ScrollBarSlider);
    const QRect calha = ParteDaBarra(b, QStyle::SC_ScrollBarGroove);
    const int passo = (Lateral(s) ? calha.width() : calha.height()) / 3 * (Avante(s) ? 1 : -1);
    EnfileiraArrastoSegurado(&b, polegar.center(),
                             polegar.center() + (Lateral(s) ? QPoint(passo, 0) : QPoint(0, passo)));
    QCoreApplication::processEvents();
}

enum class Rolagem { Roda, Seta, Pagina, Polegar };

struct EstradaDeRolagem {
    Rolagem via;
    Parte parte; // the wheel's
    Sentido sentido;
};

inline std::string NomeDa(const EstradaDeRolagem& e) {
    const std::string sentido = NomeDo(e.sentido);
    switch (e.via) {
    case Rolagem::Roda:
        return "a wheel notch " + sentido + " over " + NomeDa(e.parte);
    case Rolagem::Seta:
        return "a click on the scroll bar's " + sentido + " arrow";
    case Rolagem::Pagina:
        return "a click on the scroll bar's groove, a page " + sentido;
    case Rolagem::Polegar:
        return "the scroll bar's thumb dragged " + sentido;
    }
    return {};
}

// The roads that scroll that way: a wheel notch over the cells, the captions and the numbers, a
// click on the scroll bar's arrow and on its groove, its thumb dragged.
inline std::vector<EstradaDeRolagem> EstradasPara(Sentido s) {
    std::vector<EstradaDeRolagem> e;
    for (const Parte p : {Parte::Celulas, Parte::Rotulos, Parte::Numeros})
        e.push_back({Rolagem::Roda, p, s});
    for (const Rolagem v : {Rolagem::Seta, Rolagem::Pagina, Rolagem::Polegar})
        e.push_back({v, Parte::Celulas, s});
    return e;
}

// The road taken on grid g, and the turns of the event loop after it (a scroll it queued has
// run); false when the grid shows no such part.
inline bool Toma(CelvixLib::FlexGrid& g, const EstradaDeRolagem& e) {
    if (e.via == Rolagem::Roda) {
        QWidget* parte = VistaDa(g, e.parte);
        if (!parte)
            return false;
        Roda(parte, e.sentido, 1);
    } else {
        QScrollBar* b = BarraDe(g, e.sentido);
        if (!b)
            return false;
        if (e.via == Rolagem::Polegar)
            ArrastaPolegar(*b, e.sentido);
        else
            CliqueNaBarra(*b, e.sentido, e.via == Rolagem::Pagina);
    }
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return true;
}

// The cell of a column of editor kind tipo on a row up to ultima, in sight, that a scroll that way
// carries out of sight first: at the edge the view leaves, on the middle row or column of those
// wholly in sight. A column wholly in sight comes first, else the one most in sight (wider than
// the view). (-1, -1) when there is none.
inline std::pair<int, int> CelulaQueSai(const CelvixLib::Celvix& g, CelvixLib::eControl tipo,
                                        Sentido s, int ultima) {
    const CelvixLib::FlexGrid& grade = *g.jvk_oFlexGrid;
    const QTableView* v = grade.view();
    const QSize area = v->viewport()->size();
    std::vector<int> linhas, colunas;
    for (int i = grade.FixedRows(); i <= std::min(ultima, grade.Rows() - 1); ++i) {
        const int y = v->rowViewportPosition(i);
        if (!v->isRowHidden(i) && y >= 0 && y + v->rowHeight(i) <= area.height())
            linhas.push_back(i);
    }
    int maisVista = -1, vista = 0;
    for (int j = grade.FixedCols(); j < grade.Cols(); ++j) {
        if (g.jvk_GetControl(static_cast<qint16>(j)) != tipo || !grade.ColShown(j))
            continue;
        const int x = v->columnViewportPosition(j);
        const int parte = std::min(x + v->columnWidth(j), area.width()) - std::max(x, 0);
        if (parte == v->columnWidth(j))
            colunas.push_back(j);
        else if (parte > vista)
            std::tie(maisVista, vista) = std::pair(j, parte);
    }
    if (colunas.empty() && maisVista >= 0)
        colunas.push_back(maisVista);
    if (linhas.empty() || colunas.empty())
        return {-1, -1};
    switch (s) {
    case Sentido::Baixo:
        return {linhas.front(), colunas[colunas.size() / 2]};
    case Sentido::Cima:
        return {linhas.back(), colunas[colunas.size() / 2]};
    case Sentido::Direita:
        return {linhas[linhas.size() / 2], colunas.front()};
    case Sentido::Esquerda:
        break;
    }
    return {linhas[linhas.size() / 2], colunas.back()};
}

} // namespace zk::test
