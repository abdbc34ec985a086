/*
 * Hands out the study's and the models database's connections, and offers small helpers for
 * reading single values and testing for blank text. A connection that exists but is not connected
 * counts as none, so callers need only test for nullptr.
 */
#include "reports/config/PrintDatabases.h"

#include "data/CStr.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "data/cls_Estudo.h"

namespace PrintDatabases {

// The pointer is lent: gEstudo's Database member keeps ownership.
cls_Database* Estudo() {
    if (!gEstudo || !gEstudo->Database || !gEstudo->Database->Connected())
        return nullptr;
    return gEstudo->Database.get();
}

cls_Database* Modelos() {
    cls_Database* db = ModelsDatabase();
    return db && db->Connected() ? db : nullptr;
}

QVariant PrimeiroValor(cls_Database& db, const QString& sSql, const QVariantList& params) {
    Recordset rst;
    if (!db.OpenRst(rst, sSql, params))
        return {};
    return rst->value(0);
}

bool EmBranco(const QString& texto) {
    return TrimEspacos(texto).isEmpty();
}

} // namespace PrintDatabases
