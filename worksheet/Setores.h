#pragma once

#include <QList>
#include <QString>

class cls_Database;
class cls_Estudo;

// The sectors of the open study as the sector lists show them, and the deletion of one.
namespace Setores {

struct Setor {
    QString chave;     // seto_pkey
    QString descricao; // seto_descri
};

// Every sector in the order of its description (the database's Portuguese order).
QList<Setor> Lista(cls_Database& db);

// Deletes the sector with its team, factors, items, cells and guide rows and renumbers the
// current revision's items, whole or not at all (a failure shows the data layer's box and
// changes nothing). The study's current sector is cleared when it was this one.
bool ExcluiSetor(cls_Estudo& estudo, const QString& sPkeySetor);

} // namespace Setores
