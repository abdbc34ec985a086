#include "data/cls_Database.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/MsgBox.h"

#include <QFile>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Statements that touch a password are shown with their literals masked: the error box is a
// screen the user is asked to capture and send.
QString RedactSecrets(const QString& sql) {
    static const QRegularExpression secretWord(QStringLiteral("senha|password|pragma\\s+key"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (!sql.contains(secretWord))
        return sql;
    static const QRegularExpression literal(QStringLiteral("'(?:[^']|'')*'"));
    QString masked = sql;
    masked.replace(literal, QStringLiteral("'***'"));
    return masked;
}

// Length of the blob chunk that starts at offset: the remainder goes first, then whole chunks,
// so no buffer is ever larger than a chunk.
qint64 ChunkAt(qint64 offset, qint64 size) {
    const qint64 remainder = size % kBlobChunk;
    return (offset == 0 && remainder != 0) ? remainder : kBlobChunk;
}

// Splits "SELECT ... FROM table [rest]" into the table name and the rest (where, order by).
bool SplitSelect(const QString& sql, QString& table, QString& rest) {
    const int n = sql.size();
    int i = 0;
    auto skipQuoted = [&](QChar close) {
        ++i;
        while (i < n) {
            if (sql[i] == close) {
                if (close == '\'' && i + 1 < n && sql[i + 1] == '\'') {
                    i += 2;
                    continue;
                }
                break;
            }
            ++i;
        }
        ++i;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == '\'') {
            skipQuoted('\'');
            continue;
        }
        if (c == '[') {
            skipQuoted(']');
            continue;
        }
        if (c.isLetter()) {
            int j = i;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == '_'))
                ++j;
            if (sql.mid(i, j - i).compare(QLatin1String("from"), Qt::CaseInsensitive) == 0) {
                int k = j;
                while (k < n && sql[k].isSpace())
                    ++k;
                int start = k;
                if (k < n && sql[k] == '[') {
                    int close = sql.indexOf(']', k);
                    if (close < 0)
                        return false;
                    table = sql.mid(k + 1, close - k - 1);
                    k = close + 1;
                } else {
                    while (k < n && (sql[k].isLetterOrNumber() || sql[k] == '_'))
                        ++k;
                    table = sql.mid(start, k - start);
                }
                rest = sql.mid(k).trimmed();
                return !table.isEmpty();
            }
            i = j;
            continue;
        }
        ++i;
    }
    return false;
}

} // namespace

cls_Database::cls_Database() : conn_(std::make_unique<zk::db::Connection>()) {
    // A row that cannot be read part-way through a query gets the same box as a failed query.
    conn_->setReadErrorHandler([this](const QString& sql, const QString& error) {
        ShowSqlError("OpenRst()", sql, error);
    });
}

cls_Database::~cls_Database() {
    CloseDB();
}

bool cls_Database::OpenDB(const QString& sPath) {
    return conn_->open(sPath, zk::db::databaseKey());
}

void cls_Database::CloseDB() {
    if (conn_->isOpen())
        conn_->close();
}

bool cls_Database::Connected() const {
    return conn_->isOpen();
}

QString cls_Database::Path() const {
    return conn_->isOpen() ? conn_->path() : QString();
}

zk::db::Connection& cls_Database::Connection() {
    return *conn_;
}

void cls_Database::ShowSqlError(const char* operation, const QString& sSql) const {
    ShowSqlError(operation, sSql, conn_->lastError());
}

void cls_Database::ShowSqlError(const char* operation, const QString& sSql,
                                const QString& description) const {
    const QString text =
        QStringLiteral("ERRO NÃO CATALOGADO! CAPTURE ESTA TELA E ENVIE PARA O SUPORTE! ") +
        QLatin1String(operation) + kCrLf + kCrLf + description + kCrLf + kCrLf +
        RedactSecrets(sSql);
    zk::ui::MsgBox(text, zk::ui::vbCritical | zk::ui::vbOKOnly, QStringLiteral("ERRO INESPERADO"));
}

bool cls_Database::OpenRst(Recordset& rst, const QString& sSql, const QVariantList& params) {
    rst.reset();
    Recordset result = conn_->query(sSql, params);
    if (!result) {
        ShowSqlError("OpenRst()", sSql);
        return false;
    }
    const bool hasRow = !result->eof();
    rst = std::move(result);
    return hasRow;
}

bool cls_Database::sqlExec(const QString& sSql, const QVariantList& params) {
    if (!conn_->exec(sSql, params)) {
        ShowSqlError("sqlExec()", sSql);
        return false;
    }
    return true;
}

QString cls_Database::FirstValueText(const QString& sSelect, const QString& sAlias,
                                     const QString& sTable, const QString& sWhere,
                                     const QVariantList& params) {
    QString sql = sSelect + " as " + sAlias + " from " + sTable;
    if (!TrimEspacos(sWhere).isEmpty())
        sql += " where " + sWhere;
    Recordset rst;
    if (!OpenRst(rst, sql, params))
        return {};
    const QString value = CStr(rst->value(sAlias));
    rst->close();
    return value;
}

QString cls_Database::GetMaxCode(const QString& sField, const QString& sTable,
                                 const QString& sWhere, const QVariantList& params) {
    return FirstValueText("select max(" + sField + ")", QStringLiteral("Maximo"), sTable, sWhere,
                          params);
}

QString cls_Database::GetField(const QString& sField, const QString& sTable, const QString& sWhere,
                               const QVariantList& params) {
    return FirstValueText("select (" + sField + ")", QStringLiteral("campo"), sTable, sWhere,
                          params);
}

bool cls_Database::SaveBinary(const QString& Query, const QString& FieldDesc, const QString& File,
                              const QVariantList& params) {
    QString table;
    QString rest;
    if (!SplitSelect(Query, table, rest)) {
        ReportError(-200, QStringLiteral("Consulta inválida para gravar o campo binário."));
        return false;
    }
    auto rowQuery = conn_->query("SELECT rowid FROM " + table + " " + rest, params);
    if (!rowQuery) {
        ReportError(-200, conn_->lastError());
        return false;
    }
    if (rowQuery->eof())
        return false;
    const qlonglong rowid = rowQuery->value(0).toLongLong();
    rowQuery.reset();

    const QString column = FieldDesc.trimmed();
    const QString update = "UPDATE " + table + " SET " + column + " = ";
    if (TrimEspacos(File).isEmpty()) {
        if (!conn_->exec(update + "NULL WHERE rowid = ?", {rowid})) {
            ReportError(-200, conn_->lastError());
            return false;
        }
        return true;
    }

    QFile file(File);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportError(-200, file.errorString());
        return false;
    }
    const qint64 size = file.size();

    // The whole store is one bracket: a file that cannot be read to its end leaves the row
    // as it was.
    if (!conn_->begin()) {
        ReportError(-200, conn_->lastError());
        return false;
    }
    auto fail = [&](const QString& description) {
        conn_->rollback();
        ReportError(-200, description);
        return false;
    };
    if (!conn_->exec(update + "zeroblob(?) WHERE rowid = ?", {size, rowid}))
        return fail(conn_->lastError());

    sqlite3_blob* blob = nullptr;
    const QByteArray tableUtf8 = table.toUtf8();
    const QByteArray columnUtf8 = column.toUtf8();
    if (sqlite3_blob_open(conn_->handle(), "main", tableUtf8.constData(), columnUtf8.constData(),
                          rowid, 1, &blob) != SQLITE_OK) {
        const QString err = QString::fromUtf8(sqlite3_errmsg(conn_->handle()));
        sqlite3_blob_close(blob);
        return fail(err);
    }
    qint64 offset = 0;
    char buffer[kBlobChunk];
    bool ok = true;
    QString error;
    while (offset < size) {
        const qint64 chunk = ChunkAt(offset, size);
        if (file.read(buffer, chunk) != chunk) {
            ok = false;
            error = file.errorString().isEmpty() ? QStringLiteral("Fim de arquivo inesperado.")
                                                 : file.errorString();
            break;
        }
        if (sqlite3_blob_write(blob, buffer, static_cast<int>(chunk), static_cast<int>(offset)) !=
            SQLITE_OK) {
            ok = false;
            error = QString::fromUtf8(sqlite3_errmsg(conn_->handle()));
            break;
        }
        offset += chunk;
    }
    sqlite3_blob_close(blob);
    if (!ok)
        return fail(error);
    if (!conn_->commit())
        return fail(conn_->lastError());
    return true;
}

bool cls_Database::GetBinaryFile(const QVariant& RecordField, QString& File) {
    if (!RecordField.isValid() || RecordField.isNull())
        return false;
    const QByteArray bytes = RecordField.toByteArray();
    const QString path = zk::folder::newTempFile();
    if (path.isEmpty())
        return false;
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QFile::remove(path);
        return false;
    }
    const qint64 size = bytes.size();
    qint64 offset = 0;
    while (offset < size) {
        const qint64 chunk = ChunkAt(offset, size);
        if (out.write(bytes.constData() + offset, chunk) != chunk) {
            out.close();
            QFile::remove(path);
            return false;
        }
        offset += chunk;
    }
    if (!out.flush()) {
        out.close();
        QFile::remove(path);
        return false;
    }
    out.close();
    File = path;
    return true;
}

bool cls_Database::SetTransation(int Transation) {
    switch (Transation) {
    case 1:
        return conn_->begin();
    case 2:
        return conn_->commit();
    case 3:
        return conn_->rollback();
    default:
        return true;
    }
}

QString cls_Database::QuoteAdjust(const QVariant& vText) const {
    return mod_Model::TrataAspas(vText);
}
