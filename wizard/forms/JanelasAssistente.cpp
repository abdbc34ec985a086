#include "wizard/forms/JanelasAssistente.h"

#include "shell/JanelasExternas.h"
#include "wizard/forms/frmCadSumario.h"
#include "wizard/forms/frmDadosEstudo.h"
#include "wizard/forms/frmRisco.h"

// None of these windows takes an input from the command.
void InstalaJanelasAssistente() {
    RegistraJanela<frmDadosEstudo>(QStringLiteral("frmDadosEstudo"));
    RegistraJanela<frmCadSumario>(QStringLiteral("frmCadSumario"));
    RegistraJanela<frmRisco>(QStringLiteral("frmRisco"));
}
