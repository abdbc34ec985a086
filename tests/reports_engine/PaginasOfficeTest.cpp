#include "tests/reports_engine/PlanilhaFixture.h"

#include "platform/reportprinter/PdfConverter.h"

#include <QFile>

namespace zk::test {
namespace {

// What each page shows of the report, looked for without blanks since readers wrap lines
// their own way.
const char* const kMarcas[] = {
    "Análise de Riscos", "Sumário do estudo",  "ÍNDICE GERAL", "Planilhas de HAZOP", "Planta Norte",
    "Coluna 1",          "Medidas Adicionais", "SETOR:",       "Corpo do anexo"};

QStringList MarcasDaPagina(const QString& pdf, int pagina) {
    const QString texto = SemEspacos(PdfPageText(pdf, pagina));
    QStringList marcas;
    for (const char* m : kMarcas)
        if (texto.contains(SemEspacos(QString::fromUtf8(m))))
            marcas << QString::fromUtf8(m);
    return marcas;
}

// The two-sector, two-revision study printed whole under revision control, as one prints it:
// a cover, the summary and the index, the sectors' face sheets and worksheets in landscape, the
// results, a custom section; a logo 2.5 cm high in a 3 cm top margin.
class PaginasOffice : public PlanilhaItens {
protected:
    void SetUp() override {
        PlanilhaItens::SetUp();
        Exec(Estudo(), "UPDATE print SET prin_ordemimpre = prin_ordemimpre + 3");
        Ordem(kCapa, "prin0001", 1);
        Ordem(kSumario, "prin0002", 2);
        Ordem(kIndice, "prin0003", 3);
        Ordem(kResultados, "prin0005", 6);
        ImprimeResultado(QStringLiteral("c1"), 2.5);
        ImprimeResultado(QStringLiteral("c13"), 5);
        Custom("mtdo000001prin000701", "Procedimentos", 7, true, true, "<p>Corpo do anexo</p>");
        Exec(Estudo(), "DELETE FROM Print_ConfigurePagina");
        for (const auto& [codigo, cm] : {std::pair{"prcp0001", "3"}, std::pair{"prcp0002", "2,5"},
                                         std::pair{"prcp0003", "2"}, std::pair{"prcp0004", "2,5"}})
            Exec(Estudo(),
                 "INSERT INTO Print_ConfigurePagina (prcp_pkey, prcp_prte_fkey, prcp_tipo_fkey, "
                 "prcp_tamanho) VALUES (?, 'mtdo000001', ?, ?)",
                 {codigo, codigo, cm});
        Exec(Estudo(), "UPDATE Estudo SET estu_logotipo = ?", {PngPicture(300, 150)});
        TamanhoLogo("prcl0001", 4, 2.5);
        Slots({{"01", "prcr0006"}, {"02", "prcr0005"}, {"04", "prcr0004"}, {"06", "prcr0008"}});
    }
    // The report printer's run: its PDF, or the RTF it exports.
    QString Imprime(int tipo, const QString& nome) {
        rp::ReportDocument doc;
        mod_Print::ExecucaoRelatorio e;
        e.sRevisao = QStringLiteral("102");
        e.bControleRevisao = true;
        e.bExporta = tipo != 0;
        e.iTipoExportacao = tipo;
        e.sArquivo = tipo != 0 ? dir.filePath(nome) : QString();
        EXPECT_TRUE(mod_Print::GeraRelatorio(e, doc, nullptr));
        const QString arquivo = dir.filePath(nome);
        if (tipo == 0)
            rp::PdfConverter::Convert(doc, arquivo);
        EXPECT_TRUE(QFile::exists(arquivo)) << nome.toStdString();
        KeepOutput(arquivo);
        return arquivo;
    }
    // Each page of the office suite's reading has the PDF's orientation and shows what the
    // PDF's page shows.
    static void ComoOPdf(const QString& lido, const QString& pdf, const char* formato) {
        SCOPED_TRACE(formato);
        const int paginas = PdfPages(pdf);
        ASSERT_EQ(PdfPages(lido), paginas);
        for (int p = 1; p <= paginas; ++p) {
            const QSizeF a = PdfPageSize(pdf, p);
            const QSizeF b = PdfPageSize(lido, p);
            EXPECT_EQ(b.width() > b.height(), a.width() > a.height()) << "page " << p;
            EXPECT_EQ(MarcasDaPagina(lido, p), MarcasDaPagina(pdf, p)) << "page " << p;
        }
    }
};

// The .docx and the RTF read by LibreOffice paginate as the PDF does: no empty page after a
// cover or separator that fills its page, no landscape page folded onto a portrait one.
TEST_F(PaginasOffice, TheDocxAndTheRtfKeepThePdfsPages) {
    const QString pdf = Imprime(0, QStringLiteral("relatorio.pdf"));
    const int paginas = PdfPages(pdf);
    ASSERT_GE(paginas, 9);
    for (const char* m : kMarcas)
        EXPECT_FALSE(SemEspacos(PdfText(pdf)).indexOf(SemEspacos(QString::fromUtf8(m))) < 0) << m;
    const QString rtf = Imprime(2, QStringLiteral("relatorio-rtf.rtf"));
    const QString docx =
        GeraWord(QStringLiteral("relatorio-docx.docx"), nullptr, QStringLiteral("102"), true);
    ASSERT_FALSE(docx.isEmpty());

    ASSERT_TRUE(HasOfficeConverter()) << "soffice is not installed: run scripts/setup.sh";
    const QStringList lidos = ConvertWithOffice({docx, rtf}, dir.filePath(QStringLiteral("lido")),
                                                QStringLiteral("pdf"), QStringLiteral("pdf"));
    ASSERT_EQ(lidos.size(), 2);
    for (const QString& l : lidos)
        KeepOutput(l);
    ComoOPdf(lidos[0], pdf, "docx");
    ComoOPdf(lidos[1], pdf, "rtf");
}

} // namespace
} // namespace zk::test
