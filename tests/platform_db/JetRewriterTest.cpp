/*
 * Checks the translation of Jet SQL into SQLite's dialect from two sides. The first tests call
 * rewriteJet directly and compare its output with the exact text expected, with no database
 * involved. The later ones hand Jet statements to a Connection on a fresh database and check the
 * rows, which shows that the translation is applied on the way and that SQLite accepts the result.
 * A change to the rewriter may therefore need a new row in the table and, if the meaning is at
 * stake, a statement that runs.
 */
#include "platform/db/JetRewriter.h"

#include "DbTestSupport.h"

#include <gtest/gtest.h>

using zk::db::rewriteJet;

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores only.
struct RewriteCase {
    const char* name;
    const char* jet;
    const char* sqlite;
};

// Has to stay in the namespace of RewriteCase for GoogleTest to find it; a failure then shows the
// Jet text.
void PrintTo(const RewriteCase& c, std::ostream* os) {
    *os << c.jet;
}

// Outputs must match to the character, trailing spaces included. Dates are read month first, so
// #3/5/2024# is 5 March, and a missing time becomes midnight. TOP turns into a LIMIT at the end of
// its own SELECT: in top_subquery that is before the closing parenthesis, not at the end of the
// statement. Star and question mark change only in a LIKE pattern, so 2 * 3 and count(*) stay.
// IsNull is renamed only when a parenthesis follows, because b ISNULL is an SQLite operator.
// Quoted text, bracketed names and comments pass through unchanged.
const RewriteCase kCases[] = {
    // dates
    {"date_time", "SELECT * FROM t WHERE d = #03/05/2024 14:07:09#",
     "SELECT * FROM t WHERE d = '2024-03-05 14:07:09'"},
    {"date_only", "WHERE d >= #3/5/2024#", "WHERE d >= '2024-03-05 00:00:00'"},
    {"date_ampm", "WHERE d < #12/31/1999 11:30:00 PM#", "WHERE d < '1999-12-31 23:30:00'"},
    {"date_in_values", "INSERT INTO t (a, d) VALUES ('x', #01/02/2003 04:05:06#)",
     "INSERT INTO t (a, d) VALUES ('x', '2003-01-02 04:05:06')"},
    {"date_inside_text_untouched", "WHERE a = 'on #03/05/2024#'", "WHERE a = 'on #03/05/2024#'"},
    {"hash_not_a_date", "WHERE a = 1 # 2", "WHERE a = 1 # 2"},
    // DELETE *
    {"delete_star", "DELETE * FROM DadosUsuario ", "DELETE FROM DadosUsuario "},
    {"delete_star_lower", "delete * from t where a='x'", "delete from t where a='x'"},
    {"delete_table_star", "DELETE t.* FROM t WHERE id = 1", "DELETE FROM t WHERE id = 1"},
    {"delete_plain", "delete from item where item_revi_fkey = '01' ",
     "delete from item where item_revi_fkey = '01' "},
    {"delete_star_in_text", "DELETE FROM t WHERE a = 'DELETE * FROM x'",
     "DELETE FROM t WHERE a = 'DELETE * FROM x'"},
    // concatenation
    {"ampersand", "SELECT a & 'x' & b FROM t", "SELECT a || 'x' || b FROM t"},
    {"ampersand_in_text", "SELECT a & 'P&D' FROM t WHERE b = 'x & y'",
     "SELECT a || 'P&D' FROM t WHERE b = 'x & y'"},
    {"ampersand_in_names", "SELECT [a&b], \"c&d\" FROM t", "SELECT [a&b], \"c&d\" FROM t"},
    // TOP
    {"top", "SELECT TOP 5 a FROM t ORDER BY a", "SELECT a FROM t ORDER BY a LIMIT 5"},
    {"top_distinct", "select distinct top 1 a from t", "select distinct a from t LIMIT 1"},
    {"top_trailing_semicolon", "SELECT TOP 3 * FROM t;", "SELECT * FROM t LIMIT 3;"},
    {"top_subquery", "SELECT * FROM t WHERE id IN (SELECT TOP 2 id FROM u ORDER BY id) AND x = 1",
     "SELECT * FROM t WHERE id IN (SELECT id FROM u ORDER BY id LIMIT 2) AND x = 1"},
    {"top_with_calls", "SELECT TOP 1 max(a), (b) FROM t WHERE c = (1) ORDER BY d",
     "SELECT max(a), (b) FROM t WHERE c = (1) ORDER BY d LIMIT 1"},
    {"top_in_text", "SELECT a FROM t WHERE b = 'SELECT TOP 1'",
     "SELECT a FROM t WHERE b = 'SELECT TOP 1'"},
    // LIKE
    {"like_star_question", "WHERE n LIKE 'a*b?c'", "WHERE n LIKE 'a%b_c'"},
    {"not_like", "WHERE n NOT LIKE '*x*'", "WHERE n NOT LIKE '%x%'"},
    {"like_percent_kept", "where coca_cate like 'F%' ", "where coca_cate like 'F%' "},
    {"star_outside_like", "WHERE a = '*?' AND b LIKE '*'", "WHERE a = '*?' AND b LIKE '%'"},
    {"like_concatenated", "WHERE n LIKE '*' & ? & '*'", "WHERE n LIKE '%' || ? || '%'"},
    {"like_quote_doubled", "WHERE n LIKE 'it''s*'", "WHERE n LIKE 'it''s%'"},
    {"like_then_more", "WHERE n LIKE 'a*' AND m = '*'", "WHERE n LIKE 'a%' AND m = '*'"},
    // True and False
    {"false", " and item_excluido = false ", " and item_excluido = 0 "},
    {"true_false", "SELECT a FROM t WHERE b = True OR c = FALSE",
     "SELECT a FROM t WHERE b = 1 OR c = 0"},
    {"true_in_quotes", "WHERE a = 'True' AND [False] = \"True\"",
     "WHERE a = 'True' AND [False] = \"True\""},
    {"true_in_word", "WHERE trueValue = falsehood", "WHERE trueValue = falsehood"},
    // functions whose Jet name is an SQLite keyword
    {"isnull_renamed", "WHERE IsNull(a) AND b ISNULL", "WHERE zk_IsNull(a) AND b ISNULL"},
    {"isnull_spaced", "SELECT isnull (a) FROM t", "SELECT zk_IsNull (a) FROM t"},
    // untouched
    {"placeholders", "SELECT * FROM t WHERE a = ? AND b = ?",
     "SELECT * FROM t WHERE a = ? AND b = ?"},
    {"multiply", "SELECT 2 * 3, count(*) FROM t", "SELECT 2 * 3, count(*) FROM t"},
    {"all_quoted", "WHERE a = 'it''s & #1/1/2000# * ?' AND b = [x#1#] AND c = \"y&\"\"z\"",
     "WHERE a = 'it''s & #1/1/2000# * ?' AND b = [x#1#] AND c = \"y&\"\"z\""},
    {"comment", "SELECT a -- & True\nFROM t", "SELECT a -- & True\nFROM t"},
    {"unterminated_text", "SELECT 'abc & #1/1/2000#", "SELECT 'abc & #1/1/2000#"},
    {"builder_insert", "INSERT INTO Revisao (revi_pkey, revi_fechado) VALUES ('101', 0)",
     "INSERT INTO Revisao (revi_pkey, revi_fechado) VALUES ('101', 0)"},
};

class JetRewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(JetRewrite, Rewrites) {
    const RewriteCase& c = GetParam();
    // Both sides are compared as UTF-8, the encoding the table is written in.
    EXPECT_EQ(rewriteJet(QString::fromUtf8(c.jet)).toStdString(), std::string(c.sqlite));
}

// The generator names tests after their rows, as in Jet/JetRewrite.Rewrites/top_subquery, so a
// single case can be picked with a filter and keeps its name when rows are added.
INSTANTIATE_TEST_SUITE_P(Jet, JetRewrite, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Text that is not valid UTF-16 is rewritten all the same, its own characters kept.
TEST(JetRewriteAnyText, RewritesAroundALoneSurrogate) {
    // These are the first high and the first low surrogate. Neither is a character without its
    // partner, so a conversion to UTF-8 and back would lose them.
    const QChar alta(0xD800), baixa(0xDC00);
    // The surrogate stands before the part to be rewritten in the first two cases, so the rewriter
    // has to get past it and still find the date or the ampersand. The last case has nothing to
    // rewrite and must come back unchanged.
    const struct {
        QString jet, sqlite;
    } casos[] = {
        {QString("UPDATE t SET a = '") + alta + "', d = #12/31/1999#",
         QString("UPDATE t SET a = '") + alta + "', d = '1999-12-31 00:00:00'"},
        {QString("SELECT '") + baixa + "' & 'x' FROM t WHERE d < #1/2/2003#",
         QString("SELECT '") + baixa + "' || 'x' FROM t WHERE d < '2003-01-02 00:00:00'"},
        {QString("SELECT '") + alta + "' FROM t", QString("SELECT '") + alta + "' FROM t"},
    };
    // Compared as QString, because in UTF-8 a lone surrogate would be replaced and a lost
    // character could go unnoticed. The conversion is used only for the failure message.
    for (const auto& c : casos)
        EXPECT_EQ(rewriteJet(c.jet), c.sqlite) << c.jet.toStdString();
}

} // namespace

namespace zk::db::test {

// The rewritten statements run on SQLite and give Jet's answers.
using RewrittenStatement = DbFixture;

// The steps build on one another: the counts rely on the three rows inserted first, and the DELETE
// comes last because it removes two of them.
TEST_F(RewrittenStatement, RewrittenStatementsRun) {
    script(QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, n TEXT COLLATE NOCASE, "
                          "ok YESNO, d DATETIME);"));
    // Only the ampersand inside the quotes must survive here; True becomes 1 and the date becomes
    // '2024-03-05 14:07:09'.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t (id, n, ok, d) VALUES (1, 'Ana & Bia', True, "
                                       "#03/05/2024 14:07:09#)")))
        << db.lastError().toStdString();
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t (id, n, ok, d) VALUES (2, 'Carla', False, "
                                       "#12/31/2023#)")));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO t (id, n, ok, d) VALUES (3, 'bia*', False, "
                                       "#01/01/2025 00:00:01#)")));

    // Dates are stored as ISO text, so comparing them as text follows time. Row 2 is exactly
    // midnight of that day and so is not greater, which leaves rows 1 and 3.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM t WHERE d > #12/31/2023#")).toInt(), 2);
    // 2:07:09 PM becomes 14:07:09, and the month and day gain their leading zeros, so the text
    // equals the one stored in row 1.
    EXPECT_EQ(scalar(QStringLiteral("SELECT n FROM t WHERE d = #3/5/2024 2:07:09 PM#")).toString(),
              QStringLiteral("Ana & Bia"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT n & '!' & id FROM t WHERE id = 2")).toString(),
              QStringLiteral("Carla!2"));
    // The stars in the pattern are wildcards, while the star stored in 'bia*' is plain data; 'Ana
    // & Bia' is the other match.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM t WHERE n LIKE '*bia*'")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM t WHERE n LIKE 'c?rla'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM t WHERE ok = true")).toInt(), 1);
    // No d is NULL, so the first call is false for every row and the second, negated, lets all
    // three through.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT count(*) FROM t WHERE IsNull(d) OR NOT IsNull(n)")).toInt(),
        3);
    // The LIMIT has to come after ORDER BY, so that the row with the highest id is the one kept.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TOP 1 n FROM t ORDER BY id DESC")).toString(),
              QStringLiteral("bia*"));
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE * FROM t WHERE ok = False")));
    // Rows 2 and 3 have ok = 0. The count is read before another statement changes data.
    EXPECT_EQ(db.changes(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 1);
}

// The nested joins the worksheet loader writes run as Jet writes them.
TEST_F(RewrittenStatement, NestedJetJoinsRun) {
    // The contents go in as c2 before c1, so only the ORDER BY can bring x ahead of y.
    script(QStringLiteral(
        "CREATE TABLE setor(seto_Pkey TEXT PRIMARY KEY);"
        "CREATE TABLE Revisao(revi_pkey TEXT PRIMARY KEY);"
        "CREATE TABLE Item(item_Pkey TEXT PRIMARY KEY, item_Descri TEXT, item_Excluido YESNO,"
        "  item_revi_item_Fkey TEXT, item_Posicao INTEGER, item_revi_Fkey TEXT, item_seto_Fkey "
        "TEXT);"
        "CREATE TABLE EstudoColuna(esco_Pkey TEXT PRIMARY KEY, esco_Descri TEXT, esco_sequen "
        "INTEGER);"
        "CREATE TABLE ItemConteudo(itco_pkey TEXT PRIMARY KEY, itco_item_Fkey TEXT, itco_esco_Fkey "
        "TEXT,"
        "  itco_Descri TEXT, itco_revi_itco_Fkey TEXT);"
        "INSERT INTO setor VALUES('01'); INSERT INTO Revisao VALUES('01');"
        "INSERT INTO Item VALUES('0101001','1',0,NULL,1,'01','01');"
        "INSERT INTO EstudoColuna VALUES('esco01','A',1),('esco02','B',2);"
        "INSERT INTO ItemConteudo "
        "VALUES('c2','0101001','esco02','y',NULL),('c1','0101001','esco01','x',NULL);"));
    // The RIGHT JOIN keeps contents that have no matching column, and the LEFT JOIN keeps items
    // that have no contents. Table names are reached from outside the nested parentheses and in
    // differing case, such as estudocoluna, both of which SQLite has to accept.
    auto rs = db.query(QStringLiteral(
        "SELECT item.item_Pkey,Item.item_Descri, Item.item_Excluido, ItemConteudo.itco_Descri, "
        "EstudoColuna.esco_sequen "
        "FROM setor INNER JOIN (Revisao INNER JOIN (Item LEFT JOIN (EstudoColuna RIGHT JOIN "
        "ItemConteudo ON EstudoColuna.esco_Pkey = ItemConteudo.itco_esco_Fkey) ON Item.item_Pkey = "
        "ItemConteudo.itco_item_Fkey) ON Revisao.revi_pkey = Item.item_revi_Fkey) ON "
        "setor.seto_Pkey = Item.item_seto_Fkey "
        "WHERE (((setor.seto_Pkey)='01') AND ((Revisao.revi_pkey)='01')) "
        "order by Item.item_Posicao, estudocoluna.esco_sequen"));
    ASSERT_TRUE(rs) << db.lastError().toStdString();
    QStringList cells;
    for (; !rs->eof(); rs->moveNext()) {
        // The 0 stored in the YESNO column has to equal false, and the column, selected as
        // item_Excluido, is found whatever the case of the name asked for.
        EXPECT_EQ(rs->value(QStringLiteral("item_excluido")), QVariant(false));
        cells << rs->value(QStringLiteral("itco_descri")).toString();
    }
    // x belongs to esco01 with sequence 1 and y to esco02 with sequence 2. Comparing the whole
    // list also catches rows doubled or dropped by the joins.
    EXPECT_EQ(cells, QStringList({QStringLiteral("x"), QStringLiteral("y")}));
}

} // namespace zk::db::test
