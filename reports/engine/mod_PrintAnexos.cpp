/*
 * Prints the annexes of a report: first, when the section's configuration asks for it, a page with
 * the revision's description and remarks, then each readable stored annex from a page of its own
 * orientation. ImprimeAnexos reads the data and writes either to Word or to the report printer, as
 * Saida says, Word winning when both are set. For each part AbrePagina opens the page, and its
 * number and Word bookmark go into the index list the caller passed.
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

#include <QStringDecoder>

namespace mod_Print {

namespace {

namespace rp = zk::reportprinter;

constexpr AreaImpressao kAreaComentarios = 33;
constexpr AreaImpressao kAreaDescricao = 34;
constexpr AreaImpressao kAreaObservacao = 35;
const QString kTipoAnexos = QString::fromLatin1(PrintVocabulary::kSecaoAnexos);

// A page in orientation 1 portrait, 2 landscape: the current one while nothing is printed
// yet, else a new one. The page it is.
int AbrePagina(Saida saida, int orientacao, bool& bIniciado) {
    if (saida.word) {
        if (bIniciado)
            saida.word->Section(0).AddSection(orientacao);
        else
            saida.word->Section(1).SetOrientation(orientacao);
        bIniciado = true;
        return saida.word->PageNumber();
    }
    // The orientation is set before NewPage so that the page it opens has it; 1 becomes the
    // printer's 0, and any other value 1.
    saida.vs->SetOrientation(orientacao == 1 ? 0 : 1);
    if (bIniciado)
        saida.vs->NewPage();
    // The flag is the caller's own variable, so it stays on after ImprimeAnexos returns.
    bIniciado = true;
    return saida.vs->CurrentPage();
}

void ComentariosVSP(VSPrinter& vs, const QString& sSecao, const QString& sDescricao,
                    const QString& sObservacao) {
    vs.StartTable();
    vs.SetTableBorder(0);
    vs.SetTableCell(rp::CellCols, 0, 0, 1);
    vs.SetTableCell(rp::CellRows, 0, 0, 2);
    vs.SetTableCell(rp::CellRowHeight, 1, 0, 1500);
    vs.SetTableCell(rp::CellRowHeight, 2, 0, 7500);
    vs.SetTableCell(rp::CellColWidth, 0, 1, vs.PrintableRight() - vs.PrintableLeft());
    const struct {
        const QString& texto;
        int tamanho;
        bool negrito;
        int alinhamento;
        AreaImpressao area;
    } linhas[] = {{sDescricao, 14, true, 1, kAreaDescricao},
                  {sObservacao, 11, false, 9, kAreaObservacao}};
    // The fixed font and alignment go in first and the stored area format over them, so a setting
    // that FormataCelulaVSP skips keeps the value given here.
    for (int r = 1; r <= 2; ++r) {
        const auto& l = linhas[r - 1];
        vs.SetTableCell(rp::CellText, r, 1, l.texto);
        vs.SetTableCell(rp::CellFontName, r, 1, QStringLiteral("Times New Roman"));
        vs.SetTableCell(rp::CellFontSize, r, 1, l.tamanho);
        vs.SetTableCell(rp::CellFontBold, r, 1, l.negrito);
        vs.SetTableCell(rp::CellAlign, r, 1, l.alinhamento);
        FormataCelulaVSP(sSecao, vs, l.area, r, 1);
    }
    vs.EndTable();
}

void ComentariosWord(clsWord& word, const QString& sSecao, const QString& sDescricao,
                     const QString& sObservacao) {
    // Index 0 stands for the collection: its count is the number of the last section, where the
    // new page is, and below likewise the number of the table just added.
    const short s = word.Section(0).Count();
    word.Section(s).Table(0).Add(2, 1);
    const short t = word.Section(s).Table(0).Count();
    clsTable& tabela = word.Section(s).Table(t);
    tabela.SetBorder(1);
    // In the ratio of 4500 to 7.65 cm, 1500 is 2.55 cm and 7500 is 12.75 cm, for the same two rows
    // as in the printer's table.
    tabela.RowHeight(1, ConverteMedida(1500));
    tabela.RowHeight(2, ConverteMedida(7500));
    const struct {
        const QString& texto;
        int tamanho;
        bool negrito;
        int horizontal, vertical;
        AreaImpressao area;
    } linhas[] = {{sDescricao, 14, true, 3, 1, kAreaDescricao},
                  {sObservacao, 11, false, 4, 2, kAreaObservacao}};
    for (short r = 1; r <= 2; ++r) {
        const auto& l = linhas[r - 1];
        clsCell& c = word.Section(s).Table(t).Cell(r, 1);
        c.SetText(l.texto);
        c.SetFont(QStringLiteral("times new roman"), l.tamanho, l.negrito, false, false, false,
                  QStringLiteral("0"));
        c.SetAlign(l.horizontal, l.vertical);
        // FormataCelulaWord takes row and column by reference and may change them, so it gets
        // copies and the loop counter stays intact.
        int linha = r;
        int coluna = 1;
        FormataCelulaWord(sSecao, word, s, t, l.area, linha, coluna);
    }
}

struct Anexo {
    QString titulo;
    bool retrato = false;
    QByteArray corpo;
};

} // namespace

void ImprimeAnexos(Saida saida, const QString& sRevisao, ListaIndice& anexos, bool& bIniciado,
                   QStringList* ilegiveis) {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db || (!saida.word && !saida.vs))
        return;
    const QString sSecao = PrimeiraSecao(PrintVocabulary::kSecaoAnexos);
    const QString sComentarios = cls_Print().GetConfigure(sSecao, kAreaComentarios, 1);
    Recordset rst;
    // Compared untrimmed: " 1" is not "1".
    if (!sComentarios.trimmed().isEmpty() && sComentarios == QLatin1String("1")) {
        QString sDescricao;
        QString sObservacao;
        if (db->OpenRst(rst,
                        QStringLiteral("select revi_descri, revi_obs from revisao where "
                                       "revi_pkey = ?"),
                        {sRevisao})) {
            sDescricao = CStr(rst->value(0));
            sObservacao = CStr(rst->value(1));
            rst->close();
        }
        // A revision that is not found still gets its page and index entry, with empty texts.
        const int pagina = AbrePagina(saida, 1, bIniciado);
        const QString marcador = saida.word ? saida.word->BookmarkPage() : QString();
        if (saida.word)
            ComentariosWord(*saida.word, sSecao, sDescricao, sObservacao);
        else
            ComentariosVSP(*saida.vs, sSecao, sDescricao, sObservacao);
        AdicionaEntradaIndice(anexos, sDescricao, pagina, false, kTipoAnexos, marcador);
    }
    // Numbered annexes first, a new one (no number yet) after them, ties by key.
    QList<Anexo> lista;
    // The rows are all read and the recordset closed before the first annex prints.
    if (db->OpenRst(rst, QStringLiteral("select pran_titulo, pran_retrato, pran_rtf from "
                                        "print_anexos order by pran_sequen is null, pran_sequen, "
                                        "pran_pkey"))) {
        for (; !rst->eof(); rst->moveNext())
            lista.push_back(
                {CStr(rst->value(0)), rst->value(1).toBool(), rst->value(2).toByteArray()});
        rst->close();
    }
    for (const Anexo& a : lista) {
        // The decoder keeps state, so each annex has a fresh one and a bad body cannot mark the
        // next as unreadable.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString sCorpo = utf8(a.corpo);
        // Checked before AbrePagina, so an annex that is no valid UTF-8 leaves neither an empty
        // page nor an index entry; its title goes to the caller's list when one was given.
        if (utf8.hasError()) {
            if (ilegiveis)
                *ilegiveis << a.titulo;
            continue;
        }
        const int pagina = AbrePagina(saida, a.retrato ? 1 : 2, bIniciado);
        const QString marcador = saida.word ? saida.word->BookmarkPage() : QString();
        // Entered before the body is written, with the page on which the annex starts even if it
        // runs over several.
        AdicionaEntradaIndice(anexos, a.titulo, pagina, true, kTipoAnexos, marcador);
        // The annex keeps its orientation to its end.
        if (saida.word)
            saida.word->InsertFile(sCorpo, false);
        else
            saida.vs->WriteRichText(sCorpo);
    }
}

} // namespace mod_Print
