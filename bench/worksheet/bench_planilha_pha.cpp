// Opening and saving a full PHA sector (999 items x 12 columns) through the one sheet road
// (grid build and load, items save in one transaction after one edited cell), each interleaved
// with the same plain baselines as HAZOP's sector on the same study file: one query reading the
// same cells into a plain QTableWidget, and the same deletes and prepared inserts.
#include "bench/Pares.h"
#include "bench/worksheet/InsercaoBruta.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "methodologies/pha/PlanilhaPHA.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"
#include "tests/methodologies_pha/PhaStudy.h"
#include "worksheet/FolhaRosto.h"

#include <QApplication>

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
        PreencheLinhas(flx, kItens);
        planilha.SalvaItens(flx, setor);
    }
    void Fecha() { TearDown(); }

    PlanilhaPHA planilha;
    QString setor;
};

Estudo* gBench = nullptr;

void PhaAbreSetor(benchmark::State& state) {
    sqlite3* db = gEstudo->Database->Connection().handle();
    const QByteArray setor = gBench->setor.toUtf8();
    zk::bench::Par(
        state,
        [] {
            CelvixLib::Celvix flx;
            gBench->planilha.MontaPlanilhaItens(flx, gBench->setor);
            return flx.jvk_Rows() == kItens + 1;
        },
        [&] { return LeituraBruta(db, setor, 12) == kItens + 1; });
}

void PhaSalvaSetor(benchmark::State& state) {
    CelvixLib::Celvix flx;
    gBench->planilha.MontaPlanilhaItens(flx, gBench->setor);
    QList<QByteArray> colunas;
    QList<QList<QByteArray>> linhas;
    LinhasDaPlanilha(flx, colunas, linhas);
    sqlite3* db = gEstudo->Database->Connection().handle();
    const QByteArray setor = gBench->setor.toUtf8();
    int vez = 0;
    zk::bench::Par(
        state,
        [&] {
            flx.jvk_SetValue(500, 4, QStringLiteral("Editada %1").arg(++vez));
            return gBench->planilha.SalvaItens(flx, gBench->setor);
        },
        [&] { return RegravacaoBruta(db, setor, colunas, linhas); });
}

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
    zk::bench::RegistraPar("PhaAbreSetor", PhaAbreSetor);
    zk::bench::RegistraPar("PhaSalvaSetor", PhaSalvaSetor);
    zk::bench::RazaoPares reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    estudo.Fecha();
    return 0;
}
