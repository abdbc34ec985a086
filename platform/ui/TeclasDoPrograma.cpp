/*
 * Hands the four key filters this object owns to the application's chain on construction, and
 * withdraws the chain on destruction.
 */
#include "platform/ui/TeclasDoPrograma.h"

#include "platform/ui/CadeiaDeTeclas.h"

namespace zk::ui {

TeclasDoPrograma::TeclasDoPrograma() {
    using CadeiaDeTeclas::Lugar;
    CadeiaDeTeclas::Ocupa(Lugar::Abas, teclasDeAbas);
    CadeiaDeTeclas::Ocupa(Lugar::MenuDevolveTeclas, menuDevolveTeclas);
    CadeiaDeTeclas::Ocupa(Lugar::MenuPelaLetra, menuPelaLetra);
    CadeiaDeTeclas::Ocupa(Lugar::AltNaoDigita, altNaoDigita);
    CadeiaDeTeclas::Instala();
}

TeclasDoPrograma::~TeclasDoPrograma() {
    // Called here because the member filters are destroyed only after this body ends.
    CadeiaDeTeclas::Retira();
}

} // namespace zk::ui
