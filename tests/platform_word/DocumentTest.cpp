#include "platform/word/Document.h"
#include "platform/reportprinter/ReportDocument.h"
#include "platform/word/Units.h"
#include "platform/word/WordError.h"
#include "tests/platform_word/DocxReader.h"

#include <QDir>
#include <QFileInfo>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

using namespace zk::word;
using zk::test::Docx;
using zk::test::XmlNode;

TEST(WordUnits, ConvertsDecimalBgrColourTexts) {
    const struct {
        const char* text;
        const char* rgb; // empty: no colour
    } cases[] = {
        {"255", "FF0000"},
        {"12632319", "FFC0C0"},
        {"12648384", "C0FFC0"},
        {"12648447", "FFFFC0"},
        {"0", "000000"},
        {"16777215", "FFFFFF"},
        {" 65280 ", "00FF00"},
        {"", ""},
        {"   ", ""},
        {"-2147483633", ""},
        {"-1", ""},
        {"16777216", ""},
        {"azul", ""},
        {"12.5", ""},
    };
    for (const auto& c : cases) {
        const auto color = ColorFromBgrText(QString::fromLatin1(c.text));
        EXPECT_EQ(color ? RgbHex(*color) : QString(), QString::fromLatin1(c.rgb)) << c.text;
    }
}

TEST(WordUnits, ConvertsCentimetresToTwipsAndEmu) {
    const struct {
        double cm;
        int twips;
        qint64 emu;
    } cases[] = {{21.0, 11906, 7560000},
                 {29.7, 16838, 10692000},
                 {2.0, 1134, 720000},
                 {17.0 / 3, 3213, 2040000},
                 {0.0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(PointsToTwips(CentimetersToPoints(c.cm)), c.twips) << c.cm;
        EXPECT_EQ(PointsToEmu(CentimetersToPoints(c.cm)), c.emu) << c.cm;
        EXPECT_NEAR(PointsToCentimeters(CentimetersToPoints(c.cm)), c.cm, 1e-9);
    }
}

TEST(WordDocument, WritesTextsXmlCannotHoldAsAWellFormedPart) {
    Document doc;
    Table& t = doc.addTable(1, 2);
    QString hostile = QStringLiteral("a<b>&\"c' ]]> ");
    hostile += QChar(0x01);
    hostile += QChar(0x0B);
    hostile += QChar(0xFFFE);
    hostile += QChar(0xD800); // a lone surrogate
    hostile += QStringLiteral("fim \U0001F600");
    t.cell(1, 1).setText(hostile, doc.selectionFont);
    t.cell(1, 2).setText(QStringLiteral("linha 1\r\nlinha 2\rlinha 3\nlinha 4"), doc.selectionFont);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostil.docx"));
    doc.save(path);
    zk::test::KeepOutput(path);
    const Docx docx(path);
    ASSERT_TRUE(docx.opened);
    EXPECT_TRUE(docx.malformedParts().isEmpty()) << docx.malformedParts().join(' ').toStdString();
    const XmlNode body = docx.body();
    const auto cells = body.all(QStringLiteral("w:tc"));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->wordText(), QStringLiteral("a<b>&\"c' ]]> fim \U0001F600"));
    EXPECT_EQ(cells[1]->wordText(), QStringLiteral("linha 1\nlinha 2\nlinha 3\nlinha 4"));
    EXPECT_EQ(cells[1]->all(QStringLiteral("w:p")).size(), 1u);
}

TEST(WordDocument, ASavedPackageHoldsEveryPartItNames) {
    Document doc;
    doc.addTable(2, 2);
    doc.addSection(Orientation::Landscape);
    doc.headerFooter(HeaderFooterKind::Footer).insertTable(1, 3, 100);
    const QByteArray bytes = doc.toDocx();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("partes.docx"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    const Docx docx(path);
    EXPECT_TRUE(docx.malformedParts().isEmpty());
    EXPECT_EQ(docx.entries.front(), QStringLiteral("[Content_Types].xml"));
    const XmlNode types = docx.xml(QStringLiteral("[Content_Types].xml"));
    QStringList overridden;
    for (const XmlNode* o : types.all(QStringLiteral("Override")))
        overridden << o->attr(QStringLiteral("PartName")).mid(1);
    for (const QString& part : overridden)
        EXPECT_TRUE(docx.entries.contains(part)) << part.toStdString();
    EXPECT_TRUE(overridden.contains(QStringLiteral("word/footer1.xml")));
    // Every relationship of the main part points at a part of the package.
    const XmlNode rels = docx.xml(QStringLiteral("word/_rels/document.xml.rels"));
    for (const XmlNode* r : rels.all(QStringLiteral("Relationship")))
        EXPECT_TRUE(
            docx.entries.contains(QStringLiteral("word/") + r->attr(QStringLiteral("Target"))))
            << r->attr(QStringLiteral("Target")).toStdString();
}

TEST(WordDocument, EstimatesPagesFromSectionsAndLineHeights) {
    Document doc;
    EXPECT_EQ(doc.estimatePages(), 1);
    Table& t = doc.addTable(40, 2);
    EXPECT_EQ(doc.estimatePages(), 1); // 40 rows of 12 pt fit on one A4 page
    for (int i = 0; i < 40; ++i)
        t.addRow(0, 0);
    EXPECT_EQ(doc.estimatePages(), 2);
    doc.addSection(Orientation::Portrait);
    EXPECT_EQ(doc.estimatePages(), 3); // a section starts a page
    EXPECT_EQ(doc.estimateSectionPages(), (std::vector<int>{1, 3, 3}));
}

// Paragraphs and cells without a font of their own are measured in the document's font, and the
// .docx gives them that font: a document in 24 points estimates as many pages as one whose
// paragraphs and cells are marked with 24 points, where one in the default font needs fewer.
TEST(WordDocument, MeasuresWhatHasNoFontOfItsOwnInTheDocumentsFont) {
    const Font grande{QStringLiteral("Arial"), 24};
    Document propria;
    propria.font = grande;
    propria.selectionFont = grande;
    Document marcada;
    marcada.selectionFont = grande;
    Document padrao;
    for (Document* doc : {&propria, &marcada, &padrao}) {
        for (int i = 0; i < 20; ++i)
            doc->addParagraph();
        Table& t = doc->addTable(20, 1);
        if (doc == &marcada)
            t.forEachCell([&](Cell& c) { c.setFont(grande); });
    }
    EXPECT_EQ(propria.estimatePages(), marcada.estimatePages());
    EXPECT_LT(padrao.estimatePages(), propria.estimatePages());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fonte.docx"));
    propria.save(path);
    const XmlNode estilos = Docx(path).xml(QStringLiteral("word/styles.xml"));
    const XmlNode* padroes = estilos.child(QStringLiteral("w:docDefaults"));
    ASSERT_TRUE(padroes);
    ASSERT_EQ(padroes->all(QStringLiteral("w:rFonts")).size(), 1u);
    EXPECT_EQ(padroes->all(QStringLiteral("w:rFonts")).front()->attr(QStringLiteral("w:ascii")),
              QStringLiteral("Arial"));
    EXPECT_EQ(padroes->all(QStringLiteral("w:sz")).front()->attr(QStringLiteral("w:val")),
              QStringLiteral("48"));
}

// A table on A4 pages of 700.2 pt: rows that fit on a page are kept whole (the first fills
// most of page 1, the second goes whole to page 2), a row taller than a page goes on from where
// it stands and ends 8 pt above page 3's foot, where the paragraph that closes the section after
// the table takes a hairline and no page of its own. The .docx tells the reader so, and the
// estimate counts the pages as the reader lays them out.
TEST(WordDocument, KeepsRowsThatFitOnAPageWholeAndLetsATallerOneGoOnWhereItStands) {
    Document doc;
    ASSERT_NEAR(doc.lastSection().page.textHeight(), 700.16, 0.01);
    Table& t = doc.addTable(3, 1);
    const double alturas[] = {550, 300, 1092};
    for (int r = 1; r <= 3; ++r)
        t.setRowHeight(r, alturas[r - 1]);
    doc.addSection(Orientation::Portrait);
    doc.addBookmark(QStringLiteral("depois"));
    doc.addParagraph();
    EXPECT_EQ(doc.estimateSectionPages(), (std::vector<int>{1, 4, 4}));
    EXPECT_EQ(doc.bookmarkPage(QStringLiteral("depois")), 4);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("linhas.docx"));
    doc.save(path);
    const XmlNode body = Docx(path).body();
    QList<bool> inteiras;
    for (const XmlNode* tr : body.all(QStringLiteral("w:tr")))
        inteiras << !tr->all(QStringLiteral("w:cantSplit")).empty();
    EXPECT_EQ(inteiras, (QList<bool>{true, true, false}));
    // The section's break rides on a paragraph a hairline high.
    const auto propriedades = body.all(QStringLiteral("w:pPr"));
    const auto quebra =
        std::find_if(propriedades.begin(), propriedades.end(),
                     [](const XmlNode* p) { return !p->all(QStringLiteral("w:sectPr")).empty(); });
    ASSERT_NE(quebra, propriedades.end());
    const auto espaco = (*quebra)->all(QStringLiteral("w:spacing"));
    ASSERT_EQ(espaco.size(), 1u);
    EXPECT_EQ(espaco.front()->attr(QStringLiteral("w:lineRule")), QStringLiteral("exact"));
    EXPECT_EQ(espaco.front()->attr(QStringLiteral("w:line")), QStringLiteral("20"));
}

// Rows of 1,400 to 2,000 characters in a 5 cm column of Arial 9, below a first row of 30 lines,
// on pages of the same size: the .docx keeps a row whole exactly when the report printer moves
// it whole to the next page rather than splitting it, near a page's height too, where the
// estimate alone would keep rows the printer splits.
TEST(WordDocument, KeepsARowWholeExactlyWhenTheReportPrinterMovesIt) {
    namespace rp = zk::reportprinter;
    constexpr double kLargura = 5 * 1440 / 2.54;
    const QString primeira = QStringLiteral("Linha\n").repeated(30);
    for (int n = 1400; n <= 2000; n += 50) {
        SCOPED_TRACE(n);
        QString texto;
        for (int i = 1; texto.size() < n; ++i)
            texto += QStringLiteral("Recomendação %1 para o vaso V-2. ").arg(i);
        texto.truncate(n);

        rp::ReportDocument impressora;
        impressora.StartDocument();
        impressora.SetFontName(QStringLiteral("Arial"));
        impressora.SetFontSize(9);
        impressora.StartTable();
        impressora.SetTableCell(rp::CellCols, 0, 0, 1);
        impressora.SetTableCell(rp::CellRows, 0, 0, 2);
        impressora.SetTableCell(rp::CellColWidth, 0, 1, kLargura);
        impressora.SetTableCell(rp::CellText, 1, 1, primeira);
        impressora.SetTableCell(rp::CellText, 2, 1, texto);
        impressora.EndTable();
        int partes = 0;
        for (const rp::Page& p : impressora.pages())
            for (const rp::PageItem& item : p.items)
                partes += std::holds_alternative<rp::TableRowBox>(item);
        ASSERT_EQ(impressora.PageCount(), 2);

        Document doc;
        PageSetup& pagina = doc.lastSection().page;
        pagina.left = pagina.right = pagina.top = pagina.bottom = 72;
        Font arial{QStringLiteral("Arial"), 9};
        Table& t = doc.addTable(2, 1);
        t.setColumnWidth(1, kLargura / 20);
        t.cell(1, 1).setText(primeira, arial);
        t.cell(2, 1).setText(texto, arial);
        EXPECT_EQ(t.keepsRowWhole(t.row(2), t.rowRoom(pagina.textHeight(), doc.font), doc.font),
                  partes == 2);
    }
}

TEST(WordDocument, ReplacesAnExistingFileOnlyWithACompleteDocument) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("existente.docx"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("conteúdo anterior");
    old.close();

    Document doc;
    // A target that is a folder, or a folder that does not exist, fails and leaves the file.
    EXPECT_THROW(doc.save(dir.path()), WordError);
    EXPECT_THROW(doc.save(dir.filePath(QStringLiteral("nao/existe.docx"))), WordError);
    QFile check(path);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("conteúdo anterior"));
    check.close();

    doc.save(path);
    EXPECT_TRUE(Docx(path).malformedParts().isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("existente.docx")});
}

// A document saved through a symbolic link is written where the link leads, and the link stays;
// a loop of links is refused with its cause and stays as it was.
TEST(WordDocument, ADocumentSavedThroughALinkIsWrittenWhereItLeads) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("compartilhada"));
    const QString alvo = dir.filePath("compartilhada/relatorio.docx");
    const QString link = dir.filePath("relatorio.docx");
    const QString ciclo = dir.filePath("ciclo.docx");
    ASSERT_EQ(::symlink("compartilhada/relatorio.docx", QFile::encodeName(link).constData()), 0);
    ASSERT_EQ(::symlink("ciclo.docx", QFile::encodeName(ciclo).constData()), 0);

    Document doc;
    for (int vez = 0; vez < 2; ++vez) { // a new file, then over it
        doc.save(link);
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), alvo);
        EXPECT_TRUE(QFileInfo(alvo).isFile());
        EXPECT_TRUE(Docx(alvo).malformedParts().isEmpty());
    }
    try {
        doc.save(ciclo);
        ADD_FAILURE() << "a loop was written";
    } catch (const WordError& e) {
        EXPECT_EQ(e.Description, "O caminho \"" + QDir::toNativeSeparators(ciclo) +
                                     "\" é um ciclo de links simbólicos, não um arquivo.");
    }
    EXPECT_EQ(QFileInfo(ciclo).symLinkTarget(), ciclo);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"ciclo.docx", "relatorio.docx"}));
}

// A part pushed down by a two-page index placed in front of it: its page reference shows where
// it stands now once the fields are refreshed.
TEST(WordDocument, PageReferencesFollowTheirBookmarksWhenSectionsMove) {
    Document doc;
    doc.addParagraph();                    // page 1
    doc.addSection(Orientation::Portrait); // the index's place
    doc.addSection(Orientation::Portrait);
    doc.addBookmark(QStringLiteral("parte"));
    doc.addParagraph();
    EXPECT_EQ(doc.bookmarkPage(QStringLiteral("parte")), 3);
    doc.addSection(Orientation::Portrait);
    Table& t = doc.addTable(80, 1);
    zk::word::Run ref;
    ref.kind = zk::word::Run::Kind::Field;
    ref.field = FieldKind::PageRef;
    ref.text = QStringLiteral("parte");
    ref.cached = QStringLiteral("3");
    t.cell(1, 1).paragraphs.front().runs = {ref};
    doc.moveSection(4, 2);
    doc.deleteLastPage();
    doc.refreshFieldResults(0);
    EXPECT_EQ(doc.estimateBookmarkPages().at(QStringLiteral("parte")), 4);
    EXPECT_EQ(doc.bookmarkPage(QStringLiteral("parte")), 4);
    EXPECT_EQ(doc.table(2, 1).cell(1, 1).paragraphs.front().runs.front().cached,
              QStringLiteral("4"));
}

// A header taller than the room its default distance leaves above the text would push the
// text down: it is centred in the top margin instead. The footer, which fits, keeps 709 twips.
TEST(WordDocument, AHeaderTallerThanItsRoomIsCentredInTheTopMargin) {
    const struct {
        double pictureCm;
        int headerTwips;
    } cases[] = {{0, 709}, {1.0, 709}, {2.5, 102}, {4.0, 0}};
    for (const auto& c : cases) {
        Document doc;
        doc.lastSection().page.top = CentimetersToPoints(3);
        Table& header = doc.headerFooter(HeaderFooterKind::Header).insertTable(1, 3, 400);
        if (c.pictureCm > 0) {
            zk::word::Run picture;
            picture.kind = zk::word::Run::Kind::Picture;
            picture.media = doc.addPicture(zk::test::PngPicture(40, 25));
            picture.heightPt = CentimetersToPoints(c.pictureCm);
            picture.widthPt = picture.heightPt * 1.6;
            header.cell(1, 1).paragraphs.front().runs = {picture};
        } else {
            header.cell(1, 2).setText(QStringLiteral("HAZOP"), Font{});
        }
        doc.headerFooter(HeaderFooterKind::Footer).insertTable(1, 3, 400);
        doc.addSection(Orientation::Landscape);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cabecalho.docx"));
        doc.save(path);
        const Docx docx(path);
        const auto margins = docx.body().all(QStringLiteral("w:pgMar"));
        ASSERT_EQ(margins.size(), 2u);
        for (const XmlNode* m : margins) {
            EXPECT_EQ(m->attr(QStringLiteral("w:header")).toInt(), c.headerTwips) << c.pictureCm;
            EXPECT_EQ(m->attr(QStringLiteral("w:footer")), QStringLiteral("709"));
        }
        // The paragraph closing the header after its table adds a hairline, not a line.
        const XmlNode hdr = docx.xml(QStringLiteral("word/header1.xml"));
        const auto spacing = hdr.all(QStringLiteral("w:spacing"));
        ASSERT_EQ(spacing.size(), 1u);
        EXPECT_EQ(spacing.front()->attr(QStringLiteral("w:lineRule")), QStringLiteral("exact"));
        EXPECT_EQ(spacing.front()->attr(QStringLiteral("w:line")), QStringLiteral("20"));
    }
}
