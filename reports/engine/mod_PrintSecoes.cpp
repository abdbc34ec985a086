/*
 * Prints a report's cover, summary and custom sections, each through one function for the report
 * printer and another for Word. The cover and summary functions find the first section of their
 * type, take its texts and formats by area number, and draw a one-column table; both summary
 * functions build their rows with the same helper. Custom sections are instead laid out from a
 * stored rich-text body. The flag that says whether the document has begun passes from one custom
 * section to the next, so that the first one uses the page already open.
 */
#include "data/CStr.h"
#include "data/cls_Database.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/engine/mod_PrintRelatorio.h"
#include "reports/word/clsCell.h"
#include "reports/word/clsSection.h"
#include "reports/word/clsTable.h"
#include "reports/word/clsWord.h"

#include <array>
#include <optional>

namespace mod_Print {

namespace {

namespace rp = zk::reportprinter;

// Without a database the result is an empty string, so the tables still get all their rows, with
// blank cells.
QString Campo(cls_Database* db, const char* campo, const char* tabela) {
    return db ? db->GetField(QString::fromLatin1(campo), QString::fromLatin1(tabela), QString())
              : QString();
}

// A one-column table without borders across the printable width (or iLargura twips).
void IniciaTabelaColuna(VSPrinter& vs, int iLinhas, double dLargura) {
    // The table is left open: the caller fills and formats the cells, then calls EndTable.
    vs.StartTable();
    vs.SetTableBorder(0);
    vs.SetTableCell(rp::CellCols, 0, 0, 1);
    vs.SetTableCell(rp::CellRows, 0, 0, iLinhas);
    vs.SetTableCell(rp::CellColWidth, 0, 1, dLargura);
}

} // namespace

QString PrimeiraSecao(const char* tipo) {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db)
        return {};
    // The key breaks ties between sections of equal print order, so repeated runs pick the same
    // one.
    return CStr(PrintDatabases::PrimeiroValor(
        *db,
        QStringLiteral("select prin_pkey from print where prin_tipo_fkey = ? order by "
                       "prin_ordemimpre, prin_pkey"),
        {QString::fromLatin1(tipo)}));
}

void DesenhaTabelaCapa(VSPrinter& vs, const QString& sCapa, const QString (&textos)[3]) {
    // Portrait is set before the printable edges are read, because the table's width is measured
    // from them.
    vs.SetOrientation(0);
    IniciaTabelaColuna(vs, 3, vs.PrintableRight() - vs.PrintableLeft());
    // Row 0 stands for every row: three rows of 4300 twips make 12900, about 22.8 cm.
    vs.SetTableCell(rp::CellRowHeight, 0, 0, 4300);
    for (int linha = 1; linha <= 3; ++linha) {
        vs.SetTableCell(rp::CellText, linha, 1, textos[linha - 1]);
        // The first number is the format area and the second the row; on the cover they coincide,
        // while the summary's rows 1 to 5 use areas 4 to 8.
        FormataCelulaVSP(sCapa, vs, linha, linha, 1);
    }
    vs.EndTable();
}

namespace {

// One row of the summary: text, area and height in twips (0: none on the report printer).
struct LinhaSumario {
    QString texto;
    AreaImpressao area;
    int altura;
};

// Builds the rows for both outputs. Rows 1 and 3 come from the section's configuration, the others
// from the study's data. The address block has six lines whatever is filled in: an empty fax still
// prints its label, and an empty country leaves a blank line.
std::array<LinhaSumario, 5> LinhasSumario(const QString& sSumario) {
    cls_Print print;
    cls_Database* db = PrintDatabases::Estudo();
    const auto dado = [&](const char* campo) { return Campo(db, campo, "dadosusuario"); };
    const QString sQuebra = QStringLiteral("\r\n");
    const QString sEndereco =
        dado("daus_endereco") + sQuebra + dado("daus_cep") + u' ' + dado("daus_cidade") + u' ' +
        dado("daus_uf") + sQuebra + dado("daus_pais") + sQuebra + QStringLiteral("Tel: ") +
        dado("daus_telefone") + sQuebra + QStringLiteral("Fax: ") + dado("daus_fax") + sQuebra +
        QStringLiteral("Email: ") + dado("daus_email");
    return {{{print.GetConfigure(sSumario, 4, 1), 4, 1500},
             {Campo(db, "estu_sumario", "estudo"), 5, 0},
             {print.GetConfigure(sSumario, 6, 1), 6, 1000},
             {dado("daus_Alia"), 7, 500},
             {sEndereco, 8, 3000}}};
}

// A new table without borders at the end of the last section: its section and table numbers.
std::pair<short, short> TabelaWord(clsWord& word, short iLinhas) {
    // Index 0 addresses the whole collection, so its count is also the number of the last element.
    // The table count must be read after Add to give the new table's number.
    const short s = word.Section(0).Count();
    clsTable& t = word.Section(s).Table(0);
    t.Add(iLinhas, 1);
    const short n = t.Count();
    // Word's border code 1 means no line, where the report printer is given 0.
    word.Section(s).Table(n).SetBorder(1);
    return {s, n};
}

void TextoWord(clsWord& word, const QString& sSecao, std::pair<short, short> tabela, int r,
               const QString& sTexto, AreaImpressao area) {
    word.Section(tabela.first).Table(tabela.second).Cell(short(r), 1).SetText(sTexto);
    int linha = r;
    int coluna = 1;
    FormataCelulaWord(sSecao, word, tabela.first, tabela.second, area, linha, coluna);
}

QString TextosCapa(const QString& sCapa, int i) {
    cls_Print print;
    return print.GetConfigure(sCapa, i, 1);
}

} // namespace

void ImprimeSumario(VSPrinter& vs) {
    const QString sSumario = PrimeiraSecao(PrintVocabulary::kSecaoSumario);
    const auto linhas = LinhasSumario(sSumario);
    IniciaTabelaColuna(vs, 5, 9000);
    for (int r = 1; r <= 5; ++r) {
        // Row 2 has height 0 and gets no fixed height here.
        if (linhas[r - 1].altura > 0)
            vs.SetTableCell(rp::CellRowHeight, r, 0, linhas[r - 1].altura);
    }
    for (int r = 1; r <= 5; ++r) {
        vs.SetTableCell(rp::CellText, r, 1, linhas[r - 1].texto);
        FormataCelulaVSP(sSumario, vs, linhas[r - 1].area, r, 1);
    }
    vs.EndTable();
}

void ImprimeSumarioWord(clsWord& word) {
    const QString sSumario = PrimeiraSecao(PrintVocabulary::kSecaoSumario);
    const auto linhas = LinhasSumario(sSumario);
    const auto tabela = TabelaWord(word, 5);
    // Row 2, the study's summary, is 7500 twips high on Word.
    for (int r = 1; r <= 5; ++r) {
        TextoWord(word, sSumario, tabela, r, linhas[r - 1].texto, linhas[r - 1].area);
        // The 0 kept for row 2 is replaced here, since this loop sets a height on every row: 1500
        // + 7500 + 1000 + 500 + 3000 gives 13500 twips in all.
        word.Section(tabela.first)
            .Table(tabela.second)
            .RowHeight(short(r), ConverteMedida(r == 2 ? 7500 : linhas[r - 1].altura));
    }
}

void ImprimeCapa(VSPrinter& vs) {
    const QString sCapa = PrimeiraSecao(PrintVocabulary::kSecaoCapa);
    const QString textos[3] = {TextosCapa(sCapa, 1), TextosCapa(sCapa, 2), TextosCapa(sCapa, 3)};
    DesenhaTabelaCapa(vs, sCapa, textos);
}

void ImprimeCapaWord(clsWord& word) {
    const QString sCapa = PrimeiraSecao(PrintVocabulary::kSecaoCapa);
    const auto tabela = TabelaWord(word, 3);
    // The rows follow the section's height instead of the printer's fixed 4300 twips. A height of
    // 24 gives rows of 7.5, leaving 1.5 free below the table.
    const double altura = word.Section(tabela.first).Height() / 3 - 0.5;
    for (short r = 1; r <= 3; ++r)
        word.Section(tabela.first).Table(tabela.second).RowHeight(r, altura);
    for (int r = 1; r <= 3; ++r)
        TextoWord(word, sCapa, tabela, r, TextosCapa(sCapa, r), r);
}

namespace {

// A custom section's stored body and orientation; none when the section has no row.
struct SecaoCustomizada {
    QString sCorpo;
    bool bRetrato = false;
};

// Also yields none without a database or when the query does not open. A null orientation reads as
// false, hence landscape.
std::optional<SecaoCustomizada> LeSecaoCustomizada(const QString& prinPkey) {
    cls_Database* db = PrintDatabases::Estudo();
    Recordset rst;
    if (!db || !db->OpenRst(rst,
                            QStringLiteral("select prin_rtf, prin_retrato from print where "
                                           "prin_pkey = ?"),
                            {prinPkey}))
        return std::nullopt;
    // The body is the editor's rich text as stored, laid out from memory.
    return SecaoCustomizada{QString::fromUtf8(rst->value(0).toByteArray()), rst->value(1).toBool()};
}

} // namespace

void ImprimeSecaoCustomizada(VSPrinter& vs, const QString& prinPkey, bool& bIniciado,
                             int& iPagina) {
    const auto secao = LeSecaoCustomizada(prinPkey);
    // Leaving before the flag and page number are touched lets the next section still take the
    // first page.
    if (!secao)
        return;
    // The orientation comes before NewPage so that the new page is opened with it.
    vs.SetOrientation(secao->bRetrato ? 0 : 1);
    if (bIniciado)
        vs.NewPage();
    else
        bIniciado = true;
    // Read before the body is written, as a long body moves the current page on: one running from
    // page 5 to 8 is recorded as 5.
    iPagina = vs.CurrentPage();
    vs.WriteRichText(secao->sCorpo);
}

void ImprimeSecaoCustomizadaWord(clsWord& word, const QString& prinPkey, bool& bIniciado,
                                 int& iPagina, QString& sMarcador) {
    const auto secao = LeSecaoCustomizada(prinPkey);
    if (!secao)
        return;
    // Word's codes are 1 for portrait and 2 for landscape, against 0 and 1 on the report printer.
    const int orientacao = secao->bRetrato ? 1 : 2;
    if (bIniciado) {
        // Word keeps orientation per section, so a page break alone could not turn the page.
        word.Section(0).AddSection(orientacao);
    } else {
        // First in the report: the document's first section takes the section's orientation.
        bIniciado = true;
        word.Section(1).SetOrientation(orientacao);
    }
    iPagina = word.PageNumber();
    // Page number and bookmark are both taken before the insertion, while the document still ends
    // where the body will start.
    sMarcador = word.BookmarkPage();
    word.InsertFile(secao->sCorpo, false);
}

} // namespace mod_Print
