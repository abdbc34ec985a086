#pragma once

#include "platform/ui/ColagemSegura.h"

#include <QApplication>

namespace zk::test {

// The program's paste guard, installed on the application for as long as this lives, as
// main() installs it.
class ColagemDoPrograma {
public:
    ColagemDoPrograma() { qApp->installEventFilter(&guarda_); }
    ~ColagemDoPrograma() { qApp->removeEventFilter(&guarda_); }
    ColagemDoPrograma(const ColagemDoPrograma&) = delete;
    ColagemDoPrograma& operator=(const ColagemDoPrograma&) = delete;

private:
    zk::ui::ColagemSegura guarda_;
};

} // namespace zk::test
