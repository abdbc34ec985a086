#pragma once

#include "platform/ui/UiHandler.h"

#include <QString>

// What the items worksheet and the results sheet change in the main window while they are the
// active child: the active screen, its tool bands, the item menus and the status panels. With no
// main window (tests of a sheet alone) only the open study hears of it.
namespace MenusPlanilha {

// sNomeForm ("frmCadItens" or "frmResultados") became the active child.
void Ativada(const QString& sNomeForm);
// A sheet stopped being the active child or closes: the item menus are off.
void Desativada();
// The sheet closes: no active screen, no tool band, no hint; closed by the user while the study
// panel shows, the panel's command (41) runs.
void Fechada(const QString& sNomeForm);
// Writes status panel iPos of the main window (an empty hint hides panel 2).
void Status(int iPos, const QString& sTexto);

// While a sheet loads: the hourglass, and "Carregando..." in status panel 4, cleared at the end.
class Carregando {
public:
    Carregando();
    ~Carregando();
    Carregando(const Carregando&) = delete;
    Carregando& operator=(const Carregando&) = delete;

private:
    zk::ui::Hourglass ampulheta_;
};

} // namespace MenusPlanilha
