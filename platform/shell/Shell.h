#pragma once

#include <QUrl>

#include <functional>

namespace zk::shell {

// Hands url to the desktop's program for it (a browser for pages and help files, the mail
// program for "mailto:"). False when nothing could open it.
bool Open(const QUrl& url);

// Replaces the desktop for this process (tests record what would be opened); an empty function
// restores it.
void setOpener(std::function<bool(const QUrl&)> opener);

} // namespace zk::shell
