#include "platform/ui/ProgramLocale.h"

#include <QLocale>

namespace zk::ui {

void useProgramLocaleWhenUnset() {
    // "C.UTF-8" and "POSIX" both come back as the C locale.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

} // namespace zk::ui
