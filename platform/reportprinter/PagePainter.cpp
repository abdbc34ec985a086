/*
 * Paints one laid-out page through a QPainter whose transform already leads from twips to the
 * device. PaintPage walks the items in their stored order, so a later item covers an earlier one,
 * and hands each to the drawing function for its type. Text is drawn from lines broken beforehand,
 * and rich text from its own document, scaled and clipped to a slice. Pictures on raster devices
 * go through a small per-thread cache of scaled copies, the only state that outlives a call.
 */
#include "platform/reportprinter/PagePainter.h"

#include "platform/reportprinter/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QTextDocument>

#include <array>

namespace zk::reportprinter {

namespace {

// One line, justified by widening its spaces unless it is the last of its paragraph.
void DrawLine(QPainter& painter, const QString& line, const QRectF& rect, HAlign align,
              bool lastLine, const QFontMetricsF& metrics) {
    const double width = metrics.horizontalAdvance(line);
    double x = rect.left();
    if (align == HAlign::Center)
        x += (rect.width() - width) / 2;
    else if (align == HAlign::Right)
        x += rect.width() - width;
    // drawText at a point places the baseline there, so the ascent is added to get from the top of
    // the line to it.
    const double baseline = rect.top() + metrics.ascent();
    const QStringList words = line.split(QLatin1Char(' '));
    // A single word has no gap to widen, and a line already as wide as the rect would get its gaps
    // narrowed; both are drawn plainly from the left.
    if (align != HAlign::Justify || lastLine || words.size() < 2 || width >= rect.width()) {
        painter.drawText(QPointF(x, baseline), line);
        return;
    }
    // Each gap is a normal space plus an equal share of the slack: four words measuring 880 in a
    // width of 1000 leave 120, so each of the three gaps grows by 40.
    const double gap = (rect.width() - width) / (words.size() - 1) + metrics.horizontalAdvance(' ');
    for (const QString& word : words) {
        painter.drawText(QPointF(x, baseline), word);
        x += metrics.horizontalAdvance(word) + gap;
    }
}

void DrawBox(QPainter& painter, const TextBox& box) {
    if (box.back.isValid())
        painter.fillRect(box.rect, box.back);
    if (box.border) {
        QPen pen(Qt::black);
        pen.setWidthF(10); // half a point
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.rect);
    }
    // Fill and border are already drawn, so an empty table cell still shows both.
    if (box.lines.isEmpty())
        return;
    const QFont font = box.style.font();
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.lineSpacing();
    const QRectF inner = box.rect.adjusted(box.padX, box.padY, -box.padX, -box.padY);
    const double height = box.lines.size() * lineHeight;
    double y = inner.top();
    // The free height is halved for middle and used whole for bottom: two lines of 250 in 600
    // start 50 or 100 down. Clamping at zero makes text that is too tall start at the top and lose
    // its end, not its beginning.
    if (VerticalOf(box.align) == VAlign::Middle)
        y += qMax(0.0, (inner.height() - height) / 2);
    else if (VerticalOf(box.align) == VAlign::Bottom)
        y += qMax(0.0, inner.height() - height);
    painter.setFont(font);
    painter.setPen(box.style.color);
    painter.save();
    // Intersecting keeps a clip the caller has set; the save and restore around the loop stop this
    // one from cutting the next box.
    painter.setClipRect(box.rect, Qt::IntersectClip);
    for (int i = 0; i < box.lines.size(); ++i) {
        DrawLine(painter, box.lines[i], QRectF(inner.left(), y, inner.width(), lineHeight),
                 HorizontalOf(box.align), i + 1 == box.lines.size(), metrics);
        y += lineHeight;
    }
    painter.restore();
}

void DrawRich(QPainter& painter, const RichSlice& slice) {
    painter.save();
    // Read these steps from the last to the first: a document row moves up by docTop, is scaled,
    // then moves to the slice's place, so row docTop lands on the top edge of rect.
    painter.translate(slice.rect.topLeft());
    painter.scale(RichScale, RichScale);
    painter.translate(0, -slice.docTop);
    // The clip is in document pixels, so only the width, taken from rect, is divided by the scale.
    // It cuts off rows that belong to the slices on other pages.
    const QRectF clip(0, slice.docTop, slice.rect.width() / RichScale,
                      slice.docBottom - slice.docTop);
    painter.setClipRect(clip, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    // Text without a colour of its own takes the palette's, which under a dark desktop theme would
    // be a light one.
    context.palette.setColor(QPalette::Text, Qt::black);
    slice.doc->documentLayout()->draw(&painter, context);
    painter.restore();
}

// The same picture (a logo on every page) scaled smoothly once for a screen or image size, not
// once per page: the raster engine rescales it, on worker threads, at every draw.
struct FotoEscalada {
    qint64 chave = 0;
    QSize tamanho;
    QImage imagem;
};

// Looks up by image key and size; a miss overwrites the four slots in turn. The returned reference
// holds only until its slot is reused, so draw with it at once and don't keep it.
const QImage& Escalada(const QImage& image, QSize size) {
    thread_local std::array<FotoEscalada, 4> cache;
    thread_local size_t proxima = 0;
    for (const FotoEscalada& f : cache)
        if (f.chave == image.cacheKey() && f.tamanho == size)
            return f.imagem;
    FotoEscalada& f = cache[proxima];
    proxima = (proxima + 1) % cache.size();
    f = {image.cacheKey(), size,
         image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
    return f.imagem;
}

void DrawPicture(QPainter& painter, const PictureBox& picture) {
    const QTransform& world = painter.worldTransform();
    const QPaintEngine* engine = painter.paintEngine();
    // Vector devices (the PDF) keep the picture whole; rotated or sheared views draw as given.
    if (!engine || engine->type() != QPaintEngine::Raster || world.type() > QTransform::TxScale) {
        painter.drawImage(picture.rect, picture.image);
        return;
    }
    // Mapped before resetTransform below, while the painter still carries the page's scale.
    const QRectF device = world.mapRect(picture.rect);
    const QSize size = device.size().toSize();
    // A size that rounds to zero can't be scaled to, and a picture already at its target size
    // needs no copy.
    if (size.isEmpty() || size == picture.image.size()) {
        painter.drawImage(picture.rect, picture.image);
        return;
    }
    painter.save();
    painter.resetTransform();
    // Whole pixels: a fractional place would send the picture through the scaling path again.
    painter.drawImage(device.topLeft().toPoint(), Escalada(picture.image, size));
    painter.restore();
}

} // namespace

// The painter gets its state back at the end. An item type added to PageItem needs a branch here,
// or it is skipped silently.
void PaintPage(QPainter& painter, const Page& page, bool marginGuides) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& item : page.items) {
        if (const auto* box = std::get_if<TextBox>(&item)) {
            DrawBox(painter, *box);
        } else if (const auto* row = std::get_if<TableRowBox>(&item)) {
            for (const auto& cell : row->cells)
                DrawBox(painter, cell);
        } else if (const auto* rich = std::get_if<RichSlice>(&item)) {
            DrawRich(painter, *rich);
        } else if (const auto* picture = std::get_if<PictureBox>(&item)) {
            DrawPicture(painter, *picture);
        }
    }
    if (marginGuides) {
        // Width 0 makes a cosmetic pen, one pixel wide at any zoom; the guides come last so that
        // no item hides them.
        QPen pen(Qt::gray, 0, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(QPointF(page.margins.left(), page.margins.top()),
                                QPointF(page.size.width() - page.margins.right(),
                                        page.size.height() - page.margins.bottom())));
    }
    painter.restore();
}

} // namespace zk::reportprinter
