#include "team_cost/forms/JanelasCusto.h"

#include "shell/JanelasExternas.h"
#include "team_cost/forms/frmCadEstudoMembros.h"
#include "team_cost/forms/frmCusto.h"
#include "team_cost/forms/frmCustoOrganizacao.h"
#include "team_cost/forms/frmCustoPessoas.h"
#include "team_cost/forms/frmListaMembros.h"

// None of these windows takes an input from the command.
void InstalaJanelasCusto() {
    RegistraJanela<frmCadEstudoMembros>(QStringLiteral("frmCadEstudoMembros"));
    RegistraJanela<frmListaMembros>(QStringLiteral("frmListaMembros"));
    // A window of its own beside the main window, never one of its children.
    Janelas().Formularios.insert(QStringLiteral("frmCusto"), [](const EntradasJanela&) -> QWidget* {
        return frmCusto::Mostra();
    });
    RegistraJanela<frmCustoPessoas>(QStringLiteral("frmCustoPessoas"));
    RegistraJanela<frmCustoOrganizacao>(QStringLiteral("frmCustoOrganizacao"));
}
