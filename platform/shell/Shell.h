#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace zk::shell {

// Hands url to the desktop's program for it (a browser for pages and help files, the mail
// program for "mailto:"). False when nothing could open it.
bool Open(const QUrl& url);

// Hands url (a local file or an address) to the desktop's program for it, as Open does, and calls
// falhou with the cause, a sentence in the user's words, when the desktop says it could not open
// it: no program for it, or the program failed. The desktop may answer after this returns (it
// waits for the program it starts), and falhou is called then; never once the program is ending.
void Open(const QUrl& url, std::function<void(const QString& causa)> falhou);

// Replaces the desktop for this process (tests record what would be opened); an empty function
// restores it.
void setOpener(std::function<bool(const QUrl&)> opener);

} // namespace zk::shell
