/*
 * Tests the cost rules and their storage without any window. The CustoValor tests read and write
 * amounts under a Brazilian and an American locale. The CustoAnalises tests save analysis headers
 * and PlanilhaCusto sheets in the models database, then read back keys, texts and totals. The
 * locale guard matters to both groups, because the same typed text is a different number under
 * another locale.
 */
#include "data/cls_Database.h"
#include "shell/cls_Zuv.h"
#include "team_cost/PlanilhaCusto.h"
#include "team_cost/mod_Custo.h"
#include "tests/data/LocaleGuard.h"
#include "tests/support/ZuvFixture.h"
#include "tests/team_cost/TextoVisto.h"

#include <cmath>

using namespace mod_Custo;

namespace {

TEST(CustoValor, ReadsAmountsOnlyAsTheUsersLocaleWritesNumbers) {
    struct Caso {
        const char* texto;
        bool aceito;
        double valor;
    };
    // "1.000" is a thousand in Brazil and one in the United States. A group separator must stand
    // before three digits, so "1.5" is refused in Brazil, as "1,5" is under the American locale.
    // Accepted values are rounded to four decimals (12,34567 gives 12.3457), blank text counts as
    // zero, and a currency sign is refused.
    const struct {
        QLocale locale;
        std::vector<Caso> casos;
    } tabelas[] = {
        {LocaleGuard::Brasil(),
         {{"1.000", true, 1000},
          {"1,5", true, 1.5},
          {"1.5", false, 0},
          {"12,34567", true, 12.3457},
          {"1.000,25", true, 1000.25},
          {"", true, 0},
          {"   ", true, 0},
          {"abc", false, 0},
          {"R$ 5,00", false, 0},
          {"-3", true, -3}}},
        {LocaleGuard::EstadosUnidos(),
         {{"1.000", true, 1},
          {"1,5", false, 0},
          {"1.5", true, 1.5},
          {"12.34567", true, 12.3457},
          {"1,000.25", true, 1000.25},
          {"", true, 0},
          {"abc", false, 0},
          {"$5.00", false, 0}}},
    };
    for (const auto& tabela : tabelas) {
        LocaleGuard guard(tabela.locale);
        for (const Caso& c : tabela.casos) {
            SCOPED_TRACE(tabela.locale.name().toStdString() + " \"" + c.texto + "\"");
            // Starts at a value no case expects, so a blank text passes only if LeValor really
            // writes the zero.
            double d = -99;
            EXPECT_EQ(LeValor(QString::fromUtf8(c.texto), d), c.aceito);
            if (c.aceito)
                EXPECT_DOUBLE_EQ(d, c.valor);
        }
    }
}

TEST(CustoValor, FormatsCurrencyAndPlainNumbersInTheUsersLocale) {
    struct Caso {
        QLocale locale;
        double valor;
        const char* moeda;
        const char* simples;
    };
    // The currency form rounds to two decimals and groups thousands. The plain form keeps four
    // decimals and has no grouping or trailing zeros: 12.3457 gives "R$ 12,35" and "12,3457".
    const Caso casos[] = {
        {LocaleGuard::Brasil(), 1700, "R$ 1.700,00", "1700"},
        {LocaleGuard::Brasil(), 12.3457, "R$ 12,35", "12,3457"},
        {LocaleGuard::Brasil(), 0, "R$ 0,00", "0"},
        {LocaleGuard::EstadosUnidos(), 1000.5, "$1,000.50", "1000.5"},
    };
    for (const Caso& c : casos) {
        LocaleGuard guard(c.locale);
        EXPECT_EQ(Visto(FormataMoeda(c.valor)), QString::fromUtf8(c.moeda));
        EXPECT_EQ(TextoValor(c.valor), QString::fromUtf8(c.simples));
        double d = 0;
        ASSERT_TRUE(LeValor(TextoValor(c.valor), d)) << "a loaded amount reads back";
        EXPECT_DOUBLE_EQ(d, c.valor);
    }
}

class CustoAnalises : public zk::test::ZuvFixture {
protected:
    cls_Database& Modelos() { return gZuv->Database; }
    // The empty key asks for a new analysis, and SalvaCabecalho puts the key it chose into sPkey.
    // The blanks around "Planta" let the list test see them trimmed.
    QString Nova(const char* empresa) {
        QString sPkey;
        EXPECT_TRUE(SalvaCabecalho(Modelos(), sPkey, {empresa, " Planta  ", ""}));
        return sPkey;
    }
    // Built before SetUp and destroyed after TearDown, so the whole test runs in Brazilian format.
    LocaleGuard guard{LocaleGuard::Brasil()};
};

TEST_F(CustoAnalises, KeysCountFromOneAndReuseADeletedHighestKeyWithoutItsItems) {
    EXPECT_EQ(Nova("A"), "0001");
    EXPECT_EQ(Nova("B"), "0002");
    // An item under '0002' with amounts in it: if the deletion left it behind, the next analysis
    // to get that key would start with a total above zero.
    ASSERT_TRUE(Modelos().sqlExec(QStringLiteral(
        "INSERT INTO custos_organizacao VALUES ('000201', '0002', '01', 'x', 5, 1)")));
    ASSERT_TRUE(ExcluiAnalise(Modelos(), QStringLiteral("0002")));
    EXPECT_EQ(Modelos().GetField("count(*)", "custos_organizacao", {}), "0");
    // The new key is one above the highest in the table. With '0002' gone the highest is '0001',
    // so '0002' is given out again.
    EXPECT_EQ(Nova("C"), "0002");
    EXPECT_DOUBLE_EQ(CustoTotal(Modelos(), QStringLiteral("0002")), 0);

    const QList<Analise> lista = CarregaAnalises(Modelos());
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista.first().texto, "0002 - C - Planta") << "newest first";
    EXPECT_EQ(lista.last().chave, "0001");
}

TEST_F(CustoAnalises, EditingKeepsTheKeyAndTheTextsAsTyped) {
    QString sPkey = Nova("A");
    CabecalhoAnalise cab{"D'Água", "Linha 2", "  "};
    // The key is already filled, so this save changes the existing row and must not number a new
    // one.
    ASSERT_TRUE(SalvaCabecalho(Modelos(), sPkey, cab));
    EXPECT_EQ(sPkey, "0001");
    CabecalhoAnalise lido;
    ASSERT_TRUE(LeCabecalho(Modelos(), sPkey, lido));
    EXPECT_EQ(lido.empresa, cab.empresa);
    EXPECT_EQ(lido.descricao, "  ");
}

TEST_F(CustoAnalises, RefusesATenThousandthAnalysis) {
    // A single row is enough, since the limit rests on the highest key and not on how many
    // analyses there are.
    ASSERT_TRUE(Modelos().sqlExec(QStringLiteral("INSERT INTO Custos VALUES ('9999','x','y','')")));
    QString sPkey;
    EXPECT_FALSE(SalvaCabecalho(Modelos(), sPkey, {"A", "B", ""}));
    EXPECT_EQ(ui.lastPrompt(),
              QString::fromUtf8("Não é permitido a inclusão de mais de 9999 Análises de Custo."));
    EXPECT_EQ(Modelos().GetField("count(*)", "Custos", {}), "1");
}

TEST_F(CustoAnalises, TotalEqualsTheTwoSavedSubTotals) {
    const QString sPkey = Nova("A");
    PlanilhaCusto pessoas(DefinicaoCustoPessoas());
    PlanilhaCusto organizacao(DefinicaoCustoOrganizacao());
    // A failed ASSERT inside a lambda leaves only the lambda; the test itself goes on with the
    // next line.
    auto digita = [](PlanilhaCusto& p, int r, int c, const char* t) {
        QString s = QString::fromUtf8(t);
        ASSERT_EQ(p.Altera(r, c, s), PlanilhaCusto::Resultado::Aceito);
    };
    for (int r = 1; r <= 2; ++r) {
        ASSERT_TRUE(pessoas.AddRow(true));
        ASSERT_TRUE(organizacao.AddRow(true));
    }
    // The people sheet makes 10 x 150 + 200 = 1700 in row 1 and 0.3333 in row 2. The organization
    // sheet has 1000 in row 1 and 12.3457 in row 2, rounded from the five decimals typed.
    digita(pessoas, 1, 2, "10");
    digita(pessoas, 1, 3, "150");
    digita(pessoas, 1, 5, "200");
    digita(pessoas, 2, 12, "0,3333");
    digita(organizacao, 1, 2, "1.000");
    digita(organizacao, 2, 3, "12,34567");
    ASSERT_TRUE(pessoas.SalvaCusto(Modelos(), sPkey));
    ASSERT_TRUE(organizacao.SalvaCusto(Modelos(), sPkey));
    // Compared with a tolerance, as the database and the sheets may add the binary fractions in a
    // different order.
    EXPECT_NEAR(CustoTotal(Modelos(), sPkey), pessoas.SubTotal() + organizacao.SubTotal(), 1e-9);
    EXPECT_NEAR(CustoTotal(Modelos(), sPkey), 1700.3333 + 1012.3457, 1e-9);
    // An item's key is the analysis key followed by the row in two digits, so '000102' is row 2 of
    // '0001'.
    EXPECT_EQ(Modelos().GetField("cuor_imposto", "custos_organizacao", "cuor_pkey = '000102'"),
              "12,3457");
}

} // namespace
