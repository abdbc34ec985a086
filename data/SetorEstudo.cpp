/*
 * Reads key and description pairs from the setor table; OpenRst leaves the first row current, so
 * the loop reads before it advances.
 */
#include "data/SetorEstudo.h"

#include "data/CStr.h"
#include "data/cls_Database.h"

QList<SetorEstudo> SetoresDoEstudo(cls_Database& db) {
    QList<SetorEstudo> setores;
    Recordset rst;
    if (!db.OpenRst(rst, QStringLiteral("select seto_pkey,seto_descri from setor order by "
                                        "seto_descri")))
        return setores;
    for (; !rst->eof(); rst->moveNext())
        setores.append({CStr(rst->value(0)), CStr(rst->value(1))});
    return setores;
}
