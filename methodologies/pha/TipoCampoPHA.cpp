/*
 * Answers questions about PHA field types and guide banks from two constant tables. Both are
 * indexed by number minus 1, so the order of their rows is part of their meaning and must follow
 * the enums. Field questions are passed to TabelaTipoCampo, while bank questions are answered
 * here, with 0 or an empty text for a number outside the table.
 */
#include "methodologies/pha/TipoCampoPHA.h"

#include "methodologies/TabelaTipoCampo.h"

#include <array>

namespace TipoCampoPHA {

namespace {

// Indexed by field number - 1.
constexpr std::array<LinhaTipoCampo, kUltimo> kLinhas{{
    {400, 400, nullptr}, // 1 item number
    {2000, 1700, "O campo 'Perigo/Evento' possui guias atreladas"},
    {2000, 0, "O campo 'Causas' possui guias atreladas"},
    {2000, 0, "O campo 'Conseqüências' possui guias atreladas"},
    {2000, 0, nullptr},    // 5 free text
    {2000, 3500, nullptr}, // 6 text the results sheet shows too
    {550, 0, nullptr},     // 7 frequency
    {550, 0, nullptr},     // 8 severity
    {550, 0, nullptr},     // 9 risk
    {0, 2000, nullptr},    // 10 results only
    {0, 1200, nullptr},    // 11 results only
    {2000, 0, nullptr},    // 12 user column
    {2000, 1700, "Campo 'Perigo' possui guias atreladas"},
    {2000, 1700, "Campo 'Evento' possui guias atreladas"},
}};

// PHA keys count from "esco0100".
constexpr TabelaTipoCampo kTabela{"01", 0, kLinhas};

// A bank's column by field number, its description in UTF-8, and the list kind that its template
// entries carry.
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

} // namespace

// The key's number runs one behind the type: type 9, risk, gives "esco0108".
QString Chave(int iTipo) {
    return kTabela.Chave(iTipo);
}

int TipoDaChave(const QString& sChave) {
    return kTabela.TipoDaChave(sChave);
}

// Sheet 1 takes the first width of the row and sheet 2 the second, so Resultado2 gives 0 and 1200.
int LarguraPadrao(const QString& sChave, int iPlanilha) {
    return kTabela.LarguraPadrao(sChave, iPlanilha);
}

QString Dica(const QString& sChave) {
    return kTabela.Dica(sChave);
}

const TabelaTipoCampo& Tabela() {
    return kTabela;
}

// Bank 4 reads row 3 and gives field 13; the range test comes first because the array access has
// no check.
int CampoDaGuia(int iGuia) {
    return iGuia >= 1 && iGuia <= kGuias ? kGuiasPHA[iGuia - 1].campo : 0;
}

// Searched rather than calculated, since the guided fields are not consecutive: field 13 is found
// at i = 3 and gives bank 4, field 7 gives 0.
int GuiaDoCampo(int iTipo) {
    for (int i = 0; i < kGuias; ++i)
        if (kGuiasPHA[i].campo == iTipo)
            return i + 1;
    return 0;
}

QString DescricaoGuia(int iGuia) {
    // The descriptions hold accented letters and need UTF-8; the kinds below are plain ASCII.
    return iGuia >= 1 && iGuia <= kGuias ? QString::fromUtf8(kGuiasPHA[iGuia - 1].descricao)
                                         : QString();
}

QString TipoDefaultGuias(int iGuia) {
    return iGuia >= 1 && iGuia <= kGuias ? QString::fromLatin1(kGuiasPHA[iGuia - 1].tipoDefault)
                                         : QString();
}

} // namespace TipoCampoPHA
