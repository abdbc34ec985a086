#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Hands url to the desktop's program for it. When the desktop cannot open it, says so: what it is
// in the user's words ("o arquivo de ajuda", "o endereço"), where it is (for a mail, the address
// it goes to), and the desktop's cause. The desktop may answer after this returns; respondeu,
// when given, hears whether it opened it, before a failure is said.
void AbreNoDesktop(const QUrl& url, const QString& sOQue,
                   std::function<void(bool abriu)> respondeu = {});
