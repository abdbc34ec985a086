/*
 * Checks What-If studies and their event templates against the stored tables and against the grids
 * built from them. The study tests share one fixture, which opens an empty study file and builds a
 * definition with predictable codes; mod_WHATIF::CriaEstudo writes that definition, and the tests
 * then query the database, the methodology object or the sheets. The sheet tests also need a
 * current study, a revision and a sector before a grid can be filled. The template tests work on
 * the database of gZuv instead and open no study. Some tests call TearDown and SetUp themselves to
 * go on with a new study file.
 */
#include "data/cls_Estudo.h"
#include "gridcontrol/Celvix.h"
#include "gridcontrol/cls_CboValues.h"
#include "methodologies/DefinicaoEstudo.h"
#include "methodologies/whatif_checklist/PlanilhaWhatIf.h"
#include "methodologies/whatif_checklist/TipoCampoWhatIf.h"
#include "methodologies/whatif_checklist/cls_WhatIf.h"
#include "methodologies/whatif_checklist/forms/frmGuiasWHATIF.h"
#include "methodologies/whatif_checklist/mod_WHATIF.h"
#include "platform/ui/UiHandler.h"
#include "shell/cls_Zuv.h"
#include "tests/methodologies_hazop/ErrorWindows.h"
#include "tests/support/OutputFiles.h"
#include "tests/support/ZuvFixture.h"
#include "worksheet/FolhaRosto.h"
#include "worksheet/mod_Planilha.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace twi = TipoCampoWhatIf;
using CelvixLib::Celvix;

// Gives the risk expected for a pair of frequency and severity, used both to fill the matrix and
// to check the answers. Doubling f makes swapped arguments show: with n = 4, F1 and S2 give (2 +
// 2) % 4 + 1 = 1, so R1, while F2 and S1 give (4 + 1) % 4 + 1 = 2, so R2.
QString Risco(int f, int s, int n) {
    return QStringLiteral("R%1").arg((2 * f + s) % n + 1);
}

// A new What-If study file opened as the open study, with a fresh methodology object in its
// member, as the creation wizard leaves them.
class WhatIfStudy : public zk::test::ZuvFixture {
protected:
    // The base class has to run first, because gEstudo is used right after it. The file is
    // created, then opened, and the connection is checked before a test can rely on it.
    void SetUp() override {
        ZuvFixture::SetUp();
        path = folder.file("whatif.whf");
        ASSERT_TRUE(gEstudo->CriaArquivo(path, 6));
        gEstudo->AbreArquivoDados(path);
        ASSERT_TRUE(gEstudo->Database && gEstudo->Database->Connected());
        gEstudo->Estudo_WHATIF = std::make_shared<cls_WhatIf>();
    }
    // The study is released before its file goes to KeepOutput. A test may call this and then
    // SetUp to start over, since SetUp opens a study again.
    void TearDown() override {
        gEstudo.reset();
        zk::test::KeepOutput(path);
        ZuvFixture::TearDown();
    }
    // Builds a study definition with the given fields, in the given order, and n codes each for
    // frequency, severity and risk. The order matters, because the study's column keys follow it:
    // with all the fields the events column is the fifth and gets 105. The events are filled in
    // even when tipos has no events field, which the creation test relies on.
    static DefinicaoEstudo Definicao(const QList<int>& tipos, int n = 4) {
        DefinicaoEstudo def;
        def.empresa = "Refinaria d'Oeste";
        def.planta = "Tanques";
        def.descricao = "Parque de tancagem";
        for (int t : tipos)
            def.campos.append(
                {QStringLiteral("Campo %1").arg(t), "mtdo000600" + twi::Chave(t), true});
        // Three entries, so that a failure on the third one comes after two have gone in.
        def.guias[twi::kGuiaEventos] = {"E se a bomba parar?", "E se faltar energia?",
                                        "E se a válvula falhar?"};
        // The kind picks its letter from "FSR", so kinds 1, 2 and 3 give F1 to Fn, S1 to Sn and R1
        // to Rn, which is 3 * n categories.
        for (int kind = 1; kind <= 3; ++kind)
            for (int i = 1; i <= n; ++i)
                def.categorias[kind].append(
                    {QStringLiteral("%1%2").arg(QChar("FSR"[kind - 1])).arg(i), "Nome", "Desc"});
        for (int i = 1; i <= n; ++i) {
            def.matrizFrequencias << QStringLiteral("F%1").arg(i);
            def.matrizSeveridades << QStringLiteral("S%1").arg(i);
        }
        // Rows follow the frequency and columns the severity, in the order of the two heading
        // lists. With n = 4 the first row is R4, R1, R2, R3.
        for (int f = 1; f <= n; ++f) {
            QStringList row;
            for (int s = 1; s <= n; ++s)
                row << Risco(f, s, n);
            def.matrizRiscos << row;
        }
        return def;
    }
    // Both ends are included, which gives the 13 fields the creation test counts as columns.
    static QList<int> Todos() {
        QList<int> tipos;
        for (int i = twi::kPrimeiro; i <= twi::kUltimo; ++i)
            tipos << i;
        return tipos;
    }
    // Looks the object up at each call, so it follows a test that puts a new one in the study.
    cls_WhatIf& WhatIf() { return *gEstudo->Estudo_WHATIF; }
    cls_Database& Db() { return *gEstudo->Database; }
    int Count(const QString& table, const QString& where = QString()) {
        return Db().GetField("count(*)", table, where).toInt();
    }
    QString path;
};

class WhatIfTiposCampo : public zk::test::ZuvFixture {};

// The key number is normally one below the field number, but fields 9 and 10 are crossed: 9 has
// esco0409 and 10 has esco0408. The widths go with the key, so the 3500 of the results sheet
// belongs to esco0408. A width of 0 stands for a column that the sheet in question does not show.
TEST_F(WhatIfTiposCampo, CrossesNineAndTenAndGivesTheWidthsByKey) {
    const struct {
        int n;
        const char* chave;
        int itens, resultados;
    } cases[] = {
        {1, "esco0400", 400, 400},    {2, "esco0401", 2000, 1700}, {3, "esco0402", 2000, 2850},
        {4, "esco0403", 2000, 0},     {5, "esco0404", 2000, 0},    {6, "esco0405", 550, 0},
        {7, "esco0406", 550, 0},      {8, "esco0407", 550, 0},     {9, "esco0409", 2000, 0},
        {10, "esco0408", 2000, 3500}, {11, "esco0410", 0, 2000},   {12, "esco0411", 0, 1200},
        {13, "esco0412", 2000, 0},
    };
    // No study has been loaded into this object, so the field keys are answered while the
    // descriptions come back empty.
    cls_WhatIf whatif;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(whatif.RetornaPkeyTipoCampo(c.n), c.chave);
        EXPECT_EQ(twi::TipoDaChave(c.chave), c.n);
        EXPECT_EQ(cls_WhatIf::RetornaLarguraPadrao(c.chave, 1), c.itens);
        EXPECT_EQ(cls_WhatIf::RetornaLarguraPadrao(c.chave, 2), c.resultados);
        EXPECT_EQ(whatif.RetornaDescTipoCampo(c.chave), "");
    }
    // One below the range, one above it and a negative number must give an empty key.
    for (int n : {0, 14, -1})
        EXPECT_EQ(whatif.RetornaPkeyTipoCampo(n), "") << n;
}

class WhatIfCriaEstudo : public WhatIfStudy {};

// Runs three creations, each on a new study file: one with all the fields, one without the events
// column, and one that fails halfway.
TEST_F(WhatIfCriaEstudo, WritesTheBankOnlyWithItsColumnAndRollsBackAFailingThirdEvent) {
    ASSERT_TRUE(mod_WHATIF::CriaEstudo(Definicao(Todos()), true, true, true, 6));
    EXPECT_EQ(Count("EstudoColuna"), 13);
    EXPECT_EQ(WhatIf().PkeyCampoEventosConsequencias(), "105");
    // The keys are nested: column 105 has guide 1051, and the guide's third entry is 1051003.
    EXPECT_EQ(Db().GetField("guia_descri", "Guia", "guia_pkey = '1051'"),
              "Banco de Eventos / Conseqüências");
    EXPECT_EQ(Db().GetField("guit_descri", "GuiaItem", "guit_pkey = '1051003'"),
              "E se a válvula falhar?");
    // Three lists of four codes make 12 categories, and a matrix of 4 by 4 makes 16 cells.
    EXPECT_EQ(Count("ColunaCategorias"), 12);
    EXPECT_EQ(Count("MatrizRisco"), 16);

    TearDown();
    SetUp();
    // The definition still carries three events, but with no events column neither the guide nor
    // its entries may be written.
    ASSERT_TRUE(
        mod_WHATIF::CriaEstudo(Definicao({twi::Numero, twi::Texto2}), false, false, false, 6));
    EXPECT_EQ(Count("Guia"), 0);
    EXPECT_EQ(Count("GuiaItem"), 0);

    TearDown();
    SetUp();
    // Lets the first two events in and refuses the third, so rows have already been written when
    // the creation fails.
    ASSERT_TRUE(Db().sqlExec("CREATE TEMP TRIGGER recusa BEFORE INSERT ON GuiaItem WHEN "
                             "NEW.guit_sequen = '003' BEGIN SELECT RAISE(ABORT, 'x'); END"));
    QStringList errors;
    zk::test::RecordErrorWindows(ui, errors);
    EXPECT_FALSE(mod_WHATIF::CriaEstudo(Definicao(Todos()), true, true, true, 6));
    // Empty tables show that the rollback covers the study, its columns and its categories, and
    // not just the guide that failed.
    for (const char* table : {"Estudo", "EstudoColuna", "Guia", "GuiaItem", "ColunaCategorias"})
        EXPECT_EQ(Count(table), 0) << table;
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.last(), "Não foi possível criar o arquivo de estudos.");
}

TEST_F(WhatIfCriaEstudo, AnswersEveryCellOfTheMatrix) {
    for (int n : {4, 8}) {
        SCOPED_TRACE(n);
        // Drops the study opened before the loop, or by the previous size, so each size is written
        // to a new file.
        TearDown();
        SetUp();
        ASSERT_TRUE(mod_WHATIF::CriaEstudo(Definicao(Todos(), n), true, true, true, 6));
        gEstudo->Estudo_WHATIF = std::make_shared<cls_WhatIf>(); // as an opened study has it
        QString risco;
        for (int f = 1; f <= n; ++f)
            for (int s = 1; s <= n; ++s) {
                WhatIf().RetornaRisco(QStringLiteral("F%1").arg(f), QStringLiteral("S%1").arg(s),
                                      risco);
                EXPECT_EQ(risco, Risco(f, s, n)) << f << ' ' << s;
            }
        // "ND" is answered with "ND" although the matrix has no such row. The code is matched with
        // its case: "nd" is unknown, and risco, which still holds "ND" from the call before, must
        // come back empty.
        WhatIf().RetornaRisco("ND", "S1", risco);
        EXPECT_EQ(risco, "ND");
        WhatIf().RetornaRisco("nd", "S1", risco);
        EXPECT_EQ(risco, "");
    }
}

class WhatIfGuiaTemplate : public zk::test::ZuvFixture {
protected:
    cls_Database& Models() { return gZuv->Database; }
};

// Covers the order of the entries, their replacement on a second save, and the protection of
// template 00.
TEST_F(WhatIfGuiaTemplate, StoresListOrderLoadsTextOrderAndRefusesTheDefault) {
    ASSERT_EQ(mod_WHATIF::CarregaTemplates().size(), 1);
    EXPECT_TRUE(mod_WHATIF::CarregaGuiasTemplate("00").contains("E se a bomba parar?"));
    const QString key = mod_WHATIF::CriaGuiaTemplate("Tanques");
    // The shipped template is number 00, so the first one created gets 01 at the end of its key.
    ASSERT_EQ(key, "mtdo000601");
    ASSERT_TRUE(mod_WHATIF::SalvaGuiasTemplate(key, {"Zeta", "Alfa", "Meio"}));
    // An entry's key is built from the template's key and a four-digit number that follows the
    // order of the saved list.
    for (const char* pkey :
         {"degu0040mtdo0006010001", "degu0040mtdo0006010002", "degu0040mtdo0006010003"})
        EXPECT_EQ(Models().GetField("count(*)", "DefaultGuias", "degu_pkey = ?", {pkey}), "1")
            << pkey;
    // The two-digit number and the full key must find the same template. The entries were saved as
    // Zeta, Alfa, Meio and come back sorted by text.
    EXPECT_EQ(mod_WHATIF::CarregaGuiasTemplate("01"), (QStringList{"Alfa", "Meio", "Zeta"}));
    EXPECT_EQ(mod_WHATIF::CarregaGuiasTemplate(key), (QStringList{"Alfa", "Meio", "Zeta"}));
    // A save replaces the list: three entries become two, and none of the old ones stay behind.
    ASSERT_TRUE(mod_WHATIF::SalvaGuiasTemplate(key, {"B", "A"}));
    EXPECT_EQ(Models().GetField("count(*)", "DefaultGuias", "degu_gute_fkey = ?", {key}), "2");

    const QStringList padrao = mod_WHATIF::CarregaGuiasTemplate("00");
    // The refusal must reach the user as a message and leave the shipped entries as they were.
    EXPECT_FALSE(mod_WHATIF::SalvaGuiasTemplate("mtdo000600", {"X"}));
    EXPECT_EQ(ui.lastPrompt(), "Não é possível alterar a guia padrão.");
    EXPECT_EQ(mod_WHATIF::CarregaGuiasTemplate("00"), padrao);
    EXPECT_EQ(mod_WHATIF::CarregaTemplatesCadastro().size(), 2);
}

class WhatIfSheets : public WhatIfStudy {
protected:
    // Creates a study with the given fields and one sector, and returns the sector's key, which
    // the sheets are built from. The study and the revision are made current before the sector is
    // created. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    QString Cria(const QList<int>& tipos) {
        EXPECT_TRUE(mod_WHATIF::CriaEstudo(Definicao(tipos), true, true, true, 6));
        gEstudo->SetEstudoAtual(6);
        gEstudo->SetPkeyRevisao("101");
        FolhaRosto::Setor s;
        s.descri = "Tanques";
        s.data = QDateTime::currentDateTime();
        QString setor;
        EXPECT_EQ(FolhaRosto::CriaSetor(s, {}, setor), FolhaRosto::Resultado::Ok);
        return setor;
    }
    PlanilhaWhatIf planilha;
};

// The study has no Texto1, which is field 2, so the results sheet has to begin with Texto2 and
// still carry the right keys, widths and texts.
TEST_F(WhatIfSheets, ItemsOfferTheColumnsOwnCodesAndResultsSkipAMissingFieldTwo) {
    const QString setor = Cria({twi::Numero, twi::Texto2, twi::Eventos, twi::Frequencia,
                                twi::Severidade, twi::Risco, twi::Texto4, twi::Resultado1});
    Celvix flx;
    planilha.MontaPlanilhaItens(flx, setor);
    ASSERT_EQ(flx.jvk_Cols(), 8);
    // The severity column offers the study's own four codes followed by ND.
    EXPECT_EQ(flx.cboValues(4)->values(), (QStringList{"S1", "S2", "S3", "S4", "ND"}));
    // The risk column has no editing control, and the results column is on the items sheet with a
    // width of 0.
    EXPECT_EQ(flx.jvk_GetControl(5), CelvixLib::Control_None);
    EXPECT_EQ(flx.jvk_GetColWidth(7), 0);
    qint16 row = 0;
    flx.jvk_AddRow(row);
    flx.jvk_SetValue(row, 0, "1");
    flx.jvk_SetValue(row, 1, "E se a bomba parar?");
    flx.jvk_SetValue(row, 6, "Instalar reserva");
    ASSERT_TRUE(planilha.SalvaItens(flx, setor));

    Celvix res;
    planilha.MontaPlanilhaResultados(res, setor);
    // Of the study's eight columns the results sheet takes four: the number, Texto2, Texto4 and
    // the result.
    ASSERT_EQ(res.jvk_Cols(), 4);
    // The heading row carries each column's field key as its second hidden value. Items column 6
    // becomes results column 2 here, so the key identifies a column where the position does not.
    EXPECT_EQ(res.jvk_GetHideValue2(0, 1), "esco0402");
    EXPECT_EQ(res.jvk_GetHideValue2(0, 2), "esco0408");
    EXPECT_EQ(res.jvk_GetColWidth(1), 2850);
    EXPECT_EQ(res.jvk_GetColWidth(2), 3500);
    EXPECT_EQ(res.jvk_GetValue(1, 1), "E se a bomba parar?");
    EXPECT_EQ(res.jvk_GetValue(1, 2), "Instalar reserva");
    EXPECT_EQ(res.jvk_GetControl(3), CelvixLib::Control_TextBox);
}

// Here Texto2 and Texto4 are the missing ones, so only the number, Texto1 and the result remain.
TEST_F(WhatIfSheets, ResultsLeaveOutFieldsThreeAndTenTheStudyLacks) {
    const QString setor = Cria({twi::Numero, twi::Texto1, twi::Eventos, twi::Frequencia,
                                twi::Severidade, twi::Risco, twi::Resultado1});
    Celvix res;
    planilha.MontaPlanilhaResultados(res, setor);
    ASSERT_EQ(res.jvk_Cols(), 3);
    // The first hidden value is the column's key in this study, which follows its position: the
    // result is the seventh field chosen, hence 107. The second is the key of the field itself.
    const struct {
        qint16 col;
        const char *chave, *tipo;
    } cases[] = {{1, "102", "esco0401"}, {2, "107", "esco0410"}};
    for (const auto& c : cases) {
        EXPECT_EQ(res.jvk_GetHideValue(0, c.col), c.chave) << c.col;
        EXPECT_EQ(res.jvk_GetHideValue2(0, c.col), c.tipo) << c.col;
    }
    // The width save stores the columns the study has, and only those.
    QStringList chaves;
    for (const auto& t : mod_Planilha::TamanhosColunas(res))
        chaves << t.sChaveColuna;
    EXPECT_EQ(chaves, (QStringList{"101", "102", "107"}));
}

class WhatIfEventsPicker : public WhatIfStudy {};

TEST_F(WhatIfEventsPicker, ALongEventCanBeReadWholeByScrollingSideways) {
    const QString longo = "E se a pressão passar de 21 kgf/cm² (PSV-101 travada) durante a "
                          "transferência do tanque TQ-01 para o TQ-02, com a bomba B-03 em "
                          "operação e o operador fora da sala de controle?";
    DefinicaoEstudo def = Definicao(Todos());
    // Added as a fourth entry, so the list also holds short ones and its width has to follow the
    // longest.
    def.guias[twi::kGuiaEventos].append(longo);
    ASSERT_TRUE(mod_WHATIF::CriaEstudo(def, true, true, true, 6));
    frmGuiasWHATIF form;
    // Runs while ShowModal has the form on screen. Pending events are handled first, so that the
    // layout is finished before anything is measured.
    ui.dialogScripts.push_back([&](QDialog&) {
        QApplication::processEvents();
        QTreeWidget* lista = form.lvwGuia1;
        const auto itens = lista->findItems(longo, Qt::MatchExactly, 0);
        EXPECT_EQ(itens.size(), 1);
        // Leaves the window when the entry is missing, because first() must not be called on an
        // empty list.
        if (itens.isEmpty())
            return int(QDialog::Rejected);
        // The column is as wide as the entry needs, so nothing of it is cut; the list scrolls
        // sideways to show its end.
        const int iPrecisa = static_cast<const QAbstractItemView*>(lista)->sizeHintForColumn(0);
        // The first check makes sure the entry is too wide for the list, as the others would prove
        // nothing if it fitted.
        EXPECT_GT(iPrecisa, lista->viewport()->width());
        EXPECT_GE(lista->header()->sectionSize(0), iPrecisa);
        QScrollBar* barra = lista->horizontalScrollBar();
        EXPECT_GT(barra->maximum(), 0);
        // Before scrolling, the right edge of the entry lies outside the visible area; with the
        // bar at its maximum it must lie inside.
        EXPECT_GT(lista->visualItemRect(itens.first()).right(), lista->viewport()->width());
        barra->setValue(barra->maximum());
        EXPECT_LE(lista->visualItemRect(itens.first()).right(), lista->viewport()->width());
        return int(QDialog::Rejected);
    });
    zk::ui::ShowModal(form);
}

} // namespace
