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
                form->SalvaItens();
            return;
        }
        if (tela == QLatin1String("frmResultados")) {
            if (frmResultados* form = frmResultados::Aberta())
                form->SalvaDadosResultado();
            return;
        }
    }
    // Costs belong to the models database, not to a revision.
    if (tela == QLatin1String("frmCustoOrganizacao") || tela == QLatin1String("frmCustoPessoas"))
        if (frmCustoPlanilha* planilha = frmCustoPlanilha::Aberta(tela))
            planilha->SalvaCusto();
}

bool SalvaPlanilhasAntesDeFecharRevisao() {
    if (!gEstudo || gEstudo->StatusRevisao() != 1)
        return true;
    if (frmCadItens* itens = frmCadItens::Aberta(); itens && !itens->bItensSalvos())
        if (!itens->SalvaItens())
            return false;
    if (frmResultados* res = frmResultados::Aberta(); res && !res->bResultadosSalvos)
        if (!res->SalvaDadosResultado())
            return false;
    return true;
}
