#pragma once

#include "methodologies/PlanilhaPadrao.h"

// The PHA sheets: the shared sheet road over PHA's column table, with the risk recomputed from
// the matrix whenever a frequency or severity is chosen.
class PlanilhaPHA : public PlanilhaPadrao {
public:
    PlanilhaPHA();
    // Writes the matrix's risk (or "ND", or nothing) into the row's risk column, when the sheet
    // has one, and colours the cells against the previous revision.
    bool CalculaRisco(CelvixLib::Celvix& flxItem, int iRow, int iCol,
                      const QString& sValue) override;
};

// The column table of PHA's sheets.
TabelaPlanilha TabelaPlanilhaPHA();
