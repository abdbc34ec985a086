/*
 * Loads the results columns with their stored widths and flags, writes them back, and draws a
 * sample table from them. Carrega fills the public members, which the caller may then change;
 * SalvaConfiguracao, LarguraTotal and VisualizaPlanilhaResultados work from those members and do
 * not read the columns again. A width stays text in the list and becomes a number only when it is
 * stored or summed.
 */
#include "reports/config/forms/cls_PrintColunasResultados.h"

#include "data/CStr.h"
#include "data/Cls_Record.h"
#include "data/RuntimeError.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "platform/reportprinter/ReportDocument.h"
#include "platform/ui/MsgBox.h"
#include "reports/config/MedidaCentimetros.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/TextosSecao.h"
#include "reports/config/cls_Print.h"
#include "reports/config/forms/mod_Print.h"
#include "reports/engine/mod_PrintRelatorio.h"

namespace {

namespace rp = zk::reportprinter;

constexpr int kAreaDescricao = 29;
constexpr int kAreaTitulos = 31;
constexpr int kAreaConteudo = 32;
constexpr int kCentroMeio = 7;
constexpr double kLarguraCabecalho = 10; // cm, the header's first column

// A report-printer call the sample can do without.
template <class Fn> void Tenta(Fn&& passo) {
    // A failed call skips the rest of its own lambda only, and the next Tenta still runs.
    // Exceptions of other types pass through.
    try {
        passo();
    } catch (const rp::ReportPrinterError&) {
    }
}

// Blank, negative and unreadable texts all count as 0, so such a width adds nothing to the total
// and is handed to the record as 0.
double Centimetros(const QString& sTamanho) {
    const MedidaCentimetros::Medida m = MedidaCentimetros::Le(sTamanho);
    return m.leitura == MedidaCentimetros::Leitura::Numero ? m.valor : 0;
}

} // namespace

void cls_PrintColunasResultados::Carrega(const QString& sPkeySecao) {
    cls_Print print;
    // Any stored orientation other than 1 counts as landscape.
    bPaisagem = print.GetSectionOrientation(sPkeySecao) != 1;
    CarregaColunas();
    sDescricao = print.GetConfigure(sPkeySecao, kAreaDescricao, 1);
}

void cls_PrintColunasResultados::CarregaColunas() {
    // Cleared before the checks, so a missing database, no open study or a failed query cannot
    // leave the previous columns behind.
    Colunas.clear();
    cls_Database* db = PrintDatabases::Estudo();
    Recordset rst;
    if (!db || !gEstudo ||
        !db->OpenRst(rst, QStringLiteral("select * from print_colunasResultados "
                                         " right join estudocoluna on estudocoluna.esco_pkey = "
                                         "print_colunasResultados.prcr_esco_fkey "
                                         " order by esco_sequen")))
        return;
    // The results renderer's own columns of the methodology: what it can print is listed.
    mod_Print::CarregaCamposMetodologia();
    const int codigo = gEstudo->EstudoAtual();
    for (; !rst->eof(); rst->moveNext()) {
        ColunaImpressa c;
        c.sChave = CStr(rst->value(QStringLiteral("EsCo_Pkey")));
        if (!mod_Print::ColunaResultado(c.sChave, codigo))
            continue;
        c.sTipo = CStr(rst->value(QStringLiteral("esco_tipo_fkey")));
        c.sDescricao = CStr(rst->value(QStringLiteral("EsCo_Descri")));
        const QVariant tamanho = rst->value(QStringLiteral("prcr_tama"));
        // The right join gives a null width for a column with no stored row. That becomes an empty
        // text, while a stored 0 goes through Texto like any other number.
        c.sTamanho = tamanho.isNull() ? QString() : MedidaCentimetros::Texto(tamanho.toDouble());
        c.bImprime = rst->value(QStringLiteral("prcr_imprime")).toBool();
        Colunas << c;
    }
}

bool cls_PrintColunasResultados::SalvaConfiguracao(const QString& sPkeySecao) {
    // Handed to TextosSecao::Salva as the extra part of the save. The table is emptied and
    // refilled from Colunas, and false tells Salva that the delete or one of the inserts failed.
    const auto colunas = [this](cls_Database& db) {
        if (!db.sqlExec(QStringLiteral("delete from print_colunasResultados")))
            return false;
        Cls_Record& r = db.Record;
        for (const ColunaImpressa& c : Colunas) {
            try {
                r.AddNew(QStringLiteral("print_colunasResultados"));
                // The column's key serves both as the row's own key and as the link to
                // estudocoluna that the join in CarregaColunas matches.
                r.Fd(QStringLiteral("prcr_pkey"), c.sChave, tcTexto, 1, false);
                r.Fd(QStringLiteral("prcr_esco_fkey"), c.sChave, tcTexto, 1, false);
                r.Fd(QStringLiteral("prcr_tama"), Centimetros(c.sTamanho), tcNumero, 0, false);
                r.Fd(QStringLiteral("prcr_imprime"), c.bImprime, tcBoolean, 0, false);
                r.CreateSQL();
            } catch (const RuntimeError&) {
                // An error while the record is being built becomes the same false as a failed
                // statement, so Salva hears of both in one way.
                return false;
            }
            if (!db.sqlExec(r.Sql()))
                return false;
        }
        return true;
    };
    // Salva takes a portrait flag, hence the negation.
    return TextosSecao::Salva(sPkeySecao, {{kAreaDescricao, sDescricao}}, !bPaisagem, colunas);
}

double cls_PrintColunasResultados::LarguraTotal() const {
    double dTotal = 0;
    // Ticked widths of 4 and 6 with an unticked 3 give 10.
    for (const ColunaImpressa& c : Colunas)
        if (c.bImprime)
            dTotal += Centimetros(c.sTamanho);
    return dTotal;
}

void cls_PrintColunasResultados::VisualizaPlanilhaResultados(rp::ReportDocument& vp) const {
    const double dTotal = LarguraTotal();
    // Leaves before the first printer call, so vp is untouched when there is nothing to draw.
    if (dTotal <= 0)
        return;
    const QString sSecao = mod_Print::PrimeiraSecao(PrintVocabulary::kSecaoResultados);
    Tenta([&] {
        vp.SetTextAlign(kCentroMeio);
        vp.SetOrientation(bPaisagem ? 1 : 0);
        vp.StartDocument();
    });
    Tenta([&] {
        vp.StartTable();
        vp.SetTableBorder(7);
        vp.SetTableCell(rp::CellCols, 0, 0, 2);
        vp.SetTableCell(rp::CellRows, 0, 0, 3);
        vp.SetTableCell(rp::CellText, 1, 1, QStringLiteral("SETOR:"));
        vp.SetTableCell(rp::CellText, 1, 2, QStringLiteral("xxx"));
        vp.SetTableCell(rp::CellText, 3, 1, QStringLiteral("DOC. REFERÊNCIA:"));
        vp.SetTableCell(rp::CellText, 3, 2, QStringLiteral("xxx"));
    });
    for (int r = 1; r <= 3; ++r)
        mod_Print::FormataCelulaVSP(sSecao, vp, kAreaTitulos, r, 0);
    Tenta([&] {
        // The header is made as wide as the sample below it: 10 cm, then the rest of the total, so
        // 25 cm of columns gives a second column of 15cm. With a total of 10 or less the second
        // width is not set.
        vp.SetTableCell(rp::CellColWidth, 0, 1, QStringLiteral("10cm"));
        // With a point, as every other length goes to the printer: a comma would not be read.
        if (dTotal > kLarguraCabecalho)
            vp.SetTableCell(rp::CellColWidth, 0, 2,
                            QString::number(dTotal - kLarguraCabecalho) + QStringLiteral("cm"));
        vp.EndTable();
        vp.AddParagraph(QString());
        vp.AddParagraph(QString());
    });

    // Added up from the widths the printer gives back, not from the centimetres in dTotal, because
    // it is compared with the printer's own page measures.
    double dLargura = 0;
    Tenta([&] {
        vp.StartTable();
        vp.SetTableBorder(7);
        vp.SetTableCell(rp::CellCols, 0, 0, 0);
        vp.SetTableCell(rp::CellRows, 0, 0, 2);
    });
    int n = 0;
    for (const ColunaImpressa& c : Colunas) {
        if (!c.bImprime)
            continue;
        // Counts ticked columns only, so it matches the column just added to the table: with the
        // first entry unticked, the second one is written in column 1.
        ++n;
        Tenta([&] {
            vp.SetTableCell(rp::CellAddCol, 0, 0, QVariant());
            vp.SetTableCell(rp::CellText, 1, n, c.sDescricao);
            vp.SetTableCell(rp::CellText, 2, n, QStringLiteral("xxx"));
            vp.SetTableCell(rp::CellColWidth, 0, n, MedidaCentimetros::TextoImpressora(c.sTamanho));
            dLargura += vp.TableCell(rp::CellColWidth, 1, n).toDouble();
        });
    }
    // The warning does not stop the sample, which is still formatted and finished below.
    if (dLargura > vp.PageWidth() - vp.PrintableLeft())
        mod_Print::AvisaColunasAlemDaPagina();
    // The table starts with no columns, so the formats wait until the loop has added them.
    mod_Print::FormataCelulaVSP(sSecao, vp, kAreaTitulos, 1, 0);
    mod_Print::FormataCelulaVSP(sSecao, vp, kAreaConteudo, 2, 0);
    Tenta([&] {
        vp.SetTableCell(rp::CellAlign, 1, 0, kCentroMeio);
        vp.EndTable();
        vp.EndDocument();
    });
}
