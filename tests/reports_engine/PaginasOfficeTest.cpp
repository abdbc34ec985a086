#include "tests/reports_engine/PlanilhaFixture.h"

#include "platform/reportprinter/PdfConverter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <array>
#include <span>
#include <tuple>
#include <vector>

namespace zk::test {
namespace {

// What each page shows of the report, looked for without blanks since readers wrap lines
// their own way.
const char* const kMarcas[] = {
    "Análise de Riscos", "Sumário do estudo",  "ÍNDICE GERAL", "Planilhas de HAZOP", "Planta Norte",
    "Coluna 1",          "Medidas Adicionais", "SETOR:",       "Corpo do anexo"};
// Where the rows of the long-row study begin and end: sector 1's row taller than a page, sector
// 2's mid-sized rows, its row taller than a page below rows that end in a line break, and its
// results row that fits on a page.
const char* const kMarcasDaLinha[] = {
    "Válvula 1 de", "Fim da descrição", "Medida A:",           "Fim A.",
    "Medida B:",    "Fim B.",           "Medida C:",           "Fim C.",
    "Medida D:",    "Fim D.",           "Medida E:",           "Fim E.",
    "Causa 1 da",   "Fim das causas.",  "Recomendação 1 para", "Fim das recomendações."};
// Where the short results row that follows a long one begins and ends.
const char* const kMarcasDoSetimo[] = {"Sétimo item:", "Fim do sétimo."};

// The text of each page of a PDF without its blanks, read in one run of pdftotext (which ends
// every page with a form feed).
QStringList TextosDasPaginas(const QString& pdf) {
    QStringList paginas =
        RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QLatin1Char('\f'));
    paginas.removeLast();
    for (QString& p : paginas)
        p = SemEspacos(p);
    return paginas;
}

// How far down its page a word first stands (points), on the first page of a PDF that shows
// the word `pagina` too; -1 for none.
double Altura(const QString& pdf, const QString& pagina, const QString& palavra) {
    static const QRegularExpression palavraXml(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    const QString bbox =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (const QString& p : bbox.split(QStringLiteral("<page "))) {
        double y = -1;
        bool mostra = false;
        for (const QRegularExpressionMatch& m : palavraXml.globalMatch(p)) {
            mostra = mostra || m.captured(2) == pagina;
            if (y < 0 && m.captured(2) == palavra)
                y = m.captured(1).toDouble();
        }
        if (mostra && y >= 0)
            return y;
    }
    return -1;
}

// Whether each page of a PDF lies in landscape, read in one run of pdfinfo.
QList<bool> Paisagens(const QString& pdf) {
    static const QRegularExpression tamanho(
        QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"),
        QRegularExpression::MultilineOption);
    QList<bool> paisagens;
    const QString info = RunTool(QStringLiteral("pdfinfo"),
                                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                  QString::number(PdfPages(pdf)), pdf});
    for (const QRegularExpressionMatch& m : tamanho.globalMatch(info))
        paisagens << (m.captured(1).toDouble() > m.captured(2).toDouble());
    return paisagens;
}

// The marks a page's text (without blanks) shows.
QStringList MarcasDaPagina(const QString& texto) {
    QStringList marcas;
    for (const auto& lista :
         {std::span<const char* const>(kMarcas), std::span<const char* const>(kMarcasDaLinha),
          std::span<const char* const>(kMarcasDoSetimo)})
        for (const char* m : lista)
            if (texto.contains(SemEspacos(QString::fromUtf8(m))))
                marcas << QString::fromUtf8(m);
    return marcas;
}

// The pages of a PDF as pictures at 40 dots per inch, rendered into pasta the first time.
QList<QImage> Renderizadas(const QString& pdf, const QString& pasta) {
    if (!QDir(pasta).exists()) {
        QDir().mkpath(pasta);
        RunTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf,
                 pasta + QStringLiteral("/p")});
    }
    QList<QImage> imagens;
    for (const QString& nome :
         QDir(pasta).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name))
        imagens << QImage(QDir(pasta).filePath(nome));
    return imagens;
}

// The pages of a PDF on which the study's logo (a plain green picture) does not show whole: a
// band of another colour across it, or no logo at all.
QList<int> LogoCortado(const QString& pdf, const QString& pasta) {
    const auto verde = [](QRgb c) { return qGreen(c) > 90 && qRed(c) < 60 && qBlue(c) < 60; };
    QList<int> cortados;
    const QList<QImage> imagens = Renderizadas(pdf, pasta);
    for (int i = 0; i < imagens.size(); ++i) {
        const QImage& img = imagens[i];
        QRect logo;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (verde(img.pixel(x, y)))
                    logo |= QRect(x, y, 1, 1);
        bool inteiro = logo.width() > 6 && logo.height() > 6;
        for (int y = logo.top() + 2; inteiro && y <= logo.bottom() - 2; ++y)
            for (int x = logo.left() + 2; inteiro && x <= logo.right() - 2; ++x)
                inteiro = verde(img.pixel(x, y));
        if (!inteiro)
            cortados << i + 1;
    }
    return cortados;
}

// Where a picture shows on the pages of a PDF (rendered once into pasta at 40 dots per inch):
// for each page that shows its colour, the bounds of that colour and whether the colours of
// its marks all show too.
struct FiguraNaPagina {
    int pagina;
    QRect limites;
    bool inteira;
};
QList<FiguraNaPagina> Figuras(const QString& pdf, const QString& pasta, const QColor& fundo,
                              const QList<QColor>& marcas = {}) {
    const auto perto = [](QRgb c, const QColor& cor) {
        return qAbs(qRed(c) - cor.red()) < 40 && qAbs(qGreen(c) - cor.green()) < 40 &&
               qAbs(qBlue(c) - cor.blue()) < 40;
    };
    QList<FiguraNaPagina> figuras;
    const QList<QImage> imagens = Renderizadas(pdf, pasta);
    for (int i = 0; i < imagens.size(); ++i) {
        const QImage& img = imagens[i];
        QRect limites;
        QList<QColor> vistas;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (perto(c, fundo))
                    limites |= QRect(x, y, 1, 1);
                for (const QColor& cor : marcas)
                    if (perto(c, cor) && !vistas.contains(cor))
                        vistas << cor;
            }
        if (limites.width() > 10 && limites.height() > 5)
            figuras << FiguraNaPagina{i + 1, limites, vistas.size() == marcas.size()};
    }
    return figuras;
}

const QColor kAzul(0, 0, 200);
const QList<QColor> kCantos{Qt::red, Qt::yellow, Qt::magenta, Qt::cyan, QColor(255, 128, 0)};

// A picture of 1850 by 1850 pixels, blue with a square of its own colour in each corner and
// in the centre, as PNG.
QByteArray FiguraDeCantos() {
    QImage figura(1850, 1850, QImage::Format_RGB32);
    figura.fill(kAzul);
    QPainter pintor(&figura);
    const QPoint cantos[] = {{0, 0}, {1650, 0}, {0, 1650}, {1650, 1650}, {825, 825}};
    for (int i = 0; i < 5; ++i)
        pintor.fillRect(QRect(cantos[i], QSize(200, 200)), kCantos[i]);
    pintor.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    figura.save(&buffer, "PNG");
    return png;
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
    QString Imprime(int tipo, const QString& nome, bool bControle = true) {
        rp::ReportDocument doc;
        mod_Print::ExecucaoRelatorio e;
        e.sRevisao = QStringLiteral("102");
        e.bControleRevisao = bControle;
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
    // The .docx and the RTF of the report the PDF shows, for LibreOffice to read.
    QStringList Exportados(const QString& nome, bool bControle) {
        const QString rtf = Imprime(2, nome + QStringLiteral("-rtf.rtf"), bControle);
        const QString docx = GeraWord(nome + QStringLiteral("-docx.docx"), nullptr,
                                      QStringLiteral("102"), bControle);
        EXPECT_FALSE(docx.isEmpty());
        return {docx, rtf};
    }
    // Files as LibreOffice lays them out, in one run of it; none when the office suite is
    // missing.
    QStringList Lidos(const QStringList& arquivos) {
        EXPECT_TRUE(HasOfficeConverter()) << "soffice is not installed: run scripts/setup.sh";
        if (arquivos.contains(QString()) || !HasOfficeConverter())
            return {};
        const QStringList lidos = ConvertWithOffice(arquivos, dir.filePath(QStringLiteral("lido")),
                                                    QStringLiteral("pdf"), QStringLiteral("pdf"));
        for (const QString& l : lidos)
            KeepOutput(l);
        return lidos;
    }
    // The RTF and the .docx of the report the PDF shows, as LibreOffice reads them, each held to
    // the PDF page by page; the two readings, none when the office suite is missing.
    QStringList LidosComoOPdf(const QString& pdf, const QString& nome, bool bControle) {
        const QStringList lidos = Lidos(Exportados(nome, bControle));
        if (lidos.isEmpty())
            return {};
        ComoOPdf(lidos.value(0), pdf, "docx");
        ComoOPdf(lidos.value(1), pdf, "rtf");
        return lidos;
    }
    // Each page of the office suite's reading has the PDF's orientation and shows what the
    // PDF's page shows.
    static void ComoOPdf(const QString& lido, const QString& pdf, const char* formato) {
        SCOPED_TRACE(formato);
        const QStringList textos = TextosDasPaginas(pdf);
        const QStringList lidos = TextosDasPaginas(lido);
        const QList<bool> paisagens = Paisagens(pdf);
        ASSERT_EQ(lidos.size(), textos.size());
        ASSERT_EQ(Paisagens(lido), paisagens);
        for (int p = 0; p < textos.size(); ++p)
            EXPECT_EQ(MarcasDaPagina(lidos[p]), MarcasDaPagina(textos[p])) << "page " << p + 1;
    }
};

// A text of n characters made of a sentence repeated with its number, ending in fim.
QString Repetido(const QString& frase, int n, const QString& fim) {
    QString texto;
    for (int i = 1; texto.size() < n; ++i)
        texto += frase.arg(i);
    return texto.left(n - fim.size()) + fim;
}

// Item 3's cell in column 2 holds 1,863 characters, a row taller than a landscape page, and the
// worksheet's and the results' headings and items take the built-in template's fonts. Sector 2
// holds five mid-sized rows, which fit on a page but not all below one another; two rows whose
// cells end in line breaks; then a row of 1,900 characters that begins part-way down a page, whose
// result of 1,400 characters fits on a page of the results but not below the rows before it.
class PaginasOfficeLinhaLonga : public PaginasOffice {
protected:
    void SetUp() override {
        PaginasOffice::SetUp();
        Exec(Estudo(), "UPDATE ItemConteudo SET itco_descri = ? WHERE itco_pkey = '102003c2'",
             {Repetido(QStringLiteral("Válvula %1 de bloqueio da sucção. "), 1863,
                       QStringLiteral(" Fim da descrição."))});
        // Sector 2's rows: column 2, column 3 and the result.
        std::vector<std::array<QString, 3>> linhas;
        for (const QChar letra : QStringLiteral("ABCDE")) {
            const QString medida = QStringLiteral("Medida ") + letra;
            linhas.push_back({Repetido(medida + QStringLiteral(": alarme de nível alto %1. "), 250,
                                       QStringLiteral(" Fim ") + letra + u'.'),
                              QString(), medida});
        }
        linhas.push_back({QStringLiteral("Bloqueio da linha de sucção.\r\n"),
                          QStringLiteral("Dreno aberto.\r\n\r\n"), QString()});
        linhas.push_back(
            {QStringLiteral("\r\n"), QStringLiteral("Vent para a tocha.\r\n"), QString()});
        linhas.push_back({Repetido(QStringLiteral("Causa %1 da perda de contenção. "), 1900,
                                   QStringLiteral(" Fim das causas.")),
                          QString(),
                          Repetido(QStringLiteral("Recomendação %1 para o vaso V-2. "), 1400,
                                   QStringLiteral(" Fim das recomendações."))});
        for (int n = 1; n <= int(linhas.size()); ++n) {
            const QString item = QStringLiteral("2020%1").arg(n, 2, 10, QChar(u'0'));
            Exec(Estudo(),
                 "INSERT INTO Item (item_pkey, item_revi_fkey, item_seto_fkey, item_posicao, "
                 "item_descri, item_revi_item_fkey, item_excluido) VALUES (?, '102', '2', ?, ?, "
                 "?, 0)",
                 {item, n, QString::number(n), item});
            const char* colunas[] = {"c2", "c3", "c13"};
            for (int c = 0; c < 3; ++c)
                if (!linhas[size_t(n - 1)][size_t(c)].isEmpty())
                    Exec(Estudo(),
                         "INSERT INTO ItemConteudo (itco_pkey, itco_item_fkey, itco_esco_fkey, "
                         "itco_descri) VALUES (?, ?, ?, ?)",
                         {item + QString::fromLatin1(colunas[c]), item,
                          QString::fromLatin1(colunas[c]), linhas[size_t(n - 1)][size_t(c)]});
        }
        QString cor = QStringLiteral("0"), fundo = QStringLiteral("16777215");
        for (const auto& [secao, titulos, itens] :
             {std::tuple{kPlanilhas, 23, 24}, std::tuple{kResultados, 31, 32}}) {
            ASSERT_TRUE(print.SetFontConfigure(secao, titulos, QStringLiteral("Arial"), 9, true,
                                               false, false, false, cor, fundo, 2));
            ASSERT_TRUE(print.SetFontConfigure(secao, itens, QStringLiteral("Arial"), 9, false,
                                               false, false, false, cor, fundo, 9));
        }
    }
    // The first page that shows a mark; 0 for none.
    static int PaginaDe(const QStringList& textos, const char* marca) {
        for (int p = 0; p < textos.size(); ++p)
            if (textos[p].contains(SemEspacos(QString::fromUtf8(marca))))
                return p + 1;
        return 0;
    }
    // The PDF lays sector 2 out as the cases need: each mid-sized row whole on one page, not all
    // on one page; the long row begun on the page of the rows that end in line breaks; its
    // result moved whole to a page after the sector's results heading.
    static void CasosDoSetor2(const QString& pdf) {
        const QStringList textos = TextosDasPaginas(pdf);
        for (const char* letra : {"A", "B", "C", "D", "E"}) {
            const QByteArray inicio = QByteArray("Medida ") + letra + ':';
            const QByteArray fim = QByteArray("Fim ") + letra + '.';
            EXPECT_EQ(PaginaDe(textos, inicio.constData()), PaginaDe(textos, fim.constData()))
                << letra;
        }
        EXPECT_LT(PaginaDe(textos, "Medida A:"), PaginaDe(textos, "Medida E:"));
        EXPECT_EQ(PaginaDe(textos, "Causa 1 da"), PaginaDe(textos, "Vent para a tocha."));
        EXPECT_LT(PaginaDe(textos, "Causa 1 da"), PaginaDe(textos, "Fim das causas."));
        const int resultado = PaginaDe(textos, "Recomendação 1 para");
        ASSERT_GT(resultado, 1);
        EXPECT_EQ(resultado, PaginaDe(textos, "Fim das recomendações."));
        EXPECT_TRUE(textos[resultado - 2].contains(QStringLiteral("SetorSul")));
        EXPECT_FALSE(textos[resultado - 1].contains(QStringLiteral("SetorSul")));
    }
};

// Sector 2's results in a portrait section of columns 1, 5 and 10 cm wide, in the built-in
// template's fonts: five rows of a line, a row of 2,000 characters, and a row given as many
// lines as stand below the long one on their page in the PDF. Results that begin lower on the
// page than the PDF's, or rows or a heading taller than the PDF's, move that last row to a page
// of its own.
class PaginasOfficeResultados : public PaginasOffice {
protected:
    void SetUp() override {
        PaginasOffice::SetUp();
        QString cor = QStringLiteral("0"), fundo = QStringLiteral("16777215");
        ASSERT_TRUE(print.SetFontConfigure(kResultados, 31, QStringLiteral("Arial"), 9, true, false,
                                           false, false, cor, fundo, 2));
        ASSERT_TRUE(print.SetFontConfigure(kResultados, 32, QStringLiteral("Arial"), 9, false,
                                           false, false, false, cor, fundo, 9));
    }
    // The study turned to methodology codigo, its results the fields given (item number, item,
    // recommendation) 1, 5 and 10 cm wide, and sector 2's rows.
    void Resultados(int codigo, const std::array<int, 3>& campos) {
        ColunasDe(codigo, {campos.begin(), campos.end()});
        Exec(Estudo(), "DELETE FROM print_ColunasResultados");
        for (int i = 0; i < 3; ++i)
            ImprimeResultado(QStringLiteral("c%1").arg(campos[size_t(i)]), i == 0 ? 1 : 5 * i);
        recomendacao_ = QStringLiteral("c%1").arg(campos[2]);
        Exec(Estudo(), "DELETE FROM ItemConteudo WHERE itco_item_fkey LIKE '202%'");
        Exec(Estudo(), "DELETE FROM Item WHERE item_seto_fkey = '2'");
        QStringList recomendacoes;
        for (const QChar letra : QStringLiteral("ABCDE"))
            recomendacoes << QStringLiteral("Medida %1: alarme de nível alto. Fim %1.").arg(letra);
        // No hyphen before a digit: LibreOffice breaks a line there, the report printer never.
        recomendacoes << Repetido(QStringLiteral("Recomendação %1 para o vaso de purga. "), 2000,
                                  QStringLiteral(" Fim das recomendações."));
        recomendacoes << Setimo(1);
        for (int n = 1; n <= int(recomendacoes.size()); ++n) {
            const QString item = QStringLiteral("2020%1").arg(n);
            Exec(Estudo(),
                 "INSERT INTO Item (item_pkey, item_revi_fkey, item_seto_fkey, item_posicao, "
                 "item_descri, item_revi_item_fkey, item_excluido) VALUES (?, '102', '2', ?, ?, "
                 "?, 0)",
                 {item, n, QString::number(n), item});
            const std::pair<QString, QString> celulas[] = {
                {QStringLiteral("c%1").arg(campos[1]), QStringLiteral("Item %1").arg(n)},
                {recomendacao_, recomendacoes[n - 1]}};
            for (const auto& [coluna, texto] : celulas)
                Exec(Estudo(),
                     "INSERT INTO ItemConteudo (itco_pkey, itco_item_fkey, itco_esco_fkey, "
                     "itco_descri) VALUES (?, ?, ?, ?)",
                     {item + coluna, item, coluna, texto});
        }
    }
    // The short row of n lines.
    static QString Setimo(int n) {
        QStringList linhas{QStringLiteral("Sétimo item: verificar o dreno.")};
        for (int i = 2; i <= n; ++i)
            linhas << QStringLiteral("Linha %1 do item.").arg(i);
        linhas.back() += QStringLiteral(" Fim do sétimo.");
        return linhas.join(QStringLiteral("\r\n"));
    }
    // Gives the short row as many lines as stand below the long row's end on its page in the
    // report printer's layout; the room then left below it, in points.
    double EncheAPagina() {
        double livre = -1;
        for (int n = 1; n < 80; ++n) {
            Exec(Estudo(), "UPDATE ItemConteudo SET itco_descri = ? WHERE itco_pkey = ?",
                 {Setimo(n), QStringLiteral("20207") + recomendacao_});
            rp::ReportDocument doc;
            EXPECT_TRUE(Gera(doc));
            int fim = 0;
            double restante = -1;
            for (int p = 1; p <= doc.PageCount(); ++p) {
                if (SemEspacos(Paginas(doc, p))
                        .contains(SemEspacos(QStringLiteral("Fim das recomendações."))))
                    fim = p;
                for (const rp::PageItem& item : doc.page(p).items)
                    if (const auto* l = std::get_if<rp::TableRowBox>(&item);
                        l && p == fim &&
                        CelulasDe(*l).last().texto.contains(QStringLiteral("Fim do sétimo.")))
                        restante = doc.page(p).size.height() - doc.page(p).margins.bottom() -
                                   l->rect.bottom();
            }
            if (restante < 0) {
                Exec(Estudo(), "UPDATE ItemConteudo SET itco_descri = ? WHERE itco_pkey = ?",
                     {Setimo(n - 1), QStringLiteral("20207") + recomendacao_});
                return livre;
            }
            livre = restante / 20;
        }
        return livre;
    }
    QString recomendacao_;
};

// The .docx and the RTF read by LibreOffice paginate as the PDF does: no empty page after a
// cover or separator that fills its page, no landscape page folded onto a portrait one.
TEST_F(PaginasOffice, TheDocxAndTheRtfKeepThePdfsPages) {
    const QString pdf = Imprime(0, QStringLiteral("relatorio.pdf"));
    const QStringList textos = TextosDasPaginas(pdf);
    ASSERT_GE(textos.size(), 9);
    for (const char* m : kMarcas)
        EXPECT_TRUE(textos.join(QString()).contains(SemEspacos(QString::fromUtf8(m)))) << m;
    EXPECT_EQ(LidosComoOPdf(pdf, QStringLiteral("relatorio"), true).size(), 2);
}

// Rows taller than a page go on across pages in the .docx and the RTF as in the PDF, rows that
// fit on a page move whole as in the PDF: where each begins and where it ends, every page with
// its header and footer, none left empty (below rows whose cells end in line breaks too), the
// logo whole.
TEST_F(PaginasOfficeLinhaLonga, ARowTallerThanAPageSplitsInTheDocxAndTheRtfAsInThePdf) {
    const QString pdf = Imprime(0, QStringLiteral("longa.pdf"), false);
    const QStringList textos = TextosDasPaginas(pdf);
    ASSERT_GE(textos.size(), 12);
    ASSERT_GE(textos.filter(QStringLiteral("Válvula")).size(), 3);
    for (const char* m : kMarcasDaLinha)
        EXPECT_TRUE(textos.join(QString()).contains(SemEspacos(QString::fromUtf8(m)))) << m;
    CasosDoSetor2(pdf);
    const QStringList lidos = LidosComoOPdf(pdf, QStringLiteral("longa"), false);
    ASSERT_EQ(lidos.size(), 2);
    // The header's texts leave the logo beside them whole.
    EXPECT_EQ(LogoCortado(lidos[1], dir.filePath(QStringLiteral("rtf-paginas"))), QList<int>());
    EXPECT_EQ(LogoCortado(lidos[0], dir.filePath(QStringLiteral("docx-paginas"))), QList<int>());
    for (const QString& l : lidos) {
        const QStringList lido = TextosDasPaginas(l);
        for (int p = 1; p <= lido.size(); ++p)
            EXPECT_TRUE(
                lido[p - 1].contains(QStringLiteral("Página%1de%2").arg(p).arg(textos.size())))
                << l.toStdString() << " page " << p;
    }
}

// Under revision control too: the .docx gives the item cells the fonts the PDF gives them, so
// that every row breaks, or moves whole, where it does in the PDF, and the index of each reading
// gives each chapter the page the PDF gives it.
TEST_F(PaginasOfficeLinhaLonga, UnderRevisionControlEveryRowBreaksWhereThePdfBreaksIt) {
    const QString pdf = Imprime(0, QStringLiteral("controle.pdf"), true);
    CasosDoSetor2(pdf);
    const QStringList lidos = LidosComoOPdf(pdf, QStringLiteral("controle"), true);
    ASSERT_EQ(lidos.size(), 2);
    const QStringList titulos{QStringLiteral("Planilhas de HAZOP"),
                              QStringLiteral("Medidas Adicionais"),
                              QStringLiteral("Procedimentos")};
    const QMap<QString, int> paginas = PaginasListadas(pdf, 3, 3, titulos);
    EXPECT_FALSE(paginas.values().contains(-1)) << paginas.values().size();
    for (const QString& l : lidos)
        EXPECT_EQ(PaginasListadas(l, 3, 3, titulos), paginas) << l.toStdString();
}

// The results begin as far down their pages in the .docx and the RTF as in the PDF, so that
// every row breaks, or moves whole, where it does in the PDF: What-If, whose heading row follows
// its font in Word, and HAZOP. Less than a line is left below the short row in the PDF.
TEST_F(PaginasOfficeResultados, TheResultsBreakTheirPagesWhereThePdfBreaksThem) {
    const struct {
        int codigo;
        std::array<int, 3> campos;
        QString nome;
    } casos[] = {{6, {1, 2, 11}, QStringLiteral("whatif")},
                 {1, {1, 2, 13}, QStringLiteral("hazop")}};
    QStringList pdfs, exportados;
    for (const auto& c : casos) {
        Resultados(c.codigo, c.campos);
        const double livre = EncheAPagina();
        EXPECT_GE(livre, 0) << c.nome.toStdString();
        EXPECT_LT(livre, 11) << c.nome.toStdString();
        pdfs << Imprime(0, c.nome + QStringLiteral(".pdf"), false);
        exportados << Exportados(c.nome, false);
    }
    const QStringList lidos = Lidos(exportados);
    ASSERT_EQ(lidos.size(), 4);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(casos[i].nome.toStdString());
        // Sector 2's first results row stands where it does in the PDF.
        const double altura = Altura(pdfs[i], QStringLiteral("Sul"), QStringLiteral("Medida"));
        ASSERT_GT(altura, 0);
        for (int f = 0; f < 2; ++f) {
            EXPECT_NEAR(Altura(lidos[2 * i + f], QStringLiteral("Sul"), QStringLiteral("Medida")),
                        altura, 2)
                << (f ? "rtf" : "docx");
            ComoOPdf(lidos[2 * i + f], pdfs[i], f ? "rtf" : "docx");
        }
    }
}

// A custom section's picture wider than the page (1850 pixels, 49 cm at 96 per inch) prints as
// wide as the text, whole and square, on one page, and the study's logo of 1850 by 400 pixels at
// its own size as wide as its header slot on every page, in the PDF and as LibreOffice reads the
// .docx and the RTF.
TEST_F(PaginasOffice, APictureWiderThanItsSpacePrintsAsWideAsItsSpace) {
    Exec(Estudo(), "UPDATE print SET prin_rtf = ? WHERE prin_pkey = 'mtdo000001prin000701'",
         {QStringLiteral("<p>Procedimentos</p><p>Corpo do anexo</p><p><img src=\"data:image/png;"
                         "base64,%1\" width=\"1850\" height=\"1850\" /></p>")
              .arg(QString::fromLatin1(FiguraDeCantos().toBase64()))
              .toUtf8()});
    Exec(Estudo(), "UPDATE Estudo SET estu_logotipo = ?", {PngPicture(1850, 400)});
    Exec(Estudo(), "DELETE FROM Print_ConfigureLogotipo");
    const QString pdf = Imprime(0, QStringLiteral("figura.pdf"));
    const QString pasta = dir.filePath(QStringLiteral("pdf-figura"));
    const QList<FiguraNaPagina> figuras = Figuras(pdf, pasta, kAzul, kCantos);
    ASSERT_EQ(figuras.size(), 1);
    // 21 cm less margins of 2 and 2.5 cm: 16.5 cm, 260 dots at 40 per inch; the logo's slot a
    // third of it less 6 points.
    const double texto = 16.5 / 2.54 * 40;
    EXPECT_NEAR(figuras[0].limites.width(), texto, 3);
    EXPECT_NEAR(figuras[0].limites.height(), figuras[0].limites.width(), 2);
    EXPECT_TRUE(figuras[0].inteira);
    const QList<FiguraNaPagina> logos = Figuras(pdf, pasta, Qt::darkGreen);
    ASSERT_EQ(logos.size(), PdfPages(pdf));
    EXPECT_NEAR(logos[0].limites.width(), texto / 3 - 6 / 72.0 * 40, 2);
    EXPECT_NEAR(logos[0].limites.height(), logos[0].limites.width() * 400 / 1850, 2);
    const QStringList lidos = LidosComoOPdf(pdf, QStringLiteral("figura"), true);
    ASSERT_EQ(lidos.size(), 2);
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(f ? "rtf" : "docx");
        const QString lida = dir.filePath(QStringLiteral("lida-figura%1").arg(f));
        const QList<FiguraNaPagina> figura = Figuras(lidos[f], lida, kAzul, kCantos);
        ASSERT_EQ(figura.size(), 1);
        EXPECT_EQ(figura[0].pagina, figuras[0].pagina);
        EXPECT_TRUE(figura[0].inteira);
        EXPECT_NEAR(figura[0].limites.width(), figuras[0].limites.width(), 2);
        EXPECT_NEAR(figura[0].limites.height(), figuras[0].limites.height(), 2);
        const QList<FiguraNaPagina> logo = Figuras(lidos[f], lida, Qt::darkGreen);
        ASSERT_EQ(logo.size(), logos.size());
        for (int p = 0; p < logo.size(); ++p) {
            EXPECT_NEAR(logo[p].limites.width(), logos[p].limites.width(), 2) << p + 1;
            EXPECT_NEAR(logo[p].limites.height(), logos[p].limites.height(), 2) << p + 1;
        }
    }
}

} // namespace
} // namespace zk::test
