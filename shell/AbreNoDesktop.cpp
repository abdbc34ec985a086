#include "shell/AbreNoDesktop.h"

#include "platform/shell/Shell.h"
#include "platform/ui/MsgBox.h"

void AbreNoDesktop(const QUrl& url, const QString& sOQue) {
    const QString onde = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
    zk::shell::Open(url, [sOQue, onde](const QString& causa) {
        zk::ui::MsgBox(
            QStringLiteral("Não foi possível abrir %1:\n%2\n\n%3").arg(sOQue, onde, causa),
            zk::ui::vbExclamation, QString::fromUtf8(zk::ui::kAppTitle));
    });
}
