#include "platform/word/Document.h"

#include "platform/folder/LinkedFiles.h"
#include "platform/word/Units.h"
#include "platform/word/WordError.h"
#include "platform/word/Zip.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <algorithm>
#include <map>

// WordprocessingML output of the document model.
namespace zk::word {
namespace {

const QString kW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kR =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// Ends in a slash, since Part::addRel and the package's root relationship append a short type such
// as "image" to it.
const QString kRelType =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
const QString kWp =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString kA = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kPic = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
// Ends in a dot: the content type of a part is this, then a word such as "header", then "+xml".
const QString kWordMl =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");

// Distance of the header and footer from the page edge: 1.25 cm.
constexpr int kHeaderDistanceTwips = 709;

// A header or footer taller than its margin leaves at that distance pushes the text away, and
// a page that fills the text area (a cover, a separator) then spills onto the next. Such a one
// is centred in its margin instead, as the report printer draws it; one taller than the margin
// stands at the edge.
int HeaderFooterDistance(const Story* story, double marginPt, double widthPt,
                         const Font& documentFont) {
    // No section up to this one has written a header or footer of this kind, so there is no height
    // to fit and the usual distance stands.
    if (!story)
        return kHeaderDistanceTwips;
    // The height is estimated at the section's own text width, so the same story can come out
    // taller, and stand elsewhere, in a narrower section.
    const int height = PointsToTwips(story->estimateHeight(widthPt, documentFont));
    const int margin = PointsToTwips(marginPt);
    if (height + kHeaderDistanceTwips <= margin)
        return kHeaderDistanceTwips;
    // With a margin of 2.5 cm (1417 twips), a story of 600 twips keeps the distance of 709, as
    // 1309 fits. One of 1000 twips does not fit (1709) and gets (1417 - 1000) / 2 = 208. One of
    // 1500 twips would give a negative distance, which is raised to 0.
    return std::max(0, (margin - height) / 2);
}
// Cell margins, those the report printer pads its cells with, so that a cell's text wraps and a
// row taller than a page splits on the pages as in the PDF. The reader adds a row's horizontal
// line (a half point) to its height, where the report printer draws it inside: a table with
// such lines takes it from the top and bottom margins.
constexpr double kBorderPt = 0.5;
void writeCellMargins(QXmlStreamWriter& x, bool horizontalLines) {
    // Top and bottom give up a quarter point each, together the half point of one line: 1.25 pt
    // (25 twips) with horizontal lines, 1.5 pt (30 twips) without.
    const double vertical = kCellPaddingYPt - (horizontalLines ? kBorderPt / 2 : 0);
    x.writeStartElement(QStringLiteral("w:tblCellMar"));
    // The schema fixes this order of the sides.
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right"}) {
        // The character after "w:" tells the sides apart: t and b are top and bottom, which take
        // the vertical margin; l and r take the horizontal one.
        const bool across = side[2] == 't' || side[2] == 'b';
        // QXmlStreamWriter still accepts attributes after writeEmptyElement, until the next
        // element or text is written. The code below relies on this throughout, so an element's
        // attributes must follow it directly.
        x.writeEmptyElement(QLatin1String(side));
        x.writeAttribute(QStringLiteral("w:w"),
                         QString::number(PointsToTwips(across ? vertical : kCellPaddingXPt)));
        x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
    }
    x.writeEndElement();
}

// One relationship of a part. The type is the full URI, and the target is a path relative to the
// folder of the part that owns the relationship.
struct Rel {
    QString id;
    QString type;
    QString target;
};

// One XML part with its relationships.
struct Part {
    // The path inside the package, without a leading slash.
    QString name;
    std::vector<Rel> rels;
    // Relationship ids of the pictures this part already uses, by index in Document::media. They
    // are kept per part because a relationship id means something only within its own part.
    std::map<int, QString> mediaIds;

    QString addRel(const QString& type, const QString& target) {
        // Ids come from the position in the list, so entries may only be appended: removing one
        // would let a later id repeat. In the main part styles get rId1 and settings rId2, so the
        // first header or footer gets rId3.
        const QString id = QStringLiteral("rId%1").arg(rels.size() + 1);
        rels.push_back({id, kRelType + type, target});
        return id;
    }
};

QString twips(double points) {
    return QString::number(PointsToTwips(points));
}

// The w:jc values, used both for paragraphs and for the position of a table's rows. Justified text
// is called "both" in WordprocessingML.
QString alignValue(Align a) {
    switch (a) {
    case Align::Left:
        return QStringLiteral("left");
    case Align::Center:
        return QStringLiteral("center");
    case Align::Right:
        return QStringLiteral("right");
    case Align::Justify:
        return QStringLiteral("both");
    }
    return {};
}

QString vAlignValue(VAlign a) {
    switch (a) {
    case VAlign::Top:
        return QStringLiteral("top");
    case VAlign::Center:
        return QStringLiteral("center");
    case VAlign::Bottom:
        return QStringLiteral("bottom");
    }
    return {};
}

// WordprocessingML names the dash-dot styles the other way round. A missing line is written as
// "nil" rather than left out, so that no line is drawn on that side.
QString lineValue(LineStyle s) {
    switch (s) {
    case LineStyle::None:
        return QStringLiteral("nil");
    case LineStyle::Single:
        return QStringLiteral("single");
    case LineStyle::DashDot:
        return QStringLiteral("dotDash");
    case LineStyle::DashDotDot:
        return QStringLiteral("dotDotDash");
    case LineStyle::Dotted:
        return QStringLiteral("dotted");
    }
    return {};
}

QString percentValue(double percent) {
    // 100 % becomes 5000, and 33.3 % becomes 1665.
    return QString::number(qRound(percent * 50.0)); // fiftieths of a percent
}

// Opens an XML document that writes straight into the given byte array, which must outlive it. The
// caller opens and closes the root element and ends the document itself.
class XmlPart {
public:
    explicit XmlPart(QByteArray* out) : x(out) {
        // The true writes standalone="yes" into the XML declaration.
        x.writeStartDocument(QStringLiteral("1.0"), true);
    }
    QXmlStreamWriter x;

    void empty(const QString& name, const QString& attr = {}, const QString& value = {}) {
        x.writeEmptyElement(name);
        if (!attr.isEmpty())
            x.writeAttribute(attr, value);
    }
    void val(const QString& name, const QString& value) {
        empty(name, QStringLiteral("w:val"), value);
    }
};

// Writes the blocks of a story into an XML stream that the caller has already opened. It keeps
// references to all it is given, so these must outlive it. Both counters belong to the DocxBuilder
// and run on from one story to the next, which keeps drawing and bookmark ids unique over the
// whole document.
class StoryWriter {
public:
    StoryWriter(QXmlStreamWriter& x, Part& part, const Document& doc, int& drawingId,
                int& bookmarkId)
        : x(x), part(part), doc(doc), drawingId(drawingId), bookmarkId(bookmarkId) {}

    // The text height of the pages the body being written lies on; 0 for a header or footer,
    // whose rows never meet a page's foot.
    double pageTextHeight = 0;

    // A section's body; sectPr, when given, closes its last paragraph (a section break). The
    // paragraph that must close it after a table is a hairline, as in a header or footer: a
    // table that fills its page to the foot leaves no page of its own to that paragraph.
    void body(const Story& story, const std::function<void()>& sectPr = {}) {
        // The closing hairline is tested for first, because that block is a Paragraph too and
        // would otherwise be written at its full font height. A story ends with a paragraph, so
        // the section break finds its place either in the hairline or in the last ordinary
        // paragraph.
        for (size_t i = 0; i < story.blocks.size(); ++i) {
            const bool last = i + 1 == story.blocks.size();
            if (story.closesAfterTable(i))
                hairline(sectPr);
            else if (const auto* p = std::get_if<Paragraph>(&story.blocks[i]))
                paragraph(*p, last ? sectPr : std::function<void()>());
            else
                table(std::get<Table>(story.blocks[i]));
        }
    }

    // A header or footer: the paragraph that must close it after its table is a hairline, so
    // that the story is no taller than its table.
    void headerFooter(const Story& story) {
        // The same walk as for a body but without a section break, which only the main part can
        // hold.
        for (size_t i = 0; i < story.blocks.size(); ++i) {
            if (story.closesAfterTable(i))
                hairline({});
            else if (const auto* p = std::get_if<Paragraph>(&story.blocks[i]))
                paragraph(*p, {});
            else
                table(std::get<Table>(story.blocks[i]));
        }
    }

private:
    QXmlStreamWriter& x;
    Part& part;
    const Document& doc;
    int& drawingId;
    int& bookmarkId;

    void val(const QString& name, const QString& value) {
        x.writeEmptyElement(name);
        x.writeAttribute(QStringLiteral("w:val"), value);
    }

    // Writes the properties, then the bookmarks, then the runs. A paragraph without runs still
    // gives a w:p, which shows as an empty line.
    void paragraph(const Paragraph& p, const std::function<void()>& sectPr) {
        x.writeStartElement(QStringLiteral("w:p"));
        // The properties are written only when there is something to put in them. Inside, the
        // schema wants alignment, then the mark's font, then the section break, so this order must
        // stay.
        if (p.align || p.mark || sectPr) {
            x.writeStartElement(QStringLiteral("w:pPr"));
            if (p.align)
                val(QStringLiteral("w:jc"), alignValue(*p.align));
            // The mark's font sets an empty paragraph's height, an empty cell's among them.
            if (p.mark)
                runProps(*p.mark);
            if (sectPr)
                sectPr();
            x.writeEndElement();
        }
        // Start and end are written together in front of the runs, so the bookmark marks a point
        // at the start of the paragraph. That is enough for a page reference. Both elements carry
        // the same id, which is how the reader pairs them.
        for (const QString& name : p.bookmarks) {
            const QString id = QString::number(bookmarkId++);
            x.writeEmptyElement(QStringLiteral("w:bookmarkStart"));
            x.writeAttribute(QStringLiteral("w:id"), id);
            // The PAGEREF field passes its bookmark name through XmlSafe as well. The two must be
            // treated alike, or a name that loses a character here would no longer be found.
            x.writeAttribute(QStringLiteral("w:name"), XmlSafe(name));
            x.writeEmptyElement(QStringLiteral("w:bookmarkEnd"));
            x.writeAttribute(QStringLiteral("w:id"), id);
        }
        for (const Run& r : p.runs)
            run(r);
        x.writeEndElement();
    }

    // The "exact" rule fixes the line at 1 pt (20 twips) whatever the font, where the default rule
    // would let the document's font set the height. The section break has to come after the
    // spacing in the properties.
    void hairline(const std::function<void()>& sectPr) {
        x.writeStartElement(QStringLiteral("w:p"));
        x.writeStartElement(QStringLiteral("w:pPr"));
        x.writeEmptyElement(QStringLiteral("w:spacing"));
        x.writeAttribute(QStringLiteral("w:line"), twips(kHairlinePt));
        x.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("exact"));
        if (sectPr)
            sectPr();
        x.writeEndElement();
        x.writeEndElement();
    }

    // The elements stand in the order the schema prescribes, with the underline after the sizes; a
    // new property must be put in at its own place. A style that is off is simply not written and
    // falls back to the document defaults, which set neither bold, italic, strike nor underline.
    void runProps(const Font& f) {
        x.writeStartElement(QStringLiteral("w:rPr"));
        x.writeEmptyElement(QStringLiteral("w:rFonts"));
        const QString name = XmlSafe(f.name);
        for (const char* a : {"w:ascii", "w:hAnsi", "w:cs"})
            x.writeAttribute(QLatin1String(a), name);
        if (f.bold)
            x.writeEmptyElement(QStringLiteral("w:b"));
        if (f.italic)
            x.writeEmptyElement(QStringLiteral("w:i"));
        if (f.strike)
            x.writeEmptyElement(QStringLiteral("w:strike"));
        if (f.color)
            val(QStringLiteral("w:color"), RgbHex(*f.color));
        // Sizes are in half points, so 12 pt gives 24 and 10.5 pt gives 21. Finer sizes are
        // rounded: 11.25 pt becomes 23, that is 11.5 pt.
        const QString half = QString::number(qRound(f.size * 2));
        val(QStringLiteral("w:sz"), half);
        val(QStringLiteral("w:szCs"), half);
        if (f.underline)
            val(QStringLiteral("w:u"), QStringLiteral("single"));
        x.writeEndElement();
    }

    // Leaves the w:r element open for the content; the caller must close it with writeEndElement.
    void startRun(const Font& f) {
        x.writeStartElement(QStringLiteral("w:r"));
        runProps(f);
    }

    // Writes one run, cutting the text at tabs and line ends, which need elements of their own.
    // "a\tb" gives a w:t with a, a w:tab and a w:t with b, all within the same w:r. Empty text
    // gives a run that holds only its font.
    void textRun(const Font& f, const QString& text) {
        startRun(f);
        QString chunk;
        // Writes the text gathered so far. It does nothing when there is none, so a leading tab or
        // two in a row leave no empty w:t behind.
        const auto flush = [&] {
            if (chunk.isEmpty())
                return;
            x.writeStartElement(QStringLiteral("w:t"));
            // Without this a reader may drop the spaces at the ends of the piece, and words would
            // run together where a text is cut into several runs.
            x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            x.writeCharacters(chunk);
            x.writeEndElement();
            chunk.clear();
        };
        // Tab, CR and LF are legal in XML 1.0, so they get through XmlSafe and reach the tests
        // below. A CR and an LF each write a break, so a pair left in a run's text counts as two.
        for (QChar c : XmlSafe(text)) {
            if (c == QLatin1Char('\t')) {
                flush();
                x.writeEmptyElement(QStringLiteral("w:tab"));
            } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                flush();
                x.writeEmptyElement(QStringLiteral("w:br"));
            } else {
                chunk += c;
            }
        }
        // Writes what follows the last tab or line end, or the whole text when there was none.
        flush();
        x.writeEndElement();
    }

    void fieldChar(const Font& f, const char* type) {
        startRun(f);
        x.writeEmptyElement(QStringLiteral("w:fldChar"));
        x.writeAttribute(QStringLiteral("w:fldCharType"), QLatin1String(type));
        x.writeEndElement();
    }

    // A field takes five runs: begin, the instruction, separate, the cached result, end. All use
    // the run's font, so a result the reader computes later looks like the cached one.
    void field(const Run& r) {
        QString code;
        switch (r.field) {
        case FieldKind::Page:
            code = QStringLiteral(" PAGE ");
            break;
        case FieldKind::NumPages:
            code = QStringLiteral(" NUMPAGES ");
            break;
        case FieldKind::PageRef:
            // The \h switch makes the page number a link to the bookmark.
            code = QStringLiteral(" PAGEREF %1 \\h ").arg(XmlSafe(r.text));
            break;
        }
        fieldChar(r.font, "begin");
        startRun(r.font);
        x.writeStartElement(QStringLiteral("w:instrText"));
        x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        x.writeCharacters(code);
        x.writeEndElement();
        x.writeEndElement();
        fieldChar(r.font, "separate");
        // The result shown until the reader computes the field. If nothing has been cached, the
        // run is there but empty.
        textRun(r.font, r.cached);
        fieldChar(r.font, "end");
    }

    // Writes a picture in the line of text, where it behaves like one large character. The drawing
    // elements are deeply nested, and the run of writeEndElement calls at the end closes them from
    // the inside out.
    void picture(const Run& r) {
        // at() throws std::out_of_range for an index outside the list. That includes the default
        // of -1, which turns into a huge number as size_t.
        const Media& m = doc.media.at(size_t(r.media));
        // The first use of a picture in this part adds a relationship, and later uses share it.
        // Index 0 with the extension png gives media/image1.png, relative to the word folder;
        // DocxBuilder::build must store the bytes under that same name.
        auto found = part.mediaIds.find(r.media);
        if (found == part.mediaIds.end())
            found =
                part.mediaIds
                    .emplace(
                        r.media,
                        part.addRel(
                            QStringLiteral("image"),
                            QStringLiteral("media/image%1.%2").arg(r.media + 1).arg(m.extension)))
                    .first;
        // DrawingML measures in EMU, 12700 to the point, so 72 pt gives 914400. The size is needed
        // twice, for the room in the line and for the shape itself, and the two must agree.
        const QString cx = QString::number(PointsToEmu(r.widthPt));
        const QString cy = QString::number(PointsToEmu(r.heightPt));
        // Taken from the counter shared by the body, the headers and the footers, so a picture
        // shown in several places gets a different id in each.
        const QString id = QString::number(drawingId++);
        const QString name = QStringLiteral("Imagem %1").arg(id);
        startRun(r.font);
        x.writeStartElement(QStringLiteral("w:drawing"));
        x.writeStartElement(QStringLiteral("wp:inline"));
        // No gap between the picture and the text around it.
        for (const char* a : {"distT", "distB", "distL", "distR"})
            x.writeAttribute(QLatin1String(a), QStringLiteral("0"));
        x.writeEmptyElement(QStringLiteral("wp:extent"));
        x.writeAttribute(QStringLiteral("cx"), cx);
        x.writeAttribute(QStringLiteral("cy"), cy);
        x.writeEmptyElement(QStringLiteral("wp:docPr"));
        x.writeAttribute(QStringLiteral("id"), id);
        x.writeAttribute(QStringLiteral("name"), name);
        x.writeStartElement(QStringLiteral("a:graphic"));
        x.writeStartElement(QStringLiteral("a:graphicData"));
        x.writeAttribute(QStringLiteral("uri"), kPic);
        x.writeStartElement(QStringLiteral("pic:pic"));
        x.writeStartElement(QStringLiteral("pic:nvPicPr"));
        x.writeEmptyElement(QStringLiteral("pic:cNvPr"));
        x.writeAttribute(QStringLiteral("id"), id);
        x.writeAttribute(QStringLiteral("name"), name);
        x.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("pic:blipFill"));
        x.writeEmptyElement(QStringLiteral("a:blip"));
        // The id must come from the part being written: a header cannot use a relationship of the
        // main part.
        x.writeAttribute(QStringLiteral("r:embed"), found->second);
        // Scales the image to fill the shape, so the run's size decides and not the picture's own.
        x.writeStartElement(QStringLiteral("a:stretch"));
        x.writeEmptyElement(QStringLiteral("a:fillRect"));
        x.writeEndElement();
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("pic:spPr"));
        x.writeStartElement(QStringLiteral("a:xfrm"));
        x.writeEmptyElement(QStringLiteral("a:off"));
        x.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
        x.writeEmptyElement(QStringLiteral("a:ext"));
        x.writeAttribute(QStringLiteral("cx"), cx);
        x.writeAttribute(QStringLiteral("cy"), cy);
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("a:prstGeom"));
        x.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
        x.writeEmptyElement(QStringLiteral("a:avLst"));
        x.writeEndElement();
        x.writeEndElement(); // spPr
        x.writeEndElement(); // pic
        x.writeEndElement(); // graphicData
        x.writeEndElement(); // graphic
        x.writeEndElement(); // inline
        x.writeEndElement(); // drawing
        x.writeEndElement(); // r
    }

    void run(const Run& r) {
        switch (r.kind) {
        case Run::Kind::Text:
            textRun(r.font, r.text);
            break;
        case Run::Kind::LineBreak:
            startRun(r.font);
            x.writeEmptyElement(QStringLiteral("w:br"));
            x.writeEndElement();
            break;
        case Run::Kind::Tab:
            startRun(r.font);
            x.writeEmptyElement(QStringLiteral("w:tab"));
            x.writeEndElement();
            break;
        case Run::Kind::Field:
            field(r);
            break;
        case Run::Kind::Picture:
            picture(r);
            break;
        }
    }

    // Writes a table or cell width. A percentage wins over the length: 50 % is written as 2500 of
    // type pct, and without a percentage 100 pt is written as 2000 of type dxa, which means twips.
    void width(const QString& name, double points, std::optional<double> percent) {
        x.writeEmptyElement(name);
        if (percent) {
            x.writeAttribute(QStringLiteral("w:w"), percentValue(*percent));
            x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("pct"));
        } else {
            x.writeAttribute(QStringLiteral("w:w"), twips(points));
            x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
        }
    }

    void table(const Table& t) {
        x.writeStartElement(QStringLiteral("w:tbl"));
        x.writeStartElement(QStringLiteral("w:tblPr"));
        // The table's width is the sum of its columns; it is used only when the table has no
        // preferred percentage.
        double total = 0;
        for (double g : t.grid)
            total += g;
        width(QStringLiteral("w:tblW"), total, t.preferredPercent);
        if (t.rowAlign)
            val(QStringLiteral("w:jc"), alignValue(*t.rowAlign));
        x.writeStartElement(QStringLiteral("w:tblBorders"));
        // In the order of Table::Border, since the same index picks the name here and the style in
        // t.borders. A change to the enum must be made here as well. It is also the order the
        // schema asks for.
        static const char* const names[] = {"w:top",   "w:left",    "w:bottom",
                                            "w:right", "w:insideH", "w:insideV"};
        for (int b = 0; b < 6; ++b) {
            x.writeEmptyElement(QLatin1String(names[b]));
            x.writeAttribute(QStringLiteral("w:val"), lineValue(t.borders[size_t(b)]));
            // Border widths are in eighths of a point, so half a point gives 4.
            x.writeAttribute(QStringLiteral("w:sz"), QString::number(qRound(kBorderPt * 8)));
            x.writeAttribute(QStringLiteral("w:space"), QStringLiteral("0"));
            x.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
        }
        x.writeEndElement();
        // Fixed layout makes the reader keep the grid's column widths instead of fitting them to
        // the content. A table sized in percent is left to the reader's automatic layout.
        if (!t.preferredPercent) {
            x.writeEmptyElement(QStringLiteral("w:tblLayout"));
            x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("fixed"));
        }
        // An inner horizontal line or a top line is enough to count as having horizontal lines.
        writeCellMargins(x, t.borders[Table::InsideH] != LineStyle::None ||
                                t.borders[Table::Top] != LineStyle::None);
        x.writeEndElement(); // tblPr
        x.writeStartElement(QStringLiteral("w:tblGrid"));
        for (double g : t.grid) {
            x.writeEmptyElement(QStringLiteral("w:gridCol"));
            x.writeAttribute(QStringLiteral("w:w"), twips(g));
        }
        x.writeEndElement();
        // The room left under the repeated heading rows is the same for all rows, so it is worked
        // out once. In a header or footer the page height is 0 and the result goes unused, because
        // the test for a whole row checks the height first.
        const double room = t.rowRoom(pageTextHeight, doc.font);
        for (const Row& r : t.rows) {
            x.writeStartElement(QStringLiteral("w:tr"));
            // The same test the page estimate uses, so that the reader breaks the table where the
            // estimate expects it to.
            const bool whole = pageTextHeight > 0 && t.keepsRowWhole(r, room, doc.font);
            if (r.heading || r.heightPt > 0 || whole) {
                x.writeStartElement(QStringLiteral("w:trPr"));
                if (whole)
                    x.writeEmptyElement(QStringLiteral("w:cantSplit"));
                if (r.heightPt > 0) {
                    x.writeEmptyElement(QStringLiteral("w:trHeight"));
                    x.writeAttribute(QStringLiteral("w:val"), twips(r.heightPt));
                    // A least height: a row with more content still grows, and nothing is cut off.
                    x.writeAttribute(QStringLiteral("w:hRule"), QStringLiteral("atLeast"));
                }
                // Makes the reader repeat the row at the top of the pages the table runs on to.
                if (r.heading)
                    x.writeEmptyElement(QStringLiteral("w:tblHeader"));
                x.writeEndElement();
            }
            // The width comes from the table, as a cell may cover several grid columns and so its
            // index alone does not tell it.
            for (int i = 0; i < int(r.cells.size()); ++i)
                cell(r.cells[size_t(i)], t.cellWidth(r, i));
            x.writeEndElement();
        }
        x.writeEndElement();
    }

    // The schema fixes the order of the cell's properties: width, span, vertical merge, shading,
    // vertical alignment.
    void cell(const Cell& c, double widthPt) {
        x.writeStartElement(QStringLiteral("w:tc"));
        x.writeStartElement(QStringLiteral("w:tcPr"));
        width(QStringLiteral("w:tcW"), widthPt, c.preferredPercent);
        if (c.span > 1)
            val(QStringLiteral("w:gridSpan"), QString::number(c.span));
        // The top cell of a vertical merge says "restart", and the cells under it carry a w:vMerge
        // without a value, which means that they continue it. The continuing cells must still be
        // written, or the row would have too few columns.
        if (c.vMerge == Cell::VMerge::Restart)
            val(QStringLiteral("w:vMerge"), QStringLiteral("restart"));
        else if (c.vMerge == Cell::VMerge::Continue)
            x.writeEmptyElement(QStringLiteral("w:vMerge"));
        if (c.shading) {
            x.writeEmptyElement(QStringLiteral("w:shd"));
            // "clear" means no pattern over the background, so only the fill colour shows.
            x.writeAttribute(QStringLiteral("w:val"), QStringLiteral("clear"));
            x.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
            x.writeAttribute(QStringLiteral("w:fill"), RgbHex(*c.shading));
        }
        if (c.vAlign)
            val(QStringLiteral("w:vAlign"), vAlignValue(*c.vAlign));
        x.writeEndElement();
        // A w:tc must hold at least one paragraph. A Cell starts out with an empty one, and code
        // that replaces the list must leave one in it.
        for (const Paragraph& p : c.paragraphs)
            paragraph(p, {});
        x.writeEndElement();
    }
};

// Must be called right after the root element is started, so that the declarations land on it.
// Element names are written with their prefixes as plain text, so the prefixes here have to be the
// ones used there.
void declareNamespaces(QXmlStreamWriter& x) {
    x.writeNamespace(kW, QStringLiteral("w"));
    x.writeNamespace(kR, QStringLiteral("r"));
    x.writeNamespace(kWp, QStringLiteral("wp"));
    x.writeNamespace(kA, QStringLiteral("a"));
    x.writeNamespace(kPic, QStringLiteral("pic"));
}

// The same function serves the package's root relationships, the main part, and the headers and
// footers with pictures.
QByteArray relsXml(const std::vector<Rel>& rels) {
    QByteArray out;
    XmlPart p(&out);
    p.x.writeStartElement(QStringLiteral("Relationships"));
    p.x.writeDefaultNamespace(
        QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships"));
    for (const Rel& r : rels) {
        p.x.writeEmptyElement(QStringLiteral("Relationship"));
        p.x.writeAttribute(QStringLiteral("Id"), r.id);
        p.x.writeAttribute(QStringLiteral("Type"), r.type);
        p.x.writeAttribute(QStringLiteral("Target"), r.target);
    }
    p.x.writeEndElement();
    p.x.writeEndDocument();
    return out;
}

// The document's font goes into the defaults, and a paragraph or mark that names no font takes it
// from there.
QByteArray stylesXml(const Font& font) {
    QByteArray out;
    XmlPart p(&out);
    QXmlStreamWriter& x = p.x;
    x.writeStartElement(QStringLiteral("w:styles"));
    x.writeNamespace(kW, QStringLiteral("w"));
    x.writeStartElement(QStringLiteral("w:docDefaults"));
    x.writeStartElement(QStringLiteral("w:rPrDefault"));
    x.writeStartElement(QStringLiteral("w:rPr"));
    x.writeEmptyElement(QStringLiteral("w:rFonts"));
    for (const char* a : {"w:ascii", "w:hAnsi", "w:cs", "w:eastAsia"})
        x.writeAttribute(QLatin1String(a), XmlSafe(font.name));
    p.val(QStringLiteral("w:sz"), QString::number(qRound(font.size * 2)));
    p.val(QStringLiteral("w:szCs"), QString::number(qRound(font.size * 2)));
    p.val(QStringLiteral("w:lang"), QStringLiteral("pt-BR"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("w:pPrDefault"));
    x.writeStartElement(QStringLiteral("w:pPr"));
    x.writeEmptyElement(QStringLiteral("w:spacing"));
    // No space between paragraphs, and lines of single height: with the "auto" rule the line value
    // counts 240ths of a line. Set here, this holds in any reader, whatever its own defaults are.
    x.writeAttribute(QStringLiteral("w:after"), QStringLiteral("0"));
    x.writeAttribute(QStringLiteral("w:line"), QStringLiteral("240"));
    x.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("auto"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement(); // docDefaults
    // Normal has no properties of its own, so what it shows comes straight from the defaults
    // above.
    x.writeStartElement(QStringLiteral("w:style"));
    x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("paragraph"));
    x.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
    x.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("Normal"));
    p.val(QStringLiteral("w:name"), QStringLiteral("Normal"));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("w:style"));
    x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("table"));
    x.writeAttribute(QStringLiteral("w:default"), QStringLiteral("1"));
    x.writeAttribute(QStringLiteral("w:styleId"), QStringLiteral("TableNormal"));
    p.val(QStringLiteral("w:name"), QStringLiteral("Normal Table"));
    x.writeStartElement(QStringLiteral("w:tblPr"));
    // The margins for a table without horizontal lines. The tables written by StoryWriter state
    // their own margins, which take precedence over these.
    writeCellMargins(x, false);
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

QByteArray settingsXml(bool updateFields) {
    QByteArray out;
    XmlPart p(&out);
    QXmlStreamWriter& x = p.x;
    x.writeStartElement(QStringLiteral("w:settings"));
    x.writeNamespace(kW, QStringLiteral("w"));
    // In twips: 35.4 pt, about 1.25 cm.
    p.val(QStringLiteral("w:defaultTabStop"), QStringLiteral("708"));
    // Page references are computed by the reader when it opens the document.
    if (updateFields)
        p.val(QStringLiteral("w:updateFields"), QStringLiteral("true"));
    // Without this setting Word opens the file in compatibility mode and lays it out by older
    // rules.
    x.writeStartElement(QStringLiteral("w:compat"));
    x.writeEmptyElement(QStringLiteral("w:compatSetting"));
    x.writeAttribute(QStringLiteral("w:name"), QStringLiteral("compatibilityMode"));
    x.writeAttribute(QStringLiteral("w:uri"),
                     QStringLiteral("http://schemas.microsoft.com/office/word"));
    x.writeAttribute(QStringLiteral("w:val"), QStringLiteral("15"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

// Looks through paragraphs and table cells and stops at the first page reference. A cell holds
// only paragraphs, never another table, so one level is enough.
bool hasPageReference(const std::vector<Block>& blocks) {
    const auto inParagraph = [](const Paragraph& p) {
        for (const Run& r : p.runs)
            if (r.kind == Run::Kind::Field && r.field == FieldKind::PageRef)
                return true;
        return false;
    };
    for (const Block& b : blocks) {
        if (const auto* p = std::get_if<Paragraph>(&b)) {
            if (inParagraph(*p))
                return true;
            continue;
        }
        for (const Row& r : std::get<Table>(b).rows)
            for (const Cell& c : r.cells)
                for (const Paragraph& p : c.paragraphs)
                    if (inParagraph(p))
                        return true;
    }
    return false;
}

// Gathers the entries of the package for one document. It works once: build moves the story parts
// out and the counters run on, so a second package needs a new builder.
class DocxBuilder {
public:
    explicit DocxBuilder(const Document& doc) : doc(doc) {}

    std::vector<ZipEntry> build() {
        Part main{QStringLiteral("word/document.xml"), {}, {}};
        // A part in the package is found through its relationships, so styles and settings would
        // have no effect without these two.
        main.addRel(QStringLiteral("styles"), QStringLiteral("styles.xml"));
        main.addRel(QStringLiteral("settings"), QStringLiteral("settings.xml"));
        // Must run before the entries are put together. It fills main.rels, storyParts and
        // overrides, and the content types and the main part's relationships are written from
        // those.
        const QByteArray body = documentXml(main);
        std::vector<ZipEntry> entries;
        entries.push_back({QStringLiteral("[Content_Types].xml"), contentTypes()});
        // The entry point of the package: it leads the reader to the main part.
        entries.push_back(
            {QStringLiteral("_rels/.rels"),
             relsXml({{QStringLiteral("rId1"), kRelType + QStringLiteral("officeDocument"),
                       QStringLiteral("word/document.xml")}})});
        entries.push_back({main.name, body});
        entries.push_back({QStringLiteral("word/_rels/document.xml.rels"), relsXml(main.rels)});
        entries.push_back({QStringLiteral("word/styles.xml"), stylesXml(doc.font)});
        // Only the bodies are searched for page references. PAGE and NUMPAGES do not count here.
        bool updateFields = false;
        for (const Section& s : doc.sections)
            updateFields = updateFields || hasPageReference(s.body.blocks);
        entries.push_back({QStringLiteral("word/settings.xml"), settingsXml(updateFields)});
        for (auto& e : storyParts)
            entries.push_back(std::move(e));
        // All the document's pictures are stored, whether or not a run shows them. The number is
        // the index plus one, as in StoryWriter::picture. They are stored without compression,
        // since png, jpeg and gif data is already compressed.
        for (size_t i = 0; i < doc.media.size(); ++i)
            entries.push_back(
                {QStringLiteral("word/media/image%1.%2").arg(i + 1).arg(doc.media[i].extension),
                 doc.media[i].bytes, /*stored*/ true});
        return entries;
    }

private:
    const Document& doc;
    // The header and footer parts, each followed by its relationships if it has any, held until
    // build adds them to the package.
    std::vector<ZipEntry> storyParts;
    // The package paths of the header and footer parts, such as word/header1.xml, which
    // contentTypes has to declare.
    QStringList overrides;
    int drawingId = 1;
    int bookmarkId = 0;
    int headers = 0;
    int footers = 0;

    // A Default gives the type for a file extension and an Override that of a single part. The
    // parts under word are xml files as well, so without an Override they would count as plain
    // XML.
    QByteArray contentTypes() const {
        QByteArray out;
        XmlPart p(&out);
        QXmlStreamWriter& x = p.x;
        x.writeStartElement(QStringLiteral("Types"));
        x.writeDefaultNamespace(
            QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
        const auto def = [&](const QString& ext, const QString& type) {
            x.writeEmptyElement(QStringLiteral("Default"));
            x.writeAttribute(QStringLiteral("Extension"), ext);
            x.writeAttribute(QStringLiteral("ContentType"), type);
        };
        def(QStringLiteral("rels"),
            QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        def(QStringLiteral("xml"), QStringLiteral("application/xml"));
        // An extension may be declared only once, so two png pictures give a single Default.
        QStringList seen;
        for (const Media& m : doc.media) {
            if (seen.contains(m.extension))
                continue;
            seen << m.extension;
            def(m.extension, m.contentType);
        }
        const auto over = [&](const QString& part, const QString& type) {
            x.writeEmptyElement(QStringLiteral("Override"));
            // Part names here start with a slash, while the names of the zip entries do not.
            x.writeAttribute(QStringLiteral("PartName"), QLatin1Char('/') + part);
            x.writeAttribute(QStringLiteral("ContentType"),
                             kWordMl + type + QStringLiteral("+xml"));
        };
        over(QStringLiteral("word/document.xml"), QStringLiteral("document.main"));
        over(QStringLiteral("word/styles.xml"), QStringLiteral("styles"));
        over(QStringLiteral("word/settings.xml"), QStringLiteral("settings"));
        // The file name tells the kind, so the names given in storyPart must keep the word
        // "header" for headers and leave it out for footers.
        for (const QString& o : overrides)
            over(o, o.contains(QLatin1String("header")) ? QStringLiteral("header")
                                                        : QStringLiteral("footer"));
        x.writeEndElement();
        x.writeEndDocument();
        return out;
    }

    // Writes a header or footer part; returns its relationship id in the main part.
    QString storyPart(Part& main, HeaderFooterKind kind, const Story& story) {
        const bool header = kind == HeaderFooterKind::Header;
        // Headers and footers are counted separately from 1, in the order of the sections.
        const QString file = header ? QStringLiteral("header%1.xml").arg(++headers)
                                    : QStringLiteral("footer%1.xml").arg(++footers);
        // The part has its own relationships, so a picture in a header is related to the header's
        // part and not to the main one.
        Part part{QStringLiteral("word/") + file, {}, {}};
        QByteArray out;
        {
            // The inner scope ends the XML writer before its output is copied into the list.
            XmlPart p(&out);
            p.x.writeStartElement(header ? QStringLiteral("w:hdr") : QStringLiteral("w:ftr"));
            declareNamespaces(p.x);
            StoryWriter(p.x, part, doc, drawingId, bookmarkId).headerFooter(story);
            p.x.writeEndElement();
            p.x.writeEndDocument();
        }
        storyParts.push_back({part.name, out});
        // Only a picture adds a relationship here, so a story without one gets no .rels file.
        if (!part.rels.empty())
            storyParts.push_back(
                {QStringLiteral("word/_rels/%1.rels").arg(file), relsXml(part.rels)});
        overrides << part.name;
        // The target is the bare file name, because the main part lies in the same word folder.
        return main.addRel(header ? QStringLiteral("header") : QStringLiteral("footer"), file);
    }

    QByteArray documentXml(Part& main) {
        // Which sections carry their own header and footer part.
        bool anyStory[2] = {false, false};
        // Whether any section has a header (0) or a footer (1) with content. If none has, no part
        // of that kind is written at all.
        for (const Section& s : doc.sections) {
            anyStory[0] = anyStory[0] || s.header.hasContent();
            anyStory[1] = anyStory[1] || s.footer.hasContent();
        }
        std::vector<std::array<QString, 2>> ids(doc.sections.size());
        // The header and footer each section shows, and their distances from the edge.
        std::array<const Story*, 2> shown{nullptr, nullptr};
        std::vector<std::array<int, 2>> distances(doc.sections.size());
        // Writes the header and footer parts before the body, because the section properties in
        // the body need their relationship ids.
        for (size_t i = 0; i < doc.sections.size(); ++i) {
            const Section& s = doc.sections[i];
            for (int k = 0; k < 2; ++k) {
                const auto kind = k == 0 ? HeaderFooterKind::Header : HeaderFooterKind::Footer;
                const Story& story = k == 0 ? s.header : s.footer;
                const bool linked = k == 0 ? s.headerLinked : s.footerLinked;
                // A section without a reference shows the one before it, so an unlinked empty
                // header needs a part of its own to stop that. Say section 1 has a header, section
                // 2 an unlinked empty one and section 3 is linked: header1.xml and an empty
                // header2.xml are written, and section 3 shows the empty one. The first section
                // has nothing before it and needs a part only when it has content.
                const bool own = i == 0 ? story.hasContent() : !linked && anyStory[k];
                if (own) {
                    ids[i][size_t(k)] = storyPart(main, kind, story);
                    shown[size_t(k)] = &story;
                }
                // Worked out for linked sections too: they show an earlier story, but with their
                // own margin and text width, as when a landscape section follows a portrait one.
                distances[i][size_t(k)] =
                    HeaderFooterDistance(shown[size_t(k)], k == 0 ? s.page.top : s.page.bottom,
                                         s.page.textWidth(), doc.font);
            }
        }
        QByteArray out;
        XmlPart p(&out);
        QXmlStreamWriter& x = p.x;
        x.writeStartElement(QStringLiteral("w:document"));
        declareNamespaces(x);
        x.writeStartElement(QStringLiteral("w:body"));
        StoryWriter writer(x, main, doc, drawingId, bookmarkId);
        for (size_t i = 0; i < doc.sections.size(); ++i) {
            auto sectPr = [&, i] { sectionProperties(x, doc.sections[i], ids[i], distances[i]); };
            // Must be set before the body is written, since the table rows are measured against
            // the height of this section's pages.
            writer.pageTextHeight = doc.sections[i].page.textHeight();
            // A section's properties stand in its last paragraph, where they also make the break.
            // Those of the last section stand directly in w:body after all the content, so its
            // closing paragraph gets none.
            if (i + 1 < doc.sections.size()) {
                writer.body(doc.sections[i].body, sectPr);
            } else {
                writer.body(doc.sections[i].body);
                sectPr();
            }
        }
        x.writeEndElement();
        x.writeEndElement();
        x.writeEndDocument();
        return out;
    }

    static void sectionProperties(QXmlStreamWriter& x, const Section& s,
                                  const std::array<QString, 2>& ids,
                                  const std::array<int, 2>& distances) {
        // No section type is written, and the default is to start on a new page. The references
        // must come before the page size and margins.
        x.writeStartElement(QStringLiteral("w:sectPr"));
        for (int k = 0; k < 2; ++k) {
            // An empty id means no part of its own: the section then shows what the previous one
            // shows, or nothing if it is the first.
            if (ids[size_t(k)].isEmpty())
                continue;
            x.writeEmptyElement(k == 0 ? QStringLiteral("w:headerReference")
                                       : QStringLiteral("w:footerReference"));
            x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("default"));
            x.writeAttribute(QStringLiteral("r:id"), ids[size_t(k)]);
        }
        x.writeEmptyElement(QStringLiteral("w:pgSz"));
        // Width and height are written as they stand, because the orientation attribute does not
        // swap them. A landscape page must already be wider than high, which
        // PageSetup::setOrientation sees to.
        x.writeAttribute(QStringLiteral("w:w"), twips(s.page.width));
        x.writeAttribute(QStringLiteral("w:h"), twips(s.page.height));
        if (s.page.orientation == Orientation::Landscape)
            x.writeAttribute(QStringLiteral("w:orient"), QStringLiteral("landscape"));
        x.writeEmptyElement(QStringLiteral("w:pgMar"));
        x.writeAttribute(QStringLiteral("w:top"), twips(s.page.top));
        x.writeAttribute(QStringLiteral("w:right"), twips(s.page.right));
        x.writeAttribute(QStringLiteral("w:bottom"), twips(s.page.bottom));
        x.writeAttribute(QStringLiteral("w:left"), twips(s.page.left));
        x.writeAttribute(QStringLiteral("w:header"), QString::number(distances[0]));
        x.writeAttribute(QStringLiteral("w:footer"), QString::number(distances[1]));
        x.writeAttribute(QStringLiteral("w:gutter"), QStringLiteral("0"));
        x.writeEndElement();
    }
};

QString saveFailure(const QString& path, const QString& reason) {
    // Both values go into a single arg call, which fills them in one pass. With two chained calls,
    // a path that contains "%2" would have the reason put into its middle.
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, reason);
}

} // namespace

QByteArray Document::toDocx() const {
    // A new builder for each call, so repeated calls start again from the same ids.
    return ZipArchive(DocxBuilder(*this).build());
}

// Goes from the cheap checks to the costly work, and each failure raises CannotSave with a message
// for the user. The target is replaced only by the commit at the end, so up to then an existing
// file keeps its content.
void Document::save(const QString& givenPath) const {
    if (givenPath.trimmed().isEmpty())
        throw WordError(WordError::CannotSave, QStringLiteral("O nome do arquivo está vazio."));
    // Through a symbolic link the document is written where it leads; the link stays.
    const zk::folder::WriteTarget target = zk::folder::writeTarget(givenPath);
    if (!target.refusal.isEmpty())
        throw WordError(WordError::CannotSave, target.refusal);
    const QString& path = target.path;
    // Checked apart from the other refusals so that the message can say that the path is a folder.
    if (QFileInfo(path).isDir())
        throw WordError(WordError::CannotSave, saveFailure(path, QStringLiteral("é uma pasta.")));
    // Built ahead because it is needed twice: for the check before writing and for a failure to
    // open the file.
    const QString notWritable =
        saveFailure(path, QStringLiteral("a pasta não existe, é somente leitura ou não permite "
                                         "gravação."));
    // A file the user marked read-only stays as it is, even for root, whom the system lets write.
    if (const QString refusal = zk::folder::writeRefusal(path, notWritable); !refusal.isEmpty())
        throw WordError(WordError::CannotSave, refusal);
    // The whole package is built in memory before the file is opened, so an exception while
    // building leaves nothing on disk.
    const QByteArray bytes = toDocx();
    // QSaveFile writes to a temporary file in the target's folder, so it is the folder that must
    // allow writing. Without a commit the temporary file is discarded.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw WordError(WordError::CannotSave, notWritable);
    // Catches both a short write and the -1 that write returns on an error.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw WordError(WordError::CannotSave,
                        saveFailure(path, QStringLiteral("erro de gravação (verifique o espaço "
                                                         "livre no disco).")));
    }
    // Renames the temporary file over the target. Errors held back until the data is flushed also
    // show up here, so the result must be checked even after a full write.
    if (!file.commit())
        throw WordError(WordError::CannotSave,
                        saveFailure(path, QStringLiteral("o arquivo não pôde ser completado ou "
                                                         "substituído.")));
}

} // namespace zk::word
