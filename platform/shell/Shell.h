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
// it: no program for it, or the program failed; abriu, when given, when it says it opened it. The
// desktop may answer after this returns (it may wait as long as the program it starts runs), and
// is heard then; never once the program is ending.
void Open(const QUrl& url, std::function<void(const QString& causa)> falhou,
          std::function<void()> abriu = {});

// Replaces the desktop for this process (tests record what would be opened); an empty function
// restores it.
void setOpener(std::function<bool(const QUrl&)> opener);

} // namespace zk::shell
