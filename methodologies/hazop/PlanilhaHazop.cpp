#include "methodologies/hazop/PlanilhaHazop.h"

#include "methodologies/hazop/mod_HazopPalavraGuiaPlanilha.h"
#include "methodologies/hazop/mod_HazopPlanilha.h"

void PlanilhaHazop::MontaPlanilhaItens(CelvixLib::Celvix& flxItem, const QString& sPkeySetor) {
    mod_Hazop::MontaPlanilhaItens(flxItem, sPkeySetor);
}

bool PlanilhaHazop::SalvaItens(const CelvixLib::Celvix& flxItem, const QString& sPkeySetor) {
    return mod_Hazop::SalvaItens(flxItem, sPkeySetor);
}

void PlanilhaHazop::MontaPlanilhaResultados(CelvixLib::Celvix& flxResultados,
                                            const QString& sPkeySetor) {
    mod_Hazop::MontaPlanilhaResultados(flxResultados, sPkeySetor);
}

bool PlanilhaHazop::ClicaCelula(CelvixLib::Celvix& flxItem, int iRow, int iCol) {
    return mod_HazopPalavraGuia::ClicaCelula(flxItem, iRow, iCol);
}

void PlanilhaHazop::ContinuaItemAnterior(CelvixLib::Celvix& flxItem, int iRow) {
    mod_HazopPalavraGuia::CopiaItemAnterior(flxItem, iRow);
}
