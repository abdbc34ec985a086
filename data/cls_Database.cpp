/*
 * Wraps one connection and turns its failures into messages for the user. Reads go through OpenRst
 * and writes through sqlExec; on failure both call ShowSqlError, which tells a full disk apart
 * from other errors and masks literals in statements about passwords. GetMaxCode and GetField
 * build on OpenRst by way of FirstValueText. SaveBinary and GetBinaryFile move files in and out of
 * blob columns in chunks of at most kBlobChunk bytes. The connection object exists from
 * construction on, open or not, so the methods use it without a null check.
 */
#include "data/cls_Database.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/MotivoArquivo.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/MsgBox.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Statements that touch a password are shown with their literals masked: the error box is a
// screen the user is asked to capture and send.
QString RedactSecrets(const QString& sql) {
    static const QRegularExpression secretWord(QStringLiteral("senha|password|pragma\\s+key"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (!sql.contains(secretWord))
        return sql;
    // A doubled quote counts as part of the literal, so 'a''b' becomes one '***' and no tail of
    // the value stays visible.
    static const QRegularExpression literal(QStringLiteral("'(?:[^']|'')*'"));
    QString masked = sql;
    masked.replace(literal, QStringLiteral("'***'"));
    return masked;
}

// Length of the blob chunk that starts at offset: the remainder goes first, then whole chunks,
// so no buffer is ever larger than a chunk.
qint64 ChunkAt(qint64 offset, qint64 size) {
    // For 2500 bytes the remainder is 452, so the chunks are 452, 1024 and 1024; for 2048 there is
    // none and both chunks are whole.
    const qint64 remainder = size % kBlobChunk;
    return (offset == 0 && remainder != 0) ? remainder : kBlobChunk;
}

} // namespace

cls_Database::cls_Database() : conn_(std::make_unique<zk::db::Connection>()) {
    WatchReadErrors();
}

void cls_Database::WatchReadErrors() {
    // A row that cannot be read part-way through a query gets the same box as a failed query.
    conn_->setReadErrorHandler([this](const QString& sql, const QString& error) {
        ShowSqlError("OpenRst()", sql, error);
    });
}

void cls_Database::Adota(std::unique_ptr<zk::db::Connection> conn) {
    // The old connection is closed before it is replaced. The read-error handler was set on that
    // object, so the new one needs its own. conn must not be null, since later calls dereference
    // it.
    CloseDB();
    conn_ = std::move(conn);
    WatchReadErrors();
}

cls_Database::~cls_Database() {
    CloseDB();
}

bool cls_Database::OpenDB(const QString& sPath) {
    return conn_->open(sPath, zk::db::databaseKey());
}

void cls_Database::CloseDB() {
    // The object itself stays after the close, so OpenDB can use it again.
    if (conn_->isOpen())
        conn_->close();
}

bool cls_Database::Connected() const {
    return conn_->isOpen();
}

zk::db::Connection& cls_Database::Connection() {
    return *conn_;
}

int cls_Database::AvisosDiscoCheio() const {
    return avisosDiscoCheio_;
}

void cls_Database::ShowSqlError(const char* operation, const QString& sSql) const {
    ShowSqlError(operation, sSql, conn_->lastError());
}

void cls_Database::ShowSqlError(const char* operation, const QString& sSql,
                                const QString& description) const {
    // A full disk is no fault of the program: the user is told so plainly, and that the
    // statement's transaction leaves the file as it was.
    if (conn_->lastErrorWasDiskFull()) {
        ++avisosDiscoCheio_;
        zk::ui::MsgBox(MotivoArquivo::DiscoCheio(conn_->path()),
                       zk::ui::vbExclamation | zk::ui::vbOKOnly, QLatin1String(zk::ui::kAppTitle));
        return;
    }
    const QString text =
        QStringLiteral("ERRO NÃO CATALOGADO! CAPTURE ESTA TELA E ENVIE PARA O SUPORTE! ") +
        QLatin1String(operation) + kCrLf + kCrLf + description + kCrLf + kCrLf +
        RedactSecrets(sSql);
    zk::ui::MsgBox(text, zk::ui::vbCritical | zk::ui::vbOKOnly, QStringLiteral("ERRO INESPERADO"));
}

bool cls_Database::OpenRst(Recordset& rst, const QString& sSql, const QVariantList& params) {
    // Cleared first, so a failed query leaves rst null rather than on an earlier result. A query
    // without rows returns False too, but then rst holds a record set at its end.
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
    // The builder's own statement runs in its bound form: its text repeats for every row, so the
    // connection prepares it once. The error box still shows the statement as written.
    const bool bConstruido = !Record.SqlParametrizado().isEmpty() && sSql == Record.Sql();
    const bool ok = !bConstruido ? conn_->exec(sSql, params)
                    : params.isEmpty()
                        ? conn_->exec(Record.SqlParametrizado(), Record.Parametros())
                        : conn_->exec(Record.SqlParametrizado(), Record.Parametros() + params);
    if (!ok) {
        ShowSqlError("sqlExec()", sSql);
        return false;
    }
    return true;
}

QString cls_Database::FirstValueText(const QString& sSelect, const QString& sAlias,
                                     const QString& sTable, const QString& sWhere,
                                     const QVariantList& params) {
    // The alias is the name by which the value is read back below. A failed query and one without
    // rows both give an empty text.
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
    // An aggregate gives one row even when nothing matches; its value is then Null.
    return FirstValueText("select max(" + sField + ")", QStringLiteral("Maximo"), sTable, sWhere,
                          params);
}

QString cls_Database::GetField(const QString& sField, const QString& sTable, const QString& sWhere,
                               const QVariantList& params) {
    return FirstValueText("select (" + sField + ")", QStringLiteral("campo"), sTable, sWhere,
                          params);
}

bool cls_Database::SaveBinary(const QString& sTable, const QString& sWhere,
                              const QString& FieldDesc, const QString& File,
                              const QVariantList& params) {
    // The rowid pins down one row, even when sWhere matches several, for the updates and for the
    // blob handle alike.
    QString rowSql = "SELECT rowid FROM " + sTable;
    if (!TrimEspacos(sWhere).isEmpty())
        rowSql += " WHERE " + sWhere;
    auto rowQuery = conn_->query(rowSql, params);
    if (!rowQuery) {
        ReportError(-200, conn_->lastError());
        return false;
    }
    if (rowQuery->eof())
        return false;
    const qlonglong rowid = rowQuery->value(0).toLongLong();
    // Ends the read statement before the same table is written.
    rowQuery.reset();

    const QString column = FieldDesc.trimmed();
    const QString update = "UPDATE " + sTable + " SET " + column + " = ";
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
    // Once the bracket is open, each failed step returns through here, so that the transaction is
    // rolled back before the error is reported.
    auto fail = [&](const QString& description) {
        conn_->rollback();
        ReportError(-200, description);
        return false;
    };
    // A blob handle can overwrite bytes but not change the length, so the column first gets its
    // full size in zeros. An empty file stores a blob of length 0, not Null, as the loop below
    // does not run.
    if (!conn_->exec(update + "zeroblob(?) WHERE rowid = ?", {size, rowid}))
        return fail(conn_->lastError());
    {
        // The surrounding braces destroy the handle before the commit.
        auto blob = conn_->openBlob(sTable, column, rowid, true);
        if (!blob)
            return fail(conn_->lastError());
        char buffer[kBlobChunk];
        for (qint64 offset = 0; offset < size;) {
            const qint64 chunk = ChunkAt(offset, size);
            // The size was taken earlier, so a file that has shrunk since gives a short read and
            // undoes the store.
            if (file.read(buffer, chunk) != chunk)
                return fail(file.errorString().isEmpty()
                                ? QStringLiteral("Fim de arquivo inesperado.")
                                : file.errorString());
            if (!blob->write(buffer, static_cast<int>(chunk), offset))
                return fail(blob->lastError());
            offset += chunk;
        }
    }
    if (!conn_->commit())
        return fail(conn_->lastError());
    return true;
}

bool cls_Database::GetBinaryFile(const QVariant& RecordField, QString& File) {
    // File is assigned only at the very end: after a False it keeps its old value, and a temporary
    // file that was begun is removed. An empty but not Null value gives an empty file and True.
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
    // Buffered bytes may fail only when they are written out, so the flush is checked before the
    // path is handed over.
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
    struct Step {
        bool (zk::db::Connection::*run)();
        const char* statement;
    };
    // The order must follow the codes, as code 1 picks index 0.
    static const Step kSteps[] = {{&zk::db::Connection::begin, "BEGIN TRANSACTION"},
                                  {&zk::db::Connection::commit, "COMMIT TRANSACTION"},
                                  {&zk::db::Connection::rollback, "ROLLBACK TRANSACTION"}};
    if (Transation < 1 || Transation > 3)
        return true;
    const Step& step = kSteps[Transation - 1];
    if ((*conn_.*step.run)())
        return true;
    // A bracket that did not open or close is never left unnoticed: the caller rolls back
    // on False, and the user sees why.
    ShowSqlError("SetTransation()", QString::fromLatin1(step.statement));
    return false;
}

QString cls_Database::QuoteAdjust(const QVariant& vText) const {
    return mod_Model::TrataAspas(vText);
}
