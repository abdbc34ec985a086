/*
 * Decodes alignment codes, builds fonts in twip space, wraps text into lines and reads the texts
 * of a page back. Because a font's pixel size is its points times 20, widths and line heights
 * measured with it are twips already, and WrapText can compare them with a width on the page
 * without converting.
 */
#include "platform/reportprinter/PageModel.h"

#include "platform/reportprinter/RichText.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace zk::reportprinter {

// Codes 0 to 8 run left, centre, right in groups of three, and 9 to 11 are justified; 0, 3, 6 and
// any unknown code fall to left. Code 7 is centred here and middle in VerticalOf.
HAlign HorizontalOf(int code) {
    switch (code) {
    case 1:
    case 4:
    case 7:
        return HAlign::Center;
    case 2:
    case 5:
    case 8:
        return HAlign::Right;
    case 9:
    case 10:
    case 11:
        return HAlign::Justify;
    default:
        return HAlign::Left;
    }
}

VAlign VerticalOf(int code) {
    switch (code) {
    case 3:
    case 4:
    case 5:
    case 10:
        return VAlign::Bottom;
    case 6:
    case 7:
    case 8:
    case 11:
        return VAlign::Middle;
    default:
        return VAlign::Top;
    }
}

QFont TextStyle::font() const {
    QFont f(fontName);
    // 11 points become 220 pixels; the floor of 1 is there because Qt refuses a pixel size of
    // zero.
    f.setPixelSize(qMax(1, qRound(size * 20.0)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double TextStyle::lineHeight() const {
    return QFontMetricsF(font()).lineSpacing();
}

QStringList TextsOf(const Page& page) {
    QStringList texts;
    for (const auto& item : page.items) {
        if (const auto* box = std::get_if<TextBox>(&item)) {
            texts << box->lines.join(QLatin1Char('\n'));
        } else if (const auto* row = std::get_if<TableRowBox>(&item)) {
            for (const auto& cell : row->cells)
                texts << cell.lines.join(QLatin1Char('\n'));
        } else if (const auto* rich = std::get_if<RichSlice>(&item)) {
            QStringList blocks;
            ForEachBlockIn(*rich->doc, rich->docTop, rich->docBottom,
                           [&](const QTextBlock& block) { blocks << block.text(); });
            texts << blocks.join(QLatin1Char('\n'));
        }
    }
    return texts;
}

QByteArray PngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QStringList WrapText(const QString& text, const QFont& font, double width) {
    QString normal = text;
    // CR LF has to go first: replacing the lone CR before it would turn each pair into two line
    // breaks.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString& paragraph : normal.split(QLatin1Char('\n'))) {
        // A blank paragraph stays as one empty line, so empty text yields a list of one empty
        // string, not an empty list.
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Setting the width is what lays the line out, so it must come before textStart and
            // textLength are read.
            line.setLineWidth(qMax(1.0, width));
            QString part = paragraph.mid(line.textStart(), line.textLength());
            // Spaces left at a break would count in the line's width and shift centred and
            // right-aligned text.
            while (part.endsWith(QLatin1Char(' ')))
                part.chop(1);
            lines << part;
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace zk::reportprinter
