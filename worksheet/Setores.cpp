#include "worksheet/Setores.h"

#include "data/EstudoInterno.h"
#include "data/cls_Estudo.h"

namespace Setores {

bool ExcluiSetor(cls_Estudo& estudo, const QString& sPkeySetor) {
    if (!estudo.Database || !estudo.Database->Connected())
        return false;
    cls_Database& db = *estudo.Database;
    // The schema's cascades take the team, factors, items, cells and guide rows with the row;
    // the numbers are closed up in the same transaction, so a failure leaves both as they were.
    const bool ok = estudo_interno::EmTransacao(db, [&] {
        return db.sqlExec(QStringLiteral("DELETE FROM Setor WHERE Seto_PKey = ?"), {sPkeySetor}) &&
               estudo.ReordenaItens();
    });
    if (ok && estudo.PkeySetor().compare(sPkeySetor, Qt::CaseInsensitive) == 0)
        estudo.SetPkeySetor(QString());
    return ok;
}

} // namespace Setores
