#include "methodologies/hazop/TipoCampoHazop.h"

#include <array>

namespace TipoCampoHazop {

namespace {

struct Linha {
    int larguraItens;
    int larguraResultados;
    const char* dica;
};

// Indexed by field number - 1.
constexpr std::array<Linha, kUltimo> kTabela{{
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

const Linha* LinhaDe(const QString& sChave) {
    const int n = TipoDaChave(sChave);
    return n == 0 ? nullptr : &kTabela[n - 1];
}

} // namespace

QString Chave(int iTipo) {
    if (iTipo < kPrimeiro || iTipo > kUltimo)
        return {};
    return QStringLiteral("esco00%1").arg(iTipo, 2, 10, QLatin1Char('0'));
}

int TipoDaChave(const QString& sChave) {
    if (sChave.size() != 8 || !sChave.startsWith(QLatin1String("esco00")))
        return 0;
    bool bOk = false;
    const int n = sChave.mid(6).toInt(&bOk);
    return bOk && n >= kPrimeiro && n <= kUltimo && Chave(n) == sChave ? n : 0;
}

int LarguraPadrao(const QString& sChave, int iPlanilha) {
    if (iPlanilha != 1 && iPlanilha != 2)
        return 0;
    // A key of no HAZOP type takes the width of the plain text columns.
    static constexpr Linha kOutro{2000, 0, nullptr};
    const Linha* linha = LinhaDe(sChave);
    if (!linha)
        linha = &kOutro;
    return iPlanilha == 1 ? linha->larguraItens : linha->larguraResultados;
}

QString Dica(const QString& sChave) {
    const Linha* linha = LinhaDe(sChave);
    return linha && linha->dica ? QString::fromUtf8(linha->dica) : QString();
}

} // namespace TipoCampoHazop
