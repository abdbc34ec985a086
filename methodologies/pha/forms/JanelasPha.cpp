/*
 * Makes the PHA windows known to the shared code, which then opens them by name without knowing
 * their classes. InstalaJanelasPha fills the guide picker table, the form table and the sheet's
 * factor callback, and must run before any of them is used. The factor checklist can be reached by
 * name or through the callback, and both ways build it with NovoFatoresSetor.
 */
#include "methodologies/pha/forms/JanelasPha.h"

#include "commands/SeletorGuia.h"
#include "methodologies/pha/PlanilhaPHA.h"
#include "methodologies/pha/forms/frmCadFatoresPHA.h"
#include "methodologies/pha/forms/frmCadGuiasPHA.h"
#include "methodologies/pha/forms/frmEstudoGuiasPHA.h"
#include "methodologies/pha/forms/frmGuiasPHA.h"
#include "methodologies/pha/forms/frmSetorFatores.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelasExternas.h"
#include "worksheet/forms/frmCadItens.h"

namespace {

// The checklist of the open worksheet's sector; null while none is open.
frmSetorFatores* NovoFatoresSetor() {
    frmCadItens* planilha = frmCadItens::Aberta();
    // A worksheet with a blank sector key counts as none, since the marks are stored by sector.
    if (!planilha || planilha->psPkeySetor.trimmed().isEmpty())
        return nullptr;
    return new frmSetorFatores(planilha->psPkeySetor, planilha->psSetorDesc);
}

} // namespace

void InstalaJanelasPha() {
    SeletoresGuia().insert(QStringLiteral("frmGuiasPHA"),
                           [](int pCampo, const QString&, const QString& psTexto) {
                               return frmGuiasPHA::Mostra(pCampo, psTexto);
                           });
    // Until this is set, PlanilhaPHA::ClicaCelula ignores clicks on hazards and events.
    PlanilhaPHA::AbreFatoresSetor() = &MostraFatoresSetor;
    auto& formularios = Janelas().Formularios;
    formularios.insert(QStringLiteral("frmEstudoGuiasPHA"),
                       [](const EntradasJanela& entradas) -> QWidget* {
                           auto* form = new frmEstudoGuiasPHA;
                           // The inputs are copied before the form is handed over; one that is
                           // left out reads as 0 or as an empty text.
                           form->peTipoGuia = entradas.value(QStringLiteral("peTipoGuia")).toInt();
                           form->psTitulo = entradas.value(QStringLiteral("psTitulo")).toString();
                           return form;
                       });
    formularios.insert(
        QStringLiteral("frmCadGuiasPHA"), [](const EntradasJanela& entradas) -> QWidget* {
            auto* form = new frmCadGuiasPHA;
            form->peTipoCadastroGuia = entradas.value(QStringLiteral("peTipoCadastroGuia")).toInt();
            return form;
        });
    RegistraJanela<frmCadFatoresPHA>(QStringLiteral("frmCadFatoresPHA"));
    // This entry can answer null, when no worksheet with a sector is open, so its caller must
    // allow for that.
    formularios.insert(QStringLiteral("frmSetorFatores"),
                       [](const EntradasJanela&) -> QWidget* { return NovoFatoresSetor(); });
}

void MostraFatoresSetor() {
    // Without an open sector nothing is shown. Otherwise the form belongs to this function, which
    // deletes it once the modal run has ended.
    if (frmSetorFatores* form = NovoFatoresSetor()) {
        zk::ui::ShowModal(*form);
        delete form;
    }
}
