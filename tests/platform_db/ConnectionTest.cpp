#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using zk::db::Connection;

namespace {

const QString kKey = QStringLiteral("zk7#m2qv9x#p4t8w1r#c");

struct DbTest : ::testing::Test {
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }
    // A fresh database with one table, open on db.
    void createSample(Connection& db, const QString& name = QStringLiteral("s.db")) {
        ASSERT_TRUE(db.open(file(name), kKey, Connection::OpenMode::Create)) << db.lastError().toStdString();
        ASSERT_TRUE(db.execScript(QStringLiteral(
            "CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE, yes YESNO, "
            "amount DOUBLE, at DATETIME, pic LONGBINARY);")))
            << db.lastError().toStdString();
    }
};

} // namespace

TEST_F(DbTest, CreateReopenAndQuery) {
    {
        Connection db;
        createSample(db);
        EXPECT_TRUE(db.isOpen());
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t (id, name, yes, amount, at) VALUES (?, ?, ?, ?, ?)"),
                            {1, QStringLiteral("Ação"), true, 2.5,
                             QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))}))
            << db.lastError().toStdString();
        EXPECT_EQ(db.changes(), 1);
        db.close();
        EXPECT_FALSE(db.isOpen());
    }
    Connection db;
    ASSERT_TRUE(db.open(file("s.db"), kKey)) << db.lastError().toStdString();
    auto rs = db.query(QStringLiteral("SELECT * FROM t WHERE id = ?"), {1});
    ASSERT_TRUE(rs);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(QStringLiteral("NAME")).toString(), QStringLiteral("Ação"));
    EXPECT_EQ(rs->value(QStringLiteral("yes")).metaType().id(), QMetaType::Bool);
    EXPECT_TRUE(rs->value(QStringLiteral("yes")).toBool());
    EXPECT_EQ(rs->value(QStringLiteral("id")).metaType().id(), QMetaType::LongLong);
    EXPECT_DOUBLE_EQ(rs->value(QStringLiteral("amount")).toDouble(), 2.5);
    EXPECT_EQ(rs->value(QStringLiteral("at")).toDateTime(),
              QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_FALSE(rs->value(QStringLiteral("pic")).isValid());
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
}

TEST_F(DbTest, WrongKeyRefused) {
    {
        Connection db;
        createSample(db);
    }
    Connection db;
    EXPECT_FALSE(db.open(file("s.db"), QStringLiteral("wrong-key")));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.lastError().isEmpty());
    EXPECT_FALSE(db.lastError().contains(QStringLiteral("wrong-key")));
}

TEST_F(DbTest, NonDatabaseFileRefused) {
    QFile f(file("junk.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    f.close();
    Connection db;
    EXPECT_FALSE(db.open(file("junk.db"), kKey));
    EXPECT_FALSE(db.lastError().isEmpty());
}

TEST_F(DbTest, MissingFileRefusedWhenExisting) {
    Connection db;
    EXPECT_FALSE(db.open(file("missing.db"), kKey, Connection::OpenMode::Existing));
    EXPECT_FALSE(QFile::exists(file("missing.db")));
}
