// The study columns, guide banks, categories and risk lookup of an FMEA study.
#include "methodologies/fmea/mod_FMEA.h"
#include "tests/methodologies_fmea/FmeaStudy.h"

#include <gtest/gtest.h>

namespace {

using zk::test::FmeaStudy;

using FmeaStudyColumns = FmeaStudy;

// Column keys come from the order of the SalvaCampos calls: the first gives 101, the twelfth 112.
// A case inserted in the middle would therefore shift the keys of those after it, and the accessor
// checks at the end with them.
TEST_F(FmeaStudyColumns, KeysColumnsBySequenceWithBothLayoutRowsAndKeepsTheKeyedOnes) {
    const struct {
        const char* tipo;
        const char* chave;
        int itens;
        int resultados;
    } cases[] = {
        {"esco0200", "101", 400, 400},   {"esco0201", "102", 2000, 1700},
        {"esco0204", "103", 2000, 0},    {"esco0205", "104", 750, 0},
        {"esco0207", "105", 2000, 0},    {"esco0209", "106", 550, 0},
        {"esco0210", "107", 550, 0},     {"esco0211", "108", 550, 0},
        {"esco0213", "109", 2000, 3500}, {"esco0215", "110", 0, 2000},
        {"esco0216", "111", 0, 1200},    {"esco0217", "112", 2000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipo);
        ASSERT_TRUE(Fmea().SalvaCampos(QString("Coluna ") + c.tipo, c.tipo));
        // The key is the study's 1 followed by the two-digit sequence, so "104" must hold the
        // sequence "04".
        EXPECT_EQ(Field("esco_sequen", "EstudoColuna", "esco_pkey = ?", {c.chave}),
                  QString(c.chave).mid(1));
        EXPECT_EQ(Field("esco_tipo_fkey", "EstudoColuna", "esco_pkey = ?", {c.chave}), c.tipo);
        // Each column has one size row per layout, keyed by column and layout, as in
        // "101plan0001". A width of 0 is still written as a row, and the height is 570 throughout.
        for (const auto& [planilha, largura] :
             {std::pair{"plan0001", c.itens}, std::pair{"plan0002", c.resultados}}) {
            const QString linha = QString(c.chave) + planilha;
            EXPECT_EQ(
                Field("esct_Width_Value", "EstudoColunaTamanhos", "esct_pkey = ?", {linha}).toInt(),
                largura)
                << planilha;
            EXPECT_EQ(Field("esct_Height_Value", "EstudoColunaTamanhos", "esct_pkey = ?", {linha})
                          .toInt(),
                      570);
        }
    }
    // These keys are kept by the object whose SalvaCampos wrote the columns.
    EXPECT_EQ(Fmea().PkeyCampoModosDeFalha(), "103");
    EXPECT_EQ(Fmea().PkeyCampoCategoriaFalha(), "104");
    EXPECT_EQ(Fmea().PkeyCampoEventosConsequencias(), "105");
    EXPECT_EQ(Fmea().PkeyCampoSeveridade(), "106");
    EXPECT_EQ(Fmea().PkeyCampoFrequencia(), "107");
    EXPECT_EQ(Fmea().PkeyCampoRisco(), "108");
    // The open study answers by field number whatever object asks.
    cls_FMEA outro;
    EXPECT_EQ(outro.RetornaPkeyCampo(6), "104");
    EXPECT_EQ(outro.RetornaNomeCampo(6), "Coluna esco0205");
    // No column was saved under field number 3, so the answer is empty.
    EXPECT_EQ(outro.RetornaPkeyCampo(3), "");
    // Unlike the lookup by number, this accessor has only what its own object kept, and outro has
    // written no column.
    EXPECT_EQ(outro.PkeyCampoFrequencia(), "");
}

using FmeaGuideBanks = FmeaStudy;

// A bank's key is its column's key followed by 1. In the first case esco0204 is the second column
// saved, key 102, so its bank is 1021; in the second case esco0207 takes that place and the events
// bank gets 1021 instead.
TEST_F(FmeaGuideBanks, CreatesBanksOnlyForTheColumnsPresent) {
    const struct {
        const char* name;
        QStringList tipos;
        QStringList bancos; // guia_descri of the banks made, by key
    } cases[] = {
        {"all three",
         {"esco0200", "esco0204", "esco0205", "esco0207"},
         {"1021:Modos de Falha", "1031:Categoria da Falha",
          "1041:Banco de Eventos / Efeitos / Conseqüências"}},
        {"events only",
         {"esco0200", "esco0207"},
         {"1021:Banco de Eventos / Efeitos / Conseqüências"}},
        {"none", {"esco0200", "esco0201"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (const QString& tipo : c.tipos)
            ASSERT_TRUE(Fmea().SalvaCampos(tipo, tipo));
        ASSERT_TRUE(Fmea().CriaGuias());
        QStringList bancos;
        Recordset rst;
        if (Db().OpenRst(rst, "select * from Guia order by guia_pkey"))
            for (; !rst->eof(); rst->moveNext())
                bancos << rst->value("guia_pkey").toString() + ':' +
                              rst->value("guia_descri").toString();
        EXPECT_EQ(bancos, c.bancos);
        // The kept bank key is empty exactly when its column was not saved, which is how later
        // steps can tell that there is no bank.
        EXPECT_EQ(Fmea().PkeyGuiaModosDeFalha().isEmpty(), !c.tipos.contains("esco0204"));
        EXPECT_EQ(Fmea().PkeyGuiaCategoriaFalha().isEmpty(), !c.tipos.contains("esco0205"));
    }
}

// The three columns get the keys 101, 102 and 103, so the failure categories hang on 102 and the
// events bank is 1031.
TEST_F(FmeaGuideBanks, NumbersEventsEntriesAndWritesFailureCategoriesWithoutDenomination) {
    for (const char* tipo : {"esco0200", "esco0205", "esco0207"})
        ASSERT_TRUE(Fmea().SalvaCampos(tipo, tipo));
    ASSERT_TRUE(Fmea().CriaGuias());
    cls_FMEA aberto; // an object of the open study, not the one that wrote the columns
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(aberto.SalvaGuiaItem(QString("Efeito d'%1").arg(i), 1));
    // An entry's key is the bank's key and a three-digit number: the first is 1031 + 001 and the
    // tenth 1031 + 010, so the padding holds past nine.
    EXPECT_EQ(Field("guit_Descri", "GuiaItem", "guit_pkey = '1031001'"), "Efeito d'1");
    EXPECT_EQ(Field("guit_Descri", "GuiaItem", "guit_pkey = '1031010'"), "Efeito d'10");
    // Kind 1 is the events bank; an entry for another kind is refused.
    EXPECT_FALSE(aberto.SalvaGuiaItem("Outro banco", 2));

    // The code is stored as given, spaces included, so the key is "102" followed by " C1 ".
    ASSERT_TRUE(Fmea().SalvaCategorias(" C1 ", "", "Falha total", 4));
    EXPECT_EQ(Field("coca_esco_fkey", "ColunaCategorias", "coca_pkey = '102 C1 '"), "102");
    EXPECT_EQ(Field("coca_deno", "ColunaCategorias", "coca_pkey = '102 C1 '"), "");
    // A kind whose column the study lacks writes nothing, never a row with an empty key.
    EXPECT_FALSE(Fmea().SalvaCategorias("F1", "Remota", "", 1));
    EXPECT_EQ(Count("ColunaCategorias"), 1);
}

TEST_F(FmeaGuideBanks, EventsEntriesNeedTheEventsColumn) {
    ASSERT_TRUE(Fmea().SalvaCampos("Nº", "esco0200"));
    ASSERT_TRUE(Fmea().CriaGuias());
    // The guides were created without error, but no events bank came of it, so the entry has
    // nowhere to go and must be refused.
    EXPECT_FALSE(Fmea().SalvaGuiaItem("Sem banco", 1));
    EXPECT_EQ(Count("GuiaItem"), 0);
}

// A study with frequency, severity and risk columns and an n x n matrix whose cell (f, s) holds
// R((f * s) % n + 1).
class FmeaRisk : public FmeaStudy {
protected:
    // Returns void because the ASSERT macros can only be used in such a function.
    void Cria(int n) {
        DefinicaoEstudo def =
            zk::test::DefinicaoFmea({"esco0200", "esco0209", "esco0210", "esco0211"});
        // The codes must be listed as categories as well as matrix headings, since each cell is
        // stored against its categories.
        for (int i = 1; i <= n; ++i) {
            def.categorias[1].append({QString("F%1").arg(i), "", ""});
            def.categorias[2].append({QString("S%1").arg(i), "", ""});
            def.categorias[3].append({QString("R%1").arg(i), "", ""});
            def.matrizFrequencias << QString("F%1").arg(i);
            def.matrizSeveridades << QString("S%1").arg(i);
        }
        // The outer list runs by frequency and the inner one by severity; swapping them would
        // change what a row of the matrix means.
        for (int f = 1; f <= n; ++f) {
            QStringList linha;
            for (int s = 1; s <= n; ++s)
                linha << Risco(f, s, n);
            def.matrizRiscos << linha;
        }
        ASSERT_TRUE(mod_FMEA::CriaEstudo(def, true, true, true, 4));
        ASSERT_EQ(Count("MatrizRisco"), n * n);
    }
    // With n = 4, cell (2, 3) gives 6 % 4 + 1 = 3, so R3; with n = 8, cell (3, 3) gives 9 % 8 + 1
    // = 2, so R2. The result stays within R1 to Rn, so it is always a listed risk. Cria and the
    // test share this function to agree on each cell.
    static QString Risco(int f, int s, int n) { return QString("R%1").arg((f * s) % n + 1); }
};

TEST_F(FmeaRisk, AnswersEveryCellOfTheMatrix) {
    for (int n : {4, 8}) {
        SCOPED_TRACE(n);
        TearDown();
        SetUp();
        Cria(n);
        cls_FMEA aberto;
        for (int f = 1; f <= n; ++f)
            for (int s = 1; s <= n; ++s) {
                // A leftover value the call must overwrite, so that an answer never written shows
                // up as a mismatch.
                QString risco = "velho";
                EXPECT_TRUE(
                    aberto.RetornaRisco(QString("F%1").arg(f), QString("S%1").arg(s), risco));
                EXPECT_EQ(risco, Risco(f, s, n)) << f << ',' << s;
            }
    }
}

// ND in either position gives ND, in capitals only: "nd" is taken as an unknown code. An unknown
// code must empty the text and not leave the previous risk standing, which is why each case starts
// from "velho".
TEST_F(FmeaRisk, AnswersNDAndLeavesUnknownCodesEmpty) {
    Cria(4);
    const struct {
        const char* frequencia;
        const char* severidade;
        const char* risco;
    } cases[] = {
        {"ND", "S1", "ND"},
        {"F2", "ND", "ND"},
        {"ND", "ND", "ND"},
        {"nd", "S1", ""},
        {"F1", "nd", ""},
        {"F9", "S1", ""},
        // Each code is looked up in its own column.
        {"S1", "F1", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.frequencia) + '/' + c.severidade);
        QString risco = "velho";
        Fmea().RetornaRisco(c.frequencia, c.severidade, risco);
        EXPECT_EQ(risco, c.risco);
    }
}

} // namespace
