#include "commands/clsMenu.h"

// The personalised toolbar is built here; until its buttons exist the band stays as it is.
int clsMenu::CriarMenu(QToolBar* /*tBar*/, int /*tamanhoPixels*/, int /*Metodologia*/) {
    return 0;
}
