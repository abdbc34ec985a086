#pragma once

#include "methodologies/PlanilhaPadrao.h"

#include <functional>

// The PHA sheets: the shared sheet road over PHA's column table, with the risk recomputed from
// the matrix whenever a frequency or severity is chosen.
class PlanilhaPHA : public PlanilhaPadrao {
public:
    PlanilhaPHA();
    // A frequency or severity written: the matrix's risk (or "ND", or nothing) into the row's
    // risk column, when the sheet has one. Any write: colours the cells against the previous
    // revision. True when the risk was written.
    bool CalculaRisco(CelvixLib::Celvix& flxItem, int iRow, int iCol,
                      const QString& sValue) override;
    // A click in a hazard or event cell opens the sector's factors while the study asks for it.
    bool ClicaCelula(CelvixLib::Celvix& flxItem, int iRow, int iCol) override;

    // What opens the sector's factors; set by the PHA windows, empty without them.
    static std::function<void()>& AbreFatoresSetor();
};

// The column table of PHA's sheets.
TabelaPlanilha TabelaPlanilhaPHA();
