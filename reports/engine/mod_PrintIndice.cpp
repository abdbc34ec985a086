/*
 * Builds the index: a title, the listed sections and annexes with their pages, a caption and the
 * table of revisions. AdicionaEntradaIndice appends entries to a list, and ImprimeIndice or
 * ImprimeIndiceWord later writes a filled registry to the report printer or to Word. Both writers
 * make the same four tables in the same order and keep a running number of the last row, which has
 * to advance with each row added. The printer gets plain page numbers, while Word gets references
 * to bookmarks where an entry has one.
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

#include <QDateTime>

#include <cfenv>
#include <cmath>

namespace mod_Print {

namespace {

namespace rp = zk::reportprinter;

// Formats the listed rows: section and annex entries as well as revisions.
constexpr AreaImpressao kAreaLinhas = 18;

void ParagrafosVazios(VSPrinter& vs, int n) {
    for (int i = 0; i < n; ++i)
        vs.AddParagraph(QString());
}

// Callers pass one more than the current row count, so the row goes in at the end.
void AcrescentaLinha(VSPrinter& vs, int n) {
    vs.SetTableCell(rp::CellAddRow, n, 0, n);
}

// One listed entry (title and page, its page centred) and the empty row below it.
void LinhaEntrada(VSPrinter& vs, const QString& sIndice, const EntradaIndice& e, int& r) {
    AcrescentaLinha(vs, r + 1);
    AcrescentaLinha(vs, r + 2);
    vs.SetTableCell(rp::CellText, r + 1, 1, e.titulo);
    vs.SetTableCell(rp::CellText, r + 1, 2, e.pagina);
    FormataCelulaVSP(sIndice, vs, kAreaLinhas, r + 1, 0);
    // Set after the row's format, which would otherwise put the area's alignment back on the page
    // number.
    vs.SetTableCell(rp::CellAlign, r + 1, 2, 1);
    r += 2;
}

struct LinhaRevisao {
    QString numero, descricao, data;
};

// No database, or a query that does not open, gives an empty list, and the table then keeps its
// heading row alone.
QList<LinhaRevisao> Revisoes() {
    QList<LinhaRevisao> linhas;
    cls_Database* db = PrintDatabases::Estudo();
    Recordset rst;
    if (!db || !db->OpenRst(rst, QStringLiteral("select revi_sequen, revi_descri, revi_dtfechado "
                                                "from revisao order by revi_sequen")))
        return linhas;
    for (; !rst->eof(); rst->moveNext()) {
        const QDateTime data = rst->value(2).toDateTime();
        // The number shown is the stored sequence less one, between hyphens: 1 prints as -0- and 3
        // as -2-.
        linhas.push_back(
            {u'-' + QString::number(CStr(rst->value(0)).trimmed().toInt() - 1) + u'-',
             CStr(rst->value(1)),
             data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString()});
    }
    return linhas;
}

// The Word table being written: its cells re-pointed by number on every call.
struct TabelaIndiceWord {
    // Held by reference, so the document must outlive this object. Section and table are kept as
    // numbers and looked up again for each access.
    clsWord& word;
    short s;
    short t;
    QString sIndice;

    clsCell& Cell(int r, int c) { return word.Section(s).Table(t).Cell(short(r), short(c)); }
    // Writes the text, applies the area's format to the cell, then sets the alignment last so that
    // the area's own does not win.
    void Texto(int r, int c, const QString& texto, AreaImpressao area) {
        Cell(r, c).SetText(texto);
        int linha = r;
        int coluna = c;
        FormataCelulaWord(sIndice, word, s, t, area, linha, coluna);
        Cell(r, c).SetAlign(3, 2);
    }
    // Column 0 makes FormataCelulaWord cover every cell of row r.
    void Linha(int r) {
        int linha = r;
        int coluna = 0;
        FormataCelulaWord(sIndice, word, s, t, kAreaLinhas, linha, coluna);
    }
    // r must be the last row on entry and is again on return. Entrada relies on this: with r = 2,
    // adding two rows gives r = 4, its text goes to row 3 and row 4 stays empty.
    void AcrescentaLinhas(int n, int& r) {
        for (int i = 0; i < n; ++i)
            word.Section(s).Table(t).AddRow(0, 0);
        r += n;
    }
    // A listed entry and the empty row after it; its page a reference to its bookmark. The
    // title is aligned as the report printer aligns it: by the entries' area, or with none as
    // that printer's texts.
    void Entrada(const EntradaIndice& e, int& r, const PrintVocabulary::AlinhamentoInfo* titulo) {
        AcrescentaLinhas(2, r);
        Cell(r - 1, 1).SetText(e.titulo);
        // Without a bookmark there is nothing to refer to, so the page number is written as fixed
        // text.
        if (e.marcador.isEmpty())
            Cell(r - 1, 2).SetText(QString::number(e.pagina));
        else
            Cell(r - 1, 2).SetPageReference(e.marcador);
        // The row's format comes first because it may set an alignment in both cells; the title's
        // and the page's alignments are then laid over it.
        Linha(r - 1);
        if (titulo)
            Cell(r - 1, 1).SetAlign(titulo->wordHorizontal, titulo->wordVertical);
        Cell(r - 1, 2).SetAlign(3, 2);
    }
};

// The alignment whose report-printer code is iCodigo (0 to 11); nullptr for none.
const PrintVocabulary::AlinhamentoInfo* AlinhamentoDaImpressora(int iCodigo) {
    for (const PrintVocabulary::AlinhamentoInfo& a : PrintVocabulary::Alinhamentos())
        if (a.impressora == iCodigo)
            return &a;
    return nullptr;
}

} // namespace

// The braces follow the field order of EntradaIndice, which puts the page before the title, unlike
// the parameters.
void AdicionaEntradaIndice(ListaIndice& lista, const QString& titulo, int pagina, bool mostrada,
                           const QString& tipo, const QString& marcador) {
    lista.push_back({pagina, titulo, mostrada, tipo, marcador});
}

// Rounds to a whole number with halves going to the even neighbour: 16.5 gives 16 and 17.5 gives
// 18. The rounding mode is set for the call and put back, so the result does not depend on the
// mode the caller runs in.
double LarguraIndiceWord(double dLarguraSecao) {
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double w = std::nearbyint(dLarguraSecao);
    std::fesetround(modo);
    return w;
}

// Writes the whole index into section iSecao. iAlinhamentoTexto, a report-printer code, matters
// only when the entries' area has no known alignment of its own.
void ImprimeIndiceWord(clsWord& word, short iSecao, const RegistroIndice& registro,
                       int iAlinhamentoTexto) {
    const QString sIndice = PrimeiraSecao(PrintVocabulary::kSecaoIndice);
    FormatoArea linhas;
    FormatoArea::Le(sIndice, kAreaLinhas, linhas);
    // The area's own alignment stays as the row's format gave it.
    const PrintVocabulary::AlinhamentoInfo* alinhamentoTitulo =
        PrintVocabulary::Alinhamento(linhas.alinhamento)
            ? nullptr
            : AlinhamentoDaImpressora(iAlinhamentoTexto);
    cls_Print print;
    const auto texto = [&](AreaImpressao area) { return print.GetConfigure(sIndice, area, 1); };
    const double w = LarguraIndiceWord(word.Section(iSecao).Width());
    const auto paragrafos = [&](int n) {
        for (int i = 0; i < n; ++i)
            word.Section(iSecao).AddParagraph();
    };
    // Adds a table at the end of the section and returns a writer bound to its number, so earlier
    // writers keep pointing at their own tables.
    const auto novaTabela = [&](short linhas, short colunas) {
        clsTable& t = word.Section(iSecao).Table(0);
        t.Add(linhas, colunas);
        return TabelaIndiceWord{word, iSecao, t.Count(), sIndice};
    };

    paragrafos(3);
    TabelaIndiceWord titulo = novaTabela(1, 1);
    word.Section(iSecao).Table(titulo.t).SetBorder(1);
    word.Section(iSecao).Table(titulo.t).ColWidth(1, w);
    titulo.Texto(1, 1, texto(9), 9);
    paragrafos(3);

    TabelaIndiceWord entradas = novaTabela(2, 2);
    word.Section(iSecao).Table(entradas.t).SetBorder(1);
    // A width of 17 splits into 13.6 for the titles and 3.4 for the pages.
    word.Section(iSecao).Table(entradas.t).ColWidth(1, w * 80 / 100);
    word.Section(iSecao).Table(entradas.t).ColWidth(2, w * 20 / 100);
    entradas.Texto(1, 1, texto(10), 10);
    entradas.Texto(1, 2, texto(11), 11);
    // The table starts with two rows, so r is 2 and row 2 stays empty between the headings and the
    // first entry.
    int r = word.Section(iSecao).Table(entradas.t).Rows();
    // Entries not marked as shown stay in the registry but are left out here; annexes are listed
    // without that test.
    for (const EntradaIndice& e : registro.secoes)
        if (e.mostrada)
            entradas.Entrada(e, r, alinhamentoTitulo);
    // The annex caption goes on the second new row and a spacer follows: with r = 6, row 7 is
    // empty, the caption is on row 8, row 9 is empty and the first annex is on row 10.
    entradas.AcrescentaLinhas(2, r);
    entradas.Texto(r, 1, texto(12), 12);
    entradas.AcrescentaLinhas(1, r);
    for (const EntradaIndice& e : registro.anexos)
        entradas.Entrada(e, r, alinhamentoTitulo);
    paragrafos(12);

    TabelaIndiceWord controle = novaTabela(1, 1);
    word.Section(iSecao).Table(controle.t).ColWidth(1, w);
    controle.Texto(1, 1, texto(14), 14);
    paragrafos(1);

    TabelaIndiceWord revisoes = novaTabela(1, 3);
    word.Section(iSecao).Table(revisoes.t).SetBorder(2);
    // Areas 15, 16 and 17 hold the headings for number, description and date.
    for (int c = 1; c <= 3; ++c)
        revisoes.Texto(1, c, texto(14 + c), 14 + c);
    const double larguras[] = {w * 20 / 100, w * 60 / 100, w * 20 / 100};
    for (short c = 1; c <= 3; ++c)
        word.Section(iSecao).Table(revisoes.t).ColWidth(c, larguras[c - 1]);
    r = word.Section(iSecao).Table(revisoes.t).Rows();
    for (const LinhaRevisao& l : Revisoes()) {
        revisoes.AcrescentaLinhas(1, r);
        const QString textos[] = {l.numero, l.descricao, l.data};
        for (int c = 1; c <= 3; ++c)
            revisoes.Cell(r, c).SetText(textos[c - 1]);
        // The row is formatted before its cells are aligned, for the same reason as in Entrada.
        revisoes.Linha(r);
        for (int c = 1; c <= 3; ++c)
            revisoes.Cell(r, c).SetAlign(3, 2);
    }
}

// With bSemRevisoes the last table keeps only its heading row, and the revisions are not queried.
void ImprimeIndice(VSPrinter& vs, const RegistroIndice& registro, bool bSemRevisoes) {
    const QString sIndice = PrimeiraSecao(PrintVocabulary::kSecaoIndice);
    cls_Print print;
    const auto texto = [&](AreaImpressao area) { return print.GetConfigure(sIndice, area, 1); };
    // Cut to a whole number, so the shares below are integer divisions that drop fractions: 9001
    // gives 7200 and 1800.
    const int b = int(vs.PrintableRight() - vs.PrintableLeft());

    ParagrafosVazios(vs, 3);
    vs.StartTable();
    vs.SetTableBorder(0);
    vs.SetTableCell(rp::CellCols, 0, 0, 1);
    vs.SetTableCell(rp::CellRows, 0, 0, 1);
    vs.SetTableCell(rp::CellColWidth, 0, 1, b);
    vs.SetTableCell(rp::CellText, 1, 1, texto(9));
    FormataCelulaVSP(sIndice, vs, 9, 1, 0);
    vs.SetTableCell(rp::CellAlign, 1, 0, 1);
    vs.EndTable();
    ParagrafosVazios(vs, 3);

    vs.StartTable();
    vs.SetFontSize(12);
    vs.SetFontBold(true);
    vs.SetTableBorder(0);
    vs.SetTableCell(rp::CellCols, 0, 0, 2);
    vs.SetTableCell(rp::CellRows, 0, 0, 2);
    vs.SetTableCell(rp::CellColWidth, 0, 1, b * 80 / 100);
    vs.SetTableCell(rp::CellColWidth, 0, 2, b * 20 / 100);
    vs.SetTableCell(rp::CellText, 1, 1, texto(10));
    FormataCelulaVSP(sIndice, vs, 10, 1, 1);
    vs.SetTableCell(rp::CellText, 1, 2, texto(11));
    FormataCelulaVSP(sIndice, vs, 11, 1, 2);
    vs.SetTableCell(rp::CellAlign, 1, 0, 1);
    // Two rows so far, the second left empty under the headings; from here r is the last row, as
    // LinhaEntrada expects.
    int r = vs.TableCell(rp::CellRows, 0, 0).toInt();
    for (const EntradaIndice& e : registro.secoes)
        if (e.mostrada)
            LinhaEntrada(vs, sIndice, e, r);
    AcrescentaLinha(vs, r + 1);
    AcrescentaLinha(vs, r + 2);
    r += 2;
    vs.SetTableCell(rp::CellText, r, 1, texto(12));
    FormataCelulaVSP(sIndice, vs, 12, r, 1);
    vs.SetTableCell(rp::CellAlign, r, 0, 1);
    AcrescentaLinha(vs, r + 1);
    r += 1;
    for (const EntradaIndice& e : registro.anexos)
        LinhaEntrada(vs, sIndice, e, r);
    vs.SetTableCell(31, 0, 2, 1);
    vs.EndTable();
    ParagrafosVazios(vs, 12);

    vs.StartTable();
    vs.SetTableBorder(7);
    vs.SetTableCell(rp::CellCols, 0, 0, 1);
    vs.SetTableCell(rp::CellRows, 0, 0, 1);
    vs.SetFontSize(11);
    vs.SetFontBold(true);
    vs.SetTableCell(rp::CellColWidth, 0, 1, b);
    vs.SetTableCell(rp::CellRowHeight, 1, 0, 450);
    vs.SetTableCell(rp::CellText, 1, 1, texto(14));
    FormataCelulaVSP(sIndice, vs, 14, 1, 1);
    // Comes after the area's format, so this caption is bold whatever area 14 says.
    vs.SetTableCell(rp::CellFontBold, 1, 1, true);
    vs.SetTableCell(rp::CellAlign, 1, 0, 7);
    vs.EndTable();
    ParagrafosVazios(vs, 1);

    vs.StartTable();
    vs.SetTableBorder(7);
    vs.SetTableCell(rp::CellCols, 0, 0, 3);
    vs.SetTableCell(rp::CellRows, 0, 0, 1);
    vs.SetFontSize(12);
    vs.SetFontBold(true);
    for (int c = 1; c <= 3; ++c) {
        vs.SetTableCell(rp::CellText, 1, c, texto(14 + c));
        FormataCelulaVSP(sIndice, vs, 14 + c, 1, c);
    }
    vs.SetTableCell(rp::CellColWidth, 0, 1, b * 20 / 100);
    vs.SetTableCell(rp::CellColWidth, 0, 2, b * 60 / 100);
    vs.SetTableCell(rp::CellColWidth, 0, 3, b * 20 / 100);
    vs.SetTableCell(rp::CellAlign, 1, 0, 1);
    if (!bSemRevisoes) {
        // Row 1 is the heading, so the first revision goes to row 2.
        r = 1;
        for (const LinhaRevisao& l : Revisoes()) {
            AcrescentaLinha(vs, ++r);
            vs.SetTableCell(rp::CellText, r, 1, l.numero);
            vs.SetTableCell(rp::CellText, r, 2, l.descricao);
            vs.SetTableCell(rp::CellText, r, 3, l.data);
            FormataCelulaVSP(sIndice, vs, kAreaLinhas, r, 0);
            vs.SetTableCell(rp::CellAlign, r, 0, 1);
        }
    }
    vs.EndTable();
}

} // namespace mod_Print
