#pragma once

#include <span>

class clsMenu;

// Which family of commands a code belongs to.
enum class FamiliaComando {
    Arquivo,   // file commands
    Exibir,    // view, utility and help commands
    Editar,    // edit commands
    Navegacao, // navigation, sector, revision and item commands
    Guias,     // guide pickers and the critical-control-point command
    Janela,    // commands that only open a window of another subsystem
};

// Whether a command acts on the sheet in front, which the user then sees before it acts.
enum class NaFolha {
    Nao,
    Sempre, // it changes the sheet's cells or items, or moves its current cell
    Teclas, // it acts on the control that has the keys: only when they are in the sheet
};

// One live operation code: the menu items that send it (a second one for the few codes two
// items share; nullptr when no item does), its family, its action and whether it acts on the
// sheet in front. A null action does nothing beyond the code's refusals. Every row says where
// it acts: a row without it does not compile, so none is left acting on a sheet out of sight.
struct OperacaoDef {
    constexpr OperacaoDef(int codigo, const char* menu, const char* menu2, FamiliaComando familia,
                          void (clsMenu::*acao)(), NaFolha folha)
        : codigo(codigo), menu(menu), menu2(menu2), familia(familia), acao(acao), folha(folha) {}

    int codigo;
    const char* menu;
    const char* menu2;
    FamiliaComando familia;
    void (clsMenu::*acao)();
    NaFolha folha;
};

// Every live code, in ascending order.
std::span<const OperacaoDef> CodigosOperacao();
// The row of codigo; null for a code without an action (0, 43, 97, 300, negatives ...).
const OperacaoDef* OperacaoPorCodigo(int codigo);
