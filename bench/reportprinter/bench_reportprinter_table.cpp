// A 1,000-row, 8-column table laid out and written to PDF by the report printer, beside Qt's own
// QTextDocument printing the same table to PDF.
#include "platform/reportprinter/PdfConverter.h"
#include "platform/reportprinter/ReportDocument.h"

#include <QApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <benchmark/benchmark.h>

using namespace zk::reportprinter;

namespace {

const int Rows = 1000;
const int Cols = 8;

QString SampleText(int row, int col) {
    return QStringLiteral("Linha %1, campo %2 da planilha").arg(row).arg(col);
}

// The directory is made on first use, shared by both benchmarks and removed with its files at
// exit.
QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

void ReportPrinterTableToPdf(benchmark::State& state) {
    const QString path = Folder().filePath(QStringLiteral("reportprinter.pdf"));
    for (auto _ : state) {
        // The document is built anew in each iteration, so the time covers filling the table as
        // well as writing the PDF, as in the Qt benchmark.
        ReportDocument doc;
        doc.SetOrientation(1);
        doc.StartDocument();
        doc.StartTable();
        doc.SetTableBorder(7);
        doc.SetTableCell(CellCols, 0, 0, Cols);
        // One row more than the data, for the headings. Cells count from 1 here and the headings
        // take row 1, so data row r goes to r + 1 and row 1000 to 1001.
        doc.SetTableCell(CellRows, 0, 0, Rows + 1);
        doc.SetTableCell(CellHeading, 1, 0, true);
        for (int c = 1; c <= Cols; ++c)
            doc.SetTableCell(CellText, 1, c, QStringLiteral("Coluna %1").arg(c));
        for (int r = 1; r <= Rows; ++r)
            for (int c = 1; c <= Cols; ++c)
                doc.SetTableCell(CellText, r + 1, c, SampleText(r, c));
        doc.EndTable();
        doc.EndDocument();
        PdfConverter::Convert(doc, path);
        // Overwritten in each iteration; the page count of the last document is the one reported.
        state.counters["pages"] = doc.PageCount();
    }
}

void QTextDocumentTableToPdf(benchmark::State& state) {
    const QString path = Folder().filePath(QStringLiteral("qtextdocument.pdf"));
    for (auto _ : state) {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextTableFormat format;
        // Qt repeats header rows on each page the table spans.
        format.setHeaderRowCount(1);
        format.setBorder(0.5);
        format.setCellPadding(2);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        QTextTable* table = cursor.insertTable(Rows + 1, Cols, format);
        // QTextTable counts cells from 0, so column c takes label c + 1 and SampleText(r, c + 1);
        // the texts then equal those of the other benchmark.
        for (int c = 0; c < Cols; ++c)
            table->cellAt(0, c).firstCursorPosition().insertText(
                QStringLiteral("Coluna %1").arg(c + 1));
        for (int r = 1; r <= Rows; ++r)
            for (int c = 0; c < Cols; ++c)
                table->cellAt(r, c).firstCursorPosition().insertText(SampleText(r, c + 1));
        QPdfWriter writer(path);
        // Set before print, which lays the text out for the writer's page.
        writer.setPageOrientation(QPageLayout::Landscape);
        doc.print(&writer);
    }
}

} // namespace

BENCHMARK(ReportPrinterTableToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(QTextDocumentTableToPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Falls back to offscreen only when no platform is named, and does so before QApplication
    // reads the variable.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
