#pragma once

#include "shell/JanelasExternas.h"

#include <span>

// A code that only opens a window of another subsystem: the window's form name, the one input
// it is given before showing (entrada = valor; nullptr for none), its title input psTitulo
// (nullptr for none) and how it is shown.
struct JanelaComandoDef {
    int codigo;
    const char* janela;
    const char* entrada;
    int valor;
    const char* psTitulo;
    bool modal;
    // Opened only when the open items worksheet has a sector description; otherwise nothing.
    bool exigeSetorDesc;
};

std::span<const JanelaComandoDef> JanelasComando();
const JanelaComandoDef* JanelaPorCodigo(int codigo);
// The inputs of the row, by the window's variable names.
EntradasJanela EntradasDe(const JanelaComandoDef& def);
