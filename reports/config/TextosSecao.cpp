/*
 * Reads and writes a group of area texts for one section by calling cls_Print once per area with
 * config 1, with no transaction around the reads but a single one around the writes.
 */
#include "reports/config/TextosSecao.h"

#include "data/ErrorReporter.h"
#include "data/cls_Database.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/cls_Print.h"

namespace TextosSecao {

QStringList Le(const QString& sPkeySecao, const QList<PrintVocabulary::AreaImpressao>& areas) {
    cls_Print print;
    QStringList textos;
    for (PrintVocabulary::AreaImpressao area : areas)
        textos << print.GetConfigure(sPkeySecao, area, 1);
    return textos;
}

bool Salva(const QString& sPkeySecao, const QList<Texto>& textos, bool bRetrato,
           const std::function<bool(cls_Database&)>& antes) {
    cls_Database* db = PrintDatabases::Estudo();
    bool ok = false;
    if (db) {
        // Each area's write nests as a savepoint of this transaction, so one that fails takes
        // the others back with it.
        ok = PrintDatabases::EmTransacao(*db, [&] {
            // The caller's step runs first and inside the transaction, so when it returns false no
            // text is written.
            if (antes && !antes(*db))
                return false;
            cls_Print print;
            for (const Texto& t : textos)
                if (!print.SetConfigure(sPkeySecao, t.area, 1, t.valor, bRetrato))
                    return false;
            return true;
        });
    }
    // ok is still false when no study database is available, so that case is reported like a
    // failed write.
    if (!ok)
        ReportError(-5, QString::fromUtf8(kMsgNaoSalvou));
    return ok;
}

} // namespace TextosSecao
