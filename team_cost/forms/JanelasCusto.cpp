#include "team_cost/forms/JanelasCusto.h"

#include "shell/JanelasExternas.h"
#include "team_cost/forms/frmCadEstudoMembros.h"
#include "team_cost/forms/frmCusto.h"
#include "team_cost/forms/frmCustoOrganizacao.h"
#include "team_cost/forms/frmCustoPessoas.h"
#include "team_cost/forms/frmListaMembros.h"

namespace {

// None of these windows takes an input from the command.
template <typename Form> void Registra(const char* nome) {
    Janelas().Formularios.insert(QString::fromLatin1(nome),
                                 [](const EntradasJanela&) -> QWidget* { return new Form; });
}

} // namespace

void InstalaJanelasCusto() {
    Registra<frmCadEstudoMembros>("frmCadEstudoMembros");
    Registra<frmListaMembros>("frmListaMembros");
    Registra<frmCusto>("frmCusto");
    Registra<frmCustoPessoas>("frmCustoPessoas");
    Registra<frmCustoOrganizacao>("frmCustoOrganizacao");
}
