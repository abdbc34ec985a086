/*
 * Checks what a connection refuses and what its files give away. The tests use the fixture's
 * connection to test.db, a file encrypted with kTestKey: they try ATTACH and extension loading,
 * pass SQL text as a value, and read the raw bytes on disk. The largest part concerns
 * vacuumInto(), whose copy must keep the data, the key and the file mode. Such a copy is opened
 * again by a second Connection and, where it is installed, by the sqlcipher shell as a reader
 * independent of this code.
 */
#include "DbTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <sqlite3.h>

namespace zk::db::test {

using ConnectionSecurity = DbFixture;

namespace {

// Runs the sqlcipher shell on a file with some SQL; returns its exit code and output.
struct ShellResult {
    // Stays -1 for a shell that crashed, so a crash is never taken for success.
    int exitCode = -1;
    QString output;
};

// The SQL goes in through standard input, and closing that channel is what makes the shell finish.
// With -bail it stops at the first error and exits with a code other than 0; error messages are
// merged into the output so that a failed check can print them.
ShellResult sqlcipherShell(const QString& path, const QString& sql) {
    QProcess shell;
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStandardPaths::findExecutable(QStringLiteral("sqlcipher")),
                {QStringLiteral("-batch"), QStringLiteral("-bail"), path});
    shell.write(sql.toUtf8());
    shell.closeWriteChannel();
    shell.waitForFinished(30000);
    return {shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1,
            QString::fromUtf8(shell.readAll())};
}

} // namespace

// Tries ATTACH with a bound path, inside a script and with SQLCipher's KEY clause. A refusal must
// also come before the file is created, and the list of databases must still hold just the main
// one.
TEST_F(ConnectionSecurity, RefusesAttach) {
    const QString other = file(QStringLiteral("other.db"));
    EXPECT_FALSE(db.exec(QStringLiteral("ATTACH DATABASE ? AS x"), {other}));
    EXPECT_FALSE(db.lastError().isEmpty());
    EXPECT_FALSE(
        db.execScript(QStringLiteral("ATTACH DATABASE '") + other + QStringLiteral("' AS x;")));
    EXPECT_FALSE(db.exec(QStringLiteral("ATTACH DATABASE ? AS x KEY ''"), {other}));
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pragma_database_list")).toInt(), 1);
    // VACUUM INTO attaches its target, so it too is refused here (vacuumInto has its own road).
    EXPECT_FALSE(db.exec(QStringLiteral("VACUUM INTO ?"), {other}));
    EXPECT_FALSE(QFile::exists(other));
}

TEST_F(ConnectionSecurity, LoadsNoExtension) {
    EXPECT_EQ(db.query(QStringLiteral("SELECT load_extension('/nonexistent/evil.so')")), nullptr);
    EXPECT_FALSE(db.lastError().isEmpty());
}

// The second query proves two things at once: the table still exists, and the text was stored
// unchanged, quote and semicolons included.
TEST_F(ConnectionSecurity, ValuesNeverChangeTheStatement) {
    script(QStringLiteral("CREATE TABLE t(a TEXT);"));
    const QString hostile = QStringLiteral("x'); DROP TABLE t; --");
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES (?)"), {hostile}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT a FROM t WHERE a = ?"), {hostile}).toString(), hostile);
}

TEST_F(ConnectionSecurity, TheFileIsEncrypted) {
    script(QStringLiteral("CREATE TABLE t(a TEXT); INSERT INTO t VALUES ('segredo visível');"));
    db.close();
    QFile f(file(QStringLiteral("test.db")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    // An unencrypted SQLite file starts with this text. The search below uses only the ASCII word
    // of the stored value, so it does not depend on how the accented letter is encoded.
    EXPECT_FALSE(all.startsWith("SQLite format 3"));
    EXPECT_FALSE(all.contains("segredo"));
}

TEST_F(ConnectionSecurity, VacuumIntoKeepsDataAndKey) {
    script(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, a TEXT, b LONGBINARY);"));
    // The transaction must be committed before vacuumInto(), which is refused while one is open.
    ASSERT_TRUE(db.begin());
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t (a, b) VALUES (?, ?)"),
                            {QStringLiteral("linha %1").arg(i), QByteArray(500, char(i))}));
    ASSERT_TRUE(db.commit());
    // Leaves ids 1 to 10, which hold "linha 0" to "linha 9"; hence the count of 10 and the maximum
    // "linha 9" read from the copy.
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM t WHERE id > 10")));

    const QString target = file(QStringLiteral("compacted.tmp"));
    ASSERT_TRUE(db.vacuumInto(target)) << db.lastError().toStdString();
    ASSERT_TRUE(QFile::exists(target));
    // Deleted rows leave free pages in the source, and the copy is written without them: 190 of
    // the 200 blobs of 500 bytes are gone.
    EXPECT_LT(QFile(target).size(), QFile(file(QStringLiteral("test.db"))).size());

    // The source connection still refuses ATTACH after the compaction.
    EXPECT_FALSE(db.exec(QStringLiteral("ATTACH DATABASE ? AS x"), {file(QStringLiteral("x.db"))}));

    // A second compaction onto an existing file is refused and leaves it alone.
    EXPECT_FALSE(db.vacuumInto(target));

    Connection copy;
    ASSERT_TRUE(copy.open(target, kTestKey)) << copy.lastError().toStdString();
    auto rs = copy.query(QStringLiteral("SELECT count(*), max(a) FROM t"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toInt(), 10);
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("linha 9"));
    rs.reset();
    copy.close();
    Connection wrong;
    // SQLCipher notices a wrong key only when a page is read, so open() has to read something in
    // order to fail here rather than at the first query.
    EXPECT_FALSE(wrong.open(target, QStringLiteral("aaaaaaaaaaaaaaaaaaaa")));

    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.read(16).startsWith("SQLite format 3"));
    f.close();

    // The skip leaves the test at once, so checks that need no shell belong above this line.
    if (QStandardPaths::findExecutable(QStringLiteral("sqlcipher")).isEmpty())
        GTEST_SKIP() << "no sqlcipher shell";
    const ShellResult withoutKey =
        sqlcipherShell(target, QStringLiteral("SELECT count(*) FROM sqlite_master;\n"));
    EXPECT_NE(withoutKey.exitCode, 0) << withoutKey.output.toStdString();
    const ShellResult withKey = sqlcipherShell(
        target, QStringLiteral("PRAGMA key = '%1';\nSELECT count(*) FROM t;\n").arg(kTestKey));
    EXPECT_EQ(withKey.exitCode, 0) << withKey.output.toStdString();
    EXPECT_TRUE(withKey.output.contains(QStringLiteral("10"))) << withKey.output.toStdString();
}

// The second mode adds reading by the group, so a copy that was simply given owner-only access
// would pass the first round and fail the second. Each mode gets its own target because
// vacuumInto() refuses an existing file.
TEST_F(ConnectionSecurity, VacuumIntoGivesTheCopyTheModeOfItsFile) {
    script(QStringLiteral("CREATE TABLE t(a TEXT); INSERT INTO t VALUES ('x');"));
    const QString source = file(QStringLiteral("test.db"));
    const QFile::Permissions modes[] = {QFile::ReadOwner | QFile::WriteOwner,
                                        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup};
    constexpr int kModeBits = 0x7077; // owner, group and others (QFile adds the user's)
    for (const QFile::Permissions mode : modes) {
        QFile::setPermissions(source, mode);
        const QString target = file(QStringLiteral("copia-%1.tmp").arg(int(mode)));
        ASSERT_TRUE(db.vacuumInto(target)) << db.lastError().toStdString();
        // For a file that its owner alone can read and write, Qt reports 0x6600 to that owner; the
        // mask drops the user's 0x0600 and leaves 0x6000, which equals the mode that was set.
        EXPECT_EQ(QFile::permissions(target) & kModeBits, mode);
    }
}

TEST_F(ConnectionSecurity, RefusesVacuumIntoInsideATransaction) {
    script(QStringLiteral("CREATE TABLE t(a);"));
    ASSERT_TRUE(db.begin());
    EXPECT_FALSE(db.vacuumInto(file(QStringLiteral("c.tmp"))));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("c.tmp"))));
    // The rollback succeeds only if the refusal left the transaction open.
    ASSERT_TRUE(db.rollback());
}

TEST_F(ConnectionSecurity, ErrorTextsNeverHoldTheKey) {
    script(QStringLiteral("CREATE TABLE t(a);"));
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO t VALUES (1, 2)")));
    EXPECT_FALSE(db.lastError().contains(kTestKey));
    EXPECT_FALSE(db.vacuumInto(dir.path())); // a folder: refused
    EXPECT_FALSE(db.lastError().contains(kTestKey));
}

} // namespace zk::db::test
