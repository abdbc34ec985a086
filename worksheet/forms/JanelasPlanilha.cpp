/*
 * Connects the worksheet's windows to the rest of the program through callbacks, so that the main
 * window can open them without including their classes. One installing call fills the main
 * window's table of openers, registers the dialogs by name, and gives the cover sheet and the cost
 * sheets their own hooks. It has to run before any of those windows is asked for.
 */
#include "worksheet/forms/JanelasPlanilha.h"

#include "platform/ui/UiHandler.h"
#include "shell/JanelasExternas.h"
#include "shell/mdiPrincipal.h"
#include "team_cost/forms/ListaMembrosView.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "team_cost/mod_Membros.h"
#include "worksheet/forms/SalvaTelaAtiva.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmCadItensCorrespondencia.h"
#include "worksheet/forms/frmCadItensInformaAlteracoes.h"
#include "worksheet/forms/frmCadItensInserir.h"
#include "worksheet/forms/frmDataFinalRevisao.h"
#include "worksheet/forms/frmExcluirSetor.h"
#include "worksheet/forms/frmFolhaRosto.h"
#include "worksheet/forms/frmResultados.h"
#include "worksheet/forms/frmRevisaoInformacoes.h"
#include "worksheet/forms/frmSetor.h"

#include <QApplication>

namespace {

// The sector fields are set before Carrega because it reads them to fill the grid and the caption.
// The form is created without a parent and passes to the caller.
QWidget* AbrePlanilhaItens(const QString& sPkeySetor, const QString& sSetorDesc) {
    auto* form = new frmCadItens;
    form->psPkeySetor = sPkeySetor;
    form->psSetorDesc = sSetorDesc;
    form->Carrega();
    return form;
}

QWidget* AbreResultados(const QString& sPkeySetor) {
    auto* form = new frmResultados;
    form->psPkeySetor = sPkeySetor;
    form->Carrega();
    return form;
}

// Runs the prompt modally. Leaving it without confirming gives nullopt, so a caller can tell a
// cancelled prompt from a chosen position.
std::optional<int> PosicaoItem(const QString& sTitulo) {
    frmCadItensInserir dlg(QApplication::activeWindow());
    dlg.psTitle = sTitulo;
    zk::ui::ShowModal(dlg);
    if (!dlg.pbEfetuouOperacao)
        return std::nullopt;
    return dlg.piNovaPosicao;
}

// Copies the named inputs into the form; unlike the two openers above, it starts no load here.
QWidget* AbreCorrespondencia(const EntradasJanela& entradas) {
    auto* form = new frmCadItensCorrespondencia;
    form->psPkeyItem = entradas.value(QStringLiteral("psPkeyItem")).toString();
    form->piRow = entradas.value(QStringLiteral("piRow")).toInt();
    return form;
}

} // namespace

void InstalaJanelasPlanilha() {
    JanelasExternas& j = Janelas();
    j.PlanilhaItens = AbrePlanilhaItens;
    j.Resultados = AbreResultados;
    // The cover sheet is shown with 2 and the key of an existing sector here, and with 1 and no
    // key for a new sector on the next line.
    j.FolhaRosto = [](const QString& sPkeySetor) { frmFolhaRosto::Mostra(2, sPkeySetor); };
    j.NovoSetor = [] { frmFolhaRosto::Mostra(1); };
    j.SalvaTelaAtiva = SalvaTelaAtiva;
    j.PosicaoItem = PosicaoItem;

    RegistraJanela<frmSetor>(QStringLiteral("frmSetor"));
    RegistraJanela<frmRevisaoInformacoes>(QStringLiteral("frmRevisaoInformacoes"));
    RegistraJanela<frmDataFinalRevisao>(QStringLiteral("frmDataFinalRevisao"));
    RegistraJanela<frmCadItensInformaAlteracoes>(QStringLiteral("frmCadItensInformaAlteracoes"));
    RegistraJanela<frmExcluirSetor>(QStringLiteral("frmExcluirSetor"));
    j.Formularios.insert(QStringLiteral("frmCadItensCorrespondencia"), AbreCorrespondencia);

    // The active window is looked up when the dialog opens, not at installation, so the dialog
    // belongs to whichever window the user is in.
    frmFolhaRosto::CadastroMembro = [](const Membro* atual) {
        return lista_membros::CadastroMembro(atual, QApplication::activeWindow());
    };
    frmFolhaRosto::ConsultaMembro = [] {
        return lista_membros::ConsultaMembro(QApplication::activeWindow());
    };
    frmFolhaRosto::InsereListaMembros = [](const Membro& m) {
        mod_Membros::InsereListaMembros(m.nome, m.funcao, m.empresa, m.telefone, m.email);
    };
    // The main window is looked up on each call; with none, the new sector is simply not
    // announced.
    frmFolhaRosto::SetorCriado = [](const QString& sPkeySetor) {
        if (mdiPrincipal* w = mdiPrincipal::Instancia())
            w->SetorCriado(sPkeySetor);
    };

    // The result tells the cost sheet whether it was placed: false means there was no main window
    // to take it.
    frmCustoPlanilha::SetMostra([](frmCustoPlanilha& planilha) {
        mdiPrincipal* w = mdiPrincipal::Instancia();
        if (w)
            w->MostraFilha(&planilha);
        return w != nullptr;
    });
}
