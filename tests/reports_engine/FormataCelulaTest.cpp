/*
 * Checks how a stored area format reaches table cells on the report printer and on Word, and two
 * conversions of lengths and font sizes. The fixture stores a format and builds the same 3 × 3
 * table in each back-end; the tests then call FormataCelulaVSP or FormataCelulaWord and read the
 * cells back. A row or column index of 0 stands for all of them. The back-ends are expected to
 * differ on whole-table targets, font sizes and a background of 0, so expected values are kept
 * apart for each.
 */
#include "tests/reports_engine/EngineFixture.h"

#include "platform/reportprinter/ReportDocument.h"
#include "platform/reportprinter/ReportTable.h"
#include "platform/word/Document.h"
#include "reports/engine/mod_Print.h"
#include "reports/word/clsCell.h"
#include "reports/word/clsSection.h"
#include "reports/word/clsTable.h"
#include "reports/word/clsWord.h"

namespace zk::test {
namespace {

namespace rp = zk::reportprinter;
namespace w = zk::word;

// Formato stores under this area and the tests format with it; the two must agree for the format
// to be found.
constexpr int kArea = 23;

// The alignment table of the area formats: code, printer alignment, Word horizontal and
// vertical.
const struct {
    // Code 2, for instance, is 7 for the printer and centred both ways on Word, which splits the
    // setting: horizontal on the paragraph, vertical on the cell.
    int codigo;
    int impressora;
    w::Align horizontal;
    w::VAlign vertical;
} kAlinhamentos[] = {
    {1, 4, w::Align::Center, w::VAlign::Bottom},   {2, 7, w::Align::Center, w::VAlign::Center},
    {3, 1, w::Align::Center, w::VAlign::Top},      {4, 10, w::Align::Justify, w::VAlign::Bottom},
    {5, 11, w::Align::Justify, w::VAlign::Center}, {6, 9, w::Align::Justify, w::VAlign::Top},
    {7, 3, w::Align::Left, w::VAlign::Bottom},     {8, 6, w::Align::Left, w::VAlign::Center},
    {9, 0, w::Align::Left, w::VAlign::Top},        {10, 5, w::Align::Right, w::VAlign::Bottom},
    {11, 8, w::Align::Right, w::VAlign::Center},   {12, 2, w::Align::Right, w::VAlign::Top},
};

// The four targets: one cell, a row, a column, the whole table; the cells each one reaches.
const struct {
    const char* nome;
    int linha;
    int coluna;
    // Empty for the whole table: with 0, 0 the printer call leaves the cells as they are, while
    // Word formats all nine.
    std::vector<std::pair<int, int>> vsp;  // cells the printer formats
    std::vector<std::pair<int, int>> word; // cells Word formats
} kAlvos[] = {
    {"cell", 2, 3, {{2, 3}}, {{2, 3}}},
    {"row", 2, 0, {{2, 1}, {2, 2}, {2, 3}}, {{2, 1}, {2, 2}, {2, 3}}},
    {"column", 0, 3, {{1, 3}, {2, 3}, {3, 3}}, {{1, 3}, {2, 3}, {3, 3}}},
    {"table", 0, 0, {}, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}},
};

bool Contem(const std::vector<std::pair<int, int>>& celulas, int r, int c) {
    return std::find(celulas.begin(), celulas.end(), std::pair{r, c}) != celulas.end();
}

class FormataCelula : public EngineFixture {
protected:
    // Stores one format for kArea, with the colours as decimal strings that may be empty. The
    // assertion returns from this helper alone, so after a failure the calling test still goes on.
    void Formato(double tamanho, bool negrito, QString cor, QString fundo, int alinhamento) {
        ASSERT_TRUE(print.SetFontConfigure(kPlanilhas, kArea, QStringLiteral("Courier New"),
                                           tamanho, negrito, true, false, true, cor, fundo,
                                           alinhamento));
    }
    // Stores the colours as given, past the store's own defaults.
    void Cores(const QString& cor, const QString& fundo) {
        // There is no WHERE clause: the colours go into whatever rows exist, so Formato has to run
        // first.
        Exec(Estudo(), "UPDATE print_configureFont SET prcf_FontColor = ?, prcf_BackColor = ?",
             {cor, fundo});
    }

    // A 3 × 3 table in the printer, open; cells with a text.
    void TabelaVsp(rp::ReportDocument& doc) {
        // The table is not ended here, as the tests go on to format and read its cells through
        // doc.
        doc.StartDocument();
        doc.StartTable();
        doc.SetTableCell(rp::CellCols, 0, 0, 3);
        doc.SetTableCell(rp::CellRows, 0, 0, 3);
        doc.SetTableCell(rp::CellText, 0, 0, QStringLiteral("x"));
    }
    // A 3 × 3 table as table 1 of section 1.
    w::Table& TabelaWord(clsWord& word) {
        // The returned reference points into the document that word holds, so word must outlive
        // it. Table(0) is the handle used for adding; once added, the table is number 1.
        word.StartDoc(1);
        clsTable& t = word.Section(1).Table(0);
        t.Add(3, 3);
        for (short r = 1; r <= 3; ++r)
            for (short c = 1; c <= 3; ++c)
                t.Cell(r, c).SetText(QStringLiteral("x"));
        return word.objWord->ActiveDocument().table(1, 1);
    }
    // Needs a cell with text, since front() on an empty list is undefined; TabelaWord puts an x in
    // each cell.
    static const w::Run& Run(w::Table& t, int r, int c) {
        return t.cell(r, c).paragraphs.front().runs.front();
    }
};

TEST_F(FormataCelula, AlignmentsReachTheirTargetsOnBothBackEnds) {
    // Twelve codes by four targets, each pair on fresh documents. All nine cells are compared, so
    // a format that spills into a neighbouring cell is caught as well.
    for (const auto& a : kAlinhamentos) {
        Formato(10, true, QStringLiteral("255"), QStringLiteral("65280"), a.codigo);
        for (const auto& alvo : kAlvos) {
            SCOPED_TRACE(std::to_string(a.codigo) + " " + alvo.nome);
            rp::ReportDocument doc;
            TabelaVsp(doc);
            mod_Print::FormataCelulaVSP(kPlanilhas, doc, kArea, alvo.linha, alvo.coluna);
            clsWord word;
            w::Table& t = TabelaWord(word);
            // Copies, because FormataCelulaWord takes both indices by reference and moves the one
            // it loops over.
            int linha = alvo.linha;
            int coluna = alvo.coluna;
            mod_Print::FormataCelulaWord(kPlanilhas, word, 1, 1, kArea, linha, coluna);
            for (int r = 1; r <= 3; ++r) {
                for (int c = 1; c <= 3; ++c) {
                    SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
                    const bool vsp = Contem(alvo.vsp, r, c);
                    // A cell that was not formatted answers with an invalid QVariant. This keeps
                    // "not set" apart from a stored 0, which is the printer's value for code 9.
                    EXPECT_EQ(doc.TableCell(rp::CellAlign, r, c),
                              vsp ? QVariant(a.impressora) : QVariant());
                    EXPECT_EQ(doc.TableCell(rp::CellFontBold, r, c).toBool(), vsp);
                    EXPECT_EQ(doc.TableCell(rp::CellFontName, r, c),
                              vsp ? QVariant(QStringLiteral("Courier New")) : QVariant());
                    EXPECT_EQ(doc.TableCell(rp::CellBackColor, r, c),
                              vsp ? QVariant(qint64(65280)) : QVariant());
                    // From here on this flag hides the clsWord of the same name; t still refers to
                    // the table in that document.
                    const bool word = Contem(alvo.word, r, c);
                    w::Cell& celula = t.cell(r, c);
                    EXPECT_EQ(celula.paragraphs.front().align,
                              word ? std::optional(a.horizontal) : std::nullopt);
                    EXPECT_EQ(celula.vAlign, word ? std::optional(a.vertical) : std::nullopt);
                    EXPECT_EQ(Run(t, r, c).font.bold, word);
                    EXPECT_EQ(celula.shading.has_value(), word);
                }
            }
        }
    }
}

TEST_F(FormataCelula, WordLoopsLeaveTheCounterPastTheLastCell) {
    Formato(10, false, QString(), QString(), 2);
    clsWord word;
    TabelaWord(word);
    // The index given as 0 serves as the loop counter: in row 2 the columns run 1, 2, 3 and coluna
    // ends at 4. A caller that reuses the variable has to set it again.
    int linha = 2, coluna = 0;
    mod_Print::FormataCelulaWord(kPlanilhas, word, 1, 1, kArea, linha, coluna);
    EXPECT_EQ(coluna, 4);
    linha = 0, coluna = 1;
    mod_Print::FormataCelulaWord(kPlanilhas, word, 1, 1, kArea, linha, coluna);
    EXPECT_EQ(linha, 4);
}

TEST_F(FormataCelula, NoStoredFormatClearsTheFlagsAndSetsNothingElse) {
    rp::ReportDocument doc;
    TabelaVsp(doc);
    // Bold and size are set beforehand to tell two effects apart: the flag must be cleared, the
    // size must stay.
    doc.SetTableCell(rp::CellFontBold, 1, 1, true);
    doc.SetTableCell(rp::CellFontSize, 1, 1, 14);
    mod_Print::FormataCelulaVSP(kPlanilhas, doc, kArea, 1, 1);
    EXPECT_FALSE(doc.TableCell(rp::CellFontBold, 1, 1).toBool());
    EXPECT_EQ(doc.TableCell(rp::CellFontSize, 1, 1), QVariant(14.0));
    EXPECT_FALSE(doc.TableCell(rp::CellFontName, 1, 1).isValid());
    EXPECT_FALSE(doc.TableCell(rp::CellAlign, 1, 1).isValid());
    EXPECT_FALSE(doc.TableCell(rp::CellBackColor, 1, 1).isValid());
    EXPECT_FALSE(doc.TableCell(rp::CellTextColor, 1, 1).isValid());

    clsWord word;
    w::Table& t = TabelaWord(word);
    // Every attribute is set first, so that what the call clears and what it leaves alone can both
    // be seen.
    word.Section(1).Table(1).Cell(1, 1).SetFont(QStringLiteral("Arial"), 14, true, true, true, true,
                                                QStringLiteral("255"));
    int linha = 1, coluna = 1;
    mod_Print::FormataCelulaWord(kPlanilhas, word, 1, 1, kArea, linha, coluna);
    const w::Font& f = Run(t, 1, 1).font;
    EXPECT_FALSE(f.bold || f.italic || f.underline || f.strike);
    EXPECT_EQ(f.name, "Arial");
    EXPECT_EQ(f.size, 14);
    EXPECT_TRUE(f.color.has_value());
    EXPECT_FALSE(t.cell(1, 1).shading.has_value());
    EXPECT_FALSE(t.cell(1, 1).vAlign.has_value());
    // A missing format is an ordinary case and reports no error.
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(FormataCelula, SizesAndColoursOnEachBackEnd) {
    const struct {
        double tamanho;
        QString cor, fundo;
        // The printer keeps a fractional size such as 10.5, while Word gets a whole number, so
        // each has its own expected value.
        double tamanhoVsp;
        int tamanhoWord;
        QVariant corVsp, fundoVsp;
        std::optional<QRgb> corWord, fundoWord;
    } casos[] = {
        {10.5, "255", "16777215", 10.5, 10, qint64(255), qint64(16777215), qRgb(255, 0, 0),
         qRgb(255, 255, 255)},
        {10.75, "0", "", 10.75, 11, qint64(0), QVariant(), qRgb(0, 0, 0), std::nullopt},
        {11.5, "16711680", "0", 11.5, 12, qint64(16711680), qint64(0), qRgb(0, 0, 255),
         std::nullopt},
        // System-colour codes, negative: no colour anywhere.
        {9, "-2147483640", "-2147483643", 9, 9, QVariant(), QVariant(), std::nullopt, std::nullopt},
    };
    // Colours hold red in the low byte: 255 is pure red and 16711680, or 0xFF0000, pure blue. A
    // background of 0 is kept by the printer but gives no shading on Word; an empty one gives none
    // on either.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        Formato(c.tamanho, false, QStringLiteral("1"), QStringLiteral("1"), 0);
        // Formato creates the row with colour 1 as a placeholder, and this puts the case's own
        // strings in its place.
        Cores(c.cor, c.fundo);
        for (int linha : {1, 0}) {
            rp::ReportDocument doc;
            TabelaVsp(doc);
            mod_Print::FormataCelulaVSP(kPlanilhas, doc, kArea, 2, 2);
            EXPECT_EQ(doc.TableCell(rp::CellFontSize, 2, 2), QVariant(c.tamanhoVsp));
            EXPECT_EQ(doc.TableCell(rp::CellTextColor, 2, 2), c.corVsp);
            EXPECT_EQ(doc.TableCell(rp::CellBackColor, 2, 2), c.fundoVsp);
            // The cell alone, then the whole table.
            clsWord word;
            w::Table& t = TabelaWord(word);
            // 1 formats cell 2, 2 by itself and 0 the whole table; the cell must look the same
            // after both.
            int r = linha ? 2 : 0, col = linha ? 2 : 0;
            mod_Print::FormataCelulaWord(kPlanilhas, word, 1, 1, kArea, r, col);
            EXPECT_EQ(Run(t, 2, 2).font.size, c.tamanhoWord);
            EXPECT_EQ(Run(t, 2, 2).font.color, c.corWord);
            EXPECT_EQ(t.cell(2, 2).shading, c.fundoWord);
        }
    }
}

// The expected pairs follow one factor, 0.0017 cm per unit: 1500 × 0.0017 = 2.55.
TEST(ConverteMedida, TurnsPrinterLengthsIntoCentimetres) {
    const std::pair<double, double> casos[] = {
        {1500, 2.55}, {7500, 12.75}, {1000, 1.7}, {500, 0.85}, {3000, 5.1}, {4500, 7.65}, {0, 0},
    };
    for (const auto& [x, cm] : casos)
        EXPECT_NEAR(mod_Print::ConverteMedida(x), cm, 1e-12) << x;
}

// 10.5 lies between 10 and 12's lower neighbour 11 and goes down to 10, while 11.5 goes up to 12.
// Other fractions go to the nearest whole number, as 10.75 to 11 and 8.25 to 8.
TEST(TamanhoFonteWord, RoundsAHalfToTheEvenNeighbour) {
    const std::pair<double, int> casos[] = {
        {10.5, 10}, {11.5, 12}, {10.75, 11}, {10.25, 10}, {8.25, 8}, {0, 0},
    };
    for (const auto& [tamanho, word] : casos)
        EXPECT_EQ(mod_Print::TamanhoFonteWord(tamanho), word) << tamanho;
}

} // namespace
} // namespace zk::test
