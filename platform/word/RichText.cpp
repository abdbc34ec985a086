/*
 * Converts a stored text body into paragraphs of runs by letting Qt parse it and then walking the
 * result. Each block becomes one Paragraph, and each fragment in it becomes text, tab, line-break
 * or picture runs in reading order. A fragment's font is the base font with the body's own
 * settings laid over it. Pictures are added to the Document passed in and their runs hold only an
 * index, so the paragraphs belong with that same Document.
 */
#include "platform/word/RichText.h"

#include "platform/word/Units.h"
#include "platform/word/WordError.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace zk::word {
namespace {

// Resolves no resource: pictures are taken from the body's own data addresses, and nothing
// outside the body is read while the body is parsed.
class SealedDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// The bytes of a data: address ("data:image/png;base64,...").
QByteArray dataUrlBytes(const QString& name) {
    if (!name.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return {};
    const int comma = name.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    // The 5 skips "data:". In "data:image/png;base64,..." the comma is at 21, so the header is the
    // 16 characters "image/png;base64".
    const QString header = name.mid(5, comma - 5);
    const QByteArray payload = name.mid(comma + 1).toLatin1();
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return QByteArray::fromBase64(payload);
    return QByteArray::fromPercentEncoding(payload);
}

// Overrides a field of base only where the format carries that property. A body silent about
// weight keeps a bold base bold, while an explicit normal weight turns it off.
Font fontOf(const QTextCharFormat& f, const Font& base) {
    Font font = base;
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.front().trimmed().isEmpty())
        font.name = families.front();
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
        font.size = f.fontPointSize();
    if (f.hasProperty(QTextFormat::FontWeight))
        font.bold = f.fontWeight() >= QFont::DemiBold;
    if (f.hasProperty(QTextFormat::FontItalic))
        font.italic = f.fontItalic();
    if (f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline))
        font.underline = f.fontUnderline();
    if (f.hasProperty(QTextFormat::FontStrikeOut))
        font.strike = f.fontStrikeOut();
    // The mask drops the alpha byte that rgb() sets, leaving 0xRRGGBB.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        font.color = f.foreground().color().rgb() & 0xFFFFFF;
    return font;
}

// The first matching flag decides; with none of the four set, nullopt leaves the alignment open.
std::optional<Align> alignOf(Qt::Alignment a) {
    if (a & Qt::AlignJustify)
        return Align::Justify;
    if (a & Qt::AlignHCenter)
        return Align::Center;
    if (a & (Qt::AlignRight))
        return Align::Right;
    if (a & (Qt::AlignLeft))
        return Align::Left;
    return std::nullopt;
}

// Gathers characters into a chunk and closes it at each break or tab, so "a", tab, "b" gives three
// runs: Text, Tab, Text. Runs that are no picture carry index -1 and zero sizes.
void addText(Paragraph& p, const QString& text, const Font& font) {
    QString chunk;
    const auto flush = [&] {
        if (!chunk.isEmpty())
            p.runs.push_back(Run{Run::Kind::Text, chunk, {}, FieldKind::Page, -1, 0, 0, font});
        chunk.clear();
    };
    for (QChar c : text) {
        // Qt stores a line break inside a block as LineSeparator, not as a newline.
        if (c == QChar::LineSeparator || c == QLatin1Char('\n')) {
            flush();
            p.runs.push_back(Run{Run::Kind::LineBreak, {}, {}, FieldKind::Page, -1, 0, 0, font});
        } else if (c == QLatin1Char('\t')) {
            flush();
            p.runs.push_back(Run{Run::Kind::Tab, {}, {}, FieldKind::Page, -1, 0, 0, font});
        } else if (c != QChar::ObjectReplacementCharacter) {
            chunk += c;
        }
    }
    flush();
}

void addPicture(Paragraph& p, const QTextImageFormat& image, Document& doc, const Font& font,
                double maxWidthPt) {
    const QByteArray bytes = dataUrlBytes(image.name());
    if (bytes.isEmpty())
        return;
    int index = -1;
    try {
        index = doc.addPicture(bytes);
    } catch (const WordError&) {
        return; // a damaged picture in a body is left out, the text stays
    }
    const Media& m = doc.media[size_t(index)];
    // Sizes in a body are pixels of the screen (96 per inch).
    const double w = image.width() > 0 ? image.width() * 0.75 : 0;
    const double h = image.height() > 0 ? image.height() * 0.75 : 0;
    // Starts at the picture's own size, which stands when the body gives neither width nor height.
    Run r{Run::Kind::Picture, {}, {}, FieldKind::Page, index, m.widthPt, m.heightPt, font};
    // Two given sizes are taken as they are, even out of proportion. One alone scales the other: a
    // 200 x 100 pt picture given 80 pixels of width becomes 60 x 30 pt.
    if (w > 0 && h > 0) {
        r.widthPt = w;
        r.heightPt = h;
    } else if (w > 0) {
        r.widthPt = w;
        r.heightPt = m.heightPt * w / m.widthPt;
    } else if (h > 0) {
        r.heightPt = h;
        r.widthPt = m.widthPt * h / m.heightPt;
    }
    // Wider than the text: as wide as the text, its proportions kept, as the report printer
    // draws it.
    if (maxWidthPt > 0 && r.widthPt > maxWidthPt) {
        // The height goes first because the ratio needs the old width: 600 x 300 pt in a 450 pt
        // text becomes 450 x 225.
        r.heightPt = r.heightPt * maxWidthPt / r.widthPt;
        r.widthPt = maxWidthPt;
    }
    p.runs.push_back(std::move(r));
}

} // namespace

std::vector<Paragraph> ParagraphsFromRichText(const QString& body, Document& doc, const Font& base,
                                              double maxWidthPt) {
    SealedDocument text;
    if (Qt::mightBeRichText(body))
        text.setHtml(body);
    else
        text.setPlainText(body);
    std::vector<Paragraph> paragraphs;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        Paragraph p;
        // Set only where the block states an alignment, so an unstated one is not mistaken for
        // left.
        if (block.blockFormat().hasProperty(QTextFormat::BlockAlignment))
            p.align = alignOf(block.blockFormat().alignment());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const Font font = fontOf(format, base);
            // Equal neighbouring pictures share one fragment with one placeholder character each,
            // so its length is the number of pictures.
            if (format.isImageFormat())
                for (int i = 0; i < fragment.length(); ++i)
                    addPicture(p, format.toImageFormat(), doc, font, maxWidthPt);
            else
                addText(p, fragment.text(), font);
        }
        // A block without fragments still gives a paragraph, which keeps the body's blank lines.
        paragraphs.push_back(std::move(p));
    }
    return paragraphs;
}

} // namespace zk::word
