/*
 * Checks the SQL text that the statement builder produces and the errors it raises. A statement is
 * started with AddNew or Edit, receives its columns one by one through Fd, and is finished by
 * CreateSQL, after which Sql gives the text. That order is required, and the tests pin which error
 * each breach raises. Two helpers carry most of the work: one cuts a single literal out of an
 * INSERT, the other checks the number, source and text of an error.
 */
#include "data/Cls_Record.h"
#include "data/RuntimeError.h"
#include "tests/data/LocaleGuard.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

namespace {

// Goes with error number -1001, while the text below goes with -1000.
const QString kSemInicio = QStringLiteral("AddNew ou Edit não especificados.");
const QString kTipoInvalido = QStringLiteral("O tipo de dados informado ao método não é válido!");

// The literal one Fd call writes, read back from a one-column INSERT.
QString Literal(const QVariant& valor, int tipo, int formato, bool forceEmptyToNull) {
    // Uses a builder of its own, so a statement under way in the fixture is not disturbed.
    Cls_Record r;
    r.AddNew(QStringLiteral("t"));
    r.Fd(QStringLiteral("c"), valor, tipo, formato, forceEmptyToNull);
    r.CreateSQL();
    const QString prefixo = QStringLiteral("INSERT INTO t (c) VALUES (");
    // EXPECT is used because GoogleTest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(r.Sql().startsWith(prefixo)) << r.Sql().toStdString();
    EXPECT_TRUE(r.Sql().endsWith(u')')) << r.Sql().toStdString();
    // The prefix has 26 characters and the closing bracket one. For "INSERT INTO t (c) VALUES
    // (0)", with 28 characters, this takes one character from position 26: "0".
    return r.Sql().mid(prefixo.size(), r.Sql().size() - prefixo.size() - 1);
}

// Runs f and checks that it raises the given error.
template <typename F>
void EsperaErro(F f, int numero, const char* source, const QString& descricao) {
    // Catches just RuntimeError. An exception of another type leaves the helper, and GoogleTest
    // reports it as a failure of the test.
    try {
        f();
        ADD_FAILURE() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number, numero);
        EXPECT_EQ(e.Source, QString::fromUtf8(source));
        EXPECT_EQ(e.Description, descricao);
        EXPECT_STREQ(e.what(), descricao.toUtf8().constData());
    }
}

class StatementBuilder : public ::testing::Test {
protected:
    // Declared before the builder, so it is constructed first. The expected literals depend on
    // Brazilian conventions: a decimal comma, a point between thousands, and the day before the
    // month.
    LocaleGuard m_locale{LocaleGuard::Brasil()};
    Cls_Record m_rec;
};

TEST_F(StatementBuilder, BuildsTheRevisionInsert) {
    m_rec.AddNew(QStringLiteral("Revisao"));
    // The blank after the column name must not reach the statement.
    m_rec.Fd(QStringLiteral("revi_pkey "), QStringLiteral("101"), tcTexto, 1, false);
    m_rec.Fd(QStringLiteral("revi_fechado"), false, tcBoolean, 0, false);
    m_rec.CreateSQL();
    EXPECT_EQ(m_rec.Sql(), QStringLiteral("INSERT INTO Revisao (revi_pkey, revi_fechado) VALUES "
                                          "('101', 0)"));
}

TEST_F(StatementBuilder, EndsAnUpdateWithoutWhereWithASpace) {
    m_rec.Edit(QStringLiteral("estudo"), QString());
    m_rec.Fd(QStringLiteral("estu_senha"), QStringLiteral("x'y"), 2, 1, false);
    m_rec.CreateSQL();
    // The text ends in a blank because the where clause is appended straight after it, here an
    // empty one.
    EXPECT_EQ(m_rec.Sql(), QStringLiteral("UPDATE estudo SET estu_senha= 'x''y' "));
}

TEST_F(StatementBuilder, KeepsColumnsInCallOrderBeforeTheWhere) {
    // The caller passes the clause with its own "where" word, and it is copied to the end
    // unchanged.
    m_rec.Edit(QStringLiteral("Setor"), QStringLiteral("where seto_pkey = '001'"));
    m_rec.Fd(QStringLiteral(" seto_desc"), QStringLiteral("Área"), 2, 1, false);
    m_rec.Fd(QStringLiteral("seto_ativo"), true, 1, 0, false);
    // The decimal comma is read by the locale, but the literal is written with a point and four
    // decimals: "1,5" becomes 1.5000.
    m_rec.Fd(QStringLiteral("seto_peso"), QStringLiteral("1,5"), 3, 0, false);
    m_rec.CreateSQL();
    EXPECT_EQ(m_rec.Sql(), QStringLiteral("UPDATE Setor SET seto_desc= 'Área', seto_ativo= 1, "
                                          "seto_peso= 1.5000 where seto_pkey = '001'"));
}

TEST_F(StatementBuilder, WritesTheLiteralOfEachKind) {
    struct Caso {
        const char* nome;
        QVariant valor;
        int tipo;
        int formato;
        bool forceEmptyToNull;
        QString esperado;
    };
    // Null replaces a text that is empty or made of spaces, and just when asked for. A null value
    // still becomes '' and a line break counts as content. Numbers written as text follow the
    // locale (2,5), while number columns use a point and four decimals (2.5000). Dates come out
    // month first between # signs, with midnight when no time is given. The raw kind is copied
    // without quotes.
    const std::vector<Caso> casos = {
        {"texto entre apostrofos", QStringLiteral(" a'b "), 2, 1, false, "' a''b '"},
        {"vazio com Null", QStringLiteral(""), 2, 1, true, "Null"},
        {"espacos com Null", QStringLiteral("   "), 2, 1, true, "Null"},
        {"vazio sem Null", QStringLiteral(""), 2, 1, false, "''"},
        {"espacos sem Null", QStringLiteral("   "), 2, 1, false, "'   '"},
        {"Null nao e branco", QVariant(), 2, 1, true, "''"},
        {"Null formato 1", QVariant(), 2, 1, false, "''"},
        {"quebra de linha nao e branco", QStringLiteral("\r\n"), 2, 1, true, "'\r\n'"},
        {"numero como texto no local", 2.5, 2, 1, false, "'2,5'"},
        {"booleano como texto", true, 2, 1, false, "'True'"},
        {"formato 2", QStringLiteral("a'b"), 2, 2, false, "a''b"},
        {"formato 2 Null", QVariant(), 2, 2, false, ""},
        {"outro formato", QStringLiteral("abc"), 2, 0, false, ""},
        {"bruto", QStringLiteral("seto_ordem + 1"), 0, 0, false, "seto_ordem + 1"},
        {"bruto Null", QVariant(), 0, 0, false, ""},
        {"booleano verdadeiro", true, 1, 0, false, "1"},
        {"booleano falso", false, 1, 0, false, "0"},
        {"booleano Null", QVariant(), 1, 0, false, "0"},
        {"booleano numero", -1, 1, 0, false, "1"},
        {"numero com virgula", QStringLiteral("1.234,56"), 3, 0, false, "1234.5600"},
        {"numero double", 2.5, 3, 0, false, "2.5000"},
        {"numero negativo", QStringLiteral("-3"), 3, 0, false, "-3.0000"},
        {"numero vazio", QStringLiteral(""), 3, 0, true, "0.0000"},
        {"numero Null", QVariant(), 3, 0, false, "0.0000"},
        {"data e hora", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), 4, 0, false,
         "#03/05/2024 14:07:09#"},
        {"so data", QDate(2024, 12, 1), 4, 0, false, "#12/01/2024 00:00:00#"},
        {"texto ISO", QStringLiteral("2024-03-05T14:07:09"), 4, 0, false, "#03/05/2024 14:07:09#"},
        {"texto do local", QStringLiteral("05/03/2024 14:07:09"), 4, 0, false,
         "#03/05/2024 14:07:09#"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Literal(c.valor, c.tipo, c.formato, c.forceEmptyToNull), c.esperado);
    }
}

TEST_F(StatementBuilder, ReplacesGetDateWithTheCurrentDateAndTime) {
    // The word is recognised in upper or lower case and with blanks around it.
    for (const QString& valor : {QStringLiteral("GetDate()"), QStringLiteral("getdate()"),
                                 QStringLiteral(" GETDATE() ")}) {
        SCOPED_TRACE(valor.toStdString());
        // The literal has whole seconds, so a time of 14:07:09.800 is written as 14:07:09 and
        // would seem to lie before the start. Moving the lower bound back one second allows for
        // that.
        const QDateTime antes = QDateTime::currentDateTime().addMSecs(-1000);
        const QString literal = Literal(valor, tcData, 0, false);
        const QDateTime depois = QDateTime::currentDateTime();
        ASSERT_TRUE(literal.startsWith(u'#') && literal.endsWith(u'#')) << literal.toStdString();
        // Drops the # at each end before parsing.
        const QDateTime lida =
            QDateTime::fromString(literal.mid(1, literal.size() - 2), "MM/dd/yyyy HH:mm:ss");
        ASSERT_TRUE(lida.isValid()) << literal.toStdString();
        EXPECT_GE(lida, antes);
        EXPECT_LE(lida, depois);
    }
}

TEST_F(StatementBuilder, RefusesANumberThatIsNoNumber) {
    // The text goes into the statement without quotes, so anything that is not a plain number must
    // be refused. That includes exponent notation such as 1e5, and a second decimal comma.
    for (const QString& valor :
         {QStringLiteral("1; DROP TABLE x"), QStringLiteral("abc"), QStringLiteral("1) OR (1=1"),
          QStringLiteral("1,2,3"), QStringLiteral("1e5")}) {
        SCOPED_TRACE(valor.toStdString());
        m_rec.AddNew(QStringLiteral("t"));
        m_rec.Fd(QStringLiteral("a"), 1, tcNumero, 0, false);
        EsperaErro([&] { m_rec.Fd(QStringLiteral("b"), valor, tcNumero, 0, false); }, -1000,
                   "JVKModelLib.Cls_record", kTipoInvalido);
        // The refused column never reaches the statement.
        m_rec.CreateSQL();
        // The column accepted before the refusal is kept, so the statement can still be finished.
        EXPECT_EQ(m_rec.Sql(), QStringLiteral("INSERT INTO t (a) VALUES (1.0000)"));
    }
}

TEST_F(StatementBuilder, RefusesADateThatIsNoDate) {
    // An empty or null date is refused, unlike an empty or null number, which becomes 0.0000.
    // GetDate() counts only as the whole text, not as part of an expression, and 31 February is
    // refused though its form is right.
    for (const QVariant& valor :
         {QVariant(QStringLiteral("x# OR 1=1 OR #")), QVariant(QStringLiteral("GetDate() + 1")),
          QVariant(QStringLiteral("31/02/2024")), QVariant(QStringLiteral("")), QVariant(),
          QVariant(42)}) {
        SCOPED_TRACE(valor.toString().toStdString());
        m_rec.AddNew(QStringLiteral("t"));
        EsperaErro([&] { m_rec.Fd(QStringLiteral("d"), valor, tcData, 0, false); }, -1000,
                   "JVKModelLib.Cls_record", kTipoInvalido);
    }
}

TEST_F(StatementBuilder, RefusesAColumnWithoutAStartedStatement) {
    // The builder is fresh here, with neither AddNew nor Edit called.
    EsperaErro([&] { m_rec.Fd(QStringLiteral("c"), 1, tcBruto, 0, false); }, -1001,
               "JVKModelLib.Cls_record", kSemInicio);
    // The started-statement check comes before the kind check.
    EsperaErro([&] { m_rec.Fd(QStringLiteral("c"), 1, 5, 0, false); }, -1001,
               "JVKModelLib.Cls_record", kSemInicio);

    m_rec.AddNew(QStringLiteral("t"));
    m_rec.Fd(QStringLiteral("c"), 1, tcBruto, 0, false);
    m_rec.CreateSQL();
    // CreateSQL ended the statement, so a further column is refused, while the finished text stays
    // readable.
    EsperaErro([&] { m_rec.Fd(QStringLiteral("c"), 1, tcBruto, 0, false); }, -1001,
               "JVKModelLib.Cls_record", kSemInicio);
    EXPECT_EQ(m_rec.Sql(), QStringLiteral("INSERT INTO t (c) VALUES (1)"));
}

TEST_F(StatementBuilder, RefusesAKindOutsideZeroToFour) {
    for (int tipo : {5, -1, -1000}) {
        SCOPED_TRACE(tipo);
        m_rec.AddNew(QStringLiteral("t"));
        EsperaErro([&] { m_rec.Fd(QStringLiteral("c"), 1, tipo, 1, false); }, -1000,
                   "JVKModelLib.Cls_record", kTipoInvalido);
    }
}

TEST_F(StatementBuilder, RefusesATextWithANulCharacter) {
    // The NUL is joined in as a QChar so that it sits inside the string, with text on both sides.
    // The quoted and the unquoted text format must both refuse it.
    const QString withNul = QStringLiteral("antes") + QChar(u'\0') + QStringLiteral("depois");
    for (int formato : {1, 2}) {
        SCOPED_TRACE(formato);
        m_rec.AddNew(QStringLiteral("t"));
        EsperaErro([&] { m_rec.Fd(QStringLiteral("c"), withNul, tcTexto, formato, false); }, -1000,
                   "JVKModelLib.Cls_record", kTipoInvalido);
    }
}

TEST_F(StatementBuilder, RefusesToFinishWithoutAStartedStatement) {
    // Number and text are the same as when Fd is refused, so the source string is what tells the
    // two calls apart.
    EsperaErro([&] { m_rec.CreateSQL(); }, -1001, "JVKMoldelLib.Cls_Error", kSemInicio);
    EXPECT_TRUE(m_rec.Sql().isEmpty());

    m_rec.AddNew(QStringLiteral("t"));
    m_rec.Fd(QStringLiteral("c"), 1, tcBruto, 0, false);
    m_rec.CreateSQL();
    // A second finish finds no statement and leaves the first one alone.
    EsperaErro([&] { m_rec.CreateSQL(); }, -1001, "JVKMoldelLib.Cls_Error", kSemInicio);
    EXPECT_EQ(m_rec.Sql(), QStringLiteral("INSERT INTO t (c) VALUES (1)"));
    EsperaErro([&] { m_rec.Fd(QStringLiteral("c"), 1, tcBruto, 0, false); }, -1001,
               "JVKModelLib.Cls_record", kSemInicio);
}

TEST_F(StatementBuilder, ANewStartDiscardsAnUnfinishedStatement) {
    m_rec.AddNew(QStringLiteral("a"));
    m_rec.Fd(QStringLiteral("x"), 1, tcBruto, 0, false);
    m_rec.CreateSQL();
    ASSERT_FALSE(m_rec.Sql().isEmpty());

    m_rec.AddNew(QStringLiteral("a"));
    // Starting a statement clears the earlier text at once, without waiting for CreateSQL.
    EXPECT_TRUE(m_rec.Sql().isEmpty());
    m_rec.Fd(QStringLiteral("y"), 2, tcBruto, 0, false);
    // Column y was added to a statement that was never finished. It must not turn up in the UPDATE
    // that replaces it.
    m_rec.Edit(QStringLiteral("b"), QStringLiteral("where b_pkey = '01'"));
    EXPECT_TRUE(m_rec.Sql().isEmpty());
    m_rec.Fd(QStringLiteral("z"), 3, tcBruto, 0, false);
    m_rec.CreateSQL();
    EXPECT_EQ(m_rec.Sql(), QStringLiteral("UPDATE b SET z= 3 where b_pkey = '01'"));

    m_rec.Edit(QStringLiteral("b"), QStringLiteral("where 1"));
    m_rec.Fd(QStringLiteral("z"), 4, tcBruto, 0, false);
    // The new start must drop the pending where clause along with the column, or the INSERT would
    // end in "where 1".
    m_rec.AddNew(QStringLiteral("c"));
    m_rec.Fd(QStringLiteral("w"), 5, tcBruto, 0, false);
    m_rec.CreateSQL();
    EXPECT_EQ(m_rec.Sql(), QStringLiteral("INSERT INTO c (w) VALUES (5)"));
}

TEST(NumberedError, GivesItsDescriptionInUtf8) {
    const RuntimeError e(-1000, QStringLiteral("s"), kTipoInvalido);
    // Read through the base class, as a general handler for std::exception would see it.
    const std::exception& base = e;
    // The accented letters are spelled as UTF-8 bytes. A hex escape runs on over following hex
    // digits, but each one here is followed by a backslash, a blank or a letter that is not a hex
    // digit.
    EXPECT_STREQ(base.what(),
                 "O tipo de dados informado ao m\xc3\xa9todo n\xc3\xa3o \xc3\xa9 v\xc3\xa1lido!");
}

} // namespace
