#pragma once

#include <QList>
#include <QString>

class cls_Database;

// Which of a PHA study's factors were examined in a sector (SetorFatores), as the sector's
// checklist reads and stores them.
namespace FatoresSetor {

struct Fator {
    QString chave; // fato_Pkey
    QString descricao;
    bool marcado = false;
};

// Every factor of the study by text, each with the sector's mark (unmarked without a row); one
// query. Empty when the query failed (the data layer showed why).
QList<Fator> Carrega(cls_Database& db, const QString& sPkeySetor);
// Stores every mark of the sector in one transaction; a factor without a row gets one. A
// failure rolls back, shows the error window of a factor save and gives False.
bool Salva(cls_Database& db, const QString& sPkeySetor, const QList<Fator>& vFatores);

} // namespace FatoresSetor
