/*
 * Checks the report's index, first alone and then inside whole reports. The same register of
 * entries goes through the report printer and through Word, and both must give four tables in
 * order: the heading, the entries, the revisions' heading and the revisions. Tables are compared
 * as lists of rows with cells joined by a bar, so the expected lists below serve both outputs.
 * Whole reports are then generated to compare an entry title's alignment in the printer's layout
 * with that in the .docx, and a last test covers the rounding of the index's width on Word.
 */
#include "tests/reports_engine/PlanilhaFixture.h"

#include "platform/word/Units.h"
#include "reports/word/clsSection.h"

#include <map>

namespace zk::test {
namespace {

class Indice : public GeraRelatorio {
protected:
    void SetUp() override {
        GeraRelatorio::SetUp();
        Ordem(kIndice, "prin0003", 1);
        // These texts become the headings the expected lists look for: areas 10 and 11 head the
        // entries, 12 the annexes, 15 to 17 the columns of the revisions. The two table titles are
        // expected too but are not set here.
        const struct {
            int area;
            const char* texto;
        } textos[] = {{10, "Título"}, {11, "Página"},    {12, "Anexos"},
                      {15, "Rev."},   {16, "Descrição"}, {17, "Data"}};
        for (const auto& t : textos)
            Texto(kIndice, t.area, QString::fromUtf8(t.texto));
    }
    // "Capa" has a false flag and is missing from the expected rows, while the two flagged
    // sections are listed. It still takes a place in the list, so "Medidas" is secoes[2], not
    // secoes[1].
    static mod_Print::RegistroIndice DuasEntradas() {
        mod_Print::RegistroIndice r;
        mod_Print::AdicionaEntradaIndice(r.secoes, QStringLiteral("Capa"), 1, false,
                                         QStringLiteral("prin0001"));
        mod_Print::AdicionaEntradaIndice(r.secoes, QStringLiteral("Planilhas"), 4, true,
                                         QStringLiteral("prin0004"));
        mod_Print::AdicionaEntradaIndice(r.secoes, QStringLiteral("Medidas"), 9, true,
                                         QStringLiteral("prin0005"));
        mod_Print::AdicionaEntradaIndice(r.anexos, QStringLiteral("Comentários"), 11, false,
                                         QStringLiteral("prin0006"));
        return r;
    }
};

// A lone bar is an empty row of two cells. With no entries five rows remain; each listed section
// and each annex adds two, so two sections and one annex give 5 + 4 + 2 = 11 rows.
const QStringList kVazia{"Título|Página", "|", "|", "Anexos|", "|"};
// Rows 1 to 9 for two listed entries, then two rows per annex (listed whatever its flag).
const QStringList kDuas{"Título|Página", "|", "Planilhas|4",    "|", "Medidas|9", "|", "|",
                        "Anexos|",       "|", "Comentários|11", "|"};
// The second entry's page a reference to a bookmark on page 1.
const QStringList kDuasWord{"Título|Página", "|", "Planilhas|4",    "|", "Medidas|1", "|", "|",
                            "Anexos|",       "|", "Comentários|11", "|"};
// "101" closed on 05/03/2024, "102" open.
const QStringList kRevisoes{"Rev.|Descrição|Data", "-0-||05/03/2024", "-1-||"};

TEST_F(Indice, LaysOutTheEntriesAndTheRevisionsOnTheReportPrinter) {
    const struct {
        mod_Print::RegistroIndice registro;
        bool semRevisoes;
        QStringList entradas;
        QStringList revisoes;
    } casos[] = {{{}, false, kVazia, kRevisoes},
                 {DuasEntradas(), false, kDuas, kRevisoes},
                 {DuasEntradas(), true, kDuas, {"Rev.|Descrição|Data"}}};
    for (const auto& c : casos) {
        rp::ReportDocument doc;
        doc.StartDocument();
        mod_Print::ImprimeIndice(doc, c.registro, c.semRevisoes);
        doc.EndDocument();
        const auto tabelas = Tabelas(doc);
        // Must stop the test on failure: the iterator below advances three times without checking
        // for the end.
        ASSERT_EQ(tabelas.size(), 4u);
        auto t = tabelas.begin();
        EXPECT_EQ(t->second, QStringList{"ÍNDICE GERAL"});
        EXPECT_EQ((++t)->second, c.entradas);
        EXPECT_EQ((++t)->second, QStringList{"Controle de Revisões"});
        EXPECT_EQ((++t)->second, c.revisoes);
    }
}

TEST_F(Indice, LaysOutTheSameOnWordInWholeCentimetresWithPageReferences) {
    const struct {
        mod_Print::RegistroIndice registro;
        QStringList entradas;
    } casos[] = {{{}, kVazia}, {DuasEntradas(), kDuasWord}};
    for (const auto& c : casos) {
        clsWord word;
        word.StartDoc(1);
        // 21 cm less 2.3 cm on either side: 16.4 cm.
        word.SetMargin(1, 2.3f);
        word.SetMargin(2, 2.3f);
        // A copy, since the cases are const and the bookmark belongs to this case's own document.
        mod_Print::RegistroIndice registro = c.registro;
        // The empty case has no third section to mark. The bookmark is made before the index is
        // printed and stands on page 1, so "Medidas" shows 1 on Word instead of the 9 it was
        // registered with.
        if (!registro.secoes.isEmpty())
            registro.secoes[2].marcador = word.BookmarkPage();
        mod_Print::ImprimeIndiceWord(word, 1, registro);
        zk::word::Document& doc = word.objWord->ActiveDocument();
        ASSERT_EQ(doc.tables(1).size(), 4u);
        // Column widths come in points and are compared as centimetres with two decimals. The 16.4
        // cm between the margins becomes a table of 16: the entries split it into 12.80 and 3.20,
        // the revisions into 3.20, 9.60 and 3.20.
        const auto larguras = [&](int t) {
            QStringList cm;
            for (double w : doc.table(1, t).grid)
                cm << QString::number(zk::word::PointsToCentimeters(w), 'f', 2);
            return cm;
        };
        EXPECT_EQ(LinhasWord(doc.table(1, 1)), QStringList{"ÍNDICE GERAL"});
        EXPECT_EQ(larguras(1), QStringList{"16.00"});
        EXPECT_EQ(LinhasWord(doc.table(1, 2)), c.entradas);
        EXPECT_EQ(larguras(2), (QStringList{"12.80", "3.20"}));
        EXPECT_EQ(LinhasWord(doc.table(1, 3)), QStringList{"Controle de Revisões"});
        EXPECT_EQ(LinhasWord(doc.table(1, 4)), kRevisoes);
        EXPECT_EQ(larguras(4), (QStringList{"3.20", "9.60", "3.20"}));
        if (!registro.secoes.isEmpty()) {
            // Rows and columns count from 1, so this is the page cell of "Medidas", the fifth row
            // of the expected list. Its run must be a field that keeps the bookmark's name; a
            // plain "1" would pass the comparison of rows above but not this.
            const zk::word::Run& pagina =
                doc.table(1, 2).cell(5, 2).paragraphs.front().runs.front();
            EXPECT_EQ(pagina.kind, zk::word::Run::Kind::Field);
            EXPECT_EQ(pagina.field, zk::word::FieldKind::PageRef);
            EXPECT_EQ(pagina.text, registro.secoes[2].marcador);
            // The title column is left-aligned on Word, the page centred.
            EXPECT_EQ(doc.table(1, 2).cell(3, 1).paragraphs.front().align, zk::word::Align::Left);
            EXPECT_EQ(doc.table(1, 2).cell(3, 2).paragraphs.front().align, zk::word::Align::Center);
        }
    }
}

// A listed entry's title in a whole report: its alignment in the report printer's index, and
// its paragraph's in the .docx's ("left" when it has none).
class IndiceDoRelatorio : public PlanilhaItens {
protected:
    // Generates the report twice, once for the printer and once as a .docx, and looks for a cell
    // whose whole text is the title. If several match, the last one wins; if none does, that half
    // of the pair stays empty and matches none of the expected alignments.
    std::pair<QString, QString> AlinhamentosDoTitulo(const QString& titulo, const QString& nome) {
        rp::ReportDocument doc;
        EXPECT_TRUE(Gera(doc));
        QString impressora;
        for (int p = 1; p <= doc.PageCount(); ++p)
            for (const rp::PageItem& item : doc.page(p).items)
                if (const auto* l = std::get_if<rp::TableRowBox>(&item);
                    l && l->cells.size() == 2 && l->cells[0].lines.join(u' ') == titulo) {
                    // Indexed by the value of the horizontal alignment, so the order must follow
                    // that enumeration. The names are the ones w:jc uses, "both" being justified,
                    // which lets the two results be compared directly.
                    static const char* const nomes[] = {"left", "center", "right", "both"};
                    impressora =
                        QString::fromLatin1(nomes[int(rp::HorizontalOf(l->cells[0].align))]);
                }
        const QString arquivo = GeraWord(nome + QStringLiteral(".docx"));
        QString word;
        const XmlNode corpo = Docx(arquivo).body();
        for (const XmlNode* tc : corpo.all(QStringLiteral("w:tc")))
            if (tc->wordText() == titulo) {
                const auto jc = tc->all(QStringLiteral("w:jc"));
                word =
                    jc.empty() ? QStringLiteral("left") : jc.front()->attr(QStringLiteral("w:val"));
            }
        return {impressora, word};
    }
};

// The .docx aligns an entry's title as the PDF does: by the entries' area, or with none as the
// report printer left its texts, centred after a face sheet or the results' separator page,
// on the left in a report with neither.
TEST_F(IndiceDoRelatorio, EntryTitlesStandAsInThePdf) {
    // The cases build on one another: the report starts with worksheets and results, then loses
    // the results, then the worksheets, and last gains a font for the entries' area. Changing
    // their order changes what each one proves.
    Ordem(kIndice, "prin0003", 3);
    Ordem(kResultados, "prin0005", 4);
    ImprimeResultado(QStringLiteral("c1"), 2.5);
    ImprimeResultado(QStringLiteral("c13"), 5);
    Custom("mtdo000001prin000701", "Procedimentos", 5, true, true, "<p>Corpo</p>");
    const QString titulo = QStringLiteral("Procedimentos");
    EXPECT_EQ(AlinhamentosDoTitulo(titulo, QStringLiteral("completo")),
              std::pair(QStringLiteral("center"), QStringLiteral("center")));
    // The worksheets remain, so their face sheets alone must keep the title centred.
    Exec(Estudo(), "DELETE FROM print WHERE prin_tipo_fkey = 'prin0005'");
    EXPECT_EQ(AlinhamentosDoTitulo(titulo, QStringLiteral("planilhas")),
              std::pair(QStringLiteral("center"), QStringLiteral("center")));
    Exec(Estudo(), "DELETE FROM print WHERE prin_tipo_fkey = 'prin0004'");
    EXPECT_EQ(AlinhamentosDoTitulo(titulo, QStringLiteral("sem-setores")),
              std::pair(QStringLiteral("left"), QStringLiteral("left")));
    // The report is still the one that just gave left, so right can only come from area 18,
    // configured here.
    QString cor = QStringLiteral("0"), fundo = QStringLiteral("16777215");
    ASSERT_TRUE(print.SetFontConfigure(kIndice, 18, QStringLiteral("Arial"), 12, false, false,
                                       false, false, cor, fundo, 11));
    EXPECT_EQ(AlinhamentosDoTitulo(titulo, QStringLiteral("area")),
              std::pair(QStringLiteral("right"), QStringLiteral("right")));
}

TEST(LarguraIndiceWord, RoundsToTheNearestCentimetreAHalfToTheEvenOne) {
    // The ties tell the rule apart: rounding halves up would turn 16.5 into 17, and rounding them
    // down would turn 17.5 into 17 and 15.5 into 15. A width under half a centimetre becomes 0.
    const std::pair<double, double> casos[] = {{16.4, 16}, {16.5, 16}, {17.5, 18},
                                               {15.5, 16}, {16.6, 17}, {0.4, 0}};
    for (const auto& [largura, esperada] : casos)
        EXPECT_EQ(mod_Print::LarguraIndiceWord(largura), esperada) << largura;
}

} // namespace
} // namespace zk::test
