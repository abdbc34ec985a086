/*
 * Checks the preview widget and the page painter against what they actually draw. The fixture
 * builds a three-page document in the widget, which the preview tests page through, zoom, replace
 * or resize, counting dark pixels in a grab of the widget to tell a printed page from an empty
 * one. The picture test leaves the widget out: it records pictures in a ReportDocument, has
 * PaintPage draw each page onto an image and samples the pixels.
 */
#include "platform/reportprinter/PagePainter.h"
#include "platform/reportprinter/ReportPrinter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zk::reportprinter;

namespace {

class ReportPrinterPreview : public ::testing::Test {
protected:
    void SetUp() override {
        vp.resize(600, 800);
        vp.StartDocument();
        for (int i = 1; i <= 3; ++i) {
            // StartDocument already supplies page 1, so a break before the first paragraph would
            // leave four pages and the clamping checks, which expect 4 to become 3, would fail.
            if (i > 1)
                vp.NewPage();
            vp.SetFontSize(40);
            vp.AddParagraph(QStringLiteral("PÁGINA %1").arg(i));
        }
        vp.EndDocument();
    }
    ReportPrinter vp;
};

// Dark pixels drawn on the page's white area.
int InkOf(QWidget& widget) {
    // grab() renders the widget into a pixmap even though the tests never show it.
    const QImage image = widget.grab().toImage();
    int ink = 0;
    // Sampling every second pixel both ways reads a quarter of the image, so the count is only
    // good for telling ink from no ink.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 60)
                ++ink;
    return ink;
}

} // namespace

TEST_F(ReportPrinterPreview, PagesAndZoomStepWithinTheDocumentAndTheZoomRange) {
    EXPECT_EQ(vp.PreviewPage(), 1);
    const struct {
        int asked;
        int shown;
    } pages[] = {{2, 2}, {3, 3}, {4, 3}, {0, 1}, {-7, 1}};
    // Requests outside 1 to 3 are clamped to the nearest page, not refused: 4 shows 3, while 0 and
    // -7 show 1.
    for (const auto& c : pages) {
        vp.SetPreviewPage(c.asked);
        EXPECT_EQ(vp.PreviewPage(), c.shown) << c.asked;
    }
    vp.SetZoomStep(25);
    // A zoom of 100 plus the step of 25 gives 125.
    vp.SetZoom(vp.Zoom() + vp.ZoomStep());
    EXPECT_EQ(vp.Zoom(), 125);
    vp.SetZoom(ReportPrinter::MaxZoom + 1);
    EXPECT_EQ(vp.Zoom(), ReportPrinter::MaxZoom);
    vp.SetZoom(0);
    EXPECT_EQ(vp.Zoom(), ReportPrinter::MinZoom);
    // A zero step throws, unlike an out-of-range zoom, which is clamped.
    EXPECT_THROW(vp.SetZoomStep(0), ReportPrinterError);
}

TEST_F(ReportPrinterPreview, ShowsThePreviewedPageAndFollowsANewDocument) {
    vp.SetZoom(50);
    const int first = InkOf(vp);
    EXPECT_GT(first, 0);
    vp.SetPreviewPage(3);
    EXPECT_GT(InkOf(vp), 0);
    // A shorter document brings the previewed page back inside it.
    vp.StartDocument();
    vp.EndDocument();
    // The preview stood on page 3, and the new document has a single blank page, hence page 1 and
    // no ink.
    EXPECT_EQ(vp.PreviewPage(), 1);
    EXPECT_EQ(InkOf(vp), 0);
}

TEST_F(ReportPrinterPreview, RefusesANegativeSizeAndKeepsTheLastOne) {
    vp.SetControlWidth(1440 * 4);
    const int width = vp.width();
    EXPECT_GT(width, 0);
    EXPECT_THROW(vp.SetControlWidth(-180), ReportPrinterError);
    EXPECT_THROW(vp.SetControlHeight(-600), ReportPrinterError);
    // A refused size must leave the earlier width in force.
    EXPECT_EQ(vp.width(), width);
    vp.SetControlLeft(0);
    EXPECT_EQ(vp.x(), 0);
}

// A logo repeated on every page, drawn at a screen's scale: each page shows the whole picture
// over its own rectangle, whatever size an earlier page drew it at.
TEST(ReportPrinterPaint, PicturesFillTheirRectangleOnEveryPageAndSize) {
    QImage picture(200, 100, QImage::Format_RGB32);
    // Red on the left and blue on the right make a cropped or wrongly scaled picture show up at
    // the sample points.
    picture.fill(Qt::red);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    ReportDocument doc;
    doc.StartDocument();
    const QRectF sizes[] = {
        {1440, 1440, 3600, 1800}, {1440, 1440, 3600, 1800}, {2880, 2880, 1701, 850.5}};
    for (size_t i = 0; i < std::size(sizes); ++i) {
        if (i > 0)
            doc.NewPage();
        doc.DrawPicture(picture, sizes[i].left(), sizes[i].top(), sizes[i].width(),
                        sizes[i].height(), 11);
    }
    doc.EndDocument();
    // Pixels per twip, about 0.05: a left edge at 1440 twips lands near pixel 72.
    const double scale = 595.0 / 11906;
    for (size_t i = 0; i < std::size(sizes); ++i) {
        QImage sheet(595, 842, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        {
            // The inner block ends the painter before the sheet's pixels are read.
            QPainter painter(&sheet);
            painter.scale(scale, scale);
            PaintPage(painter, doc.page(int(i) + 1));
        }
        const QRectF r(sizes[i].topLeft() * scale, sizes[i].size() * scale);
        // Takes fractions of the picture's rectangle; values above 1 fall outside it, where the
        // sheet must still be white.
        const auto at = [&](double fx, double fy) {
            return sheet.pixel(
                QPointF(r.left() + fx * r.width(), r.top() + fy * r.height()).toPoint());
        };
        EXPECT_EQ(at(0.25, 0.5), qRgb(255, 0, 0)) << "page " << i + 1;
        EXPECT_EQ(at(0.75, 0.5), qRgb(0, 0, 255)) << "page " << i + 1;
        EXPECT_EQ(at(1.1, 0.5), qRgb(255, 255, 255)) << "page " << i + 1;
        EXPECT_EQ(at(0.5, 1.2), qRgb(255, 255, 255)) << "page " << i + 1;
    }
}
