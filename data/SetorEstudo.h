#pragma once

#include <QList>
#include <QString>

class cls_Database;

// One sector of a study as the sector lists show it.
struct SetorEstudo {
    QString chave;     // seto_pkey
    QString descricao; // seto_descri
};

// Every sector of the study db, in the order of its description (the database's Portuguese
// order); empty when the query fails.
QList<SetorEstudo> SetoresDoEstudo(cls_Database& db);
