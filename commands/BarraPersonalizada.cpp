/*
 * Resolves a methodology code or editor name to a row of a constant table, then reads from that
 * row the template key or the words of the other methodologies. Such a word list goes with a menu
 * name into the substring test, which tells whether the command is to be left out. An unknown
 * methodology gives an empty key and an empty list, and an empty list leaves nothing out. Nothing
 * here changes state, so the calls need no order.
 */
#include "commands/BarraPersonalizada.h"

namespace {

// Rows are grouped by icon, not sorted by code (23 stands before 22), so a search can't rely on
// their order.
constexpr IconeOperacaoDef kIcones[] = {
    {0, "CLOSE"},       {1, "NEW"},         {2, "OPEN"},           {3, "SAVE"},
    {4, "SAVE"},        {7, "PRINT"},       {8, "EXIT"},           {20, "CUT"},
    {21, "COPY"},       {23, "COPY"},       {22, "PASTE"},         {24, "PASTE"},
    {25, "FIND"},       {41, "TREEVIEW"},   {82, "CLASSIFICACAO"}, {83, "MEMBROS"},
    {87, "GUIAS"},      {99, "GUIAS"},      {153, "GUIAS"},        {89, "CAUSAS"},
    {92, "CAUSAS"},     {100, "CAUSAS"},    {103, "CAUSAS"},       {154, "CAUSAS"},
    {160, "CAUSAS"},    {165, "CAUSAS"},    {90, "EVENTOS"},       {93, "EVENTOS"},
    {101, "EVENTOS"},   {104, "EVENTOS"},   {119, "EVENTOS"},      {155, "EVENTOS"},
    {161, "EVENTOS"},   {91, "PERIGOPHA"},  {102, "PERIGOPHA"},    {157, "PERIGOPHA"},
    {158, "PERIGOPHA"}, {159, "PERIGOPHA"}, {94, "FATORES"},       {96, "NOVO"},
    {98, "REMOVER"},    {105, "REMANEJAR"}, {106, "CONTEUDO"},     {110, "MODOS"},
    {164, "MODOS"},     {111, "CATEGORIA"},
};

struct MetodologiaBarraDef {
    int codigo;
    const char* nome;    // as the editor names it
    const char* chave;   // template key
    const char* palavra; // the word its menu item names carry
};

constexpr MetodologiaBarraDef kMetodologias[] = {
    {1, "HAZOP", "mtdo0000", "HAZOP"},
    {2, "HAZOP", "mtdo0000", "HAZOP"},
    {3, "PHA", "mtdo0003", "PHA"},
    {4, "FMEA", "mtdo0004", "FMEA"},
    {5, "HACCP", "mtdo0005", "HACCP"},
    {6, "WHAT-IF", "mtdo0006", "WHATIF"},
    {7, "CHECK-LIST", "mtdo0007", "CHECKLIST"},
};

const MetodologiaBarraDef* PorCodigo(int codigo) {
    for (const auto& m : kMetodologias)
        if (m.codigo == codigo)
            return &m;
    return nullptr;
}

// The match is exact and case-sensitive: "WHAT-IF" finds row 6, "WHATIF" finds nothing. "HAZOP"
// stops at code 1, which carries the same key and word as code 2.
const MetodologiaBarraDef* PorNome(const QString& nome) {
    for (const auto& m : kMetodologias)
        if (nome == QLatin1String(m.nome))
            return &m;
    return nullptr;
}

// The words of every methodology but the given one's.
QStringList OutrasPalavras(const MetodologiaBarraDef* propria, bool comCheckList) {
    QStringList palavras;
    for (const auto& m : kMetodologias) {
        const QString palavra = QLatin1String(m.palavra);
        // Compares words, not rows: HAZOP fills two rows, so code 2 would otherwise exclude its
        // own commands through row 1.
        if (palavras.contains(palavra) || (propria && palavra == QLatin1String(propria->palavra)))
            continue;
        // For PHA the band gets HAZOP, FMEA, HACCP and WHATIF; the tree gets CHECKLIST as well.
        if (!comCheckList && palavra == u"CHECKLIST")
            continue;
        palavras << palavra;
    }
    return palavras;
}

} // namespace

std::span<const IconeOperacaoDef> IconesOperacao() {
    return kIcones;
}

QString ChaveBarraPorCodigo(int Metodologia) {
    const auto* m = PorCodigo(Metodologia);
    return m ? QLatin1String(m->chave) : QString();
}

QString ChaveBarraPorNome(const QString& Metodologia) {
    const auto* m = PorNome(Metodologia);
    return m ? QLatin1String(m->chave) : QString();
}

QStringList PalavrasForaDaBarra(int Metodologia) {
    const auto* m = PorCodigo(Metodologia);
    // A CHECK-LIST study keeps every shown row of its key; the band of the others never looks
    // for the CHECK-LIST word.
    if (!m || m->codigo == 7)
        return {};
    return OutrasPalavras(m, false);
}

QStringList PalavrasForaDaArvore(const QString& Metodologia) {
    const auto* m = PorNome(Metodologia);
    if (!m)
        return {};
    return OutrasPalavras(m, true);
}

// An empty string among the words would match every name.
bool ContemPalavra(const QString& sNome, const QStringList& palavras) {
    for (const QString& p : palavras)
        if (sNome.contains(p, Qt::CaseInsensitive))
            return true;
    return false;
}

// Only these three sizes match; 20 gives 0, not a value in between. At 96 dpi a pixel is 15 twips,
// so 330 is 22 pixels for a 16-pixel image.
int AlturaMinimaBandaTwips(int tamanhoPixels) {
    switch (tamanhoPixels) {
    case 16:
        return 330;
    case 24:
        return 445;
    case 32:
        return 660;
    default:
        return 0;
    }
}

QString ChaveBotaoOperacao(int iOperacao) {
    return QStringLiteral("Op") + QString::number(iOperacao);
}
