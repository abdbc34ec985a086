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
    RegistraJanela<frmCusto>(QStringLiteral("frmCusto"));
    RegistraJanela<frmCustoPessoas>(QStringLiteral("frmCustoPessoas"));
    RegistraJanela<frmCustoOrganizacao>(QStringLiteral("frmCustoOrganizacao"));
}
