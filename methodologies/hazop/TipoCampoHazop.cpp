#include "methodologies/hazop/TipoCampoHazop.h"

#include "methodologies/TabelaTipoCampo.h"

#include <array>

namespace TipoCampoHazop {

namespace {

// Indexed by field number - 1.
constexpr std::array<LinhaTipoCampo, kUltimo> kLinhas{{
    {400, 400, nullptr},   // 1 number
    {2000, 1700, nullptr}, // 2 item
    {2000, 0, "O campo 'Desvio/Perigo' possui guias atreladas"},
    {2000, 0, "O Campo 'Causas' possui guias atreladas"},
    {2000, 0, "O Campo 'Eventos/Conseqüências' possui guias atreladas"},
    {2000, 0, nullptr},    // 6 free text
    {2000, 3500, nullptr}, // 7 results text
    {2000, 0, nullptr},    // 8 guide word
    {550, 0, nullptr},     // 9 severity
    {550, 0, nullptr},     // 10 frequency
    {550, 0, nullptr},     // 11 risk
    {2000, 0, nullptr},    // 12 parameter
    {0, 2000, nullptr},    // 13 follow-up
    {0, 1200, nullptr},    // 14 follow-up
    {2000, 0, nullptr},    // 15 user column
}};

// HAZOP keys count from "esco0001".
constexpr TabelaTipoCampo kTabela{"00", 1, kLinhas};

} // namespace

QString Chave(int iTipo) {
    return kTabela.Chave(iTipo);
}

int TipoDaChave(const QString& sChave) {
    return kTabela.TipoDaChave(sChave);
}

int LarguraPadrao(const QString& sChave, int iPlanilha) {
    return kTabela.LarguraPadrao(sChave, iPlanilha);
}

QString Dica(const QString& sChave) {
    return kTabela.Dica(sChave);
}

const TabelaTipoCampo& Tabela() {
    return kTabela;
}

} // namespace TipoCampoHazop
