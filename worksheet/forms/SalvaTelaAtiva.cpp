#include "worksheet/forms/SalvaTelaAtiva.h"

#include "data/cls_Estudo.h"
#include "team_cost/forms/frmCustoPlanilha.h"
#include "worksheet/forms/frmCadItens.h"
#include "worksheet/forms/frmResultados.h"

void SalvaTelaAtiva() {
    if (!gEstudo)
        return;
    const QString tela = gEstudo->TelaAtiva();
    if (gEstudo->StatusRevisao() == 1) {
        if (tela == QLatin1String("frmCadItens")) {
            if (frmCadItens* form = frmCadItens::Aberta())
                form->Salva();
            return;
        }
        if (tela == QLatin1String("frmResultados")) {
            if (frmResultados* form = frmResultados::Aberta())
                form->Salva();
            return;
        }
    }
    // Costs belong to the models database, not to a revision.
    if (tela == QLatin1String("frmCustoOrganizacao") || tela == QLatin1String("frmCustoPessoas"))
        if (frmCustoPlanilha* planilha = frmCustoPlanilha::Aberta(tela))
            planilha->Salva();
}

bool SalvaPlanilhasAntesDeFecharRevisao() {
    if (!gEstudo || gEstudo->StatusRevisao() != 1)
        return true;
    // An edit still open is unsaved data. Both are committed before either saves: the items save
    // reloads a results sheet it finds saved.
    frmCadItens* itens = frmCadItens::Aberta();
    frmResultados* res = frmResultados::Aberta();
    if (itens)
        itens->ConfirmaEdicao();
    if (res)
        res->ConfirmaEdicao();
    if (itens && !itens->bItensSalvos() && !itens->Salva())
        return false;
    if (res && !res->bResultadosSalvos && !res->Salva())
        return false;
    return true;
}
