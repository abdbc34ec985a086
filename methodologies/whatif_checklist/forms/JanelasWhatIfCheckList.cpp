/*
 * Registers the What-If and Check-List windows under their names, so that other code can open them
 * without including their headers. The events picker goes into the guide selectors and the other
 * four windows into the window registry. Forms that need inputs get their own factory; the two
 * template editors need none and use RegistraJanela.
 */
#include "methodologies/whatif_checklist/forms/JanelasWhatIfCheckList.h"

#include "commands/SeletorGuia.h"
#include "methodologies/whatif_checklist/forms/frmCadGuiasCHECKLIST.h"
#include "methodologies/whatif_checklist/forms/frmCadGuiasWhatIf.h"
#include "methodologies/whatif_checklist/forms/frmEstudoGuiasCHECKLIST.h"
#include "methodologies/whatif_checklist/forms/frmEstudoGuiasWHATIF.h"
#include "methodologies/whatif_checklist/forms/frmGuiasWHATIF.h"
#include "shell/JanelasExternas.h"

void InstalaJanelasWhatIfCheckList() {
    // The picker needs only the current text; the first two arguments are ignored.
    SeletoresGuia().insert(QStringLiteral("frmGuiasWHATIF"),
                           [](int, const QString&, const QString& psTexto) {
                               return frmGuiasWHATIF::Mostra(psTexto);
                           });
    // Must be a reference: inserting into a copy would register nothing.
    auto& formularios = Janelas().Formularios;
    formularios.insert(QStringLiteral("frmEstudoGuiasWHATIF"),
                       [](const EntradasJanela& entradas) -> QWidget* {
                           // A new form is made at each call, and its inputs are set before it is
                           // returned, so they are in place before the caller can show it.
                           auto* form = new frmEstudoGuiasWHATIF;
                           form->peTipoGuia = entradas.value(QStringLiteral("peTipoGuia")).toInt();
                           form->psTitulo = entradas.value(QStringLiteral("psTitulo")).toString();
                           return form;
                       });
    RegistraJanela<frmCadGuiasWhatIf>(QStringLiteral("frmCadGuiasWhatIf"));
    formularios.insert(QStringLiteral("frmEstudoGuiasCHECKLIST"),
                       [](const EntradasJanela& entradas) -> QWidget* {
                           auto* form = new frmEstudoGuiasCHECKLIST;
                           form->psTitulo = entradas.value(QStringLiteral("psTitulo")).toString();
                           return form;
                       });
    RegistraJanela<frmCadGuiasCHECKLIST>(QStringLiteral("frmCadGuiasCHECKLIST"));
}
