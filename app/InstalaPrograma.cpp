/*
 * Runs the installers of the program's subsystems one after another. IniciaPrograma calls it once,
 * after the global objects exist and before it builds the main window, so what they install is in
 * place when that window loads a study.
 */
#include "app/InstalaPrograma.h"

#include "commands/clsMenu.h"
#include "commands/frmBarraFerramentas.h"
#include "data/forms/frmSenhaArquivo.h"
#include "methodologies/MetodologiaFactory.h"
#include "methodologies/fmea/forms/JanelasFmea.h"
#include "methodologies/haccp/forms/JanelasHaccp.h"
#include "methodologies/hazop/forms/JanelasHazop.h"
#include "methodologies/pha/forms/JanelasPha.h"
#include "methodologies/whatif_checklist/forms/JanelasWhatIfCheckList.h"
#include "reports/config/forms/frmPrint.h"
#include "shell/JanelasShell.h"
#include "team_cost/forms/JanelasCusto.h"
#include "wizard/forms/InstalaAssistente.h"
#include "wizard/forms/JanelasAssistente.h"
#include "worksheet/forms/JanelasPlanilha.h"

void InstalaPrograma() {
    InstalaMetodologias();
    InstalaPedidoSenha();
    InstalaMenu();
    // The dispatcher is owned by the global gMenu, which the start-up's release resets first,
    // ahead of gEstudo, gModel and gZuv.
    gMenu = CriaMenuDispatcher();
    InstalaJanelasShell();
    InstalaJanelasHazop();
    InstalaImpressao();
    InstalaJanelasPha();
    InstalaJanelasHaccp();
    InstalaJanelasFmea();
    InstalaJanelasWhatIfCheckList();
    InstalaAssistenteNovoEstudo();
    InstalaJanelasCusto();
    InstalaJanelasAssistente();
    InstalaBarraFerramentas();
    InstalaJanelasPlanilha();
}
