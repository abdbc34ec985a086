/*
 * Runs whole reports on the report printer and checks the pages, the index entries and the
 * exported files, with Word beside them where both must agree. A test orders sections or applies a
 * template, calls Gera or GeraRelatorio, and then reads doc page by page together with registro,
 * the record of listed parts that the run fills. The index stands among the first sections yet
 * prints the page numbers of later ones, so many checks ask whether its titles and pages still
 * match once it is in place. Where entries of several runs are compared, registro is cleared in
 * between.
 */
#include "tests/reports_engine/RelatorioFixture.h"

#include "data/MethodologyFactory.h"
#include "data/cls_Estudo.h"
#include "methodologies/cls_Metodologia.h"
#include "platform/reportprinter/HtmlWriter.h"
#include "platform/reportprinter/PageModel.h"
#include "platform/reportprinter/PdfConverter.h"
#include "platform/reportprinter/ReportDocument.h"
#include "reports/engine/mod_PrintRelatorio.h"

#include <QFile>
#include <QTemporaryDir>

namespace zk::test {
namespace {

using mod_Print::PapelColuna;

TEST_F(GeraRelatorio, WalksEverySectionInPrintOrderWithTheIndexInItsPlace) {
    SecoesCompletas();
    rp::ReportDocument doc;
    Progresso progresso;
    ASSERT_TRUE(Gera(doc, QStringLiteral("102"), &progresso));
    // Cover, summary, index, separator, two pages per sector, separator, one page per sector,
    // the custom section.
    ASSERT_EQ(doc.PageCount(), 12);
    // 0 is portrait and 1 landscape, and the entry at 0 belongs to page 1. Pages 5 to 8 are the
    // face sheet and worksheet of two sectors, and page 12 is the custom section.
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
    // The sectors have pages of their own but no line in the index.
    EXPECT_FALSE(Paginas(doc, 3).contains("Setor Norte"));
    EXPECT_TRUE(Paginas(doc, 12).contains("Corpo do anexo"));
    // left() ties each text to the start of its page, so this also proves that the second sector
    // opens a new page for its face sheet, another for its worksheet and another for its results.
    EXPECT_EQ(Paginas(doc, 7).left(7), "Folha 2");
    EXPECT_EQ(Paginas(doc, 8).left(10), "Planilha 2");
    EXPECT_EQ(Paginas(doc, 10).left(9), "Medidas 1");
    TitulosNasPaginas(doc);
    // And so they stand in the PDF, page by page.
    const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
    rp::PdfConverter::Convert(doc, pdf);
    KeepOutput(pdf);
    ASSERT_EQ(PdfPages(pdf), 12);
    // The two 3s are the first and last page of the index, which takes a single page here.
    TitulosNasPaginasDoPdf(pdf, 3, 3, Listados());
    EXPECT_FALSE(Paginas(doc, 1).contains("Revisão Superada"));
    // "Índice" comes twice: at its turn in the print order, and again after the custom sections,
    // when the page numbers it lists are known. Headers and footers come last because "Página 1 de
    // 12" needs the final total.
    EXPECT_EQ(progresso.passos,
              (QStringList{"Capa", "Sumário", "Índice", "Folha de Rosto dos Setores",
                           "Estudo de Perigo e Operabilidade", "Medidas de Proteção Adicionais",
                           "Anexos", "Seções Customizadas", "Índice", "Cabeçalho e Rodapé"}));
}

TEST_F(GeraRelatorio, AnIndexAfterThreeOnePageSectionsIsPage4) {
    // Sections ahead of the index keep their page and those behind it have to count it: Primeira
    // is on page 3, the index takes 4 and Segunda lands on 5.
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
    // On Word the index is the fourth section: three section breaks stand before its title.
    const QString arquivo = GeraWord(QStringLiteral("tres.docx"));
    ASSERT_FALSE(arquivo.isEmpty());
    const QString xml = QString::fromUtf8(Docx(arquivo).entry(QStringLiteral("word/document.xml")));
    const int titulo = xml.indexOf(QStringLiteral("ÍNDICE GERAL"));
    // A missing title gives -1, and left(-1) would return the whole text, so the count below means
    // something only after this check.
    ASSERT_GE(titulo, 0);
    EXPECT_EQ(xml.left(titulo).count(QStringLiteral("<w:sectPr")), 3);
    // Five sections in all, one for each page of the printed report, so placing the index adds no
    // extra break.
    EXPECT_EQ(xml.count(QStringLiteral("<w:sectPr")), 5);
}

TEST_F(GeraRelatorio, AnIndexLongerThanAPageMovesWhole) {
    Exec(Estudo(), "DELETE FROM print");
    SessentaSecoes();
    rp::ReportDocument doc;
    ASSERT_TRUE(Gera(doc));
    // The other 61 pages are the one before the index and the sixty after it. With n = 2 the index
    // fills pages 2 and 3, and the first of the sixty opens page 4.
    const int n = doc.PageCount() - 61; // the index's pages
    ASSERT_GE(n, 2);
    // No page of the index may carry section text; if one did, the index would have been split or
    // moved only in part.
    for (int i = 2; i <= 1 + n; ++i)
        EXPECT_FALSE(Paginas(doc, i).contains(QStringLiteral("Texto "))) << "page " << i;
    EXPECT_TRUE(Paginas(doc, 2).contains("ÍNDICE GERAL"));
    EXPECT_TRUE(Paginas(doc, 2 + n).contains("Texto 1"));
    TitulosNasPaginas(doc);
    const QString pdf = dir.filePath(QStringLiteral("indice-longo.pdf"));
    rp::PdfConverter::Convert(doc, pdf);
    KeepOutput(pdf);
    // The index runs from page 2 to page 1 + n, and its titles are looked up across that whole
    // range.
    TitulosNasPaginasDoPdf(pdf, 2, 1 + n, Listados());
}

TEST_F(GeraRelatorio, StopsAtEveryQuestionAndDrawsNothingOverTheStoppedDocument) {
    // Sections of several kinds are ordered, so that the run can be stopped while different parts
    // are being drawn.
    Ordem(kCapa, "prin0001", 1);
    Ordem(kIndice, "prin0003", 2);
    Ordem(kPlanilhas, "prin0004", 3);
    Ordem(kResultados, "prin0005", 4);
    Ordem(kAnexos, "prin0006", 5);
    Custom("mtdo000001prin000701", "Procedimentos", 6, true, true, "Corpo");
    Slots({{"05", "prcr0008"}});
    // This complete run counts the questions the report asks. The loop below repeats the run once
    // per question and stops it at that one.
    Progresso completo;
    rp::ReportDocument doc;
    ASSERT_TRUE(Gera(doc, QStringLiteral("102"), &completo));
    // Guards the loop, which would pass without testing anything if no question had been asked.
    ASSERT_GT(completo.perguntas, 10);
    for (int k = 1; k <= completo.perguntas; ++k) {
        Progresso progresso(k);
        rp::ReportDocument parcial;
        EXPECT_FALSE(Gera(parcial, QStringLiteral("102"), &progresso)) << "question " << k;
        // A stopped document is left open, which tells it from a finished one, and the run must
        // not reach headers and footers.
        EXPECT_FALSE(parcial.IsEnded());
        EXPECT_FALSE(progresso.passos.contains("Cabeçalho e Rodapé"));
    }
}

TEST_F(GeraRelatorio, ASupersededRevisionIsStampedOnEveryPage) {
    Ordem(kCapa, "prin0001", 1);
    Custom("mtdo000001prin000701", "Procedimentos", 2, true, true, "Corpo");
    // SetUp stores 101 with revi_fechado 1 and 102 with 0, and the stamp is expected for the first
    // alone. Every page is looked at, not just the cover.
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
    // Markup entered as cover text, to be found again in escaped form in the HTML files.
    Texto(kCapa, 2, "<script>alert(1)</script>");
    Slots({{"05", "prcr0008"}});
    const struct {
        int tipo;
        const char* nome;
    } casos[] = {{2, "relatorio.rtf"}, {3, "relatorio.html"}, {4, "paginas.html"}};
    // Type 2 writes RTF, 3 a single HTML file and 4 an HTML file for each page. Exporting is part
    // of GeraRelatorio, so each type has its own run and a fresh document.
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
        // Cover, index and custom section make three pages. Their files are read in page order and
        // joined, so the checks below work as they do for a single file.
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
        // The page total is known only at the end of the run, so finding it shows that the file
        // was written after headers and footers were drawn.
        EXPECT_TRUE(texto.contains("1 de 3")) << c.nome;
        // Angle brackets have no special meaning in RTF, so the escaping is checked on the two
        // HTML types.
        if (c.tipo != 2) {
            EXPECT_FALSE(texto.contains("<script>")) << c.nome;
            EXPECT_TRUE(texto.contains("&lt;script&gt;")) << c.nome;
        }
        // The index stands before the custom section's body.
        const int indice = texto.indexOf(QStringLiteral("Procedimentos"));
        // An absent title gives -1, which would satisfy the comparison that follows; this check
        // rules that out.
        EXPECT_GE(indice, 0) << c.nome;
        EXPECT_LT(indice, texto.indexOf(QStringLiteral("Corpo"))) << c.nome;
    }
}

// The methodology code, 1 to 7, decides which field holds a role: Auxiliar06 is field 14 for code
// 3, and Usuario is field 16 for code 5. A result of 0 means that the methodology has no column
// for the role, and the codes 0 and 8, outside the range, give 0 too.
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

// The Check-List's built-in template carries the results section after the worksheets; it
// prints with the results sheet on and leaves no page, no entry, without it.
TEST_F(GeraRelatorio, TheCheckListTemplatePrintsResultsOnlyWithTheResultsSheet) {
    // Works on a study of its own instead of the fixture's, so its methodology object, its sector
    // and its template are set up here.
    AbreEstudo(7, QStringLiteral("checklist.zuv"));
    ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 7));
    Exec(Estudo(), "INSERT INTO setor (seto_pkey, seto_sequen, seto_descri) VALUES ('1', '01', "
                   "'Setor Norte')");
    ASSERT_TRUE(print.AplicarTemplate(QStringLiteral("mtdo000700")));
    QStringList medidas;
    // Puts a renderer in place that notes the sector it is called for. It holds medidas by
    // reference, so medidas has to outlive the runs below.
    mod_Print::Renderizadores().medidas = [&](mod_Print::Saida s, const QString& setor,
                                              const QString&) {
        medidas << setor;
        Escreve(s, QStringLiteral("Medidas ") + setor);
    };
    for (const bool usa : {true, false}) {
        SCOPED_TRACE(usa);
        // The old row goes first, so each round leaves one row 02: 1 turns the results sheet on
        // and 0 turns it off.
        Exec(Estudo(), "DELETE FROM Setting WHERE sett_pkey = '02'");
        Exec(Estudo(), "INSERT INTO Setting (sett_pkey, sett_value) VALUES ('02', ?)",
             {usa ? "1" : "0"});
        // Both lists outlive a round. Without clearing them, the results entry of the first run
        // would still be found in the second, where none is expected.
        medidas.clear();
        registro = {};
        rp::ReportDocument doc;
        // This study has its own revision, so the highest key is looked up instead of using the
        // fixture's 102.
        ASSERT_TRUE(Gera(doc, Valor(Estudo(), "select max(revi_pkey) from Revisao").toString()));
        QStringList tipos;
        for (const EntradaIndice& e : registro.secoes)
            tipos << e.tipo;
        EXPECT_EQ(tipos.contains(QStringLiteral("prin0005")), usa)
            << tipos.join(u',').toStdString();
        // One sector means one call of the renderer; with the sheet off it must not be called at
        // all.
        EXPECT_EQ(medidas, usa ? QStringList{"1"} : QStringList{});
    }
}

// The built-in template with no column ticked: FMEA's results and the Check-List's worksheet
// print nothing for the sector, and the page opened for it stays landscape (the worksheet's
// always, the results' as the section stores it) on the printer, in the RTF and in Word alike,
// whatever orientation the next section asks for.
TEST_F(GeraRelatorio, ASectorPageWithNoPrintedColumnKeepsItsLandscapeInEveryFormat) {
    const struct {
        int codigo;
        const char* modelo;
    } casos[] = {{4, "mtdo000400"}, {7, "mtdo000700"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        AbreEstudo(c.codigo, QStringLiteral("vazio.zuv"));
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, c.codigo));
        Exec(Estudo(), "INSERT INTO setor (seto_pkey, seto_sequen, seto_descri) VALUES ('1', "
                       "'01', 'Setor Norte')");
        ASSERT_TRUE(print.AplicarTemplate(QString::fromLatin1(c.modelo)));
        Exec(Estudo(), "DELETE FROM Setting WHERE sett_pkey = '02'");
        Exec(Estudo(), "INSERT INTO Setting (sett_pkey, sett_value) VALUES ('02', '1')");
        // These three checks hold the premise of the test: no column ticked for worksheets or
        // results, and the results section stored as landscape. If a template changed, the test
        // would stop here instead of passing for some other reason.
        ASSERT_EQ(Valor(Estudo(), "select count(*) from print_colunas").toInt(), 0);
        ASSERT_EQ(Valor(Estudo(), "select count(*) from print_ColunasResultados").toInt(), 0);
        ASSERT_FALSE(
            Valor(Estudo(), "select prin_retrato from print where prin_tipo_fkey = 'prin0005'")
                .toBool());
        const QString revisao = Valor(Estudo(), "select max(revi_pkey) from Revisao").toString();

        // A single run yields both the pages in doc and the RTF file, so the two describe the same
        // report.
        mod_Print::ExecucaoRelatorio e;
        e.sRevisao = revisao;
        e.bExporta = true;
        e.iTipoExportacao = 2;
        e.sArquivo = dir.filePath(QStringLiteral("vazio%1.rtf").arg(c.codigo));
        rp::ReportDocument doc;
        registro = {};
        ASSERT_TRUE(mod_Print::GeraRelatorio(e, doc, nullptr, &registro));
        KeepOutput(e.sArquivo);
        // The worksheet follows its face sheet; the results page is listed.
        QList<int> paisagem;
        // A face sheet, type -2, listed on page 5 adds pages 5 and 6, the second being the
        // worksheet. A results page, type -3, adds its own page alone.
        for (const EntradaIndice& entrada : registro.secoes)
            if (entrada.tipo == QLatin1String("-2"))
                paisagem << entrada.pagina << entrada.pagina + 1;
            else if (entrada.tipo == QLatin1String("-3"))
                paisagem << entrada.pagina;
        // An empty list would let the loop over these pages pass without checking one.
        ASSERT_FALSE(paisagem.isEmpty());
        QList<int> orientacoes;
        for (int p = 1; p <= doc.PageCount(); ++p)
            orientacoes << doc.page(p).orientation;
        // value() gives 0 past the end of the list, so a page number beyond the document fails the
        // check instead of reading out of bounds.
        for (int p : paisagem)
            EXPECT_EQ(orientacoes.value(p - 1), 1) << "page " << p;

        QFile rtf(e.sArquivo);
        ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
        QList<int> secoesRtf;
        // Cutting at the backslashes leaves one control word in each piece. A piece sectd opens a
        // section, entered as 0 for portrait, and a following lndscpsxn turns that last entry into
        // 1.
        for (const QByteArray& secao : rtf.readAll().split('\\'))
            if (secao == "sectd")
                secoesRtf << 0;
            else if (secao.startsWith("lndscpsxn") && !secoesRtf.isEmpty())
                secoesRtf.back() = 1;
        // Comparing the whole lists also demands one RTF section per page in the same order, so a
        // sector page that took on the next section's orientation would show.
        EXPECT_EQ(secoesRtf, orientacoes);

        const QString docx =
            GeraWord(QStringLiteral("vazio%1.docx").arg(c.codigo), nullptr, revisao);
        ASSERT_FALSE(docx.isEmpty());
        const XmlNode corpo = Docx(docx).body();
        QList<int> secoesWord;
        // The comparison gives true or false, stored as 1 or 0, which matches the printer's
        // orientation codes and lets the two lists be compared directly.
        for (const XmlNode* pgSz : corpo.all(QStringLiteral("w:pgSz")))
            secoesWord << (pgSz->attr(QStringLiteral("w:orient")) == QLatin1String("landscape"));
        EXPECT_EQ(secoesWord, orientacoes);
    }
}

// Each methodology's study, its columns written as rows ("c" and the field number): every role
// holds the column of its field, the others nothing, whatever an earlier study left.
TEST_F(GeraRelatorio, RoleColumnsFollowTheOpenStudyAndAreEmptiedFirst) {
    for (int codigo : {1, 3, 4, 5, 6, 7}) {
        AbreEstudo(codigo, QStringLiteral("papeis%1.zuv").arg(codigo));
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, codigo));
        cls_Metodologia* metodologia = MetodologiaDoCodigo(codigo);
        ASSERT_NE(metodologia, nullptr);
        // The columns the study came with are removed, so a key found later can only be one of
        // those inserted below.
        Exec(Estudo(), "DELETE FROM EstudoColuna");
        for (int campo = 1; campo <= 18; ++campo) {
            // An empty type means that the methodology has no such field, so no column is written
            // for it.
            const QString tipo = metodologia->RetornaPkeyTipoCampo(campo);
            if (!tipo.isEmpty())
                Exec(Estudo(),
                     "INSERT INTO EstudoColuna (esco_pkey, esco_sequen, esco_tipo_fkey) VALUES "
                     "(?, ?, ?)",
                     {QStringLiteral("c%1").arg(campo), QString::number(campo), tipo});
        }
        // Fills the roles from the study that is open now. They keep their keys until the next
        // call, so it has to follow each change of study or of its columns.
        mod_Print::CarregaCamposMetodologia();
        // A role whose field is 13 must hold the key c13. A role with field 0 must be empty, even
        // if the previous study in this loop had given it a column.
        for (int p = 0; p < mod_Print::kPapeisColuna; ++p) {
            const int campo = mod_Print::CampoDoPapel(PapelColuna(p), codigo);
            EXPECT_EQ(mod_Print::ChaveColuna(PapelColuna(p)),
                      campo ? QStringLiteral("c%1").arg(campo) : QString())
                << "role " << p << " of " << codigo;
        }
    }
    // With no current study, loading again has to empty the roles that the last study of the loop
    // had filled.
    gEstudo->SetEstudoAtual(0);
    mod_Print::CarregaCamposMetodologia();
    EXPECT_TRUE(mod_Print::ChaveColuna(PapelColuna::Campo1).isEmpty());
}

// Every built-in template, in a study of each methodology with one sector: the page that opens
// the worksheets shows a title and the index lists it with that page, on the report printer and
// on Word; no shown entry of the index lacks a title.
TEST_F(GeraRelatorio, EveryBuiltInTemplateTitlesThePageThatOpensTheWorksheets) {
    // Codes 1 and 2 share one template; each of the others has its own.
    const std::pair<int, const char*> casos[] = {
        {1, "mtdo000000"}, {2, "mtdo000000"}, {3, "mtdo000300"}, {4, "mtdo000400"},
        {5, "mtdo000500"}, {6, "mtdo000600"}, {7, "mtdo000700"}};
    for (const auto& [codigo, modelo] : casos) {
        SCOPED_TRACE(codigo);
        AbreEstudo(codigo, QStringLiteral("modelo%1.zuv").arg(codigo));
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, codigo));
        Exec(Estudo(), "INSERT INTO setor (seto_pkey, seto_sequen, seto_descri) VALUES ('1', "
                       "'01', 'Setor Norte')");
        ASSERT_TRUE(print.AplicarTemplate(QString::fromLatin1(modelo))) << modelo;
        const QString revisao = Valor(Estudo(), "select max(revi_pkey) from Revisao").toString();
        // Returns the first entry of the worksheets' separator, or a default entry when there is
        // none. The empty title of the default then fails the checks below, so a missing separator
        // does not go unnoticed.
        const auto separador = [](const mod_Print::RegistroIndice& r) {
            for (const EntradaIndice& e : r.secoes)
                if (e.tipo == QLatin1String("prin0004"))
                    return e;
            return EntradaIndice();
        };
        registro = {};
        rp::ReportDocument doc;
        ASSERT_TRUE(Gera(doc, revisao));
        const EntradaIndice entrada = separador(registro);
        EXPECT_TRUE(entrada.mostrada);
        EXPECT_FALSE(entrada.titulo.trimmed().isEmpty());
        // An entry may lack a title as long as it is not shown in the index.
        for (const EntradaIndice& e : registro.secoes)
            EXPECT_FALSE(e.mostrada && e.titulo.trimmed().isEmpty()) << e.tipo.toStdString();
        TitulosNasPaginas(doc);

        // Cleared so that the title compared below comes from the Word run and is not left over
        // from the printer's.
        registro = {};
        ASSERT_FALSE(
            GeraWord(QStringLiteral("modelo%1.docx").arg(codigo), nullptr, revisao).isEmpty());
        // The printer's title was found not to be blank above, so equality also proves that Word
        // has one.
        EXPECT_EQ(separador(registro).titulo, entrada.titulo);
    }
}

} // namespace
} // namespace zk::test
