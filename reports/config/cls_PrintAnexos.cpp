// Annexes and custom sections: rich-text bodies stored in the study.

#include "reports/config/cls_Print.h"

#include "data/ErrorReporter.h"
#include "data/cls_Database.h"
#include "reports/config/PrintDatabases.h"

#include <QTextDocument>

using PrintDatabases::PrimeiroValor;

namespace {

// Custom sections take sequences up to this number.
constexpr int kUltimaSequenciaSecao = 80;

// The body as stored: the editor's rich text as Qt rich text.
QByteArray Corpo(const QTextDocument& rtf) {
    return rtf.toHtml().toUtf8();
}

} // namespace

bool cls_Print::SaveAnexo(int iPkey, const QString& sAnexoTitulo, const QTextDocument& rtf,
                          int Orientacao) {
    cls_Database* db = PrintDatabases::Estudo();
    // The transaction is driven by hand: 1 begins it, 2 commits and 3 rolls back. When it cannot
    // begin there is nothing to undo, so this exit only reports.
    if (!db || !db->SetTransation(1)) {
        ReportError(0, QString());
        return false;
    }
    // The annexes dialog's print order survives a new title or body; a new annex goes last.
    QVariant sequen;
    Recordset rst;
    // The order has to be read before the delete below, which removes the row that holds it.
    if (db->OpenRst(rst, QStringLiteral("select pran_sequen from print_anexos where pran_pkey = ?"),
                    {iPkey})) {
        sequen = rst->value(0);
        rst->close();
    } else {
        // With no annexes stored the maximum is Null, which reads as 0, so the first annex gets 1;
        // after a highest order of 4 the next gets 5.
        sequen = PrimeiroValor(*db, QStringLiteral("select max(pran_sequen) from print_anexos"))
                     .toDouble() +
                 1;
    }
    // The chain stops at the first failure, so the commit runs only after both statements succeed.
    // A commit that fails also falls through to the rollback.
    const bool ok =
        db->sqlExec(QStringLiteral("delete from print_anexos where pran_pkey = ?"), {iPkey}) &&
        db->sqlExec(QStringLiteral("INSERT INTO print_anexos (pran_pkey, pran_titulo, "
                                   "pran_retrato, pran_sequen, pran_rtf) VALUES (?, ?, ?, ?, ?)"),
                    {iPkey, sAnexoTitulo, Orientacao == 1, sequen, Corpo(rtf)}) &&
        db->SetTransation(2);
    if (ok)
        return true;
    db->SetTransation(3);
    ReportError(0, QString());
    return false;
}

bool cls_Print::SaveSecao(const QString& sPkey, const QString& sDesc, bool IncluiIndice,
                          const QTextDocument& rtf, int Orientacao) {
    cls_Database* db = PrintDatabases::Estudo();
    if (!db || !db->SetTransation(1)) {
        ReportError(-6, QString());
        return false;
    }
    // Failures after the transaction has begun leave through here, so it is rolled back before the
    // error is reported.
    auto falha = [&] {
        db->SetTransation(3);
        ReportError(-6, QString());
        return false;
    };

    // A section saved before keeps its place and sequence; a new one goes last with the
    // numeric maximum sequence plus one.
    QVariant ordem;
    QString sequen;
    Recordset rst;
    if (db->OpenRst(rst,
                    QStringLiteral("select prin_ordemimpre, prin_sequen from print "
                                   "where prin_pkey = ?"),
                    {sPkey})) {
        ordem = rst->value(0);
        sequen = rst->value(1).toString();
        rst->close();
    } else {
        ordem = PrimeiroValor(*db, QStringLiteral("select max(prin_ordemimpre) from print"))
                    .toDouble() +
                1;
        // Val makes the comparison numeric. As text "9" ranks above "10", and the next sequence
        // would come out as 10 again. The maximum covers all rows of print, not just custom
        // sections.
        const int proxima =
            PrimeiroValor(*db, QStringLiteral("select max(Val(prin_sequen)) from print")).toInt() +
            1;
        // The limit applies to new sections only: a maximum of 79 gives 80, while 80 gives 81 and
        // is refused. Gaps below the maximum are not reused.
        if (proxima > kUltimaSequenciaSecao)
            return falha();
        sequen = QString::number(proxima);
    }

    // The template link is cut from the front of sPkey, so the caller must pass a key that starts
    // with the template's key.
    const bool ok =
        db->sqlExec(QStringLiteral("delete from print where prin_pkey = ?"), {sPkey}) &&
        db->sqlExec(QStringLiteral("INSERT INTO print (prin_pkey, prin_prte_fkey, prin_sequen, "
                                   "prin_desc, prin_tipo_fkey, prin_Indice, prin_ordemimpre, "
                                   "prin_retrato, prin_rtf) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {sPkey, sPkey.left(PrintVocabulary::kTamanhoChaveTemplate), sequen, sDesc,
                     QString::fromLatin1(PrintVocabulary::kSecaoPersonalizada), IncluiIndice, ordem,
                     Orientacao == 1, Corpo(rtf)}) &&
        db->SetTransation(2);
    return ok ? true : falha();
}
