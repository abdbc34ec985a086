// Opening and saving a full PHA sector (999 items x 12 columns) through the one sheet road
// (grid build and load, items save in one transaction after one edited cell), in studies of 1,
// 10 and 100 such sectors, each beside the same plain baselines as HAZOP's sector
// (bench/worksheet/SetoresBench.h).
#include "bench/worksheet/SetoresBench.h"
#include "methodologies/pha/PlanilhaPHA.h"
#include "platform/folder/ProgramFolder.h"
#include "tests/methodologies_pha/PhaStudy.h"
#include "worksheet/FolhaRosto.h"

#include <QApplication>

#include <cstdio>

namespace {

namespace tc = TipoCampoPHA;

// The test fixture's study with one full sector of 12 columns.
class Estudo : public EstudosSetores<zk::test::PhaStudy> {
public:
    bool Prepara() {
        SetUp();
        if (!mod_PHA::CriaEstudo(
                Definicao({tc::Numero, tc::PerigoEvento, tc::Causas, tc::Consequencias, tc::Texto,
                           tc::Frequencia, tc::Severidade, tc::Risco, tc::TextoResultados,
                           tc::Resultado1, tc::Resultado2, tc::Usuario}),
                true, true, true, 3))
            return false;
        gEstudo->SetEstudoAtual(3);
        gEstudo->SetPkeyRevisao("101");
        FolhaRosto::Setor s;
        s.descri = "Setor";
        s.data = QDateTime::currentDateTime();
        QString setor;
        if (FolhaRosto::CriaSetor(s, {}, setor) != FolhaRosto::Resultado::Ok)
            return false;
        return Copia(3, setor,
                     {[this](CelvixLib::Celvix& flx, const QString& k) {
                          planilha.MontaPlanilhaItens(flx, k);
                      },
                      [this](const CelvixLib::Celvix& flx, const QString& k) {
                          return planilha.SalvaItens(flx, k);
                      }});
    }

    PlanilhaPHA planilha;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zk::folder::setInstalledConfigFolder(QStringLiteral(ZK_BUILD_CONFIG_DIR));
    benchmark::Initialize(&argc, argv);
    Estudo estudo;
    if (!estudo.Prepara()) {
        std::fprintf(stderr, "the studies were not made\n");
        return 1;
    }
    estudo.Registra("Pha");
    zk::bench::RazaoPares reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    estudo.Fecha();
    return 0;
}
