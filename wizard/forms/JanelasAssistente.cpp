#include "wizard/forms/JanelasAssistente.h"

#include "shell/JanelasExternas.h"
#include "wizard/forms/frmCadSumario.h"
#include "wizard/forms/frmDadosEstudo.h"
#include "wizard/forms/frmRisco.h"

namespace {

// None of these windows takes an input from the command.
template <typename Form> void Registra(const char* nome) {
    Janelas().Formularios.insert(QString::fromLatin1(nome),
                                 [](const EntradasJanela&) -> QWidget* { return new Form; });
}

} // namespace

void InstalaJanelasAssistente() {
    Registra<frmDadosEstudo>("frmDadosEstudo");
    Registra<frmCadSumario>("frmCadSumario");
    Registra<frmRisco>("frmRisco");
}
