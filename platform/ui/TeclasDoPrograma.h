#pragma once

#include "platform/ui/AltNaoDigita.h"
#include "platform/ui/MenuDevolveTeclas.h"
#include "platform/ui/MenuPelaLetra.h"
#include "platform/ui/TeclasDeAbas.h"

namespace zk::ui {

// The application's key filters (CadeiaDeTeclas) installed on the application, with the ones of
// this layer that every window needs in their places, so the tests' windows take the keys as the
// program's do. They stay there as long as this object lives. The program adds its paste guard
// (ColagemSegura) in its own place; the tests that need it add it there too.
class TeclasDoPrograma {
public:
    TeclasDoPrograma();
    ~TeclasDoPrograma();
    TeclasDoPrograma(const TeclasDoPrograma&) = delete;
    TeclasDoPrograma& operator=(const TeclasDoPrograma&) = delete;

private:
    AltNaoDigita altNaoDigita;
    MenuPelaLetra menuPelaLetra;
    MenuDevolveTeclas menuDevolveTeclas;
    TeclasDeAbas teclasDeAbas;
};

} // namespace zk::ui
