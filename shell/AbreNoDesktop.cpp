/*
 * Asks the desktop to open an address and passes the outcome on through one callback for failure
 * and one for success. Both capture copies, since they may run after AbreNoDesktop has returned.
 */
#include "shell/AbreNoDesktop.h"

#include "platform/shell/Shell.h"
#include "platform/ui/MsgBox.h"

void AbreNoDesktop(const QUrl& url, const QString& sOQue,
                   std::function<void(bool abriu)> respondeu) {
    // A mail is named by its address, not by the whole message its address carries.
    const QString onde = url.isLocalFile()                         ? url.toLocalFile()
                         : url.scheme() == QLatin1String("mailto") ? url.path()
                                                                   : url.toDisplayString();
    zk::shell::Open(
        url,
        [sOQue, onde, respondeu](const QString& causa) {
            // Tested because the default is an empty function, and calling one throws. It comes
            // before the message box, which holds up this callback until the user answers.
            if (respondeu)
                respondeu(false);
            zk::ui::MsgBox(
                QStringLiteral("Não foi possível abrir %1:\n%2\n\n%3").arg(sOQue, onde, causa),
                zk::ui::vbExclamation, QString::fromUtf8(zk::ui::kAppTitle));
        },
        [respondeu] {
            if (respondeu)
                respondeu(true);
        });
}
