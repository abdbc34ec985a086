#include "app/InstalaPrograma.h"
#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ProgramLocale.h"
#include "platform/ui/QtUiHandler.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"
#include "shell/mdiPrincipal.h"
#include "shell/mod_ExtensaoArquivo.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// One running copy per user: a second start finds the lock held.
QString ArquivoTrava() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/zuv-kel.lock");
}

} // namespace

int main(int argc, char** argv) {
    zk::ui::useProgramProcessLocaleWhenUnset();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZUV-KEL"));
    QApplication::setOrganizationName(QStringLiteral("ZUV-KEL"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    zk::ui::useProgramLocaleWhenUnset();
    zk::ui::QtUiHandler handler;
    zk::ui::setHandler(&handler);
    zk::ui::CarregaTraducoesQt();

    gZuv = std::make_unique<cls_Zuv>();
    if (!gZuv->Database.Connected()) {
        gZuv->ShowError(-1020, gZuv->Database.Connection().lastError());
        gZuv.reset();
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
    zk::ui::DoEvents();

    if (Janelas().Splash)
        Janelas().Splash();
    zk::ui::DoEvents();

    zk::folder::deleteOwnTempFiles();
    mod_ExtensaoArquivo::RegistraTiposEstudo(QCoreApplication::applicationFilePath());

    mdiPrincipal janela;
    janela.showMaximized();
    const QStringList args = QCoreApplication::arguments();
    janela.Carrega(args.size() > 1 ? args.at(1) : QString());
    janela.AplicaTamanhoInicial();

    if (gZuv->Setting(QStringLiteral("ShowInitMessage")).toInt() == 1 && Janelas().MensagemInicial)
        Janelas().MensagemInicial();

    const int rc = app.exec();
    gMenu.reset();
    gEstudo.reset();
    gModel.reset();
    gZuv.reset();
    return rc;
}
