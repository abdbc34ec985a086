/*
 * Checks the sector face sheet and the annexes on the report printer and on Word. The face-sheet
 * tests store texts and team rows, draw the sheet with each back-end and flatten its tables to
 * lines of cells joined by |, so that one expected list serves both. Drawing also leaves the width
 * of the second column in a member, which the width test reads afterwards. The annex tests run a
 * whole report instead and read its pages, the Word file and the record of annexes that the run
 * fills.
 */
#include "tests/reports_engine/RelatorioFixture.h"

#include "platform/word/Units.h"
#include "reports/word/clsSection.h"

namespace zk::test {
namespace {

// The sector face sheet of sector "1" (Setor Norte) on both back-ends.
class FolhaRosto : public GeraRelatorio {
protected:
    void SetUp() override {
        GeraRelatorio::SetUp();
        Ordem(kFolhaRosto, "prin0008", 1);
        const struct {
            int area;
            const char* texto;
        } textos[] = {{36, "FOLHA DE ROSTO"}, {37, "Empresa:"}, {38, "Planta:"}, {39, "Setor:"},
                      {40, "Doc. Ref.:"},     {41, "Equipe:"},  {42, "Nome"},    {43, "Cargo"},
                      {44, "Empresa"},        {45, "Telefone"}, {46, "E-mail"},  {47, "Data:"}};
        for (const auto& t : textos)
            Texto(kFolhaRosto, t.area, QString::fromUtf8(t.texto));
        // Goes to sector 1 alone. The date is stored with a midnight time, which must not show:
        // the sheet is expected to print 09/07/2024.
        Exec(Estudo(),
             "UPDATE setor SET seto_docrefe = 'DR-1', seto_data = ? WHERE seto_pkey = "
             "'1'",
             {QDateTime(QDate(2024, 7, 9), QTime(0, 0))});
    }
    // Adds the first n members, n from 0 to 3. They are listed out of order, Carla before Ana, so
    // a sheet that followed the order of insertion would fail.
    void Membros(int n) {
        // Two members share one sequence: the key decides.
        const char* membros[][3] = {
            {"03", "02", "Carla"}, {"01", "01", "Ana"}, {"02", "01", "Bruno"}};
        for (int i = 0; i < n; ++i)
            Exec(Estudo(),
                 "INSERT INTO setorequipe (seeq_pkey, seeq_seto_fkey, seeq_sequen, seeq_nome, "
                 "seeq_cargo, seeq_email) VALUES (?, '1', ?, ?, 'Eng.', Null)",
                 {QString::fromLatin1(membros[i][0]), QString::fromLatin1(membros[i][1]),
                  QString::fromLatin1(membros[i][2])});
    }
    // Draws the sheet by itself, outside a report run, so the document has to be started and ended
    // here. Returns the lines of the last table and leaves the second column's width, in twips, in
    // larguraVSP.
    QStringList LinhasVSP() {
        rp::ReportDocument doc;
        doc.StartDocument();
        mod_Print::ImprimeFolhaRostoSetor(kFolhaRosto, {&doc, nullptr}, QStringLiteral("1"));
        doc.EndDocument();
        const auto tabelas = Tabelas(doc);
        EXPECT_EQ(tabelas.size(), 2u);
        // The title is a table of its own, ahead of the one with the data rows.
        EXPECT_EQ(tabelas.begin()->second, QStringList{"FOLHA DE ROSTO"});
        // Row 9: the second column's width.
        for (const rp::PageItem& item : doc.page(1).items)
            if (const auto* l = std::get_if<rp::TableRowBox>(&item);
                l && l->cells.size() == 6 && l->cells[0].lines.join(u' ') == "Equipe:")
                larguraVSP = l->cells[1].rect.width();
        return std::prev(tabelas.end())->second;
    }
    // The Word counterpart of LinhasVSP: in section 1, table 1 is the title and table 2 holds the
    // data rows.
    QStringList LinhasDoWord() {
        clsWord word;
        word.StartDoc(2);
        mod_Print::ImprimeFolhaRostoSetor(kFolhaRosto, {nullptr, &word}, QStringLiteral("1"));
        zk::word::Document& doc = word.objWord->ActiveDocument();
        EXPECT_EQ(doc.tables(1).size(), 2u);
        EXPECT_EQ(LinhasWord(doc.table(1, 1)), QStringList{"FOLHA DE ROSTO"});
        // The grid counts from 0, so [1] is the second column; it is held in points and kept here
        // in centimetres.
        larguraWord = zk::word::PointsToCentimeters(doc.table(1, 2).grid[1]);
        return LinhasWord(doc.table(1, 2));
    }
    // Both widths are set as a side effect of drawing, so a test must draw before it reads them.
    double larguraVSP = 0;
    double larguraWord = 0;
};

// Builds the expected lines: nine fixed rows, one per member, then a blank row and the date. That
// makes 11 rows without a team and 9 + 3 + 2 = 14 with three members. A lone | is an empty row of
// two cells.
QStringList Esperadas(const QStringList& membros, const QString& data) {
    QStringList l{"Empresa:|Contratante SA",
                  "|",
                  "Planta:|Planta Norte",
                  "|",
                  "Setor:|Setor Norte",
                  "|",
                  "Doc. Ref.:|DR-1",
                  "|",
                  "Equipe:|Nome|Cargo|Empresa|Telefone|E-mail"};
    // Six cells: an empty one below "Equipe:", the name, the position, then company, phone and
    // e-mail, for which Membros stores no value.
    for (const QString& m : membros)
        l << QStringLiteral("|") + m + QStringLiteral("|Eng.|||");
    return l << QStringLiteral("|") << QStringLiteral("Data:|") + data;
}

TEST_F(FolhaRosto, ElevenRowsWithoutATeamFourteenWithThreeInTheTeamsOrder) {
    EXPECT_EQ(LinhasVSP(), Esperadas({}, "09/07/2024"));
    EXPECT_EQ(LinhasDoWord(), Esperadas({}, "09/07/2024"));
    Membros(3);
    const QStringList tres = Esperadas({"Ana", "Bruno", "Carla"}, "09/07/2024");
    ASSERT_EQ(tres.size(), 14);
    EXPECT_EQ(LinhasVSP(), tres);
    EXPECT_EQ(LinhasDoWord(), tres);
    // Without a date the label stays and the cell beside it is empty.
    Exec(Estudo(), "UPDATE setor SET seto_data = Null");
    EXPECT_EQ(LinhasVSP().last(), "Data:|");
    EXPECT_EQ(LinhasDoWord().last(), "Data:|");
}

// "2,5" is 2.5 cm on both; a width that is not a number leaves the back-end's own.
TEST_F(FolhaRosto, WidthsInCentimetresAndUnreadableOnesLeftAlone) {
    Texto(kFolhaRosto, 49, QStringLiteral("2,5"));
    // Called for larguraVSP, not for the lines. The expected width is 2.5 × 1440 / 2.54, about
    // 1417 twips, with a margin of 2 for rounding.
    LinhasVSP();
    EXPECT_NEAR(larguraVSP, 2.5 * 1440 / 2.54, 2);
    LinhasDoWord();
    EXPECT_NEAR(larguraWord, 2.5, 0.01);
    for (const char* texto : {"", "abc"}) {
        Texto(kFolhaRosto, 49, QString::fromLatin1(texto));
        // This test stores no members, hence 11 rows: an unreadable width must not cost the sheet
        // a row.
        EXPECT_EQ(LinhasVSP().size(), 11);
        EXPECT_GT(larguraVSP, 0);
        EXPECT_NO_THROW(LinhasDoWord()) << texto;
        EXPECT_GT(larguraWord, 0);
    }
}

class Anexos : public GeraRelatorio {
protected:
    void SetUp() override {
        GeraRelatorio::SetUp();
        Ordem(kAnexos, "prin0006", 1);
        Exec(Estudo(), "UPDATE revisao SET revi_descri = 'Emissão inicial', revi_obs = "
                       "'Sem comentários' WHERE revi_pkey = '102'");
    }
    // A null sequen is stored as Null. An empty corpo is replaced by a paragraph made from the
    // title, so the annex "Primeiro" can be found on its page as "Corpo Primeiro".
    void Anexo(int chave, const QVariant& sequen, const char* titulo, bool retrato,
               const QByteArray& corpo = {}) {
        Exec(Estudo(),
             "INSERT INTO print_anexos (pran_pkey, pran_titulo, pran_retrato, pran_rtf, "
             "pran_sequen) VALUES (?, ?, ?, ?, ?)",
             {chave, QString::fromUtf8(titulo), retrato,
              corpo.isEmpty() ? (QStringLiteral("<p>Corpo ") + QString::fromUtf8(titulo) +
                                 QStringLiteral("</p>"))
                                    .toUtf8()
                              : corpo,
              sequen});
    }
};

TEST_F(Anexos, RevisionCommentsOnlyForArea33Exactly1) {
    const struct {
        const char* area33;
        bool comentarios;
    } casos[] = {{"1", true}, {"0", false}, {" 1", false}, {nullptr, false}};
    // The match is exact: " 1", with its leading space, does not turn the comments on. The report
    // has one page whether they print or not.
    for (const auto& c : casos) {
        if (c.area33)
            Texto(kAnexos, 33, QString::fromLatin1(c.area33));
        rp::ReportDocument doc;
        ASSERT_TRUE(Gera(doc));
        EXPECT_EQ(doc.PageCount(), 1) << (c.area33 ? c.area33 : "absent");
        EXPECT_EQ(Paginas(doc, 1).contains("Emissão inicial"), c.comentarios);
        EXPECT_EQ(registro.anexos.size(), c.comentarios ? 1 : 0);
        if (c.comentarios) {
            // The comments are recorded among the annexes but not as shown, unlike an annex of the
            // study.
            EXPECT_FALSE(registro.anexos[0].mostrada);
            EXPECT_TRUE(Paginas(doc, 1).contains("Sem comentários"));
        }
    }
}

// By pran_sequen, a new annex (no number yet) last, each on its own page in its orientation,
// the first on the report's first page; an unreadable body is left out and named.
TEST_F(Anexos, PrintInOrderEachInItsOrientationOnBothBackEnds) {
    // Sequences 2, Null, 1 and 3 must come out as Primeiro, Segundo, Novo: the Null goes behind
    // the numbers, and the fourth annex takes no page.
    Anexo(1, 2.0, "Segundo", true);
    Anexo(2, QVariant(), "Novo", true);
    Anexo(3, 1.0, "Primeiro", false);
    Anexo(4, 3.0, "Ilegível", true, QByteArray("\xff\xfe\x00corpo", 8));
    rp::ReportDocument doc;
    ASSERT_TRUE(Gera(doc));
    ASSERT_EQ(doc.PageCount(), 3);
    const struct {
        const char* titulo;
        int orientacao;
    } esperados[] = {{"Primeiro", 1}, {"Segundo", 0}, {"Novo", 0}};
    ASSERT_EQ(registro.anexos.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(registro.anexos[i].titulo, QString::fromUtf8(esperados[i].titulo));
        EXPECT_EQ(registro.anexos[i].pagina, i + 1);
        EXPECT_TRUE(registro.anexos[i].mostrada);
        EXPECT_EQ(doc.page(i + 1).orientation, esperados[i].orientacao) << i;
        EXPECT_TRUE(
            Paginas(doc, i + 1)
                .contains(QStringLiteral("Corpo ") + QString::fromUtf8(esperados[i].titulo)));
    }
    EXPECT_EQ(registro.anexosIlegiveis, QStringList{"Ilegível"});

    const QString arquivo = GeraWord(QStringLiteral("anexos.docx"));
    ASSERT_FALSE(arquivo.isEmpty());
    const QString xml = QString::fromUtf8(Docx(arquivo).entry(QStringLiteral("word/document.xml")));
    // One section per printed annex; the unreadable one leaves no empty section behind.
    EXPECT_EQ(xml.count(QStringLiteral("<w:sectPr")), 3);
    EXPECT_LT(xml.indexOf("Corpo Primeiro"), xml.indexOf("Corpo Segundo"));
    EXPECT_LT(xml.indexOf("Corpo Segundo"), xml.indexOf("Corpo Novo"));
    // A w:sectPr closes the section it describes, so the landscape of Primeiro stands after its
    // own text and before that of Segundo.
    EXPECT_LT(xml.indexOf("w:orient=\"landscape\""), xml.indexOf("Corpo Segundo"));
}

} // namespace
} // namespace zk::test
