/*
 * Checks the headers and footers that clsHeaderFooter builds: layout tables, texts, page fields
 * and pictures. Configure puts a table into the story chosen by its first argument (1 header, 2
 * footer, 3 the main document), and the other calls then address that table by row and column. The
 * tests save the package, find the header and footer parts and compare their XML. Configure has to
 * come before the calls that fill cells. Tests that run through cases build a new clsWord each
 * time, because another Configure on the same document adds a table instead of replacing the
 * first.
 */
#include "tests/reports_word/WordFixture.h"

#include "platform/word/Units.h"
#include "platform/word/WordError.h"
#include "reports/word/clsSection.h"

#include <QBuffer>
#include <QImage>

using namespace zk::test;
using zk::word::WordError;

namespace {

// The parts a section's header and footer references point at, "" when it has none.
std::vector<std::pair<QString, QString>> StoryParts(const Docx& docx) {
    // References in the document hold only relationship ids, so the ids are first mapped to their
    // targets. Targets are relative to the word folder, hence the prefix, which makes the result
    // usable as a package entry name.
    const XmlNode rels = docx.xml(QStringLiteral("word/_rels/document.xml.rels"));
    QMap<QString, QString> targets;
    for (const XmlNode* r : rels.all(QStringLiteral("Relationship")))
        targets.insert(r->attr(QStringLiteral("Id")),
                       QStringLiteral("word/") + r->attr(QStringLiteral("Target")));
    std::vector<std::pair<QString, QString>> parts;
    const XmlNode body = docx.body();
    // One pair per section, header first, in document order; callers rely on this to match pairs
    // with sections.
    for (const XmlNode* s : body.all(QStringLiteral("w:sectPr"))) {
        const XmlNode* h = s->child(QStringLiteral("w:headerReference"));
        const XmlNode* f = s->child(QStringLiteral("w:footerReference"));
        parts.emplace_back(h ? targets.value(h->attr(QStringLiteral("r:id"))) : QString(),
                           f ? targets.value(f->attr(QStringLiteral("r:id"))) : QString());
    }
    return parts;
}

} // namespace

// Adds the layout the report uses and a way to read it back. Nothing is configured in SetUp, so a
// test can also check the state before any layout exists.
class WordHeaderFooter : public WordFixture {
protected:
    clsHeaderFooter& hf() { return word.ConfigureHeaderFooter(); }
    // The report generator's layout: footer, then header, one row of three borderless cells.
    void Layout() {
        hf().Configure(2, 1, 3, false);
        hf().Configure(1, 1, 3, false);
    }
    XmlNode LayoutTable(const Docx& docx, const QString& part) {
        const XmlNode root = docx.xml(part);
        const auto tables = root.all(QStringLiteral("w:tbl"));
        // Takes the part's first table and returns a copy, because root goes away on return. An
        // empty node means the part has no table, and RowCells then yields no cells.
        return tables.empty() ? XmlNode{} : *tables.front();
    }
};

TEST_F(WordHeaderFooter, LaysAThreeColumnTableAcrossTheTextWidth) {
    const struct {
        bool border;
        const char* style;
    } cases[] = {{false, "nil"}, {true, "single"}};
    for (const auto& c : cases) {
        clsWord w;
        w.StartDoc(1);
        for (int m = 1; m <= 4; ++m)
            w.SetMargin(m, 2.0f);
        w.ConfigureHeaderFooter().Configure(1, 1, 3, c.border);
        // The bool is written as 0 or 1, giving each case its own file name.
        const QString path = dir.filePath(QStringLiteral("cabecalho%1.docx").arg(c.border));
        // Saved directly, since the fixture's Save writes the fixture's own document and not w.
        // The well-formedness check is repeated below for that reason.
        ASSERT_TRUE(w.SaveAs(path));
        const Docx docx(path);
        EXPECT_TRUE(docx.malformedParts().isEmpty());
        EXPECT_EQ(StoryParts(docx).front().first, QStringLiteral("word/header1.xml"));
        const XmlNode tbl = LayoutTable(docx, QStringLiteral("word/header1.xml"));
        QStringList grid;
        for (const XmlNode* g : tbl.all(QStringLiteral("w:gridCol")))
            grid << g->attr(QStringLiteral("w:w"));
        // In twips: 17 cm is 9637.8, and a third of it, 3212.6, rounds to 3213. The 17 cm are the
        // 21 cm of A4 less two margins of 2 cm.
        EXPECT_EQ(grid, QStringList(3, QStringLiteral("3213"))); // 17 cm / 3
        for (const XmlNode& b : tbl.all(QStringLiteral("w:tblBorders")).front()->children)
            EXPECT_EQ(b.attr(QStringLiteral("w:val")), QLatin1String(c.style))
                << b.name.toStdString();
        const XmlNode* tblW = tbl.all(QStringLiteral("w:tblW")).front();
        // Widths of type pct count fiftieths of a percent, so 5000 is the full text width, and the
        // first cell's 33.33 × 50 = 1666.5 rounds to 1667. The second cell is given in twips (dxa)
        // instead.
        EXPECT_EQ(tblW->attr(QStringLiteral("w:type")), QStringLiteral("pct"));
        EXPECT_EQ(tblW->attr(QStringLiteral("w:w")), QStringLiteral("5000"));
        const auto cells = RowCells(tbl, 1);
        ASSERT_EQ(cells.size(), 3u);
        const XmlNode* first = cells[0]->all(QStringLiteral("w:tcW")).front();
        EXPECT_EQ(first->attr(QStringLiteral("w:type")), QStringLiteral("pct"));
        EXPECT_EQ(first->attr(QStringLiteral("w:w")), QStringLiteral("1667")); // 33.33 %
        EXPECT_EQ(Prop(*cells[1], QStringLiteral("w:tcW"), QStringLiteral("w:type")),
                  QStringLiteral("dxa"));
    }
}

TEST_F(WordHeaderFooter, WritesTextsAndAlignmentIntoTheCellOfItsKind) {
    Layout();
    // Must precede SetText, which uses the font in force at that moment; 9 points are stored as 18
    // half points.
    word.SetFont(QStringLiteral("arial"), 9, false, false, false, QStringLiteral("0"));
    // Arguments are kind, row and column, all counted from 1, so this is the footer's last cell,
    // found at index 2 below.
    hf().SetText(2, 1, 3, QStringLiteral("Rev-1-"));
    hf().SetText(1, 1, 2, QStringLiteral("Estudo\r\nHAZOP"));
    hf().SetAlign(1, 1, 2, 3, 2);
    // Horizontal code 2 is right. Vertical code 7 is not in the table of codes, so no w:vAlign may
    // appear, while the horizontal part still takes effect.
    hf().SetAlign(2, 1, 3, 2, 7);
    const Docx docx = Save(QStringLiteral("textos.docx"));
    // Headers and footers are numbered separately: both parts end in 1 although the footer was
    // configured first.
    const XmlNode tbl1 = LayoutTable(docx, QStringLiteral("word/footer1.xml"));
    const auto footer = RowCells(tbl1, 1);
    const XmlNode tbl2 = LayoutTable(docx, QStringLiteral("word/header1.xml"));
    const auto header = RowCells(tbl2, 1);
    ASSERT_EQ(footer.size(), 3u);
    ASSERT_EQ(header.size(), 3u);
    EXPECT_EQ(footer[2]->wordText(), QStringLiteral("Rev-1-"));
    EXPECT_EQ(footer[0]->wordText(), QString());
    EXPECT_EQ(header[1]->wordText(), QStringLiteral("Estudo\nHAZOP"));
    EXPECT_EQ(Prop(*header[1], QStringLiteral("w:rFonts"), QStringLiteral("w:ascii")),
              QStringLiteral("arial"));
    EXPECT_EQ(Prop(*header[1], QStringLiteral("w:sz")), QStringLiteral("18"));
    EXPECT_EQ(Prop(*header[1], QStringLiteral("w:jc")), QStringLiteral("center"));
    EXPECT_EQ(Prop(*header[1], QStringLiteral("w:vAlign")), QStringLiteral("center"));
    EXPECT_EQ(Prop(*footer[2], QStringLiteral("w:jc")), QStringLiteral("right"));
    EXPECT_EQ(Prop(*footer[2], QStringLiteral("w:vAlign")), QString());
    // The main document got nothing.
    EXPECT_TRUE(docx.body().all(QStringLiteral("w:tbl")).empty());
}

// Format 2 writes the page number and the page count; 1 and 0 write the page number alone and
// leave the "de" out. The spaces around the words come from SetPageNofM, as the labels are passed
// without them.
TEST_F(WordHeaderFooter, WritesPageNumberAndPageCountFields) {
    const struct {
        int format;
        QStringList tokens;
    } cases[] = {
        {1, {QStringLiteral("Página "), QStringLiteral("PAGE")}},
        {2,
         {QStringLiteral("Página "), QStringLiteral("PAGE"), QStringLiteral(" de "),
          QStringLiteral("NUMPAGES")}},
        {0, {QStringLiteral("Página "), QStringLiteral("PAGE")}},
    };
    for (const auto& c : cases) {
        clsWord w;
        w.StartDoc(1);
        w.ConfigureHeaderFooter().Configure(2, 1, 3, false);
        w.ConfigureHeaderFooter().SetPageNofM(2, c.format, 1, 3, QStringLiteral("Página"),
                                              QStringLiteral("de"));
        const QString path = dir.filePath(QStringLiteral("paginas%1.docx").arg(c.format));
        ASSERT_TRUE(w.SaveAs(path));
        const Docx docx(path);
        const XmlNode tbl3 = LayoutTable(docx, QStringLiteral("word/footer1.xml"));
        const auto cells = RowCells(tbl3, 1);
        ASSERT_EQ(cells.size(), 3u);
        // Tokens leaves out the results cached in the fields, so the comparison covers labels and
        // field codes, not page numbers.
        EXPECT_EQ(Tokens(*cells[2]), c.tokens) << c.format;
    }
}

// At the size asked or its own; a picture wider than its cell (a third of the text: 15 cm on a
// portrait page with 3 cm margins, less 3 points of padding at each side) as wide as the cell's
// text, its proportions kept, on the narrowest page when a landscape section follows.
TEST_F(WordHeaderFooter, EmbedsAPictureAtTheSizeAskedNoWiderThanItsCell) {
    // 15 cm are 425.2 points; a third less 6 gives about 135.7 points. No margins are set in this
    // test, so the document keeps those it starts with.
    const double celula = zk::word::CentimetersToPoints(15) / 3 - 6;
    // The limit is no round number, so the expected value goes through the same conversion as the
    // library's. The literal sizes follow from 9525 EMU per pixel at 96 per inch (100 pixels are
    // 952500) and 360000 EMU per centimetre.
    const auto emu = [](double pt) { return QString::number(zk::word::PointsToEmu(pt)); };
    const QByteArray logo = zk::test::PngPicture(100, 50);   // 75 × 37.5 points at 96 per inch
    const QByteArray largo = zk::test::PngPicture(400, 200); // 300 × 150 points
    const struct {
        QByteArray picture;
        // In centimetres, 0 meaning not given. With one side given the other follows the picture:
        // 3 wide gives 1.5 high. With both given the picture may be distorted, and the limit then
        // keeps the asked proportions: 8 × 2 is too wide and becomes the cell's width by a quarter
        // of it.
        double width, height;
        bool landscape;
        QString cx;
        QString cy;
    } cases[] = {
        {logo, 0, 0, false, "952500", "476250"},
        {logo, 3, 0, false, "1080000", "540000"},
        {logo, 0, 1, false, "720000", "360000"},
        {logo, 3, 2, false, "1080000", "720000"},
        {largo, 0, 0, false, emu(celula), emu(celula / 2)},
        {logo, 8, 2, false, emu(celula), emu(celula / 4)},
        {largo, 0, 0, true, emu(celula), emu(celula / 2)},
    };
    for (const auto& c : cases) {
        clsWord w;
        w.StartDoc(1);
        // Added before Configure, so both sections exist when the picture is placed. The portrait
        // section still sets the limit, so the expected size equals that of the same picture
        // without a landscape page.
        if (c.landscape)
            w.Section(0).AddSection(2);
        w.ConfigureHeaderFooter().Configure(1, 1, 3, false);
        w.ConfigureHeaderFooter().InsertPicture(1, 1, 1, c.picture, c.width, c.height);
        const QString path = dir.filePath(QStringLiteral("logo.docx"));
        ASSERT_TRUE(w.SaveAs(path));
        KeepOutput(path);
        const Docx docx(path);
        EXPECT_TRUE(docx.malformedParts().isEmpty());
        const XmlNode header = docx.xml(QStringLiteral("word/header1.xml"));
        const auto extents = header.all(QStringLiteral("wp:extent"));
        ASSERT_EQ(extents.size(), 1u);
        EXPECT_EQ(extents[0]->attr(QStringLiteral("cx")), c.cx)
            << c.width << "x" << c.height << ' ' << c.landscape;
        EXPECT_EQ(extents[0]->attr(QStringLiteral("cy")), c.cy)
            << c.width << "x" << c.height << ' ' << c.landscape;
        // Follows the picture from the drawing to its bytes: the id in a:blip is looked up in the
        // header's own relationships, not the document's, and its target names the media entry,
        // which must hold the bytes as they were passed.
        const QString rid = Prop(header, QStringLiteral("a:blip"), QStringLiteral("r:embed"));
        const XmlNode rels = docx.xml(QStringLiteral("word/_rels/header1.xml.rels"));
        const auto rel = rels.all(QStringLiteral("Relationship"));
        ASSERT_EQ(rel.size(), 1u);
        EXPECT_EQ(rel[0]->attr(QStringLiteral("Id")), rid);
        EXPECT_EQ(docx.entry(QStringLiteral("word/") + rel[0]->attr(QStringLiteral("Target"))),
                  c.picture);
    }
}

TEST_F(WordHeaderFooter, InsertsNothingWithoutAPictureAndRefusesDamagedBytes) {
    Layout();
    hf().SetText(1, 1, 1, QStringLiteral("texto"));
    // Empty bytes mean no picture and are no error, unlike bytes that can't be read as an image.
    // Neither call may touch the text already in the cell or leave a media entry in the package.
    hf().InsertPicture(1, 1, 1, QByteArray(), 3, 3);
    EXPECT_THROW(hf().InsertPicture(1, 1, 1, QByteArray("não é imagem"), 3, 3), WordError);
    const Docx docx = Save(QStringLiteral("semlogo.docx"));
    const XmlNode tbl4 = LayoutTable(docx, QStringLiteral("word/header1.xml"));
    const auto cells = RowCells(tbl4, 1);
    EXPECT_EQ(cells[0]->wordText(), QStringLiteral("texto"));
    for (const QString& e : docx.entries)
        EXPECT_FALSE(e.startsWith(QLatin1String("word/media/"))) << e.toStdString();
}

TEST_F(WordHeaderFooter, RefusesCellsAndTablesThatDoNotExist) {
    // Has to stay ahead of Layout, which creates the table this call must not find.
    EXPECT_THROW(hf().SetText(1, 1, 1, QStringLiteral("x")), WordError); // not configured
    Layout();
    // The layout has one row and three columns: column 4 is refused here, and row 2 of the footer
    // in the next call.
    EXPECT_THROW(hf().SetText(1, 1, 4, QStringLiteral("x")), WordError);
    EXPECT_THROW(hf().SetAlign(2, 2, 1, 3, 2), WordError);
    EXPECT_THROW(hf().SetPageNofM(3, 2, 1, 1, QStringLiteral("Página"), QStringLiteral("de")),
                 WordError); // kind 3 works on the main document, which has no table here
}

TEST_F(WordHeaderFooter, EverySectionKeepsTheLinkedContentAfterSaving) {
    // The first section is portrait and this one landscape, so the layout is written while two
    // sections exist and has to reach both.
    word.Section(0).AddSection(2);
    Layout();
    hf().SetText(1, 1, 1, QStringLiteral("ZUV-KEL"));
    hf().SetPageNofM(2, 2, 1, 3, QStringLiteral("Página"), QStringLiteral("de"));
    // Arguments 2 and 1 are landscape and portrait. This section receives no header call of its
    // own, so its content can come only from the link to the section before.
    word.Section(0).AddSection(1); // added after the header was written: still linked
    const Docx docx = Save(QStringLiteral("ligados.docx"));
    const auto parts = StoryParts(docx);
    ASSERT_EQ(parts.size(), 3u);
    QStringList headers, footers;
    int page = 0;
    for (const auto& [header, footer] : parts) {
        ++page;
        ASSERT_FALSE(header.isEmpty());
        ASSERT_FALSE(footer.isEmpty());
        headers << header;
        footers << footer;
        // The node LayoutTable returns lives until the end of this statement, so the pointer from
        // RowCells is valid here but must not be stored for later.
        EXPECT_EQ(RowCells(LayoutTable(docx, header), 1)[0]->wordText(), QStringLiteral("ZUV-KEL"));
        EXPECT_EQ(Tokens(*RowCells(LayoutTable(docx, footer), 1)[2]),
                  (QStringList{"Página ", "PAGE", " de ", "NUMPAGES"}));
        // Until the reader lays the pages out, the fields show the estimate.
        EXPECT_EQ(RowCells(LayoutTable(docx, footer), 1)[2]->wordText(),
                  QStringLiteral("Página %1 de 3").arg(page));
    }
    // Sections sharing a part would repeat its name, and the list would then shrink below three.
    headers.removeDuplicates();
    footers.removeDuplicates();
    EXPECT_EQ(headers.size(), 3); // each section its own
    EXPECT_EQ(footers.size(), 3);
}

TEST_F(WordHeaderFooter, ASecondConfigureAddsATableAndTheFirstStaysTheLayout) {
    hf().Configure(1, 1, 3, false);
    // Two rows of two columns, unlike the first table, so the checks below can tell them apart by
    // shape.
    hf().Configure(1, 2, 2, true);
    // Column 3 exists only in the first table. The call succeeds because SetText still addresses
    // that one after the second Configure.
    hf().SetText(1, 1, 3, QStringLiteral("primeira"));
    hf().Configure(3, 1, 2, false); // not a header or footer: the main document gets it
    const Docx docx = Save(QStringLiteral("duas.docx"));
    const XmlNode header = docx.xml(QStringLiteral("word/header1.xml"));
    const auto tables = header.all(QStringLiteral("w:tbl"));
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(RowCells(*tables[0], 1)[2]->wordText(), QStringLiteral("primeira"));
    EXPECT_EQ(Children(*tables[1], QStringLiteral("w:tr")).size(), 2u);
    // The one table in the body is the one of kind 3; those of the header are not counted here.
    EXPECT_EQ(docx.body().all(QStringLiteral("w:tbl")).size(), 1u);
}
