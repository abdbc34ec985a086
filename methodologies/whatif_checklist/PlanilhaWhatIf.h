#pragma once

#include "methodologies/PlanilhaPadrao.h"

// The What-If sheets: the shared sheet road over What-If's column table; the risk is filled by
// the worksheet's own lookup.
class PlanilhaWhatIf : public PlanilhaPadrao {
public:
    PlanilhaWhatIf();
};

// The column table of What-If's sheets.
TabelaPlanilha TabelaPlanilhaWhatIf();
