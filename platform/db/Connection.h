#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>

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
    bool open(const QString& path, const QString& key, OpenMode mode = OpenMode::Existing);
    void close();
    bool isOpen() const;
    QString path() const;

    // Runs one Jet statement (no result rows). params bind to '?' in order.
    bool exec(const QString& jetSql, const QVariantList& params = {});
    // Runs a Jet query; returns nullptr on error (lastError() set). A query with no row
    // returns a recordset that is already at eof().
    std::unique_ptr<Recordset> query(const QString& jetSql, const QVariantList& params = {});
    // Runs several native SQLite statements separated by ';' (schema scripts), not rewritten.
    bool execScript(const QString& nativeSql);

    // Transactions: a begin inside an open transaction becomes a SAVEPOINT, so brackets nest.
    bool begin();
    bool commit();
    bool rollback();
    int transactionDepth() const;

    // Writes a compacted, encrypted copy (same key) to target through VACUUM INTO.
    bool vacuumInto(const QString& targetPath);

    int changes() const;
    QString lastError() const;
    sqlite3* handle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace zk::db
