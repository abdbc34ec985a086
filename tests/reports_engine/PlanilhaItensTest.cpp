#include "tests/reports_engine/RelatorioFixture.h"

#include "data/CorRevisao.h"
#include "data/MethodologyFactory.h"
#include "methodologies/cls_Metodologia.h"
#include "platform/reportprinter/Measure.h"
#include "platform/word/Units.h"
#include "reports/word/clsSection.h"

namespace zk::test {
namespace {

using mod_Generic::CorBranco;
using mod_Generic::CorConteudoAlterado;
using mod_Generic::CorItemExcluido;
using mod_Generic::CorItemNovo;

// A cell as it comes out: text and colour (empty for none).
struct CelulaImpressa {
    QString texto;
    QString cor;
    bool operator==(const CelulaImpressa&) const = default;
};
void PrintTo(const CelulaImpressa& s, std::ostream* os) {
    *os << '"' << s.texto.toStdString() << "\" " << s.cor.toStdString();
}
using TabelaImpressa = QList<QList<CelulaImpressa>>;

QString Bgr(const QColor& c) {
    return c.isValid() ? QString::number(c.red() | c.green() << 8 | c.blue() << 16) : QString();
}
QString Bgr(const std::optional<QRgb>& c) {
    return c ? Bgr(QColor(*c)) : QString();
}

// Sector "1" of a HAZOP study: revision 101 with three items, revision 102 with one item
// changed, one changed in letter case only, one new, item 7 deleted and two items numbered 3.
class PlanilhaItens : public GeraRelatorio {
protected:
    void SetUp() override {
        GeraRelatorio::SetUp();
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, 1));
        cls_Metodologia* m = MetodologiaDoCodigo(1);
        Exec(Estudo(), "DELETE FROM EstudoColuna");
        for (int campo : {1, 2, 3, 13}) {
            Exec(Estudo(),
                 "INSERT INTO EstudoColuna (esco_pkey, esco_sequen, esco_descri, esco_tipo_fkey) "
                 "VALUES (?, ?, ?, ?)",
                 {QStringLiteral("c%1").arg(campo),
                  QStringLiteral("%1").arg(campo, 2, 10, QChar(u'0')),
                  QStringLiteral("Coluna %1").arg(campo), m->RetornaPkeyTipoCampo(campo)});
            Imprime(QStringLiteral("c%1").arg(campo), true, 2.5);
        }
        Ordem(kPlanilhas, "prin0004", 1);
        Ordem(kFolhaRosto, "prin0008", 2);
        const char* itens[][6] = {
            // key, revision, position, number, previous, deleted
            {"101001", "101", "1", "1", "101001", "0"}, {"101002", "101", "2", "2", "101002", "0"},
            {"101003", "101", "3", "7", "101003", "0"}, {"102001", "102", "1", "1", "101001", "0"},
            {"102002", "102", "2", "2", "101002", "0"}, {"102003", "102", "3", "3", "102003", "0"},
            {"102004", "102", "4", "3", "101003", "1"}, {"102005", "102", "5", "3", "102005", "0"},
        };
        for (const auto& i : itens)
            Exec(Estudo(),
                 "INSERT INTO Item (item_pkey, item_revi_fkey, item_seto_fkey, item_posicao, "
                 "item_descri, item_revi_item_fkey, item_excluido) VALUES (?, ?, '1', ?, ?, ?, ?)",
                 {i[0], i[1], i[2], i[3], i[4], QString::fromLatin1(i[5]).toInt()});
        const char* celulas[][3] = {
            {"101001", "c2", "Desvio"},   {"101001", "c3", "Causa"},
            {"101002", "c2", "Desvio B"}, {"101003", "c2", "Sete"},
            {"102001", "c2", "Desvio"},   {"102001", "c3", "Causa nova"},
            {"102001", "c13", "Medida"},  {"102002", "c2", "desvio b"},
            {"102003", "c2", "Novo"},     {"102005", "c2", "Outro três"},
        };
        for (const auto& c : celulas)
            Exec(Estudo(),
                 "INSERT INTO ItemConteudo (itco_pkey, itco_item_fkey, itco_esco_fkey, "
                 "itco_descri) VALUES (?, ?, ?, ?)",
                 {QString::fromLatin1(c[0]) + c[1], c[0], c[1], QString::fromUtf8(c[2])});
    }
    void Imprime(const QString& coluna, bool imprime, const QVariant& tamanho) {
        Exec(Estudo(), "DELETE FROM print_colunas WHERE prco_esco_fkey = ?", {coluna});
        Exec(Estudo(),
             "INSERT INTO print_colunas (prco_pkey, prco_esco_fkey, prco_tama, prco_imprime) "
             "VALUES (?, ?, ?, ?)",
             {coluna, coluna, tamanho, imprime});
    }
    // The worksheet of sector 1 on the report printer (page 3).
    TabelaImpressa Impressora(const QString& revisao, bool bControle) {
        rp::ReportDocument doc;
        EXPECT_TRUE(Gera(doc, revisao, nullptr, bControle));
        TabelaImpressa linhas;
        for (int p = 3; p <= doc.PageCount() && p <= 3; ++p)
            for (const rp::PageItem& item : doc.page(p).items)
                if (const auto* l = std::get_if<rp::TableRowBox>(&item)) {
                    QList<CelulaImpressa> celulas;
                    for (const rp::TextBox& c : l->cells)
                        celulas << CelulaImpressa{c.lines.join(u' '), Bgr(c.back)};
                    linhas << celulas;
                }
        return linhas;
    }
    TabelaImpressa Word(const QString& revisao, bool bControle) {
        const QString arquivo =
            GeraWord(QStringLiteral("planilha%1%2.docx").arg(revisao).arg(bControle), nullptr,
                     revisao, bControle);
        EXPECT_FALSE(arquivo.isEmpty());
        TabelaImpressa linhas;
        const Docx docx(arquivo);
        const XmlNode body = docx.body();
        const auto tabelas = body.all(QStringLiteral("w:tbl"));
        for (const XmlNode* t : tabelas) {
            TabelaImpressa tabela;
            for (const XmlNode* tr : t->all(QStringLiteral("w:tr"))) {
                QList<CelulaImpressa> celulas;
                for (const XmlNode* tc : tr->all(QStringLiteral("w:tc"))) {
                    const auto shd = tc->all(QStringLiteral("w:shd"));
                    QString cor;
                    if (!shd.empty()) {
                        const QRgb rgb =
                            shd.front()->attr(QStringLiteral("w:fill")).toUInt(nullptr, 16);
                        cor = Bgr(QColor(rgb));
                    }
                    celulas << CelulaImpressa{tc->wordText(), cor};
                }
                tabela << celulas;
            }
            // Sector 1's worksheet, the first table headed by study columns (column 1 may
            // not be printed).
            if (linhas.isEmpty() && !tabela.isEmpty() && !tabela[0].isEmpty() &&
                tabela[0][0].texto.startsWith(QStringLiteral("Coluna ")))
                linhas = tabela;
        }
        return linhas;
    }
};

const QList<CelulaImpressa> kCabecalho{{"Coluna 1", ""}, {"Coluna 2", ""}, {"Coluna 3", ""}};
const QString kExcluido = QStringLiteral("Excluído item número 7 da revisão anterior.");

TEST_F(PlanilhaItens, OneRowPerItemWithRevisionMarksOnBothBackEnds) {
    // Column 1 is the item number; the results-only column 13 stays out.
    const TabelaImpressa comControle{
        kCabecalho,
        {{"1", ""}, {"Desvio", CorBranco}, {"Causa nova", CorConteudoAlterado}},
        {{"2", ""}, {"desvio b", CorBranco}, {"", ""}},
        {{"3", ""}, {"Novo", CorItemNovo}, {"", ""}},
        {{"3", ""}, {kExcluido, CorItemExcluido}},
        {{"3", ""}, {"Outro três", CorItemNovo}, {"", ""}},
    };
    const TabelaImpressa semControle{
        kCabecalho,
        {{"1", ""}, {"Desvio", ""}, {"Causa nova", ""}},
        {{"2", ""}, {"desvio b", ""}, {"", ""}},
        {{"3", ""}, {"Novo", ""}, {"", ""}},
        {{"3", ""}, {"Outro três", ""}, {"", ""}},
    };
    const TabelaImpressa primeira{
        kCabecalho,
        {{"1", ""}, {"Desvio", ""}, {"Causa", ""}},
        {{"2", ""}, {"Desvio B", ""}, {"", ""}},
        {{"7", ""}, {"Sete", ""}, {"", ""}},
    };
    const struct {
        const char* revisao;
        bool controle;
        const TabelaImpressa& esperadas;
    } casos[] = {{"102", true, comControle}, {"102", false, semControle}, {"101", true, primeira}};
    for (const auto& c : casos) {
        const QString rev = QString::fromLatin1(c.revisao);
        EXPECT_EQ(Impressora(rev, c.controle), c.esperadas) << c.revisao << c.controle;
        EXPECT_EQ(Word(rev, c.controle), c.esperadas) << c.revisao << c.controle;
    }
}

// Without the item-number column no cell gets the number; with no accepted column no table.
TEST_F(PlanilhaItens, TheNumberOnlyInItsColumnAndNoTableWithoutColumns) {
    Imprime(QStringLiteral("c1"), false, 2.5);
    const TabelaImpressa l = Impressora(QStringLiteral("102"), false);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[1], (QList<CelulaImpressa>{{"Desvio", ""}, {"Causa nova", ""}}));
    const TabelaImpressa w = Word(QStringLiteral("102"), false);
    ASSERT_EQ(w.size(), 5);
    EXPECT_EQ(w[0], (QList<CelulaImpressa>{{"Coluna 2", ""}, {"Coluna 3", ""}}));
    EXPECT_EQ(w[1], l[1]);
    for (const char* c : {"c2", "c3"})
        Imprime(QString::fromLatin1(c), false, 2.5);
    EXPECT_TRUE(Impressora(QStringLiteral("102"), true).isEmpty());
    EXPECT_TRUE(Word(QStringLiteral("102"), true).isEmpty());
}

// A Null or unreadable width leaves the back-end's own; a stored one is kept in centimetres.
TEST_F(PlanilhaItens, WidthsAndTheirAbsence) {
    Imprime(QStringLiteral("c2"), true, QVariant());
    const QString arquivo = GeraWord(QStringLiteral("larguras.docx"));
    ASSERT_FALSE(arquivo.isEmpty());
    const QString xml = QString::fromUtf8(Docx(arquivo).entry(QStringLiteral("word/document.xml")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:gridCol w:w=\"1417\"/>")));
}

} // namespace
} // namespace zk::test

namespace zk::test {
namespace {

// The results sheets of the same study: the sector above each table, the methodology's results
// columns only, the header's second column the printed width less 5 cm.
TEST_F(PlanilhaItens, ResultsTablesUnderTheirSector) {
    Ordem(kResultados, "prin0005", 3);
    const struct {
        const char* coluna;
        double tamanho;
    } resultados[] = {{"c1", 2.5}, {"c2", 5}, {"c3", 3}, {"c13", 5}};
    for (const auto& r : resultados)
        Exec(Estudo(),
             "INSERT INTO print_ColunasResultados (prcr_pkey, prcr_esco_fkey, prcr_tama, "
             "prcr_imprime) VALUES (?, ?, ?, 1)",
             {QString::fromLatin1(r.coluna), QString::fromLatin1(r.coluna), r.tamanho});
    rp::ReportDocument doc;
    ASSERT_TRUE(Gera(doc, QStringLiteral("102"), nullptr, true));
    ASSERT_EQ(doc.PageCount(), 8);
    TabelaImpressa linhas;
    for (const rp::PageItem& item : doc.page(7).items)
        if (const auto* l = std::get_if<rp::TableRowBox>(&item)) {
            QList<CelulaImpressa> celulas;
            for (const rp::TextBox& c : l->cells)
                celulas << CelulaImpressa{c.lines.join(u' '), Bgr(c.back)};
            linhas << celulas;
        }
    // c3 is no results column of HAZOP: left out though printed.
    const TabelaImpressa esperadas{
        {{"SETOR:", ""}, {"Setor Norte", ""}},
        {{"", ""}, {"", ""}},
        {{"DOC. REFERÊNCIA:", ""}, {"", ""}},
        {{"Coluna 1", ""}, {"Coluna 2", ""}, {"Coluna 13", ""}},
        {{"1", ""}, {"Desvio", CorBranco}, {"Medida", CorConteudoAlterado}},
        {{"2", ""}, {"desvio b", CorBranco}, {"", ""}},
        {{"3", ""}, {"Novo", CorItemNovo}, {"", ""}},
        {{"3", ""}, {kExcluido, CorItemExcluido}},
        {{"3", ""}, {"Outro três", CorItemNovo}, {"", ""}},
    };
    EXPECT_EQ(linhas, esperadas);
    EXPECT_TRUE(Paginas(doc, 8).startsWith("SETOR:|Setor Sul"));

    const QString arquivo =
        GeraWord(QStringLiteral("resultados.docx"), nullptr, QStringLiteral("102"), true);
    ASSERT_FALSE(arquivo.isEmpty());
    const QString xml = QString::fromUtf8(Docx(arquivo).entry(QStringLiteral("word/document.xml")));
    // 5 cm and 12.5 - 5 = 7.5 cm.
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:gridCol w:w=\"2835\"/><w:gridCol w:w=\"4252\"/>")))
        << "header widths";
    EXPECT_EQ(xml.count(QStringLiteral("DOC. REFERÊNCIA:")), 2);

    // A total of 5 cm leaves the header's second column as it was.
    Exec(Estudo(), "UPDATE print_ColunasResultados SET prcr_imprime = 0 WHERE prcr_esco_fkey <> "
                   "'c2'");
    rp::ReportDocument estreito;
    ASSERT_TRUE(Gera(estreito, QStringLiteral("102"), nullptr, true));
    EXPECT_TRUE(Paginas(estreito, 7).startsWith("SETOR:|Setor Norte"));
    // Nothing printed: nothing for the sector.
    Exec(Estudo(), "UPDATE print_ColunasResultados SET prcr_imprime = 0");
    rp::ReportDocument vazio;
    ASSERT_TRUE(Gera(vazio, QStringLiteral("102"), nullptr, true));
    EXPECT_TRUE(Paginas(vazio, 7).isEmpty());
}

} // namespace
} // namespace zk::test
