#pragma once

#include <QString>

class cls_Estudo;

// The deletion of one sector of the open study.
namespace Setores {

// Deletes the sector with its team, factors, items, cells and guide rows and renumbers the
// current revision's items, whole or not at all (a failure shows the data layer's box and
// changes nothing). The study's current sector is cleared when it was this one.
bool ExcluiSetor(cls_Estudo& estudo, const QString& sPkeySetor);

} // namespace Setores
