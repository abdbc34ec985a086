/*
 * Holds the fixed code tables of the report configuration and the functions that look codes up and
 * join them into keys. Several tables are indexed directly by number, so the order of their rows
 * is part of their meaning. Lookups answer an unknown number with nullptr or an empty text instead
 * of failing. Keys grow by plain joining: template key, then section key, then area key, each
 * starting with the one before. Nothing separates the parts, so their fixed lengths are what keeps
 * keys readable.
 */
#include "reports/config/PrintVocabulary.h"

#include "data/mod_Model.h"

#include <algorithm>
#include <array>

namespace PrintVocabulary {

namespace {

// Marks an area that belongs to no section. Such an area can still have a code, as 20 and 21 do.
constexpr const char* kNenhuma = "";

// clang-format off
constexpr std::array<AreaInfo, kUltimaArea> kAreas = {{
    {1, kSecaoCapa, "01", true},
    {2, kSecaoCapa, "02", true},
    {3, kSecaoCapa, "03", true},
    {4, kSecaoSumario, "01", true},
    {5, kSecaoSumario, "02", false},
    {6, kSecaoSumario, "03", true},
    {7, kSecaoSumario, "04", false},
    {8, kSecaoSumario, "05", false},
    {9, kSecaoIndice, "01", true},
    {10, kSecaoIndice, "02", true},
    {11, kSecaoIndice, "03", true},
    {12, kSecaoIndice, "04", true},
    {13, kSecaoIndice, "05", false},
    {14, kSecaoIndice, "06", true},
    {15, kSecaoIndice, "07", true},
    {16, kSecaoIndice, "08", true},
    {17, kSecaoIndice, "09", true},
    {18, kSecaoIndice, "10", false},
    {19, kNenhuma, "", false},
    {20, kNenhuma, "20", false},
    {21, kNenhuma, "21", false},
    {22, kSecaoPlanilhas, "01", false},
    {23, kSecaoPlanilhas, "02", false},
    {24, kSecaoPlanilhas, "03", false},
    {25, kNenhuma, "", false},
    {26, kNenhuma, "", false},
    {27, kNenhuma, "", false},
    {28, kNenhuma, "", false},
    {29, kSecaoResultados, "04", true},
    {30, kSecaoResultados, "01", false},
    {31, kSecaoResultados, "02", false},
    {32, kSecaoResultados, "03", false},
    {33, kSecaoAnexos, "01", true},
    {34, kSecaoAnexos, "02", false},
    {35, kSecaoAnexos, "03", false},
    {36, kSecaoFolhaRosto, "01", true},
    {37, kSecaoFolhaRosto, "02", true},
    {38, kSecaoFolhaRosto, "03", true},
    {39, kSecaoFolhaRosto, "04", true},
    {40, kSecaoFolhaRosto, "05", true},
    {41, kSecaoFolhaRosto, "06", true},
    {42, kSecaoFolhaRosto, "07", true},
    {43, kSecaoFolhaRosto, "08", true},
    {44, kSecaoFolhaRosto, "09", true},
    {45, kSecaoFolhaRosto, "10", true},
    {46, kSecaoFolhaRosto, "11", true},
    {47, kSecaoFolhaRosto, "12", true},
    {48, kSecaoFolhaRosto, "13", false},
    {49, kSecaoFolhaRosto, "14", true},
    {50, kSecaoFolhaRosto, "15", true},
    {51, kSecaoFolhaRosto, "16", true},
    {52, kSecaoFolhaRosto, "17", true},
    {53, kSecaoFolhaRosto, "18", true},
    {54, kSecaoFolhaRosto, "19", true},
}};
// clang-format on

// Worksheet section titles by CodigoMetodologia 1 to 7.
constexpr std::array<const char*, 7> kTitulosPlanilhas = {
    "Estudo de Perigo e Operabilidade dos Setores",
    "Estudo de Perigo e Operabilidade dos Setores",
    "Análise Preliminar de Perigo",
    "Análise dos Modos e Efeitos de Falha",
    "Análise de Perigo e Ponto Crítico de Controle",
    "What-If dos Setores",
    "Check-List dos Setores",
};

// Indexed by CodigoMetodologia minus 1. Methodologies 1 and 2 share a name, so it has to appear
// twice to keep the later ones in place.
constexpr std::array<const char*, 7> kSiglas = {
    "HAZOP", "HAZOP", "PHA", "FMEA", "HACCP", "WHAT-IF", "CHECK-LIST",
};

// The keys depend on this being two characters wide, since they are joined without separators.
QString DoisDigitos(int n) {
    return mod_Model::PreencheZeros(QString::number(n), 2, 1);
}

} // namespace

// Area n is row n - 1, so kAreas must stay in area order without gaps. Area 29 reads row 28: the
// results section, code "04".
const AreaInfo* Area(AreaImpressao area) {
    if (area < kPrimeiraArea || area > kUltimaArea)
        return nullptr;
    return &kAreas[area - 1];
}

// Empty both outside the range and for an area whose row has no code, such as 19.
QString CodigoArea(AreaImpressao area) {
    const AreaInfo* info = Area(area);
    return info ? QString::fromLatin1(info->codigo) : QString();
}

// Built on the first call and unchanged afterwards, so pointers to its entries stay valid;
// SecoesPreDefinidas relies on that. Rows follow the type codes, not the list's places: "Folha de
// Rosto" comes last here but fourth in the new-section list.
const std::vector<TipoSecaoInfo>& TiposSecao() {
    static const std::vector<TipoSecaoInfo> tipos = {
        {kSecaoCapa, "Capa", 1},
        {kSecaoSumario, "Sumário", 2},
        {kSecaoIndice, "Índice", 3},
        {kSecaoPlanilhas, "", 5},
        {kSecaoResultados, "Medidas de Proteção Adicionais", 6},
        {kSecaoAnexos, "Anexos", 7},
        {kSecaoPersonalizada, "", 0},
        {kSecaoFolhaRosto, "Folha de Rosto", 4},
    };
    return tipos;
}

// Collects pointers to the listed types, sorts them by place and only then resolves each title,
// because the worksheet title depends on the methodology.
std::vector<SecaoPreDefinida> SecoesPreDefinidas(int iCodigoMetodologia, bool bResultados) {
    std::vector<const TipoSecaoInfo*> listados;
    for (const TipoSecaoInfo& t : TiposSecao()) {
        // Place 0 keeps the custom section out. Wrapping the code in QLatin1String makes this a
        // comparison of text; two bare const char pointers would compare addresses.
        if (t.posicaoNova == 0 || (!bResultados && QLatin1String(t.codigo) == kSecaoResultados))
            continue;
        listados.push_back(&t);
    }
    // The places are all different, so the order is fully fixed: cover, summary, index, title
    // sheet, worksheets, results, annexes. Leaving results out makes a gap at 6, which does no
    // harm as only the order counts.
    std::sort(listados.begin(), listados.end(),
              [](const auto* a, const auto* b) { return a->posicaoNova < b->posicaoNova; });
    std::vector<SecaoPreDefinida> secoes;
    for (const TipoSecaoInfo* t : listados) {
        const QString tipo = QString::fromLatin1(t->codigo);
        secoes.push_back({tipo, TituloSecao(tipo, iCodigoMetodologia)});
    }
    return secoes;
}

// The table's size sets the upper limit, so 0 and 8 both give an empty text.
QString SiglaMetodologia(int iCodigoMetodologia) {
    if (iCodigoMetodologia < 1 || iCodigoMetodologia > int(kSiglas.size()))
        return {};
    return QString::fromLatin1(kSiglas[iCodigoMetodologia - 1]);
}

QString TituloPlanilhas(int iCodigoMetodologia) {
    if (iCodigoMetodologia < 1 || iCodigoMetodologia > int(kTitulosPlanilhas.size()))
        return {};
    // The titles contain accented letters and need fromUtf8; the codes and short names are plain
    // ASCII, for which fromLatin1 is enough.
    return QString::fromUtf8(kTitulosPlanilhas[iCodigoMetodologia - 1]);
}

// Worksheets are handled before the table is searched, because their entry there has an empty
// title. Type codes match in either letter case.
QString TituloSecao(const QString& sTipoSecao, int iCodigoMetodologia) {
    if (sTipoSecao.compare(QLatin1String(kSecaoPlanilhas), Qt::CaseInsensitive) == 0)
        return TituloPlanilhas(iCodigoMetodologia);
    for (const TipoSecaoInfo& t : TiposSecao()) {
        if (sTipoSecao.compare(QLatin1String(t.codigo), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(t.titulo);
    }
    return {};
}

// Codes run in threes, one horizontal setting with bottom, middle and top. The printer's numbers
// follow another order, so they are listed and not computed: code 9, left and top, is 0 for the
// printer and 1, 1 for Word.
const std::vector<AlinhamentoInfo>& Alinhamentos() {
    using H = Horizontal;
    using V = Vertical;
    static const std::vector<AlinhamentoInfo> alinhamentos = {
        {1, "Centralizado - Inferior", H::Centro, V::Inferior, 4, 3, 3},
        {2, "Centralizado - Meio", H::Centro, V::Meio, 7, 3, 2},
        {3, "Centralizado - Superior", H::Centro, V::Superior, 1, 3, 1},
        {4, "Justificado - Inferior", H::Justificado, V::Inferior, 10, 4, 3},
        {5, "Justificado - Meio", H::Justificado, V::Meio, 11, 4, 2},
        {6, "Justificado - Superior", H::Justificado, V::Superior, 9, 4, 1},
        {7, "Esquerda - Inferior", H::Esquerda, V::Inferior, 3, 1, 3},
        {8, "Esquerda - Meio", H::Esquerda, V::Meio, 6, 1, 2},
        {9, "Esquerda - Superior", H::Esquerda, V::Superior, 0, 1, 1},
        {10, "Direita - Inferior", H::Direita, V::Inferior, 5, 2, 3},
        {11, "Direita - Meio", H::Direita, V::Meio, 8, 2, 2},
        {12, "Direita - Superior", H::Direita, V::Superior, 2, 2, 1},
    };
    return alinhamentos;
}

// Code n is row n - 1. The stored value 0, meaning no alignment, gives nullptr, so the result must
// be tested before use.
const AlinhamentoInfo* Alinhamento(int codigo) {
    const auto& todos = Alinhamentos();
    if (codigo < 1 || codigo > int(todos.size()))
        return nullptr;
    return &todos[codigo - 1];
}

// Numbering starts at 0 and each number equals its row's index, which CodigoConteudo relies on.
// Entry 0 is the blank choice.
const std::vector<ConteudoInfo>& ConteudosCabecalhoRodape() {
    static const std::vector<ConteudoInfo> conteudos = {
        {0, "prcr0000", " "},
        {1, "prcr0001", "Nome Empresa - Contratante"},
        {2, "prcr0002", "Nome Empresa - Contratado"},
        {3, "prcr0003", "Planta / Projeto"},
        {4, "prcr0004", "Número Relatório"},
        {5, "prcr0005", "Metodologia"},
        {6, "prcr0006", "Logotipo -Contratante"},
        {7, "prcr0007", "Logotipo -Contratado"},
        {8, "prcr0008", "Página n / m"},
        {9, "prcr0009", "Número da Revisão"},
        {10, "prcr0010", "Data da Revisão"},
        {11, "prcr0011", "Número e Data da Revisão"},
    };
    return conteudos;
}

// Zero-based, unlike Area and Alinhamento: 0 is valid and gives "prcr0000", while 12 gives an
// empty text.
QString CodigoConteudo(int numero) {
    const auto& todos = ConteudosCabecalhoRodape();
    if (numero < 0 || numero >= int(todos.size()))
        return {};
    return QString::fromLatin1(todos[numero].codigo);
}

// The reverse of CodigoConteudo, found by searching and ignoring case: "PRCR0006" gives 6. The -1
// for an unknown code differs from 0, the blank content.
int NumeroConteudo(const QString& sCodigo) {
    for (const ConteudoInfo& c : ConteudosCabecalhoRodape()) {
        if (sCodigo.compare(QLatin1String(c.codigo), Qt::CaseInsensitive) == 0)
            return c.numero;
    }
    return -1;
}

// Position 4, the left of the footer, gives "04"; 0 and 7 give an empty text.
QString Posicao(int numero) {
    if (numero < 1 || numero > kPosicoes)
        return {};
    return DoisDigitos(numero);
}

// The limit of 4 keeps the number to one digit, so the fixed "prcp000" always completes an
// 8-character code.
QString CodigoMargem(int iMargem) {
    if (iMargem < 1 || iMargem > 4)
        return {};
    return QStringLiteral("prcp000") + QString::number(iMargem);
}

// Unlike the other code functions this one has no empty result, so a wrong number passes for logo
// 1.
QString CodigoLogotipo(int iTipo) {
    return iTipo == 2 ? QStringLiteral("prcl0002") : QStringLiteral("prcl0001");
}

// Nothing is checked here: sTipo must have 8 characters and the sequence at most two digits for
// the key to reach kTamanhoChaveTemplate.
QString ChaveTemplate(const QString& sTipo, int iSequencia) {
    return sTipo + DoisDigitos(iSequencia);
}

// 10 characters of template key, 8 of type and 2 of sequence make the 20 of kTamanhoChaveSecao.
QString ChaveSecao(const QString& sChaveTemplate, const QString& sTipoSecao, int iSequencia) {
    return sChaveTemplate + sTipoSecao + DoisDigitos(iSequencia);
}

// Area codes repeat between sections: areas 1 and 4 both end in "01". The section key is what
// tells them apart, so it must be of the area's own section type, which is not checked here.
QString ChaveArea(const QString& sChaveSecao, AreaImpressao area) {
    const QString codigo = CodigoArea(area);
    return codigo.isEmpty() ? QString() : sChaveSecao + codigo;
}

// Methodologies 1 and 2 share one setting, so a template recorded for either is the last one for
// both. An empty result means there is no setting to read or write.
QString ChaveSettingTemplate(int iCodigoMetodologia) {
    switch (iCodigoMetodologia) {
    case 1:
    case 2:
        return QStringLiteral("03");
    case 3:
        return QStringLiteral("06");
    case 4:
        return QStringLiteral("07");
    default:
        return {};
    }
}

} // namespace PrintVocabulary
