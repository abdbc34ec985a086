#include "data/ErrorReporter.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "data/mod_Generic.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/ZuvFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace mod_Generic;

TEST(GenericText, ReplacesCommasAndDoublesApostrophes) {
    struct Caso {
        QString texto, semVirgula, aspasDuplicadas;
    };
    const Caso casos[] = {
        {"1,5", "1.5", "1,5"},
        {"", "", ""},
        {"D'Ávila", "D'Ávila", "D''Ávila"},
        {"a,b,'c'", "a.b.'c'", "a,b,''c''"},
        {"''", "''", "''''"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TrocaVirgulaPorPonto(c.texto), c.semVirgula) << c.texto.toStdString();
        EXPECT_EQ(DuplicaAspas(c.texto), c.aspasDuplicadas) << c.texto.toStdString();
    }
}

class Generic : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        // The error window's codes, in the order they were reported.
        SetErrorReporter(this, [this](int iNumber, const QString&) { erros.push_back(iNumber); });
    }
    void TearDown() override {
        ReleaseErrorReporter(this);
        ZuvFixture::TearDown();
    }

    cls_Database& modelos() { return *ModelsDatabase(); }

    int Conta(cls_Database& db, const QString& sql, const QVariantList& params = {}) {
        Recordset rst;
        return db.OpenRst(rst, "select count(*) as n from " + sql, params)
                   ? rst->value(QStringLiteral("n")).toInt()
                   : -1;
    }

    std::vector<int> erros;
};

// A dot inside a name is no extension: only the filter's own, in any case, is kept as typed.
TEST(GenericText, AddsTheFiltersExtensionUnlessTheNameEndsWithIt) {
    const struct {
        const char *arquivo, *filtro, *esperado;
    } casos[] = {
        {"/tmp/estudo", "ZUV File | *.zuv", "/tmp/estudo.zuv"},
        {"/tmp/estudo.zuv", "ZUV File | *.zuv", "/tmp/estudo.zuv"},
        {"/tmp/estudo.ZUV", "ZUV File | *.zuv", "/tmp/estudo.ZUV"},
        {"/tmp/Relatório rev.B", "PDF | *.PDF", "/tmp/Relatório rev.B.PDF"},
        {"/tmp/v1.2/relatorio", "PDF | *.PDF", "/tmp/v1.2/relatorio.PDF"},
        {"/tmp/relatorio.rtf", "RTF | *.RTF", "/tmp/relatorio.rtf"},
        {"/tmp/planilha.xpdf", "PDF | *.PDF", "/tmp/planilha.xpdf.PDF"},
        {"", "PDF | *.PDF", ""},
        {"/tmp/estudo", "Todos | *", "/tmp/estudo"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ComExtensaoDoFiltro(QString::fromUtf8(c.arquivo), QString::fromUtf8(c.filtro)),
                  QString::fromUtf8(c.esperado))
            << c.arquivo;
}

TEST_F(Generic, ArquivoComConteudoNeedsAFileWithBytes) {
    const QString cheio = folder.file("cheio.txt");
    const QString vazio = folder.file("vazio.txt");
    QFile f(cheio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QFile g(vazio);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.close();

    EXPECT_TRUE(ArquivoComConteudo(cheio));
    EXPECT_FALSE(ArquivoComConteudo(vazio));
    EXPECT_FALSE(ArquivoComConteudo(folder.file("falta.txt")));
    EXPECT_FALSE(ArquivoComConteudo(folder.file(QString())));
    EXPECT_FALSE(ArquivoComConteudo(QString()));
}

TEST_F(Generic, GuideTemplatesOfATypeAreNumberedFromZero) {
    ASSERT_TRUE(modelos().sqlExec("delete from GuiaTemplate")); // no built-in template
    EXPECT_EQ(SalvaGuiaTemplate("mtdo0000", "Minhas guias"), "mtdo000000");
    EXPECT_EQ(SalvaGuiaTemplate("mtdo0000", "Guias d'água"), "mtdo000001");
    EXPECT_EQ(SalvaGuiaTemplate("mtdo0300", "PHA"), "mtdo030000");
    EXPECT_EQ(modelos().GetField("gute_descri", "GuiaTemplate", "gute_pkey = 'mtdo000001'"),
              "Guias d'água");
    EXPECT_EQ(modelos().GetField("gute_padrao", "GuiaTemplate", "gute_pkey = 'mtdo000001'"),
              "False");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(Generic, AGuideTemplateThatCannotBeWrittenGivesNoKey) {
    // Another type's row already holds the key the next template would take.
    ASSERT_TRUE(modelos().sqlExec("insert into GuiaTemplate (gute_pkey, gute_tipo_fkey, "
                                  "gute_sequen, gute_descri) values ('mtdo090000', 'outro', "
                                  "'07', 'x')"));
    EXPECT_EQ(SalvaGuiaTemplate("mtdo0900", "Nova"), QString());
    EXPECT_EQ(ui.messages.size(), 1) << "the failed insert is shown";
    EXPECT_EQ(Conta(modelos(), "GuiaTemplate where gute_tipo_fkey = 'mtdo0900'"), 0);
}

TEST_F(Generic, OnlyADefaultGuideTemplateIsRefused) {
    ASSERT_TRUE(modelos().sqlExec("delete from GuiaTemplate")); // the test's own in their place
    ASSERT_TRUE(modelos().sqlExec(
        "insert into GuiaTemplate (gute_pkey, gute_tipo_fkey, gute_sequen, gute_descri, "
        "gute_padrao) values ('mtdo000000', 'mtdo0000', '00', 'Padrão', 1), "
        "('mtdo000001', 'mtdo0000', '01', 'Minha', 0)"));
    struct Caso {
        const char* chave;
        bool mensagem;
        bool podeAlterar;
        int mensagens;
    };
    const Caso casos[] = {
        {"mtdo000000", true, false, 1},  {"mtdo000000", false, false, 0},
        {"mtdo000001", true, true, 0},   {"mtdo009999", true, true, 0},
        {"x' or 1=1 --", true, true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        ui.clear();
        EXPECT_EQ(VerificaGuiaPadrao(c.chave, c.mensagem), c.podeAlterar);
        ASSERT_EQ(ui.messages.size(), c.mensagens);
        if (c.mensagens) {
            EXPECT_EQ(ui.messages[0].prompt, "Não é possível alterar a guia padrão.");
            EXPECT_EQ(ui.messages[0].title, "ZUV - KEL");
            EXPECT_EQ(zk::ui::iconOf(ui.messages[0].style), zk::ui::vbInformation);
        }
    }
}

class GenericCamposTemplate : public Generic {
protected:
    void SetUp() override {
        Generic::SetUp();
        // Only the templates below: the shipped ones are left out.
        ASSERT_TRUE(modelos().sqlExec("delete from CamposTemplate"));
        ASSERT_TRUE(modelos().sqlExec(
            "insert into CamposTemplate (cate_pkey, cate_tipo_fkey, cate_sequen, cate_descri, "
            "Cate_Padrao) values ('camp0001', 'mtdo0000', '00', 'Padrão', 1), "
            "('camp0002', 'mtdo0000', '01', 'Meus campos', 0), "
            "('camp0003', 'mtdo0300', '00', 'Outro', 0)"));
        ASSERT_TRUE(modelos().sqlExec(
            "insert into Campos (camp_pkey, camp_cate_fkey, camp_sequen, camp_descri) values "
            "('c1', 'camp0001', '00', 'Causa'), ('c2', 'camp0002', '00', 'Causa'), "
            "('c3', 'camp0002', '01', 'Efeito'), ('c4', 'camp0003', '00', 'Causa')"));
    }
    int Campos(const char* chave) {
        return Conta(modelos(), "Campos where camp_cate_fkey = ?", {QString(chave)});
    }
    int Templates(const char* chave) {
        return Conta(modelos(), "CamposTemplate where cate_pkey = ?", {QString(chave)});
    }
};

TEST_F(GenericCamposTemplate, DeletesAFieldTemplateWithItsFields) {
    EXPECT_TRUE(ExcluiCamposTemplate("camp0002"));
    EXPECT_EQ(Templates("camp0002"), 0);
    EXPECT_EQ(Campos("camp0002"), 0);
    EXPECT_EQ(Campos("camp0003"), 1) << "other templates keep their fields";
    EXPECT_TRUE(erros.empty());
}

TEST_F(GenericCamposTemplate, RefusesADefaultOrUnknownTemplateWithBothMessages) {
    for (const char* chave : {"camp0001", "camp9999", "' or '1'='1"}) {
        SCOPED_TRACE(chave);
        erros.clear();
        EXPECT_FALSE(ExcluiCamposTemplate(chave));
        EXPECT_EQ(erros, (std::vector<int>{-253, -250}));
    }
    EXPECT_EQ(Templates("camp0001"), 1);
    EXPECT_EQ(Campos("camp0001"), 1);
    EXPECT_EQ(Conta(modelos(), "CamposTemplate"), 3);
}

TEST_F(GenericCamposTemplate, AFailedDeleteKeepsTheTemplateAndItsFields) {
    ASSERT_TRUE(modelos().Connection().execScript(
        "create temp trigger recusa before delete on CamposTemplate "
        "begin select raise(abort, 'recusado'); end"));
    EXPECT_FALSE(ExcluiCamposTemplate("camp0002"));
    EXPECT_EQ(erros, std::vector<int>{-250});
    EXPECT_EQ(Templates("camp0002"), 1);
    EXPECT_EQ(Campos("camp0002"), 2) << "the fields came back with the rollback";
}

TEST_F(GenericCamposTemplate, ListsTheTemplatesOfAType) {
    const QList<CampoTemplate> campos = CamposTemplateDoTipo("mtdo0000");
    ASSERT_EQ(campos.size(), 2);
    EXPECT_EQ(campos[0].sDescricao, "Padrão");
    EXPECT_EQ(campos[0].sChave, "camp0001");
    EXPECT_EQ(campos[1].sChave, "camp0002");
    EXPECT_TRUE(CamposTemplateDoTipo("mtdo0100").isEmpty());
}

TEST(GenericColumnRegister, RemembersTheColumnsOfTheGridBuiltLast) {
    GuardaNomeLista("tipo0001", 1);
    GuardaNomeLista("tipo0002", 2);
    GuardaNomeLista("tipo0003", 3);
    EXPECT_EQ(ExisteNomeLista("tipo0002"), 2);
    EXPECT_EQ(ExisteNomeLista("tipo0003"), 3);
    EXPECT_EQ(ExisteNomeLista("TIPO0003"), -1) << "compared exactly";
    EXPECT_EQ(ExisteNomeLista("tipo9999"), -1);
    EXPECT_EQ(ExisteNomeLista(""), -1) << "the unused positions are not found";

    // A new build starts again from its first column.
    GuardaNomeLista("tipo0005", 1);
    EXPECT_EQ(ExisteNomeLista("tipo0005"), 1);
    EXPECT_EQ(ExisteNomeLista("tipo0002"), -1);
    EXPECT_EQ(ExisteNomeLista("tipo0003"), -1);
    // Skipped columns hold "", still never found.
    GuardaNomeLista("tipo0007", 4);
    EXPECT_EQ(ExisteNomeLista("tipo0007"), 4);
    EXPECT_EQ(ExisteNomeLista(""), -1);
}

class GenericColumnSizes : public Generic {
protected:
    void SetUp() override {
        Generic::SetUp();
        const QString path = CopyModel("zuv.cfg", "estudo.zuv");
        ASSERT_FALSE(path.isEmpty());
        ASSERT_TRUE(estudo.OpenDB(path));
    }
    void TearDown() override {
        estudo.CloseDB();
        Generic::TearDown();
    }
    double Valor(const QString& chave, const char* campo) {
        Recordset rst;
        return estudo.OpenRst(rst,
                              QStringLiteral("select %1 as v from EstudoColunaTamanhos where "
                                             "esct_pkey = ?")
                                  .arg(campo),
                              {chave})
                   ? rst->value(QStringLiteral("v")).toDouble()
                   : -1;
    }
    cls_Database estudo;
};

TEST_F(GenericColumnSizes, StoresWidthsPerSheetAndUpdatesThemOnTheNextSave) {
    ASSERT_TRUE(SalvaTamanhoColunas(estudo, 1, {{"esco0001", 1200}, {"esc'o2", 2400.5}}, 330));
    ASSERT_TRUE(SalvaTamanhoColunas(estudo, 2, {{"esco0001", 900}}, 400));
    ASSERT_TRUE(SalvaTamanhoColunas(estudo, 1, {{"esco0001", 1500}, {"esc'o2", 600}}, 500));

    EXPECT_EQ(Conta(estudo, "EstudoColunaTamanhos"), 3);
    EXPECT_EQ(Valor("esco0001plan0001", "esct_Width_Value"), 1500);
    EXPECT_EQ(Valor("esc'o2plan0001", "esct_Width_Value"), 600);
    EXPECT_EQ(Valor("esc'o2plan0001", "esct_Height_Value"), 500);
    EXPECT_EQ(Valor("esco0001plan0002", "esct_Width_Value"), 900);
    EXPECT_EQ(Valor("esco0001plan0002", "esct_Height_Value"), 400);
    EXPECT_EQ(
        estudo.GetField("esct_tipo_fkey", "EstudoColunaTamanhos", "esct_pkey = 'esc''o2plan0001'"),
        "plan0001");
    EXPECT_EQ(
        estudo.GetField("esct_esco_fkey", "EstudoColunaTamanhos", "esct_pkey = 'esc''o2plan0001'"),
        "esc'o2");
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(GenericColumnSizes, KeepsNoWidthOfACallThatFailed) {
    ASSERT_TRUE(SalvaTamanhoColunas(estudo, 1, {{"esco0001", 1200}}, 300));
    ASSERT_TRUE(estudo.Connection().execScript(
        "create temp trigger recusa before insert on EstudoColunaTamanhos "
        "when new.esct_esco_fkey = 'esco0003' begin select raise(abort, 'recusado'); end"));
    EXPECT_FALSE(SalvaTamanhoColunas(estudo, 1,
                                     {{"esco0001", 5000}, {"esco0002", 1}, {"esco0003", 2}}, 999));
    EXPECT_EQ(ui.messages.size(), 1) << "the failed statement is shown";
    EXPECT_EQ(Conta(estudo, "EstudoColunaTamanhos"), 1);
    EXPECT_EQ(Valor("esco0001plan0001", "esct_Width_Value"), 1200);
    EXPECT_EQ(Valor("esco0001plan0001", "esct_Height_Value"), 300);
}

} // namespace
