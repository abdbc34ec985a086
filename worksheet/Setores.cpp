#include "worksheet/Setores.h"

#include "data/CStr.h"
#include "data/EstudoInterno.h"
#include "data/cls_Estudo.h"

namespace Setores {

QList<Setor> Lista(cls_Database& db) {
    QList<Setor> setores;
    Recordset rst;
    if (!db.OpenRst(rst, QStringLiteral("select seto_pkey,seto_descri from setor order by "
                                        "seto_descri")))
        return setores;
    for (; !rst->eof(); rst->moveNext())
        setores.append({CStr(rst->value(0)), CStr(rst->value(1))});
    return setores;
}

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
