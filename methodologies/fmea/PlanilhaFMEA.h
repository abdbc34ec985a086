#pragma once

#include "methodologies/PlanilhaPadrao.h"

// The FMEA sheets: the shared sheet road over FMEA's column table. The failure-category column
// has no editor (its checklist fills it); the risk is filled by the worksheet's own lookup.
class PlanilhaFMEA : public PlanilhaPadrao {
public:
    PlanilhaFMEA();
    // Offers to continue the component of the row above, as HAZOP does for its item.
    void ContinuaItemAnterior(CelvixLib::Celvix& flxItem, int iRow) override;
};

// The column table of FMEA's sheets.
TabelaPlanilha TabelaPlanilhaFMEA();
