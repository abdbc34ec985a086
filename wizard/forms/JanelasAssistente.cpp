/*
 * Files the study windows by name in the shell's registry, so a command can open one from its key.
 * Three share one registration template, while the field editor has its own factory.
 */
#include "wizard/forms/JanelasAssistente.h"

#include "shell/JanelasExternas.h"
#include "wizard/forms/frmCadCampos.h"
#include "wizard/forms/frmCadSumario.h"
#include "wizard/forms/frmDadosEstudo.h"
#include "wizard/forms/frmRisco.h"

// The field-template editor takes its methodology from the command; the others take nothing.
void InstalaJanelasAssistente() {
    RegistraJanela<frmDadosEstudo>(QStringLiteral("frmDadosEstudo"));
    RegistraJanela<frmCadSumario>(QStringLiteral("frmCadSumario"));
    RegistraJanela<frmRisco>(QStringLiteral("frmRisco"));
    Janelas().Formularios.insert(
        QStringLiteral("frmCadCampos"), [](const EntradasJanela& entradas) -> QWidget* {
            auto* form = new frmCadCampos;
            // Set before Carrega, which reads it once and ignores later calls.
            form->Metodologia = entradas.value(QStringLiteral("Metodologia")).toInt();
            form->Carrega();
            return form;
        });
}
