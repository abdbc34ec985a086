/*
 * Reads the revisions and sections offered for printing and writes the order and removal of
 * sections to the study database. Nothing is kept between calls; the caller hands back the keys it
 * was given. A removal takes two steps: ChavesExcluidas widens the chosen key to those that must
 * go together, and ExcluiSecao deletes exactly the list it receives. Without a study database the
 * lists are empty and the writes answer false.
 */
#include "reports/config/cls_PrintSecoes.h"

#include "data/CStr.h"
#include "data/cls_Database.h"
#include "reports/config/PrintDatabases.h"
#include "reports/config/PrintVocabulary.h"
#include "reports/config/cls_PrintColunas.h"

QList<cls_PrintSecoes::Revisao> cls_PrintSecoes::Revisoes() {
    QList<Revisao> revisoes;
    cls_Database* db = PrintDatabases::Estudo();
    Recordset rst;
    if (!db || !db->OpenRst(rst, QStringLiteral("select revi_sequen, revi_pkey from revisao "
                                                "order by revi_sequen")))
        return revisoes;
    // The number shown is one below the stored sequence: "01" gives "Revisão 0" and "03" gives
    // "Revisão 2".
    for (; !rst->eof(); rst->moveNext())
        revisoes.push_back({QStringLiteral("Revisão ") +
                                QString::number(CStr(rst->value(0)).trimmed().toInt() - 1),
                            CStr(rst->value(1))});
    return revisoes;
}

QList<cls_PrintSecoes::Secao> cls_PrintSecoes::Secoes() {
    QList<Secao> secoes;
    cls_Database* db = PrintDatabases::Estudo();
    Recordset rst;
    if (!db || !db->OpenRst(rst, QStringLiteral("select prin_pkey, prin_desc, prin_tipo_Fkey "
                                                "from print order by prin_ordemimpre")))
        return secoes;
    const bool bResultados = cls_PrintColunas::UsaFolhaResultados();
    for (; !rst->eof(); rst->moveNext()) {
        const QString tipo = CStr(rst->value(2));
        // The hidden section keeps its row and its stored print order; it is only left out of the
        // list.
        if (!bResultados && tipo.compare(QLatin1String(PrintVocabulary::kSecaoResultados),
                                         Qt::CaseInsensitive) == 0)
            continue;
        secoes.push_back({CStr(rst->value(0)), CStr(rst->value(1)), tipo});
    }
    return secoes;
}

bool cls_PrintSecoes::SalvaSequenciaImpressao(const QStringList& chaves) {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db)
        return false;
    return PrintDatabases::EmTransacao(*db, [&] {
        // Positions count from 1 in list order; a section whose key is not passed keeps its old
        // number.
        for (int n = 0; n < chaves.size(); ++n)
            if (!db->sqlExec(QStringLiteral("UPDATE print SET prin_ordemimpre = ? WHERE "
                                            "prin_pkey = ?"),
                             {n + 1, chaves[n]}))
                return false;
        return true;
    });
}

QStringList cls_PrintSecoes::ChavesExcluidas(const QString& sChave) {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db)
        return {sChave};
    // The key of a section of the type, empty when the study has none.
    const auto primeira = [&](const char* tipo) {
        return CStr(PrintDatabases::PrimeiroValor(
            *db, QStringLiteral("select prin_pkey from print where prin_tipo_fkey = ?"),
            {QString::fromLatin1(tipo)}));
    };
    const QString sFolhaRosto = primeira(PrintVocabulary::kSecaoFolhaRosto);
    const QString sPlanilhas = primeira(PrintVocabulary::kSecaoPlanilhas);
    if (sChave.compare(sFolhaRosto, Qt::CaseInsensitive) != 0 &&
        sChave.compare(sPlanilhas, Qt::CaseInsensitive) != 0)
        return {sChave};
    QStringList chaves;
    // When only one of the pair exists, the list holds that one alone.
    for (const QString& c : {sPlanilhas, sFolhaRosto})
        if (!c.isEmpty())
            chaves << c;
    return chaves;
}

bool cls_PrintSecoes::ExcluiSecao(const QStringList& chaves) {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db)
        return false;
    // Only print rows are named here; InsereSecoes later links texts left without a section to a
    // new one of the same key.
    return PrintDatabases::EmTransacao(*db, [&] {
        for (const QString& c : chaves)
            if (!db->sqlExec(QStringLiteral("DELETE FROM print WHERE prin_pkey = ?"), {c}))
                return false;
        return true;
    });
}

bool cls_PrintSecoes::TemConfiguracao() {
    cls_Database* db = PrintDatabases::Estudo();
    return db && !CStr(PrintDatabases::PrimeiroValor(
                           *db, QStringLiteral("select Prte_pkey from Print_Templates")))
                      .isEmpty();
}
