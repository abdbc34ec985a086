// A results table of 1,000 rows × 8 columns with a heading row and shaded cells, written
// through the report's Word writer as .docx, and the same table written by Qt's ODF writer.
#include "reports/word/clsCell.h"
#include "reports/word/clsSection.h"
#include "reports/word/clsTable.h"
#include "reports/word/clsWord.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 1000;
constexpr int kCols = 8;

// Row and column are those of the finished table counted from 1, heading included, so the first
// body cell reads "Item 2, coluna 1". Both benchmarks keep to this, which makes their texts
// identical.
QString cellText(int row, int col) {
    return QStringLiteral("Item %1, coluna %2: desvio de pressão alta no vaso").arg(row).arg(col);
}

void BM_DocxTable(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tabela.docx"));
    for (auto _ : state) {
        clsWord word;
        word.StartDoc(2);
        clsTable& t = word.Section(1).Table(0);
        // The table starts with the heading row alone and grows by one AddRow for each body row,
        // so that growth is part of what is measured.
        t.Add(1, kCols);
        t.RepeatHeading(1);
        for (short c = 1; c <= kCols; ++c) {
            t.Cell(1, c).SetText(QStringLiteral("Coluna %1").arg(c));
            // Colours are decimal strings here: 12632256 is 0xC0C0C0, the same grey the ODF table
            // uses.
            t.Cell(1, c).BackColor(QStringLiteral("12632256"));
        }
        // Row 1 is the heading, so body rows run from 2 to 1001, which fits the short that Cell
        // takes.
        for (int r = 2; r <= kRows + 1; ++r) {
            t.AddRow(0, 0);
            for (short c = 1; c <= kCols; ++c) {
                clsCell& cell = t.Cell(short(r), c);
                cell.SetText(cellText(r, c));
                // Odd rows get 12648384, which is 0xC0FFC0, and even rows get white, 0xFFFFFF.
                cell.BackColor(r % 2 ? QStringLiteral("12648384") : QStringLiteral("16777215"));
            }
        }
        if (!word.SaveAs(path))
            state.SkipWithError("save failed");
    }
    // Counts the 8,000 body cells of each iteration and leaves the heading out. The ODF benchmark
    // counts the same way, so the two rates compare.
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}

void BM_OdfTablePlain(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tabela.odt"));
    for (auto _ : state) {
        QTextDocument doc;
        QTextCursor cursor(&doc);
        QTextTableFormat format;
        format.setHeaderRowCount(1);
        // All 1,001 rows are made at once, and Qt counts cells from 0, unlike the Word table.
        QTextTable* table = cursor.insertTable(kRows + 1, kCols, format);
        for (int c = 0; c < kCols; ++c) {
            QTextTableCell cell = table->cellAt(0, c);
            QTextCharFormat shade = cell.format();
            shade.setBackground(QColor(0xC0, 0xC0, 0xC0));
            cell.setFormat(shade);
            cell.firstCursorPosition().insertText(QStringLiteral("Coluna %1").arg(c + 1));
        }
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                QTextTableCell cell = table->cellAt(r, c);
                QTextCharFormat shade = cell.format();
                // Shading starts at the first body row here and at the second in the Word table,
                // but each has 500 rows of each colour.
                shade.setBackground(r % 2 ? QColor(0xC0, 0xFF, 0xC0) : QColor(Qt::white));
                cell.setFormat(shade);
                // The added ones turn Qt's indexes into the Word table's: r = 1, c = 0 gives "Item
                // 2, coluna 1".
                cell.firstCursorPosition().insertText(cellText(r + 1, c + 1));
            }
        QTextDocumentWriter writer(path, "odf");
        if (!writer.write(&doc))
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}

} // namespace

BENCHMARK(BM_DocxTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdfTablePlain)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Set before QGuiApplication is constructed, which is when the platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Initialize takes the benchmark flags out of argv, so it must come before the run for filters
    // and the like to apply.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
