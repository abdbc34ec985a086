/*
 * Reads and writes one row of the revision table, found by its key, for the revision dialogs.
 * Loading fills a plain struct, while saving builds one update statement through the database's
 * shared record object and then executes it.
 */
#include "worksheet/RevisaoAtual.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/RuntimeError.h"
#include "data/cls_Database.h"

namespace RevisaoAtual {

int Numero(const QString& sPkeyRevisao) {
    // "103" gives "03", then 3, then 2. A tail that is not a number converts to 0 and so comes out
    // as -1.
    return sPkeyRevisao.right(2).toInt() - 1;
}

Dados Carrega(cls_Database& db, const QString& sPkeyRevisao) {
    Dados d;
    Recordset rst;
    // A query that fails and a key that matches no row look the same to the caller: encontrada
    // stays false.
    if (!db.OpenRst(rst, QStringLiteral("select * from revisao where revi_pkey = ?"),
                    {sPkeyRevisao}))
        return d;
    d.encontrada = true;
    d.descri = CStr(rst->value(QStringLiteral("revi_descri")));
    d.obs = CStr(rst->value(QStringLiteral("revi_obs")));
    d.fechado = rst->value(QStringLiteral("revi_fechado")).toBool();
    const QVariant data = rst->value(QStringLiteral("revi_dtfechado"));
    if (!data.isNull())
        d.dtFechado = data.toDateTime();
    return d;
}

bool Salva(cls_Database& db, const QString& sPkeyRevisao, const QString& sDescri,
           const QString& sObs, const std::optional<QDateTime>& dtFechado) {
    Cls_Record& r = db.Record;
    try {
        r.Edit(QStringLiteral("Revisao"), QStringLiteral("where revi_pkey = ?"));
        r.Fd(QStringLiteral("revi_descri"), sDescri, tcTexto, 1, true);
        r.Fd(QStringLiteral("revi_obs"), sObs, tcTexto, 1, true);
        // With no date given neither branch runs, so the column is left out of the statement and
        // keeps its stored value.
        if (dtFechado && dtFechado->isValid())
            r.Fd(QStringLiteral("revi_DtFechado"), *dtFechado, tcData, 1, false);
        else if (dtFechado)
            r.Fd(QStringLiteral("revi_DtFechado"), QStringLiteral("Null"), tcBruto, 1, false);
        r.CreateSQL();
    } catch (const RuntimeError& e) {
        ReportError(e.Number, e.Description);
        return false;
    }
    // The key is bound only here, to the placeholder in the where clause given to Edit.
    return db.sqlExec(r.Sql(), {sPkeyRevisao});
}

QString Descricao(cls_Database& db, const QString& sPkeyRevisao) {
    return db.GetField(QStringLiteral("revi_Descri"), QStringLiteral("Revisao"),
                       QStringLiteral("revi_Pkey = ?"), {sPkeyRevisao});
}

} // namespace RevisaoAtual
