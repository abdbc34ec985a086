#pragma once

#include "methodologies/PlanilhaPadrao.h"

#include <functional>

// The HACCP sheets: the shared sheet road over HACCP's column table. The critical-control-point
// column has no editor: a click on one of its cells runs the decision.
class PlanilhaHACCP : public PlanilhaPadrao {
public:
    PlanilhaHACCP();
    // A click on a critical-control-point cell runs the decision (the command of code 116).
    bool ClicaCelula(CelvixLib::Celvix& flxItem, int iRow, int iCol) override;

    // What runs the decision on the worksheet's current cell; set by the HACCP windows, empty
    // without them. True when it wrote the row.
    static std::function<bool()>& DefinePCCNaCelula();
};

// The column table of HACCP's sheets.
TabelaPlanilha TabelaPlanilhaHACCP();
