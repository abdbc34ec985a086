/*
 * Runs Jet SQL expressions and statements against a real SQLite database and checks the values,
 * errors and row order that come back. One part is a table: each row is an expression that is put
 * behind SELECT and run as a test of its own. The rest are separate tests for what a single
 * expression can't show, such as the locale, errors, LIKE and the collations. Every test starts on
 * an empty database made by DbFixture, so tables never carry over. The default QLocale does carry
 * over, as it belongs to the whole process, so a test that changes it has to put it back.
 */
#include "platform/db/JetFunctions.h"

#include "DbTestSupport.h"

#include <QLocale>
#include <QRegularExpression>

namespace zk::db::test {

namespace {

// One row of the table. The type held in expected is checked as well as the value, so a whole
// number has to be written as qlonglong(5) and a floating one as 5.0.
struct FunctionCase {
    const char* expression;
    QVariant expected; // invalid: SQL NULL
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// FunctionCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const FunctionCase& c, std::ostream* os) {
    *os << c.expression;
}

// Answers in the C locale ("." decimal point, "," grouping).
const FunctionCase kCases[] = {
    {"IIf(1 = 1, 'sim', 'não')", QStringLiteral("sim")},
    {"IIf(1 = 2, 'sim', 'não')", QStringLiteral("não")},
    {"IIf(Null, 'sim', 'não')", QStringLiteral("não")},
    {"iif(True, 1, 2)", qlonglong(1)},
    {"Mid('abcdef', 2, 3)", QStringLiteral("bcd")},
    {"Mid('abcdef', 3)", QStringLiteral("cdef")},
    {"Mid('abc', 5)", QStringLiteral("")},
    {"Mid('ação', 2, 2)", QStringLiteral("çã")},
    {"Mid(Null, 1)", QVariant()},
    {"Left('abcdef', 2)", QStringLiteral("ab")},
    {"Left('ab', 5)", QStringLiteral("ab")},
    {"Right('abcdef', 2)", QStringLiteral("ef")},
    {"Right('0000123', 3)", QStringLiteral("123")},
    {"UCase('ação')", QStringLiteral("AÇÃO")},
    {"LCase('ÉDSON')", QStringLiteral("édson")},
    {"Len('ação')", qlonglong(4)},
    {"Len('')", qlonglong(0)},
    {"Len(Null)", QVariant()},
    {"Trim('  a b  ')", QStringLiteral("a b")},
    {"LTrim('  a ')", QStringLiteral("a ")},
    {"RTrim(' a  ')", QStringLiteral(" a")},
    {"Val('12.5abc')", 12.5},
    {"Val('  1 2 3')", 123.0},
    {"Val('abc')", 0.0},
    {"Val('')", 0.0},
    {"Val('-3e2x')", -300.0},
    {"Val('&HFF')", 255.0},
    {"Val('007')", 7.0},
    {"Nz(Null, 'x')", QStringLiteral("x")},
    {"Nz(Null)", QStringLiteral("")},
    {"Nz(5, 0)", qlonglong(5)},
    {"Nz('a', 'b')", QStringLiteral("a")},
    {"CStr(12)", QStringLiteral("12")},
    {"CStr(2.5)", QStringLiteral("2.5")},
    {"CStr(3.0)", QStringLiteral("3")},
    {"CInt(2.5)", qlonglong(2)},
    {"CInt(3.5)", qlonglong(4)},
    {"CInt(-2.5)", qlonglong(-2)},
    {"CInt('7')", qlonglong(7)},
    {"CLng('7.5')", qlonglong(8)},
    {"CLng(100000.4)", qlonglong(100000)},
    {"CDbl('1.25')", 1.25},
    {"CDbl(3)", 3.0},
    {"Int(-2.5)", qlonglong(-3)},
    {"Fix(-2.5)", qlonglong(-2)},
    {"InStr('abcabc', 'c')", qlonglong(3)},
    {"InStr(4, 'abcabc', 'c')", qlonglong(6)},
    {"InStr('abc', 'z')", qlonglong(0)},
    {"InStr('ABC', 'b')", qlonglong(2)},
    {"InStr(1, 'ABC', 'b', 0)", qlonglong(0)},
    {"InStr(Null, 'b')", QVariant()},
    {"Space(3)", QStringLiteral("   ")},
    {"String(3, 'xy')", QStringLiteral("xxx")},
    {"String(2, 65)", QStringLiteral("AA")},
    {"Replace('a-b-c', '-', '+')", QStringLiteral("a+b+c")},
    {"Replace('it''s', '''', '''''')", QStringLiteral("it''s")},
    {"Replace('aXbx', 'x', '.')", QStringLiteral("aXb.")},
    {"Replace('aXbx', 'x', '.', 1, -1, 1)", QStringLiteral("a.b.")},
    {"IsNull(Null)", qlonglong(1)},
    {"IsNull('')", qlonglong(0)},
    {"Year('2024-03-05 14:07:09')", qlonglong(2024)},
    {"Month('2024-03-05 14:07:09')", qlonglong(3)},
    {"Day('2024-03-05 14:07:09')", qlonglong(5)},
    {"Format('2024-03-05 14:07:09', 'dd/mm/yyyy')", QStringLiteral("05/03/2024")},
    {"Format('2024-03-05 14:07:09', 'mm/dd/yyyy')", QStringLiteral("03/05/2024")},
    {"Format('2024-03-05 14:07:09', 'yyyy')", QStringLiteral("2024")},
    {"Format('2024-03-05 14:07:09', 'hh:mm:ss')", QStringLiteral("14:07:09")},
    {"Format('2024-03-05 14:07:09', 'dd/mm/yyyy hh:mm')", QStringLiteral("05/03/2024 14:07")},
    {"Format('2024-03-05 14:07:09', 'ddmmyyyy-hhmmss')", QStringLiteral("05032024-140709")},
    {"Format(#03/05/2024#, 'Short Date')", QStringLiteral("05/03/2024")},
    {"Format(3.14159, '0.00')", QStringLiteral("3.14")},
    {"Format(2.5, '0.00')", QStringLiteral("2.50")},
    {"Format(7, '#0')", QStringLiteral("7")},
    {"Format(0.5, '#0')", QStringLiteral("1")},
    {"Format(5, '000')", QStringLiteral("005")},
    {"Format(1234.5, '#,##0.00')", QStringLiteral("1,234.50")},
    {"Format(-1.005, '0.00')", QStringLiteral("-1.01")},
    {"Format(0.25, '0%')", QStringLiteral("25%")},
    {"Format('12.5', '0.0')", QStringLiteral("12.5")},
    {"Format(Null, '0.00')", QVariant()},
    {"Format('abc', '>')", QStringLiteral("ABC")},
};

// DbFixture already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class JetFunctionCase : public DbFixture, public ::testing::WithParamInterface<FunctionCase> {
protected:
    // This override replaces DbFixture's, so it must call it or db would stay closed. If the base
    // fails an ASSERT, GoogleTest skips the test body but still runs TearDown.
    void SetUp() override {
        // A default-constructed QLocale is a copy of the current default, so it must be taken
        // before setDefault changes it.
        previous = QLocale();
        QLocale::setDefault(QLocale::c());
        DbFixture::SetUp();
    }
    // Runs even when the test body left early on a failed ASSERT, so the C locale does not leak
    // into later tests.
    void TearDown() override { QLocale::setDefault(previous); }
    QLocale previous;
};

TEST_P(JetFunctionCase, Answers) {
    const FunctionCase& c = GetParam();
    // The expressions hold letters such as those of 'ação' in UTF-8; reading them as Latin-1 would
    // make Len('ação') count 6 instead of 4.
    const QString sql = QStringLiteral("SELECT ") + QString::fromUtf8(c.expression);
    auto rs = db.query(sql);
    ASSERT_TRUE(rs) << sql.toStdString() << ": " << db.lastError().toStdString();
    ASSERT_FALSE(rs->eof());
    const QVariant got = rs->value(0);
    // SQL NULL arrives as an invalid QVariant, which has no type to compare, so these rows end
    // here.
    if (!c.expected.isValid()) {
        EXPECT_FALSE(got.isValid()) << c.expression << " gave " << got.toString().toStdString();
        return;
    }
    // Types are compared apart from values because QVariant treats numbers of different types as
    // equal: Int(-2.5) giving -3.0 would still equal qlonglong(-3).
    EXPECT_EQ(got.metaType(), c.expected.metaType()) << c.expression << " gave " << got.typeName();
    EXPECT_EQ(got, c.expected) << c.expression;
}

// No name generator is given, so tests are numbered by row from 0. Adding a row in the middle
// shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Jet, JetFunctionCase, ::testing::ValuesIn(kCases));

using JetFunction = DbFixture;

// Now() is checked for its shape only, since the clock moves between the query and the check.
TEST_F(JetFunction, NowAndDateAreIsoTexts) {
    const QString now = scalar(QStringLiteral("SELECT Now()")).toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(now)
                    .hasMatch())
        << now.toStdString();
    // Date() carries a midnight time and so has the same width as Now(), which lets the two be
    // compared as texts in time order.
    const QString today = scalar(QStringLiteral("SELECT Date()")).toString();
    EXPECT_EQ(today, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                         QStringLiteral(" 00:00:00"));
}

TEST_F(JetFunction, NumberFormatsFollowTheLocale) {
    const QLocale previous;
    // The database was opened in SetUp under the earlier locale, so these answers depend on the
    // default locale being looked up after the open.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Format(3.14159, '0.00')")).toString(),
              QStringLiteral("3,14"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Format(1234.5, '#,##0.00')")).toString(),
              QStringLiteral("1.234,50"));
    // The comma is read as the decimal point, and 7.5 then rounds to 8.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CLng('7,5')")).toLongLong(), 8);
    // EXPECT and scalar() do not leave the test on failure, so this line is still reached. An
    // ASSERT placed above it could leave the Brazilian locale set for later tests.
    QLocale::setDefault(previous);
}

// Checks in two steps: the expected names are in the list, then everything in the list is known to
// SQLite. A function that is listed but not registered fails the second step.
TEST_F(JetFunction, EveryListedFunctionIsRegistered) {
    const QStringList names = jetFunctionNames();
    for (const char* wanted :
         {"IIf",   "Mid",   "Left", "Right", "UCase", "LCase",  "Len",     "Trim",
          "LTrim", "RTrim", "Val",  "Nz",    "Now",   "Date",   "Format",  "CStr",
          "CInt",  "CLng",  "CDbl", "InStr", "Space", "String", "Replace", "IsNull"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(wanted))) << wanted;
    // Each is known to SQLite on the connection.
    for (const QString& name : names) {
        // The SQL name may differ from the Jet one, as with IsNull, which is rewritten to
        // zk_IsNull. The = here is case-sensitive, hence toLower().
        auto rs =
            db.query(QStringLiteral("SELECT count(*) FROM pragma_function_list WHERE name = ?"),
                     {jetFunctionSqlName(name).toLower()});
        ASSERT_TRUE(rs) << db.lastError().toStdString();
        // SQLite lists a function once for each argument count it is registered with, so more than
        // one row is fine.
        EXPECT_GT(rs->value(0).toInt(), 0) << name.toStdString();
    }
}

TEST_F(JetFunction, FunctionsWorkInsideStatements) {
    script(QStringLiteral("CREATE TABLE t(code TEXT, name TEXT);"
                          "INSERT INTO t VALUES('A10', 'x'), ('A9', NULL), ('A100', 'z');"));
    // Val(Mid(code, 2)) sorts by 9, 10 and 100. Sorting the codes as text would give A10, A100,
    // A9.
    auto rs = db.query(
        QStringLiteral("SELECT code, Nz(name, '-') AS n FROM t ORDER BY Val(Mid(code, 2))"));
    ASSERT_TRUE(rs) << db.lastError().toStdString();
    QStringList order;
    // The recordset starts on its first row, so the loop tests eof() before it moves. The alias is
    // n but is read as N, so column lookup must ignore case.
    for (; !rs->eof(); rs->moveNext())
        order << rs->value(QStringLiteral("code")).toString() +
                     rs->value(QStringLiteral("N")).toString();
    EXPECT_EQ(order, QStringList(
                         {QStringLiteral("A9-"), QStringLiteral("A10x"), QStringLiteral("A100z")}));
}

// The error has to show from query() itself, before a row is read. Positions in Mid start at 1, so
// 0 is an error, while a start past the end just gives an empty text.
TEST_F(JetFunction, BadArgumentsGiveAnError) {
    EXPECT_FALSE(db.query(QStringLiteral("SELECT Mid('abc', 0)")));
    EXPECT_FALSE(db.lastError().isEmpty());
    // CInt keeps to Jet's 16-bit Integer, whose top is 32767; CLng accepts 100000.4 in the table
    // above.
    EXPECT_FALSE(db.query(QStringLiteral("SELECT CInt(40000)")));
    // CDbl refuses text that is not a number, where Val('abc') gives 0.
    EXPECT_FALSE(db.query(QStringLiteral("SELECT CDbl('abc')")));
}

// SQLite's own NOCASE folds only the ASCII letters, so 'PRESSÃO' would not equal 'Pressão' under
// it. The connection has to supply its own collation under that name.
TEST_F(JetFunction, NoCaseFoldsEveryLetter) {
    script(QStringLiteral("CREATE TABLE n(d TEXT COLLATE NOCASE UNIQUE);"
                          "INSERT INTO n VALUES('Pressão'), ('b'), ('A');"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT d FROM n WHERE d = 'PRESSÃO'")).toString(),
              QStringLiteral("Pressão"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT d FROM n WHERE d = 'pressao'")).toString(),
              QStringLiteral("<no row>"))
        << "accents still count";
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO n VALUES('PRESSÃO')")))
        << "unique without regard to case";
    // Plain byte order would put 'b' last, as capitals come before small letters there.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(d, ',') FROM (SELECT d FROM n ORDER BY d)"))
            .toString(),
        QStringLiteral("A,b,Pressão"));
}

// Accents only break ties in the order: agua comes just before água, yet ÁRVORE still falls
// between água and Azul. The two spellings must not compare equal, or a UNIQUE column would refuse
// one of them.
TEST_F(JetFunction, NoCaseSortsInPortugueseAlphabeticalOrder) {
    script(QStringLiteral(
        "CREATE TABLE d(n TEXT COLLATE NOCASE);"
        "INSERT INTO d VALUES ('Zebra'), ('água'), ('Bomba 2'), ('ébano'), ('agua'),"
        " ('Escada'), ('Azul'), ('abacaxi'), ('Éter'), ('eixo'), ('Bomba 10'), ('B12'),"
        " ('b2'), ('ÁRVORE');"));
    // Digits sort as characters, not as numbers, so 'Bomba 10' comes before 'Bomba 2'. The second
    // query shows that range limits use the same order: from 'b' up to but not including 'F' takes
    // in ébano and Éter.
    struct Case {
        const char* query;
        QStringList expected;
    } cases[] = {
        {"SELECT n FROM d ORDER BY n",
         {"abacaxi", "agua", "água", "ÁRVORE", "Azul", "B12", "b2", "Bomba 10", "Bomba 2", "ébano",
          "eixo", "Escada", "Éter", "Zebra"}},
        {"SELECT n FROM d WHERE n >= 'b' AND n < 'F' ORDER BY n DESC",
         {"Éter", "Escada", "eixo", "ébano", "Bomba 2", "Bomba 10", "b2", "B12"}},
    };
    for (const Case& c : cases) {
        auto rs = db.query(QString::fromUtf8(c.query));
        ASSERT_TRUE(rs) << db.lastError().toStdString();
        QStringList names;
        for (; !rs->eof(); rs->moveNext())
            names << rs->value(0).toString();
        EXPECT_EQ(names, c.expected) << c.query;
    }
    // Equality stays as it was: case only.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM d WHERE n = 'AGUA'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM d WHERE n = 'ÁGUA'")).toInt(), 1);
    // An index on the column gives the same order as a sort.
    script(QStringLiteral("CREATE INDEX d_n ON d(n);"));
    // INDEXED BY makes the statement fail if the index can't be used, so the test can't pass
    // through a plain sort. The WHERE term gives the index a range to serve.
    auto rs = db.query(QStringLiteral("SELECT n FROM d INDEXED BY d_n WHERE n > '' ORDER BY n"));
    ASSERT_TRUE(rs) << db.lastError().toStdString();
    QStringList indexed;
    for (; !rs->eof(); rs->moveNext())
        indexed << rs->value(0).toString();
    EXPECT_EQ(indexed, cases[0].expected);
}

// The column has no NOCASE, so the case folding has to come from LIKE itself.
TEST_F(JetFunction, LikeIgnoresCaseOfEveryLetter) {
    script(QStringLiteral(
        "CREATE TABLE g(d TEXT);"
        "INSERT INTO g VALUES('AÇÃO CORRETIVA'), ('ação'), ('Bomba 2'), ('100%'), ('a_b');"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM g WHERE d LIKE '*ção*'")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM g WHERE d LIKE 'bomba ?'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM g WHERE d LIKE '[a-b]*'")).toInt(), 4);
    // Leaves 'Bomba 2' and '100%', the only rows that do not start with an a of either case.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM g WHERE d LIKE '[!a]*'")).toInt(), 2);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT count(*) FROM g WHERE d LIKE '*!%' ESCAPE '!'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM g WHERE d NOT LIKE '*a*'")).toInt(), 1);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT count(*) FROM g WHERE d LIKE ?"), {QStringLiteral("%ÇÃ%")})
            .toInt(),
        2);
    // NULL must come back as an invalid value; scalar()'s "<no row>" text is valid and would fail
    // here.
    EXPECT_FALSE(scalar(QStringLiteral("SELECT NULL LIKE 'a'")).isValid());
}

// Unlike NOCASE, PTBR treats accented and plain letters as equal, so 'ACAO' finds 'ação'.
TEST_F(JetFunction, PortugueseCollationIgnoresCaseAndAccents) {
    script(QStringLiteral("CREATE TABLE g(n TEXT);"
                          "INSERT INTO g VALUES('Zé'), ('éter'), ('Bruno'), ('Acre'), ('ação'), "
                          "('Édson'), ('abel');"));
    auto rs = db.query(QStringLiteral("SELECT n FROM g ORDER BY n COLLATE PTBR"));
    ASSERT_TRUE(rs) << db.lastError().toStdString();
    QStringList names;
    for (; !rs->eof(); rs->moveNext())
        names << rs->value(0).toString();
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("abel"), QStringLiteral("ação"), QStringLiteral("Acre"),
                           QStringLiteral("Bruno"), QStringLiteral("Édson"), QStringLiteral("éter"),
                           QStringLiteral("Zé")}));
    // COLLATE is written after the right operand but governs the whole comparison, overriding the
    // column's default.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT count(*) FROM g WHERE n = 'ACAO' COLLATE PTBR")).toInt(), 1);
}

} // namespace

} // namespace zk::db::test
