/*
 * Checks the lookup functions of the print vocabulary against tables written out here: areas,
 * section titles, alignments, header and footer contents, and the keys built from them. The
 * expected values repeat the vocabulary's own data, so a change there has to be made here as well.
 * The tests before the last one pass in plain numbers or codes and compare what comes back. The
 * last one is different, since the current template key is state that mod_Print holds between
 * calls, and the test sets it back to empty at its end.
 */
#include "reports/config/PrintVocabulary.h"
#include "reports/config/cls_Print.h"
#include "reports/config/mod_Print.h"

#include <gtest/gtest.h>

namespace {

using namespace PrintVocabulary;

// One expected row of the area table. An area can lack both section and code, as 19 does, or have
// a code without a section, as 20 and 21 do; the missing part is an empty string, not null.
struct AreaCase {
    int area;
    const char* secao;
    const char* codigo;
    bool texto;
};

// The area table as the report's configuration documents it.
const AreaCase kAreas[] = {
    {1, "prin0001", "01", true},   {2, "prin0001", "02", true},   {3, "prin0001", "03", true},
    {4, "prin0002", "01", true},   {5, "prin0002", "02", false},  {6, "prin0002", "03", true},
    {7, "prin0002", "04", false},  {8, "prin0002", "05", false},  {9, "prin0003", "01", true},
    {10, "prin0003", "02", true},  {11, "prin0003", "03", true},  {12, "prin0003", "04", true},
    {13, "prin0003", "05", false}, {14, "prin0003", "06", true},  {15, "prin0003", "07", true},
    {16, "prin0003", "08", true},  {17, "prin0003", "09", true},  {18, "prin0003", "10", false},
    {19, "", "", false},           {20, "", "20", false},         {21, "", "21", false},
    {22, "prin0004", "01", false}, {23, "prin0004", "02", false}, {24, "prin0004", "03", false},
    {25, "", "", false},           {26, "", "", false},           {27, "", "", false},
    {28, "", "", false},           {29, "prin0005", "04", true},  {30, "prin0005", "01", false},
    {31, "prin0005", "02", false}, {32, "prin0005", "03", false}, {33, "prin0006", "01", true},
    {34, "prin0006", "02", false}, {35, "prin0006", "03", false}, {36, "prin0008", "01", true},
    {37, "prin0008", "02", true},  {38, "prin0008", "03", true},  {39, "prin0008", "04", true},
    {40, "prin0008", "05", true},  {41, "prin0008", "06", true},  {42, "prin0008", "07", true},
    {43, "prin0008", "08", true},  {44, "prin0008", "09", true},  {45, "prin0008", "10", true},
    {46, "prin0008", "11", true},  {47, "prin0008", "12", true},  {48, "prin0008", "13", false},
    {49, "prin0008", "14", true},  {50, "prin0008", "15", true},  {51, "prin0008", "16", true},
    {52, "prin0008", "17", true},  {53, "prin0008", "18", true},  {54, "prin0008", "19", true},
    {55, "", "", false},
};

TEST(PrintVocabulary, AreasHaveTheirSectionCodeAndKind) {
    const cls_Print print;
    for (const AreaCase& c : kAreas) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(print.ReturnNumberArea(c.area), QString::fromLatin1(c.codigo));
        const AreaInfo* info = Area(c.area);
        // Null means out of range, not unused: areas 19 and 25 to 28 are blank yet still have an
        // entry, while 55 has none. The check above has already required an empty code for 55.
        if (c.area > 54) {
            EXPECT_EQ(info, nullptr);
            continue;
        }
        ASSERT_NE(info, nullptr);
        // EXPECT_STREQ tells null from an empty string, so an area without a section must still
        // point to "".
        EXPECT_STREQ(info->tipoSecao, c.secao);
        EXPECT_EQ(info->texto, c.texto);
    }
    for (int fora : {0, -1, 1000})
        EXPECT_TRUE(print.ReturnNumberArea(fora).isEmpty()) << fora;
}

// Only prin0004 is tried under several methodologies: 1 and 2 share a title, 3 to 7 have their
// own, and 0 gives none. prin0007, which ChaveSecao writes for kSecaoPersonalizada, has no fixed
// title.
TEST(PrintVocabulary, SectionTypesTakeTheirTitles) {
    struct Case {
        const char* tipo;
        int metodologia;
        const char* titulo;
    } cases[] = {
        {"prin0001", 1, "Capa"},
        {"prin0002", 1, "Sumário"},
        {"prin0003", 1, "Índice"},
        {"prin0004", 1, "Estudo de Perigo e Operabilidade dos Setores"},
        {"prin0004", 2, "Estudo de Perigo e Operabilidade dos Setores"},
        {"prin0004", 3, "Análise Preliminar de Perigo"},
        {"prin0004", 4, "Análise dos Modos e Efeitos de Falha"},
        {"prin0004", 5, "Análise de Perigo e Ponto Crítico de Controle"},
        {"prin0004", 6, "What-If dos Setores"},
        {"prin0004", 7, "Check-List dos Setores"},
        {"prin0004", 0, ""},
        {"prin0005", 1, "Medidas de Proteção Adicionais"},
        {"prin0006", 1, "Anexos"},
        {"prin0007", 1, ""},
        {"prin0008", 1, "Folha de Rosto"},
        {"prin0009", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TituloSecao(c.tipo, c.metodologia), QString::fromUtf8(c.titulo))
            << c.tipo << " " << c.metodologia;
    EXPECT_EQ(TiposSecao().size(), 8u);
}

// A code from 1 to 12 packs a horizontal and a vertical position. Code 8 is index 7: 7 / 3 = 2 and
// 7 % 3 = 1, so "Esquerda - Meio", with printer value 6 and Word pair {1, 2}.
TEST(PrintVocabulary, AlignmentsFollowTheFormatMenu) {
    const char* legendas[] = {
        "Centralizado - Inferior", "Centralizado - Meio", "Centralizado - Superior",
        "Justificado - Inferior",  "Justificado - Meio",  "Justificado - Superior",
        "Esquerda - Inferior",     "Esquerda - Meio",     "Esquerda - Superior",
        "Direita - Inferior",      "Direita - Meio",      "Direita - Superior",
    };
    // The printer values are 0 to 11, each used once, but not in the order of the codes, so they
    // are listed and not computed.
    const int impressora[] = {4, 7, 1, 10, 11, 9, 3, 6, 0, 5, 8, 2};
    // Word's vertical number runs the other way from ours: Inferior is 0 here and 3 there,
    // Superior is 2 here and 1 there.
    const std::pair<int, int> word[] = {{3, 3}, {3, 2}, {3, 1}, {4, 3}, {4, 2}, {4, 1},
                                        {1, 3}, {1, 2}, {1, 1}, {2, 3}, {2, 2}, {2, 1}};
    ASSERT_EQ(Alinhamentos().size(), std::size(legendas));
    for (int codigo = 1; codigo <= 12; ++codigo) {
        const AlinhamentoInfo* a = Alinhamento(codigo);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->codigo, codigo);
        EXPECT_STREQ(a->legenda, legendas[codigo - 1]);
        // Horizontal first, then the vertical position, three of each.
        EXPECT_EQ(int(a->horizontal), (codigo - 1) / 3);
        EXPECT_EQ(int(a->vertical), (codigo - 1) % 3);
        // The printer's cell alignment and Word's horizontal and vertical pair.
        EXPECT_EQ(a->impressora, impressora[codigo - 1]);
        EXPECT_EQ(a->wordHorizontal, word[codigo - 1].first);
        EXPECT_EQ(a->wordVertical, word[codigo - 1].second);
    }
    // The neighbours on both sides of the range give null, so a caller has to check before using
    // the entry.
    EXPECT_EQ(Alinhamento(0), nullptr);
    EXPECT_EQ(Alinhamento(13), nullptr);
}

// Codes 1 and 2 share one acronym; 0 and 8, on either side of the range, give empty text.
TEST(PrintVocabulary, HeadersNameTheMethodology) {
    const char* siglas[] = {"",      "HAZOP",   "HAZOP",      "PHA", "FMEA",
                            "HACCP", "WHAT-IF", "CHECK-LIST", ""};
    for (int codigo = 0; codigo <= 8; ++codigo)
        EXPECT_EQ(SiglaMetodologia(codigo), siglas[codigo]) << codigo;
}

// The content number is also the index into the list, so the entries must stay in this order.
// Content 0 has a single space as its caption, not an empty string.
TEST(PrintVocabulary, HeaderAndFooterContentsHaveTheirCaptions) {
    const char* legendas[] = {
        " ",
        "Nome Empresa - Contratante",
        "Nome Empresa - Contratado",
        "Planta / Projeto",
        "Número Relatório",
        "Metodologia",
        "Logotipo -Contratante",
        "Logotipo -Contratado",
        "Página n / m",
        "Número da Revisão",
        "Data da Revisão",
        "Número e Data da Revisão",
    };
    ASSERT_EQ(ConteudosCabecalhoRodape().size(), std::size(legendas));
    for (int n = 0; n < 12; ++n) {
        // The number is padded to two digits: 7 gives "prcr0007" and 11 gives "prcr0011".
        const QString codigo = QStringLiteral("prcr00%1").arg(n, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(CodigoConteudo(n), codigo);
        EXPECT_EQ(NumeroConteudo(codigo), n);
        // Reading a code back ignores case, so "PRCR0007" is still 7.
        EXPECT_EQ(NumeroConteudo(codigo.toUpper()), n);
        EXPECT_STREQ(ConteudosCabecalhoRodape()[n].legenda, legendas[n]);
    }
    EXPECT_TRUE(CodigoConteudo(12).isEmpty());
    // The code is well formed but one past the last content, so the answer is -1 and not 12.
    EXPECT_EQ(NumeroConteudo("prcr0012"), -1);
}

// Each key extends the one before it: a template key is a methodology and two digits, a section
// key adds the section type and two digits, an area key adds the area's code. Area 54 therefore
// ends in 19, its code, not in 54, and area 19, which has no code, gives no key at all. Out of
// range, CodigoMargem and Posicao give empty text, while CodigoLogotipo falls back to the first
// logo.
TEST(PrintVocabulary, KeysAndCodesHaveTheirFormats) {
    struct Case {
        QString obtido;
        const char* esperado;
    } cases[] = {
        {ChaveTemplate("mtdo0000", 0), "mtdo000000"},
        {ChaveTemplate("mtdo0003", 12), "mtdo000312"},
        {ChaveSecao("mtdo000101", kSecaoCapa, 1), "mtdo000101prin000101"},
        {ChaveSecao("mtdo000101", kSecaoPersonalizada, 12), "mtdo000101prin000712"},
        {ChaveArea("mtdo000101prin000101", 1), "mtdo000101prin00010101"},
        {ChaveArea("mtdo000101prin000801", 54), "mtdo000101prin00080119"},
        {ChaveArea("mtdo000101prin000101", 19), ""},
        {CodigoMargem(1), "prcp0001"},
        {CodigoMargem(2), "prcp0002"},
        {CodigoMargem(3), "prcp0003"},
        {CodigoMargem(4), "prcp0004"},
        {CodigoMargem(5), ""},
        {CodigoLogotipo(1), "prcl0001"},
        {CodigoLogotipo(2), "prcl0002"},
        {CodigoLogotipo(7), "prcl0001"},
        {Posicao(1), "01"},
        {Posicao(6), "06"},
        {Posicao(7), ""},
        {ChaveSettingTemplate(1), "03"},
        {ChaveSettingTemplate(2), "03"},
        {ChaveSettingTemplate(3), "06"},
        {ChaveSettingTemplate(4), "07"},
        {ChaveSettingTemplate(5), ""},
        {ChaveSettingTemplate(6), ""},
        {ChaveSettingTemplate(7), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.obtido, QString::fromLatin1(c.esperado));
    // Built up from the start with a two-digit template number: 10 characters for the template, 20
    // with the section, 22 with the area.
    EXPECT_EQ(ChaveArea(ChaveSecao(ChaveTemplate("mtdo0004", 99), kSecaoFolhaRosto, 1), 36).size(),
              kTamanhoChaveArea);
}

TEST(PrintVocabulary, CurrentTemplateKeyIsKeptAsText) {
    mod_Print::DefineTemplateAtual(QStringLiteral("mtdo000005"));
    EXPECT_EQ(mod_Print::RetornaTemplateAtual(), "mtdo000005");
    // The number overload stores the plain digits, without padding or a methodology in front.
    mod_Print::DefineTemplateAtual(12);
    EXPECT_EQ(mod_Print::RetornaTemplateAtual(), "12");
    // The key outlives the test, so it is cleared for whatever runs next in the same process.
    mod_Print::DefineTemplateAtual(QString());
}

} // namespace
