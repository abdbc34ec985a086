// Start-up to the main window without a study, as app/main.cpp runs it (the splash's own wait
// aside), in a process of its own: the models database opened, temporary files cleaned, the file
// types registered, the main window shown and loaded. Interleaved with a process that shows a
// bare Qt main window.
#include "app/InstalaPrograma.h"
#include "bench/Pares.h"
#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/registry/FileTypes.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ProgramLocale.h"
#include "platform/ui/QtUiHandler.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"
#include "shell/mdiPrincipal.h"
#include "shell/mod_ExtensaoArquivo.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The child run: what main does up to its main window shown and loaded, then it quits.
int Programa(int argc, char** argv, const QString& pasta) {
    zk::ui::useProgramProcessLocaleWhenUnset();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZUV-KEL"));
    QApplication::setOrganizationName(QStringLiteral("ZUV-KEL"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    zk::ui::useProgramLocaleWhenUnset();
    zk::ui::QtUiHandler handler;
    zk::ui::setHandler(&handler);
    zk::ui::CarregaTraducoesQt();
    zk::folder::setInstalledConfigFolder(QStringLiteral(ZK_BUILD_CONFIG_DIR));
    zk::folder::setProgramFolder(pasta + QStringLiteral("/programa"));
    zk::registry::setStorePath(pasta + QStringLiteral("/registry.ini"));
    zk::registry::setDesktopDataHome(pasta + QStringLiteral("/share"));
    gZuv = std::make_unique<cls_Zuv>();
    if (!gZuv->Database.Connected())
        return 1;
    gEstudo = std::make_unique<cls_Estudo>();
    gModel = std::make_unique<cls_Model>();
    InstalaPrograma();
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
    return 0;
}

bool Roda(const QString& programa, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(programa, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString gPasta;

// Each side is a process started from nothing: the program to its main window, and a bare Qt
// main window (its own small executable).
void InicioSemEstudo(benchmark::State& state) {
    const QString eu = QCoreApplication::applicationFilePath();
    const QString base =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench_janela_qt");
    zk::bench::Par(
        state,
        [&] {
            return Roda(eu, {QStringLiteral("--filho"), gPasta});
        },
        [&] { return Roda(base, {}); });
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && qstrcmp(argv[1], "--filho") == 0)
        return Programa(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    gPasta = dir.path();
    // The first start registers the file types; the measured ones find them registered.
    if (!Roda(QCoreApplication::applicationFilePath(), {QStringLiteral("--filho"), gPasta}))
        return 1;
    zk::bench::RegistraPar("InicioSemEstudo", InicioSemEstudo);
    zk::bench::RodaPares(argc, argv);
    return 0;
}
