/*
 * Turns picture bytes into a Media entry of the document. The bytes are decoded once, to reject an
 * unreadable picture before anything is stored and to learn its size in points. The entry goes at
 * the end of the media list and its index is returned.
 */
#include "platform/word/Document.h"

#include "platform/word/Units.h"
#include "platform/word/WordError.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace zk::word {

int Document::addPicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format().toLower();
    const QImage image = reader.read();
    if (image.isNull())
        throw WordError(
            WordError::BadPicture,
            QStringLiteral("A imagem não pôde ser lida (%1).").arg(reader.errorString()));
    Media m;
    // At 11811 dots per metre (300 dpi), 300 pixels give 72 points.
    m.widthPt = PixelsToPoints(image.width(), image.dotsPerMeterX());
    m.heightPt = PixelsToPoints(image.height(), image.dotsPerMeterY());
    if (format == "png" || format == "jpeg" || format == "jpg" || format == "gif") {
        m.bytes = bytes;
        // The extension also ends the content type below, so "jpg" has to become "jpeg" to give
        // "image/jpeg".
        m.extension = format == "jpg" ? QStringLiteral("jpeg") : QString::fromLatin1(format);
    } else {
        // Other formats travel as PNG, which every reader shows.
        QBuffer out(&m.bytes);
        out.open(QIODevice::WriteOnly);
        image.save(&out, "PNG");
        m.extension = QStringLiteral("png");
    }
    m.contentType = QStringLiteral("image/") + m.extension;
    media.push_back(std::move(m));
    return int(media.size()) - 1;
}

} // namespace zk::word
