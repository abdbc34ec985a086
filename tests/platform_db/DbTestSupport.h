#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Prints QString and QVariant in GoogleTest messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_BEGIN_NAMESPACE
inline void PrintTo(const QVariant& v, std::ostream* os) {
    *os << v.typeName() << '(' << v.toString().toStdString() << ')';
}
QT_END_NAMESPACE

namespace zk::db::test {

// A key of the fixed form (the tests do not depend on the built-in one).
inline const QString kTestKey = QStringLiteral("ab3#cd5#ef7#gh9#ij1k");

// A temporary folder and a freshly created database open on db.
struct DbFixture : ::testing::Test {
    QTemporaryDir dir;
    Connection db;

    QString file(const QString& name) const { return dir.filePath(name); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(
            db.open(file(QStringLiteral("test.db")), kTestKey, Connection::OpenMode::Create))
            << db.lastError().toStdString();
    }

    void script(const QString& sql) {
        ASSERT_TRUE(db.execScript(sql)) << db.lastError().toStdString();
    }

    // The first column of the first row of a Jet query.
    QVariant scalar(const QString& jetSql, const QVariantList& params = {}) {
        auto rs = db.query(jetSql, params);
        EXPECT_TRUE(rs) << jetSql.toStdString() << ": " << db.lastError().toStdString();
        if (!rs || rs->eof())
            return QVariant(QStringLiteral("<no row>"));
        return rs->value(0);
    }
};

} // namespace zk::db::test
