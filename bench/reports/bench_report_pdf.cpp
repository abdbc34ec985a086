// A report of a cover, a summary, an index and a 15-page custom section generated and written
// as PDF, beside a QTextDocument holding the same texts printed to PDF. Prints the ratio.
#include "bench/reports/EstudoBench.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"
#include "platform/reportprinter/PdfConverter.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/config/cls_Print.h"
#include "reports/engine/mod_PrintRelatorio.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace rp = zk::reportprinter;

namespace {

// About fifteen A4 pages of paragraphs.
QString Corpo() {
    // The same paragraphs become the body of the report's sections and the bulk of the baseline's
    // HTML. The count of 330 sets the length, at about 22 paragraphs a page.
    QString html;
    for (int i = 1; i <= 330; ++i)
        html += QStringLiteral("<p>Parágrafo %1 do procedimento de operação da unidade, com as "
                               "condições de partida, parada e emergência descritas.</p>")
                    .arg(i);
    return html;
}

bool PreparaEstudo(const QTemporaryDir& dir) {
    if (!zk::bench::AbreEstudoModelo(dir, QStringLiteral("relatorio.zuv")))
        return false;
    cls_Database& db = *gEstudo->Database;
    // Each entry gives a section's key, its type and its place in the print order. The key is
    // 'mtdo000001', then the type, then "01", so a new entry should keep the three parts in step.
    const char* secoes[][3] = {{"mtdo000001prin000101", "prin0001", "1"},
                               {"mtdo000001prin000201", "prin0002", "2"},
                               {"mtdo000001prin000301", "prin0003", "3"},
                               {"mtdo000001prin000701", "prin0007", "4"}};
    // Emptying print leaves the four sections below as the only ones in the table. The revision
    // '101' is the one RelatorioEmPdf sets in sRevisao, so the two must change together.
    bool ok = db.sqlExec(QStringLiteral("DELETE FROM print")) &&
              db.sqlExec(QStringLiteral("DELETE FROM Revisao")) &&
              db.sqlExec(QStringLiteral("INSERT INTO Revisao (revi_pkey, revi_sequen) VALUES "
                                        "('101', '01')"));
    // The placeholders take key, type, order and body, in that order. All four rows get the same
    // description and the same body bytes, whatever their type.
    for (const auto& s : secoes)
        ok = ok && db.sqlExec(QStringLiteral("INSERT INTO print (prin_pkey, prin_prte_fkey, "
                                             "prin_tipo_fkey, prin_desc, prin_ordemimpre, "
                                             "prin_retrato, prin_Indice, prin_rtf) VALUES (?, "
                                             "'mtdo000001', ?, 'Procedimentos', ?, 1, 1, ?)"),
                              {QString::fromLatin1(s[0]), QString::fromLatin1(s[1]),
                               QString::fromLatin1(s[2]), Corpo().toUtf8()});
    // The first three sections are configured by the keys inserted above, each with its own title.
    // The fourth, the custom one, has no such call and relies on its row alone.
    cls_Print print;
    ok = ok &&
         print.SetConfigure(QStringLiteral("mtdo000001prin000101"), 1, 1,
                            QStringLiteral("Análise de Riscos"), true) &&
         print.SetConfigure(QStringLiteral("mtdo000001prin000201"), 4, 1, QStringLiteral("Sumário"),
                            true) &&
         print.SetConfigure(QStringLiteral("mtdo000001prin000301"), 9, 1, QStringLiteral("Índice"),
                            true);
    return ok;
}

// Ours and the QTextDocument print, interleaved per iteration through the shared pair helper.
void RelatorioEmPdf(benchmark::State& state) {
    // Both PDFs go into this directory under different names, so neither side overwrites the
    // other's, and they are removed with it on return.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("nosso.pdf"));
    const QString pdfSimples = dir.filePath(QStringLiteral("simples.pdf"));
    // The headings and the single index line stand for the cover, summary and index, and the 330
    // paragraphs follow. It is built once, outside the callables, so building it is no part of a
    // run.
    const QString html = QStringLiteral("<h1>Análise de Riscos</h1><h2>Sumário</h2>"
                                        "<h2>Índice</h2><p>Procedimentos 4</p>") +
                         Corpo();
    zk::bench::Par(
        state,
        [&] {
            // The document is new in each run, so pages from an earlier run never add up in it.
            rp::ReportDocument doc;
            mod_Print::ExecucaoRelatorio e;
            e.sRevisao = QStringLiteral("101");
            // A failed generation returns before Convert, so a partly filled document is not
            // written.
            if (!mod_Print::GeraRelatorio(e, doc, nullptr))
                return false;
            rp::PdfConverter::Convert(doc, pdf);
            return true;
        },
        [&] {
            QTextDocument doc;
            doc.setHtml(html);
            QPdfWriter writer(pdfSimples);
            // The size must be set before print, which lays the text out to the writer's page. No
            // orientation is given, so QPdfWriter's portrait default applies.
            writer.setPageSize(QPageSize(QPageSize::A4));
            doc.print(&writer);
            return true;
        });
}

} // namespace

int main(int argc, char** argv) {
    return zk::bench::RodaParComEstudo(argc, argv, "RelatorioEmPdf", PreparaEstudo, RelatorioEmPdf);
}
