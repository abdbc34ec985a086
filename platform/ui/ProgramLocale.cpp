#include "platform/ui/ProgramLocale.h"

#include <QByteArray>
#include <QLocale>

#include <clocale>

namespace zk::ui {
namespace {

bool localeC(const QByteArray& nome) {
    return nome.isEmpty() || nome == "C" || nome == "POSIX" || nome.startsWith("C.");
}

bool processoMudado = false;

} // namespace

void useProgramProcessLocaleWhenUnset() {
    // The variables in the order the C library reads them; a category set on its own stays.
    const QByteArray todas = qgetenv("LC_ALL");
    const char* variavel = !todas.isEmpty() ? "LC_ALL" : "LANG";
    if (localeC(qgetenv(variavel))) {
        qputenv(variavel, "pt_BR.UTF-8");
        processoMudado = true;
    }
}

void useProgramLocaleWhenUnset() {
    // The C library keeps its own numbers: only the program's texts change language.
    if (processoMudado)
        std::setlocale(LC_NUMERIC, "C");
    // "C.UTF-8" and "POSIX" both come back as the C locale.
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

} // namespace zk::ui
