/*
 * Creates HAZOP studies from a definition built in memory and counts the rows each table receives.
 * The definition carries fields, guide texts, categories and a risk matrix, and CriaEstudo writes
 * only the parts that the ticked columns and the three flags call for. The failure cases stop the
 * writing at different points and require the study file to stay byte for byte the same. Rounds
 * inside one test call TearDown and SetUp themselves to start from a new study.
 */
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/hazop/mod_Hazop.h"
#include "tests/methodologies_hazop/DefinicaoHazop.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/methodologies_hazop/HazopStudy.h"

#include <gtest/gtest.h>

namespace {

using zk::test::HazopStudy;

const char* const kCreationFailed = "Não foi possível criar o arquivo de estudos.";

QString Code(char kind, int n) {
    return QString("%1%2").arg(kind).arg(n);
}
// A predictable matrix whose result stays within 1 to n: with n = 4, F2 and S3 give 6 % 4 + 1 =
// R3, and F4 with S4 gives 16 % 4 + 1 = R1.
QString RiskOf(int f, int s, int n) {
    return Code('R', (f * s) % n + 1);
}

// Every HAZOP field in the wizard's order; the ticked ones become columns.
DefinicaoEstudo Definition(const QStringList& ticked, int n = 4) {
    DefinicaoEstudo def = zk::test::DefinicaoHazop(ticked);
    def.guias[mod_Hazop::GuiaPalavraGuia] = {"Mais", "Menos", "Nenhum"};
    def.guias[mod_Hazop::GuiaParametro] = {"Pressão", "Fluxo"};
    def.guias[mod_Hazop::GuiaCausas] = {"Falha da bomba", "Erro d'operação"};
    def.guias[mod_Hazop::GuiaEventos] = {"Vazamento"};
    // Kinds 1, 2 and 3 take the letters F, S and R. With n = 4 each kind receives five rows, one
    // of them with a blank code, and the tests expect only the four filled ones to be stored.
    for (int kind = 1; kind <= 3; ++kind)
        for (int i = 1; i <= n; ++i) {
            def.categorias[kind].append({Code("FSR"[kind - 1], i), "Nome", "Descrição"});
            if (i == 2) // a blank row between filled ones
                def.categorias[kind].append({"  ", "Vazia", ""});
        }
    for (int i = 1; i <= n; ++i) {
        def.matrizFrequencias << Code('F', i);
        def.matrizSeveridades << Code('S', i);
    }
    // Rows follow the frequencies and columns the severities, in the same order as the two code
    // lists above.
    for (int f = 1; f <= n; ++f) {
        QStringList row;
        for (int s = 1; s <= n; ++s)
            row << RiskOf(f, s, n);
        def.matrizRiscos << row;
    }
    return def;
}

const QStringList& kAllFields = zk::test::kCamposHazop;

class CreateHazopStudy : public HazopStudy {
protected:
    // Every definition table of the study, for "nothing was written".
    int DefinitionRows() {
        // Sums nine tables, so zero means that none of them kept a row.
        int n = 0;
        for (const char* table :
             {"Tipo", "Estudo", "Revisao", "EstudoColuna", "EstudoColunaTamanhos", "Guia",
              "GuiaItem", "ColunaCategorias", "MatrizRisco"})
            n += Count(table);
        return n;
    }
};

TEST_F(CreateHazopStudy, WritesTheWholeDefinition) {
    for (int n : {4, 8}) {
        SCOPED_TRACE(n);
        if (n == 8) { // a second, larger study
            // The fixture hooks are called by hand between rounds, because the study keys checked
            // below, such as 1 and 101, assume a first study in a new file.
            TearDown();
            SetUp();
        }
        QStringList ticked = kAllFields;
        ticked.removeAll("esco0006");
        ASSERT_TRUE(mod_Hazop::CriaEstudo(Definition(ticked, n), true, true, true, 2));

        // The apostrophe is doubled only for the SQL literal; the stored name has one. It shows
        // that texts with apostrophes survive the writing.
        EXPECT_EQ(Count("Estudo", "estu_pkey = '1' and estu_tipo_fkey = 'mtdo0002' and "
                                  "estu_empresa = 'Refinaria d''Oeste'"),
                  1);
        EXPECT_EQ(Count("Revisao", "revi_pkey = '101'"), 1);
        EXPECT_EQ(Count("Tipo", "tipo_Pkey like 'esco00%'"), 15);
        // The ticked fields in list order; the unticked one is left out.
        EXPECT_EQ(Count("EstudoColuna"), 11);
        // With esco0006 left out, the columns are numbered without a gap. The eighth ticked field
        // is esco0010, so it gets key 108: study 1, column 08.
        EXPECT_EQ(Field("esco_tipo_Fkey", "EstudoColuna", "esco_pkey = '108'"), "esco0010");
        EXPECT_EQ(Field("esco_Descri", "EstudoColuna", "esco_pkey = '111'"), "Recomendações");
        // Two layout rows for each of the 11 columns.
        EXPECT_EQ(Count("EstudoColunaTamanhos"), 22);
        EXPECT_EQ(Count("Guia"), 4);
        // Three guide words, two parameters, two causes and one event.
        EXPECT_EQ(Count("GuiaItem"), 8);
        // The key reads as column 105 (Desvio, the fifth), bank 2, entry 002. Likewise 1061002 is
        // column 106 (Causas), bank 1, entry 002.
        EXPECT_EQ(Field("guit_Descri", "GuiaItem", "guit_Pkey = '1052002'"), "Menos");
        EXPECT_EQ(Field("guit_Descri", "GuiaItem", "guit_Pkey = '1061002'"), "Erro d'operação");
        EXPECT_EQ(Count("ColunaCategorias"), 3 * n);
        EXPECT_EQ(Count("MatrizRisco"), n * n);

        // The study as it is opened later answers the risk of every cell.
        cls_Hazop opened;
        for (int f = 1; f <= n; ++f)
            for (int s = 1; s <= n; ++s) {
                QString risk;
                EXPECT_TRUE(opened.RetornaRisco(Code('F', f), Code('S', s), risk));
                EXPECT_EQ(risk, RiskOf(f, s, n)) << f << "," << s;
            }
        QString risk;
        // "ND" on either axis gives "ND" without needing a matrix cell. An unknown code such as
        // F9, beyond even the larger matrix, still returns true but with an empty risk.
        EXPECT_TRUE(opened.RetornaRisco("ND", "S1", risk));
        EXPECT_EQ(risk, "ND");
        EXPECT_TRUE(opened.RetornaRisco("F1", "ND", risk));
        EXPECT_EQ(risk, "ND");
        EXPECT_TRUE(opened.RetornaRisco("F9", "S1", risk));
        EXPECT_EQ(risk, "");
        EXPECT_TRUE(ui.messages.isEmpty());
        EXPECT_TRUE(ui.dialogs.isEmpty());
    }
}

TEST_F(CreateHazopStudy, WritesOnlyTheGuidesAndCategoriesOfTheColumnsInUse) {
    // The expected counts follow from the definition: the deviation column brings the guide words
    // and parameters (2 banks, 3 + 2 entries), causes add 1 bank with 2 entries, and consequences
    // 1 bank with 1. Frequency and severity without risk give 4 + 4 categories and no matrix
    // cells.
    const struct {
        const char* name;
        QStringList ticked;
        int kind;
        bool frequency, severity, risk;
        int banks, entries, categories, cells, columns;
    } cases[] = {
        {"nothing ticked", {}, 2, false, false, false, 0, 0, 0, 0, 0},
        {"causes only", {"esco0001", "esco0004"}, 2, false, false, false, 1, 2, 0, 0, 2},
        {"deviation in the knowledge-based kind",
         {"esco0003"},
         1,
         false,
         false,
         false,
         2,
         5,
         0,
         0,
         1},
        {"frequency without risk", {"esco0010", "esco0009"}, 2, true, true, false, 0, 0, 8, 0, 2},
        {"every guided column",
         {"esco0003", "esco0004", "esco0005"},
         2,
         false,
         false,
         false,
         4,
         8,
         0,
         0,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ui.clear();
        ASSERT_TRUE(
            mod_Hazop::CriaEstudo(Definition(c.ticked), c.frequency, c.severity, c.risk, c.kind));
        // The study kind becomes the last digit of the type key, so kind 1 is stored as mtdo0001.
        EXPECT_EQ(Count("Estudo", "estu_tipo_fkey = ?", {QString("mtdo000%1").arg(c.kind)}), 1);
        EXPECT_EQ(Count("Revisao"), 1);
        EXPECT_EQ(Count("EstudoColuna"), c.columns);
        EXPECT_EQ(Count("Guia"), c.banks);
        EXPECT_EQ(Count("GuiaItem"), c.entries);
        EXPECT_EQ(Count("ColunaCategorias"), c.categories);
        EXPECT_EQ(Count("MatrizRisco"), c.cells);
    }
}

TEST_F(CreateHazopStudy, AFailureAnywhereLeavesTheStudyFileUntouched) {
    // The cases run from an early column to the last matrix cell, so that later ones fail after
    // many rows have already been written. The last case needs no trigger, because the definition
    // itself is incomplete.
    const struct {
        const char* name;
        const char* trigger; // refuses one write
        bool incompleteMatrix;
        int errorWindows;
    } cases[] = {
        {"third column", "BEFORE INSERT ON EstudoColuna WHEN NEW.esco_sequen = '03'", false, 1},
        {"layout row", "BEFORE INSERT ON EstudoColunaTamanhos WHEN NEW.esct_pkey = '105plan0002'",
         false, 1},
        {"guide bank", "BEFORE INSERT ON Guia WHEN NEW.guia_sequen = '2'", false, 2},
        {"guide entry", "BEFORE INSERT ON GuiaItem WHEN NEW.guit_Descri = 'Vazamento'", false, 1},
        {"category", "BEFORE INSERT ON ColunaCategorias WHEN NEW.coca_cate = 'R3'", false, 1},
        {"last matrix cell", "BEFORE INSERT ON MatrizRisco WHEN NEW.mari_Pkey LIKE '%F4%S4%'",
         false, 1},
        {"matrix cell without a category", nullptr, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ui.clear();
        // A TEMP trigger lives in the connection's temporary schema and not in the study file, so
        // installing it does not disturb the byte comparison.
        if (c.trigger)
            ASSERT_TRUE(Db().sqlExec(QString("CREATE TEMP TRIGGER recusa %1 BEGIN "
                                             "SELECT RAISE(ABORT, 'recusado'); END")
                                         .arg(c.trigger)));
        const QByteArray before = FileBytes();
        DefinicaoEstudo def = Definition(kAllFields);
        // Shortens the row of F4, which leaves the pair F4 and S4 without a risk code.
        if (c.incompleteMatrix)
            def.matrizRiscos[3].removeLast();
        QStringList errors;
        zk::test::RecordErrorWindows(ui, errors);

        EXPECT_FALSE(mod_Hazop::CriaEstudo(def, true, true, true, 2));
        EXPECT_EQ(DefinitionRows(), 0);
        EXPECT_EQ(FileBytes(), before);
        ASSERT_EQ(errors.size(), c.errorWindows);
        // More than one error window can appear, as with the guide bank, but the general creation
        // failure must come last.
        EXPECT_EQ(errors.last(), kCreationFailed);
        EXPECT_EQ(ui.messages.size(), 1); // the data layer's box, or the refused code's
    }
}

} // namespace
