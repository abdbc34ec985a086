#include "methodologies/fmea/TipoCampoFMEA.h"

#include <array>

namespace TipoCampoFMEA {

namespace {

// Indexed by field number - 1.
constexpr std::array<LinhaTipoCampo, kUltimo> kLinhas{{
    {400, 400, nullptr},   // 1 number
    {2000, 1700, nullptr}, // 2 component, first identifying column
    {2000, 0, nullptr},    // 3 component, second
    {2000, 0, nullptr},    // 4 component, third
    {2000, 0, "O Campo 'Modos de Falha' possui guias atreladas"},
    {750, 0, "O Campo 'Categorias de Falha' possui guias atreladas"},
    {2000, 0, nullptr},    // 7
    {2000, 0, nullptr},    // 8 events / effects / consequences
    {2000, 0, nullptr},    // 9
    {550, 0, nullptr},     // 10 severity
    {550, 0, nullptr},     // 11 frequency
    {550, 0, nullptr},     // 12 risk
    {2000, 0, nullptr},    // 13
    {2000, 3500, nullptr}, // 14 text also on the results sheet
    {2000, 0, nullptr},    // 15
    {0, 2000, nullptr},    // 16 results only
    {0, 1200, nullptr},    // 17 results only
    {2000, 0, nullptr},    // 18 user column
}};

// FMEA keys count from "esco0200".
constexpr TabelaTipoCampo kTabela{"02", 0, kLinhas};

} // namespace

const TabelaTipoCampo& Tabela() {
    return kTabela;
}

} // namespace TipoCampoFMEA
