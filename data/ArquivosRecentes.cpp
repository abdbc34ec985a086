#include "data/ArquivosRecentes.h"

#include "data/cls_Database.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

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

// A path stored without its folder, by an earlier version: it names no file of its own.
bool SemPasta(const QString& sPath) {
    return QDir::isRelativePath(sPath);
}

} // namespace

QString CaminhoCompleto(const QString& sPath) {
    if (sPath.isEmpty())
        return sPath;
    QString caminho = SemPasta(sPath) ? QDir::currentPath() : QStringLiteral("/");
    for (const QString& parte : sPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (parte == u".")
            continue;
        if (parte == u"..") {
            // As the system goes: up from where the links so far lead, not one name back.
            const QString real = QFileInfo(caminho).canonicalFilePath();
            caminho = QFileInfo(real.isEmpty() ? caminho : real).path();
            continue;
        }
        if (!caminho.endsWith(QLatin1Char('/')))
            caminho += QLatin1Char('/');
        caminho += parte;
    }
    return caminho;
}

void RegistraArquivoRecente(cls_Database& db, const QString& sArquivo) {
    const QString sPath = CaminhoCompleto(sArquivo);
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
        // The oldest row goes, or before it one stored without its folder.
        ok = db.OpenRst(rst, QStringLiteral("select file_pkey, file_path from files "
                                            "order by file_data"));
        if (ok) {
            chave = rst->value(0).toString();
            for (; !rst->eof(); rst->moveNext())
                if (SemPasta(rst->value(1).toString())) {
                    chave = rst->value(0).toString();
                    break;
                }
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
    for (; !rst->eof() && paths.size() < kMaxArquivosRecentes; rst->moveNext()) {
        // It would open whatever file of that name the folder of this start holds.
        const QString path = rst->value("file_path").toString();
        if (!SemPasta(path))
            paths << path;
    }
    return paths;
}

} // namespace mod_Generic
