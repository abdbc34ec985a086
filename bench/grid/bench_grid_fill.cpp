// Fills a grid of N rows by 20 columns through the control's members (text, key and second
// hidden value per cell, with and without automatic sizing), beside a plain QTableWidget filled
// with the same texts. Run by hand; the tests never run it.
#include "gridcontrol/Celvix.h"

#include <QApplication>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kCols = 20;

const std::vector<QString>& texts(int rows) {
    static std::vector<QString> all;
    const size_t needed = static_cast<size_t>(rows + 1) * kCols;
    while (all.size() < needed) {
        const size_t i = all.size();
        all.push_back(QStringLiteral("Célula %1 da linha %2").arg(i % kCols).arg(i / kCols));
    }
    return all;
}

void fillCelvix(benchmark::State& state, bool autoSize) {
    const int rows = static_cast<int>(state.range(0));
    const auto& t = texts(rows);
    for (auto _ : state) {
        QWidget form;
        form.resize(1024, 768);
        auto* grid = new CelvixLib::Celvix(&form);
        grid->resize(1000, 740);
        form.show();
        grid->setJvk_AutoSize(autoSize);
        for (int c = 0; c < kCols; ++c) {
            grid->jvk_AddCol(QStringLiteral("Coluna %1").arg(c), {}, QStringLiteral("1500"), 4);
            grid->jvk_SetControl(static_cast<qint16>(c), CelvixLib::Control_TextBox);
        }
        for (int r = 1; r <= rows; ++r) {
            qint16 row = 0;
            grid->jvk_AddRow(row);
            for (int c = 0; c < kCols; ++c) {
                // As the worksheets fill: the text with its key, then the second hidden value.
                grid->jvk_SetValue(row, static_cast<qint16>(c), t[r * kCols + c],
                                   QStringLiteral("key"));
                grid->jvk_SetHideValue2(row, static_cast<qint16>(c), QStringLiteral("prev"));
            }
        }
        QApplication::processEvents(); // the view catches up once, after the fill
        benchmark::DoNotOptimize(grid->jvk_Rows());
    }
    state.SetItemsProcessed(state.iterations() * rows * kCols);
}

void BM_CelvixFill(benchmark::State& state) {
    fillCelvix(state, false);
}

void BM_CelvixFillAutoSize(benchmark::State& state) {
    fillCelvix(state, true);
}

void BM_QTableWidgetFill(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const auto& t = texts(rows);
    for (auto _ : state) {
        QWidget form;
        form.resize(1024, 768);
        auto* table = new QTableWidget(&form);
        table->resize(1000, 740);
        form.show();
        table->setColumnCount(kCols);
        for (int r = 1; r <= rows; ++r) {
            const int row = table->rowCount();
            table->insertRow(row);
            for (int c = 0; c < kCols; ++c) {
                table->setItem(row, c, new QTableWidgetItem(t[r * kCols + c]));
            }
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(table->rowCount());
    }
    state.SetItemsProcessed(state.iterations() * rows * kCols);
}

} // namespace

BENCHMARK(BM_CelvixFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CelvixFillAutoSize)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTableWidgetFill)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
