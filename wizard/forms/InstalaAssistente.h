#pragma once

class frmHAZOPCadEstudo;

// Hands the methodology chooser and the new-study wizard to the main window's new-study
// command. Run once at start-up.
void InstalaAssistenteNovoEstudo();

// Gives the wizard the program's own creation steps: the methodology's writer, the copy of the
// user's company data and the main window that shows the new study.
void ConfiguraAssistente(frmHAZOPCadEstudo& frm);

// The chooser: the chosen CodigoMetodologia, nothing when cancelled.
int EscolheMetodologia();
// The wizard for a methodology; False when the user went back to the chooser.
bool AbreAssistenteNovoEstudo(int peTipoEstudo);
