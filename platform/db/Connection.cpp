#include "platform/db/Connection.h"

#include "platform/db/JetFunctions.h"
#include "platform/db/JetRewriter.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetImpl.h"
#include "platform/folder/LinkedFiles.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaType>
#include <QTime>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zk::db {

namespace {

// Refuses ATTACH and DETACH: no statement of ours reaches another file. The flag is lifted
// only while the connection runs its own VACUUM INTO and the check of its copies.
int authorizer(void* allow, int action, const char*, const char*, const char*, const char*) {
    if (action == SQLITE_ATTACH || action == SQLITE_DETACH)
        return (allow && *static_cast<const bool*>(allow)) ? SQLITE_OK : SQLITE_DENY;
    return SQLITE_OK;
}

bool kAllowAttach = true;

bool diskFullOn(sqlite3* db) {
    return db && (sqlite3_errcode(db) == SQLITE_FULL || isNoSpaceError(sqlite3_system_errno(db)));
}

QString errorOf(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

// Runs internal native statements (pragmas); rows are read and dropped.
bool runNative(sqlite3* db, const char* sql, QString* error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        if (error)
            *error = message ? QString::fromUtf8(message) : errorOf(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

// First column of the first row of a native statement, or a null QString.
QString singleText(sqlite3* db, const char* sql, QString* error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        *error = errorOf(db);
        return {};
    }
    QString text;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        text = value ? QString::fromUtf8(value) : QString();
    } else if (rc != SQLITE_DONE) {
        *error = errorOf(db);
    }
    sqlite3_finalize(stmt);
    return text;
}

QByteArray isoUtf8(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8();
}

// Binds params to '?' in order. false (with *error) when the counts differ or a value cannot go.
// Texts are copied by SQLite, unless held (textos) until the statement is reset: a kept
// statement runs and resets before its call returns, so its texts are bound where they stand.
bool bindParams(sqlite3_stmt* stmt, const QVariantList& params, QString* error,
                QList<QByteArray>* textos = nullptr) {
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != params.size()) {
        *error = QStringLiteral("the statement takes %1 parameter(s), %2 given")
                     .arg(expected)
                     .arg(params.size());
        return false;
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        const int n = i + 1;
        int rc = SQLITE_OK;
        switch (v.metaType().id()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(stmt, n);
            break;
        case QMetaType::Bool:
            rc = sqlite3_bind_int(stmt, n, v.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(stmt, n, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, n, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            rc = bytes.isEmpty()
                     ? sqlite3_bind_zeroblob(stmt, n, 0)
                     : sqlite3_bind_blob64(stmt, n, bytes.constData(), sqlite3_uint64(bytes.size()),
                                           SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime: {
            const QDateTime when = v.toDateTime();
            rc = when.isValid()
                     ? sqlite3_bind_text64(stmt, n, isoUtf8(when).constData(), sqlite3_uint64(19),
                                           SQLITE_TRANSIENT, SQLITE_UTF8)
                     : sqlite3_bind_null(stmt, n);
            break;
        }
        case QMetaType::QDate: {
            const QDate date = v.toDate();
            rc = date.isValid()
                     ? sqlite3_bind_text(stmt, n, isoUtf8(QDateTime(date, QTime(0, 0))).constData(),
                                         -1, SQLITE_TRANSIENT)
                     : sqlite3_bind_null(stmt, n);
            break;
        }
        case QMetaType::QTime: {
            // Jet keeps a time of day as a date on its day zero.
            const QTime time = v.toTime();
            rc = time.isValid()
                     ? sqlite3_bind_text(stmt, n,
                                         isoUtf8(QDateTime(QDate(1899, 12, 30), time)).constData(),
                                         -1, SQLITE_TRANSIENT)
                     : sqlite3_bind_null(stmt, n);
            break;
        }
        default:
            if (!v.canConvert<QString>()) {
                *error = QStringLiteral("parameter %1: a value of type %2 cannot be bound")
                             .arg(n)
                             .arg(QString::fromLatin1(v.typeName()));
                return false;
            }
            [[fallthrough]];
        case QMetaType::QString: {
            QByteArray text = v.toString().toUtf8();
            if (textos) {
                textos->append(std::move(text));
                const QByteArray& guardado = textos->constLast();
                rc = sqlite3_bind_text64(stmt, n, guardado.constData(),
                                         sqlite3_uint64(guardado.size()), SQLITE_STATIC,
                                         SQLITE_UTF8);
            } else {
                rc = sqlite3_bind_text64(stmt, n, text.constData(), sqlite3_uint64(text.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
            }
            break;
        }
        }
        if (rc != SQLITE_OK) {
            *error = errorOf(sqlite3_db_handle(stmt));
            return false;
        }
    }
    return true;
}

// Prepares exactly one statement; a second statement after it is refused, so a text can never
// smuggle another command behind the one the caller meant.
sqlite3_stmt* prepareOne(sqlite3* db, const QString& sql, QString* error) {
    // SQLite stops reading at a NUL, so the rest of the statement would be lost unseen.
    if (sql.contains(QChar(u'\0'))) {
        *error = QStringLiteral("the statement contains a NUL character");
        return nullptr;
    }
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, &tail) != SQLITE_OK) {
        *error = errorOf(db);
        return nullptr;
    }
    if (!stmt) {
        *error = QStringLiteral("no statement to run");
        return nullptr;
    }
    const char* end = utf8.constData() + utf8.size();
    while (tail && tail < end) {
        sqlite3_stmt* next = nullptr;
        const char* nextTail = nullptr;
        const int rc = sqlite3_prepare_v2(db, tail, int(end - tail), &next, &nextTail);
        if (rc != SQLITE_OK || next) {
            sqlite3_finalize(next);
            sqlite3_finalize(stmt);
            *error = QStringLiteral("only one statement may be run per call");
            return nullptr;
        }
        if (nextTail == tail)
            break;
        tail = nextTail;
    }
    return stmt;
}

// Canonical paths of the files this process holds open, with the number of connections.
QHash<QString, int>& openFiles() {
    static QHash<QString, int> files;
    return files;
}

QString canonical(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(path).absoluteFilePath() : c;
}

// A path as every message shows it, whether it was given relative or absolute.
QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// A file or folder whose owner may not write it counts as read-only even for a user (root)
// whom the system would let write: it was protected on purpose.
bool protectedAgainstWriting(const QFileInfo& info) {
    return !(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable();
}

// Nothing but the first page is written before the check, and a damaged page anywhere in the
// file makes the check fail or answer something other than "ok". A cut file is damaged too,
// even where the check never reads the cut page (a free page at the end).
bool wholeFileReads(sqlite3* db, const QString& path) {
    QString error;
    const QString answer = singleText(db, "PRAGMA quick_check(1)", &error);
    if (!error.isEmpty() || answer != QLatin1String("ok"))
        return false;
    const qint64 pageSize = singleText(db, "PRAGMA page_size", &error).toLongLong();
    return error.isEmpty() && pageSize > 0 && QFileInfo(path).size() % pageSize == 0;
}

// Opens path with key and checks it: SQLCipher answers, the key reads the schema, the
// connection refuses ATTACH (unless allowAttach) and loads no extension, foreign keys are on,
// the journal keeps the file whole at rest. On failure returns nullptr with *error set.
sqlite3* openChecked(const QString& path, const QByteArray& key, Connection::OpenMode mode,
                     bool* allowAttach, QString* error, OpenFailure* kind) {
    using F = OpenFailure;
    *kind = F::Other;
    if (key.isEmpty()) {
        *error = QStringLiteral("no key given: an unencrypted database is refused");
        return nullptr;
    }
    // A file this user may not read would otherwise pass for a missing or a read-only one.
    if (const QString blocker = readBlocker(path); !blocker.isEmpty()) {
        *kind = F::Unreadable;
        *error = blocker;
        return nullptr;
    }
    const QFileInfo info(path);
    if (mode == Connection::OpenMode::Existing) {
        if (!info.exists() || !info.isFile()) {
            *kind = F::Missing;
            *error = QStringLiteral("unable to open database file: no such file");
            return nullptr;
        }
        if (info.size() == 0) {
            *kind = F::Missing;
            *error = QStringLiteral("file is not a database");
            return nullptr;
        }
    }
    const QString blocker = writeBlocker(path);
    if (!blocker.isEmpty()) {
        *kind = info.exists() && info.isFile() && protectedAgainstWriting(info) ? F::ReadOnlyFile
                                                                                : F::ReadOnlyFolder;
        *error = blocker;
        return nullptr;
    }
    const bool isNew = !info.exists() || info.size() == 0;

    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == Connection::OpenMode::Create)
        flags |= SQLITE_OPEN_CREATE;
    const QByteArray fileName = QFile::encodeName(path);
    if (sqlite3_open_v2(fileName.constData(), &db, flags, nullptr) != SQLITE_OK) {
        *error = db ? errorOf(db) : QStringLiteral("unable to open database file");
        sqlite3_close_v2(db);
        return nullptr;
    }
    auto fail = [&](const QString& message) -> sqlite3* {
        *error = message;
        if (diskFullOn(db))
            *kind = F::DiskFull;
        sqlite3_close_v2(db);
        return nullptr;
    };
    sqlite3_extended_result_codes(db, 0);
    // SQLCipher's own log stays quiet: nothing about the key or its checks reaches a log.
    runNative(db, "PRAGMA cipher_log_level = NONE", nullptr);
    if (sqlite3_key_v2(db, "main", key.constData(), int(key.size())) != SQLITE_OK)
        return fail(errorOf(db));

    // Nothing reaches another file, no extension loads, the schema of a file from outside
    // cannot call anything but innocuous functions.
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, allowAttach && *allowAttach ? 1 : 0);
    sqlite3_set_authorizer(db, authorizer, allowAttach);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_busy_timeout(db, 5000);

    QString message;
    const QString cipherVersion = singleText(db, "PRAGMA cipher_version", &message);
    if (cipherVersion.trimmed().isEmpty())
        return fail(QStringLiteral("SQLCipher did not answer cipher_version: refusing to open "
                                   "the file without encryption"));
    // The version query sets the log level again: quiet it once more, or every refused key
    // writes its checks to standard error.
    runNative(db, "PRAGMA cipher_log_level = NONE", nullptr);

    // The key is right when the schema can be read (a wrong key or another kind of file gives
    // "file is not a database").
    message.clear();
    singleText(db, "SELECT count(*) FROM sqlite_master", &message);
    *kind = F::NotADatabase;
    if (!message.isEmpty())
        return fail(QStringLiteral("O arquivo \"%1\" não pode ser aberto: está danificado ou não é "
                                   "um arquivo do ZUV-KEL (%2).")
                        .arg(shownPath(path), message));
    *kind = F::Damaged;
    if (!isNew && !wholeFileReads(db, path))
        return fail(QStringLiteral("O arquivo \"%1\" está danificado e não pode ser aberto.")
                        .arg(shownPath(path)));
    *kind = F::Other;

    if (!runNative(db, "PRAGMA foreign_keys=ON", &message) ||
        !runNative(db, "PRAGMA journal_mode=DELETE", &message) ||
        !runNative(db, "PRAGMA synchronous=FULL", &message))
        return fail(message);
    if (!registerJetFunctions(db))
        return fail(errorOf(db));
    // A created file gets its first page now, so it is a database file even before a table.
    if (isNew && !runNative(db, "BEGIN IMMEDIATE; PRAGMA user_version=0; COMMIT", &message))
        return fail(message);
    *kind = F::None;
    return db;
}

bool looksPlain(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3", 16);
}

} // namespace

QString readBlocker(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const QString shown = shownPath(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return errno == EACCES ? QStringLiteral("O arquivo \"%1\" não pode ser lido: não há "
                                                "permissão de acesso à sua pasta.")
                                     .arg(shown)
                               : QString();
    if (!S_ISREG(info.st_mode))
        return {};
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    const int error = errno;
    if (error == EACCES || error == EPERM)
        return QStringLiteral("O arquivo \"%1\" não pode ser lido: não há permissão de leitura.")
            .arg(shown);
    return QStringLiteral("O arquivo \"%1\" não pode ser lido: %2")
        .arg(shown, QString::fromLocal8Bit(std::strerror(error)));
}

QString writeBlocker(const QString& path) {
    // Through a symbolic link the writes, the journal beside them included, land where it leads.
    const zk::folder::WriteTarget target = zk::folder::writeTarget(path);
    if (!target.refusal.isEmpty())
        return target.refusal;
    const QFileInfo info(target.path);
    if (info.exists() && info.isFile() && protectedAgainstWriting(info))
        return QStringLiteral("O arquivo \"%1\" está protegido contra gravação.")
            .arg(shownPath(info.filePath()));
    QDir folder = info.absoluteDir();
    while (!folder.exists() && !folder.isRoot()) {
        const QString parent = QFileInfo(folder.absolutePath()).absolutePath();
        if (parent == folder.absolutePath())
            break;
        folder.setPath(parent);
    }
    if (folder.exists() && protectedAgainstWriting(QFileInfo(folder.absolutePath())))
        return QStringLiteral("Não é possível gravar na pasta \"%1\".")
            .arg(QDir::toNativeSeparators(folder.absolutePath()));
    return {};
}

bool isNoSpaceError(int systemError) {
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

bool isOpenInThisProcess(const QString& path) {
    return openFiles().value(canonical(path)) > 0;
}

struct Blob::Impl {
    sqlite3_blob* blob = nullptr;
    sqlite3* db = nullptr;
    QString error;
};

Blob::Blob(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Blob::~Blob() {
    sqlite3_blob_close(d->blob);
}

qint64 Blob::size() const {
    return sqlite3_blob_bytes(d->blob);
}

bool Blob::write(const char* data, int length, qint64 offset) {
    if (sqlite3_blob_write(d->blob, data, length, int(offset)) == SQLITE_OK)
        return true;
    d->error = errorOf(d->db);
    return false;
}

bool Blob::read(char* data, int length, qint64 offset) {
    if (sqlite3_blob_read(d->blob, data, length, int(offset)) == SQLITE_OK)
        return true;
    d->error = errorOf(d->db);
    return false;
}

QString Blob::lastError() const {
    return d->error;
}

struct Connection::Impl {
    sqlite3* db = nullptr;
    std::shared_ptr<OpenRecordsets> recordsets = std::make_shared<OpenRecordsets>();
    QString path;
    QString canonicalPath;
    QByteArray key; // kept for the export fallback of compaction; never shown or logged
    QString error;
    OpenFailure openFailure = OpenFailure::None;
    bool diskFull = false;
    bool allowAttach = false; // lifted only inside vacuumInto and verifyCopy
    int depth = 0;
    int changes = 0;
    // The last statements run through exec(), prepared once and bound again per call: a save
    // runs the same few statements for every row. Keyed by the caller's text (before rewriting).
    static constexpr int kStatementsKept = 16;
    QHash<QString, sqlite3_stmt*> kept;
    QStringList keptOrder;       // oldest first
    QList<QByteArray> keptTexts; // the texts bound to the kept statement running now

    void forgetKey() {
        key.fill('\0');
        key.clear();
    }
    bool run(const char* sql) {
        diskFull = false;
        if (!runNative(db, sql, &error)) {
            diskFull = diskFullOn(db);
            return false;
        }
        return true;
    }
    void failed() {
        error = errorOf(db);
        diskFull = diskFullOn(db);
    }
    // One Jet statement rewritten, prepared and bound; nullptr with error set on failure.
    sqlite3_stmt* prepareBound(const QString& jetSql, const QVariantList& params) {
        if (!db) {
            error = QStringLiteral("the database is not open");
            return nullptr;
        }
        error.clear();
        diskFull = false;
        sqlite3_stmt* stmt = prepareOne(db, rewriteJet(jetSql), &error);
        if (stmt && !bindParams(stmt, params, &error)) {
            sqlite3_finalize(stmt);
            return nullptr;
        }
        return stmt;
    }
    // The kept statement for jetSql (prepared now when new), bound to params; nullptr with error
    // set on failure. The caller resets it after use.
    sqlite3_stmt* keptBound(const QString& jetSql, const QVariantList& params) {
        if (!db) {
            error = QStringLiteral("the database is not open");
            return nullptr;
        }
        error.clear();
        diskFull = false;
        sqlite3_stmt* stmt = kept.value(jetSql, nullptr);
        if (!stmt) {
            stmt = prepareOne(db, rewriteJet(jetSql), &error);
            if (!stmt)
                return nullptr;
            if (keptOrder.size() >= kStatementsKept)
                sqlite3_finalize(kept.take(keptOrder.takeFirst()));
            kept.insert(jetSql, stmt);
            keptOrder.append(jetSql);
        }
        keptTexts.clear();
        if (!bindParams(stmt, params, &error, &keptTexts)) {
            sqlite3_clear_bindings(stmt);
            keptTexts.clear();
            return nullptr;
        }
        return stmt;
    }
    void forgetStatements() {
        for (sqlite3_stmt* stmt : std::as_const(kept))
            sqlite3_finalize(stmt);
        kept.clear();
        keptOrder.clear();
    }
};

Connection::Connection() : d(std::make_unique<Impl>()) {}

Connection::~Connection() {
    close();
}

bool Connection::open(const QString& path, const QString& key, OpenMode mode) {
    close();
    d->error.clear();
    QByteArray keyBytes = key.toUtf8();
    QString error;
    d->allowAttach = false;
    sqlite3* db = openChecked(path, keyBytes, mode, &d->allowAttach, &error, &d->openFailure);
    if (!db) {
        keyBytes.fill('\0');
        d->error = error;
        return false;
    }
    d->db = db;
    d->path = path;
    d->canonicalPath = canonical(path);
    ++openFiles()[d->canonicalPath];
    d->key = keyBytes;
    d->depth = 0;
    d->changes = 0;
    return true;
}

void Connection::close() {
    if (d->db) {
        // Recordsets still open end here (they are at eof() from now on), so the file is
        // released at once and an open transaction rolls back with the close.
        const std::set<void*> open = d->recordsets->open;
        for (void* rs : open)
            static_cast<Recordset::Impl*>(rs)->finalize();
        d->forgetStatements();
        if (!sqlite3_get_autocommit(d->db))
            runNative(d->db, "ROLLBACK", nullptr);
        sqlite3_close_v2(d->db);
        d->db = nullptr;
        if (--openFiles()[d->canonicalPath] <= 0)
            openFiles().remove(d->canonicalPath);
    }
    d->forgetKey();
    d->path.clear();
    d->depth = 0;
}

bool Connection::isOpen() const {
    return d->db != nullptr;
}

QString Connection::path() const {
    return d->path;
}

bool Connection::exec(const QString& jetSql, const QVariantList& params) {
    sqlite3_stmt* stmt = d->keptBound(jetSql, params);
    if (!stmt)
        return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        d->failed();
    else
        d->changes = sqlite3_changes(d->db);
    // Reset at once, so the kept statement holds no lock and no value between calls.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    d->keptTexts.clear();
    return rc == SQLITE_DONE;
}

std::unique_ptr<Recordset> Connection::query(const QString& jetSql, const QVariantList& params) {
    sqlite3_stmt* stmt = d->prepareBound(jetSql, params);
    if (!stmt)
        return nullptr;
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        d->failed();
        sqlite3_finalize(stmt);
        return nullptr;
    }
    auto impl = std::make_unique<Recordset::Impl>(stmt, rc, d->recordsets);
    impl->sql = jetSql;
    return std::unique_ptr<Recordset>(new Recordset(std::move(impl)));
}

std::unique_ptr<Blob> Connection::openBlob(const QString& table, const QString& column,
                                           qint64 rowid, bool writable) {
    if (!d->db) {
        d->error = QStringLiteral("the database is not open");
        return nullptr;
    }
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(d->db, "main", table.toUtf8().constData(), column.toUtf8().constData(),
                          rowid, writable ? 1 : 0, &blob) != SQLITE_OK) {
        d->error = errorOf(d->db);
        sqlite3_blob_close(blob);
        return nullptr;
    }
    auto impl = std::make_unique<Blob::Impl>();
    impl->blob = blob;
    impl->db = d->db;
    return std::unique_ptr<Blob>(new Blob(std::move(impl)));
}

void Connection::setReadErrorHandler(ReadErrorHandler handler) {
    d->recordsets->onReadError = std::move(handler);
}

bool Connection::execScript(const QString& nativeSql) {
    if (!d->db) {
        d->error = QStringLiteral("the database is not open");
        return false;
    }
    d->error.clear();
    const bool ok = runNative(d->db, nativeSql.toUtf8().constData(), &d->error);
    d->diskFull = !ok && diskFullOn(d->db);
    d->changes = sqlite3_changes(d->db);
    if (d->depth > 0 && sqlite3_get_autocommit(d->db))
        d->depth = 0; // the script ended the transaction itself
    return ok;
}

bool Connection::begin() {
    if (!d->db) {
        d->error = QStringLiteral("the database is not open");
        return false;
    }
    if (d->depth > 0 && sqlite3_get_autocommit(d->db))
        d->depth = 0; // SQLite rolled the transaction back on its own
    if (d->depth == 0) {
        if (!d->run("BEGIN IMMEDIATE"))
            return false;
    } else {
        const QByteArray sql = "SAVEPOINT sp" + QByteArray::number(d->depth);
        if (!d->run(sql.constData()))
            return false;
    }
    ++d->depth;
    return true;
}

bool Connection::commit() {
    if (!d->db) {
        d->error = QStringLiteral("the database is not open");
        return false;
    }
    if (d->depth > 0 && sqlite3_get_autocommit(d->db)) {
        d->depth = 0;
        d->error = QStringLiteral("the transaction was already rolled back");
        return false;
    }
    if (d->depth == 0) {
        d->error = QStringLiteral("cannot commit - no transaction is active");
        return false;
    }
    if (d->depth == 1) {
        if (!d->run("COMMIT"))
            return false;
    } else {
        const QByteArray sql = "RELEASE sp" + QByteArray::number(d->depth - 1);
        if (!d->run(sql.constData()))
            return false;
    }
    --d->depth;
    return true;
}

bool Connection::rollback() {
    if (!d->db) {
        d->error = QStringLiteral("the database is not open");
        return false;
    }
    if (d->depth > 0 && sqlite3_get_autocommit(d->db)) {
        d->depth = 0; // already rolled back by SQLite
        return true;
    }
    if (d->depth == 0) {
        d->error = QStringLiteral("cannot rollback - no transaction is active");
        return false;
    }
    if (d->depth == 1) {
        if (!d->run("ROLLBACK"))
            return false;
    } else {
        const QByteArray name = "sp" + QByteArray::number(d->depth - 1);
        const QByteArray sql = "ROLLBACK TO " + name + "; RELEASE " + name;
        if (!d->run(sql.constData()))
            return false;
    }
    --d->depth;
    return true;
}

int Connection::transactionDepth() const {
    if (d->db && d->depth > 0 && sqlite3_get_autocommit(d->db))
        return 0;
    return d->depth;
}

namespace {

// Runs one native statement with bound params on db; false with *error on failure.
bool runBound(sqlite3* db, const char* sql, const QVariantList& params, QString* error,
              bool* diskFull) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        *error = errorOf(db);
        return false;
    }
    if (!bindParams(stmt, params, error)) {
        sqlite3_finalize(stmt);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        *error = errorOf(db);
        *diskFull = diskFullOn(db);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// Lets the connection attach for the length of one of its own operations.
class AttachWindow {
public:
    AttachWindow(sqlite3* db, bool& allow) : db_(db), allow_(allow) {
        allow_ = true;
        sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 1);
    }
    ~AttachWindow() {
        sqlite3_limit(db_, SQLITE_LIMIT_ATTACHED, 0);
        allow_ = false;
    }
    AttachWindow(const AttachWindow&) = delete;
    AttachWindow& operator=(const AttachWindow&) = delete;

private:
    sqlite3* db_;
    bool& allow_;
};

} // namespace

bool Connection::verifyCopy(const QString& copyPath) {
    if (!d->db) {
        d->error = QStringLiteral("the database is not open");
        return false;
    }
    if (transactionDepth() > 0) {
        d->error = QStringLiteral("cannot check a copy from within a transaction");
        return false;
    }
    const QString refused =
        QStringLiteral("O arquivo \"%1\" está danificado e não pode ser aberto.")
            .arg(QDir::toNativeSeparators(copyPath));
    if (!QFileInfo(copyPath).isFile() || looksPlain(copyPath)) {
        d->error = refused;
        return false;
    }
    d->error.clear();
    d->diskFull = false;
    // Attached without a key clause, the copy is read with this connection's derived key and
    // salt: no second key derivation. A copy keyed otherwise does not read.
    AttachWindow window(d->db, d->allowAttach);
    if (!runBound(d->db, "ATTACH DATABASE ? AS zk_copia", {copyPath}, &d->error, &d->diskFull))
        return false;
    QString error;
    const QString answer = singleText(d->db, "PRAGMA zk_copia.quick_check(1)", &error);
    const qint64 pageSize =
        error.isEmpty() ? singleText(d->db, "PRAGMA zk_copia.page_size", &error).toLongLong() : 0;
    runNative(d->db, "DETACH DATABASE zk_copia", nullptr);
    if (!error.isEmpty() || answer != QLatin1String("ok") || pageSize <= 0 ||
        QFileInfo(copyPath).size() % pageSize != 0) {
        d->error = refused;
        return false;
    }
    return true;
}

bool Connection::vacuumInto(const QString& targetPath, int mode) {
    if (!d->db) {
        d->error = QStringLiteral("the database is not open");
        return false;
    }
    if (transactionDepth() > 0) {
        d->error = QStringLiteral("cannot VACUUM from within a transaction");
        return false;
    }
    if (QFileInfo::exists(targetPath)) {
        d->error = QStringLiteral("output file already exists");
        return false;
    }
    d->error.clear();
    d->diskFull = false;

    // The copy is made empty first, private from its first byte and then with its final bits,
    // so a private study never has a readable copy.
    auto makeEmptyTarget = [&]() {
        struct stat source {};
        const mode_t bits = mode >= 0 ? mode_t(mode) & 0777
                            : ::stat(QFile::encodeName(d->path).constData(), &source) == 0
                                ? source.st_mode & 0777
                                : 0600;
        const int fd = ::open(QFile::encodeName(targetPath).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            d->error = QString::fromLocal8Bit(std::strerror(errno));
            d->diskFull = isNoSpaceError(errno);
            return false;
        }
        ::fchmod(fd, bits);
        ::close(fd);
        return true;
    };

    // VACUUM INTO attaches its target: this connection may attach only for its own statement.
    if (!makeEmptyTarget())
        return false;
    bool vacuumed;
    {
        AttachWindow window(d->db, d->allowAttach);
        vacuumed = runBound(d->db, "VACUUM INTO ?", {targetPath}, &d->error, &d->diskFull);
    }
    if (vacuumed && verifyCopy(targetPath))
        return true;
    QFile::remove(targetPath);
    QFile::remove(targetPath + QStringLiteral("-journal"));
    if (!vacuumed)
        return false;

    // VACUUM INTO did not give a copy encrypted with the key: export through an attached
    // database that is keyed explicitly.
    if (!makeEmptyTarget())
        return false;
    bool exported;
    {
        AttachWindow window(d->db, d->allowAttach);
        const QString key = QString::fromUtf8(d->key);
        exported =
            runBound(d->db, "ATTACH DATABASE ? AS zk_compact KEY ?", {targetPath, key}, &d->error,
                     &d->diskFull) &&
            runBound(d->db, "SELECT sqlcipher_export('zk_compact')", {}, &d->error, &d->diskFull);
        runNative(d->db, "DETACH DATABASE zk_compact", nullptr);
    }
    QString error;
    sqlite3* check = nullptr;
    OpenFailure kind;
    if (exported)
        check = openChecked(targetPath, d->key, OpenMode::Existing, nullptr, &error, &kind);
    if (check) {
        sqlite3_close_v2(check);
        return true;
    }
    QFile::remove(targetPath);
    if (d->error.isEmpty())
        d->error = QStringLiteral("the compacted copy could not be read with the key");
    return false;
}

OpenFailure Connection::openFailure() const {
    return d->openFailure;
}

bool Connection::lastErrorWasDiskFull() const {
    return d->diskFull;
}

int Connection::changes() const {
    return d->changes;
}

QString Connection::lastError() const {
    return d->error;
}

sqlite3* Connection::handle() const {
    return d->db;
}

} // namespace zk::db
