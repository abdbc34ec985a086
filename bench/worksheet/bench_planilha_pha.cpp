// Opening and saving a full PHA sector (999 items x 12 columns) through the one sheet road
// (grid build and load, items save in one transaction), beside raw SQLCipher baselines on the
// same study file: one query reading the same cells into a plain QTableWidget, and prepared
// inserts of the same rows. Compare the road with its baseline as a ratio of the same run.
#include "bench/worksheet/InsercaoBruta.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/pha/PlanilhaPHA.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"
#include "tests/methodologies_pha/PhaStudy.h"
#include "worksheet/FolhaRosto.h"

#include <QApplication>
#include <QTableWidget>

#include <cstdio>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

namespace tc = TipoCampoPHA;

// A sector holds at most 999 items.
constexpr int kItens = 999;

// The test fixture's study, made once for the whole run.
class Estudo : public zk::test::PhaStudy {
public:
    void TestBody() override {}
    void Abre() {
        SetUp();
        mod_PHA::CriaEstudo(
            Definicao({tc::Numero, tc::PerigoEvento, tc::Causas, tc::Consequencias, tc::Texto,
                       tc::Frequencia, tc::Severidade, tc::Risco, tc::TextoResultados,
                       tc::Resultado1, tc::Resultado2, tc::Usuario}),
            true, true, true, 3);
        gEstudo->SetEstudoAtual(3);
        gEstudo->SetPkeyRevisao("101");
        FolhaRosto::Setor s;
        s.descri = "Setor";
        s.data = QDateTime::currentDateTime();
        FolhaRosto::CriaSetor(s, {}, setor);
        CelvixLib::Celvix flx;
        planilha.MontaPlanilhaItens(flx, setor);
        for (int i = 1; i <= kItens; ++i) {
            qint16 row = 0;
            flx.jvk_AddRow(row);
            flx.jvk_SetValue(row, 0, QString::number(i));
            for (int c = 1; c < flx.jvk_Cols(); ++c)
                flx.jvk_SetValue(row, c,
                                 QStringLiteral("Texto da célula %1 do item %2").arg(c).arg(i));
        }
        planilha.SalvaItens(flx, setor);
    }
    void Fecha() { TearDown(); }

    PlanilhaPHA planilha;
    QString setor;
};

Estudo* gBench = nullptr;

void BM_PhaAbreSetor(benchmark::State& state) {
    for (auto _ : state) {
        CelvixLib::Celvix flx;
        gBench->planilha.MontaPlanilhaItens(flx, gBench->setor);
        benchmark::DoNotOptimize(flx.jvk_Rows());
    }
}

void BM_PhaSalvaSetor(benchmark::State& state) {
    CelvixLib::Celvix flx;
    gBench->planilha.MontaPlanilhaItens(flx, gBench->setor);
    for (auto _ : state)
        benchmark::DoNotOptimize(gBench->planilha.SalvaItens(flx, gBench->setor));
}

// Raw baseline of the open: every cell of the sector in one prepared query, into a plain table.
void BM_PhaLeituraBruta(benchmark::State& state) {
    sqlite3* db = gEstudo->Database->Connection().handle();
    const QByteArray setor = gBench->setor.toUtf8();
    for (auto _ : state) {
        QTableWidget tabela(0, 12);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT i.item_pkey, i.item_descri, c.itco_descri, e.esco_sequen "
                           "FROM Item i LEFT JOIN ItemConteudo c ON c.itco_item_fkey = "
                           "i.item_pkey LEFT JOIN EstudoColuna e ON e.esco_pkey = "
                           "c.itco_esco_fkey WHERE i.item_seto_fkey = ? AND i.item_revi_fkey = "
                           "'101' ORDER BY i.item_posicao, e.esco_sequen",
                           -1, &st, nullptr);
        sqlite3_bind_text(st, 1, setor.constData(), -1, SQLITE_TRANSIENT);
        QByteArray atual;
        int row = -1;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QByteArray chave(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            if (chave != atual) {
                atual = chave;
                tabela.insertRow(++row);
                tabela.setItem(row, 0,
                               new QTableWidgetItem(QString::fromUtf8(
                                   reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))));
            }
            const int col = sqlite3_column_int(st, 3) - 1;
            if (col > 0 && col < 12)
                tabela.setItem(row, col,
                               new QTableWidgetItem(QString::fromUtf8(
                                   reinterpret_cast<const char*>(sqlite3_column_text(st, 2)))));
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(tabela.rowCount());
    }
}

// Raw baseline of the save: delete and insert the same rows with prepared statements.
void BM_PhaGravacaoBruta(benchmark::State& state) {
    sqlite3* db = gEstudo->Database->Connection().handle();
    const QByteArray setor = gBench->setor.toUtf8();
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

BENCHMARK(BM_PhaAbreSetor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhaLeituraBruta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhaSalvaSetor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhaGravacaoBruta)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zk::folder::setInstalledConfigFolder(QStringLiteral(ZK_BUILD_CONFIG_DIR));
    benchmark::Initialize(&argc, argv);
    Estudo estudo;
    estudo.Abre();
    gBench = &estudo;
    {
        CelvixLib::Celvix flx;
        estudo.planilha.MontaPlanilhaItens(flx, estudo.setor);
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
