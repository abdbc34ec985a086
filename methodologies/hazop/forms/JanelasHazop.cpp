#include "methodologies/hazop/forms/JanelasHazop.h"

#include "methodologies/hazop/forms/frmGuiasHazopPalavraGuia.h"
#include "methodologies/hazop/forms/frmInformaParametrosPalavraGuia.h"
#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"
#include "shell/JanelasExternas.h"
#include "worksheet/forms/frmCadItens.h"

void InstalaJanelasHazop() {
    mod_HazopPalavraGuia::InstalaAssistenteDesvio(&frmGuiasHazopPalavraGuia::Mostra);
    Janelas().CopiaItemAnterior = &CopiaItemAnteriorPlanilha;
}

void MostraInformacoesDesvioPerigo() {
    if (frmCadItens* planilha = frmCadItens::Aberta())
        frmInformaParametrosPalavraGuia::Mostra(*planilha->flxItem);
}

void InsereGuiaDesvioPerigo() {
    frmCadItens* planilha = frmCadItens::Aberta();
    if (planilha && mod_HazopPalavraGuia::InsereGuiaCelulaAtual(*planilha->flxItem))
        planilha->SetItensSalvos(false);
}

void CopiaItemAnteriorPlanilha(int iRow) {
    if (frmCadItens* planilha = frmCadItens::Aberta())
        mod_HazopPalavraGuia::CopiaItemAnterior(*planilha->flxItem, iRow);
}
