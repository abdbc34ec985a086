// Start-up to the main window without a study, as app/main.cpp runs it (the splash's own wait
// aside): the models database opened, temporary files cleaned, the file types registered, the
// main window shown and loaded. Interleaved with a bare Qt main window shown.
#include "bench/Pares.h"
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

bool Inicio() {
    gZuv = std::make_unique<cls_Zuv>();
    if (!gZuv->Database.Connected())
        return false;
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
    return true;
}

bool JanelaQt() {
    QMainWindow janela;
    janela.menuBar()->addMenu(QStringLiteral("Arquivo"));
    janela.statusBar()->showMessage(QStringLiteral("Pronto"));
    janela.showMaximized();
    QCoreApplication::processEvents();
    return true;
}

void InicioSemEstudo(benchmark::State& state) {
    zk::bench::Par(state, Inicio, JanelaQt);
}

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
    zk::bench::RegistraPar("InicioSemEstudo", InicioSemEstudo);
    zk::bench::RodaPares(argc, argv);
    return 0;
}
