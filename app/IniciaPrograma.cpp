#include "app/IniciaPrograma.h"

#include "app/InstalaPrograma.h"
#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"
#include "shell/mdiPrincipal.h"
#include "shell/mod_ExtensaoArquivo.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <csignal>
#include <cstdlib>
#include <optional>

QString ArquivoTrava() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/zuv-kel.lock");
}

namespace {

// The global objects, newest first.
void LiberaObjetosGlobais() {
    gMenu.reset();
    gEstudo.reset();
    gModel.reset();
    gZuv.reset();
}

// Every road out of the start-up releases the global objects while the application object
// still lives: left to the process's exit, they closed their databases after Qt was gone, which
// could abort a refused second start.
struct LiberaGlobais {
    LiberaGlobais() = default;
    LiberaGlobais(const LiberaGlobais&) = delete;
    LiberaGlobais& operator=(const LiberaGlobais&) = delete;
    ~LiberaGlobais() { LiberaObjetosGlobais(); }
};

// Qt's X platform ends the program with exit() when its display goes away, from inside the
// event loop. exit() destroys the statics in the reverse order of their making, and the global
// objects were made first: they would close their databases after what closing uses (the
// registry of open files, the error reporter's hook, the cipher library's state) was gone, and
// the program aborted. Registered once the models database has opened, which makes all of
// those, the release runs before any of them goes.
void LiberaAntesDosEstaticos() {
    static const bool registrado = std::atexit(LiberaObjetosGlobais) == 0;
    (void)registrado;
}

} // namespace

int IniciaPrograma() {
    // A write past the process's file-size limit (ulimit -f) then fails as a full disk does,
    // and the data layer says so with the edits still on screen, instead of the program ending.
    std::signal(SIGXFSZ, SIG_IGN);
    const LiberaGlobais libera;
    gZuv = std::make_unique<cls_Zuv>();
    LiberaAntesDosEstaticos();
    if (!gZuv->Database.Connected()) {
        gZuv->ShowError(-1020, gZuv->MotivoFalhaModelos());
        return 1;
    }
    gEstudo = std::make_unique<cls_Estudo>();

    QLockFile trava(ArquivoTrava());
    trava.setStaleLockTime(0);
    if (!trava.tryLock(0)) {
        zk::ui::MsgBox(QStringLiteral("O ZUV-KEL já está sendo executado."),
                       zk::ui::vbCritical | zk::ui::vbOKOnly, QString::fromUtf8(zk::ui::kAppTitle));
        return 1;
    }

    gModel = std::make_unique<cls_Model>();
    InstalaPrograma();

    Janelas().ArquivoAjuda = zk::folder::helpFolder() + QStringLiteral("/ajuda.html");
    // What the user types or clicks while the program starts reaches none of what it then shows.
    std::optional<zk::ui::TrabalhoLongo> inicio;
    inicio.emplace();
    zk::ui::DoEvents();

    // Only a start that was not refused tidies the program's files, which the running copy may
    // be writing; before anything of the user's is opened, and with the splash on screen, since
    // a backup's copy can take long. Nothing before it writes the models database.
    const auto arruma = [] {
        zk::folder::deleteOwnTempFiles();
        zk::folder::detachBackups();
    };
    if (Janelas().Splash)
        Janelas().Splash(arruma);
    else
        arruma();
    zk::ui::DoEvents();

    mod_ExtensaoArquivo::RegistraTiposEstudo(QCoreApplication::applicationFilePath());

    mdiPrincipal janela;
    janela.showMaximized();
    const QStringList args = QCoreApplication::arguments();
    janela.Carrega(args.size() > 1 ? args.at(1) : QString());
    janela.AplicaTamanhoInicial();
    inicio.reset();

    if (gZuv->Setting(QStringLiteral("ShowInitMessage")).toInt() == 1 && Janelas().MensagemInicial)
        Janelas().MensagemInicial();

    return QApplication::exec();
}
