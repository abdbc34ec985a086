// Opening and saving a full HAZOP sector (999 items x 12 columns) through the worksheet road
// (grid build and load; items save in one transaction after one edited cell), in studies of 1,
// 10 and 100 such sectors, each beside its plain baseline (bench/worksheet/SetoresBench.h).
#include "bench/worksheet/SetoresBench.h"
#include "methodologies/hazop/mod_HazopPlanilha.h"
#include "platform/folder/ProgramFolder.h"
#include "tests/worksheet/HazopSheet.h"

#include <QApplication>

#include <cstdio>

namespace {

// The test fixture's study with one full sector.
class Estudo : public EstudosSetores<zk::test::HazopSheet> {
public:
    bool Prepara() {
        SetUp();
        Cria(1);
        return Copia(1, setor,
                     {[](CelvixLib::Celvix& flx, const QString& s) {
                          mod_Hazop::MontaPlanilhaItens(flx, s);
                      },
                      [](const CelvixLib::Celvix& flx, const QString& s) {
                          return mod_Hazop::SalvaItens(flx, s);
                      }});
    }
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
    estudo.Registra("");
    zk::bench::RazaoPares reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    estudo.Fecha();
    return 0;
}
