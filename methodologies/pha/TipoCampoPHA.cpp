#include "methodologies/pha/TipoCampoPHA.h"

#include <array>

namespace TipoCampoPHA {

namespace {

struct Linha {
    int larguraItens;
    int larguraResultados;
    const char* dica;
    int guia; // TipoGuiaPHA of a guided column, else 0
};

// Indexed by field number - 1.
constexpr std::array<Linha, kUltimo> kTabela{{
    {400, 400, nullptr, 0}, // 1 item number
    {2000, 1700, "O campo 'Perigo/Evento' possui guias atreladas", GuiaPerigoEvento},
    {2000, 0, "O campo 'Causas' possui guias atreladas", GuiaCausas},
    {2000, 0, "O campo 'Conseqüências' possui guias atreladas", GuiaConsequencias},
    {2000, 0, nullptr, 0},    // 5 free text
    {2000, 3500, nullptr, 0}, // 6 text the results sheet shows too
    {550, 0, nullptr, 0},     // 7 frequency
    {550, 0, nullptr, 0},     // 8 severity
    {550, 0, nullptr, 0},     // 9 risk
    {0, 2000, nullptr, 0},    // 10 results only
    {0, 1200, nullptr, 0},    // 11 results only
    {2000, 0, nullptr, 0},    // 12 user column
    {2000, 1700, "Campo 'Perigo' possui guias atreladas", GuiaPerigo},
    {2000, 1700, "Campo 'Evento' possui guias atreladas", GuiaEvento},
}};

struct Guia {
    int campo;
    const char* descricao;
    const char* tipoDefault;
};

// Indexed by TipoGuiaPHA - 1.
constexpr std::array<Guia, kGuias> kGuiasPHA{{
    {PerigoEvento, "Banco Perigo / Eventos indesejáveis", "degu0010"},
    {Causas, "Banco de Causas", "degu0011"},
    {Consequencias, "Consequências", "degu0012"},
    {Perigo, "Banco de Perigos", "degu0013"},
    {Evento, "Banco de Eventos", "degu0014"},
}};

const Linha* LinhaDe(const QString& sChave) {
    const int n = TipoDaChave(sChave);
    return n == 0 ? nullptr : &kTabela[n - 1];
}

} // namespace

QString Chave(int iTipo) {
    if (iTipo < kPrimeiro || iTipo > kUltimo)
        return {};
    return QStringLiteral("esco01%1").arg(iTipo - 1, 2, 10, QLatin1Char('0'));
}

int TipoDaChave(const QString& sChave) {
    if (sChave.size() != 8 || !sChave.startsWith(QLatin1String("esco01"), Qt::CaseInsensitive))
        return 0;
    bool bOk = false;
    const int n = sChave.mid(6).toInt(&bOk) + 1;
    return bOk && n >= kPrimeiro && n <= kUltimo ? n : 0;
}

int LarguraPadrao(const QString& sChave, int iPlanilha) {
    if (iPlanilha != 1 && iPlanilha != 2)
        return 0;
    // A key of no PHA type takes the width of the plain text columns.
    static constexpr Linha kOutro{2000, 0, nullptr, 0};
    const Linha* linha = LinhaDe(sChave);
    if (!linha)
        linha = &kOutro;
    return iPlanilha == 1 ? linha->larguraItens : linha->larguraResultados;
}

QString Dica(const QString& sChave) {
    const Linha* linha = LinhaDe(sChave);
    return linha && linha->dica ? QString::fromUtf8(linha->dica) : QString();
}

int CampoDaGuia(int iGuia) {
    return iGuia >= 1 && iGuia <= kGuias ? kGuiasPHA[iGuia - 1].campo : 0;
}

int GuiaDoCampo(int iTipo) {
    return iTipo >= kPrimeiro && iTipo <= kUltimo ? kTabela[iTipo - 1].guia : 0;
}

QString DescricaoGuia(int iGuia) {
    return iGuia >= 1 && iGuia <= kGuias ? QString::fromUtf8(kGuiasPHA[iGuia - 1].descricao)
                                         : QString();
}

QString TipoDefaultGuias(int iGuia) {
    return iGuia >= 1 && iGuia <= kGuias ? QString::fromLatin1(kGuiasPHA[iGuia - 1].tipoDefault)
                                         : QString();
}

} // namespace TipoCampoPHA
