#pragma once

#include "platform/ui/AltNaoDigita.h"
#include "platform/ui/MenuDevolveTeclas.h"
#include "platform/ui/MenuPelaLetra.h"
#include "platform/ui/TeclasDeAbas.h"

namespace zk::ui {

// The application's key filters, installed together so the tests' windows take the keys as the
// program's do. They stay on the application as long as this object lives.
class TeclasDoPrograma {
public:
    TeclasDoPrograma();

private:
    AltNaoDigita altNaoDigita;
    MenuPelaLetra menuPelaLetra;
    MenuDevolveTeclas menuDevolveTeclas;
    TeclasDeAbas teclasDeAbas;
};

} // namespace zk::ui
