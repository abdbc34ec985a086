#pragma once

#include "gridcontrol/Celvix.h"
#include "worksheet/forms/frmCadItens.h"

#include <optional>

// The current cell of the open items worksheet, as the worksheet commands read it.
struct CelulaItens {
    frmCadItens& itens;
    CelvixLib::Celvix& flx;
    qint16 row = 0;
    qint16 col = 0;

    bool Excluida() const { return flx.jvk_VerifyMerge(row); }
};

// Nothing while no items worksheet is open.
inline std::optional<CelulaItens> CelulaItensAtual() {
    frmCadItens* itens = frmCadItens::Aberta();
    if (!itens)
        return std::nullopt;
    CelulaItens c{*itens, *itens->flxItem};
    c.flx.jvk_ReturnPosition(c.row, c.col);
    return c;
}
