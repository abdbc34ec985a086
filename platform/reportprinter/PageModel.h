#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <memory>
#include <variant>
#include <vector>

class QTextDocument;

namespace zk::reportprinter {

// Everything on a page is measured in twips from the page's top-left corner.

// Alignment codes 0 to 11 of texts and table cells.
enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Middle, Bottom };
HAlign HorizontalOf(int code);
VAlign VerticalOf(int code);

// A document's font until a call names another, and so the font of every text that no format
// names: Times New Roman 11, the font the report's area format dialog shows for an area without
// a format of its own, so that the area prints as the user saw it.
struct TextStyle {
    QString fontName = QStringLiteral("Times New Roman");
    double size = 11.0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;

    // The font in twip space (pixel size = points × 20), so it draws alike on every device.
    QFont font() const;
    double lineHeight() const;
};

// A text wrapped into lines inside rect (paragraphs, texts at a position, table cells).
struct TextBox {
    QRectF rect;
    QStringList lines;
    TextStyle style;
    int align = 0;
    double padX = 0;
    double padY = 0;
    QColor back; // invalid: no fill
    bool border = false;
    bool positioned = false; // written at a position rather than in the flow
};

// One row of a table as it lies on one page (a repeated heading row or a part of a split row).
struct TableRowBox {
    QRectF rect;
    std::vector<TextBox> cells;
    int table = 0; // which table of the document
    bool heading = false;
};

// The part of a rich text that lies on one page: document rows docTop to docBottom, in the
// document's own pixels, drawn scaled into rect.
struct RichSlice {
    QRectF rect;
    std::shared_ptr<QTextDocument> doc;
    double docTop = 0;
    double docBottom = 0;
};

struct PictureBox {
    QRectF rect;
    QImage image;
};

using PageItem = std::variant<TextBox, TableRowBox, RichSlice, PictureBox>;

struct Page {
    int orientation = 0; // 0 portrait, 1 landscape
    QSizeF size;
    QMarginsF margins;
    std::vector<PageItem> items;
};

// The texts that lie on a page, in the order they were laid out (a table row gives its cells'
// texts; a rich text slice its visible text).
QStringList TextsOf(const Page& page);

// The picture as PNG bytes, the form the exports embed it in.
QByteArray PngOf(const QImage& image);

// Breaks text into the lines that fit width with font (explicit line breaks kept, CR LF too).
QStringList WrapText(const QString& text, const QFont& font, double width);

} // namespace zk::reportprinter
