#include "platform/reportprinter/RtfWriter.h"

#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/PdfConverter.h"
#include "platform/reportprinter/ReportDocument.h"
#include "platform/reportprinter/RichText.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace zk::reportprinter {

namespace {

class RtfBuilder {
public:
    QByteArray Finish(const QByteArray& body) const {
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fswiss\\fcharset0 " +
                   Escape(QString(fonts_[i]).remove(QLatin1Char(';'))) + ";}";
        out += "}\n{\\colortbl;";
        for (const QColor& c : colors_)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" +
                   QByteArray::number(c.green()) + "\\blue" + QByteArray::number(c.blue()) + ";";
        out += "}\n" + body + "}\n";
        return out;
    }

    int Font(const QString& name) {
        // "ARIAL" and "Arial" are one font.
        for (int i = 0; i < fonts_.size(); ++i)
            if (fonts_[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        fonts_ << name;
        return int(fonts_.size() - 1);
    }

    int Color(const QColor& color) {
        const QColor plain = color.toRgb();
        for (int i = 0; i < colors_.size(); ++i)
            if (colors_[i].rgb() == plain.rgb())
                return i + 1;
        colors_ << plain;
        return int(colors_.size());
    }

    QByteArray Style(const TextStyle& style) {
        QByteArray out = "\\f" + QByteArray::number(Font(style.fontName)) + "\\fs" +
                         QByteArray::number(qRound(style.size * 2)) + "\\cf" +
                         QByteArray::number(Color(style.color));
        if (style.bold)
            out += "\\b";
        if (style.italic)
            out += "\\i";
        if (style.underline)
            out += "\\ul";
        if (style.strikeOut)
            out += "\\strike";
        return out + " ";
    }

    static QByteArray Escape(const QString& text) {
        QByteArray out;
        for (const QChar ch : text) {
            const ushort u = ch.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                out += '\\';
                out += char(u);
            } else if (u == '\n' || u == QChar::LineSeparator) {
                out += "\\line ";
            } else if (u == '\t') {
                out += "\\tab ";
            } else if (u >= 32 && u < 128) {
                out += char(u);
            } else if (u > 127) {
                out += "\\u" + QByteArray::number(short(u)) + "?";
            }
        }
        return out;
    }

private:
    QStringList fonts_;
    QList<QColor> colors_;
};

QByteArray Align(int code) {
    switch (HorizontalOf(code)) {
    case HAlign::Center:
        return "\\qc";
    case HAlign::Right:
        return "\\qr";
    case HAlign::Justify:
        return "\\qj";
    default:
        return "\\ql";
    }
}

QByteArray Num(double value) {
    return QByteArray::number(qRound(value));
}

QByteArray RtfPicture(const QImage& image, const QSizeF& twips) {
    const QByteArray png = PngOf(image);
    return "{\\pict\\pngblip\\picw" + Num(image.width()) + "\\pich" + Num(image.height()) +
           "\\picwgoal" + Num(twips.width()) + "\\pichgoal" + Num(twips.height()) + "\n" +
           png.toHex() + "}";
}

QByteArray Frame(const QRectF& rect) {
    return "\\pvpg\\phpg\\posx" + Num(rect.left()) + "\\posy" + Num(rect.top()) + "\\absw" +
           Num(qMax(1.0, rect.width()));
}

// Lines within a paragraph are joined by line breaks, but the empty lines that end it are
// paragraphs of their own: LibreOffice gives the empty line after a paragraph's last line break
// its default font's height, whatever the text's, and the page below it overflows.
QByteArray RtfLines(const QStringList& lines) {
    qsizetype last = lines.size() - 1;
    while (last > 0 && lines[last].isEmpty())
        --last;
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i)
        out += (i == 0 ? "" : i <= last ? "\\line " : "\\par ") + RtfBuilder::Escape(lines[i]);
    return out;
}

// The lines in their style, the paragraph's mark included: a mark in the reader's default font
// would make an empty line, or a cell's last, taller than the page model measured it.
QByteArray StyledLines(RtfBuilder& rtf, const TextBox& box) {
    return rtf.Style(box.style) + RtfLines(box.lines);
}

// A positioned text's frame as wide as its text, where its alignment puts the text: LibreOffice
// paints a text frame's lines white across the frame's width, over a logo or a table beneath.
// The slack keeps the reader's own measure from wrapping a line.
QRectF TextFrame(const TextBox& box) {
    const QFontMetricsF metrics(box.style.font());
    double width = 0;
    for (const QString& line : box.lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    width = qMin(box.rect.width(), width * 1.1 + 240);
    const HAlign align = HorizontalOf(box.align);
    const double left = align == HAlign::Center  ? box.rect.center().x() - width / 2
                        : align == HAlign::Right ? box.rect.right() - width
                                                 : box.rect.left();
    return QRectF(left, box.rect.top(), width, box.rect.height());
}

QByteArray TextParagraph(RtfBuilder& rtf, const TextBox& box) {
    return "\\pard\\plain" + (box.positioned ? Frame(TextFrame(box)) : QByteArray()) +
           Align(box.align) + StyledLines(rtf, box) + "\\par\n";
}

// A paragraph a point high: LibreOffice loses the section break in front of a page that begins
// with a table, and a page ends with a paragraph after its last table; neither may add a line.
const QByteArray kHairline = "\\pard\\plain\\sl-20\\slmult0{\\fs2 }\\par\n";
// Kept free below a row that reaches the bottom margin so that the page does not spill onto the
// next: the two hairlines of the page and a point for the reader's rounding. The row's lines
// still fit, the reader adding none of the cell padding the page model keeps inside it.
constexpr double kRoomBelowRowTwips = 60;

QByteArray RowRtf(RtfBuilder& rtf, const TableRowBox& row, double marginLeft, double textBottom) {
    const double height =
        row.rect.bottom() > textBottom - kRoomBelowRowTwips
            ? qMax(row.rect.height() / 2, textBottom - kRoomBelowRowTwips - row.rect.top())
            : row.rect.height();
    QByteArray out = "\\trowd\\trgaph" + Num(row.cells.empty() ? 0 : row.cells.front().padX) +
                     "\\trleft" + Num(row.rect.left() - marginLeft) + "\\trrh" + Num(height);
    if (row.heading)
        out += "\\trhdr";
    for (const TextBox& cell : row.cells) {
        if (cell.border)
            out += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                   "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
        if (cell.back.isValid())
            out += "\\clcbpat" + QByteArray::number(rtf.Color(cell.back));
        const VAlign v = VerticalOf(cell.align);
        out += v == VAlign::Middle   ? "\\clvertalc"
               : v == VAlign::Bottom ? "\\clvertalb"
                                     : "\\clvertalt";
        out += "\\cellx" + Num(cell.rect.right() - marginLeft);
    }
    out += "\n";
    for (const TextBox& cell : row.cells)
        out += "\\pard\\plain\\intbl" + Align(cell.align) + StyledLines(rtf, cell) + "\\cell\n";
    return out + "\\row\n";
}

QByteArray RichBlocks(RtfBuilder& rtf, const RichSlice& slice) {
    QByteArray out;
    const QFont base = slice.doc->defaultFont();
    ForEachBlockIn(*slice.doc, slice.docTop, slice.docBottom, [&](const QTextBlock& block) {
        const Qt::Alignment a = block.blockFormat().alignment();
        out += "\\pard\\plain";
        out += a.testFlag(Qt::AlignHCenter)   ? "\\qc"
               : a.testFlag(Qt::AlignRight)   ? "\\qr"
               : a.testFlag(Qt::AlignJustify) ? "\\qj"
                                              : "\\ql";
        out += " ";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                const QTextImageFormat image = format.toImageFormat();
                const QImage picture =
                    slice.doc->resource(QTextDocument::ImageResource, QUrl(image.name()))
                        .value<QImage>();
                if (!picture.isNull()) {
                    const double w = image.width() > 0 ? image.width() : picture.width();
                    const double h = image.height() > 0 ? image.height() : picture.height();
                    out += RtfPicture(picture, QSizeF(w, h) * RichScale);
                }
                continue;
            }
            TextStyle style;
            const QStringList families = format.fontFamilies().toStringList();
            style.fontName = families.isEmpty() ? base.family() : families.front();
            style.size = format.fontPointSize() > 0 ? format.fontPointSize() : base.pointSizeF();
            style.bold = format.fontWeight() >= QFont::DemiBold;
            style.italic = format.fontItalic();
            style.underline = format.fontUnderline();
            style.strikeOut = format.fontStrikeOut();
            style.color = format.foreground().style() != Qt::NoBrush ? format.foreground().color()
                                                                     : QColor(Qt::black);
            out += "{" + rtf.Style(style) + RtfBuilder::Escape(fragment.text()) + "}";
        }
        out += "\\par\n";
    });
    return out;
}

} // namespace

QByteArray ToRtf(const ReportDocument& document) {
    RtfBuilder rtf;
    // The default font (\deff0) is the document's, which the hairlines take.
    rtf.Font(TextStyle().fontName);
    rtf.Color(Qt::black);
    QByteArray body;
    const std::vector<Page> pages = document.OutputPages();
    for (size_t n = 1; n <= pages.size(); ++n) {
        const Page& page = pages[n - 1];
        if (n > 1)
            body += "\\sect";
        body += "\\sectd\\sbkpage\\pgwsxn" + Num(page.size.width()) + "\\pghsxn" +
                Num(page.size.height()) + "\\marglsxn" + Num(page.margins.left()) + "\\margrsxn" +
                Num(page.margins.right()) + "\\margtsxn" + Num(page.margins.top()) + "\\margbsxn" +
                Num(page.margins.bottom()) + (page.orientation ? "\\lndscpsxn" : "") + "\n";
        // The frames placed on the page (header, footer, logos) first, anchored to the hairline
        // that opens the page's flow: after a page-filling table they would fall on the next.
        // Pictures go after the texts, over any text frame that reaches them.
        QByteArray frames, pictures, flow;
        const double textBottom = page.size.height() - page.margins.bottom();
        for (const auto& item : page.items) {
            if (const auto* box = std::get_if<TextBox>(&item))
                (box->positioned ? frames : flow) += TextParagraph(rtf, *box);
            else if (const auto* row = std::get_if<TableRowBox>(&item))
                flow += RowRtf(rtf, *row, page.margins.left(), textBottom);
            else if (const auto* rich = std::get_if<RichSlice>(&item))
                flow += RichBlocks(rtf, *rich);
            else if (const auto* picture = std::get_if<PictureBox>(&item))
                pictures += "\\pard\\plain" + Frame(picture->rect) + " " +
                            RtfPicture(picture->image, picture->rect.size()) + "\\par\n";
        }
        body += frames + pictures + kHairline + flow + kHairline;
    }
    return rtf.Finish(body);
}

void WriteWhole(const QString& givenPath, const QByteArray& data) {
    const QString path = WritePath(givenPath);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw ReportPrinterError(CannotWriteMessage(path));
}

void WriteRtf(const ReportDocument& document, const QString& path) {
    WriteWhole(path, ToRtf(document));
}

} // namespace zk::reportprinter
