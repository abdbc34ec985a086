/*
 * Checks the database connection against real files: opening and refusing them, running
 * statements, nesting transactions and what a close leaves behind. Most tests use the fixture's
 * open connection to test.db and its helpers, script to run several statements and scalar to read
 * one value. A second Connection to the same file is used where locks or uncommitted rows have to
 * be seen from outside. The last two tests cover the key itself, which comes from the environment
 * or from a built-in default.
 */
#include "platform/db/DatabaseKey.h"

#include "DbTestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace zk::db::test {

using DbConnection = DbFixture;

// The handle and the open state must follow close and open, and the data must be readable through
// the same object after it is opened again.
TEST_F(DbConnection, CreateThenReopenExisting) {
    script(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE);"));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t (id, name) VALUES (?, ?)"),
                        {1, QStringLiteral("Ação")}))
        << db.lastError().toStdString();
    EXPECT_EQ(db.changes(), 1);
    EXPECT_EQ(db.path(), file(QStringLiteral("test.db")));
    EXPECT_NE(db.handle(), nullptr);
    db.close();
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(db.handle(), nullptr);

    ASSERT_TRUE(db.open(file(QStringLiteral("test.db")), kTestKey)) << db.lastError().toStdString();
    // SQLite's own NOCASE folds only the ASCII letters, so finding "Ação" by "AÇÃO" needs a
    // replacement for it. Collations belong to a connection, so it has to be registered again at
    // this second open.
    EXPECT_EQ(scalar(QStringLiteral("SELECT name FROM t WHERE name = ?"), {QStringLiteral("AÇÃO")})
                  .toString(),
              QStringLiteral("Ação"))
        << "NOCASE folds every letter, as Jet compares texts";
    EXPECT_EQ(scalar(QStringLiteral("SELECT id FROM t WHERE name = 'ação'")).toInt(), 1);
}

// No statement is run between the open and the close, so creating the file must by itself write an
// encrypted first page.
TEST_F(DbConnection, AFreshFileIsAnEncryptedDatabaseAtOnce) {
    Connection other;
    ASSERT_TRUE(
        other.open(file(QStringLiteral("fresh.db")), kTestKey, Connection::OpenMode::Create));
    other.close();
    QFile f(file(QStringLiteral("fresh.db")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(16);
    // An empty file would also differ from the plain header, so the length is checked first.
    EXPECT_EQ(head.size(), 16);
    // A plain SQLite file starts with these 15 characters and a zero byte; the length 16 takes in
    // the literal's terminator.
    EXPECT_NE(head, QByteArray("SQLite format 3", 16));
    f.close();
    EXPECT_TRUE(
        other.open(file(QStringLiteral("fresh.db")), kTestKey, Connection::OpenMode::Existing))
        << other.lastError().toStdString();
}

// SQLite keeps foreign key enforcement and the synchronous level per connection, so these must be
// set at each open and are not remembered by the file.
TEST_F(DbConnection, SettingsOfEveryConnection) {
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2); // FULL
    EXPECT_FALSE(scalar(QStringLiteral("PRAGMA cipher_version")).toString().isEmpty());
}

// A refusal must leave the connection closed with a message, and that message may show neither the
// key that was tried nor the right one.
TEST_F(DbConnection, RefusesAWrongKey) {
    script(QStringLiteral("CREATE TABLE t(a);"));
    db.close();
    Connection other;
    const QString wrong = QStringLiteral("zz9#zz9#zz9#zz9#zz9z");
    EXPECT_FALSE(other.open(file(QStringLiteral("test.db")), wrong));
    EXPECT_FALSE(other.isOpen());
    EXPECT_FALSE(other.lastError().isEmpty());
    EXPECT_FALSE(other.lastError().contains(wrong));
    EXPECT_FALSE(other.lastError().contains(kTestKey));
    // The right key still opens it afterwards.
    EXPECT_TRUE(other.open(file(QStringLiteral("test.db")), kTestKey))
        << other.lastError().toStdString();
}

// The key is checked before the file is created, so a refusal leaves nothing on disk.
TEST_F(DbConnection, RefusesAnEmptyKey) {
    Connection other;
    EXPECT_FALSE(
        other.open(file(QStringLiteral("plain.db")), QString(), Connection::OpenMode::Create));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("plain.db"))));
}

// Covers 8192 bytes of text and then a file of no length. SQLite by itself accepts an empty file
// as a new database, so refusing it takes a check of its own.
TEST_F(DbConnection, RefusesAFileThatIsNoDatabase) {
    QFile f(file(QStringLiteral("junk.db")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    f.close();
    Connection other;
    EXPECT_FALSE(other.open(file(QStringLiteral("junk.db")), kTestKey));
    EXPECT_FALSE(other.lastError().isEmpty());

    QFile empty(file(QStringLiteral("empty.db")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_FALSE(other.open(file(QStringLiteral("empty.db")), kTestKey));
}

TEST_F(DbConnection, RefusesAPlainSqliteFile) {
    // An unencrypted SQLite file is not one of ours.
    Connection plain;
    sqlite3* handle = nullptr;
    Q_UNUSED(handle);
    QFile f(file(QStringLiteral("plain.db")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length 16 takes in the zero byte that ends the header text, and 4080 more zeros bring
    // the file to 4096 bytes.
    QByteArray header("SQLite format 3", 16);
    header.append(QByteArray(4096 - 16, '\0'));
    f.write(header);
    f.close();
    EXPECT_FALSE(plain.open(file(QStringLiteral("plain.db")), kTestKey));
}

// SQLite creates a missing file when its open flags allow it, so the test also checks that none
// appears. A folder path must be refused too.
TEST_F(DbConnection, RefusesAMissingFileWhenOpeningAnExistingOne) {
    Connection other;
    EXPECT_FALSE(
        other.open(file(QStringLiteral("missing.db")), kTestKey, Connection::OpenMode::Existing));
    EXPECT_FALSE(other.lastError().isEmpty());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("missing.db"))));
    EXPECT_FALSE(other.open(dir.path(), kTestKey, Connection::OpenMode::Existing)) << "a folder";
}

// A failure shows as false from exec and as a null recordset from query, with the reason in
// lastError. The next successful call clears that message.
TEST_F(DbConnection, ErrorsLeaveFalseAndTheMessage) {
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO nowhere VALUES (1)")));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("no such table")))
        << db.lastError().toStdString();
    EXPECT_EQ(db.query(QStringLiteral("SELEC 1")), nullptr);
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("syntax error")))
        << db.lastError().toStdString();
    EXPECT_TRUE(db.exec(QStringLiteral("SELECT 1")));
    EXPECT_TRUE(db.lastError().isEmpty());

    // A connection that was never opened must give the same failure results and not crash.
    Connection closed;
    EXPECT_FALSE(closed.exec(QStringLiteral("SELECT 1")));
    EXPECT_EQ(closed.query(QStringLiteral("SELECT 1")), nullptr);
    EXPECT_FALSE(closed.begin());
    closed.close(); // closing a connection that never opened does nothing
}

// A text with two statements is refused as a whole, before the first of them runs.
TEST_F(DbConnection, OneStatementPerCall) {
    script(QStringLiteral("CREATE TABLE t(a);"));
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO t VALUES (1); DROP TABLE t")));
    // SQLite would stop at a NUL and run what comes before it.
    const QString cut =
        QStringLiteral("DELETE FROM t") + QChar(u'\0') + QStringLiteral(" WHERE a = 2");
    // Cut at the NUL, the text would be a DELETE without its condition and would empty the table.
    EXPECT_FALSE(db.exec(cut));
    EXPECT_EQ(db.query(cut), nullptr);
    EXPECT_FALSE(db.lastError().isEmpty());
    // A count of 0 shows that the INSERT before the semicolon did not run, and that the count
    // works at all shows that the table was not dropped.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
    // A closing semicolon followed by blanks is still one statement.
    EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES (1);  ")));
    EXPECT_EQ(db.query(QStringLiteral("SELECT 1; SELECT 2")), nullptr);
}

// SQLite treats a parameter without a value as NULL, so too few values would quietly store one.
// Both too few and too many must be refused.
TEST_F(DbConnection, ParameterCountMustMatch) {
    script(QStringLiteral("CREATE TABLE t(a, b);"));
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {1}));
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {1, 2, 3}));
    EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES (?, ?)"), {1, 2}));
}

TEST_F(DbConnection, ExecScriptRunsSeveralStatements) {
    script(QStringLiteral("CREATE TABLE a(x); CREATE TABLE b(y);\nINSERT INTO a VALUES (1);\n"
                          "INSERT INTO b VALUES ('it''s');"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")).toInt(),
        2);
    // One bad statement makes the whole call return false, even though the one before it is valid.
    EXPECT_FALSE(db.execScript(QStringLiteral("CREATE TABLE c(z); bogus;")));
    EXPECT_FALSE(db.lastError().isEmpty());
}

// Begins can be nested: each raises the depth by one, and a commit or a rollback ends only the
// innermost level.
TEST_F(DbConnection, NestedTransactions) {
    script(QStringLiteral("CREATE TABLE t(a INTEGER);"));
    EXPECT_EQ(db.transactionDepth(), 0);
    ASSERT_TRUE(db.begin());
    EXPECT_EQ(db.transactionDepth(), 1);
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
    ASSERT_TRUE(db.begin());
    EXPECT_EQ(db.transactionDepth(), 2);
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES (2)")));
    ASSERT_TRUE(db.begin());
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES (3)")));
    ASSERT_TRUE(db.commit()); // releases the innermost into the middle one
    EXPECT_EQ(db.transactionDepth(), 2);
    ASSERT_TRUE(db.rollback()); // the middle one: rows 2 and 3 go
    EXPECT_EQ(db.transactionDepth(), 1);
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES (4)")));
    ASSERT_TRUE(db.commit());
    EXPECT_EQ(db.transactionDepth(), 0);
    // Rows 2 and 3 went with the middle level, although row 3 had been committed into it, while
    // row 4 was added at the outer level afterwards. The inner select sorts the rows so that the
    // joined text has a known order.
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(a) FROM (SELECT a FROM t ORDER BY a)"))
                  .toString(),
              QStringLiteral("1,4"));

    // Outer rollback undoes committed inner work.
    ASSERT_TRUE(db.begin());
    ASSERT_TRUE(db.begin());
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES (5)")));
    ASSERT_TRUE(db.commit());
    ASSERT_TRUE(db.rollback());
    // Still the two rows 1 and 4: row 5 was committed only into the outer transaction, which was
    // then rolled back.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 2);

    // Without an open transaction both calls fail, and the depth stays at 0 instead of going below
    // it.
    EXPECT_FALSE(db.commit()) << "no transaction";
    EXPECT_FALSE(db.rollback()) << "no transaction";
    EXPECT_EQ(db.transactionDepth(), 0);
}

// A second connection to the same file plays the other user, who must not see the row before the
// commit.
TEST_F(DbConnection, TransactionIsSeenOnlyAfterCommit) {
    script(QStringLiteral("CREATE TABLE t(a INTEGER);"));
    Connection reader;
    ASSERT_TRUE(reader.open(file(QStringLiteral("test.db")), kTestKey));
    ASSERT_TRUE(db.begin());
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
    auto rs = reader.query(QStringLiteral("SELECT count(*) FROM t"));
    ASSERT_TRUE(rs) << reader.lastError().toStdString();
    EXPECT_EQ(rs->value(0).toInt(), 0);
    // The reader's recordset has to go first. With a rollback journal, a reader's shared lock
    // would keep the writer from committing.
    rs.reset();
    ASSERT_TRUE(db.commit());
    rs = reader.query(QStringLiteral("SELECT count(*) FROM t"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toInt(), 1);
}

// The connection is closed with both a transaction and a recordset open, and neither may keep the
// file locked.
TEST_F(DbConnection, CloseRollsBackAnOpenTransaction) {
    script(QStringLiteral("CREATE TABLE t(a INTEGER); INSERT INTO t VALUES (0);"));
    ASSERT_TRUE(db.begin());
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
    auto pending = db.query(QStringLiteral("SELECT a FROM t")); // still open after the close
    ASSERT_TRUE(pending);
    db.close();
    Connection writer;
    ASSERT_TRUE(writer.open(file(QStringLiteral("test.db")), kTestKey));
    // This delete needs the write lock, so it fails if the closed connection still holds one.
    EXPECT_TRUE(writer.exec(QStringLiteral("DELETE FROM t")))
        << "no lock left behind: " << writer.lastError().toStdString();
    writer.close();
    // The recordset outlives its connection, so reading it must be harmless: it reports its end
    // and gives an invalid value.
    EXPECT_TRUE(pending->eof()) << "closing the connection closed its recordset";
    EXPECT_FALSE(pending->value(0).isValid());
    pending.reset();
    EXPECT_EQ(db.transactionDepth(), 0);
    ASSERT_TRUE(db.open(file(QStringLiteral("test.db")), kTestKey));
    // Row 1 went with the rollback at the close and row 0 with the writer's delete, so a table
    // that started with one row is empty.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
}

// Statements run through exec are kept prepared and bound again on the next call: a kept one
// holds no lock or value between calls, follows schema changes, and a failure leaves it usable.
TEST_F(DbConnection, RepeatedStatementsAreReboundAndHoldNothingBetweenCalls) {
    script(QStringLiteral("CREATE TABLE t(a INTEGER PRIMARY KEY, b TEXT);"));
    const QString insere = QStringLiteral("INSERT INTO t (a, b) VALUES (?, ?)");
    // Odd numbers run the same INSERT with new values, which adds 20 rows. Even numbers each make
    // a different UPDATE text, which changes no row because only odd keys exist.
    for (int i = 1; i <= 40; ++i) // more texts than are kept, and this one again and again
        ASSERT_TRUE(
            db.exec(i % 2 ? insere : QStringLiteral("UPDATE t SET b = b WHERE a = %1").arg(i),
                    i % 2 ? QVariantList{i, QStringLiteral("v%1").arg(i)} : QVariantList{}))
            << db.lastError().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 20);

    // The key 1 is taken, so the kept INSERT fails while it runs. The next line uses the same text
    // again and must find it reset.
    EXPECT_FALSE(db.exec(insere, {1, QStringLiteral("repetida")})) << "primary key";
    EXPECT_TRUE(db.exec(insere, {100, QVariant()})) << db.lastError().toStdString();
    // A NULL reads as an invalid value. Had the text of the failed call stayed bound, it would be
    // found here.
    EXPECT_FALSE(scalar(QStringLiteral("SELECT b FROM t WHERE a = 100")).isValid())
        << "no value of an earlier call stays bound";

    Connection writer;
    ASSERT_TRUE(writer.open(file(QStringLiteral("test.db")), kTestKey));
    // A kept statement that had not been reset would hold its lock and make this delete from
    // another connection fail.
    EXPECT_TRUE(writer.exec(QStringLiteral("DELETE FROM t WHERE a = 100")))
        << "no lock left behind: " << writer.lastError().toStdString();
    writer.close();

    // The table changes after the INSERT was prepared. The kept statement must go on working with
    // the new schema, and the new column gets its default.
    ASSERT_TRUE(db.exec(QStringLiteral("ALTER TABLE t ADD COLUMN c TEXT DEFAULT 'x'")));
    ASSERT_TRUE(db.exec(insere, {200, QStringLiteral("depois")})) << db.lastError().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT c FROM t WHERE a = 200")).toString(), "x");

    // A rollback finds no statement running, and a kept statement survives a close and reopen.
    ASSERT_TRUE(db.begin());
    // The same key 300 is inserted again after the reopening, which works only if the rollback
    // really removed this row.
    ASSERT_TRUE(db.exec(insere, {300, QStringLiteral("desfeita")}));
    ASSERT_TRUE(db.rollback()) << db.lastError().toStdString();
    db.close();
    ASSERT_TRUE(db.open(file(QStringLiteral("test.db")), kTestKey));
    EXPECT_TRUE(db.exec(insere, {300, QStringLiteral("refeita")})) << db.lastError().toStdString();
    // 20 rows from the loop, plus 200 and 300; row 100 was deleted by the other connection.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 22);
}

// Deleting sector 01 must take item 01001 with it, and through that item the content c1, while
// everything under 02 stays. This depends on foreign key enforcement being on for the connection.
TEST_F(DbConnection, ForeignKeysCascadeOnDelete) {
    script(QStringLiteral("CREATE TABLE setor(seto_pkey TEXT PRIMARY KEY);"
                          "CREATE TABLE item(item_pkey TEXT PRIMARY KEY, "
                          "  item_seto_fkey TEXT REFERENCES setor(seto_pkey) ON DELETE CASCADE);"
                          "CREATE TABLE itemconteudo(itco_pkey TEXT PRIMARY KEY, "
                          "  itco_item_fkey TEXT REFERENCES item(item_pkey) ON DELETE CASCADE);"
                          "INSERT INTO setor VALUES ('01'), ('02');"
                          "INSERT INTO item VALUES ('01001', '01'), ('02001', '02');"
                          "INSERT INTO itemconteudo VALUES ('c1', '01001'), ('c2', '02001');"));
    // SQLite does not accept the star in DELETE * FROM, so the statement has to be adapted before
    // it gets there.
    ASSERT_TRUE(
        db.exec(QStringLiteral("DELETE * FROM setor WHERE seto_pkey = ?"), {QStringLiteral("01")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM item")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT itco_pkey FROM itemconteudo")).toString(),
              QStringLiteral("c2"));
    // A child without its parent is refused.
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO item VALUES ('09001', '09')")));
    EXPECT_TRUE(db.lastError().contains(QStringLiteral("FOREIGN KEY")))
        << db.lastError().toStdString();
}

// Both refused opens are made with descriptor 2 pointing at a file, which must be empty
// afterwards.
TEST_F(DbConnection, RefusedOpensWriteNothingToStandardError) {
    script(QStringLiteral("CREATE TABLE t(a);"));
    db.close();
    QFile junk(file(QStringLiteral("junk.db")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(8192, 'x'));
    junk.close();

    // Standard error goes to a file while the opens are refused.
    const QString captured = file(QStringLiteral("stderr.txt"));
    // Text already waiting in the buffer is flushed first, or it would land in the captured file.
    fflush(stderr);
    // Keeps a copy of the real standard error so that it can be put back.
    const int saved = dup(2);
    const int fd =
        ::open(QFile::encodeName(captured).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // From here descriptor 2 writes to the file, so fd itself is no longer needed and can be
    // closed.
    dup2(fd, 2);
    ::close(fd);
    // The results are kept in variables and checked only once standard error has been restored, so
    // that no check can leave the test while it is redirected.
    Connection other;
    const bool wrongKey =
        other.open(file(QStringLiteral("test.db")), QStringLiteral("zz9#zz9#zz9#zz9#zz9z"));
    const bool notADatabase = other.open(file(QStringLiteral("junk.db")), kTestKey);
    // Flushed again before the switch back, so that anything buffered during the opens is counted
    // as captured.
    fflush(stderr);
    dup2(saved, 2);
    ::close(saved);

    EXPECT_FALSE(wrongKey);
    EXPECT_FALSE(notADatabase);
    QFile log(captured);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()), QString());
}

// The variable is removed first, so that the built-in key is seen even when the test runs with one
// set. The second half shows that the environment is read again at each call and takes precedence.
TEST(DatabaseKey, BuiltInDefaultAndEnvironment) {
    const QByteArray saved = qgetenv("ZUVKEL_DB_KEY");
    qunsetenv("ZUVKEL_DB_KEY");
    const QString builtIn = databaseKey();
    EXPECT_EQ(builtIn.size(), 20);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z0-9#]{20}$")).match(builtIn).hasMatch());
    qputenv("ZUVKEL_DB_KEY", "other#key#0123456789");
    EXPECT_EQ(databaseKey(), QStringLiteral("other#key#0123456789"));
    // A null value means the variable was not set, which differs from one set to an empty text, so
    // each case is restored in its own way.
    if (saved.isNull())
        qunsetenv("ZUVKEL_DB_KEY");
    else
        qputenv("ZUVKEL_DB_KEY", saved);
}

// The key is asked for twice, once to create the file and once to open it again, so it must be the
// same both times. The folder is declared before the connection and is therefore removed after the
// connection has been destroyed.
TEST(DatabaseKey, OpensWithTheFixedKey) {
    QTemporaryDir dir;
    Connection db;
    ASSERT_TRUE(
        db.open(dir.filePath(QStringLiteral("k.db")), databaseKey(), Connection::OpenMode::Create));
    ASSERT_TRUE(db.execScript(QStringLiteral("CREATE TABLE t(a);")));
    db.close();
    EXPECT_TRUE(db.open(dir.filePath(QStringLiteral("k.db")), databaseKey()));
}

} // namespace zk::db::test
