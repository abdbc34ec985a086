#include "methodologies/whatif_checklist/TipoCampoWhatIf.h"

#include <array>

namespace TipoCampoWhatIf {

namespace {

// Indexed by key order ("esco0400" first), not by field number.
constexpr std::array<LinhaTipoCampo, kUltimo> kLinhas{{
    {400, 400, nullptr},   // esco0400 number
    {2000, 1700, nullptr}, // esco0401 also on the results sheet
    {2000, 2850, nullptr}, // esco0402 also on the results sheet
    {2000, 0, nullptr},    // esco0403 causes
    {2000, 0, nullptr},    // esco0404 events and consequences
    {550, 0, nullptr},     // esco0405 frequency
    {550, 0, nullptr},     // esco0406 severity
    {550, 0, nullptr},     // esco0407 risk
    {2000, 3500, nullptr}, // esco0408 field 10, the results sheet's widest
    {2000, 0, nullptr},    // esco0409 field 9
    {0, 2000, nullptr},    // esco0410 results only
    {0, 1200, nullptr},    // esco0411 results only
    {2000, 0, nullptr},    // esco0412 user column
}};

constexpr TabelaTipoCampo kTabela{"04", 0, kLinhas};

// The key row of a field number, and back: 9 and 10 swap.
int Cruza(int n) {
    return n == 9 ? 10 : n == 10 ? 9 : n;
}

} // namespace

QString Chave(int n) {
    return kTabela.Chave(Cruza(n));
}

int TipoDaChave(const QString& sChave) {
    const int n = kTabela.TipoDaChave(sChave);
    return n == 0 ? 0 : Cruza(n);
}

const TabelaTipoCampo& Tabela() {
    return kTabela;
}

} // namespace TipoCampoWhatIf
