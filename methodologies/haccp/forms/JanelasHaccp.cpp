/*
 * Fills the slots and registries through which other code reaches the HACCP windows; no window
 * opens until one of these functions is called. A decision asked for through DefinePCCHACCP goes
 * to the open study's cls_HACCP, whose DefinePCC calls back the MostraDecisao defined here, and
 * that one shows frmHACCP.
 */
#include "methodologies/haccp/forms/JanelasHaccp.h"

#include "commands/SeletorGuia.h"
#include "data/cls_Estudo.h"
#include "methodologies/haccp/PlanilhaHACCP.h"
#include "methodologies/haccp/cls_HACCP.h"
#include "methodologies/haccp/forms/frmCadGuiasHACCP.h"
#include "methodologies/haccp/forms/frmEstudoGuiasHACCP.h"
#include "methodologies/haccp/forms/frmGuiasHACCP.h"
#include "methodologies/haccp/forms/frmHACCP.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelasExternas.h"

namespace {

// The decision's dialogs: True with the measures and the result when it was finished.
bool MostraDecisao(QString& sMedidas, bool& bPossuiPCC) {
    frmHACCP form;
    form.mvarsMedProtAdicionais = sMedidas;
    zk::ui::ShowModal(form);
    // Leaves both arguments untouched when the decision was abandoned.
    if (!form.mvarbEfetuouOperacao)
        return false;
    sMedidas = form.mvarsMedProtAdicionais;
    bPossuiPCC = form.mvarbPossuiPCC;
    return true;
}

} // namespace

void InstalaJanelasHaccp() {
    cls_HACCP::MostraDecisao() = &MostraDecisao;
    DefinePCCHACCP() = [](const QString& sMedidas) -> std::optional<DecisaoPCC> {
        cls_HACCP* haccp = gEstudo ? gEstudo->Estudo_HACCP.get() : nullptr;
        QString medidas = sMedidas;
        bool bPCC = false;
        // No open study, no HACCP object and an abandoned dialog all give the same empty answer.
        if (!haccp || !haccp->DefinePCC(medidas, bPCC))
            return std::nullopt;
        return DecisaoPCC{medidas, bPCC};
    };
    // A click on a PCC cell runs the command itself, which writes the row and marks it unsaved.
    PlanilhaHACCP::DefinePCCNaCelula() = [] {
        if (gMenu)
            gMenu->FazOperacao(116);
        // False even when the command ran, since the command has already done the writing itself.
        return false;
    };
    SeletoresGuia().insert(
        QStringLiteral("frmGuiasHACCP"),
        [](int, const QString&, const QString& psTexto) { return frmGuiasHACCP::Mostra(psTexto); });
    auto& formularios = Janelas().Formularios;
    formularios.insert(QStringLiteral("frmEstudoGuiasHACCP"),
                       [](const EntradasJanela& entradas) -> QWidget* {
                           // Made without a parent and handed to the caller. A missing peTipoGuia
                           // reads as 0, for which ChaveGuia gives an empty key.
                           auto* form = new frmEstudoGuiasHACCP;
                           form->peTipoGuia = entradas.value(QStringLiteral("peTipoGuia")).toInt();
                           form->psTitulo = entradas.value(QStringLiteral("psTitulo")).toString();
                           return form;
                       });
    formularios.insert(
        QStringLiteral("frmCadGuiasHACCP"), [](const EntradasJanela& entradas) -> QWidget* {
            auto* form = new frmCadGuiasHACCP;
            form->peTipoCadastroGuia = entradas.value(QStringLiteral("peTipoCadastroGuia")).toInt();
            return form;
        });
}
