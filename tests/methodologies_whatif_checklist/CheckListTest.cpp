/*
 * Checks Check-List studies and conformity templates by writing them through the production calls
 * and reading the rows, keys and widths back with SQL. Study tests build on a fixture that creates
 * and opens a study file; they pass a definition to CriaEstudo and then examine the tables or the
 * sheets drawn from them. Template tests work on the models database instead and need no study.
 * The results option, kept as a setting in the study file, decides several column widths, so it
 * must be stored before the columns are created. Tests that loop over several studies call
 * TearDown and SetUp themselves to start each round on a new file.
 */
#include "data/ModelsDatabase.h"
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/cls_CboValues.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/whatif_checklist/PlanilhaCheckList.h"
#include "methodologies/whatif_checklist/TipoCampoCheckList.h"
#include "methodologies/whatif_checklist/cls_CheckList.h"
#include "methodologies/whatif_checklist/mod_CHECKLIST.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"
#include "worksheet/FolhaRosto.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace tcl = TipoCampoCheckList;
using CelvixLib::Celvix;
using ConformidadeLinha = mod_CHECKLIST::Conformidade;

// Turns the values into "value|description" texts in the order given, so a failed comparison
// prints readable rows.
QStringList Textos(const QList<ConformidadeLinha>& v) {
    QStringList t;
    for (const ConformidadeLinha& c : v)
        t << c.valor + '|' + c.descricao;
    return t;
}

// A new Check-List study file opened as the open study, with a fresh methodology object in its
// member, as the creation wizard leaves them.
class CheckListStudy : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        path = folder.file("lista.chl");
        ASSERT_TRUE(gEstudo->CriaArquivo(path, 7));
        gEstudo->AbreArquivoDados(path);
        // Stops here if the file did not open, because the helpers below dereference the database
        // without checking.
        ASSERT_TRUE(gEstudo->Database && gEstudo->Database->Connected());
        gEstudo->Estudo_CHECKLIST = std::make_shared<cls_CheckList>();
    }
    // Also called by hand in the middle of tests that need a second study. The study is released
    // before its file goes to KeepOutput, and the base teardown comes last.
    void TearDown() override {
        gEstudo.reset();
        zk::test::KeepOutput(path);
        ZuvFixture::TearDown();
    }
    // Builds a complete definition with the given field types, all ticked. The template name has
    // outer blanks to show the trimming, the company name has an apostrophe, and the values NC, C,
    // NA are unsorted so that stored order and sorted order can be told apart.
    static DefinicaoEstudo Definicao(const QList<int>& tipos, bool bResultados = false) {
        DefinicaoEstudo def;
        def.empresa = "Refinaria d'Oeste";
        def.planta = "Caldeiras";
        def.descricao = "Inspeção";
        for (int t : tipos)
            def.campos.append(
                {QStringLiteral("Campo %1").arg(t), "mtdo000700" + tcl::Chave(t), true});
        def.conformidadeTemplate = "00";
        def.conformidadeTemplateNome = "  Padrão CHECK-LIST  ";
        def.conformidades = {{"NC", "Não conforme"}, {"C", "Conforme"}, {"NA", "Não aplicável"}};
        def.bUtilizarResultados = bResultados;
        return def;
    }
    static QList<int> Todos() {
        QList<int> tipos;
        for (int i = tcl::kPrimeiro; i <= tcl::kUltimo; ++i)
            tipos << i;
        return tipos;
    }
    // Valid between SetUp and TearDown. A reference kept across a manual TearDown and SetUp would
    // point to the previous study's object, so it is fetched again at each use.
    cls_CheckList& CheckList() { return *gEstudo->Estudo_CHECKLIST; }
    cls_Database& Db() { return *gEstudo->Database; }
    int Count(const QString& table, const QString& where = QString()) {
        return Db().GetField("count(*)", table, where).toInt();
    }
    // Reads the stored width of one column type on one sheet, "plan0001" for the items and
    // "plan0002" for the results. The size row is found through its column, and the two keys are
    // bound in the order of the question marks.
    QString Largura(const QString& tipo, const char* planilha) {
        return Db().GetField("esct_Width_Value",
                             "EstudoColunaTamanhos INNER JOIN EstudoColuna ON "
                             "esct_esco_fkey = esco_pkey",
                             "esco_tipo_fkey = ? AND esct_tipo_fkey = ?",
                             {tipo, QString::fromLatin1(planilha)});
    }
    // Writes the raw text past SetUtilizarResultados, so a test can store forms the setter would
    // not produce, such as " 1". The assertion ends this helper but not the test that called it.
    void Opcao(const QString& valor) {
        ASSERT_TRUE(
            Db().sqlExec("UPDATE Setting SET sett_value = ? WHERE sett_pkey = '02'", {valor}));
    }
    QString path;
};

class CheckListTiposCampo : public CheckListStudy {};

TEST_F(CheckListTiposCampo, GivesTheKeysAndTheWidthsTheResultsOptionDecides) {
    // For each type number: its key, the items-sheet width without and with the results option,
    // and the results-sheet width, which the option does not change. Types 8 and 9 are the ones
    // the option affects, going from 2000 and 1200 to 0 on the items sheet.
    const struct {
        int n;
        const char* chave;
        int itens, itensComResultados, resultados;
    } cases[] = {
        {1, "esco0500", 400, 400, 400}, {2, "esco0501", 2000, 2000, 1700},
        {3, "esco0502", 2000, 2000, 0}, {4, "esco0503", 2000, 2000, 0},
        {5, "esco0504", 900, 900, 0},   {6, "esco0505", 2000, 2000, 3500},
        {7, "esco0506", 2000, 2000, 0}, {8, "esco0507", 2000, 0, 2000},
        {9, "esco0508", 1200, 0, 1200}, {10, "esco0509", 2000, 2000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(CheckList().RetornaPkeyTipoCampo(c.n), c.chave);
        EXPECT_EQ(CheckList().RetornaDescTipoCampo(c.chave), "");
        Opcao("0");
        EXPECT_EQ(CheckList().RetornaLarguraPadrao(c.chave, 1), c.itens);
        EXPECT_EQ(CheckList().RetornaLarguraPadrao(c.chave, 2), c.resultados);
        Opcao("1");
        EXPECT_EQ(CheckList().RetornaLarguraPadrao(c.chave, 1), c.itensComResultados);
        EXPECT_EQ(CheckList().RetornaLarguraPadrao(c.chave, 2), c.resultados);
        // A sheet number other than 1 or 2 gives no width.
        EXPECT_EQ(CheckList().RetornaLarguraPadrao(c.chave, 3), 0);
    }
    // The numbers just outside 1 to 10, and a negative one, give an empty key and not an error.
    for (int n : {0, 11, -1}) {
        EXPECT_EQ(CheckList().RetornaPkeyTipoCampo(n), "") << n;
        EXPECT_EQ(CheckList().RetornaPkeyCampo(n), "") << n;
    }
    // An unknown key falls back to 2000 on the items sheet and to 0, meaning not shown, on the
    // results sheet.
    EXPECT_EQ(CheckList().RetornaLarguraPadrao("esco0099", 1), 2000);
    EXPECT_EQ(CheckList().RetornaLarguraPadrao("esco0099", 2), 0);
}

// The stored text is compared as it is, with no trimming and no reading as a number or boolean: "
// 1", "True" and "-1" all count as off.
TEST_F(CheckListTiposCampo, ReadsTheOptionOnlyAsAnExactOne) {
    const struct {
        const char* valor;
        bool usa;
    } cases[] = {{"1", true},   {"0", false}, {" 1", false}, {"True", false},
                 {"1 ", false}, {"", false},  {"-1", false}};
    for (const auto& c : cases) {
        Opcao(c.valor);
        EXPECT_EQ(CheckList().UtilizarResultados(), c.usa) << '"' << c.valor << '"';
    }
    // The setter must write exactly "1" or "0", since the reader accepts no other text as on.
    ASSERT_TRUE(CheckList().SetUtilizarResultados(true));
    EXPECT_EQ(Db().GetField("sett_value", "Setting", "sett_pkey = '02'"), "1");
    ASSERT_TRUE(CheckList().SetUtilizarResultados(false));
    EXPECT_EQ(Db().GetField("sett_value", "Setting", "sett_pkey = '02'"), "0");
    // No risk, guides or categories: nothing is written.
    EXPECT_FALSE(CheckList().SalvaCategorias("C", "Conforme", "", 1));
    EXPECT_FALSE(CheckList().SalvaMatrizRisco("F1", "S1", "R1"));
    EXPECT_FALSE(CheckList().CriaGuias());
    // Counts cannot be negative, so a sum of zero proves that the three tables are empty.
    EXPECT_EQ(Count("ColunaCategorias") + Count("MatrizRisco") + Count("Guia"), 0);
}

class CheckListCriaEstudo : public CheckListStudy {};

// The order matters because the default widths are looked up through the stored option. With
// results chosen, columns created before the option was saved would give "esco0507" an items width
// of 2000 and not 0.
TEST_F(CheckListCriaEstudo, CopiesTheValuesTrimsTheNameAndStoresTheOptionBeforeTheColumns) {
    for (const bool bResultados : {true, false}) {
        SCOPED_TRACE(bResultados);
        // CriaEstudo needs a file without a study in it, so each round replaces the one from the
        // round before.
        TearDown();
        SetUp();
        ASSERT_TRUE(mod_CHECKLIST::CriaEstudo(Definicao(Todos(), bResultados), 7));
        EXPECT_EQ(Count("EstudoColuna"), 10);
        EXPECT_EQ(CheckList().UtilizarResultados(), bResultados);
        // The items-sheet widths of the results columns follow the choice.
        EXPECT_EQ(Largura("esco0507", "plan0001"), bResultados ? "0" : "2000");
        EXPECT_EQ(Largura("esco0508", "plan0001"), bResultados ? "0" : "1200");
        EXPECT_EQ(Largura("esco0508", "plan0002"), "1200");
        EXPECT_EQ(Db().GetField("cote_desc", "Conformidade_Template", "cote_pkey = '00'"),
                  "Padrão CHECK-LIST");
        QStringList linhas;
        // Reading by position shows that the values keep the order of the definition. The key
        // joins template "00" and the position, so NC in first place becomes "0001".
        for (const char* seq : {"01", "02", "03"})
            linhas << Db().GetField("conf_pkey || '|' || conf_cote_fkey || '|' || conf_value",
                                    "Conformidade", "conf_sequen = ?", {seq});
        EXPECT_EQ(linhas, (QStringList{"0001|00|NC", "0002|00|C", "0003|00|NA"}));
    }
}

// Makes creation fail twice on the same file, then succeed, which also shows that the failed
// attempts left nothing in the way.
TEST_F(CheckListCriaEstudo, AFailureOrNoTemplateRollsEverythingBackWithTheOption) {
    // A refused third value.
    ASSERT_TRUE(Db().sqlExec("CREATE TEMP TRIGGER recusa BEFORE INSERT ON Conformidade WHEN "
                             "NEW.conf_sequen = '03' BEGIN SELECT RAISE(ABORT, 'x'); END"));
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_FALSE(mod_CHECKLIST::CriaEstudo(Definicao(Todos(), true), 7));
    for (const char* table : {"Estudo", "EstudoColuna", "EstudoColunaTamanhos",
                              "Conformidade_Template", "Conformidade"})
        EXPECT_EQ(Count(table), 0) << table;
    // The definition asked for the option to be on, so "0" shows that the setting was rolled back
    // together with the rows.
    EXPECT_EQ(Db().GetField("sett_value", "Setting", "sett_pkey = '02'"), "0");
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.last(), "Não foi possível criar o arquivo de estudos.");

    // No template chosen: no template row with an empty key.
    errors.clear();
    // The trigger has to go first, or the next failure could come from it and not from the blank
    // template key.
    ASSERT_TRUE(Db().sqlExec("DROP TRIGGER recusa"));
    DefinicaoEstudo def = Definicao(Todos());
    def.conformidadeTemplate = "  ";
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_FALSE(mod_CHECKLIST::CriaEstudo(def, 7));
    EXPECT_EQ(Count("Estudo") + Count("EstudoColuna") + Count("Conformidade_Template"), 0);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.last(), "Não foi possível criar o arquivo de estudos.");

    // An empty list: the template row and no values.
    def = Definicao({tcl::Numero, tcl::Texto1});
    def.conformidades.clear();
    ASSERT_TRUE(mod_CHECKLIST::CriaEstudo(def, 7));
    EXPECT_EQ(Count("Conformidade_Template"), 1);
    EXPECT_EQ(Count("Conformidade"), 0);
}

// The conformity field counts when its key ends the entry, here after the "mtdo000700" prefix, and
// its flag is set. An unticked field does not count, and letter case is ignored.
TEST_F(CheckListCriaEstudo, FindsTheConformityFieldOnlyWhenTicked) {
    const struct {
        const char* caso;
        QList<DefinicaoEstudo::Campo> campos;
        bool esperado;
    } cases[] = {
        {"none", {{"Nº", "mtdo000700esco0500", true}}, false},
        {"unticked", {{"Nº", "esco0500", true}, {"C", "mtdo000700esco0504", false}}, false},
        {"ticked", {{"Nº", "esco0500", true}, {"C", "mtdo000700esco0504", true}}, true},
        {"ticked, other case", {{"C", "MTDO000700ESCO0504", true}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mod_CHECKLIST::VerificaCampoConformidade(c.campos), c.esperado) << c.caso;
}

// Works on the models database that ZuvFixture provides; no study file is created or opened.
class CheckListConformidadeTemplate : public zk::test::ZuvFixture {
protected:
    cls_Database& Models() { return gZuv->Database; }
    QString Count(const QString& where) {
        return Models().GetField("count(*)", "Conformidade", where);
    }
};

// A single sequence over one database, so later counts and keys depend on the templates and values
// left by earlier steps.
TEST_F(CheckListConformidadeTemplate, CreatesUpToNinetyNineAndRefusesTheDefault) {
    ASSERT_EQ(mod_CHECKLIST::CarregaTemplates().size(), 1);
    EXPECT_EQ(Textos(mod_CHECKLIST::CarregaConformidadesTemplate("00")),
              (QStringList{"C|Conforme", "NC|Não conforme", "NA|Não aplicável"}));
    // The default order is the stored position, C, NC, NA; Ordem::Valor sorts by the value
    // instead. A blank key, below, loads nothing.
    EXPECT_EQ(
        Textos(mod_CHECKLIST::CarregaConformidadesTemplate("00", mod_CHECKLIST::Ordem::Valor)),
        (QStringList{"C|Conforme", "NA|Não aplicável", "NC|Não conforme"}));
    EXPECT_TRUE(mod_CHECKLIST::CarregaConformidadesTemplate(" ").isEmpty());

    const QString key = mod_CHECKLIST::CriaConformidadeTemplate("Obra");
    ASSERT_EQ(key, "01");
    ASSERT_TRUE(mod_CHECKLIST::SalvaConformidadesTemplate(key, {{"S", "Sim"}, {"N", "Não"}}));
    EXPECT_EQ(Textos(mod_CHECKLIST::CarregaConformidadesTemplate(key)),
              (QStringList{"S|Sim", "N|Não"}));
    // "N" is the second value of template "01", hence "01" followed by "02".
    EXPECT_EQ(Models().GetField("conf_pkey", "Conformidade", "conf_value = 'N'"), "0102");

    // A hundred values: the last one at position "100".
    QList<ConformidadeLinha> cem;
    // Saving replaces the list and does not add to it: the count under "01" is then 100, not 102
    // with the S and N saved before. The position simply grows to three digits.
    for (int i = 1; i <= 100; ++i)
        cem.append(ConformidadeLinha{QString::number(i), QStringLiteral("Valor %1").arg(i)});
    ASSERT_TRUE(mod_CHECKLIST::SalvaConformidadesTemplate(key, cem));
    EXPECT_EQ(Models().GetField("conf_sequen", "Conformidade", "conf_value = '100'"), "100");
    EXPECT_EQ(Count("conf_cote_fkey = '01'"), "100");

    // A refused insert keeps the values the template had.
    ASSERT_TRUE(Models().sqlExec("CREATE TEMP TRIGGER recusa BEFORE INSERT ON Conformidade WHEN "
                                 "NEW.conf_value = 'X' BEGIN SELECT RAISE(ABORT, 'x'); END"));
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_FALSE(mod_CHECKLIST::SalvaConformidadesTemplate(key, {{"A", "a"}, {"X", "x"}}));
    EXPECT_EQ(Count("conf_cote_fkey = '01'"), "100");
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.last(), "Não foi possível salvar as guias necessárias para o estudo.");
    ASSERT_TRUE(Models().sqlExec("DROP TRIGGER recusa"));

    // An empty list empties the template.
    ASSERT_TRUE(mod_CHECKLIST::SalvaConformidadesTemplate(key, {}));
    EXPECT_EQ(Count("conf_cote_fkey = '01'"), "0");

    // The default template is left alone.
    ui.clear();
    // The trigger is already dropped, so the refusal of "X" comes from the rule for the default
    // template. Its three values stay.
    EXPECT_FALSE(mod_CHECKLIST::SalvaConformidadesTemplate("00", {{"X", "x"}}));
    EXPECT_EQ(ui.lastPrompt(), "Não é possível alterar a guia padrão.");
    EXPECT_EQ(Count("conf_cote_fkey = '00'"), "3");
    // The check and the deletion itself both refuse "00", so a caller that skips the check still
    // cannot remove it.
    EXPECT_EQ(mod_CHECKLIST::VerificaExclusaoTemplate("00"),
              mod_CHECKLIST::ExclusaoTemplate::Padrao);
    EXPECT_FALSE(mod_CHECKLIST::ExcluiConformidadeTemplate("00"));

    // Keys after a gap go on from the largest; "99" is the last one.
    ASSERT_TRUE(Models().sqlExec("INSERT INTO Conformidade_Template (cote_pkey, cote_desc) "
                                 "VALUES ('98', 'Quase')"));
    // With "00", "01" and "98" present the next key is 98 + 1 and not the free "02". Nothing can
    // follow "99", so the next call returns an empty key.
    EXPECT_EQ(mod_CHECKLIST::CriaConformidadeTemplate("Último"), "99");
    errors.clear();
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_EQ(mod_CHECKLIST::CriaConformidadeTemplate("Demais"), "");
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.last(), "O número de modelos já chegou ao limite.");
    // Going past the limit must not wrap round to the default key. The four templates left are
    // "00", "01", "98" and "99".
    EXPECT_EQ(Models().GetField("count(*)", "Conformidade_Template", "cote_pkey = '00'"), "1");
    EXPECT_EQ(mod_CHECKLIST::CarregaTemplates().size(), 4);

    // A deleted template takes its values with it.
    ASSERT_TRUE(mod_CHECKLIST::SalvaConformidadesTemplate("98", {{"S", "Sim"}}));
    EXPECT_EQ(mod_CHECKLIST::VerificaExclusaoTemplate("98"),
              mod_CHECKLIST::ExclusaoTemplate::Permitida);
    EXPECT_TRUE(mod_CHECKLIST::ExcluiConformidadeTemplate("98"));
    EXPECT_EQ(Count("conf_cote_fkey = '98'"), "0");
}

// Here the database refuses the row, not the limit. The caller gets the same empty key, so it must
// test for that before using the result.
TEST_F(CheckListConformidadeTemplate, AFailedInsertGivesNoKey) {
    ASSERT_TRUE(Models().sqlExec("CREATE TEMP TRIGGER recusa BEFORE INSERT ON "
                                 "Conformidade_Template BEGIN SELECT RAISE(ABORT, 'x'); END"));
    EXPECT_EQ(mod_CHECKLIST::CriaConformidadeTemplate("Obra"), "");
    ASSERT_TRUE(Models().sqlExec("DROP TRIGGER recusa"));
}

class CheckListSheets : public CheckListStudy {
protected:
    // Creates a study with a fourth value "ND", makes it and its revision current, then adds a
    // sector and returns the sector's key, which the sheets need. It uses EXPECT because Google
    // Test's ASSERT macros do not compile in a function that returns a value.
    QString Cria(const QList<int>& tipos, bool bResultados) {
        DefinicaoEstudo def = Definicao(tipos, bResultados);
        def.conformidades.append(ConformidadeLinha{"ND", "Não determinado"});
        EXPECT_TRUE(mod_CHECKLIST::CriaEstudo(def, 7));
        gEstudo->SetEstudoAtual(7);
        gEstudo->SetPkeyRevisao("101");
        FolhaRosto::Setor s;
        s.descri = "Caldeiras";
        s.data = QDateTime::currentDateTime();
        QString setor;
        EXPECT_EQ(FolhaRosto::CriaSetor(s, {}, setor), FolhaRosto::Resultado::Ok);
        return setor;
    }
    // Lives as long as the test, so in the loops the same object serves each newly created study
    // in turn.
    PlanilhaCheckList planilha;
};

TEST_F(CheckListSheets, OffersTheStudyCodesAndHidesTheResultsColumnsOnlyWithTheOption) {
    for (const bool bResultados : {true, false}) {
        SCOPED_TRACE(bResultados);
        TearDown();
        SetUp();
        // The order of the types fixes the items columns: 0 number, 1 text, 2 conformity, 3 fourth
        // text, 4 and 5 results.
        const QString setor = Cria({tcl::Numero, tcl::Texto1, tcl::Conformidade, tcl::Texto4,
                                    tcl::Resultado1, tcl::Resultado2},
                                   bResultados);
        Celvix flx;
        planilha.MontaPlanilhaItens(flx, setor);
        // The results columns exist on the items sheet with or without the option. Hiding them
        // means giving them width 0, so the column indexes do not move.
        ASSERT_EQ(flx.jvk_Cols(), 6);
        EXPECT_EQ(flx.jvk_GetControl(2), CelvixLib::Control_ComboBox);
        // Sorted by code; a stored "ND" is a code like any other, none is added.
        EXPECT_EQ(flx.cboValues(2)->values(), (QStringList{"C", "NA", "NC", "ND"}));
        EXPECT_EQ(flx.jvk_GetColWidth(2), 900);
        EXPECT_EQ(flx.jvk_GetColWidth(4), bResultados ? 0 : 2000);
        EXPECT_EQ(flx.jvk_GetColWidth(5), bResultados ? 0 : 1200);
        qint16 row = 0;
        flx.jvk_AddRow(row);
        flx.jvk_SetValue(row, 0, "1");
        flx.jvk_SetValue(row, 1, "Válvula de alívio calibrada?");
        flx.jvk_SetValue(row, 2, "NC");
        // Column 4 has width 0 when the option is on, yet its value must still be saved and appear
        // on the results sheet below.
        flx.jvk_SetValue(row, 4, "João");
        ASSERT_TRUE(planilha.SalvaItens(flx, setor));

        Celvix res;
        planilha.MontaPlanilhaResultados(res, setor);
        // The results sheet leaves out the conformity column, so its five columns are the number,
        // "esco0501", "esco0505" and the two results. "João", typed in items column 4, therefore
        // appears in column 3.
        ASSERT_EQ(res.jvk_Cols(), 5);
        // Row 0 is the header, and its second hidden value holds the key of the column's type.
        EXPECT_EQ(res.jvk_GetHideValue2(0, 1), "esco0501");
        EXPECT_EQ(res.jvk_GetHideValue2(0, 2), "esco0505");
        EXPECT_EQ(res.jvk_GetColWidth(1), 1700);
        EXPECT_EQ(res.jvk_GetColWidth(2), 3500);
        EXPECT_EQ(res.jvk_GetValue(1, 1), "Válvula de alívio calibrada?");
        EXPECT_EQ(res.jvk_GetValue(1, 3), "João");
        // The text carried over from the items sheet has no editor here, while the result column
        // can be typed in.
        EXPECT_EQ(res.jvk_GetControl(1), CelvixLib::Control_None);
        EXPECT_EQ(res.jvk_GetControl(3), CelvixLib::Control_TextBox);
    }
}

// The results sheet shows fields 2 and 6 and the results when the study has them, closing the
// gaps. In the first case field 2 is missing, so "esco0505" moves to column 1 and the sheet has 1
// + 3 columns; in the second just the number remains.
TEST_F(CheckListSheets, ResultsShiftLeftOverAbsentFieldsAndKeepALoneNumberColumn) {
    const struct {
        const char* caso;
        QList<int> tipos;
        QStringList colunas; // second hidden value of each header after the number
    } cases[] = {
        {"field 6 without field 2",
         {tcl::Numero, tcl::Texto3, tcl::Texto4, tcl::Resultado1, tcl::Resultado2},
         {"esco0505", "esco0507", "esco0508"}},
        {"neither 2, 6 nor results", {tcl::Numero, tcl::Texto3, tcl::Conformidade}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        TearDown();
        SetUp();
        const QString setor = Cria(c.tipos, true);
        Celvix res;
        planilha.MontaPlanilhaResultados(res, setor);
        ASSERT_EQ(res.jvk_Cols(), 1 + c.colunas.size());
        // The number column stays fixed even when it is the single column.
        EXPECT_EQ(res.jvk_FixedCols(), 1);
        for (int i = 0; i < c.colunas.size(); ++i)
            EXPECT_EQ(res.jvk_GetHideValue2(0, qint16(i + 1)), c.colunas[i]);
    }
}

// Creates the study directly, because Cria appends "ND" and so could not give an empty list. Both
// loaders must return empty lists when the template row exists without values.
TEST_F(CheckListSheets, AStudyWithoutValuesOffersAnEmptyList) {
    DefinicaoEstudo def = Definicao({tcl::Numero, tcl::Texto1, tcl::Conformidade});
    def.conformidades.clear();
    ASSERT_TRUE(mod_CHECKLIST::CriaEstudo(def, 7));
    EXPECT_TRUE(mod_CHECKLIST::CarregaValoresConformidade().isEmpty());
    EXPECT_TRUE(mod_CHECKLIST::CarregaConformidadesEstudo().isEmpty());
}

} // namespace
