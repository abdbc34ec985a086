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

// Direct access to one binary column value of one row, in pieces (sqlite3_blob). Made by
// Connection::openBlob; valid while the row is not changed by a statement.
class Blob {
public:
    ~Blob();
    Blob(const Blob&) = delete;
    Blob& operator=(const Blob&) = delete;

    qint64 size() const;
    bool write(const char* data, int length, qint64 offset);
    bool read(char* data, int length, qint64 offset);
    QString lastError() const;

private:
    friend class Connection;
    struct Impl;
    explicit Blob(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

// Why the file at path cannot be read here: this user may not read it or reach it through its
// folder, or the system refuses to open it. Empty when it can be read, or is not there to read.
// The texts are the user's.
QString readBlocker(const QString& path);

// Why a database at path could not be written here: the file is protected against writing,
// or its folder (the nearest one that exists, when it is missing) takes no new file, such as
// the journal. Empty when nothing stands in the way. The texts are the user's. A symbolic link
// is followed: the file it leads to and that file's folder are the ones written.
QString writeBlocker(const QString& path);

// Why Connection::open refused a file.
enum class OpenFailure {
    None,
    Missing,      // no such file, or an empty one
    NotADatabase, // the key does not read it: another kind of file, another key, or page 1 damaged
    Damaged,      // the key reads it, but a page is damaged or the file is cut
    Unreadable,   // this user may not read it, or its folder
    ReadOnlyFile, // protected against writing
    ReadOnlyFolder, // its folder takes no new file
    DiskFull,
    Other,
};

// Whether a write's system error (errno) means the file could not grow: the disk is full, the
// user's disk quota is used up, or the file reached the process's size limit (ulimit -f), which
// the program meets as an error, not a signal. Either way the user can free room and write
// again.
bool isNoSpaceError(int systemError);

// True while a connection of this process holds the file at path open.
bool isOpenInThisProcess(const QString& path);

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
    // A file that cannot be written (writeBlocker) is refused before it is opened, and every
    // page of an existing file is checked (quick_check) before anything is written to it: a
    // damaged file is refused and left as it is.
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
    // with a second statement after the first, or with a NUL character, is refused.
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

    // Writes a compacted, encrypted copy (same key) to target through VACUUM INTO on this
    // connection, which may attach only for that statement, and checks it with verifyCopy.
    // Refused inside a transaction and when target exists. The copy is created with the
    // permission bits mode, or those of this connection's file when mode is negative. A plain
    // VACUUM, or a VACUUM INTO through exec(), is refused like ATTACH, since both attach a
    // database.
    bool vacuumInto(const QString& targetPath, int mode = -1);
    // True when the file at copyPath reads whole with this connection's key (every page
    // checked, nothing cut), without deriving the key again: for copies of this connection's
    // file, which share its salt. Refused inside a transaction.
    bool verifyCopy(const QString& copyPath);

    // The binary column of the row with rowid of table, for reading or also for writing.
    // nullptr with lastError() when SQLite refuses it.
    std::unique_ptr<Blob> openBlob(const QString& table, const QString& column, qint64 rowid,
                                   bool writable);

    // Called when a recordset of this connection fails to read a row after its first one;
    // the recordset then reports eof() and lastError().
    using ReadErrorHandler = std::function<void(const QString& jetSql, const QString& error)>;
    void setReadErrorHandler(ReadErrorHandler handler);

    int changes() const;
    QString lastError() const;
    // Why the last open failed (None after a successful one).
    OpenFailure openFailure() const;
    // True when the last failed statement or bracket failed for want of disk space.
    bool lastErrorWasDiskFull() const;
    sqlite3* handle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace zk::db
