#include "tests/reports_engine/PlanilhaFixture.h"

#include "platform/reportprinter/PdfConverter.h"
#include "platform/word/Units.h"
#include "reports/word/clsSection.h"

namespace zk::test {
namespace {

using mod_Generic::CorBranco;
using mod_Generic::CorConteudoAlterado;
using mod_Generic::CorItemExcluido;
using mod_Generic::CorItemNovo;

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
    // The revision-control report kept as PDF, read back.
    rp::ReportDocument doc;
    ASSERT_TRUE(Gera(doc, QStringLiteral("102"), nullptr, true));
    const QString pdf = dir.filePath(QStringLiteral("controle-revisao.pdf"));
    rp::PdfConverter::Convert(doc, pdf);
    KeepOutput(pdf);
    EXPECT_EQ(PdfPages(pdf), doc.PageCount());
    const QString texto = SemEspacos(PdfPageText(pdf, 3));
    for (const QString& t : {kExcluido, QStringLiteral("Causa nova"), QStringLiteral("Outro três")})
        EXPECT_TRUE(texto.contains(SemEspacos(t))) << t.toStdString();
}

// The accepted columns of HAZOP, PHA and Check-List, the Check-List's follow-up pair printed
// like any column; results-only pairs: HAZOP fields 13 and 14, PHA 10 and 11, Check-List 8 and
// 9.
TEST_F(PlanilhaItens, EachMethodologyAcceptsItsColumnsOnBothBackEnds) {
    const struct {
        int codigo;
        int resultado1;
        int resultado2;
        bool aceitos;
    } casos[] = {{1, 13, 14, false}, {3, 10, 11, false}, {7, 8, 9, true}};
    for (const auto& c : casos) {
        ColunasDe(c.codigo, {1, 2, c.resultado1, c.resultado2});
        Exec(Estudo(), "DELETE FROM ItemConteudo WHERE itco_item_fkey = '102001' AND "
                       "itco_esco_fkey NOT IN ('c2', 'c3')");
        Exec(Estudo(),
             "INSERT INTO ItemConteudo (itco_pkey, itco_item_fkey, itco_esco_fkey, itco_descri) "
             "VALUES ('r1', '102001', ?, 'Ação')",
             {QStringLiteral("c%1").arg(c.resultado1)});
        TabelaImpressa esperadas{{{"Coluna 1", ""}, {"Coluna 2", ""}}, {{"1", ""}, {"Desvio", ""}}};
        if (c.aceitos) {
            esperadas[0] << CelulaImpressa{QStringLiteral("Coluna %1").arg(c.resultado1), ""}
                         << CelulaImpressa{QStringLiteral("Coluna %1").arg(c.resultado2), ""};
            esperadas[1] << CelulaImpressa{"Ação", ""} << CelulaImpressa{"", ""};
        }
        const TabelaImpressa vsp = Impressora(QStringLiteral("102"), false);
        ASSERT_GE(vsp.size(), 2) << c.codigo;
        EXPECT_EQ(vsp.mid(0, 2), esperadas) << c.codigo;
        const TabelaImpressa word = Word(QStringLiteral("102"), false);
        ASSERT_GE(word.size(), 2) << c.codigo;
        EXPECT_EQ(word.mid(0, 2), esperadas) << c.codigo;
    }
}

// The results columns of each methodology by field type, as the results-sheet editor offers
// them; the results-only pair enters a worksheet only in Check-List.
TEST_F(PlanilhaItens, ResultsColumnsOfEachMethodologyByFieldType) {
    const struct {
        int codigo;
        std::vector<const char*> resultados; // the pair last
        const char* outra;
    } casos[] = {
        {1, {"esco0001", "esco0002", "esco0007", "esco0013", "esco0014"}, "esco0003"},
        {3,
         {"esco0100", "esco0101", "esco0105", "esco0112", "esco0113", "esco0109", "esco0110"},
         "esco0102"},
        {4, {"esco0200", "esco0201", "esco0213", "esco0215", "esco0216"}, "esco0202"},
        {5, {"esco0300", "esco0301", "esco0306", "esco0307", "esco0313", "esco0314"}, "esco0302"},
        {6, {"esco0400", "esco0401", "esco0402", "esco0408", "esco0410", "esco0411"}, "esco0403"},
        {7, {"esco0500", "esco0501", "esco0505", "esco0507", "esco0508"}, "esco0502"},
    };
    for (const auto& c : casos) {
        ASSERT_TRUE(CreateMethodologyObject(*gEstudo, c.codigo));
        gEstudo->SetEstudoAtual(c.codigo);
        Exec(Estudo(), "DELETE FROM EstudoColuna");
        std::vector<const char*> tipos = c.resultados;
        tipos.push_back(c.outra);
        for (size_t i = 0; i < tipos.size(); ++i)
            Exec(Estudo(),
                 "INSERT INTO EstudoColuna (esco_pkey, esco_sequen, esco_descri, esco_tipo_fkey) "
                 "VALUES (?, ?, ?, ?)",
                 {QString::fromLatin1(tipos[i]),
                  QStringLiteral("%1").arg(i + 1, 2, 10, QChar(u'0')),
                  QString::fromLatin1(tipos[i]), QString::fromLatin1(tipos[i])});
        mod_Print::CarregaCamposMetodologia();
        for (size_t i = 0; i < tipos.size(); ++i) {
            const QString chave = QString::fromLatin1(tipos[i]);
            const bool resultado = i + 1 < tipos.size();
            const bool par = resultado && i + 3 >= tipos.size();
            EXPECT_EQ(mod_Print::ColunaResultado(chave, c.codigo), resultado)
                << c.codigo << ' ' << tipos[i];
            EXPECT_EQ(mod_Print::ColunaAceita(chave, c.codigo), !par || c.codigo == 7)
                << c.codigo << ' ' << tipos[i];
        }
    }
    EXPECT_FALSE(mod_Print::ColunaAceita(QStringLiteral("esco0001"), 8));
    EXPECT_FALSE(mod_Print::ColunaResultado(QStringLiteral("esco0001"), 0));
}

// A sector without items keeps its heading row alone, on both back-ends.
TEST_F(PlanilhaItens, ASectorWithoutItemsHasItsHeadingRowOnly) {
    rp::ReportDocument doc;
    ASSERT_TRUE(Gera(doc, QStringLiteral("102"), nullptr, true));
    const QList<TabelaImpressa> vsp = Planilhas(TabelasImpressora(doc));
    ASSERT_EQ(vsp.size(), 2);
    EXPECT_EQ(vsp[1], TabelaImpressa{kCabecalho});
    const QString arquivo =
        GeraWord(QStringLiteral("sem-itens.docx"), nullptr, QStringLiteral("102"), true);
    ASSERT_FALSE(arquivo.isEmpty());
    const QList<TabelaImpressa> word = Planilhas(TabelasDocx(arquivo));
    ASSERT_EQ(word.size(), 2);
    EXPECT_EQ(word[1], TabelaImpressa{kCabecalho});
}

// Stopped at any question, the item rows' included: the run says so and Word writes nothing.
TEST_F(PlanilhaItens, StoppedAtAnyQuestionMidSectorIncluded) {
    Ordem(kResultados, "prin0005", 3);
    ImprimeResultado(QStringLiteral("c1"), 2.5);
    ImprimeResultado(QStringLiteral("c2"), 5);
    Progresso completo;
    rp::ReportDocument doc;
    ASSERT_TRUE(Gera(doc, QStringLiteral("102"), &completo, true));
    for (int k = 1; k <= completo.perguntas; ++k) {
        Progresso vsp(k);
        rp::ReportDocument parcial;
        EXPECT_FALSE(Gera(parcial, QStringLiteral("102"), &vsp, true)) << k;
        EXPECT_FALSE(parcial.IsEnded()) << k;
        Progresso word(k);
        const QString nome = QStringLiteral("parado%1.docx").arg(k);
        EXPECT_TRUE(GeraWord(nome, &word, QStringLiteral("102"), true).isEmpty()) << k;
        EXPECT_FALSE(QFile::exists(dir.filePath(nome))) << k;
    }
    // Each printed item asked once in each table (5 items, 2 tables): some stops fell mid-sector.
    Exec(Estudo(), "DELETE FROM ItemConteudo");
    Exec(Estudo(), "DELETE FROM Item");
    Progresso semItens;
    rp::ReportDocument vazio;
    ASSERT_TRUE(Gera(vazio, QStringLiteral("102"), &semItens, true));
    EXPECT_EQ(completo.perguntas - semItens.perguntas, 10);
}

// The results table's heading row is as high as its text in Word, as on the report printer,
// for HACCP, What-If and Check-List too (a 10-point heading once made it 1.25 cm, and every
// page of the .docx shorter).
TEST_F(PlanilhaItens, ResultsHeadingAsHighAsItsTextInWordForEveryMethodology) {
    Ordem(kResultados, "prin0005", 3);
    for (const int codigo : {5, 6, 7, 1}) {
        ColunasDe(codigo, {1, 2});
        Exec(Estudo(), "DELETE FROM print_ColunasResultados");
        ImprimeResultado(QStringLiteral("c1"), 2.5);
        ImprimeResultado(QStringLiteral("c2"), 5);
        QString cor = QStringLiteral("0");
        QString fundo = QStringLiteral("16777215");
        ASSERT_TRUE(print.SetFontConfigure(kResultados, 31, QStringLiteral("Arial"), 10, true,
                                           false, false, false, cor, fundo, 0));
        clsWord word;
        word.StartDoc(2);
        ASSERT_TRUE(mod_Print::ImprimeMedidasAdicionais({nullptr, &word}, QStringLiteral("1"),
                                                        QStringLiteral("102"), nullptr));
        zk::word::Document& doc = word.objWord->ActiveDocument();
        ASSERT_EQ(doc.tables(1).size(), 2u) << codigo;
        const zk::word::Table& t = doc.table(1, 2);
        EXPECT_EQ(LinhasWord(t).front(), "Coluna 1|Coluna 2") << codigo;
        EXPECT_EQ(t.rows.front().heightPt, 0) << codigo;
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

// Area 24's closing format reaches every item cell without revision control; with it the
// revision colours stay (the report printer formats each row as it adds it, Word never).
TEST_F(PlanilhaItens, TheItemAreaClosesTheTableOnlyWithoutRevisionControl) {
    QString cor = QStringLiteral("0");
    QString fundo = QStringLiteral("255");
    ASSERT_TRUE(print.SetFontConfigure(kPlanilhas, 24, QStringLiteral("Arial"), 9, false, false,
                                       false, false, cor, fundo, 0));
    for (const TabelaImpressa& t :
         {Impressora(QStringLiteral("102"), false), Word(QStringLiteral("102"), false)}) {
        ASSERT_EQ(t.size(), 5);
        for (int r = 1; r < t.size(); ++r)
            for (const CelulaImpressa& c : t[r])
                EXPECT_EQ(c.cor, "255") << r << ' ' << c.texto.toStdString();
    }
    const TabelaImpressa vsp = Impressora(QStringLiteral("102"), true);
    const TabelaImpressa word = Word(QStringLiteral("102"), true);
    ASSERT_EQ(vsp.size(), 6);
    ASSERT_EQ(word.size(), 6);
    EXPECT_EQ(vsp[1], (QList<CelulaImpressa>{
                          {"1", ""}, {"Desvio", CorBranco}, {"Causa nova", CorConteudoAlterado}}));
    EXPECT_EQ(vsp[2][2], (CelulaImpressa{"", "255"}));
    EXPECT_EQ(word[1], vsp[1]);
    EXPECT_EQ(word[2][2], (CelulaImpressa{"", ""}));
}

// A deleted item in a table of two columns (Word merges nothing) and of one (the text fills it).
TEST_F(PlanilhaItens, ADeletedItemInTablesOfTwoColumnsAndOfOne) {
    Imprime(QStringLiteral("c1"), false, 2.5);
    const TabelaImpressa duas{
        {{"Coluna 2", ""}, {"Coluna 3", ""}},
        {{"Desvio", CorBranco}, {"Causa nova", CorConteudoAlterado}},
        {{"desvio b", CorBranco}, {"", ""}},
        {{"Novo", CorItemNovo}, {"", ""}},
        {{"", ""}, {kExcluido, CorItemExcluido}},
        {{"Outro três", CorItemNovo}, {"", ""}},
    };
    EXPECT_EQ(Impressora(QStringLiteral("102"), true), duas);
    EXPECT_EQ(Word(QStringLiteral("102"), true), duas);
    Imprime(QStringLiteral("c3"), false, 2.5);
    const TabelaImpressa uma{
        {{"Coluna 2", ""}},      {{"Desvio", CorBranco}},        {{"desvio b", CorBranco}},
        {{"Novo", CorItemNovo}}, {{kExcluido, CorItemExcluido}}, {{"Outro três", CorItemNovo}},
    };
    EXPECT_EQ(Impressora(QStringLiteral("102"), true), uma);
    EXPECT_EQ(Word(QStringLiteral("102"), true), uma);
}

// Marks compared as the worksheet colours its cells: a text picked from a guide ends in line
// breaks, which are part of it; outer blanks and letter case are not.
TEST_F(PlanilhaItens, RevisionMarksTellChangedTextsAsTheSheetDoes) {
    const char* textos[][2] = {
        {"101001c2", "Desvio\r\nVazamento\r\n\r\n"},
        {"102001c2", "Desvio\r\nVazamento\r\n\r\n"},
        {"102001c3", "  causa "},
        {"102002c2", "desvio b\r\n"},
    };
    for (const auto& [chave, texto] : textos)
        Exec(Estudo(), "UPDATE ItemConteudo SET itco_descri = ? WHERE itco_pkey = ?",
             {QString::fromLatin1(texto), QString::fromLatin1(chave)});
    for (const TabelaImpressa& t :
         {Impressora(QStringLiteral("102"), true), Word(QStringLiteral("102"), true)}) {
        ASSERT_EQ(t.size(), 6);
        EXPECT_EQ(t[1][1].cor, CorBranco) << "the same picked text";
        EXPECT_EQ(t[1][2].cor, CorBranco) << "outer blanks and case only";
        EXPECT_EQ(t[2][1].cor, CorConteudoAlterado) << "a line break added";
    }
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

// The widths of the "SETOR:" row on a page, in centimetres to a tenth.
std::pair<double, double> LargurasSetor(const rp::ReportDocument& doc, int pagina) {
    for (const rp::PageItem& item : doc.page(pagina).items)
        if (const auto* l = std::get_if<rp::TableRowBox>(&item);
            l && l->cells.size() == 2 && l->cells[0].lines.join(u' ') == "SETOR:") {
            const auto cm = [](double twips) { return std::round(twips * 2.54 / 144) / 10; };
            return {cm(l->cells[0].rect.width()), cm(l->cells[1].rect.width())};
        }
    return {};
}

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
    // Sector 2 has no items: its heading row alone.
    const TabelaImpressa soCabecalho{{{"Coluna 1", ""}, {"Coluna 2", ""}, {"Coluna 13", ""}}};
    EXPECT_EQ(TabelasImpressora(doc).last(), soCabecalho);
    EXPECT_EQ(LargurasSetor(doc, 7), (std::pair{5.0, 7.5}));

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
    EXPECT_EQ(LargurasSetor(estreito, 7).first, 5.0);
    EXPECT_GT(LargurasSetor(estreito, 7).second, 0.0);
    EXPECT_NE(LargurasSetor(estreito, 7).second, 7.5);
    // Nothing printed: nothing for the sector.
    Exec(Estudo(), "UPDATE print_ColunasResultados SET prcr_imprime = 0");
    rp::ReportDocument vazio;
    ASSERT_TRUE(Gera(vazio, QStringLiteral("102"), nullptr, true));
    EXPECT_TRUE(Paginas(vazio, 7).isEmpty());
    // A Null width leaves Word's own and the export goes on.
    Exec(Estudo(), "UPDATE print_ColunasResultados SET prcr_imprime = 1 WHERE prcr_esco_fkey IN "
                   "('c2', 'c13')");
    Exec(Estudo(), "UPDATE print_ColunasResultados SET prcr_tama = Null WHERE prcr_esco_fkey = "
                   "'c13'");
    const QString nula =
        GeraWord(QStringLiteral("largura-nula.docx"), nullptr, QStringLiteral("102"), true);
    ASSERT_FALSE(nula.isEmpty());
    EXPECT_EQ(TabelasDocx(nula).last().front(),
              (QList<CelulaImpressa>{{"Coluna 2", ""}, {"Coluna 13", ""}}));
}

} // namespace
} // namespace zk::test
