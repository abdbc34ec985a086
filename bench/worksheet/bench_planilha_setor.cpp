// Opening and saving a full HAZOP sector (999 items x 12 columns) through the worksheet road
// (grid build and load, items save in one transaction), beside raw SQLCipher baselines on the
// same study file: one query reading the same cells, and prepared inserts of the same rows.
#include "bench/worksheet/InsercaoBruta.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/hazop/mod_HazopPlanilha.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"
#include "tests/worksheet/HazopSheet.h"

#include <QApplication>

#include <cstdio>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// A sector holds at most 999 items.
constexpr int kItens = 999;

// The test fixture's study, made once for the whole run.
class Estudo : public zk::test::HazopSheet {
public:
    void TestBody() override {}
    void Abre() {
        SetUp();
        Cria(1);
        CelvixLib::Celvix flx;
        mod_Hazop::MontaPlanilhaItens(flx, setor);
        for (int i = 1; i <= kItens; ++i) {
            qint16 row = 0;
            flx.jvk_AddRow(row);
            flx.jvk_SetValue(row, 0, QString::number(i));
            for (int c = 1; c < flx.jvk_Cols(); ++c)
                flx.jvk_SetValue(row, c,
                                 QStringLiteral("Texto da célula %1 do item %2").arg(c).arg(i));
        }
        mod_Hazop::SalvaItens(flx, setor);
    }
    void Fecha() { TearDown(); }
    QString Setor() const { return setor; }
};

Estudo* gEstudoBench = nullptr;

void BM_AbreSetor(benchmark::State& state) {
    for (auto _ : state) {
        CelvixLib::Celvix flx;
        mod_Hazop::MontaPlanilhaItens(flx, gEstudoBench->Setor());
        benchmark::DoNotOptimize(flx.jvk_Rows());
    }
}

void BM_SalvaSetor(benchmark::State& state) {
    CelvixLib::Celvix flx;
    mod_Hazop::MontaPlanilhaItens(flx, gEstudoBench->Setor());
    for (auto _ : state)
        benchmark::DoNotOptimize(mod_Hazop::SalvaItens(flx, gEstudoBench->Setor()));
}

// Raw baseline of the open: every cell of the sector in one prepared query.
void BM_LeituraBruta(benchmark::State& state) {
    sqlite3* db = gEstudo->Database->Connection().handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT i.item_pkey, i.item_descri, c.itco_descri, c.itco_esco_fkey "
                           "FROM Item i LEFT JOIN ItemConteudo c ON c.itco_item_fkey = "
                           "i.item_pkey WHERE i.item_seto_fkey = ? ORDER BY i.item_posicao",
                           -1, &st, nullptr);
        const QByteArray setor = gEstudoBench->Setor().toUtf8();
        sqlite3_bind_text(st, 1, setor.constData(), -1, SQLITE_TRANSIENT);
        int n = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            n += sqlite3_column_bytes(st, 2);
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(n);
    }
}

// Raw baseline of the save: delete and insert the same rows with prepared statements.
void BM_GravacaoBruta(benchmark::State& state) {
    sqlite3* db = gEstudo->Database->Connection().handle();
    const QByteArray setor = gEstudoBench->Setor().toUtf8();
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* del = nullptr;
        sqlite3_prepare_v2(db, "DELETE FROM Item WHERE item_seto_fkey = ?", -1, &del, nullptr);
        sqlite3_bind_text(del, 1, setor.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(del);
        sqlite3_finalize(del);
        {
            InsercaoBruta insere(db);
            for (int i = 1; i <= kItens; ++i) {
                const QByteArray pos = QString::number(i).rightJustified(3, '0').toUtf8();
                const QByteArray chave = "101" + setor + pos;
                insere.Item(chave, setor, pos, QByteArray::number(i));
                for (int c = 102; c <= 112; ++c)
                    insere.Celula(chave, QByteArray::number(c),
                                  "Texto da célula do item " + QByteArray::number(i));
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}

BENCHMARK(BM_AbreSetor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeituraBruta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvaSetor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravacaoBruta)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zk::folder::setInstalledConfigFolder(QStringLiteral(ZK_BUILD_CONFIG_DIR));
    benchmark::Initialize(&argc, argv);
    Estudo estudo;
    estudo.Abre();
    gEstudoBench = &estudo;
    {
        CelvixLib::Celvix flx;
        mod_Hazop::MontaPlanilhaItens(flx, estudo.Setor());
        if (flx.jvk_Rows() != kItens + 1 || flx.jvk_Cols() != 12) {
            fprintf(stderr, "the study was not made: %d rows, %d columns\n", flx.jvk_Rows(),
                    flx.jvk_Cols());
            return 1;
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    estudo.Fecha();
    return 0;
}
