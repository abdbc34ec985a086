#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

struct sqlite3;

namespace zk::db {

class Recordset;

// One SQLCipher connection. Statements are written in the Jet dialect and rewritten
// before SQLite sees them (see JetRewriter.h); values from outside go in as bound
// parameters ('?' placeholders), never pasted into the text.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    enum class OpenMode { Existing, Create };

    // Opens path with key. Fails (false, lastError() set) for a missing file, a file that is
    // not a database, a wrong key, or a SQLCipher that does not answer cipher_version.
    // Existing refuses a missing or empty file; Create makes the file when missing (an existing
    // one is opened as it is). An empty key is refused: no file is ever left unencrypted.
    // Every connection: foreign keys on, journal DELETE, synchronous FULL, ATTACH refused,
    // no extension loading, the Jet functions, NOCASE for every letter, LIKE and PTBR
    // (JetFunctions.h). Opening an open connection closes it first.
    bool open(const QString& path, const QString& key, OpenMode mode = OpenMode::Existing);
    void close();
    bool isOpen() const;
    QString path() const;

    // Runs one Jet statement (rows it gives are dropped). params bind to '?' in order; their
    // number must match. QByteArray binds as a blob, QString as text, bool as 0/1, QDateTime and
    // QDate as 'yyyy-MM-dd hh:mm:ss' text, an invalid QVariant as NULL, numbers natively. A text
    // with a second statement after the first is refused.
    bool exec(const QString& jetSql, const QVariantList& params = {});
    // Runs a Jet query; returns nullptr on error (lastError() set). A query with no row
    // returns a recordset that is already at eof().
    std::unique_ptr<Recordset> query(const QString& jetSql, const QVariantList& params = {});
    // Runs several native SQLite statements separated by ';' (schema scripts), not rewritten.
    bool execScript(const QString& nativeSql);

    // Transactions: a begin inside an open transaction becomes a SAVEPOINT, so brackets nest.
    // begin at depth 0 is BEGIN IMMEDIATE, deeper SAVEPOINT spN; commit and rollback end the
    // innermost bracket (ROLLBACK TO + RELEASE for a savepoint). close() rolls back what is open.
    bool begin();
    bool commit();
    bool rollback();
    int transactionDepth() const;

    // Writes a compacted, encrypted copy (same key) to target through VACUUM INTO, run on a
    // connection of its own (the only one that may attach a file), checked by opening the copy
    // with the key. Refused inside a transaction and when target exists. A plain VACUUM, or a
    // VACUUM INTO through exec(), is refused like ATTACH, since both attach a database.
    bool vacuumInto(const QString& targetPath);

    // Called when a recordset of this connection fails to read a row after its first one;
    // the recordset then reports eof() and lastError().
    using ReadErrorHandler = std::function<void(const QString& jetSql, const QString& error)>;
    void setReadErrorHandler(ReadErrorHandler handler);

    int changes() const;
    QString lastError() const;
    sqlite3* handle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace zk::db
