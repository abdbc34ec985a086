#include "tests/reports_engine/EngineFixture.h"

#include "data/MethodologyFactory.h"
#include "data/cls_Estudo.h"
#include "methodologies/cls_Metodologia.h"
#include "platform/reportprinter/HtmlWriter.h"
#include "platform/reportprinter/PageModel.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/engine/mod_PrintRelatorio.h"

#include <QFile>
#include <QTemporaryDir>

namespace zk::test {
namespace {

namespace rp = zk::reportprinter;
using mod_Print::EntradaIndice;
using mod_Print::PapelColuna;

const QString kCapa = QStringLiteral("mtdo000001prin000101");
const QString kSumario = QStringLiteral("mtdo000001prin000201");
const QString kIndice = QStringLiteral("mtdo000001prin000301");
const QString kResultados = QStringLiteral("mtdo000001prin000501");
const QString kAnexos = QStringLiteral("mtdo000001prin000601");
const QString kFolhaRosto = QStringLiteral("mtdo000001prin000801");

QString Paginas(const rp::ReportDocument& doc, int n) {
    return rp::TextsOf(doc.page(n)).join(u'|');
}

// Stops the run at its n-th question, counting them.
class Progresso : public mod_Print::ProgressoRelatorio {
public:
    explicit Progresso(int pararEm = 0) : pararEm_(pararEm) {}
    void ExibeProgresso(const QString& s) override { passos << s; }
    bool Cancelada() override { return ++perguntas == pararEm_; }
    QStringList passos;
    int perguntas = 0;

private:
    int pararEm_;
};

class GeraRelatorio : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Exec(Estudo(), "DELETE FROM print");
        ModeloDoEstudo();
        Exec(Estudo(), "INSERT INTO setor (seto_pkey, seto_sequen, seto_descri) VALUES "
                       "('1', '01', 'Setor Norte'), ('2', '02', 'Setor Sul')");
    }
    void Texto(const QString& secao, int area, const QString& texto) {
        ASSERT_TRUE(print.SetConfigure(secao, area, 1, texto, true));
    }
    void Custom(const QString& chave, const QString& titulo, int ordem, bool retrato, bool indice,
                const QString& corpo) {
        Exec(Estudo(),
             "INSERT INTO print (prin_pkey, prin_prte_fkey, prin_sequen, prin_tipo_fkey, "
             "prin_desc, prin_ordemimpre, prin_retrato, prin_Indice, prin_rtf) VALUES (?, "
             "'mtdo000001', '01', 'prin0007', ?, ?, ?, ?, ?)",
             {chave, titulo, ordem, retrato, indice, (titulo + u'\n' + corpo).toUtf8()});
    }
    // A section in print order with the texts its pages show.
    void Ordem(const QString& chave, const char* tipo, int ordem) {
        Secao(chave, QString::fromLatin1(tipo), ordem);
        const struct {
            const QString& secao;
            int area;
            const char* texto;
        } textos[] = {{kCapa, 1, "Análise de Riscos"},
                      {kSumario, 4, "Sumário do estudo"},
                      {kIndice, 9, "ÍNDICE GERAL"},
                      {kIndice, 14, "Controle de Revisões"},
                      {kFolhaRosto, 54, "Planilhas de HAZOP"},
                      {kResultados, 29, "Medidas Adicionais"}};
        for (const auto& t : textos)
            if (t.secao == chave)
                Texto(t.secao, t.area, QString::fromUtf8(t.texto));
    }
    bool Gera(rp::ReportDocument& doc, const QString& revisao = QStringLiteral("102"),
              mod_Print::ProgressoRelatorio* progresso = nullptr) {
        mod_Print::ExecucaoRelatorio e;
        e.sRevisao = revisao;
        return mod_Print::GeraRelatorio(e, doc, progresso, &registro);
    }
    // Every shown entry of the section list and every annex stands on the page listed for it.
    void TitulosNasPaginas(const rp::ReportDocument& doc) {
        for (const EntradaIndice& e : registro.secoes) {
            if (!e.mostrada)
                continue;
            ASSERT_GE(e.pagina, 1);
            ASSERT_LE(e.pagina, doc.PageCount());
            EXPECT_TRUE(Paginas(doc, e.pagina).contains(e.titulo))
                << e.titulo.toStdString() << " on " << e.pagina;
        }
    }
    mod_Print::RegistroIndice registro;
};

TEST_F(GeraRelatorio, WalksEverySectionInPrintOrderWithTheIndexInItsPlace) {
    Ordem(kCapa, "prin0001", 1);
    Ordem(kSumario, "prin0002", 2);
    Ordem(kIndice, "prin0003", 3);
    Ordem(kPlanilhas, "prin0004", 4);
    Ordem(kFolhaRosto, "prin0008", 5);
    Ordem(kResultados, "prin0005", 6);
    Ordem(kAnexos, "prin0006", 7);
    Custom("mtdo000001prin000701", "Procedimentos", 8, false, true, "<p>Corpo do anexo</p>");
    Slots({{"05", "prcr0008"}});
    auto& r = mod_Print::Renderizadores();
    // Each sector page says what it is and whose.
    r.folhaRosto = [](rp::ReportDocument& vs, const QString&, const QString& setor) {
        vs.AddParagraph(QStringLiteral("Folha ") + setor);
    };
    r.planilha = [](rp::ReportDocument& vs, const QString& setor, const QString&) {
        vs.AddParagraph(QStringLiteral("Planilha ") + setor);
    };
    r.medidas = [](rp::ReportDocument& vs, const QString& setor, const QString&) {
        vs.AddParagraph(QStringLiteral("Medidas ") + setor);
    };
    rp::ReportDocument doc;
    Progresso progresso;
    ASSERT_TRUE(Gera(doc, QStringLiteral("102"), &progresso));
    // Cover, summary, index, separator, two pages per sector, separator, one page per sector,
    // the custom section.
    ASSERT_EQ(doc.PageCount(), 12);
    const int orientacoes[] = {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1};
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(doc.page(i).orientation, orientacoes[i - 1]) << "page " << i;
        EXPECT_TRUE(Paginas(doc, i).contains(QStringLiteral("Página %1 de 12").arg(i)));
    }
    EXPECT_TRUE(Paginas(doc, 1).contains("Análise de Riscos"));
    EXPECT_TRUE(Paginas(doc, 2).contains("Sumário do estudo"));
    EXPECT_TRUE(Paginas(doc, 3).contains("ÍNDICE GERAL"));
    EXPECT_TRUE(Paginas(doc, 3).contains("Controle de Revisões"));
    // The index lists the separator (4), the results (9) and the custom section (12).
    EXPECT_TRUE(Paginas(doc, 3).contains("Planilhas de HAZOP|4|"));
    EXPECT_TRUE(Paginas(doc, 3).contains("Medidas Adicionais|9|"));
    EXPECT_TRUE(Paginas(doc, 3).contains("Procedimentos|12|"));
    EXPECT_FALSE(Paginas(doc, 3).contains("Setor Norte"));
    EXPECT_TRUE(Paginas(doc, 12).contains("Corpo do anexo"));
    EXPECT_EQ(Paginas(doc, 7).left(7), "Folha 2");
    EXPECT_EQ(Paginas(doc, 8).left(10), "Planilha 2");
    EXPECT_EQ(Paginas(doc, 10).left(9), "Medidas 1");
    r = {};
    TitulosNasPaginas(doc);
    EXPECT_FALSE(Paginas(doc, 1).contains("Revisão Superada"));
    EXPECT_EQ(progresso.passos,
              (QStringList{"Capa", "Sumário", "Índice", "Folha de Rosto dos Setores",
                           "Estudo de Perigo e Operabilidade", "Medidas de Proteção Adicionais",
                           "Anexos", "Seções Customizadas", "Índice", "Cabeçalho e Rodapé"}));
}

TEST_F(GeraRelatorio, AnIndexAfterThreeOnePageSectionsIsPage4) {
    Exec(Estudo(), "DELETE FROM print");
    Ordem(kCapa, "prin0001", 1);
    Ordem(kSumario, "prin0002", 2);
    Custom("mtdo000001prin000701", "Primeira", 3, true, true, "Um");
    Ordem(kIndice, "prin0003", 4);
    Custom("mtdo000001prin000702", "Segunda", 5, true, true, "Dois");
    rp::ReportDocument doc;
    ASSERT_TRUE(Gera(doc));
    ASSERT_EQ(doc.PageCount(), 5);
    EXPECT_TRUE(Paginas(doc, 4).contains("ÍNDICE GERAL"));
    EXPECT_TRUE(Paginas(doc, 4).contains("Primeira|3|"));
    EXPECT_TRUE(Paginas(doc, 4).contains("Segunda|5|"));
    EXPECT_TRUE(Paginas(doc, 5).contains("Dois"));
    TitulosNasPaginas(doc);
}

TEST_F(GeraRelatorio, AnIndexLongerThanAPageMovesWhole) {
    Exec(Estudo(), "DELETE FROM print");
    Ordem(kCapa, "prin0001", 1);
    Ordem(kIndice, "prin0003", 2);
    for (int i = 1; i <= 60; ++i)
        Custom(QStringLiteral("mtdo000001prin0007%1").arg(i, 2, 10, QLatin1Char('0')),
               QStringLiteral("Seção %1").arg(i), 2 + i, true, true,
               QStringLiteral("Texto %1").arg(i));
    rp::ReportDocument doc;
    ASSERT_TRUE(Gera(doc));
    const int n = doc.PageCount() - 61; // the index's pages
    ASSERT_GE(n, 2);
    for (int i = 2; i <= 1 + n; ++i)
        EXPECT_FALSE(Paginas(doc, i).contains(QStringLiteral("Texto "))) << "page " << i;
    EXPECT_TRUE(Paginas(doc, 2).contains("ÍNDICE GERAL"));
    EXPECT_TRUE(Paginas(doc, 2 + n).contains("Texto 1"));
    TitulosNasPaginas(doc);
}

TEST_F(GeraRelatorio, StopsAtEveryQuestionAndDrawsNothingOverTheStoppedDocument) {
    Ordem(kCapa, "prin0001", 1);
    Ordem(kIndice, "prin0003", 2);
    Ordem(kPlanilhas, "prin0004", 3);
    Ordem(kResultados, "prin0005", 4);
    Ordem(kAnexos, "prin0006", 5);
    Custom("mtdo000001prin000701", "Procedimentos", 6, true, true, "Corpo");
    Slots({{"05", "prcr0008"}});
    Progresso completo;
    rp::ReportDocument doc;
    ASSERT_TRUE(Gera(doc, QStringLiteral("102"), &completo));
    ASSERT_GT(completo.perguntas, 10);
    for (int k = 1; k <= completo.perguntas; ++k) {
        Progresso progresso(k);
        rp::ReportDocument parcial;
        EXPECT_FALSE(Gera(parcial, QStringLiteral("102"), &progresso)) << "question " << k;
        EXPECT_FALSE(parcial.IsEnded());
        EXPECT_FALSE(progresso.passos.contains("Cabeçalho e Rodapé"));
    }
}

TEST_F(GeraRelatorio, ASupersededRevisionIsStampedOnEveryPage) {
    Ordem(kCapa, "prin0001", 1);
    Custom("mtdo000001prin000701", "Procedimentos", 2, true, true, "Corpo");
    for (const auto& [revisao, carimbo] :
         {std::pair{QStringLiteral("101"), true}, std::pair{QStringLiteral("102"), false}}) {
        rp::ReportDocument doc;
        ASSERT_TRUE(Gera(doc, revisao));
        for (int i = 1; i <= doc.PageCount(); ++i)
            EXPECT_EQ(Paginas(doc, i).contains("Revisão Superada"), carimbo) << i;
    }
}

TEST_F(GeraRelatorio, ExportsCarryHeadersFootersAndTheMovedIndexEscaped) {
    Exec(Estudo(), "DELETE FROM print");
    Ordem(kCapa, "prin0001", 1);
    Ordem(kIndice, "prin0003", 2);
    Custom("mtdo000001prin000701", "Procedimentos", 3, true, true, "Corpo");
    Texto(kCapa, 2, "<script>alert(1)</script>");
    Slots({{"05", "prcr0008"}});
    QTemporaryDir dir;
    const struct {
        int tipo;
        const char* nome;
    } casos[] = {{2, "relatorio.rtf"}, {3, "relatorio.html"}, {4, "paginas.html"}};
    for (const auto& c : casos) {
        mod_Print::ExecucaoRelatorio e;
        e.sRevisao = QStringLiteral("102");
        e.bExporta = true;
        e.iTipoExportacao = c.tipo;
        e.sArquivo = dir.filePath(QString::fromLatin1(c.nome));
        rp::ReportDocument doc;
        ASSERT_TRUE(mod_Print::GeraRelatorio(e, doc, nullptr));
        ASSERT_TRUE(QFile::exists(e.sArquivo)) << c.nome;
        // Several pages: the chosen file lists the pages, each one a file beside it.
        QStringList arquivos{e.sArquivo};
        if (c.tipo == 4)
            arquivos = {rp::HtmlPageFile(e.sArquivo, 1), rp::HtmlPageFile(e.sArquivo, 2),
                        rp::HtmlPageFile(e.sArquivo, 3)};
        QString texto;
        for (const QString& arquivo : arquivos) {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
            texto += QString::fromUtf8(f.readAll());
            KeepOutput(arquivo);
        }
        EXPECT_TRUE(texto.contains("1 de 3")) << c.nome;
        if (c.tipo != 2) {
            EXPECT_FALSE(texto.contains("<script>")) << c.nome;
            EXPECT_TRUE(texto.contains("&lt;script&gt;")) << c.nome;
        }
        // The index stands before the custom section's body.
        const int indice = texto.indexOf(QStringLiteral("Procedimentos"));
        EXPECT_GE(indice, 0) << c.nome;
        EXPECT_LT(indice, texto.indexOf(QStringLiteral("Corpo"))) << c.nome;
    }
}

TEST(PapelColuna, FieldNumbersOfTheRolesPerMethodology) {
    const struct {
        PapelColuna papel;
        int codigo, campo;
    } casos[] = {
        {PapelColuna::Campo1, 1, 1},      {PapelColuna::Campo2, 3, 0},
        {PapelColuna::Auxiliar01, 3, 13}, {PapelColuna::Auxiliar04, 4, 14},
        {PapelColuna::Frequencia, 2, 10}, {PapelColuna::Severidade, 5, 10},
        {PapelColuna::Risco, 6, 8},       {PapelColuna::Auxiliar06, 3, 14},
        {PapelColuna::Resultado1, 7, 8},  {PapelColuna::Resultado2, 4, 17},
        {PapelColuna::Usuario, 1, 0},     {PapelColuna::Usuario, 5, 16},
        {PapelColuna::Auxiliar09, 4, 4},  {PapelColuna::Auxiliar17, 5, 12},
        {PapelColuna::Auxiliar18, 6, 3},  {PapelColuna::Auxiliar23, 7, 7},
        {PapelColuna::Risco, 0, 0},       {PapelColuna::Risco, 8, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(mod_Print::CampoDoPapel(c.papel, c.codigo), c.campo)
            << int(c.papel) << " of " << c.codigo;
}

// Each methodology's study, its columns written as rows ("c" and the field number): every role
// holds the column of its field, the others nothing, whatever an earlier study left.
TEST_F(GeraRelatorio, RoleColumnsFollowTheOpenStudyAndAreEmptiedFirst) {
    for (int codigo : {1, 3, 4, 5, 6, 7}) {
        AbreEstudo(codigo, QStringLiteral("papeis%1.zuv").arg(codigo));
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, codigo));
        cls_Metodologia* metodologia = MetodologiaDoCodigo(codigo);
        ASSERT_NE(metodologia, nullptr);
        Exec(Estudo(), "DELETE FROM EstudoColuna");
        for (int campo = 1; campo <= 18; ++campo) {
            const QString tipo = metodologia->RetornaPkeyTipoCampo(campo);
            if (!tipo.isEmpty())
                Exec(Estudo(),
                     "INSERT INTO EstudoColuna (esco_pkey, esco_sequen, esco_tipo_fkey) VALUES "
                     "(?, ?, ?)",
                     {QStringLiteral("c%1").arg(campo), QString::number(campo), tipo});
        }
        mod_Print::CarregaCamposMetodologia();
        for (int p = 0; p < mod_Print::kPapeisColuna; ++p) {
            const int campo = mod_Print::CampoDoPapel(PapelColuna(p), codigo);
            EXPECT_EQ(mod_Print::ChaveColuna(PapelColuna(p)),
                      campo ? QStringLiteral("c%1").arg(campo) : QString())
                << "role " << p << " of " << codigo;
        }
    }
    gEstudo->SetEstudoAtual(0);
    mod_Print::CarregaCamposMetodologia();
    EXPECT_TRUE(mod_Print::ChaveColuna(PapelColuna::Campo1).isEmpty());
}

} // namespace
} // namespace zk::test
