#include "methodologies/whatif_checklist/TipoCampoCheckList.h"

#include <array>

namespace TipoCampoCheckList {

namespace {

constexpr std::array<LinhaTipoCampo, kUltimo> kLinhasCheckList{{
    {400, 400, nullptr},   // esco0500 number
    {2000, 1700, nullptr}, // esco0501 also on the results sheet
    {2000, 0, nullptr},    // esco0502
    {2000, 0, nullptr},    // esco0503
    {900, 0, nullptr},     // esco0504 conformity
    {2000, 3500, nullptr}, // esco0505 also on the results sheet, wide
    {2000, 0, nullptr},    // esco0506
    {2000, 2000, nullptr}, // esco0507 first results column
    {1200, 1200, nullptr}, // esco0508 second results column
    {2000, 0, nullptr},    // esco0509 user column
}};

constexpr TabelaTipoCampo kTabelaCheckList{"05", 0, kLinhasCheckList};

} // namespace

QString Chave(int n) {
    return kTabelaCheckList.Chave(n);
}

const TabelaTipoCampo& Tabela() {
    return kTabelaCheckList;
}

} // namespace TipoCampoCheckList
