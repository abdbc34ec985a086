#include "tests/reports_engine/PlanilhaFixture.h"

#include "platform/reportprinter/HtmlWriter.h"
#include "platform/reportprinter/PdfConverter.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace zk::test {
namespace {

QString Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The families a file names, sorted, each Liberation face under the family it stands in for
// (the PDF embeds the face the machine draws with) and without regard to case ("arial").
QStringList Familias(const QStringList& nomes) {
    static const struct {
        const char* familia;
        const char* nomes[2];
    } gemeas[] = {{"Times New Roman", {"Times New Roman", "LiberationSerif"}},
                  {"Arial", {"Arial", "LiberationSans"}},
                  {"Courier New", {"Courier New", "LiberationMono"}}};
    QStringList familias;
    for (const QString& nome : nomes) {
        QString familia = nome.trimmed();
        for (const auto& g : gemeas)
            for (const char* n : g.nomes)
                if (familia.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                    familia = QLatin1String(g.familia);
        if (!familias.contains(familia))
            familias << familia;
    }
    familias.sort();
    return familias;
}

// Every group of the first pattern's first capture in text.
QStringList Capturas(const QString& texto, const QString& padrao) {
    QStringList capturas;
    for (const QRegularExpressionMatch& m : QRegularExpression(padrao).globalMatch(texto))
        capturas << m.captured(1);
    return capturas;
}

// Sizes in points, sorted, without repeats.
QStringList Tamanhos(const QStringList& valores, double divisor) {
    QList<double> numeros;
    for (const QString& v : valores)
        if (!numeros.contains(v.toDouble() / divisor))
            numeros << v.toDouble() / divisor;
    std::sort(numeros.begin(), numeros.end());
    QStringList tamanhos;
    for (double n : numeros)
        tamanhos << QString::number(n);
    return tamanhos;
}

// The fonts each format names, read as its own reader sees them: what pdffonts lists (subset
// prefix and style dropped), the RTF font table, the HTML's font-family properties, the rFonts
// of the .docx's document and its styles; and the sizes of the texts in the last three (a PDF
// tells no sizes; its pages are those the RTF and the HTML are written from).
QStringList FamiliasPdf(const QString& pdf) {
    QStringList nomes;
    // Below the two heading lines, a font a line: "ABCDEF+LiberationSerif-Bold  TrueType …".
    for (const QString& linha :
         RunTool(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2)) {
        QString nome = linha.section(u' ', 0, 0, QString::SectionSkipEmpty);
        nome = nome.mid(nome.indexOf(u'+') + 1).section(u'-', 0, 0);
        nomes << nome;
    }
    return Familias(nomes);
}
QStringList FamiliasRtf(const QString& rtf) {
    const QString texto = Le(rtf);
    const int tabela = texto.indexOf(QStringLiteral("{\\fonttbl"));
    const int fim = texto.indexOf(QStringLiteral("}}"), tabela);
    return Familias(Capturas(texto.mid(tabela, fim - tabela + 1),
                             QStringLiteral("\\{\\\\f\\d+[^ ]* ([^;]*);\\}")));
}
// A text's style opens with its font and size; the hairlines that hold the layout have no font.
QStringList TamanhosRtf(const QString& rtf) {
    return Tamanhos(Capturas(Le(rtf), QStringLiteral("\\\\f\\d+\\\\fs(\\d+)")), 2);
}
QStringList TamanhosHtml(const QString& html) {
    return Tamanhos(Capturas(Le(html), QStringLiteral("font-size:([\\d.]+)pt")), 1);
}
QStringList FamiliasHtml(const QString& html) {
    return Familias(Capturas(Le(html), QStringLiteral("font-family:\\s*'?([^';\"]+)")));
}
// Every value of an attribute of the elements of that name in the .docx's document and styles.
QStringList ValoresDocx(const QString& docx, const QString& elemento, const QString& atributo) {
    const Docx d(docx);
    QStringList valores;
    for (const char* parte : {"word/document.xml", "word/styles.xml"}) {
        const XmlNode xml = d.xml(QLatin1String(parte));
        for (const XmlNode* e : xml.all(elemento))
            valores << e->attr(atributo);
    }
    return valores;
}
QStringList FamiliasDocx(const QString& docx) {
    return Familias(ValoresDocx(docx, QStringLiteral("w:rFonts"), QStringLiteral("w:ascii")));
}
QStringList TamanhosDocx(const QString& docx) {
    return Tamanhos(ValoresDocx(docx, QStringLiteral("w:sz"), QStringLiteral("w:val")), 2);
}

// The two-revision study with its results sheet, under revision control.
class PlanilhaExportada : public PlanilhaItens {
protected:
    void SetUp() override {
        PlanilhaItens::SetUp();
        Ordem(kResultados, "prin0005", 3);
        ImprimeResultado(QStringLiteral("c1"), 2.5);
        ImprimeResultado(QStringLiteral("c2"), 5);
        ImprimeResultado(QStringLiteral("c13"), 5);
    }
    rp::ReportDocument& Exporta(int tipo, const QString& nome) {
        mod_Print::ExecucaoRelatorio e;
        e.sRevisao = QStringLiteral("102");
        e.bControleRevisao = true;
        e.bExporta = tipo != 0;
        e.iTipoExportacao = tipo;
        e.sArquivo = dir.filePath(nome);
        EXPECT_TRUE(mod_Print::GeraRelatorio(e, doc, nullptr));
        return doc;
    }
    // What every format must show of the sector pages.
    static void Mostra(const QString& texto, const char* formato) {
        const QString t = SemEspacos(texto);
        for (const char* s : {"SETOR:", "Setor Norte", "Setor Sul", "DOC. REFERÊNCIA:", "Coluna 13",
                              "Causa nova", "Outro três", "Medida"})
            EXPECT_TRUE(t.contains(SemEspacos(QString::fromUtf8(s)))) << formato << ": " << s;
        EXPECT_TRUE(t.contains(SemEspacos(kExcluido))) << formato;
        EXPECT_EQ(t.count(QStringLiteral("DOC.REFERÊNCIA:")), 2) << formato;
    }
    rp::ReportDocument doc;
};

// The report printer's PDF by pdftotext and pdfinfo; RTF, HTML and .docx by LibreOffice; the
// .docx XML as written.
TEST_F(PlanilhaExportada, EachFormatReadsBackTheSectorTables) {
    const QString pdf = dir.filePath(QStringLiteral("planilhas.pdf"));
    rp::PdfConverter::Convert(Exporta(0, QString()), pdf);
    KeepOutput(pdf);
    ASSERT_EQ(PdfPages(pdf), doc.PageCount());
    const QSizeF planilha = PdfPageSize(pdf, 3);
    EXPECT_GT(planilha.width(), planilha.height()) << "the worksheet's page is landscape";
    Mostra(PdfText(pdf), "PDF");

    QStringList arquivos;
    for (const auto& [tipo, nome] :
         {std::pair{2, "planilhas.rtf"}, std::pair{3, "unica.html"}, std::pair{4, "varias.html"}}) {
        rp::ReportDocument& d = Exporta(tipo, QString::fromLatin1(nome));
        const QString arquivo = dir.filePath(QString::fromLatin1(nome));
        ASSERT_TRUE(QFile::exists(arquivo)) << nome;
        if (tipo != 4) {
            arquivos << arquivo;
            continue;
        }
        for (int p = 1; p <= d.PageCount(); ++p)
            arquivos << rp::HtmlPageFile(arquivo, p);
    }
    const QString docx =
        GeraWord(QStringLiteral("planilhas-word.docx"), nullptr, QStringLiteral("102"), true);
    ASSERT_FALSE(docx.isEmpty());
    arquivos << docx;
    for (const QString& a : arquivos)
        KeepOutput(a);

    ASSERT_TRUE(HasOfficeConverter()) << "soffice is not installed: run scripts/setup.sh";
    const QStringList lidos =
        ConvertWithOffice(arquivos, dir.filePath(QStringLiteral("lido")),
                          QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("txt"));
    ASSERT_EQ(lidos.size(), arquivos.size());
    QString varias;
    for (int i = 0; i < arquivos.size(); ++i) {
        ASSERT_FALSE(lidos[i].isEmpty()) << arquivos[i].toStdString();
        const QString texto = Le(lidos[i]);
        if (arquivos[i].contains(QStringLiteral("varias")))
            varias += texto;
        else
            Mostra(texto, qPrintable(QFileInfo(arquivos[i]).fileName()));
    }
    Mostra(varias, "HTML - Várias Páginas");

    const QString xml = QString::fromUtf8(Docx(docx).entry(QStringLiteral("word/document.xml")));
    EXPECT_TRUE(xml.contains(kExcluido));
    EXPECT_TRUE(xml.contains(QStringLiteral("w:fill=\"")));
}

// One report (cover, summary, worksheets, results and a custom section) in the four formats
// the user exports: with no stored format every text is in one font, which the PDF embeds and
// the RTF, the HTML and the .docx name alike, in one size; a font that an area's format stores
// is named beside it in all four, in its size.
TEST_F(PlanilhaExportada, EveryFormatNamesTheSameFonts) {
    Exec(Estudo(), "DELETE FROM print_configureFont");
    Ordem(kCapa, "prin0001", 4);
    Ordem(kSumario, "prin0002", 5);
    Custom(QStringLiteral("mtdo000001prin000701"), QStringLiteral("Procedimentos"), 6, true, false,
           QStringLiteral("<p>Corpo da seção</p>"));
    const struct {
        const char* caso;
        const char* fonte; // of the cover's title, 20 points
        QStringList familias;
        QStringList tamanhos;
    } casos[] = {
        {"sem-formato", nullptr, {"Times New Roman"}, {"11"}},
        {"capa-courier", "Courier New", {"Courier New", "Times New Roman"}, {"11", "20"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.fonte) {
            QString cor = QStringLiteral("0");
            QString fundo = QStringLiteral("16777215");
            ASSERT_TRUE(print.SetFontConfigure(kCapa, 1, QLatin1String(c.fonte), 20, true, false,
                                               false, false, cor, fundo, 2));
        }
        const QString nome = QLatin1String(c.caso);
        const QString pdf = dir.filePath(nome + QStringLiteral(".pdf"));
        rp::PdfConverter::Convert(Exporta(0, QString()), pdf);
        Exporta(2, nome + QStringLiteral(".rtf"));
        Exporta(3, nome + QStringLiteral(".html"));
        const QString docx =
            GeraWord(nome + QStringLiteral(".docx"), nullptr, QStringLiteral("102"), true);
        ASSERT_FALSE(docx.isEmpty());
        const QString rtf = dir.filePath(nome + QStringLiteral(".rtf"));
        const QString html = dir.filePath(nome + QStringLiteral(".html"));
        for (const QString& a : {pdf, rtf, html})
            KeepOutput(a);
        const struct {
            const char* formato;
            QStringList familias;
            std::optional<QStringList> tamanhos;
        } lidas[] = {{"PDF", FamiliasPdf(pdf), std::nullopt},
                     {"RTF", FamiliasRtf(rtf), TamanhosRtf(rtf)},
                     {"HTML", FamiliasHtml(html), TamanhosHtml(html)},
                     {"DOCX", FamiliasDocx(docx), TamanhosDocx(docx)}};
        for (const auto& l : lidas) {
            EXPECT_EQ(l.familias, c.familias) << l.formato;
            if (l.tamanhos)
                EXPECT_EQ(*l.tamanhos, c.tamanhos) << l.formato;
        }
    }
}

// 1,000 items in sector 2: every landscape page of its worksheet begins with the heading row,
// in the page model and in the PDF; in Word the heading row repeats.
TEST_F(PlanilhaItens, AThousandItemsRepeatTheHeadingRowOnEveryLandscapePage) {
    // Each item of revision 102 carries over one of revision 101; odd ones changed their text.
    for (const char* revisao : {"101", "102"})
        Exec(Estudo(),
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
             "INSERT INTO Item (item_pkey, item_revi_fkey, item_seto_fkey, item_posicao, "
             "item_descri, item_revi_item_fkey, item_excluido) SELECT printf('%s2%04d', ?1, i), "
             "?1, '2', printf('%04d', i), i, printf('1012%04d', i), 0 FROM n",
             {QString::fromLatin1(revisao)});
    Exec(Estudo(), "INSERT INTO ItemConteudo (itco_pkey, itco_item_fkey, itco_esco_fkey, "
                   "itco_descri) SELECT item_pkey || 'c2', item_pkey, 'c2', CASE WHEN "
                   "item_revi_fkey = '101' AND item_descri % 2 = 1 THEN 'Antes ' ELSE 'Desvio ' "
                   "END || item_descri FROM Item WHERE item_seto_fkey = '2'");
    rp::ReportDocument doc;
    ASSERT_TRUE(Gera(doc));
    // The worksheet's table is the one holding item 1000.
    int tabela = -1;
    for (int p = doc.PageCount(); p >= 1 && tabela < 0; --p)
        for (const rp::PageItem& item : doc.page(p).items)
            if (const auto* l = std::get_if<rp::TableRowBox>(&item);
                l && l->cells.size() == 3 && l->cells[1].lines.join(u' ') == "Desvio 1000")
                tabela = l->table;
    ASSERT_GE(tabela, 0);
    QList<int> paginas;
    int itens = 0;
    for (int p = 1; p <= doc.PageCount(); ++p) {
        bool primeira = true;
        for (const rp::PageItem& item : doc.page(p).items) {
            const auto* l = std::get_if<rp::TableRowBox>(&item);
            if (!l || l->table != tabela)
                continue;
            if (primeira) {
                paginas << p;
                EXPECT_TRUE(l->heading) << "page " << p;
                EXPECT_EQ(CelulasDe(*l), kCabecalho) << "page " << p;
                EXPECT_EQ(doc.page(p).orientation, 1) << "page " << p;
            } else {
                EXPECT_FALSE(l->heading) << "page " << p;
                ++itens;
                EXPECT_EQ(l->cells[0].lines.join(u' '), QString::number(itens));
            }
            primeira = false;
        }
    }
    EXPECT_EQ(itens, 1000);
    ASSERT_GE(paginas.size(), 10);

    const QString pdf = dir.filePath(QStringLiteral("mil-itens.pdf"));
    rp::PdfConverter::Convert(doc, pdf);
    KeepOutput(pdf);
    const QStringList textos = PdfText(pdf).split(u'\f');
    for (int p : paginas) {
        ASSERT_LT(p - 1, textos.size());
        EXPECT_TRUE(textos[p - 1].contains(QStringLiteral("Coluna 1"))) << "page " << p;
        const QSizeF tamanho = PdfPageSize(pdf, p);
        EXPECT_GT(tamanho.width(), tamanho.height()) << "page " << p;
    }

    // Under revision control: the previous cells of all 1,000 items read at once.
    const QString arquivo =
        GeraWord(QStringLiteral("mil-itens.docx"), nullptr, QStringLiteral("102"), true);
    ASSERT_FALSE(arquivo.isEmpty());
    const QList<TabelaImpressa> planilhas = Planilhas(TabelasDocx(arquivo));
    ASSERT_EQ(planilhas.size(), 2);
    ASSERT_EQ(planilhas[1].size(), 1001);
    EXPECT_EQ(planilhas[1][999][1],
              (CelulaImpressa{"Desvio 999", mod_Generic::CorConteudoAlterado}));
    EXPECT_EQ(planilhas[1][1000][1], (CelulaImpressa{"Desvio 1000", mod_Generic::CorBranco}));
    const QString xml = QString::fromUtf8(Docx(arquivo).entry(QStringLiteral("word/document.xml")));
    const int inicio = xml.lastIndexOf(QStringLiteral("<w:tbl>"), xml.indexOf("Desvio 1000"));
    const int fim = xml.indexOf(QStringLiteral("</w:tbl>"), inicio);
    const QString tbl = xml.mid(inicio, fim - inicio);
    EXPECT_EQ(tbl.count(QStringLiteral("<w:tblHeader/>")), 1);
    EXPECT_LT(tbl.indexOf(QStringLiteral("<w:tblHeader/>")),
              tbl.indexOf(QStringLiteral("Coluna 1")));
    const int secao = xml.indexOf(QStringLiteral("<w:sectPr"), fim);
    EXPECT_TRUE(xml.mid(secao, xml.indexOf(QStringLiteral("</w:sectPr>"), secao) - secao)
                    .contains(QStringLiteral("w:orient=\"landscape\"")));
}

} // namespace
} // namespace zk::test
