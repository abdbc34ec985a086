/*
 * Connects the new-study command to the wizard through callbacks held in Janelas(). One callback
 * runs the methodology chooser and turns its 0 into an empty optional; the other builds the wizard
 * for a methodology code, gives it its hooks and shows it. Both windows live on the stack, run
 * modally and are read for their result before they go out of scope.
 */
#include "wizard/forms/InstalaAssistente.h"

#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"
#include "shell/mdiPrincipal.h"
#include "wizard/TextosMetodologia.h"
#include "wizard/forms/frmHAZOPCadEstudo.h"
#include "wizard/forms/frmSelecionaMetodologia.h"

namespace {

// False only when there was company data to copy and the copy failed.
bool CopiaDadosUsuario() {
    if (!gZuv || gZuv->ReplicaDadosUsuario())
        return true;
    // The copy also answers False when the program has no company data yet.
    Recordset rst;
    // The recordset is read only once it has opened. A query that fails therefore counts as no
    // data, and the function answers True.
    const bool temDados =
        gZuv->Database.OpenRst(rst, QStringLiteral("SELECT daus_pkey FROM DadosUsuario")) &&
        !rst->eof();
    return !temDados;
}

} // namespace

void ConfiguraAssistente(frmHAZOPCadEstudo& frm) {
    frm.escritores.dadosUsuario = CopiaDadosUsuario;
    frm.MostraEstudo = [](const QString& sFileName) {
        if (mdiPrincipal* janela = mdiPrincipal::Instancia())
            janela->MostraEstudo(sFileName);
    };
    // Without a main window there is nothing to release, so the wizard gets True.
    frm.LiberaEstudoAberto = [] {
        mdiPrincipal* janela = mdiPrincipal::Instancia();
        return !janela || janela->LiberaEstudoAberto();
    };
}

int EscolheMetodologia() {
    frmSelecionaMetodologia frm(mdiPrincipal::Instancia());
    zk::ui::ShowModal(frm);
    return frm.pbEfetuouOperacao ? frm.peMetodologia : 0;
}

bool AbreAssistenteNovoEstudo(int peTipoEstudo) {
    if (peTipoEstudo < 1 || peTipoEstudo > 7) {
        // No study of an unknown kind.
        zk::ui::MsgBox(QStringLiteral("A criação de estudos ") +
                           mod_TextosMetodologia::NomeMetodologia(peTipoEstudo) +
                           QStringLiteral(" ainda não está disponível nesta versão."),
                       zk::ui::vbInformation, QString::fromUtf8(zk::ui::kAppTitle));
        return false;
    }
    frmHAZOPCadEstudo frm(mdiPrincipal::Instancia());
    frm.peTipoEstudo = peTipoEstudo;
    // Methodology and hooks go in before ShowModal, since the wizard runs to its end inside that
    // call.
    ConfiguraAssistente(frm);
    zk::ui::ShowModal(frm);
    return frm.pbCriouEstudo;
}

void InstalaAssistenteNovoEstudo() {
    Janelas().SelecionaMetodologia = []() -> std::optional<int> {
        const int codigo = EscolheMetodologia();
        if (codigo == 0)
            return std::nullopt;
        return codigo;
    };
    Janelas().AssistenteNovoEstudo = AbreAssistenteNovoEstudo;
}
