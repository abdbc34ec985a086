#pragma once

#include <utility>
#include <vector>

class QObject;

// The application's key filters as one chain, installed once on the application, so that each
// sees a key in the order stated here whenever its owner was made. Qt runs the filter installed
// last first: filters installed where their owners are made ran in the order the user happened
// to open windows, and a sheet's Tab filter, made with each sheet, took Ctrl+Tab from the work
// area. Every filter that stops or changes a key takes its place here (Ocupa) instead of
// installing itself on the application.
//
// Not in the chain, as they stop no key or must come before everything: TrabalhoLongo's gate
// drops all input while long work runs and puts itself first each time; the grid's press
// placement, a modal window's click guard and the last press's release watch the mouse (the grid
// notes a key going by without stopping or changing it).
namespace zk::ui::CadeiaDeTeclas {

// The places, in the order a key reaches them; a place may hold several filters, which then see
// it in the order they took their places.
enum class Lugar {
    // Tab and Shift+Tab kept from a sheet's controls: nothing else acts on them there.
    TabDaPlanilha,
    // The work area's windows: Ctrl+Tab and Ctrl+Shift+Tab choose the next or the previous, and
    // a window out of sight comes into sight around what is typed into it; an icon takes
    // nothing.
    JanelaEmVista,
    // Qt's own filter of the work area, which answers the application's activation. Ctrl+Tab,
    // which it answered in its own way, is taken before it.
    AreaDeTrabalho,
    // Ctrl+Tab among the pages of a tab widget outside the work area's windows; the arrows on
    // its tabs.
    Abas,
    // The menu bar gives the keys back once its menus close.
    MenuDevolveTeclas,
    // A letter in an open menu, Alt+letter on the menu bar.
    MenuPelaLetra,
    // A key held with Alt types nothing.
    AltNaoDigita,
    // A paste from an empty clipboard dropped, after every other filter has let it through.
    Colagem,
};

// filtro takes lugar in the chain for as long as it lives. One that installed itself on the
// application (a Qt widget's own) is taken off it first, so it sees each event once.
void Ocupa(Lugar lugar, QObject& filtro);
// The filters of the chain, in the order an event reaches them.
std::vector<std::pair<Lugar, QObject*>> Ordem();

// The chain on the application, and off it (TeclasDoPrograma).
void Instala();
void Retira();

} // namespace zk::ui::CadeiaDeTeclas
