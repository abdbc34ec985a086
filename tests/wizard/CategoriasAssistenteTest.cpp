/*
 * Checks how the wizard settles its risk categories, from the ticked fields to the suggested
 * matrix. VerificaCamposParaMatriz sets the flags for frequency, severity and risk;
 * ConsultaSugestoes turns such flags into a query, and CategoriasSugeridas into one list for each
 * kind. Lists of that type are grown by CategoriasFlex and cut by LimitaCategorias to a count that
 * VerificaQtdCategorias accepts, and MatrizSugerida fills a matrix from the risk codes. Only the
 * last test reads the database.
 */
#include "wizard/CategoriasAssistente.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "tests/support/ZuvFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace mod_CategoriasAssistente;

QStringList CodigosDe(const ListaCategorias& lista) {
    QStringList c;
    for (const Categoria& cat : lista)
        c << cat.codigo;
    return c;
}

TEST(WizardCategories, TellsTheKindsInUseFromTheTickedFieldsOfEachMethodology) {
    struct Caso {
        int metodologia;
        QList<CampoMarcado> campos;
        bool f, s, r;
    };
    // Each methodology knows only its own field types: under code 3, esco0106 and esco0108 set
    // frequency and risk, while under code 2 esco0106 sets nothing. The match is exact, so
    // "ESCO0010" is not found, and a field that is not ticked counts as absent. Codes 7 and 9 set
    // no flag even for types that code 2 recognises.
    const Caso casos[] = {
        {2, {{"esco0010", true}, {"esco0009", true}, {"esco0011", true}}, true, true, true},
        {1, {{"esco0010", true}, {"esco0009", false}, {"esco0011", false}}, true, false, false},
        {2, {{"ESCO0010", true}, {"esco0106", true}}, false, false, false},
        {3, {{"esco0106", true}, {"esco0108", true}}, true, false, true},
        {4, {{"esco0209", true}}, false, true, false},
        {5, {{"esco0310", true}}, false, false, true},
        {6, {{"esco0405", true}, {"esco0406", true}}, true, true, false},
        {7, {{"esco0010", true}, {"esco0009", true}}, false, false, false},
        {9, {{"esco0010", true}}, false, false, false},
    };
    for (const Caso& c : casos) {
        FlagsCategorias flags;
        VerificaCamposParaMatriz(c.metodologia, c.campos, flags);
        EXPECT_EQ(flags.bFrequencia, c.f) << c.metodologia;
        EXPECT_EQ(flags.bSeveridade, c.s) << c.metodologia;
        EXPECT_EQ(flags.bRisco, c.r) << c.metodologia;
    }
    // A flag already set stays set.
    FlagsCategorias ja{true, false, false};
    // Nothing is cleared even when no field is given. A caller that wants an answer for the
    // present fields alone has to pass fresh flags, as the loop above does.
    VerificaCamposParaMatriz(2, {}, ja);
    EXPECT_TRUE(ja.bFrequencia);
}

TEST(WizardCategories, BuildsTheSuggestionQueryOfTheKindsInUse) {
    struct Caso {
        FlagsCategorias flags;
        bool falha;
        const char* consulta;
    };
    // The query is compared letter by letter, double blanks included. falha adds the 'fa' kind,
    // joined with OR only when another kind stands before it. With no kind in use the result is
    // empty, since a query without a condition would bring every suggestion.
    const Caso casos[] = {
        {{true, true, true},
         false,
         "select * from DefaultCategorias  where deca_colun = 'fr' or deca_colun = 'se'  or "
         "deca_colun = 'ri' order by deca_colun,deca_cate "},
        {{true, false, false},
         false,
         "select * from DefaultCategorias  where deca_colun = 'fr' order by deca_colun,deca_cate "},
        {{false, false, false},
         true,
         "select * from DefaultCategorias  where  deca_colun = 'fa' order by "
         "deca_colun,deca_cate "},
        {{false, true, false},
         true,
         "select * from DefaultCategorias  where  deca_colun = 'se'  OR deca_colun = 'fa' order by "
         "deca_colun,deca_cate "},
        {{false, false, false}, false, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ConsultaSugestoes(c.flags, c.falha), QString::fromUtf8(c.consulta));
}

TEST(WizardCategories, GrowsAndTrimsTheCategoryListsToTheCount) {
    ListaCategorias lista{{"F1", "Remota", "a"}, {"F2", "Improvável", "b"}};
    // The letter may come in lower case; the codes are made in upper case. Two rows exist, so only
    // positions 3 and 4 are added, each with its number as code and no other text.
    CategoriasFlex(lista, "f", 4);
    EXPECT_EQ(CodigosDe(lista), QStringList({"F1", "F2", "F3", "F4"}));
    EXPECT_EQ(lista[0].denominacao, "Remota") << "rows that existed are not touched";
    EXPECT_TRUE(lista[3].denominacao.isEmpty());
    CategoriasFlex(lista, "S", 3); // never removes
    EXPECT_EQ(lista.size(), 4);
    // Shortening is a separate step: it drops rows from the end, here F4.
    LimitaCategorias(lista, 3);
    EXPECT_EQ(CodigosDe(lista), QStringList({"F1", "F2", "F3"}));
    ListaCategorias outra;
    CategoriasFlex(outra, "X", 2);
    // A letter with no codes of its own still gives the rows asked for, but with blank codes.
    EXPECT_EQ(CodigosDe(outra), QStringList({"", ""}));

    // Lowered to three and raised again: the fourth suggestion comes back, a fifth is new.
    const ListaCategorias sugestoes{{"F1", "Remota", "a"},
                                    {"F2", "Improvável", "b"},
                                    {"F3", "Provável", "c"},
                                    {"F4", "Frequente", "d"}};
    // Three rows exist, so positions 4 and 5 are added. The fourth is taken whole from the
    // suggestions; the fifth lies past their end and gets just its code F5.
    CategoriasFlex(lista, "F", 5, sugestoes);
    EXPECT_EQ(CodigosDe(lista), QStringList({"F1", "F2", "F3", "F4", "F5"}));
    EXPECT_EQ(lista[3].denominacao, "Frequente");
    EXPECT_TRUE(lista[4].denominacao.isEmpty());
    EXPECT_EQ(lista[1].denominacao, "Improvável") << "rows that existed are not touched";
}

TEST(WizardCategories, AcceptsOnlyACountFromThreeToEight) {
    struct Caso {
        const char* texto;
        int n;
        const char* falta;
    };
    // Both limits, 3 and 8, are accepted. On a refusal n is 0 and falta tells a number outside the
    // limits from a text that is no number, which includes an empty one and blanks.
    const Caso casos[] = {
        {"3", 3, ""},
        {"8", 8, ""},
        {"4", 4, ""},
        {"2", 0, "Limites de Categorias ultrapassados."},
        {"9", 0, "Limites de Categorias ultrapassados."},
        {"", 0, "Quantidade de Categorias inválida"},
        {" ", 0, "Quantidade de Categorias inválida"},
        {"x", 0, "Quantidade de Categorias inválida"},
    };
    for (const Caso& c : casos) {
        const QtdCategorias q = VerificaQtdCategorias(QString::fromUtf8(c.texto));
        EXPECT_EQ(q.n, c.n) << c.texto;
        EXPECT_EQ(q.falta, QString::fromUtf8(c.falta)) << c.texto;
    }
}

TEST(WizardCategories, SuggestsTheMatrixWithTheRiskListsOwnCodesByPosition) {
    // The 4 by 4 pattern holds positions in the risk list, not codes. Its first row is 1, 1, 1, 2,
    // so the list B, M, A, X gives B, B, B, M. Its third row is 1, 2, 3, 4, which with only two
    // codes leaves the last two cells blank.
    const QList<QStringList> usual = MatrizSugerida(4, 4, {"R1", "R2", "R3", "R4"});
    const QList<QStringList> esperada{{"R1", "R1", "R1", "R2"},
                                      {"R1", "R2", "R2", "R3"},
                                      {"R1", "R2", "R3", "R4"},
                                      {"R2", "R3", "R4", "R4"}};
    EXPECT_EQ(usual, esperada);
    const QList<QStringList> proprios = MatrizSugerida(4, 4, {"B", "M", "A", "X"});
    EXPECT_EQ(proprios[0], QStringList({"B", "B", "B", "M"}));
    EXPECT_EQ(proprios[3], QStringList({"M", "A", "X", "X"}));
    // A position the risk list lacks stays blank; other sizes start blank.
    EXPECT_EQ(MatrizSugerida(4, 4, {"R1", "R2"})[2], QStringList({"R1", "R2", "", ""}));
    const QList<QStringList> tres = MatrizSugerida(3, 3, {"R1", "R2", "R3"});
    ASSERT_EQ(tres.size(), 3);
    for (const QStringList& linha : tres)
        EXPECT_EQ(linha, QStringList({"", "", ""}));
}

class WizardSuggestions : public zk::test::ZuvFixture {};

TEST_F(WizardSuggestions, ReadsTheShippedSuggestionsInCodeOrderAndNullsAsEmptyTexts) {
    // The result maps the short name of a kind, such as "fr", to its categories.
    auto s = CategoriasSugeridas({true, true, true}, false);
    EXPECT_EQ(CodigosDe(s.value("fr")), QStringList({"F1", "F2", "F3", "F4"}));
    EXPECT_EQ(CodigosDe(s.value("se")), QStringList({"S1", "S2", "S3", "S4"}));
    EXPECT_EQ(CodigosDe(s.value("ri")), QStringList({"R1", "R2", "R3", "R4"}));
    EXPECT_EQ(s.value("fr").first().denominacao, "Remota");

    cls_Database& db = *ModelsDatabase();
    // Only key, kind and code are given, so the name and description of these rows are null. F0
    // sorts before the four shipped frequencies and becomes the first of five.
    ASSERT_TRUE(
        db.sqlExec("insert into DefaultCategorias (deca_pkey, deca_colun, deca_cate) "
                   "values ('frF0', 'fr', 'F0'), ('faC0', 'fa', 'C0'), ('xxX', 'xx', 'X')"));
    s = CategoriasSugeridas({true, false, false}, true);
    // Severity and risk were not asked for, and the 'xx' row belongs to no kind the query names,
    // so neither brings a key. The 'fa' list comes from the second argument.
    EXPECT_EQ(s.keys(), QStringList({"fa", "fr"}));
    ASSERT_EQ(s.value("fr").size(), 5);
    EXPECT_EQ(s.value("fr").first().codigo, "F0");
    EXPECT_EQ(s.value("fr").first().denominacao, "");
    EXPECT_EQ(s.value("fr").first().descricao, "");
    // No kind in use means an empty query, and so no lists at all.
    EXPECT_TRUE(CategoriasSugeridas({}, false).isEmpty());
}

} // namespace
