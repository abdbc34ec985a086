#pragma once

#include <QString>
#include <QUrl>

// Hands url to the desktop's program for it. When the desktop cannot open it, says so: what it is
// in the user's words ("o arquivo de ajuda", "o endereço"), where it is, and the desktop's cause.
// The desktop may answer after this returns.
void AbreNoDesktop(const QUrl& url, const QString& sOQue);
