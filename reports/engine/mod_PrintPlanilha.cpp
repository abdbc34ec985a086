/*
 * Prints a sector's items as a table in one of two variants, the worksheet or the results table,
 * on the report printer or in Word. ImprimeTabela reads the accepted columns and the items from
 * the study database, registers the column keys in gColunasImpressas and lets a Planilha write the
 * heading, a row per item and the closing formats. Cells find their column through
 * RetornaPosicaoColuna, so the keys must be registered in printing order before any row is
 * written. That list is shared by the whole program and cleared at the start of each table. A
 * false result means the user's cancellation stopped the rows.
 */
#include "data/CStr.h"
#include "data/CorRevisao.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/config/FormatoArea.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/PrintDatabases.h"
#include "reports/engine/mod_PrintRelatorio.h"
#include "reports/word/clsCell.h"
#include "reports/word/clsSection.h"
#include "reports/word/clsTable.h"
#include "reports/word/clsWord.h"

#include <optional>
#include <vector>

namespace mod_Print {

namespace {

namespace rp = zk::reportprinter;

// Which printed columns enter a worksheet table: every methodology leaves the results-only
// pair out but Check-List, whose follow-up pair it is. No other code prints any column.
constexpr struct {
    int codigo;
    // True lets the Resultado1 and Resultado2 columns into the worksheet; ColunaAceita refuses
    // them for the other codes.
    bool parResultados;
} kColunasAceitas[] = {{1, false}, {2, false}, {3, false}, {4, false},
                       {5, false}, {6, false}, {7, true}};

// Keys of the table being printed, where a key's place plus one is its column number.
// ImprimeTabela clears and refills it, so two tables cannot be written at the same time.
QStringList gColunasImpressas;

struct Coluna {
    QString chave;
    QString legenda;
    std::optional<double> largura; // cm; none leaves the back-end's own
};

struct Celula {
    // Key of the study column the text belongs to. Cells of columns that are not printed are read
    // too and skipped when the row is written.
    QString coluna;
    QString texto;
    std::optional<QString> anterior; // the previous revision's text, none without a cell
};

struct ItemImpresso {
    QString numero;
    bool excluido = false;
    // The item this one came from in the previous revision. Its key leads to the earlier cell
    // texts, and its number goes into the text printed for a deleted item.
    QString chaveAnterior;
    QString numeroAnterior;
    QList<Celula> celulas;
};

// The printed columns of the study in their order, those the table accepts.
QList<Coluna> Colunas(cls_Database& db, bool bResultados) {
    QList<Coluna> colunas;
    Recordset rst;
    // Both queries return key, caption and width in the same positions, so one loop reads either.
    const QString sql =
        bResultados
            ? QStringLiteral("select esco_pkey, esco_descri, prcr_tama from estudocoluna inner "
                             "join print_ColunasResultados on "
                             "print_ColunasResultados.prcr_esco_fkey = estudocoluna.esco_pkey "
                             "where prcr_imprime = 1 order by esco_sequen")
            : QStringLiteral("select esco_pkey, esco_descri, prco_tama from estudocoluna inner "
                             "join print_colunas on print_colunas.prco_esco_fkey = "
                             "estudocoluna.esco_pkey where prco_imprime = 1 order by "
                             "esco_sequen");
    if (!db.OpenRst(rst, sql))
        return colunas;
    // Code 0 stands for no open study. Neither filter knows it, so no column passes and no table
    // is printed.
    const int codigo = gEstudo ? gEstudo->EstudoAtual() : 0;
    for (; !rst->eof(); rst->moveNext()) {
        const QString chave = CStr(rst->value(0));
        if (bResultados ? !ColunaResultado(chave, codigo) : !ColunaAceita(chave, codigo))
            continue;
        Coluna c{chave, CStr(rst->value(1)), std::nullopt};
        bool ok = false;
        // A width that is null, not a number, zero or negative counts as not given.
        const double cm = rst->value(2).toDouble(&ok);
        if (!rst->value(2).isNull() && ok && cm > 0)
            c.largura = cm;
        colunas.push_back(c);
    }
    return colunas;
}

// The sector's items of the revision in worksheet order, one per key, each with its cells: one
// query. With revision control also the same cells of the previous revision, read as the grid
// reads them (one more query).
QList<ItemImpresso> Itens(cls_Database& db, const QString& sSetor, const QString& sRevisao,
                          bool bControle) {
    QList<ItemImpresso> itens;
    Recordset rst;
    // The left join on the contents gives one row per cell, and a single row with null cell
    // columns for an item that has none. Deleted items are read only under revision control;
    // without it they do not appear at all.
    const QString sql =
        QStringLiteral("select i.item_pkey, i.item_descri, i.item_excluido, i.item_revi_item_fkey, "
                       "a.item_descri, c.itco_esco_fkey, c.itco_descri "
                       "from item i left join item a on a.item_pkey = i.item_revi_item_fkey "
                       "left join itemconteudo c on c.itco_item_fkey = i.item_pkey "
                       "where i.item_seto_fkey = ? and i.item_revi_fkey = ? ") +
        (bControle ? QString() : QStringLiteral("and i.item_excluido = 0 ")) +
        QStringLiteral("order by i.item_posicao, i.item_pkey");
    if (!db.OpenRst(rst, sql, {sSetor, sRevisao}))
        return itens;
    // Grouping compares each row with the one before, which works because the order ends in the
    // item key and keeps an item's rows together. An item with three cells gives three rows but
    // one ItemImpresso. Drop the key from the order and items sharing a position could interleave
    // and be printed more than once.
    QString chaveAtual;
    for (; !rst->eof(); rst->moveNext()) {
        const QString chave = CStr(rst->value(0));
        // Rows by item, not by number: two items of one number keep two rows.
        if (itens.isEmpty() || chave.compare(chaveAtual, Qt::CaseInsensitive) != 0) {
            chaveAtual = chave;
            itens.push_back({CStr(rst->value(1)),
                             rst->value(2).toBool(),
                             CStr(rst->value(3)),
                             CStr(rst->value(4)),
                             {}});
        }
        // A null column key is the left join's row for an item without contents; the item is kept,
        // with no cells.
        if (!rst->value(5).isNull())
            itens.back().celulas.push_back(
                {CStr(rst->value(5)), CStr(rst->value(6)), std::nullopt});
    }
    rst->close();
    if (!bControle)
        return itens;
    // Deleted items print a fixed text in place of their cells, and items without cells have
    // nothing to compare, so neither needs its earlier contents loaded.
    QStringList anteriores;
    for (const ItemImpresso& item : itens)
        if (!item.excluido && !item.celulas.isEmpty())
            anteriores << item.chaveAnterior;
    mod_Generic::ConteudoAnterior anterior;
    // If loading fails, the items still print; their cells just carry no previous text.
    if (!anterior.Carrega(db, anteriores))
        return itens;
    // The earlier text is looked up by the previous item's key joined to the column key.
    for (ItemImpresso& item : itens)
        for (Celula& c : item.celulas)
            c.anterior = anterior.Texto(item.chaveAnterior + c.coluna);
    return itens;
}

// The colour of a printed cell under revision control.
QString CorCelula(const QString& sRevisao, const ItemImpresso& item, const Celula& c) {
    // CorBranco stands in when the comparison gives no colour, so under revision control each
    // printed cell gets an explicit background.
    return mod_Generic::CorAlteracaoCelula(sRevisao, QString(), false, item.chaveAnterior,
                                           c.anterior, c.texto)
        .value_or(mod_Generic::CorBranco);
}

// What tells the worksheet from the results table: its areas and its few back-end rules.
struct Modelo {
    AreaImpressao cabecalho;
    AreaImpressao itens;
    bool resultados;
};
constexpr Modelo kPlanilha{23, 24, false};
constexpr Modelo kResultados{31, 32, true};

// Writes one table to one output. Imprime is the only entry: it loads the two area formats, writes
// the heading, then the rows, then the closing formats, and the private methods count on that
// order. An object serves a single table.
class Planilha {
public:
    Planilha(const Modelo& modelo, Saida saida, const QString& sSecao, const QString& sRevisao,
             bool bControle, ProgressoRelatorio* progresso)
        : modelo_(modelo), saida_(saida), sSecao_(sSecao), sRevisao_(sRevisao),
          bControle_(bControle), progresso_(progresso) {}

    bool Imprime(const QList<Coluna>& colunas, const QList<ItemImpresso>& itens);

private:
    // Without a progress object printing cannot be cancelled.
    bool Parar() { return progresso_ && progresso_->Cancelada(); }
    int Codigo() const { return gEstudo ? gEstudo->EstudoAtual() : 0; }
    // The heading's alignment stands in only when the item area has none set. The result can still
    // be nullptr, which the callers check.
    const PrintVocabulary::AlinhamentoInfo* AlinhamentoItens() const {
        return PrintVocabulary::Alinhamento(itens_.alinhamento ? itens_.alinhamento
                                                               : cabecalho_.alinhamento);
    }
    void CabecalhoVSP(const QList<Coluna>& colunas);
    void CabecalhoWord(const QList<Coluna>& colunas);
    void LinhaVSP(int x, const ItemImpresso& item, int nColunas);
    void LinhaWord(int x, const ItemImpresso& item, int nColunas);
    void FonteLinhaWord(int x, int ultimaCelula);
    void FechaVSP(int nColunas);
    void FechaWord();
    // Looks the table up by number on each call. Valid only for Word and only after CabecalhoWord
    // has set s_ and t_.
    clsTable& Tabela() { return saida_.word->Section(s_).Table(t_); }

    Modelo modelo_;
    Saida saida_;
    QString sSecao_;
    QString sRevisao_;
    bool bControle_;
    ProgressoRelatorio* progresso_;
    // Both formats are loaded by Imprime before the heading is written, since AlinhamentoItens may
    // need either.
    FormatoArea cabecalho_;
    FormatoArea itens_;
    short s_ = 0;
    short t_ = 0;
};

// Opens the table with its heading row alone; LinhaVSP adds the rows and FechaVSP closes it.
void Planilha::CabecalhoVSP(const QList<Coluna>& colunas) {
    VSPrinter& vs = *saida_.vs;
    if (!modelo_.resultados)
        vs.SetTextAlign(1);
    vs.StartTable();
    vs.SetTableBorder(7);
    vs.SetTableCell(rp::CellCols, 0, 0, int(colunas.size()));
    vs.SetTableCell(rp::CellRows, 0, 0, 1);
    vs.SetTableCell(rp::CellHeading, !modelo_.resultados && Codigo() == 3 ? 0 : 1, 0, true);
    const auto* a = PrintVocabulary::Alinhamento(cabecalho_.alinhamento);
    for (int p = 1; p <= colunas.size(); ++p) {
        const Coluna& c = colunas[p - 1];
        vs.SetTableCell(rp::CellText, 1, p, c.legenda);
        // Without a width the printer keeps its own for the column. With one, the number goes
        // through MedidaCentimetros twice: first to text, then to the form the printer takes.
        if (c.largura)
            vs.SetTableCell(
                rp::CellColWidth, 0, p,
                MedidaCentimetros::TextoImpressora(MedidaCentimetros::Texto(*c.largura)));
        if (modelo_.resultados) {
            vs.SetTableCell(rp::CellAlign, 1, p, 1);
            continue;
        }
        FormataCelulaVSP(sSecao_, vs, modelo_.cabecalho, 1, 0);
        vs.SetTableCell(rp::CellAlign, 1, p, a ? a->impressora : 0);
    }
    // The results heading is formatted once for the whole row, and the alignment follows because
    // the area's format may have changed it.
    if (modelo_.resultados) {
        FormataCelulaVSP(sSecao_, vs, modelo_.cabecalho, 1, 0);
        vs.SetTableCell(rp::CellAlign, 1, 0, 1);
    }
}

// Creates a one-row table in the last section and records its section and table numbers, which
// Tabela uses for everything that follows.
void Planilha::CabecalhoWord(const QList<Coluna>& colunas) {
    clsWord& word = *saida_.word;
    s_ = word.Section(0).Count();
    word.Section(s_).Table(0).Add(1, short(colunas.size()));
    t_ = word.Section(s_).Table(0).Count();
    if (modelo_.resultados)
        Tabela().SetAlign(3);
    Tabela().RepeatHeading(1);
    if (!modelo_.resultados)
        Tabela().SetBorder(2);
    for (int p = 1; p <= colunas.size(); ++p) {
        const Coluna& c = colunas[p - 1];
        Tabela().Cell(1, short(p)).SetText(c.legenda);
        if (c.largura)
            Tabela().ColWidth(short(p), *c.largura);
        Tabela().Cell(1, short(p)).SetAlign(3, 1);
    }
    // The worksheet's heading waits for FechaWord to get its area's format, after the item format
    // has been laid over the table.
    if (!modelo_.resultados)
        return;
    // The heading row as high as its text, as the report printer makes it, whatever the
    // methodology: a taller one, repeated on every page, would break the pages elsewhere.
    int r = 1;
    int c = 0;
    FormataCelulaWord(sSecao_, word, s_, t_, modelo_.cabecalho, r, c);
}

// x is the row in the table, 2 for the first item. The row is formatted first; number, texts,
// alignments and revision colours then go on top of that format.
void Planilha::LinhaVSP(int x, const ItemImpresso& item, int nColunas) {
    VSPrinter& vs = *saida_.vs;
    vs.SetTableCell(rp::CellAddRow, x, 0, x);
    // The results row whole; the worksheet's but the item number's column.
    if (modelo_.resultados)
        FormataCelulaVSP(sSecao_, vs, modelo_.itens, x, 0);
    else
        for (int c = 2; c <= nColunas; ++c)
            FormataCelulaVSP(sSecao_, vs, modelo_.itens, x, c);
    // The number comes from the item record, not from its cells. It goes under the Campo1 column
    // when that is printed, and the loop below skips a cell of that column so as not to overwrite
    // it.
    const QString sNumero = ChaveColuna(PapelColuna::Campo1);
    const int cNumero = RetornaPosicaoColuna(sNumero);
    if (cNumero) {
        vs.SetTableCell(rp::CellText, x, cNumero, item.numero);
        vs.SetTableCell(rp::CellAlign, x, cNumero, 1);
    }
    if (item.excluido) {
        // The text runs across every column but the item number's, or fills the only one.
        const int c = nColunas > 1 ? 2 : 1;
        // With five columns the text starts in column 2 and spans four; with a single column it
        // starts in column 1 and spans one.
        vs.SetTableCell(rp::CellColSpan, x, c, nColunas - c + 1);
        vs.SetTableCell(rp::CellText, x, c, mod_Generic::TextoItemExcluido(item.numeroAnterior));
        vs.SetTableCell(rp::CellBackColor, x, c, mod_Generic::CorItemExcluido);
        return;
    }
    const auto* a = AlinhamentoItens();
    for (const Celula& cel : item.celulas) {
        const int c = RetornaPosicaoColuna(cel.coluna);
        // Position 0 means the column is not part of this table.
        if (c == 0 || cel.coluna == sNumero)
            continue;
        vs.SetTableCell(rp::CellText, x, c, cel.texto);
        vs.SetTableCell(rp::CellAlign, x, c, modelo_.resultados ? 0 : a ? a->impressora : 0);
        // The colour is set after the row's format, whose own background it must replace.
        if (bControle_)
            vs.SetTableCell(rp::CellBackColor, x, c, CorCelula(sRevisao_, item, cel));
    }
}

void Planilha::LinhaWord(int x, const ItemImpresso& item, int nColunas) {
    // Laid out like the heading row: every column, and no colour of the row above.
    Tabela().AddRow(0, 1);
    const auto* a = AlinhamentoItens();
    const bool bPha = !modelo_.resultados && Codigo() == 3;
    // In the results both kinds of cell have fixed alignments. In the worksheet the area's
    // alignment goes to the number, and under code 3 to every cell; the other codes give their
    // texts a fixed one. When the area's alignment is needed but unknown, the cell stays as AddRow
    // left it.
    const auto alinha = [&](short c, bool bNumero) {
        if (modelo_.resultados)
            Tabela().Cell(short(x), c).SetAlign(bNumero ? 3 : 1, 1);
        else if ((bPha || bNumero) && a)
            Tabela().Cell(short(x), c).SetAlign(a->wordHorizontal, a->wordVertical);
        else if (!bPha && !bNumero)
            Tabela().Cell(short(x), c).SetAlign(1, 1);
    };
    const QString sNumero = ChaveColuna(PapelColuna::Campo1);
    if (const int c = RetornaPosicaoColuna(sNumero)) {
        Tabela().Cell(short(x), short(c)).SetText(item.numero);
        alinha(short(c), true);
    }
    if (item.excluido) {
        const short c = nColunas > 1 ? 2 : 1;
        Tabela().Cell(short(x), c).SetText(mod_Generic::TextoItemExcluido(item.numeroAnterior));
        // Two columns leave the cell only itself to merge with: nothing to merge.
        if (nColunas > c)
            Tabela().Cell(short(x), c).MergeCell(short(x), short(nColunas));
        Tabela().Cell(short(x), c).BackColor(mod_Generic::CorItemExcluido, 6);
        Tabela().Cell(short(x), c).SetAlign(3, 2);
        // The merge leaves c as the row's last cell, so the font stops there.
        FonteLinhaWord(x, c);
        return;
    }
    for (const Celula& cel : item.celulas) {
        const int c = RetornaPosicaoColuna(cel.coluna);
        if (c == 0 || cel.coluna == sNumero)
            continue;
        Tabela().Cell(short(x), short(c)).SetText(cel.texto);
        alinha(short(c), false);
        if (bControle_) {
            const QString cor = CorCelula(sRevisao_, item, cel);
            const int indice = cor == mod_Generic::CorItemNovo           ? 4
                               : cor == mod_Generic::CorConteudoAlterado ? 7
                                                                         : 0;
            Tabela().Cell(short(x), short(c)).BackColor(cor, indice);
        }
    }
    FonteLinhaWord(x, nColunas);
}

// The report printer formats each item row as it adds it: the worksheet's columns but the
// first, every column of the results. Word's closing format covers the same cells but the
// results' item number, and with revision control there is none (it would cover the revision
// colours): those cells take the item area's font here, so that their lines, and the pages,
// are the same.
void Planilha::FonteLinhaWord(int x, int ultimaCelula) {
    if (!bControle_ && !modelo_.resultados)
        return;
    for (int c = modelo_.resultados ? 1 : 2; c <= ultimaCelula; ++c)
        FonteCelulaWord(*saida_.word, s_, t_, x, c, itens_);
}

// Column formats cover the heading row as well, so the heading's area is applied again at the end.
// They are skipped under revision control because the item area's background would replace the
// revision colours. The first column's alignment is set after the worksheet's loop, which includes
// that column; the results' loop starts at 2 and cannot disturb it.
void Planilha::FechaVSP(int nColunas) {
    VSPrinter& vs = *saida_.vs;
    if (modelo_.resultados)
        vs.SetTableCell(rp::CellAlign, 0, 1, 1);
    if (!bControle_)
        for (int c = modelo_.resultados ? 2 : 1; c <= nColunas; ++c)
            FormataCelulaVSP(sSecao_, vs, modelo_.itens, 0, c);
    if (!modelo_.resultados)
        vs.SetTableCell(rp::CellAlign, 0, 1, 1);
    FormataCelulaVSP(sSecao_, vs, modelo_.cabecalho, 1, 0);
    vs.EndTable();
}

// Lays the item format over the table first and the heading format over row 1 last, as FechaVSP
// does. With revision control the item format is left out to keep the cell colours.
void Planilha::FechaWord() {
    clsWord& word = *saida_.word;
    if (modelo_.resultados) {
        if (!bControle_)
            for (int c = 2; c <= Tabela().Cols(); ++c) {
                // Fresh variables for each column, because FormataCelulaWord counts through the
                // zero one: after a ten-row table r would be 11, and the next call would format a
                // single cell.
                int r = 0;
                int col = c;
                FormataCelulaWord(sSecao_, word, s_, t_, modelo_.itens, r, col);
            }
        int r = 1;
        int c = 0;
        FormataCelulaWord(sSecao_, word, s_, t_, modelo_.cabecalho, r, c);
        Tabela().SetBorder(2);
        return;
    }
    if (!bControle_) {
        int r = 0;
        int c = 0;
        // Row and column 0 format the whole table, first column included, so the item numbers are
        // aligned again just below, from row 2 on.
        FormataCelulaWord(sSecao_, word, s_, t_, modelo_.itens, r, c);
        for (short linha = 2; linha <= Tabela().Rows(); ++linha)
            Tabela().Cell(linha, 1).SetAlign(3, 1);
        Tabela().SetBorder(2);
    }
    const int n = Tabela().Cols();
    for (int c = 1; c <= n; ++c) {
        int r = 1;
        int col = c;
        FormataCelulaWord(sSecao_, word, s_, t_, modelo_.cabecalho, r, col);
    }
}

// With no items the heading and closing formats are still written and the result is true.
// Cancellation is tested before each row, so a row is never left half written, and it skips the
// closing formats.
bool Planilha::Imprime(const QList<Coluna>& colunas, const QList<ItemImpresso>& itens) {
    FormatoArea::Le(sSecao_, modelo_.cabecalho, cabecalho_);
    FormatoArea::Le(sSecao_, modelo_.itens, itens_);
    if (saida_.word)
        CabecalhoWord(colunas);
    else
        CabecalhoVSP(colunas);
    const int n = int(colunas.size());
    // Row 1 is the heading; x moves on before each item, so the first one is written on row 2.
    int x = 1;
    for (const ItemImpresso& item : itens) {
        if (Parar())
            return false;
        ++x;
        if (saida_.word)
            LinhaWord(x, item, n);
        else
            LinhaVSP(x, item, n);
    }
    if (saida_.word)
        FechaWord();
    else
        FechaVSP(n);
    return true;
}

// The results roles of each methodology, in the order the results-sheet editor lists them.
struct ColunasResultadoMetodologia {
    int codigo;
    std::vector<PapelColuna> papeis;
};
// Built on the first call and kept. ColunaResultado only tests whether a role is listed; the order
// of the printed columns comes from esco_sequen in Colunas.
const std::vector<ColunasResultadoMetodologia>& TabelaColunasResultado() {
    using P = PapelColuna;
    static const std::vector<ColunasResultadoMetodologia> t = {
        {1, {P::Campo1, P::Campo2, P::Auxiliar04, P::Resultado1, P::Resultado2}},
        {2, {P::Campo1, P::Campo2, P::Auxiliar04, P::Resultado1, P::Resultado2}},
        {3,
         {P::Campo1, P::Auxiliar05, P::Auxiliar04, P::Resultado1, P::Resultado2, P::Auxiliar01,
          P::Auxiliar06}},
        {4, {P::Campo1, P::Auxiliar07, P::Auxiliar04, P::Resultado1, P::Resultado2}},
        {5, {P::Campo1, P::Campo2, P::Auxiliar16, P::Auxiliar04, P::Resultado1, P::Resultado2}},
        {6, {P::Campo1, P::Campo2, P::Auxiliar18, P::Auxiliar04, P::Resultado1, P::Resultado2}},
        {7, {P::Campo1, P::Campo2, P::Auxiliar22, P::Resultado1, P::Resultado2}},
    };
    return t;
}

// Word's insertion point in a font for as long as this lives, then in the one it had.
class FonteNaSelecao {
public:
    // The old font is saved in the initialiser list, before SetFont replaces it in the body.
    FonteNaSelecao(clsWord& word, const FormatoArea& f)
        : word_(word), antes_(word.SelectionFont()) {
        word.SetFont(f.fontName, TamanhoFonteWord(f.fontSize), f.bold, f.underline, f.strikethrough,
                     f.foreColor);
    }
    // Runs on every way out of the scope, an early return or an exception included.
    ~FonteNaSelecao() { word_.SetSelectionFont(antes_); }
    // A copy would put the old font back a second time, possibly after others had changed it.
    FonteNaSelecao(const FonteNaSelecao&) = delete;
    FonteNaSelecao& operator=(const FonteNaSelecao&) = delete;

private:
    clsWord& word_;
    zk::word::Font antes_;
};

// The sector's name and reference documents above its results table.
void CabecalhoSetor(Saida saida, const QString& sSecao, const QString& sSetor, double dTotal) {
    cls_Database* db = PrintDatabases::Estudo();
    QString sNome;
    QString sDocumentos;
    Recordset rst;
    // If the query does not open, the value cells stay blank and the table prints with its two
    // captions.
    if (db && db->OpenRst(rst,
                          QStringLiteral("select seto_descri, seto_docrefe from setor where "
                                         "seto_pkey = ?"),
                          {sSetor})) {
        sNome = CStr(rst->value(0));
        sDocumentos = CStr(rst->value(1));
    }
    const QString textos[3][2] = {{QStringLiteral("SETOR:"), sNome},
                                  {QString(), QString()},
                                  {QStringLiteral("DOC. REFERÊNCIA:"), sDocumentos}};
    if (saida.word) {
        clsWord& word = *saida.word;
        // The report printer writes what no area formats here (the values, the empty row and
        // the two blank lines) in its document's font; so does Word, that the results begin as
        // far down the page.
        const FonteNaSelecao fonte(word, FonteDocumentoImpressora());
        const short s = word.Section(0).Count();
        word.Section(s).Table(0).Add(3, 2);
        const short t = word.Section(s).Table(0).Count();
        word.Section(s).Table(t).SetBorder(2);
        // Row r takes textos[r - 1], so rows 1 and 3 carry the text and row 2 stays empty. Only
        // the caption in column 1 gets the heading area's format.
        for (int r : {1, 3}) {
            word.Section(s).Table(t).Cell(short(r), 1).SetText(textos[r - 1][0]);
            word.Section(s).Table(t).Cell(short(r), 2).SetText(textos[r - 1][1]);
            int linha = r;
            int coluna = 1;
            FormataCelulaWord(sSecao, word, s, t, kResultados.cabecalho, linha, coluna);
        }
        for (int c : {1, 2})
            FonteCelulaWord(word, s, t, 2, c, FonteDocumentoImpressora());
        // The captions take 5 cm and the values the rest, so that the table is as wide as the
        // results below: a total of 17 leaves 12. With a total of 5 or less, the second column
        // keeps the back-end's width.
        word.Section(s).Table(t).ColWidth(1, 5);
        if (dTotal > 5)
            word.Section(s).Table(t).ColWidth(2, dTotal - 5);
        word.Section(s).AddParagraph();
        word.Section(s).AddParagraph();
        return;
    }
    VSPrinter& vs = *saida.vs;
    vs.StartTable();
    vs.SetTableBorder(7);
    vs.SetTableCell(rp::CellCols, 0, 0, 2);
    vs.SetTableCell(rp::CellRows, 0, 0, 3);
    for (int r : {1, 3}) {
        vs.SetTableCell(rp::CellText, r, 1, textos[r - 1][0]);
        vs.SetTableCell(rp::CellText, r, 2, textos[r - 1][1]);
        FormataCelulaVSP(sSecao, vs, kResultados.cabecalho, r, 1);
    }
    vs.SetTableCell(rp::CellColWidth, 0, 1, QStringLiteral("5cm"));
    if (dTotal > 5)
        vs.SetTableCell(rp::CellColWidth, 0, 2, QString::number(dTotal - 5) + QStringLiteral("cm"));
    vs.EndTable();
    vs.AddParagraph(QString());
    vs.AddParagraph(QString());
}

} // namespace

// The order of the calls fixes the column numbers: the first key registered is column 1.
void AdicionaColunaImpressa(const QString& sChave) {
    gColunasImpressas.push_back(sChave);
}

// Counts from 1, with 0 for a column that is not printed. The match is exact, including case, and
// a key registered twice gives its first position.
int RetornaPosicaoColuna(const QString& sChave) {
    const qsizetype i = gColunasImpressas.indexOf(sChave);
    return i < 0 ? 0 : int(i + 1);
}

// With code 1 the Resultado1 key is refused, with code 7 it is accepted, and a code outside the
// table refuses every key. An empty key passes for a known code, whereas ColunaResultado refuses
// it.
bool ColunaAceita(const QString& sChave, int iCodigoMetodologia) {
    for (const auto& m : kColunasAceitas) {
        if (m.codigo != iCodigoMetodologia)
            continue;
        if (m.parResultados || sChave.isEmpty())
            return true;
        return sChave != ChaveColuna(PapelColuna::Resultado1) &&
               sChave != ChaveColuna(PapelColuna::Resultado2);
    }
    return false;
}

namespace {

bool ImprimeTabela(const Modelo& modelo, Saida saida, const QString& sSetor,
                   const QString& sRevisao, ProgressoRelatorio* progresso) {
    // Cleared before any early return, so positions from the table printed before cannot be taken
    // for this one's.
    gColunasImpressas.clear();
    cls_Database* db = PrintDatabases::Estudo();
    // Having nothing to print counts as success; false is kept for a cancelled run.
    if (!db || (!saida.word && !saida.vs))
        return true;
    // The kPrimeiraRevisao revision is printed without revision control even when the setting is
    // on: no colours and no deleted items.
    const bool bControle =
        ImprimeControleRevisao() && sRevisao.trimmed() != mod_Generic::kPrimeiraRevisao;
    const QString sSecao = PrimeiraSecao(modelo.resultados ? PrintVocabulary::kSecaoResultados
                                                           : PrintVocabulary::kSecaoPlanilhas);
    const QList<Coluna> colunas = Colunas(*db, modelo.resultados);
    if (modelo.resultados) {
        // Columns without a width add nothing. If the sum is zero, the results are left out
        // altogether, sector heading included; otherwise it gives the width of that heading.
        double dTotal = 0;
        for (const Coluna& c : colunas)
            dTotal += c.largura.value_or(0);
        if (dTotal <= 0)
            return true;
        CabecalhoSetor(saida, sSecao, sSetor, dTotal);
    }
    // No accepted column: no table on either back-end.
    if (colunas.isEmpty())
        return true;
    // Registers the same filtered list that Imprime lays out, so the column at colunas[p - 1] gets
    // position p. Registering a refused column as well would shift the cells after it.
    for (const Coluna& c : colunas)
        AdicionaColunaImpressa(c.chave);
    const QList<ItemImpresso> itens = Itens(*db, sSetor, sRevisao, bControle);
    Planilha planilha(modelo, saida, sSecao, sRevisao, bControle, progresso);
    return planilha.Imprime(colunas, itens);
}

} // namespace

// An empty key is refused first, so it cannot match a role whose own key is empty. A code outside
// the table accepts nothing.
bool ColunaResultado(const QString& sChave, int iCodigoMetodologia) {
    if (sChave.isEmpty())
        return false;
    for (const auto& m : TabelaColunasResultado())
        if (m.codigo == iCodigoMetodologia)
            for (PapelColuna p : m.papeis)
                if (ChaveColuna(p) == sChave)
                    return true;
    return false;
}

// Returns false only when progresso reports a cancellation between items; a missing database or
// output, or a table with no columns, returns true.
bool ImprimePlanilhaItens(Saida saida, const QString& sSetor, const QString& sRevisao,
                          ProgressoRelatorio* progresso) {
    return ImprimeTabela(kPlanilha, saida, sSetor, sRevisao, progresso);
}

bool ImprimeMedidasAdicionais(Saida saida, const QString& sSetor, const QString& sRevisao,
                              ProgressoRelatorio* progresso) {
    // Runs before ImprimeTabela because the filter for the results columns resolves each role
    // through ChaveColuna.
    CarregaCamposMetodologia();
    return ImprimeTabela(kResultados, saida, sSetor, sRevisao, progresso);
}

} // namespace mod_Print
