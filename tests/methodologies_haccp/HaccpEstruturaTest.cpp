/*
 * Checks how a HACCP study is laid down in its database and how a risk is read back from it. The
 * creation tests build a definition, let mod_HACCP write it, and count rows or look up keys in the
 * study's tables; they also refuse single writes to show that a failed creation leaves nothing
 * behind. The risk tests create a study first and then ask the methodology object for the risk of
 * a frequency and severity pair. Field keys, widths and hints are checked without a study.
 */
#include "tests/methodologies_haccp/HaccpStudy.h"
#include "tests/methodologies_hazop/ErrorWindows.h"

#include <gtest/gtest.h>

namespace {

namespace tc = TipoCampoHACCP;
using zk::test::HaccpStudy;

// The message expected in the last error window of a failed creation, whichever write was refused.
const char* const kCreationFailed = "Não foi possível criar o arquivo de estudos.";

class HaccpTiposCampo : public zk::test::ZuvFixture {};

TEST_F(HaccpTiposCampo, GivesKeysWidthsAndHintsOfTheSixteenFields) {
    const struct {
        int n;
        const char* chave;
        int itens, resultados;
        const char* dica;
    } cases[] = {
        {1, "esco0300", 400, 400, ""},
        {2, "esco0301", 2000, 1700, ""},
        {3, "esco0302", 2000, 0, "O Campo 'Perigo' possui guias atreladas"},
        {4, "esco0303", 2000, 0, ""},
        {5, "esco0304", 2000, 0, ""},
        {6, "esco0305", 2000, 0, ""},
        {7, "esco0306", 550, 550, "Para definir o PCC clique na célula ou no ícone correspondente"},
        {8, "esco0307", 2000, 3500, ""},
        {9, "esco0308", 550, 0, ""},
        {10, "esco0309", 550, 0, ""},
        {11, "esco0310", 550, 0, ""},
        {12, "esco0311", 2000, 0, ""},
        {13, "esco0312", 2000, 0, ""},
        {14, "esco0313", 0, 2000, ""},
        {15, "esco0314", 0, 1200, ""},
        {16, "esco0315", 2000, 0, ""},
    };
    cls_HACCP haccp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(haccp.RetornaPkeyTipoCampo(c.n), c.chave);
        EXPECT_EQ(cls_HACCP::RetornaLarguraPadrao(c.chave, 1), c.itens);
        EXPECT_EQ(cls_HACCP::RetornaLarguraPadrao(c.chave, 2), c.resultados);
        // Kinds other than 1 and 2 have no width, whatever the field.
        EXPECT_EQ(cls_HACCP::RetornaLarguraPadrao(c.chave, 3), 0);
        EXPECT_EQ(haccp.RetornaDescTipoCampo(c.chave), QString::fromUtf8(c.dica));
    }
    EXPECT_EQ(haccp.RetornaPkeyTipoCampo(0), "");
    EXPECT_EQ(haccp.RetornaPkeyTipoCampo(17), "");
    // A key of another methodology is a plain text column with no hint.
    EXPECT_EQ(haccp.RetornaDescTipoCampo("esco0003"), "");
    EXPECT_EQ(cls_HACCP::RetornaLarguraPadrao("esco0003", 1), 2000);
    EXPECT_EQ(tc::TipoDefaultGuias(1), "degu0030");
    EXPECT_EQ(tc::TipoDefaultGuias(4), "degu0033");
    EXPECT_EQ(tc::DescricaoGuia(2), "Banco de Perigos Físicos");
    EXPECT_EQ(tc::DescricaoGuia(5), "");
}

class HaccpCriaEstudo : public HaccpStudy {
protected:
    // Adds up the rows of the tables a creation writes, so zero means that none of them kept
    // anything.
    int DefinitionRows() {
        int n = 0;
        for (const char* table : {"Estudo", "Revisao", "EstudoColuna", "EstudoColunaTamanhos",
                                  "Guia", "GuiaItem", "ColunaCategorias", "MatrizRisco"})
            n += Count(table);
        return n;
    }
};

TEST_F(HaccpCriaEstudo, WritesColumnsBanksEntriesCategoriesAndMatrix) {
    ASSERT_TRUE(mod_HACCP::CriaEstudo(Definicao(TodosOsCampos()), true, true, true, 5));
    EXPECT_EQ(
        Count("Estudo", "estu_tipo_fkey = 'mtdo0005' and estu_empresa = ?", {"Laticínios d'Oeste"}),
        1);
    // The key joins the column's key and a sheet's key: "107" is field 7 and "plan0002" the
    // results sheet, where its width is 550. Field 14 has width 0 on the items sheet, "plan0001".
    EXPECT_EQ(Count("EstudoColuna"), 16);
    EXPECT_EQ(Field("esct_Width_Value", "EstudoColunaTamanhos", "esct_pkey = '107plan0002'"),
              "550");
    EXPECT_EQ(Field("esct_Width_Value", "EstudoColunaTamanhos", "esct_pkey = '114plan0001'"), "0");
    // The four banks hang on the hazard column "103", each entry numbered in its bank.
    EXPECT_EQ(Haccp().PkeyCampoPerigo(), "103");
    // Keys grow from the parent's: column "103" with bank 4 is "1034", and column "103", bank 2,
    // entry 001 is "1032001".
    EXPECT_EQ(Count("Guia", "guia_esco_fkey = '103'"), 4);
    EXPECT_EQ(Field("guia_descri", "Guia", "guia_pkey = '1034'"), "Banco de Outros Perigos");
    EXPECT_EQ(Field("guit_descri", "GuiaItem", "guit_pkey = '1032001'"), "Fragmentos de vidro");
    EXPECT_EQ(Field("guit_descri", "GuiaItem", "guit_pkey = '1034002'"), "Embalagem d'outro lote");
    EXPECT_EQ(Count("GuiaItem"), 6);
    // Frequency, severity and risk have four categories each, 12 in all, and the matrix has one
    // row for each of its 4 x 4 cells.
    EXPECT_EQ(Count("ColunaCategorias"), 12);
    EXPECT_EQ(Count("ColunaCategorias", "coca_esco_fkey = '109'"), 4);
    EXPECT_EQ(Count("MatrizRisco"), 16);
}

TEST_F(HaccpCriaEstudo, WritesBanksAndCategoriesOnlyWhereTheirColumnsAre) {
    const struct {
        const char* name;
        QList<int> tipos;
        bool bRisco;
        int bancos, entradas, categorias, matriz;
    } cases[] = {
        {"no hazard column",
         {tc::Numero, tc::Etapa, tc::Frequencia, tc::Severidade, tc::Risco},
         true,
         0,
         0,
         12,
         16},
        {"no risk column",
         {tc::Numero, tc::Perigo, tc::Frequencia, tc::Severidade},
         false,
         4,
         6,
         8,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case creates its own study, so the fixture is taken down and set up again to start
        // from a new file. The fixture must therefore bear being cycled within one test.
        TearDown();
        SetUp();
        ASSERT_TRUE(mod_HACCP::CriaEstudo(Definicao(c.tipos), true, true, c.bRisco, 5));
        EXPECT_EQ(Count("Guia"), c.bancos);
        EXPECT_EQ(Count("GuiaItem"), c.entradas);
        // Without the risk column only the frequency and severity categories remain, 4 + 4 = 8,
        // and no matrix is written.
        EXPECT_EQ(Count("ColunaCategorias"), c.categorias);
        EXPECT_EQ(Count("MatrizRisco"), c.matriz);
        // A bank written without a hazard column would hang on a blank key, which this rules out.
        EXPECT_EQ(Count("Guia", "trim(guia_esco_fkey) = '' or guia_esco_fkey is null"), 0);
    }
}

TEST_F(HaccpCriaEstudo, AFailureAnywhereLeavesNoStudyRow) {
    const struct {
        const char* name;
        const char* trigger; // refuses one write
        bool semCategoria;
        int errorWindows;
    } cases[] = {
        {"column", "BEFORE INSERT ON EstudoColuna WHEN NEW.esco_sequen = '05'", false, 1},
        {"hazard bank", "BEFORE INSERT ON Guia WHEN NEW.guia_sequen = '3'", false, 2},
        {"guide entry", "BEFORE INSERT ON GuiaItem WHEN NEW.guit_Descri = 'Fragmentos de vidro'",
         false, 1},
        {"category", "BEFORE INSERT ON ColunaCategorias WHEN NEW.coca_cate = 'S3'", false, 1},
        {"matrix cell", "BEFORE INSERT ON MatrizRisco WHEN NEW.mari_Pkey LIKE '%F4%S4%'", false, 1},
        {"matrix code without a category", nullptr, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Clears what the window recorder holds from the case before, so that only this case's
        // error windows are counted.
        ui.clear();
        // The trigger aborts the one insert that matches its condition and lets the others
        // through, so the failure strikes at a chosen point. Being temporary, it belongs to this
        // connection and is not stored in the study file.
        if (c.trigger)
            ASSERT_TRUE(Db().sqlExec(QString("CREATE TEMP TRIGGER recusa %1 BEGIN "
                                             "SELECT RAISE(ABORT, 'recusado'); END")
                                         .arg(c.trigger)));
        DefinicaoEstudo def = Definicao(TodosOsCampos());
        if (c.semCategoria)
            def.matrizRiscos[3][3] = "R9";
        QStringList errors;
        // Must be in place before the creation, which raises its error windows while it runs.
        zk::test::RecordErrorWindows(ui, errors);
        EXPECT_FALSE(mod_HACCP::CriaEstudo(def, true, true, true, 5));
        // Even when the refused write is a late one, such as a matrix cell, the rows written
        // before it must be gone.
        EXPECT_EQ(DefinitionRows(), 0);
        // Asserted rather than expected, since reading the last error of an empty list would be
        // invalid. A refused bank shows a window of its own before the general one.
        ASSERT_EQ(errors.size(), c.errorWindows);
        EXPECT_EQ(errors.last(), kCreationFailed);
    }
}

class HaccpRisco : public HaccpStudy {};

TEST_F(HaccpRisco, AnswersEveryCellOfTheMatrixAndNotDefined) {
    // Runs at two sizes, so 16 and then 64 pairs are compared with the expected risk.
    for (int n : {4, 8}) {
        SCOPED_TRACE(n);
        TearDown();
        SetUp();
        ASSERT_TRUE(mod_HACCP::CriaEstudo(Definicao(TodosOsCampos(), n), true, true, true, 5));
        gEstudo->Estudo_HACCP = std::make_shared<cls_HACCP>(); // as an opened study has it
        QString risco;
        for (int f = 1; f <= n; ++f)
            for (int s = 1; s <= n; ++s) {
                EXPECT_TRUE(Haccp().RetornaRisco(QStringLiteral("F%1").arg(f),
                                                 QStringLiteral("S%1").arg(s), risco));
                EXPECT_EQ(risco, zk::test::RiscoHaccp(f, s, n)) << f << ' ' << s;
            }
        // One "ND" is enough to make the risk "ND", even when the other code is empty.
        for (const auto& [freq, sev] : {std::pair{"ND", "S1"}, {"F2", "ND"}, {"ND", ""}}) {
            EXPECT_TRUE(Haccp().RetornaRisco(freq, sev, risco));
            EXPECT_EQ(risco, "ND");
        }
        // Only "ND" itself is not defined; an unknown pair has no risk.
        Haccp().RetornaRisco("nd", "S1", risco);
        // The variable still held "ND" from the loop above, so an empty text shows that a failed
        // lookup clears the caller's value.
        EXPECT_EQ(risco, "");
        Haccp().RetornaRisco("F1", "", risco);
        EXPECT_EQ(risco, "");
        Haccp().RetornaRisco("F9", "S1", risco);
        EXPECT_EQ(risco, "");
    }
}

TEST_F(HaccpRisco, ResolvesACodeSharedByTwoGridsInItsOwnColumn) {
    DefinicaoEstudo def = Definicao(TodosOsCampos(), 2);
    // The same code "X" typed as a frequency and as a severity.
    def.categorias[1] = {{"X", "", ""}, {"F2", "", ""}};
    // List 1 holds the frequencies and list 2 the severities, so "X" is a valid code in both.
    def.categorias[2] = {{"S1", "", ""}, {"X", "", ""}};
    def.matrizFrequencias = {"X", "F2"};
    def.matrizSeveridades = {"S1", "X"};
    // Rows follow the frequencies and columns the severities: X with S1 is R1, X with X is R2.
    def.matrizRiscos = {{"R1", "R2"}, {"R2", "R1"}};
    ASSERT_TRUE(mod_HACCP::CriaEstudo(def, true, true, true, 5));
    // The column key in front keeps the two codes apart: "109X" is the frequency and "110X" the
    // severity.
    EXPECT_EQ(Field("mari_freq_coca_fkey", "MatrizRisco", "mari_seve_coca_fkey = '110X'"), "109X");
    QString risco;
    const struct {
        const char* f;
        const char* s;
        const char* r;
    } cases[] = {{"X", "S1", "R1"}, {"X", "X", "R2"}, {"F2", "S1", "R2"}, {"F2", "X", "R1"}};
    // If a code were resolved in the wrong column, X with X or a mixed pair would miss its cell or
    // take another cell's risk.
    for (const auto& c : cases) {
        Haccp().RetornaRisco(c.f, c.s, risco);
        EXPECT_EQ(risco, c.r) << c.f << ' ' << c.s;
    }
}

} // namespace
