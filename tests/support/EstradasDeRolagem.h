#pragma once

// The roads by which a user scrolls a grid, taken through the window system as a mouse's events
// come: the wheel over one of its parts, a click on a scroll bar's arrow or on its groove beside
// the thumb (a page), the thumb dragged. Header only: any test that links the grid control uses
// it.
#include "gridcontrol/FlexGrid.h"
#include "tests/support/CliqueRapido.h"
#include "tests/support/ParteDaBarra.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>

#include <string>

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

// The wheel turned notches times over the middle of a part.
inline void Roda(QWidget* parte, Sentido s, int entalhes) {
    const QPoint entalhe = s == Sentido::Cima       ? QPoint(0, 120)
                           : s == Sentido::Baixo    ? QPoint(0, -120)
                           : s == Sentido::Esquerda ? QPoint(120, 0)
                                                    : QPoint(-120, 0);
    EnfileiraRoda(parte, QPoint(parte->width() * 2 / 3, parte->height() / 2), entalhes, entalhe);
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

} // namespace zk::test
