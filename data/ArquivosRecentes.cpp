#include "data/ArquivosRecentes.h"

#include "data/cls_Database.h"

#include <QDateTime>

namespace mod_Generic {

namespace {

// Stored dates keep whole seconds; a file registered within the same second as the newest one
// must still come first, so the new date is always later than every stored one.
QDateTime DataDoRegistro(cls_Database& db) {
    QDateTime agora = QDateTime::currentDateTime();
    agora.setTime(QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    Recordset rst;
    if (db.OpenRst(rst, QStringLiteral("select max(file_data) as ultima from files"))) {
        const QDateTime ultima = rst->value(0).toDateTime();
        if (ultima.isValid() && agora <= ultima)
            return ultima.addSecs(1);
    }
    return agora;
}

} // namespace

void RegistraArquivoRecente(cls_Database& db, const QString& sPath) {
    const QDateTime data = DataDoRegistro(db);

    Recordset rst;
    if (db.OpenRst(rst, QStringLiteral("SELECT * from files where file_path = ? COLLATE BINARY"),
                   {sPath})) {
        db.sqlExec(QStringLiteral("update files set file_data = ? where file_pkey = ?"),
                   {data, rst->value("file_pkey")});
        return;
    }
    rst.reset();

    int n = db.GetField(QStringLiteral("count(*)"), QStringLiteral("files"), QString()).toInt() + 1;
    QString chave = QString::number(n);
    if (!db.SetTransation(1))
        return;
    bool ok = true;
    if (n > kMaxArquivosRecentes) {
        ok = db.OpenRst(rst, QStringLiteral("select file_pkey from files order by file_data"));
        if (ok) {
            chave = rst->value(0).toString();
            rst.reset();
            ok = db.sqlExec(QStringLiteral("delete from files where file_pkey = ?"), {chave});
        }
    }
    ok = ok && db.sqlExec(QStringLiteral("insert into files (file_pkey, file_path, file_data) "
                                         "values (?, ?, ?)"),
                          {chave, sPath, data});
    db.SetTransation(ok ? 2 : 3);
}

QStringList ArquivosRecentes(cls_Database& db) {
    QStringList paths;
    Recordset rst;
    if (!db.OpenRst(rst, QStringLiteral("select * from files order by file_data desc")))
        return paths;
    for (; !rst->eof() && paths.size() < kMaxArquivosRecentes; rst->moveNext())
        paths << rst->value("file_path").toString();
    return paths;
}

} // namespace mod_Generic
