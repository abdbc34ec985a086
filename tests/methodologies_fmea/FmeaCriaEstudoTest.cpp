/*
 * Checks that one call to mod_FMEA::CriaEstudo writes a complete study definition into the study
 * database, or leaves nothing of it behind. Definition() builds the input, the call writes it, and
 * the tests then count rows table by table, comparing the library copy with the models database it
 * came from. Table-driven tests run TearDown and SetUp again for each case, so that counts start
 * from an empty study. Failures are provoked by a trigger that refuses one insert or by a
 * definition that contradicts itself.
 */
#include "methodologies/fmea/mod_FMEA.h"
#include "tests/methodologies_fmea/FmeaStudy.h"
#include "tests/methodologies_hazop/ErrorWindows.h"

#include <gtest/gtest.h>

namespace {

using zk::test::FmeaStudy;

// Compared in full with the text of the last error window, so a change of wording in the creation
// code must be made here too.
const char* const kCreationFailed = "Não foi possível criar o arquivo de estudos.";

// A whole FMEA definition: every field ticked, events, the shipped library template, failure
// categories and a 4 x 4 matrix.
DefinicaoEstudo Definition(const QStringList& ticked = zk::test::kCamposFmea) {
    DefinicaoEstudo def = zk::test::DefinicaoFmea(ticked);
    // The apostrophe has to reach the table intact; the "events entry" trigger below finds this
    // same text with the quote doubled for SQL.
    def.guias[mod_FMEA::kGuiaEventos] = {"Parada da unidade", "Vazamento d'água"};
    def.modosFalhaTemplate = "00";
    // Three entries give two rows, because the middle code is only spaces. The lists are indexed
    // by kind: 1 frequency, 2 severity, 3 risk, 4 failure category.
    def.categorias[4] = {{"C1", "", "Falha total"}, {"  ", "", "vazia"}, {"C2", "", "Parcial"}};
    for (int i = 1; i <= 4; ++i) {
        def.categorias[1].append({QString("F%1").arg(i), "Freq.", ""});
        def.categorias[2].append({QString("S%1").arg(i), "Sev.", ""});
        def.categorias[3].append({QString("R%1").arg(i), "Risco", ""});
        def.matrizFrequencias << QString("F%1").arg(i);
        def.matrizSeveridades << QString("S%1").arg(i);
    }
    // Row f ends in its own code, so the last one reads R1, R2, R3, R4. Every cell must name a
    // code listed in categorias[3], or the creation is refused.
    for (int f = 1; f <= 4; ++f)
        def.matrizRiscos << QStringList{"R1", "R2", "R3", QString("R%1").arg(f)};
    return def;
}

class FmeaCreateStudy : public FmeaStudy {
protected:
    // Row counts cannot be negative, so a sum of zero means that each of these tables is empty.
    int DefinitionRows() {
        int n = 0;
        for (const char* table :
             {"Tipo", "Estudo", "Revisao", "EstudoColuna", "EstudoColunaTamanhos", "Guia",
              "GuiaItem", "ColunaCategorias", "MatrizRisco", "ModosFalha_Template",
              "ModosFalha_Equipamento", "ModosFalha"})
            n += Count(table);
        return n;
    }
};

TEST_F(FmeaCreateStudy, WritesTheWholeDefinitionWithTheLibraryCopy) {
    ASSERT_TRUE(mod_FMEA::CriaEstudo(Definition(), true, true, true, 4));
    EXPECT_EQ(Count("Estudo", "estu_tipo_fkey = 'mtdo0004' and estu_empresa = ?",
                    {"Petroquímica d'Oeste"}),
              1);
    EXPECT_EQ(Count("EstudoColuna"), 18);
    EXPECT_EQ(Count("Guia"), 3);
    EXPECT_EQ(Count("GuiaItem"), 2);
    // Failure categories first, blank codes skipped, then frequency, severity and risk.
    EXPECT_EQ(Count("ColunaCategorias", "coca_esco_fkey = ?", {Fmea().PkeyCampoCategoriaFalha()}),
              2);
    // 2 failure categories plus 4 frequencies, 4 severities and 4 risks.
    EXPECT_EQ(Count("ColunaCategorias"), 14);
    EXPECT_EQ(Count("MatrizRisco"), 16);
    // The library template, items and modes, keys included.
    EXPECT_EQ(Count("ModosFalha_Template", "mote_pkey = '00' and mote_padrao = 1"), 1);
    EXPECT_EQ(Count("ModosFalha_Equipamento"),
              ModelsCount("ModosFalha_Equipamento", "moeq_mote_fkey = '00'"));
    // Keeps the next comparison from passing as 0 == 0.
    EXPECT_GT(Count("ModosFalha"), 0);
    // A mode's key starts with its template's two digits, so the prefix selects the modes of the
    // whole template.
    EXPECT_EQ(Count("ModosFalha"), ModelsCount("ModosFalha", "mofa_moeq_fkey like '00%'"));
    EXPECT_EQ(Field("mofa_desc", "ModosFalha", "mofa_pkey = '00000001'"), "Vazamento externo");
}

TEST_F(FmeaCreateStudy, CopiesTheLibraryOnlyWithAFailureModesColumnAndAChosenTemplate) {
    QStringList semModos = zk::test::kCamposFmea;
    // esco0204 is the failure-modes column; without it a chosen template is ignored.
    semModos.removeAll("esco0204");
    const struct {
        const char* name;
        QStringList ticked;
        const char* modelo;
        int templates;
    } cases[] = {
        {"no failure-modes column", semModos, "00", 0},
        {"empty library combo", zk::test::kCamposFmea, "", 0},
        {"blank library combo", zk::test::kCamposFmea, "  ", 0},
        {"both", zk::test::kCamposFmea, "00", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once and will run TearDown at the end, so this order
        // keeps the calls paired while giving each case a new study.
        TearDown();
        SetUp();
        DefinicaoEstudo def = Definition(c.ticked);
        def.modosFalhaTemplate = c.modelo;
        ASSERT_TRUE(mod_FMEA::CriaEstudo(def, true, true, true, 4));
        EXPECT_EQ(Count("ModosFalha_Template"), c.templates);
        // Compares two truths, not two counts: items are there exactly when a template was copied.
        EXPECT_EQ(Count("ModosFalha_Equipamento") > 0, c.templates > 0);
    }
}

TEST_F(FmeaCreateStudy, WritesEventsAndFailureCategoriesOnlyWhereTheirColumnsAre) {
    // The definition carries the same entries, categories and matrix in each case; only the ticked
    // columns and the risk flag change. Dropping the failure category takes 2 of the 14 category
    // rows, leaving 12; dropping risk takes 4, leaving 10, and the 16 matrix cells with them.
    const struct {
        const char* name;
        QStringList ticked;
        bool bRisco;
        int entries;
        int categories;
        int matrix;
    } cases[] = {
        {"all",
         {"esco0200", "esco0205", "esco0207", "esco0209", "esco0210", "esco0211"},
         true,
         2,
         14,
         16},
        {"no events column",
         {"esco0200", "esco0205", "esco0209", "esco0210", "esco0211"},
         true,
         0,
         14,
         16},
        {"no failure-category column",
         {"esco0200", "esco0207", "esco0209", "esco0210", "esco0211"},
         true,
         2,
         12,
         0 + 16},
        {"no risk", {"esco0200", "esco0205", "esco0207", "esco0209", "esco0210"}, false, 2, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(mod_FMEA::CriaEstudo(Definition(c.ticked), true, true, c.bRisco, 4));
        EXPECT_EQ(Count("GuiaItem"), c.entries);
        EXPECT_EQ(Count("ColunaCategorias"), c.categories);
        EXPECT_EQ(Count("MatrizRisco"), c.matrix);
    }
}

TEST_F(FmeaCreateStudy, AFailureAnywhereLeavesNoStudyRow) {
    const struct {
        const char* name;
        // Null where the definition itself causes the failure and no trigger is needed.
        const char* trigger; // refuses one write
        const char* modelo;
        bool semCategoria;
        // A refused guide bank brings up a window of its own before the general one, hence 2 in
        // that case.
        int errorWindows;
    } cases[] = {
        {"column", "BEFORE INSERT ON EstudoColuna WHEN NEW.esco_sequen = '05'", "00", false, 1},
        {"guide bank", "BEFORE INSERT ON Guia WHEN NEW.guia_descri = 'Categoria da Falha'", "00",
         false, 2},
        {"events entry", "BEFORE INSERT ON GuiaItem WHEN NEW.guit_Descri = 'Vazamento d''água'",
         "00", false, 1},
        {"library item", "BEFORE INSERT ON ModosFalha_Equipamento WHEN NEW.moeq_pkey = '00003'",
         "00", false, 1},
        {"library mode", "BEFORE INSERT ON ModosFalha WHEN NEW.mofa_pkey = '00002002'", "00", false,
         1},
        {"template not in the library", nullptr, "42", false, 1},
        {"failure category", "BEFORE INSERT ON ColunaCategorias WHEN NEW.coca_cate = 'C2'", "00",
         false, 1},
        {"matrix cell", "BEFORE INSERT ON MatrizRisco WHEN NEW.mari_Pkey LIKE '%F4%S4%'", "00",
         false, 1},
        {"matrix code without a category", nullptr, "00", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ui.clear();
        // RAISE(ABORT) makes the matching insert fail as a database error would. A TEMP trigger
        // lives with its connection and is not stored in the database file.
        if (c.trigger)
            ASSERT_TRUE(Db().sqlExec(QString("CREATE TEMP TRIGGER recusa %1 BEGIN "
                                             "SELECT RAISE(ABORT, 'recusado'); END")
                                         .arg(c.trigger)));
        DefinicaoEstudo def = Definition();
        def.modosFalhaTemplate = c.modelo;
        // R9 is not among the risk categories R1 to R4, so the last cell has no category to point
        // to.
        if (c.semCategoria)
            def.matrizRiscos[3][3] = "R9";
        QStringList errors;
        // Has to be in place before the call, since the windows appear while CriaEstudo runs.
        zk::test::RecordErrorWindows(ui, errors);

        EXPECT_FALSE(mod_FMEA::CriaEstudo(def, true, true, true, 4));
        // Late failures, such as the last matrix cell, come after many rows were inserted, so zero
        // here shows that those were undone as well.
        EXPECT_EQ(DefinitionRows(), 0);
        EXPECT_EQ(Count("Estudo"), 0);
        // An ASSERT, because last() on an empty list is not allowed.
        ASSERT_EQ(errors.size(), c.errorWindows);
        EXPECT_EQ(errors.last(), kCreationFailed);
    }
}

} // namespace
