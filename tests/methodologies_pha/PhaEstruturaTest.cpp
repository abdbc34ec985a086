#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/methodologies_pha/PhaStudy.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace tc = TipoCampoPHA;
using zk::test::PhaStudy;
using zk::test::RiscoPha;

const QString kCreationFailed = QStringLiteral("Não foi possível criar o arquivo de estudos.");

TEST(PhaTipoCampo, MapsFieldNumbersToKeys) {
    cls_Pha pha;
    const std::pair<int, const char*> cases[] = {{0, ""},         {1, "esco0100"},  {2, "esco0101"},
                                                 {7, "esco0106"}, {14, "esco0113"}, {15, ""}};
    for (const auto& [n, key] : cases) {
        EXPECT_EQ(pha.RetornaPkeyTipoCampo(n), QLatin1String(key)) << n;
        if (*key)
            EXPECT_EQ(tc::TipoDaChave(QLatin1String(key)), n);
    }
    EXPECT_EQ(tc::TipoDaChave("esco0003"), 0);
    EXPECT_EQ(tc::TipoDaChave("esco0114"), 0);
}

TEST(PhaTipoCampo, GivesTheDefaultWidthsOfBothSheets) {
    const struct {
        const char* key;
        int items, results;
    } cases[] = {
        {"esco0100", 400, 400},   {"esco0101", 2000, 1700}, {"esco0102", 2000, 0},
        {"esco0105", 2000, 3500}, {"esco0106", 550, 0},     {"esco0108", 550, 0},
        {"esco0109", 0, 2000},    {"esco0110", 0, 1200},    {"esco0111", 2000, 0},
        {"esco0112", 2000, 1700}, {"esco0113", 2000, 1700}, {"esco0003", 2000, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cls_Pha::RetornaLarguraPadrao(c.key, 1), c.items) << c.key;
        EXPECT_EQ(cls_Pha::RetornaLarguraPadrao(c.key, 2), c.results) << c.key;
        EXPECT_EQ(cls_Pha::RetornaLarguraPadrao(c.key, 3), 0) << c.key;
    }
}

TEST(PhaTipoCampo, HintsOnlyTheGuidedColumns) {
    cls_Pha pha;
    const std::pair<const char*, const char*> cases[] = {
        {"esco0101", "O campo 'Perigo/Evento' possui guias atreladas"},
        {"esco0102", "O campo 'Causas' possui guias atreladas"},
        {"esco0103", "O campo 'Conseqüências' possui guias atreladas"},
        {"esco0112", "Campo 'Perigo' possui guias atreladas"},
        {"esco0113", "Campo 'Evento' possui guias atreladas"},
        {"esco0104", ""},
        {"esco0100", ""},
        {"esco0003", ""},
    };
    for (const auto& [key, hint] : cases)
        EXPECT_EQ(pha.RetornaDescTipoCampo(key), QString::fromUtf8(hint)) << key;
}

class PhaEstrutura : public PhaStudy {};

TEST_F(PhaEstrutura, NumbersColumnsAndWritesTheirLayoutRows) {
    for (int t = 1; t <= 10; ++t)
        ASSERT_TRUE(Pha().SalvaCampos(QStringLiteral("C%1").arg(t), tc::Chave(t)));
    EXPECT_EQ(Field("esco_pkey", "EstudoColuna", "esco_tipo_fkey = 'esco0100'"), "101");
    EXPECT_EQ(Field("esco_pkey", "EstudoColuna", "esco_tipo_fkey = 'esco0109'"), "110");
    EXPECT_EQ(Field("esco_sequen", "EstudoColuna", "esco_pkey = '110'"), "10");
    EXPECT_EQ(Field("esct_Width_Value", "EstudoColunaTamanhos", "esct_pkey = '110plan0001'"), "0");
    EXPECT_EQ(Field("esct_Width_Value", "EstudoColunaTamanhos", "esct_pkey = '110plan0002'"),
              "2000");
    EXPECT_EQ(Count("EstudoColunaTamanhos", "esct_Height_Value <> 570"), 0);
    EXPECT_EQ(Pha().RetornaPkeyCampo(7), "107");
    EXPECT_EQ(Pha().RetornaNomeCampo(7), "C7");
    EXPECT_EQ(Pha().RetornaPkeyCampo(15), "");
    EXPECT_EQ(Pha().RetornaNomeCampo(15), "");
    EXPECT_TRUE(Pha().VerificaExistenciaCampo(9));
    EXPECT_FALSE(Pha().VerificaExistenciaCampo(13));
}

TEST_F(PhaEstrutura, WritesABankOnlyForAGuidedColumnTheStudyHas) {
    const struct {
        const char* name;
        QList<int> tipos;
        QStringList banks;
        int entries;
    } cases[] = {
        {"combined hazard and event", {1, 2, 3, 4}, {"1021", "1031", "1041"}, 4},
        {"separate hazard and event", {1, 13, 14, 3, 4}, {"1021", "1031", "1041", "1051"}, 6},
        {"no guided column", {1, 5}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_TRUE(mod_PHA::CriaEstudo(Definicao(c.tipos), false, false, false, 3));
        QStringList banks;
        Recordset rst;
        if (Db().OpenRst(rst, "select guia_pkey from Guia order by guia_pkey"))
            for (; !rst->eof(); rst->moveNext())
                banks << rst->value(0).toString();
        EXPECT_EQ(banks, c.banks);
        EXPECT_EQ(Count("GuiaItem"), c.entries);
        EXPECT_EQ(Count("Guia", "guia_sequen <> '1'"), 0);
        EXPECT_TRUE(ui.messages.isEmpty());
    }
}

TEST_F(PhaEstrutura, NumbersBankEntriesInCallOrder) {
    ASSERT_TRUE(mod_PHA::CriaEstudo(Definicao({1, 2, 3, 4}), false, false, false, 3));
    EXPECT_EQ(Field("guit_Descri", "GuiaItem", "guit_pkey = '1031001'"), "Ruptura");
    EXPECT_EQ(Field("guit_Descri", "GuiaItem", "guit_pkey = '1031002'"), "Furo");
    EXPECT_EQ(Field("guia_descri", "Guia", "guia_pkey = '1021'"),
              "Banco Perigo / Eventos indesejáveis");
    // The study object of an opened study has no banks: an entry finds none and writes nothing.
    cls_Pha aberto;
    EXPECT_TRUE(aberto.SalvaGuiaItem("Outra", tc::GuiaCausas));
    EXPECT_EQ(Count("GuiaItem"), 4);
}

TEST_F(PhaEstrutura, LooksUpTheRiskOfEveryMatrixCell) {
    for (int n : {4, 8}) {
        SCOPED_TRACE(n);
        TearDown();
        SetUp();
        ASSERT_TRUE(mod_PHA::CriaEstudo(Definicao({1, 2, 3, 4, 7, 8, 9}, n), true, true, true, 3));
        EXPECT_EQ(Count("MatrizRisco"), n * n);
        EXPECT_EQ(Field("mari_pkey", "MatrizRisco", "mari_pkey like '105F1106S1%'"),
                  "105F1106S1107" + RiscoPha(1, 1, n));
        cls_Pha aberto;
        for (int f = 1; f <= n; ++f)
            for (int s = 1; s <= n; ++s) {
                QString risk;
                EXPECT_TRUE(aberto.RetornaRisco(QStringLiteral("F%1").arg(f),
                                                QStringLiteral("S%1").arg(s), risk));
                EXPECT_EQ(risk, RiscoPha(f, s, n)) << f << "," << s;
            }
        const struct {
            const char *f, *s, *risk;
        } edges[] = {{"ND", "S1", "ND"}, {"F1", "ND", "ND"}, {"F9", "S1", ""},
                     {"F1", "", ""},     {"", "", ""},       {"S1", "F1", ""}};
        for (const auto& e : edges) {
            QString risk = "antes";
            EXPECT_TRUE(aberto.RetornaRisco(e.f, e.s, risk)) << e.f << "," << e.s;
            EXPECT_EQ(risk, QLatin1String(e.risk)) << e.f << "," << e.s;
        }
    }
}

TEST_F(PhaEstrutura, ResolvesACodeWithinItsOwnColumn) {
    // The risk categories reuse the frequency codes.
    DefinicaoEstudo def = Definicao({1, 2, 7, 8, 9}, 4);
    for (auto& c : def.categorias[3])
        c.codigo.replace('R', 'F');
    for (QStringList& row : def.matrizRiscos)
        for (QString& r : row)
            r.replace('R', 'F');
    ASSERT_TRUE(mod_PHA::CriaEstudo(def, true, true, true, 3));
    EXPECT_EQ(Count("ColunaCategorias", "coca_cate = 'F2'"), 2);
    QString risk;
    EXPECT_TRUE(Pha().RetornaRisco("F2", "S3", risk));
    EXPECT_EQ(risk, "F" + RiscoPha(2, 3, 4).mid(1));
    EXPECT_EQ(Field("mari_risc_coca_fkey", "MatrizRisco",
                    "mari_freq_coca_fkey = '103F2' and "
                    "mari_seve_coca_fkey = '104S3'"),
              "105F" + RiscoPha(2, 3, 4).mid(1));
}

TEST_F(PhaEstrutura, WritesTheWholeDefinitionOrNothing) {
    DefinicaoEstudo def = Definicao({1, 2, 3, 4, 7, 8, 9, 10, 11});
    def.campos.append({"Não marcado", "mtdo000300esco0111", false});
    def.categorias[1].append({"  ", "Vazia", ""});
    ASSERT_TRUE(mod_PHA::CriaEstudo(def, true, true, true, 3));
    EXPECT_EQ(
        Count("Estudo", "estu_tipo_fkey = 'mtdo0003' and estu_empresa = 'Refinaria d''Oeste'"), 1);
    EXPECT_EQ(Count("Revisao", "revi_pkey = '101'"), 1);
    EXPECT_EQ(Count("Tipo", "tipo_pkey like 'esco01%'"), 14);
    EXPECT_EQ(Count("EstudoColuna"), 9);
    EXPECT_EQ(Count("ColunaCategorias"), 12);
    EXPECT_EQ(Count("Fatores"), 2);
    EXPECT_EQ(Field("fato_Descri", "Fatores", "fato_Pkey = '02'"), "Manutenção");
    EXPECT_TRUE(Pha().ExibirFatoresAutomatico());

    // Without the flags no category or cell is written; the setting follows the box.
    TearDown();
    SetUp();
    def.bExibirFatoresAutomatico = false;
    ASSERT_TRUE(mod_PHA::CriaEstudo(def, false, false, false, 3));
    EXPECT_EQ(Count("ColunaCategorias") + Count("MatrizRisco"), 0);
    EXPECT_FALSE(Pha().ExibirFatoresAutomatico());
    EXPECT_EQ(Field("sett_value", "Setting", "sett_pkey = '01'"), "0");
}

TEST_F(PhaEstrutura, FailingMidWayLeavesNoStudyRow) {
    const struct {
        const char* name;
        std::function<void(DefinicaoEstudo&, cls_Database&)> breaks;
    } cases[] = {
        {"matrix code without its category",
         [](DefinicaoEstudo& d, cls_Database&) { d.matrizRiscos[0][0] = "R9"; }},
        {"the factor setting cannot be written",
         [](DefinicaoEstudo&, cls_Database& db) { ASSERT_TRUE(db.sqlExec("drop table Setting")); }},
        {"a hundredth factor",
         [](DefinicaoEstudo& d, cls_Database&) {
             d.fatores.clear();
             for (int i = 1; i <= 100; ++i)
                 d.fatores << QStringLiteral("Fator %1").arg(i);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DefinicaoEstudo def = Definicao({1, 2, 3, 4, 7, 8, 9});
        c.breaks(def, Db());
        QStringList errors;
        zk::test::RecordErrorWindows(ui, errors);
        EXPECT_FALSE(mod_PHA::CriaEstudo(def, true, true, true, 3));
        EXPECT_EQ(Count("Estudo"), 0);
        EXPECT_EQ(Count("EstudoColuna") + Count("Guia") + Count("Fatores") +
                      Count("ColunaCategorias"),
                  0);
        ASSERT_FALSE(errors.isEmpty());
        EXPECT_EQ(errors.last(), kCreationFailed);
        ui.dialogScripts.clear();
    }
}

TEST_F(PhaEstrutura, NumbersFactorsAndRefusesTheHundredth) {
    for (int i = 1; i <= 99; ++i)
        ASSERT_TRUE(Pha().SalvaFatores(QStringLiteral("Fator %1").arg(i)));
    EXPECT_EQ(Field("fato_Descri", "Fatores", "fato_Pkey = '01'"), "Fator 1");
    EXPECT_EQ(Field("fato_Descri", "Fatores", "fato_Pkey = '12'"), "Fator 12");
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_FALSE(Pha().SalvaFatores("Fator 100"));
    EXPECT_EQ(Count("Fatores"), 99);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "O estudo já possui o número máximo de 99 fatores.");
}

TEST_F(PhaEstrutura, StoresTheFactorSetting) {
    ASSERT_TRUE(Pha().SetExibirFatoresAutomatico(true));
    EXPECT_TRUE(Pha().ExibirFatoresAutomatico());
    ASSERT_TRUE(Pha().SetExibirFatoresAutomatico(false));
    EXPECT_FALSE(Pha().ExibirFatoresAutomatico());
    ASSERT_TRUE(Db().sqlExec("update Setting set sett_value = '2' where sett_pkey = '01'"));
    EXPECT_FALSE(Pha().ExibirFatoresAutomatico());
}

} // namespace
