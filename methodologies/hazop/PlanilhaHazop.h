#pragma once

#include "worksheet/PlanilhaMetodologia.h"

// The sheets of both HAZOP kinds; the deviation columns of "HAZOP tradicional" are filled
// through their wizard.
class PlanilhaHazop : public PlanilhaMetodologia {
public:
    void MontaPlanilhaItens(CelvixLib::Celvix& flxItem, const QString& sPkeySetor) override;
    bool SalvaItens(const CelvixLib::Celvix& flxItem, const QString& sPkeySetor) override;
    void MontaPlanilhaResultados(CelvixLib::Celvix& flxResultados,
                                 const QString& sPkeySetor) override;
    bool ClicaCelula(CelvixLib::Celvix& flxItem, int iRow, int iCol) override;
    void ContinuaItemAnterior(CelvixLib::Celvix& flxItem, int iRow) override;
};
