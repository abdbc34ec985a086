/*
 * Reads and stores the marks that say which factors were examined in one sector. Carrega starts
 * from the factor table and joins the sector's rows to it, so the list covers factors the sector
 * has no row for yet. Salva takes such a list back, finds out which factors already have a row,
 * and updates or inserts one by one inside the write that mod_PHA::EscreveFatores runs.
 */
#include "methodologies/pha/FatoresSetor.h"

#include "data/CStr.h"
#include "data/cls_Database.h"
#include "methodologies/pha/mod_PHA.h"

#include <QSet>

namespace FatoresSetor {

QList<Fator> Carrega(cls_Database& db, const QString& sPkeySetor) {
    QList<Fator> vFatores;
    Recordset rst;
    // The sector test belongs to the join, not to a where clause: there it would drop the factors
    // without a row.
    if (!db.OpenRst(rst,
                    QStringLiteral("select fato_Pkey, fato_Descri, sefa_checked from Fatores "
                                   "left join SetorFatores on sefa_fato_fkey = fato_Pkey "
                                   "and sefa_seto_fkey = ? order by fato_Descri"),
                    {sPkeySetor}))
        return vFatores;
    for (; !rst->eof(); rst->moveNext())
        vFatores.append({CStr(rst->value(0)), CStr(rst->value(1)), rst->value(2).toBool()});
    rst->close();
    return vFatores;
}

bool Salva(cls_Database& db, const QString& sPkeySetor, const QList<Fator>& vFatores) {
    // Reported as a factor save, not as the items worksheet's.
    return mod_PHA::EscreveFatores(db, [&] {
        // The factors the sector has a row for; the others get theirs here.
        QSet<QString> vComLinha;
        Recordset rst;
        db.OpenRst(rst,
                   QStringLiteral("select sefa_fato_fkey from SetorFatores "
                                  "where sefa_seto_fkey = ?"),
                   {sPkeySetor});
        if (!rst)
            return false; // the data layer showed why
        // Keys are upper-cased here and in the lookup below, so a difference in case alone does
        // not lead to a second insert.
        for (; !rst->eof(); rst->moveNext())
            vComLinha.insert(CStr(rst->value(0)).toUpper());
        rst->close();
        for (const Fator& f : vFatores) {
            // A new row's key is the sector key followed by the factor key, as
            // cls_Pha::CriaFatoresSetor builds it: sector "12" and factor "03" give "1203".
            const bool bOk =
                vComLinha.contains(f.chave.toUpper())
                    ? db.sqlExec(QStringLiteral("update SetorFatores set sefa_checked = ? "
                                                "where sefa_fato_fkey = ? and sefa_seto_fkey = ?"),
                                 {f.marcado ? 1 : 0, f.chave, sPkeySetor})
                    : db.sqlExec(QStringLiteral("insert into SetorFatores (Sefa_Pkey, "
                                                "Sefa_Seto_Fkey, Sefa_Fato_Fkey, Sefa_Checked) "
                                                "values (?, ?, ?, ?)"),
                                 {sPkeySetor + f.chave, sPkeySetor, f.chave, f.marcado ? 1 : 0});
            // One refused write ends the loop, and the False undoes the marks already written.
            if (!bOk)
                return false;
        }
        return true;
    });
}

} // namespace FatoresSetor
