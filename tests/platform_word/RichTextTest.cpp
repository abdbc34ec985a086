/*
 * Checks how ParagraphsFromRichText turns an HTML body into paragraphs of runs, with fonts,
 * alignment, line breaks, tabs and pictures. Accepted pictures are stored in the Document passed
 * in, so the tests look at both the returned paragraphs and doc.media. One test also inserts the
 * paragraphs, saves the document and reads it back through Docx, to follow a picture's bytes and
 * size into the package.
 */
#include "platform/word/RichText.h"
#include "platform/word/Document.h"
#include "tests/platform_word/DocxReader.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace zk::word;
using WRun = zk::word::Run;
using zk::test::Docx;
using zk::test::XmlNode;

namespace {

// Skips breaks, tabs and pictures. The result points into p and is null when there is no text run,
// hence the ASSERT_TRUE before each use.
const WRun* firstText(const Paragraph& p) {
    for (const WRun& r : p.runs)
        if (r.kind == WRun::Kind::Text)
            return &r;
    return nullptr;
}

} // namespace

TEST(WordRichText, KeepsParagraphsRunsFontsAndAlignment) {
    const QString body = QStringLiteral(
        "<html><body style=\"font-family:'Arial'; font-size:10pt;\">"
        "<p align=\"center\"><span style=\"font-weight:700;\">Negrito</span> comum</p>"
        "<p align=\"justify\"><span style=\"font-style:italic; text-decoration: underline;\">"
        "Itálico</span></p>"
        "<p align=\"right\"><span style=\"text-decoration: line-through; color:#ff0000; "
        "font-size:14pt; font-family:'Courier New';\">Riscado</span></p>"
        "<p style=\"white-space:pre-wrap;\">Linha<br />quebrada\tcom tab</p></body></html>");
    Document doc;
    const auto paragraphs = ParagraphsFromRichText(body, doc, doc.selectionFont);
    ASSERT_EQ(paragraphs.size(), 4u);

    EXPECT_EQ(paragraphs[0].align, Align::Center);
    EXPECT_EQ(paragraphs[1].align, Align::Justify);
    EXPECT_EQ(paragraphs[2].align, Align::Right);
    // A paragraph that names no alignment leaves it unset instead of being given a left alignment.
    EXPECT_FALSE(paragraphs[3].align.has_value());

    const WRun* bold = firstText(paragraphs[0]);
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->text, QStringLiteral("Negrito"));
    EXPECT_TRUE(bold->font.bold);
    // The name and the 10 points come from the body's style, since the span itself sets only the
    // weight.
    EXPECT_EQ(bold->font.name, QStringLiteral("Arial"));
    EXPECT_EQ(bold->font.size, 10.0);
    // The last run is the text after the span, where the bold must have ended.
    EXPECT_FALSE(paragraphs[0].runs.back().font.bold);

    const WRun* italic = firstText(paragraphs[1]);
    ASSERT_TRUE(italic);
    EXPECT_TRUE(italic->font.italic);
    EXPECT_TRUE(italic->font.underline);
    EXPECT_FALSE(italic->font.strike);

    const WRun* struck = firstText(paragraphs[2]);
    ASSERT_TRUE(struck);
    EXPECT_TRUE(struck->font.strike);
    // qRgb sets the alpha byte, giving 0xFFFF0000; the mask leaves 0xFF0000, the form in which the
    // font holds its colour.
    EXPECT_EQ(struck->font.color, std::optional<QRgb>(qRgb(255, 0, 0) & 0xFFFFFF));
    EXPECT_EQ(struck->font.size, 14.0);
    EXPECT_EQ(struck->font.name, QStringLiteral("Courier New"));

    std::vector<WRun::Kind> kinds;
    for (const WRun& r : paragraphs[3].runs)
        kinds.push_back(r.kind);
    // The br and the tab character each become a run of their own and split the text into "Linha",
    // "quebrada" and "com tab". The paragraph asks for pre-wrap, under which HTML keeps a tab
    // instead of folding it into a space.
    EXPECT_EQ(kinds,
              (std::vector<WRun::Kind>{WRun::Kind::Text, WRun::Kind::LineBreak, WRun::Kind::Text,
                                       WRun::Kind::Tab, WRun::Kind::Text}));
}

TEST(WordRichText, EmbedsOnlyPicturesTheBodyCarries) {
    QTemporaryDir dir;
    const QString onDisk = dir.filePath(QStringLiteral("logo.png"));
    QFile file(onDisk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A valid picture is really written at this path, so its being dropped later cannot be put
    // down to a missing file.
    file.write(zk::test::PngPicture(10, 10));
    file.close();

    const QString embedded = QStringLiteral("data:image/png;base64,") +
                             QString::fromLatin1(zk::test::PngPicture(80, 40).toBase64());
    // Five sources in one paragraph: embedded data, a file URL, a relative name, a web address and
    // embedded data that is no picture. The letters between them show where each one stood.
    const QString body =
        QStringLiteral("<p>a<img src=\"%1\" width=\"40\" />b<img src=\"%2\" />c"
                       "<img src=\"logo.png\" /><img src=\"http://exemplo.invalid/x.png\" />"
                       "<img src=\"data:image/png;base64,AAAA\" /></p>")
            .arg(embedded, QUrl::fromLocalFile(onDisk).toString());
    Document doc;
    const auto paragraphs = ParagraphsFromRichText(body, doc, doc.selectionFont);
    ASSERT_EQ(paragraphs.size(), 1u);
    ASSERT_EQ(doc.media.size(), 1u); // the file, the address and the damaged picture are dropped
    int pictures = 0;
    for (const WRun& r : paragraphs[0].runs) {
        if (r.kind != WRun::Kind::Picture)
            continue;
        ++pictures;
        // At 0.75 pt to the pixel, 40 pixels make 30 pt. The body gives no height, so it follows
        // the picture's own 80 × 40 proportions: 20 pixels, or 15 pt.
        EXPECT_DOUBLE_EQ(r.widthPt, 30.0); // 40 screen pixels
        EXPECT_DOUBLE_EQ(r.heightPt, 15.0);
    }
    EXPECT_EQ(pictures, 1);
    // The kept picture counts as one character, QChar(1), while the dropped ones leave nothing
    // behind, so b and c meet.
    EXPECT_EQ(paragraphs[0].plainText(), QStringLiteral("a") + QChar(1) + QStringLiteral("bc"));

    doc.insertParagraphs(std::vector<Paragraph>(paragraphs));
    const QString path = dir.filePath(QStringLiteral("corpo.docx"));
    doc.save(path);
    const Docx docx(path);
    EXPECT_TRUE(docx.entries.contains(QStringLiteral("word/media/image1.png")));
    // The package must carry the stored bytes unchanged, not a picture encoded anew.
    EXPECT_EQ(docx.entry(QStringLiteral("word/media/image1.png")), doc.media[0].bytes);
    const XmlNode main = docx.body();
    const auto extents = main.all(QStringLiteral("wp:extent"));
    ASSERT_EQ(extents.size(), 1u);
    // Extents are in EMU, 12700 to the point: 30 pt gives 381000 and 15 pt gives 190500.
    EXPECT_EQ(extents[0]->attr(QStringLiteral("cx")), QStringLiteral("381000"));
    EXPECT_EQ(extents[0]->attr(QStringLiteral("cy")), QStringLiteral("190500"));
}

// A picture wider than the room given is made that wide, its proportions kept, whether its
// size comes from the body (screen pixels) or from the picture itself; a narrower one and a
// body read without a room keep their size.
TEST(WordRichText, APictureWiderThanTheRoomGivenIsMadeThatWide) {
    const QString figura = QStringLiteral("data:image/png;base64,") +
                           QString::fromLatin1(zk::test::PngPicture(1850, 925).toBase64());
    // The picture is twice as wide as high. Its 1850 pixels make 1387.5 pt, over the room of 450,
    // so it becomes 450 × 225 with or without attributes. A width of 400 pixels is 300 pt and
    // fits, with 150 pt of height derived from it. A room of 0 sets no limit.
    const struct {
        QString atributos;
        double room;
        double width, height;
    } cases[] = {
        {QStringLiteral("width=\"1850\" height=\"925\""), 450, 450, 225},
        {QString(), 450, 450, 225},
        {QStringLiteral("width=\"400\""), 450, 300, 150},
        {QStringLiteral("width=\"1850\" height=\"925\""), 0, 1387.5, 693.75},
    };
    for (const auto& c : cases) {
        Document doc;
        const auto paragraphs = ParagraphsFromRichText(
            QStringLiteral("<p><img src=\"%1\" %2 /></p>").arg(figura, c.atributos), doc,
            doc.selectionFont, c.room);
        ASSERT_EQ(paragraphs.size(), 1u);
        // The picture is the paragraph's only content, so no empty text run may appear beside it.
        ASSERT_EQ(paragraphs[0].runs.size(), 1u);
        EXPECT_DOUBLE_EQ(paragraphs[0].runs[0].widthPt, c.width) << c.atributos.toStdString();
        EXPECT_DOUBLE_EQ(paragraphs[0].runs[0].heightPt, c.height) << c.atributos.toStdString();
    }
}
