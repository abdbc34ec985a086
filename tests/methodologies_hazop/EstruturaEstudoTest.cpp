/*
 * Checks how a study's columns, guide banks, categories and risk matrix are stored, by writing
 * them through mod_Metodologia and reading the rows back with plain queries. Keys grow by joining
 * parts, so a column comes first, then its banks or categories, and a matrix cell last, once its
 * three categories exist. The matrix tests build on the column fixture and share the three column
 * keys. Refusals are seen twice, in the return value and in the messages recorded by ui, and row
 * counts then show that nothing was added.
 */
#include "data/cls_Database.h"
#include "methodologies/mod_Metodologia.h"
#include "tests/support/ZuvFixture.h"

#include <gtest/gtest.h>

namespace {

namespace mm = mod_Metodologia;

// Gives each test its own copy of the model file, so rows and numbering start afresh and tests can
// delete freely.
class StudyStructure : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        const QString path = CopyModel("zuv.cfg", "estrutura.zuv");
        ASSERT_FALSE(path.isEmpty());
        ASSERT_TRUE(db.OpenDB(path));
    }
    void TearDown() override {
        // Closed before the base fixture tears down, so the copied file is no longer held open by
        // this connection.
        db.CloseDB();
        ZuvFixture::TearDown();
    }

    QString Field(const QString& field, const QString& table, const QString& where,
                  const QVariantList& params = {}) {
        return db.GetField(field, table, where, params);
    }
    int Count(const QString& table, const QString& where = QString(),
              const QVariantList& params = {}) {
        return Field("count(*)", table, where, params).toInt();
    }
    QString Column(const QString& caption, const QString& type) {
        QString key;
        // EXPECT, because an ASSERT returns without a value and cannot be used in a function that
        // returns one. On failure the caller goes on with whatever key holds.
        EXPECT_TRUE(mm::SalvaColuna(db, caption, type, 2000, 0, key));
        return key;
    }

    cls_Database db;
};

TEST_F(StudyStructure, ColumnsTakeTheNextSequenceAndTwoLayoutRows) {
    // The key is the study's "1" followed by a two-digit sequence, so the first column is "101"
    // and the fifth "105". Two columns of one type still get separate keys.
    const struct {
        const char* caption;
        const char* type;
        int widthItems;
        int widthResults;
        const char* key;
    } cases[] = {
        {"Nº", "esco0001", 400, 400, "101"},
        {"Recomendações d'ação", "esco0007", 2000, 3500, "102"},
        {"", "esco0013", 0, 2000, "103"},
        {"Campo A", "esco0015", 2000, 0, "104"},
        {"Campo B", "esco0015", 2000, 0, "105"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QString key;
        ASSERT_TRUE(mm::SalvaColuna(db, c.caption, c.type, c.widthItems, c.widthResults, key));
        EXPECT_EQ(key, c.key);
        // mid(1) drops the study digit: "103" leaves "03", the stored sequence.
        EXPECT_EQ(Field("esco_sequen", "EstudoColuna", "esco_pkey = ?", {key}), key.mid(1));
        EXPECT_EQ(Field("esco_estu_Fkey", "EstudoColuna", "esco_pkey = ?", {key}), "1");
        EXPECT_EQ(mm::NomeColuna(db, key), QString::fromUtf8(c.caption));
        // An empty caption stays an empty text.
        EXPECT_EQ(Count("EstudoColuna", "esco_pkey = ? and esco_Descri is not null", {key}), 1);
        const struct {
            const char* sheet;
            int width;
        } layouts[] = {{"plan0001", c.widthItems}, {"plan0002", c.widthResults}};
        for (const auto& l : layouts) {
            // The layout key joins column and sheet, for example "101plan0001"; the same two parts
            // are also stored as separate foreign keys.
            const QString where = "esct_pkey = ? and esct_esco_fkey = ? and esct_tipo_fkey = ?";
            const QVariantList params{key + l.sheet, key, l.sheet};
            ASSERT_EQ(Count("EstudoColunaTamanhos", where, params), 1) << l.sheet;
            EXPECT_EQ(Field("esct_Width_Value", "EstudoColunaTamanhos", where, params).toInt(),
                      l.width);
            EXPECT_EQ(Field("esct_Height_Value", "EstudoColunaTamanhos", where, params).toInt(),
                      570);
        }
    }
    EXPECT_TRUE(mm::NomeColuna(db, QString()).isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(StudyStructure, RefusesThe100thColumnAndThe1000thGuideEntryWithAMessage) {
    // The bulk inserts and both refusals run inside one transaction, so the counts below also show
    // that a refusal keeps the rows written before it.
    ASSERT_TRUE(db.SetTransation(1));
    for (int i = 1; i <= 99; ++i)
        Column(QString("Coluna %1").arg(i), "esco0015");
    QString key = "x";
    EXPECT_FALSE(mm::SalvaColuna(db, "Coluna 100", "esco0015", 2000, 0, key));
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.lastPrompt().contains("99"));
    EXPECT_EQ(Count("EstudoColuna"), 99);
    // Two layout rows for each of the 99 columns. The refused column must not leave a layout
    // behind, which would make this 199 or 200.
    EXPECT_EQ(Count("EstudoColunaTamanhos"), 198);

    QString bank;
    ASSERT_TRUE(mm::SalvaGuia(db, "104", "1", "Banco de Causas", bank));
    // The bank key is the column key plus the guide type: "104" and "1" give "1041".
    EXPECT_EQ(bank, "1041");
    for (int i = 1; i <= 999; ++i)
        ASSERT_TRUE(mm::SalvaGuiaItem(db, bank, QString("Causa %1").arg(i)));
    // An entry key is the bank key plus a three-digit sequence: the tenth entry of "1041" is
    // "1041010". With three digits, 999 is the last number that fits.
    EXPECT_EQ(Field("guit_sequen", "GuiaItem", "guit_Pkey = ?", {"1041001"}), "001");
    EXPECT_EQ(Field("guit_Descri", "GuiaItem", "guit_Pkey = ?", {"1041010"}), "Causa 10");
    EXPECT_EQ(Field("guit_guia_fkey", "GuiaItem", "guit_Pkey = ?", {"1041999"}), "1041");
    // Drops the message of the refused column, so that the size of 1 below counts the entry's
    // refusal alone.
    ui.clear();
    EXPECT_FALSE(mm::SalvaGuiaItem(db, bank, "Causa 1000"));
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.lastPrompt().contains("999"));
    EXPECT_EQ(Count("GuiaItem"), 999);
    ASSERT_TRUE(db.SetTransation(2));
}

TEST_F(StudyStructure, NumbersEntriesWithinEachBankAndKeepTheirText) {
    const QString col = Column("Desvio", "esco0003");
    QString parameters, guideWords;
    ASSERT_TRUE(mm::SalvaGuia(db, col, "1", "Parametro", parameters));
    ASSERT_TRUE(mm::SalvaGuia(db, col, "2", "PalavraGuia", guideWords));
    // The entries alternate between the banks "1011" and "1012", so a sequence shared by both
    // would give the third one 003 instead of 002. " Mais " and "Mais" differ by their spaces
    // alone and must both be stored untrimmed.
    const struct {
        QString bank;
        const char* text;
        const char* key;
    } entries[] = {
        {parameters, "Pressão", "1011001"},
        {guideWords, " Mais ", "1012001"},
        {parameters, "Nível d'água", "1011002"},
        {guideWords, "Mais", "1012002"},
    };
    for (const auto& e : entries) {
        ASSERT_TRUE(mm::SalvaGuiaItem(db, e.bank, e.text));
        EXPECT_EQ(Field("guit_Descri", "GuiaItem", "guit_Pkey = ?", {e.key}), e.text) << e.key;
    }
    // A bank that does not exist is refused by the database, after its message.
    EXPECT_FALSE(mm::SalvaGuiaItem(db, QString(), "Sem banco"));
    EXPECT_EQ(Count("GuiaItem"), 4);
}

// A study with frequency, severity and risk columns, n categories each, and a matrix whose
// risk follows from the row and column.
class RiskMatrix : public StudyStructure {
protected:
    // The result stays within R1 to Rn, so it names a category that Build has saved. With n = 4,
    // F1 and S2 give 3 % 4 + 1, R4, while F4 and S4 wrap round to R1.
    static QString RiskOf(int f, int s, int n) { return QString("R%1").arg((f + s) % n + 1); }

    void Build(int n) {
        freq = Column("Frequência", "esco0010");
        seve = Column("Severidade", "esco0009");
        risk = Column("Risco", "esco0011");
        for (int i = 1; i <= n; ++i) {
            ASSERT_TRUE(mm::SalvaCategoria(db, freq, QString("F%1").arg(i), "Freq", "Desc"));
            ASSERT_TRUE(mm::SalvaCategoria(db, seve, QString("S%1").arg(i), "Sev", "Desc"));
            ASSERT_TRUE(mm::SalvaCategoria(db, risk, QString("R%1").arg(i), "Risco", "Desc"));
        }
        // Cells come after all categories, because SalvaMatrizRisco refuses a code that its column
        // does not have.
        for (int f = 1; f <= n; ++f)
            for (int s = 1; s <= n; ++s)
                ASSERT_TRUE(mm::SalvaMatrizRisco(db, freq, seve, risk, QString("F%1").arg(f),
                                                 QString("S%1").arg(s), RiskOf(f, s, n)));
    }

    // Column keys, filled by Build or by the test itself; they are empty until then.
    QString freq, seve, risk;
};

TEST_F(RiskMatrix, GivesTheRiskOfEveryCellOfA4By4AndAn8By8Matrix) {
    for (int n : {4, 8}) {
        SCOPED_TRACE(n);
        // Both sizes share one file. The count of 64 in the second pass holds only if the 16 cells
        // of the first went away with their columns.
        ASSERT_TRUE(db.sqlExec("delete from EstudoColuna"));
        ASSERT_TRUE(db.sqlExec("delete from EstudoColunaTamanhos"));
        Build(n);
        EXPECT_EQ(Count("MatrizRisco"), n * n);
        for (int f = 1; f <= n; ++f)
            for (int s = 1; s <= n; ++s) {
                // Starts with a value no cell has, so an output left unwritten cannot pass for an
                // answer.
                QString out = "x";
                EXPECT_TRUE(mm::RetornaRisco(db, freq, seve, QString("F%1").arg(f),
                                             QString("S%1").arg(s), out));
                EXPECT_EQ(out, RiskOf(f, s, n)) << f << "," << s;
            }
        // The cell key joins each column key with its code. With columns 101, 102 and 103 and n =
        // 4 it is "101F1102S2103R4".
        const QString cell = freq + "F1" + seve + "S2" + risk + RiskOf(1, 2, n);
        EXPECT_EQ(Count("MatrizRisco", "mari_Pkey = ?", {cell}), 1);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(RiskMatrix, AnswersNDOrEmptyForPairsWithoutACell) {
    Build(4);
    // "ND" on either side answers "ND", even beside a valid code; a pair without a cell answers an
    // empty text. Neither is an error, so the call still returns true and shows no message.
    const struct {
        const char* f;
        const char* s;
        const char* risk;
    } cases[] = {
        {"ND", "S2", "ND"}, {"F1", "ND", "ND"}, {"ND", "ND", "ND"}, {"F9", "S2", ""},
        {"F1", "S9", ""},   {"", "", ""},       {"S1", "F1", ""}, // codes of the wrong columns
        {"F1'", "S1", ""}, // an apostrophe is a text like any other
        {"nd", "S1", ""},  // "ND" is exact
    };
    for (const auto& c : cases) {
        QString out = "x";
        EXPECT_TRUE(mm::RetornaRisco(db, freq, seve, c.f, c.s, out)) << c.f << "/" << c.s;
        EXPECT_EQ(out, c.risk) << c.f << "/" << c.s;
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(RiskMatrix, LooksCodesUpWithinTheirOwnColumn) {
    // One code in all three columns: each head and cell resolves to the category of its column.
    freq = Column("Frequência", "esco0010");
    seve = Column("Severidade", "esco0009");
    risk = Column("Risco", "esco0011");
    // The frequency category is saved last, so a lookup by code alone that took the first "A"
    // would give the cell the wrong head.
    for (const QString& col : {risk, seve, freq})
        ASSERT_TRUE(mm::SalvaCategoria(db, col, "A", "Alta", ""));
    ASSERT_TRUE(mm::SalvaMatrizRisco(db, freq, seve, risk, "A", "A", "A"));
    // The empty condition reads the only row of the table, which holds while this test saves a
    // single cell.
    EXPECT_EQ(Field("mari_freq_coca_fkey", "MatrizRisco", ""), freq + "A");
    EXPECT_EQ(Field("mari_seve_coca_fkey", "MatrizRisco", ""), seve + "A");
    EXPECT_EQ(Field("mari_risc_coca_fkey", "MatrizRisco", ""), risk + "A");
    QString out;
    EXPECT_TRUE(mm::RetornaRisco(db, freq, seve, "A", "A", out));
    EXPECT_EQ(out, "A");
}

TEST_F(RiskMatrix, RefusesACellWhoseCodeIsNoCategoryOfItsColumn) {
    Build(2);
    // One wrong part is enough to refuse: a frequency beyond the two built, an unknown risk, a
    // risk code used as severity, and an empty risk.
    const struct {
        const char* f;
        const char* s;
        const char* r;
    } cases[] = {{"F3", "S1", "R1"}, {"F1", "S1", "R9"}, {"F1", "R1", "R1"}, {"F1", "S1", ""}};
    for (const auto& c : cases) {
        ui.clear();
        EXPECT_FALSE(mm::SalvaMatrizRisco(db, freq, seve, risk, c.f, c.s, c.r));
        EXPECT_EQ(ui.messages.size(), 1);
    }
    EXPECT_EQ(Count("MatrizRisco"), 4);
    // A code that finds no category must not end up as a cell with empty keys.
    EXPECT_EQ(Count("MatrizRisco", "mari_Pkey = '' or mari_freq_coca_fkey = ''"), 0);
}

} // namespace
