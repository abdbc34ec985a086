/*
 * Lists the guide commands in a fixed table and finds a row by its command code, and owns the two
 * process-wide hooks, the picker map and the critical-control-point function, that other code
 * fills in.
 */
#include "commands/SeletorGuia.h"

#include <algorithm>

namespace {

// The positions of campos and pCampos pair up: in row 102 field 13 is second, so its pCampo is 4.
// Unfilled places are 0, but rows 112, 113 and 118 pass a real pCampo of 0, so only campos can
// mark the end.
constexpr GuiaComandoDef kGuias[] = {
    {99, {1, 2}, {3}, {1}, "frmGuias", true, true},
    {100, {1, 2}, {4}, {3}, "frmGuias", true, true},
    {101, {1, 2}, {5}, {4}, "frmGuias", true, true},
    {102, {3}, {2, 13, 14}, {1, 4, 5}, "frmGuiasPHA", true, true},
    {103, {3}, {3}, {2}, "frmGuiasPHA", true, true},
    {104, {3}, {4}, {3}, "frmGuiasPHA", true, true},
    {112, {4}, {5}, {0}, "frmModosFalha", false, false},
    {113, {4}, {6}, {0}, "frmCategoriasFalhas", false, false},
    {118, {5}, {3}, {0}, "frmGuiasHACCP", false, false},
    {120, {6}, {5}, {1}, "frmGuiasWHATIF", false, false},
    {126, {4}, {8}, {1}, "frmGuiasFMEA", false, false},
    {127, {3}, {13}, {4}, "frmGuiasPHA", true, true},
    {128, {3}, {14}, {5}, "frmGuiasPHA", true, true},
};

} // namespace

QHash<QString, SeletorGuia>& SeletoresGuia() {
    static QHash<QString, SeletorGuia> seletores;
    return seletores;
}

DefinePCC& DefinePCCHACCP() {
    static DefinePCC define;
    return define;
}

std::span<const GuiaComandoDef> GuiasComando() {
    return kGuias;
}

const GuiaComandoDef* GuiaPorCodigo(int codigo) {
    const auto it = std::find_if(std::begin(kGuias), std::end(kGuias),
                                 [codigo](const GuiaComandoDef& g) { return g.codigo == codigo; });
    return it == std::end(kGuias) ? nullptr : &*it;
}
