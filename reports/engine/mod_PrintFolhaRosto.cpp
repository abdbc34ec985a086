/*
 * Reads one sector's cover data and lays it out as a title table followed by a six-column data
 * table, on the report printer or in Word. LeFolhaRosto fills one DadosFolhaRosto, and
 * ImprimeFolhaRostoSetor hands it to the writer of the output that is set. Both writers build the
 * same grid: four caption and value pairs on rows 1, 3, 5 and 7, the team headings on row 9, a row
 * per member, an empty row and the date row. Captions and formats come from numbered areas of the
 * section, so a change to a row or area number in one writer has to be made in the other.
 */
#include "data/CStr.h"
#include "data/cls_Database.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/engine/mod_PrintRelatorio.h"
#include "reports/word/clsCell.h"
#include "reports/word/clsSection.h"
#include "reports/word/clsTable.h"
#include "reports/word/clsWord.h"

#include <QDateTime>

#include <array>

namespace mod_Print {

namespace {

namespace rp = zk::reportprinter;

// Besides these three, areas 37 to 40 caption the four values, 41 to 46 head the six team columns,
// and 49 to 53 hold the typed widths of columns 2 to 6.
constexpr AreaImpressao kAreaTitulo = 36;
constexpr AreaImpressao kAreaValor = 48;
constexpr AreaImpressao kAreaData = 47;
constexpr int kColunas = 6;
constexpr int kLarguraColuna1 = 3000; // twips

// Without a study database, or when a query does not open, the fields concerned stay empty and the
// sheet still prints its captions.
DadosFolhaRosto LeFolhaRosto(const QString& sSetor) {
    DadosFolhaRosto f;
    cls_Database* db = PrintDatabases::Estudo();
    if (!db)
        return f;
    Recordset rst;
    if (db->OpenRst(rst, QStringLiteral("select estu_empresa, estu_planta from estudo"))) {
        f.valores[0] = CStr(rst->value(0));
        f.valores[1] = CStr(rst->value(1));
        rst->close();
    }
    if (db->OpenRst(rst,
                    QStringLiteral("select seto_descri, seto_docrefe, seto_data from setor where "
                                   "seto_pkey = ?"),
                    {sSetor})) {
        f.valores[2] = CStr(rst->value(0));
        f.valores[3] = CStr(rst->value(1));
        const QDateTime data = rst->value(2).toDateTime();
        f.data = data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        rst->close();
    }
    // In the team's own order, ties by key, so every run lists the members alike.
    if (db->OpenRst(rst,
                    QStringLiteral("select seeq_nome, seeq_cargo, seeq_empresa, seeq_tel, "
                                   "seeq_email from setorequipe where seeq_seto_fkey = ? order "
                                   "by seeq_sequen, seeq_pkey"),
                    {sSetor})) {
        for (; !rst->eof(); rst->moveNext()) {
            // The query's column order is the printing order: index 0, the name, goes to table
            // column 2 and index 4, the e-mail, to column 6.
            std::array<QString, 5> membro;
            for (int i = 0; i < 5; ++i)
                membro[size_t(i)] = CStr(rst->value(i));
            f.equipe.push_back(membro);
        }
    }
    return f;
}

// A width typed in centimetres; none when it is blank or not a number, so that the back-end
// keeps its own.
std::optional<QString> Largura(const QString& sTexto) {
    const MedidaCentimetros::Medida m = MedidaCentimetros::Le(sTexto);
    if (m.leitura != MedidaCentimetros::Leitura::Numero)
        return std::nullopt;
    // The text goes back as typed, not as the parsed number, because each writer converts it its
    // own way: TextoImpressora for the printer, Le for Word.
    return sTexto.trimmed();
}

} // namespace

// Returns the sum of the data table's column widths as the printer laid them out. The title table
// takes its width from dLarguraTitulo and does not count towards that sum.
double DesenhaFolhaRosto(VSPrinter& vs, const QString& sSecao, const DadosFolhaRosto& f,
                         double dLarguraTitulo) {
    cls_Print print;
    const auto texto = [&](AreaImpressao a) { return print.GetConfigure(sSecao, a, 1); };
    const auto celula = [&](int r, int c, const QString& t, AreaImpressao a) {
        vs.SetTableCell(rp::CellText, r, c, t);
        FormataCelulaVSP(sSecao, vs, a, r, c);
    };
    vs.StartTable();
    vs.SetTableCell(rp::CellCols, 0, 0, 1);
    vs.SetTableCell(rp::CellRows, 0, 0, 1);
    vs.SetTableBorder(0);
    vs.SetTableCell(rp::CellColWidth, 0, 1, dLarguraTitulo);
    celula(1, 1, texto(kAreaTitulo), kAreaTitulo);
    vs.EndTable();
    vs.AddParagraph(QString());
    vs.AddParagraph(QString());
    vs.SetTextAlign(kAlinhamentoFolhaRosto);

    vs.StartTable();
    vs.SetFontBold(false);
    vs.SetTableBorder(7);
    vs.SetTableCell(rp::CellCols, 0, 0, kColunas);
    vs.SetTableCell(rp::CellRows, 0, 0, 9);
    // Rows 1 to 8 become a caption cell and one value cell across columns 2 to 6; row 9 keeps its
    // six cells for the team headings. The even rows get no text and act as spacing.
    for (int r = 1; r <= 8; ++r)
        vs.SetTableCell(rp::CellColSpan, r, 2, kColunas - 1);
    vs.SetTableCell(rp::CellColWidth, 0, 1, kLarguraColuna1);
    // For i = 2 this is row 5, with the caption of area 39 and valores[2], the sector's
    // description.
    for (int i = 0; i < 4; ++i) {
        celula(2 * i + 1, 1, texto(37 + i), 37 + i);
        celula(2 * i + 1, 2, f.valores[size_t(i)], kAreaValor);
    }
    celula(9, 1, texto(41), 41);
    for (int c = 2; c <= kColunas; ++c) {
        if (const auto largura = Largura(texto(47 + c)))
            vs.SetTableCell(rp::CellColWidth, 0, c, MedidaCentimetros::TextoImpressora(*largura));
        celula(9, c, texto(40 + c), 40 + c);
    }
    int r = 9;
    for (const auto& membro : f.equipe) {
        ++r;
        vs.SetTableCell(rp::CellAddRow, r, 0, r);
        for (int c = 2; c <= kColunas; ++c)
            celula(r, c, membro[size_t(c - 2)], kAreaValor);
    }
    // The first member sits on row 10. With three members r is 12 here, so the empty row is 13 and
    // the date row 14; with none they are 10 and 11.
    ++r;
    vs.SetTableCell(rp::CellAddRow, r, 0, r);
    vs.SetTableCell(rp::CellColSpan, r, 2, kColunas - 1);
    vs.SetTableCell(rp::CellAddRow, r + 1, 0, r + 1);
    celula(r + 1, 1, texto(kAreaData), kAreaData);
    vs.SetTableCell(rp::CellColSpan, r + 1, 2, kColunas - 1);
    celula(r + 1, 2, f.data, kAreaValor);
    // The widths as the team row lays them out, read before the table is drawn.
    vs.ComputeTableLayout();
    double dLargura = 0;
    const int colunas = vs.TableCell(rp::CellCols, 0, 0).toInt();
    for (int c = 1; c <= colunas; ++c)
        dLargura += vs.TableCell(rp::CellColWidth, 9, c).toDouble();
    vs.EndTable();
    return dLargura;
}

namespace {

// Index 0 serves to add and count; the number Count gives right after Add addresses the new table,
// here in the document's last section.
void ImprimeRostoWord(clsWord& word, const QString& sSecao, const DadosFolhaRosto& f) {
    cls_Print print;
    const auto texto = [&](AreaImpressao a) { return print.GetConfigure(sSecao, a, 1); };
    const short s = word.Section(0).Count();
    const auto tabela = [&](short t) -> clsTable& { return word.Section(s).Table(t); };
    const auto celula = [&](short t, int r, int c, const QString& valor, AreaImpressao a) {
        tabela(t).Cell(short(r), short(c)).SetText(valor);
        // FormataCelulaWord takes row and column by reference and may use them as counters, so it
        // gets copies.
        int linha = r;
        int coluna = c;
        FormataCelulaWord(sSecao, word, s, t, a, linha, coluna);
    };
    tabela(0).Add(1, 1);
    const short titulo = tabela(0).Count();
    tabela(titulo).SetBorder(1);
    tabela(titulo).Cell(1, 1).SetText(texto(kAreaTitulo));
    // Column 0 asks FormataCelulaWord for every cell of row 1.
    int linha = 1;
    int coluna = 0;
    FormataCelulaWord(sSecao, word, s, titulo, kAreaTitulo, linha, coluna);
    word.Section(s).AddParagraph();
    word.Section(s).AddParagraph();
    tabela(titulo).SetAlign(3);

    tabela(0).Add(9, kColunas);
    const short t = tabela(0).Count();
    tabela(t).SetBorder(2);
    // 3000 becomes 5.1, in centimetres like the typed widths below. Widths are set while every row
    // still has its six cells; the merging comes after.
    tabela(t).ColWidth(1, ConverteMedida(kLarguraColuna1));
    for (short c = 2; c <= kColunas; ++c)
        if (const auto largura = Largura(texto(47 + c)))
            tabela(t).ColWidth(c, MedidaCentimetros::Le(*largura).valor);
    for (short r = 1; r <= 8; ++r)
        tabela(t).Cell(r, 2).MergeCell(r, kColunas);
    for (int i = 0; i < 4; ++i) {
        celula(t, 2 * i + 1, 1, texto(37 + i), 37 + i);
        celula(t, 2 * i + 1, 2, f.valores[size_t(i)], kAreaValor);
    }
    celula(t, 9, 1, texto(41), 41);
    for (int c = 2; c <= kColunas; ++c)
        celula(t, 9, c, texto(40 + c), 40 + c);
    int r = 9;
    for (const auto& membro : f.equipe) {
        tabela(t).AddRow(0, 0);
        ++r;
        for (int c = 2; c <= kColunas; ++c)
            celula(t, r, c, membro[size_t(c - 2)], kAreaValor);
    }
    // Both closing rows are added before either is merged, and r then moves to the first of them,
    // the empty one.
    tabela(t).AddRow(0, 0);
    tabela(t).AddRow(0, 0);
    ++r;
    tabela(t).Cell(short(r), 2).MergeCell(short(r), kColunas);
    tabela(t).Cell(short(r + 1), 2).MergeCell(short(r + 1), kColunas);
    celula(t, r + 1, 1, texto(kAreaData), kAreaData);
    celula(t, r + 1, 2, f.data, kAreaValor);
}

} // namespace

// Word wins when both outputs are set; with neither, nothing is printed. The 15000 is the title's
// width, in the unit of kLarguraColuna1.
void ImprimeFolhaRostoSetor(const QString& sPkeySecao, Saida saida, const QString& sSetor) {
    const DadosFolhaRosto f = LeFolhaRosto(sSetor);
    if (saida.word)
        ImprimeRostoWord(*saida.word, sPkeySecao, f);
    else if (saida.vs)
        DesenhaFolhaRosto(*saida.vs, sPkeySecao, f, 15000);
}

} // namespace mod_Print
