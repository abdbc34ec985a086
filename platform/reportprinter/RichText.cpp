#include "platform/reportprinter/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPixmap>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QUrl>

#include <cmath>
#include <vector>

namespace zk::reportprinter {

namespace {

// The paint device that fixes the rich-text layout's resolution at 96 dpi on every screen.
QPaintDevice* LayoutDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(qRound(96 / 0.0254));
        image.setDotsPerMeterY(qRound(96 / 0.0254));
        return image;
    }();
    return &device;
}

// The picture's own size in the document's pixels: one to a pixel of the picture.
QSizeF OwnPictureSize(QTextDocument& doc, const QString& name) {
    const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.canConvert<QImage>())
        return resource.value<QImage>().size();
    if (resource.canConvert<QPixmap>())
        return resource.value<QPixmap>().size();
    QImage image;
    if (resource.canConvert<QByteArray>())
        image.loadFromData(resource.toByteArray());
    return image.size();
}

// A picture wider than the text is given the text's width, its proportions kept, so that it
// shows whole on the page and in every export written from the document.
void FitPicturesToWidth(QTextDocument& doc, double width) {
    struct Picture {
        int position;
        int length;
        QTextImageFormat format;
    };
    std::vector<Picture> wide;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const QSizeF own = OwnPictureSize(doc, image.name());
            double w = image.width() > 0 ? image.width() : own.width();
            double h = image.height() > 0 ? image.height() : own.height();
            // One side given: the other follows the picture's proportions, as it is drawn.
            if (image.width() > 0 && image.height() <= 0 && own.width() > 0)
                h = own.height() * w / own.width();
            else if (image.height() > 0 && image.width() <= 0 && own.height() > 0)
                w = own.width() * h / own.height();
            if (w <= width || w <= 0)
                continue;
            // Whole pixels, as the HTML export writes a picture's size.
            const double fit = std::floor(width);
            image.setWidth(fit);
            image.setHeight(qRound(h * fit / w));
            wide.push_back({fragment.position(), fragment.length(), image});
        }
    }
    for (const Picture& p : wide) {
        QTextCursor cursor(&doc);
        cursor.setPosition(p.position);
        cursor.setPosition(p.position + p.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(p.format);
    }
}

} // namespace

std::shared_ptr<QTextDocument> MakeRichDocument(const QString& richText, const TextStyle& style,
                                                double widthTwips) {
    auto doc = std::make_shared<QTextDocument>();
    doc->documentLayout()->setPaintDevice(LayoutDevice());
    QFont font(style.fontName);
    font.setPointSizeF(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    doc->setDefaultFont(font);
    doc->setDocumentMargin(0);
    if (Qt::mightBeRichText(richText))
        doc->setHtml(richText);
    else
        doc->setPlainText(richText);
    doc->setTextWidth(widthTwips / RichScale);
    FitPicturesToWidth(*doc, widthTwips / RichScale);
    doc->size(); // lays the whole document out now
    return doc;
}

double RichBreak(const QTextDocument& doc, double top, double limit) {
    double best = top;
    const auto* layout = doc.documentLayout();
    for (auto block = doc.begin(); block.isValid(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double lineTop = rect.top() + line.y();
            const double bottom = lineTop + line.height();
            if (lineTop >= top - 0.01 && bottom <= limit + 0.01 && bottom > best)
                best = bottom;
        }
        if (rect.top() > limit)
            break;
    }
    // Keep the space after the last line that fits with it, so a break never lands in a gap.
    return best;
}

} // namespace zk::reportprinter
