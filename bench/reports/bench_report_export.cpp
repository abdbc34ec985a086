// A 1,000-item, 12-column sector's worksheet report exported to PDF, RTF, HTML and Word, each
// beside a QTextDocument holding the same texts as one table printed to PDF. Prints the ratios.
#include "bench/reports/EstudoBench.h"
#include "platform/reportprinter/PdfConverter.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/engine/mod_PrintRelatorio.h"

#include <QApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace rp = zk::reportprinter;

namespace {

constexpr int kItens = 1000;
constexpr int kColunas = 12;

// Both sides take their texts from here, the database cells through PreparaEstudo and the baseline
// through Tabela, so a change to the wording changes both alike. Texto(3, 2) gives "Item 3, coluna
// 2: desvio e causa".
QString Texto(int item, int coluna) {
    return QStringLiteral("Item %1, coluna %2: desvio e causa").arg(item).arg(coluna);
}

// Every statement is chained through ok, so the first failure skips all later ones and the
// function returns false.
bool PreparaEstudo(const QTemporaryDir& dir) {
    if (!zk::bench::AbreEstudoModelo(dir, QStringLiteral("exporta.zuv")))
        return false;
    cls_Database& db = *gEstudo->Database;
    // The old rows go first, so the print table ends up with just the two sections inserted here,
    // and Revisao with just '101', the revision that Exporta asks for.
    bool ok = db.sqlExec(QStringLiteral("DELETE FROM print")) &&
              db.sqlExec(QStringLiteral("DELETE FROM Revisao")) &&
              db.sqlExec(QStringLiteral("DELETE FROM EstudoColuna")) &&
              db.sqlExec(QStringLiteral("INSERT INTO Revisao (revi_pkey, revi_sequen) VALUES "
                                        "('101', '01')")) &&
              db.sqlExec(QStringLiteral("INSERT INTO setor (seto_pkey, seto_sequen, seto_descri) "
                                        "VALUES ('1', '01', 'Setor')")) &&
              db.sqlExec(QStringLiteral("INSERT INTO print (prin_pkey, prin_prte_fkey, "
                                        "prin_tipo_fkey, prin_ordemimpre, prin_retrato) VALUES "
                                        "('mtdo000001prin000401', 'mtdo000001', 'prin0004', 1, "
                                        "1), ('mtdo000001prin000801', 'mtdo000001', 'prin0008', "
                                        "2, 1)"));
    // The 24 column rows, 1,000 items and 12,000 cells are all inserted between this call and
    // SetTransation(2) at the end.
    ok = ok && db.SetTransation(1);
    for (int c = 1; c <= kColunas; ++c) {
        // The number is padded to two digits, so the keys sort as text in column order: 3 gives
        // "c03" and 10 gives "c10". The same key serves as the key of the EstudoColuna row, its
        // sequence and the print_colunas row that refers to it.
        const QString chave = QStringLiteral("c%1").arg(c, 2, 10, QLatin1Char('0'));
        ok = ok &&
             db.sqlExec(QStringLiteral("INSERT INTO EstudoColuna (esco_pkey, esco_sequen, "
                                       "esco_descri) VALUES (?, ?, ?)"),
                        {chave, chave, QStringLiteral("Coluna %1").arg(c)}) &&
             db.sqlExec(QStringLiteral("INSERT INTO print_colunas (prco_pkey, prco_esco_fkey, "
                                       "prco_tama, prco_imprime) VALUES (?, ?, 2, 1)"),
                        {chave, chave});
    }
    for (int i = 1; i <= kItens; ++i) {
        // An item's key is the revision "101" followed by five digits, so item 7 is "10100007".
        // The padding keeps text order equal to item order, which matters because the key is also
        // stored as item_posicao.
        const QString item = QStringLiteral("101%1").arg(i, 5, 10, QLatin1Char('0'));
        ok = ok && db.sqlExec(QStringLiteral("INSERT INTO Item (item_pkey, item_revi_fkey, "
                                             "item_seto_fkey, item_posicao, item_descri, "
                                             "item_revi_item_fkey) VALUES (?, '101', '1', ?, ?, "
                                             "?)"),
                              {item, item, QString::number(i), item});
        for (int c = 1; c <= kColunas; ++c) {
            // This must be built exactly as the EstudoColuna key above, or the cells would refer
            // to columns that do not exist.
            const QString coluna = QStringLiteral("c%1").arg(c, 2, 10, QLatin1Char('0'));
            // The cell's own key joins item and column, as in "10100007c03", which is unique
            // because each pair is inserted once.
            ok = ok && db.sqlExec(QStringLiteral("INSERT INTO ItemConteudo (itco_pkey, "
                                                 "itco_item_fkey, itco_esco_fkey, itco_descri) "
                                                 "VALUES (?, ?, ?, ?)"),
                                  {item + coluna, item, coluna, Texto(i, c)});
        }
    }
    return ok && db.SetTransation(2);
}

// One heading row and then 1,000 rows of 12 cells, with the same headings and texts that
// PreparaEstudo stores. The texts go in unescaped, which works because Texto gives no markup
// characters.
QString Tabela() {
    QString html = QStringLiteral("<table border=1><tr>");
    for (int c = 1; c <= kColunas; ++c)
        html += QStringLiteral("<th>Coluna %1</th>").arg(c);
    html += QStringLiteral("</tr>");
    for (int i = 1; i <= kItens; ++i) {
        html += QStringLiteral("<tr>");
        for (int c = 1; c <= kColunas; ++c)
            html += QStringLiteral("<td>") + Texto(i, c) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// The same table printed by QTextDocument to a landscape PDF: the baseline of every format.
bool Base(const QString& html, const QString& pdf) {
    QTextDocument doc;
    doc.setHtml(html);
    QPdfWriter writer(pdf);
    // Page size and orientation are set before print, since QTextDocument breaks its pages to fit
    // the page of the device it prints to.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    doc.print(&writer);
    return true;
}

// formato picks the road: 1 generates the report and converts it to PDF, 5 goes through
// ExportaWord, and 2 and 3 are passed on to GeraRelatorio as the export type.
void Exporta(benchmark::State& state, int formato) {
    QTemporaryDir dir;
    // Built once, outside both callables, so a baseline run parses the HTML and prints it but does
    // not build the string again.
    const QString html = Tabela();
    const QString base = dir.filePath(QStringLiteral("base.pdf"));
    const QString arquivo = dir.filePath(QStringLiteral("relatorio"));
    zk::bench::Par(
        state,
        [&] {
            // A new set of options for each run, so no setting carries over from the run before.
            mod_Print::ExecucaoRelatorio e;
            e.sRevisao = QStringLiteral("101");
            e.sArquivo = arquivo;
            // Word leaves here, before any ReportDocument exists, and its result is what
            // ExportaWord returns.
            if (formato == 5)
                return mod_Print::ExportaWord(e, nullptr);
            rp::ReportDocument doc;
            // With formato 3, bExporta is true and the type is 3. With formato 1, bExporta is
            // false and the type 0, so the report only fills doc.
            e.bExporta = formato != 1;
            e.iTipoExportacao = e.bExporta ? formato : 0;
            if (!mod_Print::GeraRelatorio(e, doc, nullptr))
                return false;
            // Only PDF needs this second step. For 2 and 3 the file has to come from GeraRelatorio
            // itself.
            if (formato == 1)
                rp::PdfConverter::Convert(doc, arquivo);
            return QFile::exists(arquivo);
        },
        [&] { return Base(html, base); });
}

} // namespace

int main(int argc, char** argv) {
    // A platform already chosen in the environment is kept. This has to come before QApplication,
    // which reads the variable when it is constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The study is prepared once and shared by the four benchmarks, which only differ in the
    // format they ask for.
    if (!PreparaEstudo(dir)) {
        std::fprintf(stderr, "could not prepare the study\n");
        return 1;
    }
    zk::bench::RegistraPar("ExportaPdf", [](benchmark::State& s) { Exporta(s, 1); });
    zk::bench::RegistraPar("ExportaRtf", [](benchmark::State& s) { Exporta(s, 2); });
    zk::bench::RegistraPar("ExportaHtml", [](benchmark::State& s) { Exporta(s, 3); });
    zk::bench::RegistraPar("ExportaWord", [](benchmark::State& s) { Exporta(s, 5); });
    zk::bench::RodaPares(argc, argv);
    // gEstudo is a global and would outlive main's locals, so it is released here while app and
    // dir still exist.
    gEstudo.reset();
    return 0;
}
