#pragma once

#include <QString>

#include <memory>

namespace CelvixLib {
class Celvix;
}

// What the items worksheet and the results sheet ask of the open study's methodology: each
// methodology lays out, fills and saves its own sheets. A methodology registers its sheets at
// start; the sheets of one that registered none stay empty and save nothing.
class PlanilhaMetodologia {
public:
    virtual ~PlanilhaMetodologia() = default;

    // Lays out the items worksheet of sector sPkeySetor and fills it with the sector's items of
    // the current revision, coloured against the previous revision.
    virtual void MontaPlanilhaItens(CelvixLib::Celvix& flxItem, const QString& sPkeySetor) = 0;
    // Writes the worksheet's rows back as the sector's items, whole or not at all; False when
    // nothing was written (the methodology has shown why).
    virtual bool SalvaItens(const CelvixLib::Celvix& flxItem, const QString& sPkeySetor) = 0;
    // Lays out the items worksheet's columns alone (no rows), as the item comparison shows them;
    // False when the methodology leaves that to the caller.
    virtual bool MontaColunasItens(CelvixLib::Celvix& /*flxItem*/) { return false; }
    // A combo cell (iRow, iCol) of the worksheet is being committed with sValue: recomputes the
    // row's risk where the methodology has one; True when the cell was one of the risk's
    // inputs.
    virtual bool CalculaRisco(CelvixLib::Celvix& flxItem, int iRow, int iCol,
                              const QString& sValue);
    // Lays out and fills the results sheet of the sector.
    virtual void MontaPlanilhaResultados(CelvixLib::Celvix& flxResultados,
                                         const QString& sPkeySetor) = 0;
    // A click on a worksheet cell; True when it changed the row.
    virtual bool ClicaCelula(CelvixLib::Celvix& /*flxItem*/, int /*iRow*/, int /*iCol*/) {
        return false;
    }
    // Row iRow was just added as a new item (the new-item command, the "NOVO" entry, moving
    // past the last row): may offer to continue the item above.
    virtual void ContinuaItemAnterior(CelvixLib::Celvix& /*flxItem*/, int /*iRow*/) {}
    // The alignment the sheets load a cell of a column of field type sTipo with; 0 leaves it to
    // the column's editor.
    virtual qint16 AlinhamentoCelula(const QString& /*sTipo*/) const { return 0; }
    // The first hidden value a whole-item paste leaves in a cell of field type sTipo that held
    // sOcultoCelula, the copied cell's being sOcultoCopiado: by default the cell's own, its link
    // to the previous revision, which a paste keeps.
    virtual QString OcultoColado(const QString& /*sTipo*/, const QString& sOcultoCelula,
                                 const QString& /*sOcultoCopiado*/) const {
        return sOcultoCelula;
    }
};

void RegistraPlanilhaMetodologia(int CodigoMetodologia,
                                 std::shared_ptr<PlanilhaMetodologia> planilha);
// The sheets of a methodology code; null when it registered none.
PlanilhaMetodologia* PlanilhaDaMetodologia(int CodigoMetodologia);
