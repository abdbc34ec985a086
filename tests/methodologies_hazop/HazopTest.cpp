/*
 * Checks the HAZOP methodology object against the tables it writes: study columns with default
 * widths, guide banks with numbered entries, and the parameter and guide word kept for a worksheet
 * cell. The tests call Hazop() and read the rows back through Field and Count. Keys build on one
 * another: columns count up from 101 in the order they are saved, a bank adds its sequence digit
 * to the column key, and an entry adds three digits to the bank key. The order of the SalvaCampos
 * calls therefore decides the keys a test may expect.
 */
#include "methodologies/hazop/mod_Hazop.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/methodologies_hazop/HazopStudy.h"

#include <gtest/gtest.h>

namespace {

using zk::test::HazopStudy;

class HazopMethodology : public HazopStudy {};

TEST_F(HazopMethodology, WritesColumnsWithTheHazopDefaultWidths) {
    const struct {
        const char* caption;
        const char* type;
        const char* key;
        int widthItems;
        int widthResults;
    } cases[] = {
        {"Nº", "esco0001", "101", 400, 400},   {"Nó", "esco0002", "102", 2000, 1700},
        {"Ação", "esco0013", "103", 0, 2000},  {"Obs.", "esco0006", "104", 2000, 0},
        {"Freq.", "esco0010", "105", 550, 0},  {"Recomendações", "esco0007", "106", 2000, 3500},
        {"Prazo", "esco0014", "107", 0, 1200},
    };
    // The cases have to run in table order, because the expected keys 101 to 107 follow the order
    // of the saves.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(Hazop().SalvaCampos(c.caption, c.type));
        EXPECT_EQ(Field("esco_tipo_Fkey", "EstudoColuna", "esco_pkey = ?", {c.key}), c.type);
        const QString width = "esct_Width_Value";
        // A width row is keyed by column key plus sheet key, so the first column has "101plan0001"
        // for the items sheet and "101plan0002" for the results sheet.
        EXPECT_EQ(
            Field(width, "EstudoColunaTamanhos", "esct_pkey = ?", {QString(c.key) + "plan0001"})
                .toInt(),
            c.widthItems);
        EXPECT_EQ(
            Field(width, "EstudoColunaTamanhos", "esct_pkey = ?", {QString(c.key) + "plan0002"})
                .toInt(),
            c.widthResults);
    }
}

TEST_F(HazopMethodology, AnswersKeysCaptionsAndHintsOfTheOpenStudy) {
    ASSERT_TRUE(Hazop().SalvaCampos("Nº", "esco0001"));
    ASSERT_TRUE(Hazop().SalvaCampos("Desvio", "esco0003"));
    ASSERT_TRUE(Hazop().SalvaCampos("Extra 1", "esco0015"));
    ASSERT_TRUE(Hazop().SalvaCampos("Extra 2", "esco0015"));
    // A study opened later gets an object that kept nothing: its answers come from the file.
    cls_Hazop opened;
    for (cls_Hazop* h : {&Hazop(), &opened}) {
        EXPECT_EQ(h->RetornaPkeyCampo(3), "102");
        EXPECT_EQ(h->RetornaNomeCampo(3), "Desvio");
        // Two columns share type 15, saved as 103 and 104, and the lookup answers with the first.
        EXPECT_EQ(h->RetornaPkeyCampo(15), "103");
        // Type 10 is a valid type, but this study has no such column, so both the key and the
        // caption are empty; 16 lies past the last type.
        EXPECT_TRUE(h->RetornaPkeyCampo(10).isEmpty());
        EXPECT_TRUE(h->RetornaNomeCampo(10).isEmpty());
        EXPECT_TRUE(h->RetornaPkeyCampo(16).isEmpty());
        EXPECT_TRUE(h->RetornaPkeyTipoCampo(0).isEmpty());
        EXPECT_TRUE(h->RetornaPkeyTipoCampo(16).isEmpty());
        EXPECT_EQ(h->RetornaPkeyTipoCampo(14), "esco0014");
        EXPECT_EQ(h->RetornaDescTipoCampo("esco0004"), "O Campo 'Causas' possui guias atreladas");
        EXPECT_TRUE(h->RetornaDescTipoCampo("esco0010").isEmpty());
        EXPECT_TRUE(h->RetornaDescTipoCampo("esco0103").isEmpty());
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(HazopMethodology, CreatesTheBanksOfTheGuidedColumnsAndNumbersTheirEntries) {
    ASSERT_TRUE(Hazop().SalvaCampos("Nº", "esco0001"));
    ASSERT_TRUE(Hazop().SalvaCampos("Desvio/Perigo", "esco0003"));
    ASSERT_TRUE(Hazop().SalvaCampos("Causas", "esco0004"));
    ASSERT_TRUE(Hazop().SalvaCampos("Conseqüências", "esco0005"));
    // The banks come after the columns because their keys start with the column key: column 102
    // with sequence 2 gives bank "1022".
    ASSERT_TRUE(Hazop().CriaGuias());
    const struct {
        const char* key;
        const char* column;
        const char* sequence;
        const char* name;
    } banks[] = {
        {"1021", "102", "1", "Parametro"},
        {"1022", "102", "2", "PalavraGuia"},
        {"1031", "103", "1", "Banco de Causas"},
        {"1041", "104", "1", "Banco de Eventos e Consequências"},
    };
    // The total of four also shows that the unguided column 101 got no bank.
    EXPECT_EQ(Count("Guia"), 4);
    for (const auto& b : banks)
        EXPECT_EQ(Count("Guia",
                        "guia_Pkey = ? and guia_esco_fkey = ? and guia_sequen = ? and "
                        "guia_descri = ?",
                        {b.key, b.column, b.sequence, b.name}),
                  1)
            << b.key;

    // Each kind goes to its bank, numbered within it.
    const struct {
        int kind;
        const char* bank;
    } kinds[] = {{mod_Hazop::GuiaPalavraGuia, "1022"},
                 {mod_Hazop::GuiaParametro, "1021"},
                 {mod_Hazop::GuiaCausas, "1031"},
                 {mod_Hazop::GuiaEventos, "1041"}};
    for (const auto& k : kinds) {
        // Ten entries are enough to show the zero padding: entry 1 of bank 1022 is "1022001" and
        // entry 10 is "1022010".
        for (int i = 1; i <= 10; ++i)
            ASSERT_TRUE(Hazop().SalvaGuiaItem(QString("Entrada %1").arg(i), k.kind));
        EXPECT_EQ(Field("guit_Descri", "GuiaItem", "guit_Pkey = ?", {QString(k.bank) + "001"}),
                  "Entrada 1");
        EXPECT_EQ(Field("guit_Descri", "GuiaItem", "guit_Pkey = ?", {QString(k.bank) + "010"}),
                  "Entrada 10");
    }
    // A kind without a bank is refused.
    EXPECT_FALSE(Hazop().SalvaGuiaItem("Sem banco", 5));
    // Four kinds with ten entries make 40, so the refused call added no row.
    EXPECT_EQ(Count("GuiaItem"), 40);
}

TEST_F(HazopMethodology, CreatesNoBankWithoutAGuidedColumn) {
    ASSERT_TRUE(Hazop().SalvaCampos("Nº", "esco0001"));
    ASSERT_TRUE(Hazop().CriaGuias());
    EXPECT_EQ(Count("Guia"), 0);
    // An object that wrote no column has no category column either.
    EXPECT_FALSE(Hazop().SalvaCategorias("F1", "Remota", "", 1));
    EXPECT_EQ(Count("ColunaCategorias"), 0);
}

TEST_F(HazopMethodology, KeepsOneDeviationRowPerCellWithTheLastTexts) {
    ASSERT_TRUE(Db().sqlExec("INSERT INTO Revisao (revi_pkey) VALUES ('101')"));
    ASSERT_TRUE(Db().sqlExec("INSERT INTO setor (seto_pkey) VALUES ('101')"));
    ASSERT_TRUE(Db().sqlExec("INSERT INTO Item (item_pkey, item_revi_fkey, item_seto_fkey) "
                             "VALUES ('101101001', '101', '101')"));
    // The cell key is the item key followed by the column key, 101101001 and 103, and the
    // deviation row reuses it as its own key.
    ASSERT_TRUE(Db().sqlExec("INSERT INTO ItemConteudo (itco_Pkey, itco_item_Fkey) "
                             "VALUES ('101101001103', '101101001')"));
    ASSERT_TRUE(Hazop().SalvaGuiaDesvioPerigo("101101001", "103", "Fluxo ", " Mais"));
    // The second save hits the same cell, so it replaces the first pair; outer blanks are trimmed
    // while the blank inside the text stays.
    ASSERT_TRUE(Hazop().SalvaGuiaDesvioPerigo("101101001", "103", "  Nível d'água", "Menos  "));
    EXPECT_EQ(Count("GuiaDesvioPerigo"), 1);
    const QString where = "gudp_pkey = '101101001103' and gudp_itco_fkey = '101101001103'";
    EXPECT_EQ(Field("gudp_guia_parametro", "GuiaDesvioPerigo", where), "Nível d'água");
    EXPECT_EQ(Field("gudp_guia_Palavraguia", "GuiaDesvioPerigo", where), "Menos");
    // A cell that does not exist is refused and leaves nothing behind.
    EXPECT_FALSE(Hazop().SalvaGuiaDesvioPerigo("101101009", "103", "Fluxo", "Mais"));
    EXPECT_EQ(Count("GuiaDesvioPerigo"), 1);
}

} // namespace
