#include "platform/reportprinter/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextLayout>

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
