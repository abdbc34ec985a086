/*
 * Builds and edits a report document in memory: sections with a page setup, a header, a footer and
 * a body, whose blocks are paragraphs and tables. A story ends in a closing paragraph, and new
 * blocks go just before it, so the insertion point is the end of the last section. Bookmarks wait
 * in a pending list until the next block takes them. Page numbers shown by fields are cached text,
 * brought up to date from estimates by refreshFieldResults. Methods that take a row, column,
 * section or table number count from 1 and raise WordError before changing anything.
 */
#include "platform/word/Document.h"

#include "platform/word/Units.h"
#include "platform/word/WordError.h"

#include <algorithm>

namespace zk::word {
namespace {

[[noreturn]] void missing(const QString& what) {
    throw WordError(WordError::MissingMember,
                    QStringLiteral("O membro solicitado da coleção não existe (%1).").arg(what));
}

[[noreturn]] void outOfRange(const QString& what) {
    throw WordError(WordError::ValueOutOfRange,
                    QStringLiteral("Valor fora do intervalo (%1).").arg(what));
}

// Largest table and page measures a document accepts.
constexpr int kMaxRows = 32767;
// Checked against the grid, not against the cells of a row, which merging can make fewer.
constexpr int kMaxColumns = 63;
constexpr double kMaxLength = 1584.0; // points, 55.87 cm

// Copies the look of a cell but not its text, fonts or bookmarks. The vertical merge is left out
// as well, so a cell modelled on a merged one starts outside the merge.
Cell emptyLike(const Cell& model) {
    Cell cell;
    cell.shading = model.shading;
    cell.vAlign = model.vAlign;
    cell.span = model.span;
    cell.preferredPercent = model.preferredPercent;
    cell.paragraphs.front().align = model.paragraphs.front().align;
    return cell;
}

} // namespace

// Each line break or picture counts as one character, 11 and 1, so text, break, text gives "a",
// character 11, "b". A field gives its cached result, which is as old as the last refresh.
QString Paragraph::plainText() const {
    QString text;
    for (const Run& run : runs) {
        switch (run.kind) {
        case Run::Kind::Text:
            text += run.text;
            break;
        case Run::Kind::LineBreak:
            text += QChar(11);
            break;
        case Run::Kind::Tab:
            text += QLatin1Char('\t');
            break;
        case Run::Kind::Field:
            text += run.cached;
            break;
        case Run::Kind::Picture:
            text += QChar(1);
            break;
        }
    }
    return text;
}

// Replaces the content with a single paragraph that keeps the alignment and the bookmarks of the
// first one. Line ends become line-break runs: "a\n\nb" gives text, break, break, text, and an
// empty line adds no text run.
void Cell::setText(const QString& text, const Font& font) {
    Paragraph p;
    p.align = paragraphs.front().align;
    QString normal = text;
    // The pair goes first; turning lone carriage returns first would make two breaks out of each
    // pair.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normal.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            p.runs.push_back(Run{Run::Kind::LineBreak, {}, {}, FieldKind::Page, -1, 0, 0, font});
        if (!lines[i].isEmpty())
            p.runs.push_back(Run{Run::Kind::Text, lines[i], {}, FieldKind::Page, -1, 0, 0, font});
    }
    // Carried over so that a bookmark set on this cell survives a change of its text.
    p.bookmarks = paragraphs.front().bookmarks;
    // The mark takes the font too, so a cell left without text still has the font it was given.
    p.mark = font;
    paragraphs = {std::move(p)};
}

void Cell::setFont(const Font& font) {
    for (Paragraph& p : paragraphs) {
        for (Run& r : p.runs)
            r.font = font;
        p.mark = font;
    }
}

void Cell::setAlign(Align a) {
    for (Paragraph& p : paragraphs)
        p.align = a;
}

QString Cell::plainText() const {
    QStringList texts;
    for (const Paragraph& p : paragraphs)
        texts << p.plainText();
    // Paragraphs are parted by a carriage return, which keeps them distinct from the line breaks
    // inside one.
    return texts.join(QLatin1Char('\r'));
}

// Shares the width evenly, so 450 points over 3 columns gives 150 each. Both counts are checked
// before the division and the allocation.
Table::Table(int rowCount, int colCount, double widthPt) {
    if (rowCount < 1 || rowCount > kMaxRows)
        outOfRange(QStringLiteral("linhas: %1").arg(rowCount));
    if (colCount < 1 || colCount > kMaxColumns)
        outOfRange(QStringLiteral("colunas: %1").arg(colCount));
    grid.assign(size_t(colCount), widthPt / colCount);
    rows.resize(size_t(rowCount));
    for (Row& r : rows)
        r.cells.resize(size_t(colCount));
}

Row& Table::row(int number) {
    if (number < 1 || number > rowCount())
        missing(QStringLiteral("linha %1 de %2").arg(number).arg(rowCount()));
    return rows[size_t(number - 1)];
}

// col counts the cells present in that row, not grid columns: after cells 1 and 2 are merged, cell
// 2 is the one that was third.
Cell& Table::cell(int rowNumber, int col) {
    Row& r = row(rowNumber);
    if (col < 1 || col > int(r.cells.size()))
        missing(QStringLiteral("célula %1, %2").arg(rowNumber).arg(col));
    return r.cells[size_t(col - 1)];
}

void Table::setColumnWidth(int col, double widthPt) {
    if (col < 1 || col > columnCount())
        missing(QStringLiteral("coluna %1 de %2").arg(col).arg(columnCount()));
    // Written as a negated range so that a value that is not a number is refused too, as every
    // comparison with it is false.
    if (!(widthPt > 0 && widthPt <= kMaxLength))
        outOfRange(QStringLiteral("largura: %1 cm").arg(PointsToCentimeters(widthPt)));
    // Sets the width of a grid column; a cell that spans several gets the sum of theirs from
    // cellWidth.
    grid[size_t(col - 1)] = widthPt;
}

void Table::setRowHeight(int rowNumber, double heightPt) {
    Row& r = row(rowNumber);
    // Unlike a column width, a height of zero is accepted.
    if (!(heightPt >= 0 && heightPt <= kMaxLength))
        outOfRange(QStringLiteral("altura: %1 cm").arg(PointsToCentimeters(heightPt)));
    r.heightPt = heightPt;
}

// Adds a row before beforeRow, or at the end when it is 0. The look comes from modelRow if given,
// otherwise from the row at beforeRow, otherwise from the last row.
void Table::addRow(int beforeRow, int modelRow) {
    // Called only for its check, which raises the error for a number out of range.
    if (beforeRow != 0)
        row(beforeRow);
    if (rowCount() >= kMaxRows)
        outOfRange(QStringLiteral("linhas: %1").arg(rowCount() + 1));
    const Row& model = modelRow != 0    ? row(modelRow)
                       : beforeRow != 0 ? row(beforeRow)
                                        : rows.back();
    // The new row is finished before the insertion, since inserting may move the rows and leave
    // the model reference dangling.
    Row added;
    added.heightPt = model.heightPt;
    for (const Cell& c : model.cells)
        added.cells.push_back(emptyLike(c));
    const auto at = beforeRow == 0 ? rows.end() : rows.begin() + (beforeRow - 1);
    rows.insert(at, std::move(added));
}

void Table::addColumn() {
    if (columnCount() >= kMaxColumns)
        outOfRange(QStringLiteral("colunas: %1").arg(columnCount() + 1));
    // The new column repeats the last one's width, so the table grows wider and the others keep
    // theirs.
    grid.push_back(grid.back());
    for (Row& r : rows) {
        Cell c = emptyLike(r.cells.back());
        // The new cell covers just the new grid column, even when its model spans several; copying
        // the span would take the row past the grid.
        c.span = 1;
        // A percentage taken from the model would be counted twice in the row.
        c.preferredPercent.reset();
        r.cells.push_back(std::move(c));
    }
}

// Sums the grid columns under the cell at index, counted from 0. With a grid of 100, 50, 50 and a
// first cell spanning two, index 0 gives 150 and index 1 starts at grid column 2 and gives 50.
// Columns past the grid add nothing.
double Table::cellWidth(const Row& r, int index) const {
    int start = 0;
    for (int i = 0; i < index; ++i)
        start += r.cells[size_t(i)].span;
    double width = 0;
    for (int g = start; g < start + r.cells[size_t(index)].span && g < columnCount(); ++g)
        width += grid[size_t(g)];
    return width;
}

// Joins a rectangle of cells given by two opposite corners in either order. Each row is first
// joined across into its leftmost cell, then the rows are tied together downwards. All rows are
// checked before the first change, so a refused merge leaves the table as it was.
void Table::merge(int rowNumber, int col, int endRow, int endCol) {
    cell(rowNumber, col);
    cell(endRow, endCol);
    const int top = std::min(rowNumber, endRow), bottom = std::max(rowNumber, endRow);
    const int first = std::min(col, endCol), last = std::max(col, endCol);
    auto gridStart = [](const Row& r, int index) {
        int start = 0;
        for (int i = 0; i < index; ++i)
            start += r.cells[size_t(i)].span;
        return start;
    };
    // Every row of the block must hold the same grid columns.
    const Row& head = rows[size_t(top - 1)];
    // The block is compared by grid columns because earlier merges shift cell numbers: cell 2 may
    // start at grid column 1 in one row and at 2 in another.
    const int start = gridStart(head, first - 1);
    const int end = gridStart(head, last - 1) + head.cells[size_t(last - 1)].span;
    for (int r = top; r <= bottom; ++r) {
        const Row& each = rows[size_t(r - 1)];
        if (last > int(each.cells.size()) || gridStart(each, first - 1) != start ||
            gridStart(each, last - 1) + each.cells[size_t(last - 1)].span != end)
            throw WordError(WordError::MissingMember,
                            QStringLiteral("As células selecionadas não formam um retângulo e não "
                                           "podem ser mescladas."));
    }
    for (int r = top; r <= bottom; ++r) {
        auto& cells = rows[size_t(r - 1)].cells;
        Cell& keep = cells[size_t(first - 1)];
        for (int c = first + 1; c <= last; ++c) {
            Cell& gone = cells[size_t(c - 1)];
            // Spans add up, so the row covers as many grid columns after the erasure as before.
            keep.span += gone.span;
            for (Paragraph& p : gone.paragraphs)
                if (!p.isEmpty())
                    keep.paragraphs.push_back(std::move(p));
        }
        // With first 2 and last 4 this erases the offsets 2 and 3, which are cells 3 and 4; cell 2
        // stays.
        cells.erase(cells.begin() + first, cells.begin() + last);
        // A kept cell that was blank would otherwise show an empty line above the text it
        // received. At least one paragraph remains.
        if (keep.paragraphs.size() > 1 && keep.paragraphs.front().isEmpty())
            keep.paragraphs.erase(keep.paragraphs.begin());
        // The old percentage was for the narrower cell and no longer fits the joined one.
        keep.preferredPercent.reset();
    }
    if (bottom > top) {
        Cell& keep = rows[size_t(top - 1)].cells[size_t(first - 1)];
        // The cells below stay in their rows, marked as continuing this one, so each row still
        // covers the whole grid.
        keep.vMerge = Cell::VMerge::Restart;
        for (int r = top + 1; r <= bottom; ++r) {
            Cell& below = rows[size_t(r - 1)].cells[size_t(first - 1)];
            for (Paragraph& p : below.paragraphs)
                if (!p.isEmpty())
                    keep.paragraphs.push_back(std::move(p));
            // One empty paragraph is left because other code takes paragraphs.front() without
            // checking.
            below.paragraphs = {Paragraph{}};
            below.vMerge = Cell::VMerge::Continue;
        }
    }
}

// The pointers lead into the story's own blocks: inserting or erasing blocks may leave them
// dangling.
std::vector<Table*> Story::tables() {
    std::vector<Table*> found;
    for (Block& b : blocks)
        if (auto* t = std::get_if<Table>(&b))
            found.push_back(t);
    return found;
}

bool Story::hasContent() const {
    // A lone empty closing paragraph counts as no content.
    return blocks.size() > 1 || !std::get<Paragraph>(blocks.back()).isEmpty();
}

// The table is built first, so bad sizes raise their error with the story untouched. The reference
// returned holds until the blocks next change.
Table& Story::insertTable(int rowCount, int colCount, double widthPt) {
    Table table(rowCount, colCount, widthPt);
    auto at = blocks.insert(blocks.end() - 1, Block{std::move(table)});
    return std::get<Table>(*at);
}

void Story::insertBlocks(std::vector<Block>&& more) {
    blocks.insert(blocks.end() - 1, std::make_move_iterator(more.begin()),
                  std::make_move_iterator(more.end()));
}

// Tells whether block i is the story's closing paragraph, bare and right after a table. A run or a
// bookmark in it makes the answer false, as the paragraph then carries something of its own.
bool Story::closesAfterTable(size_t i) const {
    if (i == 0 || i + 1 != blocks.size() || !std::holds_alternative<Table>(blocks[i - 1]))
        return false;
    const auto* p = std::get_if<Paragraph>(&blocks[i]);
    return p && p->runs.empty() && p->bookmarks.isEmpty();
}

void PageSetup::setOrientation(Orientation o) {
    // Without this return, asking for the orientation already set would swap the sides and turn
    // the page the wrong way.
    if (o == orientation)
        return;
    orientation = o;
    std::swap(width, height);
}

// A document is never without a section: it starts with one A4 page setup, and later sections copy
// the setup of the one before.
Document::Document() {
    Section first;
    first.page.width = CentimetersToPoints(kA4WidthCm);
    first.page.height = CentimetersToPoints(kA4HeightCm);
    first.page.left = first.page.right = CentimetersToPoints(3.0);
    first.page.top = first.page.bottom = CentimetersToPoints(2.5);
    sections.push_back(std::move(first));
}

Section& Document::section(int number) {
    if (number < 1 || number > sectionCount())
        missing(QStringLiteral("seção %1 de %2").arg(number).arg(sectionCount()));
    return sections[size_t(number - 1)];
}

// Section 0 stands for the whole document, with the tables in section order; headers and footers
// are not searched.
std::vector<Table*> Document::tables(int sectionNumber) {
    if (sectionNumber != 0)
        return section(sectionNumber).body.tables();
    std::vector<Table*> all;
    for (Section& s : sections)
        for (Table* t : s.body.tables())
            all.push_back(t);
    return all;
}

Table& Document::table(int sectionNumber, int tableNumber) {
    const auto found = tables(sectionNumber);
    if (tableNumber < 1 || tableNumber > int(found.size()))
        missing(QStringLiteral("tabela %1 de %2 na seção %3")
                    .arg(tableNumber)
                    .arg(found.size())
                    .arg(sectionNumber));
    return *found[size_t(tableNumber - 1)];
}

// Moves the waiting bookmarks to the first paragraph of the block, which for a table is the one in
// its first cell.
void Document::takeBookmarks(Block& block) {
    if (m_pendingBookmarks.isEmpty())
        return;
    Paragraph* p = std::get_if<Paragraph>(&block);
    if (!p)
        p = &std::get<Table>(block).rows.front().cells.front().paragraphs.front();
    // Appended, so names the paragraph already has are kept.
    p->bookmarks += m_pendingBookmarks;
    m_pendingBookmarks.clear();
}

Table& Document::addTable(int rowCount, int colCount) {
    Story& body = lastSection().body;
    Table& t = body.insertTable(rowCount, colCount, lastSection().page.textWidth());
    // The last block is the closing paragraph, so the table just inserted is the one before it.
    takeBookmarks(*(body.blocks.end() - 2));
    return t;
}

void Document::addParagraph() {
    std::vector<Block> one;
    Paragraph p;
    // A paragraph begun at the insertion point takes its font, as in a word processor; the
    // document's own font needs no mark.
    if (selectionFont != font)
        p.mark = selectionFont;
    one.emplace_back(std::move(p));
    takeBookmarks(one.front());
    lastSection().body.insertBlocks(std::move(one));
}

void Document::addSection(Orientation orientation) {
    Section next;
    // The page setup is copied before the orientation is set, so the sides are swapped only when
    // it differs from the previous section's.
    next.page = lastSection().page;
    next.page.setOrientation(orientation);
    sections.push_back(std::move(next));
}

void Document::insertParagraphs(std::vector<Paragraph>&& paragraphs) {
    std::vector<Block> blocks;
    for (Paragraph& p : paragraphs)
        blocks.emplace_back(std::move(p));
    // An empty list leaves the bookmarks waiting for a later block.
    if (!blocks.empty())
        takeBookmarks(blocks.front());
    lastSection().body.insertBlocks(std::move(blocks));
}

// Moves a section so that it ends up as number to: in A, B, C, D, moving 1 to 3 gives B, C, A, D.
// The last section keeps its place, as it holds the insertion point, so no other may be moved past
// it. Moving the last one itself moves just its content, to the start of section to.
void Document::moveSection(int from, int to) {
    section(from);
    section(to);
    if (from != sectionCount() && to > sectionCount() - 1)
        missing(QStringLiteral("seção %1 de %2").arg(to).arg(sectionCount() - 1));
    if (from == sectionCount()) {
        Story& last = lastSection().body;
        // Everything but the closing paragraph is taken, so the last section stays valid when
        // emptied.
        std::vector<Block> content(std::make_move_iterator(last.blocks.begin()),
                                   std::make_move_iterator(last.blocks.end() - 1));
        // Erased before the insertion, so that when to is the last section itself the content goes
        // back in place without doubles.
        last.blocks.erase(last.blocks.begin(), last.blocks.end() - 1);
        auto& target = sections[size_t(to - 1)].body.blocks;
        target.insert(target.begin(), std::make_move_iterator(content.begin()),
                      std::make_move_iterator(content.end()));
        return;
    }
    Section moved = std::move(sections[size_t(from - 1)]);
    sections.erase(sections.begin() + (from - 1));
    // Numbered after the cut: the section to go before may now be one place earlier.
    sections.insert(sections.begin() + (to - 1), std::move(moved));
}

void Document::deleteSection(int number) {
    section(number);
    // The last section is emptied rather than removed: its page setup, header and footer remain,
    // with a fresh closing paragraph, so the document keeps at least one section.
    if (number == sectionCount()) {
        auto& blocks = lastSection().body.blocks;
        blocks.erase(blocks.begin(), blocks.end() - 1);
        blocks.back() = Paragraph{};
        return;
    }
    sections.erase(sections.begin() + (number - 1));
}

// Removes one trailing piece per call: the last section when it is just its closing paragraph,
// otherwise one empty paragraph before the closing one. With text or a table there, nothing
// changes.
void Document::deleteLastPage() {
    auto& blocks = lastSection().body.blocks;
    if (blocks.size() == 1 && sectionCount() > 1) {
        // The last section is only its closing paragraph: the break in front of it goes.
        Section last = std::move(sections.back());
        sections.pop_back();
        // The bookmarks move to the paragraph that now closes the document, so their names still
        // have a place in it.
        std::get<Paragraph>(lastSection().body.blocks.back()).bookmarks +=
            std::get<Paragraph>(last.body.blocks.back()).bookmarks;
        return;
    }
    if (blocks.size() > 1) {
        auto* before = std::get_if<Paragraph>(&blocks[blocks.size() - 2]);
        if (before && before->isEmpty()) {
            // Its bookmarks go to the closing paragraph before it is erased.
            std::get<Paragraph>(blocks.back()).bookmarks += before->bookmarks;
            blocks.erase(blocks.end() - 2);
        }
    }
}

// Gives the story the last section really shows: a linked section uses the one before it, so the
// search goes back to the first unlinked one, or to section 1. With 2 and 3 linked, a change made
// through the result shows in all three.
Story& Document::headerFooter(HeaderFooterKind kind) {
    int i = sectionCount() - 1;
    while (i > 0 && sections[size_t(i)].linked(kind))
        --i;
    return sections[size_t(i)].story(kind);
}

void Document::unlinkHeadersFooters() {
    for (HeaderFooterKind kind : {HeaderFooterKind::Header, HeaderFooterKind::Footer}) {
        // Runs forward because each copy reads the section before it: with 2 and 3 linked, 2 must
        // hold its copy of 1 before 3 copies from 2.
        for (size_t i = 1; i < sections.size(); ++i) {
            if (sections[i].linked(kind)) {
                sections[i].story(kind) = sections[i - 1].story(kind);
                sections[i].linked(kind) = false;
            }
        }
        sections.front().linked(kind) = false;
    }
}

void Document::addBookmark(const QString& name) {
    // Names must be unique, as the page of a bookmark is looked up by name alone.
    if (name.isEmpty() || m_bookmarkPages.count(name))
        outOfRange(QStringLiteral("marcador: %1").arg(name));
    // The name is tied to the next block added, while its page is estimated now, from the content
    // so far.
    m_pendingBookmarks << name;
    m_bookmarkPages[name] = estimatePages();
}

int Document::bookmarkPage(const QString& name) const {
    const auto found = m_bookmarkPages.find(name);
    if (found == m_bookmarkPages.end())
        missing(QStringLiteral("marcador %1").arg(name));
    return found->second;
}

// Rewrites the cached text of page fields. With 0 it covers all sections and then the page
// references; with a section number it covers just the header and footer tables of that section.
void Document::refreshFieldResults(int sectionNumber) {
    // Called for its check alone, so a bad number is refused before the estimates are made.
    if (sectionNumber != 0)
        section(sectionNumber);
    const std::vector<int> pages = estimateSectionPages();
    // The last estimate serves as the page count, and entry n - 1 as the number shown by the page
    // fields of section n.
    const QString count = QString::number(pages.back());
    for (int n = 1; n <= sectionCount(); ++n) {
        if (sectionNumber != 0 && n != sectionNumber)
            continue;
        Section& s = sections[size_t(n - 1)];
        const QString first = QString::number(pages[size_t(n - 1)]);
        for (Story* story : {&s.header, &s.footer})
            for (Table* t : story->tables())
                t->forEachCell([&](Cell& c) {
                    for (Paragraph& p : c.paragraphs)
                        for (Run& r : p.runs)
                            if (r.kind == Run::Kind::Field && r.field != FieldKind::PageRef)
                                r.cached = r.field == FieldKind::Page ? first : count;
                });
    }
    // Page references are refreshed only with the whole document, so the bookmark pages are left
    // alone here.
    if (sectionNumber != 0)
        return;
    // Parts moved since their bookmarks were set (an index placed in front of them) show
    // where they stand now.
    for (const auto& [name, page] : estimateBookmarkPages())
        m_bookmarkPages[name] = page;
    // In a reference field, text holds the bookmark's name and cached the number shown. A name not
    // on record keeps its old number.
    const auto refresh = [&](Paragraph& p) {
        for (Run& r : p.runs)
            if (r.kind == Run::Kind::Field && r.field == FieldKind::PageRef) {
                const auto found = m_bookmarkPages.find(r.text);
                if (found != m_bookmarkPages.end())
                    r.cached = QString::number(found->second);
            }
    };
    for (Section& s : sections)
        for (Block& b : s.body.blocks) {
            if (auto* p = std::get_if<Paragraph>(&b))
                refresh(*p);
            else
                std::get<Table>(b).forEachCell([&](Cell& c) {
                    for (Paragraph& p : c.paragraphs)
                        refresh(p);
                });
        }
}

// Keeps just the characters XML 1.0 allows, dropping the rest without a substitute. Tab, line feed
// and carriage return stay; characters 1 and 11, which plainText uses for pictures and line
// breaks, are dropped.
QString XmlSafe(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c)) {
            // A high surrogate stays only with the low one after it. Both are copied and the index
            // moves past the second, which would otherwise be dropped as a stray on the next turn.
            if (i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
                out += text.at(i);
                out += text.at(++i);
            }
            continue;
        }
        if (QChar::isLowSurrogate(c))
            continue;
        // The upper range ends at 0xFFFD because XML excludes 0xFFFE and 0xFFFF.
        if (c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
            (c >= 0xE000 && c <= 0xFFFD))
            out += text.at(i);
    }
    return out;
}

} // namespace zk::word
