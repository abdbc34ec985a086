#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "data/forms/frmSenhaArquivo.h"
#include "methodologies/MetodologiaFactory.h"
#include "platform/db/Connection.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/QtUiHandler.h"
#include "shell/cls_Zuv.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZUV-KEL"));
    QApplication::setOrganizationName(QStringLiteral("ZUV-KEL"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    zk::ui::QtUiHandler handler;
    zk::ui::setHandler(&handler);

    gZuv = std::make_unique<cls_Zuv>();
    if (!gZuv->Database.Connected()) {
        gZuv->ShowError(-1020, gZuv->Database.Connection().lastError());
        gZuv.reset();
        return 1;
    }
    gEstudo = std::make_unique<cls_Estudo>();
    InstalaMetodologias();
    InstalaPedidoSenha();
    gModel = std::make_unique<cls_Model>();
    zk::folder::deleteOwnTempFiles();

    QMainWindow window;
    window.setObjectName(QStringLiteral("mdiPrincipal"));
    window.setWindowTitle(QStringLiteral("ZUV - KEL"));
    window.showMaximized();
    const int rc = app.exec();
    gModel.reset();
    gEstudo.reset();
    gZuv.reset();
    return rc;
}
