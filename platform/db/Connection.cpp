#include "platform/db/Connection.h"

#include "platform/db/JetFunctions.h"
#include "platform/db/JetRewriter.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetImpl.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QTime>

#include <sqlite3.h>

namespace zk::db {

namespace {

// Refuses ATTACH and DETACH: no statement of ours reaches another file. The connection that
// compaction opens for itself passes allow = true (it runs only its own VACUUM INTO).
int authorizer(void* allow, int action, const char*, const char*, const char*, const char*) {
    if (action == SQLITE_ATTACH || action == SQLITE_DETACH)
        return (allow && *static_cast<const bool*>(allow)) ? SQLITE_OK : SQLITE_DENY;
    return SQLITE_OK;
}

bool kAllowAttach = true;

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

QByteArray isoText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8();
}

// Binds params to '?' in order. false (with *error) when the counts differ or a value cannot go.
bool bindParams(sqlite3_stmt* stmt, const QVariantList& params, QString* error) {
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
                     ? sqlite3_bind_text64(stmt, n, isoText(when).constData(), sqlite3_uint64(19),
                                           SQLITE_TRANSIENT, SQLITE_UTF8)
                     : sqlite3_bind_null(stmt, n);
            break;
        }
        case QMetaType::QDate: {
            const QDate date = v.toDate();
            rc = date.isValid()
                     ? sqlite3_bind_text(stmt, n, isoText(QDateTime(date, QTime(0, 0))).constData(),
                                         -1, SQLITE_TRANSIENT)
                     : sqlite3_bind_null(stmt, n);
            break;
        }
        case QMetaType::QTime: {
            // Jet keeps a time of day as a date on its day zero.
            const QTime time = v.toTime();
            rc = time.isValid()
                     ? sqlite3_bind_text(stmt, n,
                                         isoText(QDateTime(QDate(1899, 12, 30), time)).constData(),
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
            const QByteArray text = v.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt, n, text.constData(), sqlite3_uint64(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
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

// Opens path with key and checks it: SQLCipher answers, the key reads the schema, the
// connection refuses ATTACH (unless allowAttach) and loads no extension, foreign keys are on,
// the journal keeps the file whole at rest. On failure returns nullptr with *error set.
sqlite3* openChecked(const QString& path, const QByteArray& key, Connection::OpenMode mode,
                     bool allowAttach, QString* error) {
    if (key.isEmpty()) {
        *error = QStringLiteral("no key given: an unencrypted database is refused");
        return nullptr;
    }
    const QFileInfo info(path);
    if (mode == Connection::OpenMode::Existing) {
        if (!info.exists() || !info.isFile()) {
            *error = QStringLiteral("unable to open database file: no such file");
            return nullptr;
        }
        if (info.size() == 0) {
            *error = QStringLiteral("file is not a database");
            return nullptr;
        }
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
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, allowAttach ? 1 : 0);
    sqlite3_set_authorizer(db, authorizer, allowAttach ? &kAllowAttach : nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_busy_timeout(db, 5000);

    QString message;
    const QString cipherVersion = singleText(db, "PRAGMA cipher_version", &message);
    if (cipherVersion.trimmed().isEmpty())
        return fail(QStringLiteral("SQLCipher did not answer cipher_version: refusing to open "
                                   "the file without encryption"));

    // The key is right when the schema can be read (a wrong key or another kind of file gives
    // "file is not a database").
    message.clear();
    singleText(db, "SELECT count(*) FROM sqlite_master", &message);
    if (!message.isEmpty())
        return fail(message);

    if (!runNative(db, "PRAGMA foreign_keys=ON", &message) ||
        !runNative(db, "PRAGMA journal_mode=DELETE", &message) ||
        !runNative(db, "PRAGMA synchronous=FULL", &message))
        return fail(message);
    if (!registerJetFunctions(db))
        return fail(errorOf(db));
    // A created file gets its first page now, so it is a database file even before a table.
    if (isNew && !runNative(db, "BEGIN IMMEDIATE; PRAGMA user_version=0; COMMIT", &message))
        return fail(message);
    return db;
}

bool looksPlain(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3", 16);
}

} // namespace

struct Connection::Impl {
    sqlite3* db = nullptr;
    std::shared_ptr<OpenRecordsets> recordsets = std::make_shared<OpenRecordsets>();
    QString path;
    QByteArray key; // kept for compaction's own connection; never shown or logged
    QString error;
    int depth = 0;
    int changes = 0;

    void forgetKey() {
        key.fill('\0');
        key.clear();
    }
    bool run(const char* sql) {
        if (!runNative(db, sql, &error))
            return false;
        return true;
    }
    // One Jet statement rewritten, prepared and bound; nullptr with error set on failure.
    sqlite3_stmt* prepareBound(const QString& jetSql, const QVariantList& params) {
        if (!db) {
            error = QStringLiteral("the database is not open");
            return nullptr;
        }
        error.clear();
        sqlite3_stmt* stmt = prepareOne(db, rewriteJet(jetSql), &error);
        if (stmt && !bindParams(stmt, params, &error)) {
            sqlite3_finalize(stmt);
            return nullptr;
        }
        return stmt;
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
    sqlite3* db = openChecked(path, keyBytes, mode, false, &error);
    if (!db) {
        keyBytes.fill('\0');
        d->error = error;
        return false;
    }
    d->db = db;
    d->path = path;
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
        if (!sqlite3_get_autocommit(d->db))
            runNative(d->db, "ROLLBACK", nullptr);
        sqlite3_close_v2(d->db);
        d->db = nullptr;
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
    sqlite3_stmt* stmt = d->prepareBound(jetSql, params);
    if (!stmt)
        return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        d->error = errorOf(d->db);
        sqlite3_finalize(stmt);
        return false;
    }
    sqlite3_finalize(stmt);
    d->changes = sqlite3_changes(d->db);
    return true;
}

std::unique_ptr<Recordset> Connection::query(const QString& jetSql, const QVariantList& params) {
    sqlite3_stmt* stmt = d->prepareBound(jetSql, params);
    if (!stmt)
        return nullptr;
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        d->error = errorOf(d->db);
        sqlite3_finalize(stmt);
        return nullptr;
    }
    auto impl = std::make_unique<Recordset::Impl>(stmt, rc, d->recordsets);
    impl->sql = jetSql;
    return std::unique_ptr<Recordset>(new Recordset(std::move(impl)));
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

bool Connection::vacuumInto(const QString& targetPath) {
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

    // Compaction runs on a connection of its own, the only one allowed to attach (VACUUM INTO
    // attaches its target), and closes it at once.
    auto runOnOwnConnection = [&](auto&& work) -> bool {
        QString error;
        sqlite3* own = openChecked(d->path, d->key, OpenMode::Existing, true, &error);
        if (!own) {
            d->error = error;
            return false;
        }
        const bool ok = work(own);
        sqlite3_close_v2(own);
        return ok;
    };
    auto runBound = [&](sqlite3* own, const char* sql, const QVariantList& params) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(own, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            d->error = errorOf(own);
            return false;
        }
        if (!bindParams(stmt, params, &d->error)) {
            sqlite3_finalize(stmt);
            return false;
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            d->error = errorOf(own);
        sqlite3_finalize(stmt);
        return rc == SQLITE_DONE;
    };
    auto readable = [&]() {
        if (looksPlain(targetPath))
            return false;
        QString error;
        sqlite3* check = openChecked(targetPath, d->key, OpenMode::Existing, false, &error);
        if (!check)
            return false;
        sqlite3_close_v2(check);
        return true;
    };

    const bool vacuumed = runOnOwnConnection(
        [&](sqlite3* own) { return runBound(own, "VACUUM INTO ?", {targetPath}); });
    if (vacuumed && readable())
        return true;
    QFile::remove(targetPath);
    if (!vacuumed)
        return false;

    // VACUUM INTO did not give a copy encrypted with the key: export through an attached
    // database that is keyed explicitly.
    const bool exported = runOnOwnConnection([&](sqlite3* own) {
        const QString key = QString::fromUtf8(d->key);
        if (!runBound(own, "ATTACH DATABASE ? AS zk_compact KEY ?", {targetPath, key}))
            return false;
        const bool ok = runBound(own, "SELECT sqlcipher_export('zk_compact')", {});
        runBound(own, "DETACH DATABASE zk_compact", {});
        return ok;
    });
    if (exported && readable())
        return true;
    QFile::remove(targetPath);
    if (d->error.isEmpty())
        d->error = QStringLiteral("the compacted copy could not be read with the key");
    return false;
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
