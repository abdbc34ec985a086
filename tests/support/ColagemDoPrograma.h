#pragma once

#include "platform/ui/CadeiaDeTeclas.h"
#include "platform/ui/ColagemSegura.h"

#include <QApplication>

namespace zk::test {

// The program's paste guard in its place among the application's key filters for as long as
// this lives, as main() puts it there.
class ColagemDoPrograma {
public:
    ColagemDoPrograma() { ui::CadeiaDeTeclas::Ocupa(ui::CadeiaDeTeclas::Lugar::Colagem, guarda_); }
    ColagemDoPrograma(const ColagemDoPrograma&) = delete;
    ColagemDoPrograma& operator=(const ColagemDoPrograma&) = delete;

private:
    zk::ui::ColagemSegura guarda_;
};

} // namespace zk::test
