// Start-up to the main window without a study, as app/main.cpp runs it (the splash's own wait
// aside): the models database opened, temporary files cleaned, the file types registered, the
// main window shown and loaded. Beside it, a bare Qt main window shown in the same run.
#include "bench/RazaoPares.h"
#include "commands/clsMenu.h"
#include "commands/frmBarraFerramentas.h"
#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "data/forms/frmSenhaArquivo.h"
#include "methodologies/MetodologiaFactory.h"
#include "methodologies/hazop/forms/JanelasHazop.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/registry/FileTypes.h"
#include "platform/registry/Registry.h"
#include "shell/JanelasExternas.h"
#include "shell/JanelasShell.h"
#include "shell/cls_Zuv.h"
#include "shell/mdiPrincipal.h"
#include "shell/mod_ExtensaoArquivo.h"
#include "team_cost/forms/JanelasCusto.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/JanelasAssistente.h"
#include "worksheet/forms/JanelasPlanilha.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_Inicio(benchmark::State& state) {
    for (auto _ : state) {
        gZuv = std::make_unique<cls_Zuv>();
        if (!gZuv->Database.Connected())
            state.SkipWithError("the models database did not open");
        gEstudo = std::make_unique<cls_Estudo>();
        gModel = std::make_unique<cls_Model>();
        gMenu = CriaMenuDispatcher();
        zk::folder::deleteOwnTempFiles();
        mod_ExtensaoArquivo::RegistraTiposEstudo(QCoreApplication::applicationFilePath());
        {
            mdiPrincipal janela;
            janela.showMaximized();
            janela.Carrega(QString());
            janela.AplicaTamanhoInicial();
            QCoreApplication::processEvents();
        }
        gMenu.reset();
        gEstudo.reset();
        gModel.reset();
        gZuv.reset();
    }
}

void BM_Inicio_Base(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow janela;
        janela.menuBar()->addMenu(QStringLiteral("Arquivo"));
        janela.statusBar()->showMessage(QStringLiteral("Pronto"));
        janela.showMaximized();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_Inicio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inicio_Base)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QTemporaryDir dir;
    zk::folder::setInstalledConfigFolder(QStringLiteral(ZK_BUILD_CONFIG_DIR));
    zk::folder::setProgramFolder(dir.filePath(QStringLiteral("programa")));
    zk::registry::setStorePath(dir.filePath(QStringLiteral("registry.ini")));
    zk::registry::setDesktopDataHome(dir.filePath(QStringLiteral("share")));
    // What main installs once before its first window.
    InstalaMetodologias();
    InstalaPedidoSenha();
    InstalaMenu();
    InstalaJanelasShell();
    InstalaJanelasHazop();
    InstalaAssistenteNovoEstudo();
    InstalaJanelasCusto();
    InstalaJanelasAssistente();
    InstalaBarraFerramentas();
    InstalaJanelasPlanilha();
    benchmark::Initialize(&argc, argv);
    RazaoPares reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
