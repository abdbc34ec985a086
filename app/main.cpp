#include "commands/clsMenu.h"
#include "commands/frmBarraFerramentas.h"
#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "data/forms/frmSenhaArquivo.h"
#include "methodologies/MetodologiaFactory.h"
#include "methodologies/fmea/forms/JanelasFmea.h"
#include "methodologies/haccp/forms/JanelasHaccp.h"
#include "methodologies/hazop/forms/JanelasHazop.h"
#include "methodologies/pha/forms/JanelasPha.h"
#include "methodologies/whatif_checklist/forms/JanelasWhatIfCheckList.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/ProgramLocale.h"
#include "platform/ui/QtUiHandler.h"
#include "reports/config/forms/frmPrint.h"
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
    InstalaMetodologias();
    InstalaPedidoSenha();
    InstalaMenu();
    gMenu = CriaMenuDispatcher();
    InstalaJanelasShell();
    InstalaJanelasHazop();
    InstalaImpressao();
    InstalaJanelasPha();
    InstalaJanelasHaccp();
    InstalaJanelasFmea();
    InstalaJanelasWhatIfCheckList();
    InstalaAssistenteNovoEstudo();
    InstalaJanelasCusto();
    InstalaJanelasAssistente();
    InstalaBarraFerramentas();
    InstalaJanelasPlanilha();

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
