#pragma once

#include <QString>

#include <vector>

// The vocabulary of a study's report configuration: section types, areas, alignments, header
// and footer contents and the key formats. Everything that names a code lives here.
namespace PrintVocabulary {

// AreaImpressao: 1 to 54, one text or format area of one section type.
using AreaImpressao = int;
inline constexpr AreaImpressao kPrimeiraArea = 1;
inline constexpr AreaImpressao kUltimaArea = 54;

struct AreaInfo {
    AreaImpressao area;
    const char* tipoSecao; // TipoSecao code, empty for an area of no section
    const char* codigo;    // 2-digit area code, empty for no area
    bool texto;            // carries a text value as well as a format
};

// The area's entry; nullptr outside 1 to 54.
const AreaInfo* Area(AreaImpressao area);

// The 2-digit code that completes ChaveAreaImpressao, empty for no area.
QString CodigoArea(AreaImpressao area);

// TipoSecao codes.
inline constexpr const char* kSecaoCapa = "prin0001";
inline constexpr const char* kSecaoSumario = "prin0002";
inline constexpr const char* kSecaoIndice = "prin0003";
inline constexpr const char* kSecaoPlanilhas = "prin0004";
inline constexpr const char* kSecaoResultados = "prin0005";
inline constexpr const char* kSecaoAnexos = "prin0006";
inline constexpr const char* kSecaoPersonalizada = "prin0007";
inline constexpr const char* kSecaoFolhaRosto = "prin0008";

struct TipoSecaoInfo {
    const char* codigo;
    const char* titulo; // given at creation; empty where the methodology or the user names it
    int posicaoNova;    // 1-based place in the new-section list; 0 for a type not listed there
};

const std::vector<TipoSecaoInfo>& TiposSecao();

// One entry of the new-section list: the type and the title the new section takes.
struct SecaoPreDefinida {
    QString tipo;
    QString titulo;
};
// The predefined sections a study of CodigoMetodologia iCodigoMetodologia can add, in the
// list's order; without bResultados the results sheet is left out.
std::vector<SecaoPreDefinida> SecoesPreDefinidas(int iCodigoMetodologia, bool bResultados);

// Title a new section of the type gets: the methodology's worksheet title for "prin0004",
// the empty text for a custom section and for an unknown type.
QString TituloSecao(const QString& sTipoSecao, int iCodigoMetodologia);

// The methodology's name in report headers ("HAZOP" for both kinds, "PHA" … "CHECK-LIST") of
// CodigoMetodologia 1 to 7, empty otherwise.
QString SiglaMetodologia(int iCodigoMetodologia);

// The worksheet section's title of CodigoMetodologia 1 to 7, empty otherwise.
QString TituloPlanilhas(int iCodigoMetodologia);

// AlinhamentoArea: 1 to 12, the order of the format dialog's "Alinhamento" menu.
enum class Horizontal { Centro, Justificado, Esquerda, Direita };
enum class Vertical { Inferior, Meio, Superior };

// Each alignment as the two report back-ends take it: the report printer's cell alignment
// (0 left-top … 11 justified-middle) and Word's pair (horizontal 1 left, 2 right, 3 centre,
// 4 justify; vertical 1 top, 2 centre, 3 bottom).
struct AlinhamentoInfo {
    int codigo;
    const char* legenda;
    Horizontal horizontal;
    Vertical vertical;
    int impressora;
    int wordHorizontal;
    int wordVertical;
};

const std::vector<AlinhamentoInfo>& Alinhamentos();
// nullptr outside 1 to 12.
const AlinhamentoInfo* Alinhamento(int codigo);

// ConteudoCabecalhoRodape: "prcr0000" to "prcr0011", numbered by their last two digits.
struct ConteudoInfo {
    int numero;
    const char* codigo;
    const char* legenda;
};

const std::vector<ConteudoInfo>& ConteudosCabecalhoRodape();
// The code of content number 0 to 11, empty otherwise.
QString CodigoConteudo(int numero);
// The number of a content code, -1 when it is none.
int NumeroConteudo(const QString& sCodigo);

// Header and footer positions "01" to "06": header left, middle, right, footer left, middle,
// right.
inline constexpr int kPosicoes = 6;
QString Posicao(int numero);

// Margem 1 top, 2 bottom, 3 left, 4 right: "prcp0001" to "prcp0004"; empty otherwise.
QString CodigoMargem(int iMargem);
// Logo 2 is the contractor's ("prcl0002"); any other number the contracting company's
// ("prcl0001").
QString CodigoLogotipo(int iTipo);

// Key lengths.
inline constexpr int kTamanhoChaveTemplate = 10;
inline constexpr int kTamanhoChaveSecao = 20;
inline constexpr int kTamanhoChaveArea = 22;
// Highest two-digit template sequence within a type key.
inline constexpr int kUltimaSequenciaTemplate = 99;

// ChaveTemplateImpressao: the 8-character type key and the 2-digit sequence.
QString ChaveTemplate(const QString& sTipo, int iSequencia);
// ChaveSecaoImpressao: template key, TipoSecao and the 2-digit sequence within both.
QString ChaveSecao(const QString& sChaveTemplate, const QString& sTipoSecao, int iSequencia);
// ChaveAreaImpressao: section key and area code; empty when the area has no code.
QString ChaveArea(const QString& sChaveSecao, AreaImpressao area);

// Application setting that records the template last applied to a study of the methodology:
// "03" both HAZOP kinds, "06" PHA, "07" FMEA; empty for the others.
QString ChaveSettingTemplate(int iCodigoMetodologia);

} // namespace PrintVocabulary
