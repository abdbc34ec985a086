#pragma once

#include <QString>
#include <QStringList>

namespace CelvixLib {
class Celvix;
}

// The HAZOP items worksheet and results sheet of one sector, built on the sheet window's grid.
namespace mod_Hazop {

// Sets up the empty grid flxItem from the study's columns and their items-worksheet layout,
// fills it with the sector's items of the current revision and colours it against the previous
// revision.
void MontaPlanilhaItens(CelvixLib::Celvix& flxItem, const QString& sPkeySetor);
// Fills the grid set up by MontaPlanilhaItens; True when the sector has items.
bool CarregaItens(CelvixLib::Celvix& flxItem, const QString& sPkeySetor);
// Appends to vCategorias the category codes of the study's frequency (Tipo 2) or severity
// (Tipo 3) column, any other Tipo every category, in code order, then "ND". Nothing is appended
// when there is no such category.
void CarregaCategorias(QStringList& vCategorias, int Tipo);
// Writes the worksheet back: the sector's items of the current revision are replaced by the
// grid's rows, in one transaction. False, after the error window (-4), leaves the stored items
// as they were.
bool SalvaItens(const CelvixLib::Celvix& flxItem, const QString& sPkeySetor);

// The query both sheets read a sector's items from: the items of one sector (first parameter)
// and revision (second) with their cells and the cells' study columns, in position and column
// order.
const QString& SelectItens();

// Builds and fills the results sheet of the sector.
void MontaPlanilhaResultados(CelvixLib::Celvix& flxItem, const QString& sPkeySetor);

} // namespace mod_Hazop
