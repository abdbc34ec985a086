#include "tests/reports_engine/RelatorioFixture.h"

#include "platform/reportprinter/PdfConverter.h"

#include <QFile>

#include <stdexcept>

namespace zk::test {
namespace {

// The body's sections as written: each one's orientation and the texts of its paragraphs and
// tables, and the bookmarks that start in it.
struct SecaoDocx {
    bool paisagem = false;
    QString texto;
    QStringList marcadores;
};

std::vector<SecaoDocx> Secoes(const XmlNode& document) {
    std::vector<SecaoDocx> secoes(1);
    const XmlNode* body = document.child(QStringLiteral("w:body"));
    if (!body)
        return {};
    for (const XmlNode& n : body->children) {
        for (const XmlNode* m : n.all(QStringLiteral("w:bookmarkStart")))
            secoes.back().marcadores << m->attr(QStringLiteral("w:name"));
        secoes.back().texto += n.wordText() + u'|';
        const auto sect = n.name == QLatin1String("w:sectPr") ? std::vector<const XmlNode*>{&n}
                                                              : n.all(QStringLiteral("w:sectPr"));
        if (sect.empty())
            continue;
        const auto tamanho = sect.front()->all(QStringLiteral("w:pgSz"));
        secoes.back().paisagem =
            !tamanho.empty() &&
            tamanho.front()->attr(QStringLiteral("w:orient")) == QLatin1String("landscape");
        secoes.emplace_back();
    }
    secoes.pop_back();
    return secoes;
}

class ExportaWord : public GeraRelatorio {
protected:
    // The document converted by the office suite.
    QString Pdf(const QString& docx) {
        EXPECT_TRUE(HasOfficeConverter()) << "soffice is not installed: run scripts/setup.sh";
        const QString pdf =
            ConvertWithOffice(docx, dir.path(), QStringLiteral("pdf"), QStringLiteral("pdf"));
        EXPECT_FALSE(pdf.isEmpty());
        KeepOutput(pdf);
        return pdf;
    }
};

TEST_F(ExportaWord, WalksEverySectionIntoSectionsOfItsOwnWithTheIndexInItsPlace) {
    SecoesCompletas();
    Progresso progresso;
    const QString arquivo = GeraWord(QStringLiteral("relatorio-word.docx"), &progresso);
    ASSERT_FALSE(arquivo.isEmpty());
    const Docx docx(arquivo);
    ASSERT_TRUE(docx.malformedParts().isEmpty());
    const std::vector<SecaoDocx> secoes = Secoes(docx.body());
    // Cover, summary, index, separator, two sections per sector, separator, one section per
    // sector, the custom section.
    ASSERT_EQ(secoes.size(), 12u);
    const bool paisagem[] = {false, false, false, false, true,  true,
                             true,  true,  false, false, false, true};
    const char* textos[] = {
        "Análise de Riscos", "Sumário do estudo", "ÍNDICE GERAL", "Planilhas de HAZOP", "Folha 1",
        "Planilha 1",        "Folha 2",           "Planilha 2",   "Medidas Adicionais", "Medidas 1",
        "Medidas 2",         "Corpo do anexo"};
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(secoes[i].paisagem, paisagem[i]) << "section " << i + 1;
        EXPECT_TRUE(secoes[i].texto.contains(QString::fromUtf8(textos[i])))
            << "section " << i + 1 << ": " << secoes[i].texto.toStdString();
    }
    EXPECT_TRUE(secoes[2].texto.contains("Controle de Revisões"));
    // Each listed part carries its bookmark where it begins; the index refers to it.
    const QString xml = QString::fromUtf8(docx.entry(QStringLiteral("word/document.xml")));
    const struct {
        const char* titulo;
        size_t secao;
    } listados[] = {{"Planilhas de HAZOP", 3}, {"Medidas Adicionais", 8}, {"Procedimentos", 11}};
    for (const auto& l : listados) {
        const auto e = std::find_if(
            registro.secoes.begin(), registro.secoes.end(), [&](const EntradaIndice& x) {
                return x.mostrada && x.titulo == QString::fromUtf8(l.titulo);
            });
        ASSERT_NE(e, registro.secoes.end()) << l.titulo;
        EXPECT_TRUE(secoes[l.secao].marcadores.contains(e->marcador)) << l.titulo;
        EXPECT_TRUE(xml.contains(QStringLiteral("PAGEREF %1 ").arg(e->marcador))) << l.titulo;
        EXPECT_EQ(e->pagina, int(l.secao) + 1) << l.titulo; // one page per section
    }
    EXPECT_FALSE(xml.contains("Revisão Superada"));
    EXPECT_EQ(progresso.passos,
              (QStringList{"Capa", "Sumário", "Índice", "Folha de Rosto dos Setores",
                           "Estudo de Perigo e Operabilidade", "Medidas de Proteção Adicionais",
                           "Anexos", "Seções Customizadas", "Índice", "Cabeçalho e Rodapé"}));

    // As a reader lays it out: one page per section, numbered in the footer, each listed title
    // on the page the index gives it.
    const QString pdf = Pdf(arquivo);
    ASSERT_EQ(PdfPages(pdf), 12);
    for (int p = 1; p <= 12; ++p)
        EXPECT_TRUE(PdfPageText(pdf, p).contains(QStringLiteral("Página %1 de 12").arg(p))) << p;
    EXPECT_TRUE(PdfPageText(pdf, 3).contains("ÍNDICE GERAL"));
    TitulosNasPaginasDoPdf(pdf, 3, 3, Listados());
}

TEST_F(ExportaWord, AnIndexOfTwoPagesLandsWholeWithEveryTitleOnItsPage) {
    SessentaSecoes();
    const QString arquivo = GeraWord(QStringLiteral("indice-longo.docx"));
    ASSERT_FALSE(arquivo.isEmpty());
    ASSERT_EQ(Secoes(Docx(arquivo).body()).size(), 62u);
    const QString pdf = Pdf(arquivo);
    const int n = PdfPages(pdf) - 61; // the index's pages
    ASSERT_GE(n, 2);
    EXPECT_TRUE(PdfPageText(pdf, 2).contains("ÍNDICE GERAL"));
    for (int p = 2; p <= 1 + n; ++p)
        EXPECT_FALSE(PdfPageText(pdf, p).contains(QStringLiteral("Texto "))) << "page " << p;
    EXPECT_TRUE(PdfPageText(pdf, 2 + n).contains("Texto 1"));
    TitulosNasPaginasDoPdf(pdf, 2, 1 + n, Listados());
}

// A custom section first keeps its own orientation; margins reach every section.
TEST_F(ExportaWord, AFirstCustomSectionKeepsItsOrientation) {
    Custom("mtdo000001prin000701", "Paisagem", 1, false, true, "Largo");
    Custom("mtdo000001prin000702", "Retrato", 2, true, true, "Alto");
    const QString arquivo = GeraWord(QStringLiteral("primeira.docx"));
    ASSERT_FALSE(arquivo.isEmpty());
    const std::vector<SecaoDocx> secoes = Secoes(Docx(arquivo).body());
    ASSERT_EQ(secoes.size(), 2u);
    EXPECT_TRUE(secoes[0].paisagem);
    EXPECT_FALSE(secoes[1].paisagem);
    EXPECT_TRUE(secoes[0].texto.contains("Largo"));
}

TEST_F(ExportaWord, AStoppedRunWritesNoFile) {
    SecoesCompletas();
    Progresso completo;
    ASSERT_FALSE(GeraWord(QStringLiteral("completo.docx"), &completo).isEmpty());
    for (int k = 1; k <= completo.perguntas; ++k) {
        Progresso progresso(k);
        const QString nome = QStringLiteral("parado%1.docx").arg(k);
        EXPECT_TRUE(GeraWord(nome, &progresso).isEmpty()) << "question " << k;
        EXPECT_FALSE(QFile::exists(dir.filePath(nome))) << "question " << k;
        EXPECT_FALSE(progresso.passos.contains("Cabeçalho e Rodapé"));
    }
}

// A renderer's error ends the run on both back-ends and reaches the caller; Word writes
// nothing and the pointer is back to normal.
TEST_F(ExportaWord, AFailingRendererEndsTheRunWithItsError) {
    SecoesCompletas();
    mod_Print::Renderizadores().planilha = [](mod_Print::Saida, const QString&, const QString&) {
        throw std::runtime_error("falha ao desenhar");
    };
    const auto Execucao = [] {
        mod_Print::ExecucaoRelatorio e;
        e.sRevisao = QStringLiteral("102");
        return e;
    };
    rp::ReportDocument doc;
    EXPECT_THROW(mod_Print::Imprime(Execucao(), doc, nullptr), std::runtime_error);
    EXPECT_EQ(ui.busyChanges % 2, 0); // the hourglass went as often as it came
    mod_Print::ExecucaoRelatorio e;
    e.sRevisao = QStringLiteral("102");
    e.sArquivo = dir.filePath(QStringLiteral("falha.docx"));
    EXPECT_THROW(mod_Print::ExportaWord(e, nullptr), std::runtime_error);
    EXPECT_EQ(ui.busyChanges % 2, 0); // the hourglass went as often as it came
    EXPECT_FALSE(QFile::exists(e.sArquivo));
}

} // namespace
} // namespace zk::test
