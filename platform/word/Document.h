#pragma once

#include <QByteArray>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <variant>
#include <vector>

// An in-memory word-processing document: sections with their page setup, paragraphs and
// tables, page headers and footers, written out as WordprocessingML (.docx). Lengths are points.
// Content is always added at the insertion point, which stands in the empty paragraph that ends
// the document; every story (a section's body, a header, a footer) ends with such a paragraph.
namespace zk::word {

enum class Align { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };
enum class LineStyle { None, Single, DashDot, DashDotDot, Dotted };
enum class Orientation { Portrait, Landscape };
enum class FieldKind { Page, NumPages, PageRef };
enum class HeaderFooterKind { Header, Footer };

// A new document's font, until it is given its own.
inline constexpr auto kDefaultFontName = "Times New Roman";
inline constexpr double kDefaultFontSize = 12.0;
// The text width a new section gets on A4 with the default margins is 21 cm less 2 × 3 cm.
inline constexpr double kA4WidthCm = 21.0;
inline constexpr double kA4HeightCm = 29.7;

struct Font {
    QString name = QString::fromLatin1(kDefaultFontName);
    double size = kDefaultFontSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::optional<QRgb> color; // none: automatic
    bool operator==(const Font&) const = default;
};

struct Run {
    enum class Kind { Text, LineBreak, Tab, Field, Picture };
    Kind kind = Kind::Text;
    QString text;   // the text; for a page reference, the bookmark
    QString cached; // a field's result until the reader computes it
    FieldKind field = FieldKind::Page;
    int media = -1; // a picture's index in Document::media
    double widthPt = 0;
    double heightPt = 0;
    Font font;
};

struct Paragraph {
    std::vector<Run> runs;
    std::optional<Align> align;
    QStringList bookmarks;    // bookmarks that start at this paragraph
    std::optional<Font> mark; // the paragraph mark's font; none: the document's

    bool isEmpty() const { return runs.empty(); }
    QString plainText() const;
};

struct Cell {
    std::vector<Paragraph> paragraphs{Paragraph{}};
    std::optional<QRgb> shading;
    std::optional<VAlign> vAlign;
    int span = 1; // grid columns the cell covers
    enum class VMerge { None, Restart, Continue };
    VMerge vMerge = VMerge::None;
    std::optional<double> preferredPercent;

    // Replaces the content with text; CR LF (or a lone CR or LF) becomes a line break.
    void setText(const QString& text, const Font& font);
    void setFont(const Font& font); // every run of the cell
    void setAlign(Align align);
    QString plainText() const;
};

struct Row {
    std::vector<Cell> cells;
    bool heading = false;
    double heightPt = 0; // 0: as high as the content
};

struct Table {
    enum Border { Top, Left, Bottom, Right, InsideH, InsideV };
    std::vector<double> grid; // column widths
    std::vector<Row> rows;
    std::array<LineStyle, 6> borders{LineStyle::Single, LineStyle::Single, LineStyle::Single,
                                     LineStyle::Single, LineStyle::Single, LineStyle::Single};
    std::optional<Align> rowAlign; // position of the rows on the page
    std::optional<double> preferredPercent;

    Table(int rowCount, int colCount, double widthPt);

    int rowCount() const { return int(rows.size()); }
    int columnCount() const { return int(grid.size()); }
    Row& row(int number);         // from 1
    Cell& cell(int row, int col); // from 1; col counts the cells of the row
    void setColumnWidth(int col, double widthPt);
    void setRowHeight(int row, double heightPt);
    // One row before beforeRow (0: at the end), laid out like modelRow (0: like its neighbour).
    void addRow(int beforeRow, int modelRow);
    void addColumn(); // at the right end
    void merge(int row, int col, int endRow, int endCol);
    void forEachCell(const auto& fn) {
        for (Row& r : rows)
            for (Cell& c : r.cells)
                fn(c);
    }
    double cellWidth(const Row& r, int index) const;
    // The measures below take a paragraph without a font of its own in documentFont.
    // The height of the heading rows that repeat at the top of each page of textHeight; none
    // when they would take more than half of it.
    double repeatedHeadingHeight(double textHeight, const Font& documentFont) const;
    // The room a row has on a page of textHeight: the page less the repeated heading rows.
    double rowRoom(double textHeight, const Font& documentFont) const {
        return textHeight - repeatedHeadingHeight(textHeight, documentFont);
    }
    // A row that fits in that room is kept whole: moved to the next page rather than split at
    // the page's foot, as the report printer moves it. The .docx marks it so for the reader,
    // and the page estimate moves it the same way.
    bool keepsRowWhole(const Row& r, double room, const Font& documentFont) const;
};

using Block = std::variant<Paragraph, Table>;

// A run of blocks that ends with an empty paragraph, the place where new content goes.
struct Story {
    std::vector<Block> blocks{Paragraph{}};

    std::vector<Table*> tables();
    bool hasContent() const;
    // Inserted in front of the closing paragraph.
    Table& insertTable(int rows, int cols, double widthPt);
    void insertBlocks(std::vector<Block>&& more);
    // Block i is the empty paragraph that closes the story right after a table. It is written a
    // hairline high (kHairlinePt), so that it adds nothing to a header's or footer's height and
    // takes no page of its own after a table that fills a page.
    bool closesAfterTable(size_t i) const;
    // The height the story takes at that width, estimated as the pages are.
    double estimateHeight(double widthPt, const Font& documentFont) const;
};
inline constexpr double kHairlinePt = 1.0;
// Every table cell's margins: left and right, top and bottom.
inline constexpr double kCellPaddingXPt = 3.0;
inline constexpr double kCellPaddingYPt = 1.5;

struct PageSetup {
    double width = 0;
    double height = 0;
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    Orientation orientation = Orientation::Portrait;

    void setOrientation(Orientation o); // swaps width and height when it changes
    double textWidth() const { return width - left - right; }
    double textHeight() const { return height - top - bottom; }
};

struct Section {
    PageSetup page;
    Story body;
    Story header;
    Story footer;
    bool headerLinked = true; // shows the previous section's header
    bool footerLinked = true;

    Story& story(HeaderFooterKind kind) {
        return kind == HeaderFooterKind::Header ? header : footer;
    }
    bool& linked(HeaderFooterKind kind) {
        return kind == HeaderFooterKind::Header ? headerLinked : footerLinked;
    }
};

struct Media {
    QByteArray bytes;
    QString extension; // png, jpeg, gif
    QString contentType;
    double widthPt = 0; // the picture's own size
    double heightPt = 0;
};

class Document {
public:
    Document(); // one portrait A4 section with margins of 3 cm at the sides and 2.5 cm above and
                // below

    std::vector<Section> sections;
    std::vector<Media> media;
    // The document's own font (its Normal style), which a paragraph mark without a font of its
    // own takes, as a new cell's or the paragraph that ends a story.
    Font font;
    Font selectionFont; // the font at the insertion point

    int sectionCount() const { return int(sections.size()); }
    Section& section(int number); // from 1
    Section& lastSection() { return sections.back(); }
    // Tables of one section's body, or of the whole document for 0.
    std::vector<Table*> tables(int sectionNumber);
    Table& table(int sectionNumber, int tableNumber);

    Table& addTable(int rows, int cols); // at the insertion point
    void addParagraph();                 // an empty one in the selection's font
    void addSection(Orientation orientation);
    void insertParagraphs(std::vector<Paragraph>&& paragraphs);
    // Moves section `from` in front of section `to`; the last section gives only its content.
    void moveSection(int from, int to);
    // Deletes the section's content; any section but the last goes with its break.
    void deleteSection(int number);
    // Removes the page break that ends the document: an empty last section, or else an empty
    // paragraph in front of the insertion point.
    void deleteLastPage();
    // The header or footer shown where the insertion point stands (following the links).
    Story& headerFooter(HeaderFooterKind kind);
    // Gives every section its own copy of the header and footer it shows.
    void unlinkHeadersFooters();
    // Sets a bookmark at the insertion point; the next block inserted there carries it.
    // Raises ValueOutOfRange for a name already used.
    void addBookmark(const QString& name);
    // The estimated page of a bookmark when it was set; raises MissingMember for an unknown one.
    int bookmarkPage(const QString& name) const;
    QStringList pendingBookmarks() const { return m_pendingBookmarks; }
    // Keeps the picture; raises BadPicture when the bytes are not a picture.
    int addPicture(const QByteArray& bytes);

    // Pages the document fills, estimated from line heights: only the reader lays them out.
    int estimatePages() const;
    // The estimated page on which each section starts, and after them the page count.
    std::vector<int> estimateSectionPages() const;
    // The estimated page of every bookmark where it now stands.
    std::map<QString, int> estimateBookmarkPages() const;
    // Gives the page fields of one section's header and footer (0: of every section, and the
    // page references of the body too) the estimated results.
    void refreshFieldResults(int sectionNumber);

    QByteArray toDocx() const;
    // Writes beside the target and renames, so an existing file is replaced only by a complete
    // document; through a symbolic link the target is the file it leads to. Raises CannotSave.
    void save(const QString& path) const;

private:
    void takeBookmarks(Block& block);
    std::vector<int> estimateLayout(std::map<QString, int>* bookmarkPages) const;
    QStringList m_pendingBookmarks;
    std::map<QString, int> m_bookmarkPages;
};

// Drops the characters XML 1.0 cannot hold.
QString XmlSafe(const QString& text);

} // namespace zk::word
