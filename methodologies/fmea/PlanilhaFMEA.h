#pragma once

#include "methodologies/PlanilhaPadrao.h"

#include <QString>

#include <functional>
#include <optional>

// The FMEA sheets: the shared sheet road over FMEA's column table. The failure-category column
// has no editor (its checklist fills it); the risk is filled by the worksheet's own lookup.
class PlanilhaFMEA : public PlanilhaPadrao {
public:
    PlanilhaFMEA();
    // Offers to continue the component of the row above, as HAZOP does for its item.
    void ContinuaItemAnterior(CelvixLib::Celvix& flxItem, int iRow) override;
    // A click in a failure-category cell of a live row opens the checklist on it; a confirmed
    // checklist writes and colours the cell and marks the row changed.
    bool ClicaCelula(CelvixLib::Celvix& flxItem, int iRow, int iCol) override;

    // The failure-category checklist: the cell's new text, nothing when it was cancelled. Set by
    // the FMEA windows, empty without them.
    static std::function<std::optional<QString>(const QString& sTexto)>& AbreCategoriasFalha();
};

// The column table of FMEA's sheets.
TabelaPlanilha TabelaPlanilhaFMEA();
