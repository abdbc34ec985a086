#include "data/CStr.h"
#include "data/cls_Database.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"
#include "reports/engine/mod_PrintRelatorio.h"

#include <QDateTime>

namespace mod_Print {

namespace {

namespace rp = zk::reportprinter;

constexpr AreaImpressao kAreaLinhas = 18;

void ParagrafosVazios(VSPrinter& vs, int n) {
    for (int i = 0; i < n; ++i)
        vs.AddParagraph(QString());
}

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
    vs.SetTableCell(rp::CellAlign, r + 1, 2, 1);
    r += 2;
}

struct LinhaRevisao {
    QString numero, descricao, data;
};

QList<LinhaRevisao> Revisoes() {
    QList<LinhaRevisao> linhas;
    cls_Database* db = PrintDatabases::Estudo();
    Recordset rst;
    if (!db || !db->OpenRst(rst, QStringLiteral("select revi_sequen, revi_descri, revi_dtfechado "
                                                "from revisao order by revi_sequen")))
        return linhas;
    for (; !rst->eof(); rst->moveNext()) {
        const QDateTime data = rst->value(2).toDateTime();
        linhas.push_back(
            {u'-' + QString::number(CStr(rst->value(0)).trimmed().toInt() - 1) + u'-',
             CStr(rst->value(1)),
             data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString()});
    }
    return linhas;
}

} // namespace

void AdicionaEntradaIndice(ListaIndice& lista, const QString& titulo, int pagina, bool mostrada,
                           const QString& tipo) {
    lista.push_back({pagina, titulo, mostrada, tipo});
}

void ImprimeIndice(VSPrinter& vs, const RegistroIndice& registro, bool bSemRevisoes) {
    const QString sIndice = PrimeiraSecao(PrintVocabulary::kSecaoIndice);
    cls_Print print;
    const auto texto = [&](AreaImpressao area) { return print.GetConfigure(sIndice, area, 1); };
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
