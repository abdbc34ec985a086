/*
 * Checks what a query hands back: the type each value arrives in, how fields are looked up, how
 * the cursor moves and how bound parameters are stored. Tests run on the connection `db` of the
 * shared fixture, which is aliased here so that the suite has a name of its own. Tables are made
 * with script(), values go in through db.exec() as parameters, and the results are read through
 * db.query() or, for a single value, scalar(). A null result from query() means failure, so each
 * recordset is asserted before its first use.
 */
#include "DbTestSupport.h"

#include <QDateTime>

namespace zk::db::test {

using DbRecordset = DbFixture;

namespace {

// The id comes first because NullsAreInvalidVariants skips column 0, and the 26 columns after it
// must keep the order of the values bound in ValuesComeConvertedByDeclaredType. The closing
// semicolon lets a test append another statement to the script.
const char* const kAllTypes =
    "CREATE TABLE v(id INTEGER PRIMARY KEY, "
    "b1 YESNO, b2 BIT, b3 BOOLEAN, "
    "i1 INTEGER, i2 LONG, i3 SHORT, i4 BYTE, i5 COUNTER, "
    "d1 DOUBLE, d2 REAL, d3 SINGLE, d4 CURRENCY, d5 NUMERIC, d6 DECIMAL(10,2), d7 FLOAT, "
    "t1 TEXT(50), t2 VARCHAR(255), t3 CHAR(10), t4 MEMO, t5 LONGTEXT, "
    "w1 DATETIME, w2 DATE, "
    "x1 BLOB, x2 LONGBINARY, x3 IMAGE, x4 OLEOBJECT);";

} // namespace

// One row holds a value for every declared type, and each must come back in the variant type that
// its declaration calls for, not merely as SQLite stored it. A new column needs a placeholder and
// a value at the same position, and a check below.
TEST_F(DbRecordset, ValuesComeConvertedByDeclaredType) {
    script(QString::fromLatin1(kAllTypes));
    // Month, day, minute and second have one digit each, so the text comparison at the end also
    // proves the zero padding. There are no milliseconds, since the stored text has none.
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    // The length is given because the first byte is zero: without it the array would end there and
    // be empty.
    const QByteArray bytes("\x00\x01\xff", 3);
    ASSERT_TRUE(
        db.exec(QStringLiteral("INSERT INTO v VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {true,
                 false,
                 1,
                 42,
                 qlonglong(1) << 40,
                 -3,
                 255,
                 7,
                 1.5,
                 2.25,
                 3.5,
                 10.01,
                 4,
                 5.5,
                 6.75,
                 QStringLiteral("texto"),
                 QStringLiteral("d'água"),
                 QStringLiteral("c"),
                 QStringLiteral("memo\r\nlinha"),
                 QStringLiteral("longo"),
                 when,
                 QDate(2024, 12, 31),
                 bytes,
                 bytes,
                 bytes,
                 bytes}))
        << db.lastError().toStdString();

    auto rs = db.query(QStringLiteral("SELECT * FROM v"));
    ASSERT_TRUE(rs);
    ASSERT_FALSE(rs->eof());
    // The type is compared apart from the value because QVariant equality converts between numeric
    // types: an integer 1 equals true, so the second check alone would let a wrong type through.
    auto check = [&](const char* field, int type, const QVariant& expected) {
        const QVariant got = rs->value(QString::fromLatin1(field));
        EXPECT_EQ(got.metaType().id(), type) << field << " is " << got.typeName();
        EXPECT_EQ(got, expected) << field;
    };
    check("b1", QMetaType::Bool, true);
    check("b2", QMetaType::Bool, false);
    // Bound as the integer 1, yet it returns as a bool, because the declaration BOOLEAN decides.
    check("b3", QMetaType::Bool, true);
    check("i1", QMetaType::LongLong, qlonglong(42));
    // 2 to the power 40 is 1099511627776, which does not fit in 32 bits, so a LONG that was cut to
    // an int on either way would show here.
    check("i2", QMetaType::LongLong, qlonglong(1) << 40);
    check("i3", QMetaType::LongLong, qlonglong(-3));
    check("i4", QMetaType::LongLong, qlonglong(255));
    check("i5", QMetaType::LongLong, qlonglong(7));
    check("id", QMetaType::LongLong, qlonglong(1));
    check("d1", QMetaType::Double, 1.5);
    check("d2", QMetaType::Double, 2.25);
    check("d3", QMetaType::Double, 3.5);
    check("d4", QMetaType::Double, 10.01);
    // Bound as the integer 4 and returned as the double 4.0: a numeric declaration gives a double
    // even for a whole number.
    check("d5", QMetaType::Double, 4.0);
    check("d6", QMetaType::Double, 5.5);
    check("d7", QMetaType::Double, 6.75);
    check("t1", QMetaType::QString, QStringLiteral("texto"));
    check("t2", QMetaType::QString, QStringLiteral("d'água"));
    check("t3", QMetaType::QString, QStringLiteral("c"));
    check("t4", QMetaType::QString, QStringLiteral("memo\r\nlinha"));
    check("t5", QMetaType::QString, QStringLiteral("longo"));
    check("w1", QMetaType::QDateTime, when);
    // A column declared DATE also yields a date with a time; a bare QDate comes back as midnight
    // of that day.
    check("w2", QMetaType::QDateTime, QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    check("x1", QMetaType::QByteArray, bytes);
    check("x2", QMetaType::QByteArray, bytes);
    check("x3", QMetaType::QByteArray, bytes);
    check("x4", QMetaType::QByteArray, bytes);

    // The declaration is returned as written in CREATE TABLE, with its size in parentheses, so
    // code that compares type names has to allow for that part.
    EXPECT_EQ(rs->declaredType(rs->fieldIndex(QStringLiteral("d6"))),
              QStringLiteral("DECIMAL(10,2)"));
    EXPECT_EQ(rs->declaredType(rs->fieldIndex(QStringLiteral("b1"))), QStringLiteral("YESNO"));
    rs->moveNext();
    EXPECT_TRUE(rs->eof());

    // Dates are stored as ISO text, so they sort and compare as text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT w1 || '' FROM v")).toString(),
              QStringLiteral("2024-03-05 14:07:09"));
}

// Only id is given, so the other columns are NULL. Each must be an invalid variant whatever its
// declaration, so that NULL can be told from false, 0 or an empty text.
TEST_F(DbRecordset, NullsAreInvalidVariants) {
    script(QString::fromLatin1(kAllTypes) + QStringLiteral("INSERT INTO v (id) VALUES (1);"));
    auto rs = db.query(QStringLiteral("SELECT * FROM v"));
    ASSERT_TRUE(rs);
    // Starts at 1 because column 0 is id, the one column that has a value.
    for (int i = 1; i < rs->fieldCount(); ++i)
        EXPECT_FALSE(rs->value(i).isValid()) << rs->fieldName(i).toStdString();
}

// A computed column has no declaration to convert by, so the type follows the value itself. The
// count(*) is needed: it makes the query an aggregate, which returns one row even though the new
// database has no tables. Without it there would be no row to read, and for the same reason n is
// 0.
TEST_F(DbRecordset, ExpressionColumnsGoByStorageClass) {
    auto rs = db.query(QStringLiteral("SELECT 1 AS a, 2.5 AS b, 'x' AS c, x'00ff' AS d, NULL AS e, "
                                      "count(*) AS n FROM sqlite_master"));
    ASSERT_TRUE(rs) << db.lastError().toStdString();
    EXPECT_EQ(rs->value(QStringLiteral("a")).metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(rs->value(QStringLiteral("b")).metaType().id(), QMetaType::Double);
    EXPECT_EQ(rs->value(QStringLiteral("c")).metaType().id(), QMetaType::QString);
    EXPECT_EQ(rs->value(QStringLiteral("d")).toByteArray(), QByteArray("\x00\xff", 2));
    EXPECT_FALSE(rs->value(QStringLiteral("e")).isValid());
    EXPECT_EQ(rs->value(QStringLiteral("n")), QVariant(qlonglong(0)));
    EXPECT_TRUE(rs->declaredType(0).isEmpty());
}

// Lookup ignores case, while fieldNames() keeps the spelling of the alias or of CREATE TABLE. The
// star is expanded after the alias, giving three fields, so 7 is out of range.
TEST_F(DbRecordset, FieldsByNameWithoutRegardToCase) {
    script(QStringLiteral("CREATE TABLE t(Revi_Pkey TEXT, revi_descri TEXT);"
                          "INSERT INTO t VALUES('01', 'a');"));
    auto rs = db.query(QStringLiteral("select max(revi_pkey) as Maximo, * from t"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->fieldNames(), QStringList({QStringLiteral("Maximo"), QStringLiteral("Revi_Pkey"),
                                             QStringLiteral("revi_descri")}));
    EXPECT_EQ(rs->fieldCount(), 3);
    EXPECT_EQ(rs->value(QStringLiteral("MAXIMO")).toString(), QStringLiteral("01"));
    EXPECT_EQ(rs->value(QStringLiteral("REVI_PKEY")).toString(), QStringLiteral("01"));
    EXPECT_TRUE(rs->hasField(QStringLiteral("Revi_Descri")));
    EXPECT_FALSE(rs->hasField(QStringLiteral("nada")));
    // An unknown name and an index out of range give the same invalid variant as a NULL, without
    // an error; hasField() is what tells a missing field from an empty one.
    EXPECT_FALSE(rs->value(QStringLiteral("nada")).isValid());
    EXPECT_FALSE(rs->value(7).isValid());
}

// A new recordset already stands on its first row, so a loop reads first and moves afterwards.
// Calling moveNext() before the first read would lose the 1.
TEST_F(DbRecordset, ForwardOnlyFromTheFirstRow) {
    script(QStringLiteral("CREATE TABLE t(n INTEGER); INSERT INTO t VALUES(1),(2),(3);"));
    auto rs = db.query(QStringLiteral("SELECT n FROM t ORDER BY n"));
    ASSERT_TRUE(rs);
    QList<qlonglong> seen;
    while (!rs->eof()) {
        seen << rs->value(0).toLongLong();
        rs->moveNext();
    }
    EXPECT_EQ(seen, QList<qlonglong>({1, 2, 3}));
    rs->moveNext(); // past the end stays at the end
    EXPECT_TRUE(rs->eof());
    EXPECT_FALSE(rs->value(0).isValid());

    // A query without rows still succeeds: the recordset is not null, stands at its end from the
    // start and knows its field names.
    auto none = db.query(QStringLiteral("SELECT n FROM t WHERE n > ?"), {10});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->eof());
    EXPECT_EQ(none->fieldNames(), QStringList({QStringLiteral("n")}));

    auto closed = db.query(QStringLiteral("SELECT n FROM t"));
    ASSERT_TRUE(closed);
    // Closing with all three rows unread puts the recordset at its end, so a loop on eof() stops.
    closed->close();
    EXPECT_TRUE(closed->eof());
}

// The recordset is on the first of two rows, so its statement is still unfinished when the
// connection closes. SQLite's plain sqlite3_close refuses to close in that state, which is why
// this order has a test of its own.
TEST_F(DbRecordset, ARecordsetMayOutliveItsConnection) {
    script(QStringLiteral("CREATE TABLE t(n INTEGER); INSERT INTO t VALUES(1),(2);"));
    auto rs = db.query(QStringLiteral("SELECT n FROM t"));
    ASSERT_TRUE(rs);
    db.close();
    EXPECT_FALSE(db.isOpen());
    rs.reset(); // finalizes after the close without harm
}

// Three rows keep apart what is easily confused: a blob with content, a blob of length zero and a
// NULL.
TEST_F(DbRecordset, BlobsRoundTrip) {
    script(QStringLiteral("CREATE TABLE b(id INTEGER PRIMARY KEY, data LONGBINARY);"));
    // The 1500 bytes run through all 256 values five times and more, zeros included, so a copy
    // that stopped at a zero byte would come back short.
    QByteArray big;
    for (int i = 0; i < 1500; ++i)
        big.append(char(i % 256));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO b VALUES (1, ?)"), {big}));
    // The array is null as well as empty, and SQLite binds a null blob pointer as NULL. The row
    // must nevertheless hold an empty blob, as the check on id 2 shows.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO b VALUES (2, ?)"), {QByteArray()}));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO b VALUES (3, ?)"), {QVariant()}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT typeof(data) FROM b WHERE id = 1")).toString(),
              QStringLiteral("blob"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT length(data) FROM b WHERE id = 1")).toInt(), 1500);
    EXPECT_EQ(scalar(QStringLiteral("SELECT data FROM b WHERE id = 1")).toByteArray(), big);
    const QVariant empty = scalar(QStringLiteral("SELECT data FROM b WHERE id = 2"));
    // Validity is checked first because toByteArray() is empty for a NULL too.
    EXPECT_TRUE(empty.isValid());
    EXPECT_TRUE(empty.toByteArray().isEmpty());
    EXPECT_FALSE(scalar(QStringLiteral("SELECT data FROM b WHERE id = 3")).isValid());
}

// The columns have no declared type, so SQLite converts nothing on insertion and typeof() shows
// how each parameter was bound: true as the integer 1, a date with time as ISO text, an invalid
// variant as NULL.
TEST_F(DbRecordset, ParametersBindByKind) {
    script(QStringLiteral("CREATE TABLE p(a, b, c, d, e, f);"));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO p VALUES (?, ?, ?, ?, ?, ?)"),
                        {true, 12, 1.5, QStringLiteral("x'; DROP TABLE p; --"),
                         QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)), QVariant()}));
    auto rs = db.query(QStringLiteral(
        "SELECT typeof(a), typeof(b), typeof(c), typeof(d), d, e, typeof(f) FROM p"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toString(), QStringLiteral("integer"));
    EXPECT_EQ(rs->value(1).toString(), QStringLiteral("integer"));
    EXPECT_EQ(rs->value(2).toString(), QStringLiteral("real"));
    EXPECT_EQ(rs->value(3).toString(), QStringLiteral("text"));
    EXPECT_EQ(rs->value(4).toString(), QStringLiteral("x'; DROP TABLE p; --"));
    EXPECT_EQ(rs->value(5).toString(), QStringLiteral("2020-01-02 03:04:05"));
    EXPECT_EQ(rs->value(6).toString(), QStringLiteral("null"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT a FROM p")).toLongLong(), 1);
}

} // namespace zk::db::test
