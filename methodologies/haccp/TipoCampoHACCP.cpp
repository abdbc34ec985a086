#include "methodologies/haccp/TipoCampoHACCP.h"

#include <array>

namespace TipoCampoHACCP {

namespace {

// Indexed by field number - 1.
constexpr std::array<LinhaTipoCampo, kUltimo> kLinhas{{
    {400, 400, nullptr},   // 1 item number
    {2000, 1700, nullptr}, // 2 leading text, also on the results sheet
    {2000, 0, "O Campo 'Perigo' possui guias atreladas"},
    {2000, 0, nullptr}, // 4
    {2000, 0, nullptr}, // 5
    {2000, 0, nullptr}, // 6
    {550, 550, "Para definir o PCC clique na célula ou no ícone correspondente"},
    {2000, 3500, nullptr}, // 8 additional protective measures
    {550, 0, nullptr},     // 9 frequency
    {550, 0, nullptr},     // 10 severity
    {550, 0, nullptr},     // 11 risk
    {2000, 0, nullptr},    // 12
    {2000, 0, nullptr},    // 13
    {0, 2000, nullptr},    // 14 results only
    {0, 1200, nullptr},    // 15 results only
    {2000, 0, nullptr},    // 16 user column
}};

// HACCP keys count from "esco0300".
constexpr TabelaTipoCampo kTabela{"03", 0, kLinhas};

struct Guia {
    const char* descricao;
    const char* tipoDefault;
};

// Indexed by TipoGuiaHACCP - 1.
constexpr std::array<Guia, kGuias> kGuiasHACCP{{
    {"Banco de Perigos Biológicos", "degu0030"},
    {"Banco de Perigos Físicos", "degu0031"},
    {"Banco de Perigos Químicos", "degu0032"},
    {"Banco de Outros Perigos", "degu0033"},
}};

} // namespace

const TabelaTipoCampo& Tabela() {
    return kTabela;
}

QString DescricaoGuia(int iGuia) {
    return iGuia >= 1 && iGuia <= kGuias ? QString::fromUtf8(kGuiasHACCP[iGuia - 1].descricao)
                                         : QString();
}

QString TipoDefaultGuias(int iGuia) {
    return iGuia >= 1 && iGuia <= kGuias ? QString::fromLatin1(kGuiasHACCP[iGuia - 1].tipoDefault)
                                         : QString();
}

} // namespace TipoCampoHACCP
