/*
 * Lays reports out in memory and inspects the resulting pages, their boxes and the texts on them.
 * The first tests cover the conversion of lengths and colours that the document's settings rely
 * on. Each document test builds its own ReportDocument and follows its order of calls:
 * StartDocument, writing that flows down and onto new pages, EndDocument, and only then overlays
 * or page moves. Positions and sizes are in twips, 1440 to the inch, and calls that are refused
 * are expected to throw ReportPrinterError.
 */
#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/ReportDocument.h"

#include <QFontMetricsF>
#include <QImage>

#include <gtest/gtest.h>

using namespace zk::reportprinter;

namespace {

// A4 in twips, rounded to whole ones: 210 mm / 25.4 * 1440 = 11905.5 and 297 mm gives 16837.8.
const double A4Width = 11906;
const double A4Height = 16838;

// Finds a text box by its whole text, with the line breaks made by wrapping read as spaces. It
// returns null when no box matches; the pointer leads into the page's own items, so it must not be
// kept past a change to the page.
const TextBox* TextAt(const Page& page, const QString& text) {
    for (const auto& item : page.items)
        if (const auto* box = std::get_if<TextBox>(&item))
            if (box->lines.join(QLatin1Char(' ')) == text)
                return box;
    return nullptr;
}

} // namespace

// Centimetres are divided by 2.54 and multiplied by 1440, so 2.5cm gives 1417.32; a point is 20
// twips. A number without a unit is taken as twips already, whether it comes as text or as an
// integer. Blanks around the text and the case of the unit make no difference.
TEST(ReportPrinterMeasure, ConvertsLengthTextsToTwips) {
    const struct {
        QVariant value;
        double twips;
    } cases[] = {
        {QStringLiteral("2.5cm"), 1417.32},   {QStringLiteral("1cm"), 566.93},
        {QStringLiteral(" 0.5 CM "), 283.46}, {QStringLiteral("10mm"), 566.93},
        {QStringLiteral("1in"), 1440},        {QStringLiteral("12pt"), 240},
        {QStringLiteral("3000"), 3000},       {4300, 4300},
        {QStringLiteral("0cm"), 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ToTwips(c.value), c.twips, 0.01) << c.value.toString().toStdString();
}

// An empty text, a decimal comma, a negative length, a unit without a number and an unknown unit
// all throw, so a bad setting can't pass for a length of zero, which is valid.
TEST(ReportPrinterMeasure, RefusesLengthsItCannotRead) {
    for (const QVariant& value :
         {QVariant(QString()), QVariant(QStringLiteral("2,5cm")), QVariant(QStringLiteral("-1cm")),
          QVariant(QStringLiteral("cm")), QVariant(QStringLiteral("2.5 furlongs")), QVariant(-5)})
        EXPECT_THROW(ToTwips(value), ReportPrinterError) << value.toString().toStdString();
}

// Red is in the lowest byte and blue in the third: 12648447 is 0xC0FFFF, hence red 255, green 255,
// blue 192. Each value must also survive the way back through ToBgr. The largest value accepted is
// 16777215, white; one more needs a fourth byte and throws.
TEST(ReportPrinterMeasure, ReadsColoursAsDecimalBgr) {
    const struct {
        QVariant bgr;
        QColor color;
    } cases[] = {
        {QStringLiteral("255"), QColor(255, 0, 0)},
        {QStringLiteral("16711680"), QColor(0, 0, 255)},
        {QStringLiteral("12648384"), QColor(192, 255, 192)}, // new item
        {QStringLiteral("12648447"), QColor(255, 255, 192)}, // changed cell
        {QStringLiteral("12632319"), QColor(255, 192, 192)}, // deleted item
        {16777215, QColor(255, 255, 255)},
        {0, QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromBgr(c.bgr), c.color) << c.bgr.toString().toStdString();
        EXPECT_EQ(ToBgr(c.color), c.bgr.toLongLong());
    }
    EXPECT_THROW(FromBgr(QStringLiteral("vermelho")), ReportPrinterError);
    EXPECT_THROW(FromBgr(16777216), ReportPrinterError);
}

TEST(ReportPrinterDocument, AnEndedEmptyDocumentHasOneEmptyA4Page) {
    ReportDocument doc;
    doc.StartDocument();
    doc.EndDocument();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.CurrentPage(), 1);
    EXPECT_TRUE(doc.page(1).items.empty());
    EXPECT_EQ(doc.PageWidth(), A4Width);
    EXPECT_EQ(doc.PageHeight(), A4Height);
}

TEST(ReportPrinterDocument, MarginsGivenInCentimetresReadBackInTwipsAndBoundThePrintableArea) {
    ReportDocument doc;
    doc.SetOrientation(0);
    doc.SetMarginLeft(QStringLiteral("1.5cm"));
    doc.SetMarginRight(QStringLiteral("2cm"));
    doc.SetMarginTop(QStringLiteral("2.5cm"));
    doc.SetMarginBottom(QStringLiteral("1cm"));
    doc.StartDocument();
    // Setting the paper after the start must keep the margins already given: the right edge below
    // is 11906 less 1133.86, the 2 cm margin.
    doc.SetPaperSize(9);
    EXPECT_NEAR(doc.MarginLeft(), 850.39, 0.01);
    EXPECT_NEAR(doc.MarginTop(), 1417.32, 0.01);
    EXPECT_NEAR(doc.PrintableLeft(), 850.39, 0.01);
    EXPECT_NEAR(doc.PrintableRight(), A4Width - 1133.86, 0.01);
    EXPECT_NEAR(doc.PrintableTop(), 1417.32, 0.01);
    EXPECT_NEAR(doc.PrintableBottom(), A4Height - 566.93, 0.01);

    // A refused margin leaves the one before.
    EXPECT_THROW(doc.SetMarginLeft(QStringLiteral("abc")), ReportPrinterError);
    EXPECT_NEAR(doc.MarginLeft(), 850.39, 0.01);

    // Margins written after the start apply to the page while it is still empty.
    doc.SetMarginLeft(QStringLiteral("3cm"));
    EXPECT_NEAR(doc.page(1).margins.left(), 1700.79, 0.01);
    doc.AddParagraph(QStringLiteral("texto"));
    EXPECT_NEAR(TextAt(doc.page(1), QStringLiteral("texto"))->rect.left(), 1700.79, 0.01);
}

// A change of orientation swaps width and height only for pages begun after it. Page 1 already
// holds text when landscape is set, so page 2 is the first to take it.
TEST(ReportPrinterDocument, OrientationAppliesToThePagesThatFollow) {
    ReportDocument doc;
    doc.StartDocument();
    doc.AddParagraph(QStringLiteral("retrato"));
    doc.SetOrientation(1);
    EXPECT_EQ(doc.page(1).orientation, 0); // the written page keeps its orientation
    doc.NewPage();
    doc.AddParagraph(QStringLiteral("paisagem"));
    // A page started on purpose keeps its orientation though nothing is drawn on it.
    doc.NewPage();
    // Page 3 is still empty here, yet stays landscape because NewPage asked for it; portrait first
    // shows on page 4.
    doc.SetOrientation(0);
    doc.NewPage();
    doc.EndDocument();
    ASSERT_EQ(doc.PageCount(), 4);
    EXPECT_EQ(doc.page(2).orientation, 1);
    EXPECT_EQ(doc.page(2).size, QSizeF(A4Height, A4Width));
    EXPECT_EQ(doc.page(3).orientation, 1);
    EXPECT_EQ(doc.page(3).size, QSizeF(A4Height, A4Width));
    EXPECT_EQ(doc.page(4).size, QSizeF(A4Width, A4Height));
    EXPECT_THROW(doc.SetOrientation(2), ReportPrinterError);
    EXPECT_THROW(doc.SetPaperSize(999), ReportPrinterError);
}

// Two hundred single-line paragraphs need more than two pages. Every box must lie within the
// margins of its own page, and the texts gathered page by page must be the same 200 in the same
// order, so none is lost, repeated or split at a page break.
TEST(ReportPrinterDocument, ParagraphsFlowOntoNewPagesAndKeepTheirOrder) {
    ReportDocument doc;
    doc.StartDocument();
    for (int i = 1; i <= 200; ++i)
        doc.AddParagraph(QStringLiteral("Linha %1").arg(i));
    doc.EndDocument();
    ASSERT_GT(doc.PageCount(), 2);
    QStringList all;
    for (const Page& page : doc.pages()) {
        for (const auto& item : page.items) {
            // std::get throws for an item of another kind, so this also demands that the pages
            // hold nothing but text.
            const auto& box = std::get<TextBox>(item);
            EXPECT_GE(box.rect.top(), page.margins.top() - 0.01);
            EXPECT_LE(box.rect.bottom(), page.size.height() - page.margins.bottom() + 0.01);
        }
        all << TextsOf(page);
    }
    ASSERT_EQ(all.size(), 200);
    for (int i = 1; i <= 200; ++i)
        EXPECT_EQ(all[i - 1], QStringLiteral("Linha %1").arg(i));
    EXPECT_EQ(doc.CurrentPage(), doc.PageCount());
}

// A word wider than the line has no space to break at, so it has to be broken between letters, and
// over as many lines as it takes.
TEST(ReportPrinterDocument, AVeryLongTextWithoutSpacesIsWrappedWhole) {
    const QString text = QString(10000, QLatin1Char('x')) + QStringLiteral(" d'água");
    ReportDocument doc;
    doc.StartDocument();
    doc.AddParagraph(text);
    doc.EndDocument();
    QString all;
    for (const Page& page : doc.pages())
        for (const auto& item : page.items)
            for (const QString& line : std::get<TextBox>(item).lines) {
                EXPECT_LE(QFontMetricsF(doc.CurrentStyle().font()).horizontalAdvance(line),
                          doc.PrintableRight() - doc.PrintableLeft() + 1);
                all += line;
            }
    // Spaces are left out of the comparison since a line break may take the place of one; every
    // other character must still be there, in order.
    EXPECT_EQ(all.remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
}

// A blank paragraph serves as vertical space in a report, so it must move the current position
// down by a line though it has no text.
TEST(ReportPrinterDocument, AnEmptyParagraphTakesOneLine) {
    ReportDocument doc;
    doc.StartDocument();
    const double top = doc.CurrentY();
    doc.AddParagraph(QString());
    doc.AddParagraph(QString());
    EXPECT_NEAR(doc.CurrentY() - top, 2 * doc.CurrentStyle().lineHeight(), 0.01);
}

// Three texts are written at one position, as the left, middle and right parts of a header.
// WriteText must leave the current Y alone, or the second and third would fall on lower lines.
TEST(ReportPrinterDocument, TextsAtAPositionShareTheLineByTheirAlignment) {
    ReportDocument doc;
    doc.StartDocument();
    doc.EndDocument();
    doc.StartOverlay(1);
    doc.SetCurrentX(doc.MarginLeft());
    doc.SetCurrentY(doc.MarginTop() / 2);
    const struct {
        int align;
        QString text;
    } places[] = {{0, QStringLiteral("Esquerda")},
                  {1, QStringLiteral("Centro")},
                  {2, QStringLiteral("Direita")}};
    for (const auto& slot : places) {
        doc.SetTextAlign(slot.align);
        doc.WriteText(slot.text);
    }
    EXPECT_EQ(doc.CurrentY(), doc.MarginTop() / 2);
    doc.EndOverlay();
    const Page& page = doc.page(1);
    for (const auto& slot : places) {
        const TextBox* box = TextAt(page, slot.text);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->rect.top(), doc.MarginTop() / 2);
        // The box begins at the left margin for all three alignments: the alignment is kept in the
        // box and not worked into its rectangle.
        EXPECT_EQ(box->rect.left(), doc.MarginLeft());
        EXPECT_EQ(HorizontalOf(box->align), HAlign(slot.align));
        EXPECT_TRUE(box->positioned);
    }
    EXPECT_THROW(doc.SetTextAlign(12), ReportPrinterError);
}

// Overlays come after the end, when the number of pages is known. Opening one on any page must add
// no page, and closing it must put the flow's position back.
TEST(ReportPrinterDocument, DrawingOverAPageKeepsThePageCountAndTheFlow) {
    ReportDocument doc;
    doc.StartDocument();
    doc.AddParagraph(QStringLiteral("um"));
    doc.NewPage();
    doc.AddParagraph(QStringLiteral("dois"));
    doc.EndDocument();
    const double y = doc.CurrentY();
    for (int i = 1; i <= doc.PageCount(); ++i) {
        doc.StartOverlay(i);
        doc.SetCurrentY(doc.PageHeight() - doc.MarginBottom() / 2);
        // CurrentPage still gives the last page of the flow while an overlay is open, not the page
        // drawn on, which is why it can serve as the total: page 1 reads "Página 1 de 2".
        doc.WriteText(QStringLiteral("Página %1 de %2").arg(i).arg(doc.CurrentPage()));
        doc.EndOverlay();
    }
    EXPECT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.CurrentY(), y);
    EXPECT_EQ(TextsOf(doc.page(1)), QStringList({"um", "Página 1 de 2"}));
    EXPECT_EQ(TextsOf(doc.page(2)), QStringList({"dois", "Página 2 de 2"}));
    EXPECT_THROW(doc.StartOverlay(3), ReportPrinterError);
    EXPECT_THROW(doc.StartOverlay(0), ReportPrinterError);
}

// Writing is refused both before the start and after the end. WriteText after the end is allowed
// only inside an overlay, as the tests above use it.
TEST(ReportPrinterDocument, RefusesWritingOutsideAnOpenDocument) {
    ReportDocument doc;
    EXPECT_THROW(doc.AddParagraph(QStringLiteral("x")), ReportPrinterError);
    EXPECT_THROW(doc.StartTable(), ReportPrinterError);
    EXPECT_THROW(doc.SetTableCell(18, 1, 1, QStringLiteral("x")), ReportPrinterError);
    doc.StartDocument();
    doc.EndDocument();
    EXPECT_THROW(doc.WriteText(QStringLiteral("x")), ReportPrinterError);
    EXPECT_THROW(doc.NewPage(), ReportPrinterError);
    // Settings are not writing.
    EXPECT_NO_THROW(doc.SetFontName(QStringLiteral("Courier New")));
}

// The index page laid out last is brought into place: one move brings page n to the front,
// each further move of page n brings back one of the pages that preceded it.
TEST(ReportPrinterDocument, MovingPagesToTheFrontPutsTheIndexInPlace) {
    ReportDocument doc;
    doc.StartDocument();
    const QStringList names = {"capa", "sumario", "secao", "anexo", "indice"};
    for (int i = 0; i < names.size(); ++i) {
        if (i)
            doc.NewPage();
        doc.AddParagraph(names[i]);
    }
    doc.EndDocument();
    const int index = 4; // the index was meant for page 4
    // This gives indice, capa, sumario, secao, anexo. Page 4 then goes to the front three times:
    // first secao, then sumario, then capa, which restores the order of those three ahead of the
    // index and leaves anexo last.
    doc.MovePagesToFront(5, 5);
    for (int k = 0; k < index - 1; ++k)
        doc.MovePagesToFront(index, index);
    QStringList order;
    for (const Page& page : doc.pages())
        order << TextsOf(page).first();
    EXPECT_EQ(order, QStringList({"capa", "sumario", "secao", "indice", "anexo"}));
    EXPECT_THROW(doc.MovePagesToFront(3, 6), ReportPrinterError);
}

// Rich text is laid out as one tall document and shown on the pages in slices, each with its own
// top and bottom within it. A slice must fit above the bottom margin and can't be empty, or the
// text would stop advancing.
TEST(ReportPrinterDocument, RichTextRunsAcrossPagesWithoutCuttingALine) {
    QString html = QStringLiteral("<h1>Anexo</h1>");
    for (int i = 1; i <= 120; ++i)
        html += QStringLiteral("<p>Parágrafo <b>%1</b> com <i>texto</i> rico.</p>").arg(i);
    ReportDocument doc;
    doc.StartDocument();
    doc.WriteRichText(html);
    doc.AddParagraph(QStringLiteral("depois"));
    doc.EndDocument();
    ASSERT_GE(doc.PageCount(), 3);
    QStringList all;
    for (const Page& page : doc.pages()) {
        for (const auto& item : page.items)
            if (const auto* slice = std::get_if<RichSlice>(&item)) {
                EXPECT_LE(slice->rect.bottom(), page.size.height() - page.margins.bottom() + 0.5);
                EXPECT_GT(slice->docBottom, slice->docTop);
            }
        all << TextsOf(page);
    }
    const QString text = all.join(QLatin1Char('\n'));
    // A paragraph cut or dropped at a page edge would count 0 and one shown on both pages 2. The
    // words after the number keep "Parágrafo 1" from matching "Parágrafo 11".
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(text.count(QStringLiteral("Parágrafo %1 com texto rico.").arg(i)), 1) << i;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Anexo")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("depois")));
}

// An empty width and height mean the picture's own size, worked out from its pixels and its
// resolution; given sizes win even when they change its proportions, as 3 by 1.5 cm would for
// another picture.
TEST(ReportPrinterDocument, PicturesTakeTheirOwnSizeOrTheSizesGiven) {
    QImage picture(96, 48, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Qt stores whole dots per metre, here 3780 for 3779.5, so the width comes out near 1439.8
    // twips rather than 1440; the tolerance of 0.5 below allows for that.
    picture.setDotsPerMeterX(qRound(96 / 0.0254));
    picture.setDotsPerMeterY(qRound(96 / 0.0254));
    ReportDocument doc;
    doc.StartDocument();
    doc.DrawPicture(picture, 500, 600, {}, {}, 2);
    doc.DrawPicture(picture, QStringLiteral("1cm"), QStringLiteral("2cm"), QStringLiteral("3cm"),
                    QStringLiteral("1.5cm"), 11);
    const Page& page = doc.page(1);
    ASSERT_EQ(page.items.size(), 2u);
    const QRectF own = std::get<PictureBox>(page.items[0]).rect;
    EXPECT_EQ(own.topLeft(), QPointF(500, 600));
    EXPECT_NEAR(own.width(), 1440, 0.5); // 96 pixels at 96 dpi
    EXPECT_NEAR(own.height(), 720, 0.5);
    const QRectF sized = std::get<PictureBox>(page.items[1]).rect;
    EXPECT_NEAR(sized.left(), 566.93, 0.01);
    EXPECT_NEAR(sized.width(), 1700.79, 0.01);
    EXPECT_NEAR(sized.height(), 850.39, 0.01);
    EXPECT_THROW(doc.LoadPicture(QStringLiteral("/nao/existe.png")), ReportPrinterError);
}

// The export is written by EndDocument, which isn't called here, so the path is only a setting to
// read back. The margin returns to its default of one inch, while the pages are dropped
// altogether.
TEST(ReportPrinterDocument, ResetBringsSettingsBackButKeepsTheExportFile) {
    ReportDocument doc;
    doc.SetExportFile(QStringLiteral("/tmp/x.rtf"));
    doc.SetExportFormat(ExportRtf);
    doc.SetFontSize(20);
    doc.SetMarginLeft(QStringLiteral("5cm"));
    doc.StartDocument();
    doc.AddParagraph(QStringLiteral("x"));
    doc.ResetDocument();
    EXPECT_EQ(doc.PageCount(), 0);
    EXPECT_EQ(doc.CurrentStyle().size, TextStyle().size);
    EXPECT_EQ(doc.MarginLeft(), 1440);
    EXPECT_EQ(doc.ExportFile(), QStringLiteral("/tmp/x.rtf"));
    EXPECT_EQ(doc.GetExportFormat(), ExportRtf);
    EXPECT_THROW(doc.SetExportFormat(3), ReportPrinterError);
}

// The page is 21 cm high and the margins take 22, so no line can ever fit and a further page would
// have no more room. The text must therefore be placed where it is; moving on in search of space
// would add pages without end.
TEST(ReportPrinterDocument, RichTextOnAPageWhoseMarginsLeaveNoHeightEndsOnThatPage) {
    // Stored margins of 12 and 10 cm leave a landscape A4 page no height at all.
    ReportDocument doc;
    doc.StartDocument();
    doc.SetOrientation(1);
    doc.SetMarginTop(QStringLiteral("12cm"));
    doc.SetMarginBottom(QStringLiteral("10cm"));
    doc.WriteRichText(QStringLiteral("<p>Primeiro</p><p>Segundo</p>"));
    doc.EndDocument();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(TextsOf(doc.page(1)), QStringList({"Primeiro\nSegundo"}));
}
