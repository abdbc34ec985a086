#include "platform/word/Document.h"

#include "platform/word/Units.h"

#include <QFont>
#include <QGuiApplication>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

// The reader lays the pages out; this estimate follows line heights and an average character
// width, enough to number the pages of a report's sections as they are written.
namespace zk::word {
namespace {

constexpr double kLineFactor = 1.15;
constexpr double kCharFactor = 0.5; // average character width in ems

double paragraphHeight(const Paragraph& p, double width, const Font& documentFont) {
    double size = 0;
    for (const Run& r : p.runs)
        size = std::max(size, r.font.size);
    if (size == 0)
        size = p.mark.value_or(documentFont).size;
    const double perLine = std::max(1.0, width / (size * kCharFactor));
    int lines = 0;
    double chars = 0;
    double pictureHeight = 0;
    const auto endLine = [&] {
        lines += std::max(1, int(std::ceil(chars / perLine)));
        chars = 0;
    };
    for (const Run& r : p.runs) {
        switch (r.kind) {
        case Run::Kind::Text:
            chars += r.text.size();
            break;
        case Run::Kind::Field:
            chars += r.cached.size();
            break;
        case Run::Kind::Tab:
            chars += 4;
            break;
        case Run::Kind::LineBreak:
            endLine();
            break;
        case Run::Kind::Picture:
            pictureHeight = std::max(pictureHeight, r.heightPt);
            break;
        }
    }
    endLine();
    return std::max(lines * size * kLineFactor, pictureHeight);
}

// The paragraph's lines wrapped at word boundaries in its largest font, as a reader wraps
// them: slower than the estimate, for the few rows whose estimate is near a page's height.
double measuredParagraphHeight(const Paragraph& p, double width, const Font& documentFont) {
    const Font* largest = nullptr;
    QString text;
    double pictureHeight = 0;
    for (const Run& r : p.runs) {
        if (r.kind != Run::Kind::Picture && (!largest || r.font.size > largest->size))
            largest = &r.font;
        switch (r.kind) {
        case Run::Kind::Text:
            text += r.text;
            break;
        case Run::Kind::Field:
            text += r.cached;
            break;
        case Run::Kind::Tab:
            text += QLatin1Char('\t');
            break;
        case Run::Kind::LineBreak:
            text += QLatin1Char('\n');
            break;
        case Run::Kind::Picture:
            pictureHeight = std::max(pictureHeight, r.heightPt);
            break;
        }
    }
    const Font font = largest ? *largest : p.mark.value_or(documentFont);
    // Measured in twentieths of a point, as the report printer measures its own lines.
    QFont f(font.name);
    f.setPixelSize(std::max(1, qRound(font.size * 20)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lines = 0;
    for (const QString& piece : text.split(QLatin1Char('\n'))) {
        if (piece.isEmpty()) {
            ++lines;
            continue;
        }
        QTextLayout layout(piece, f);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1.0, width * 20));
            ++lines;
        }
        layout.endLayout();
    }
    return std::max(lines * font.size * kLineFactor, pictureHeight);
}

double cellHeight(const Cell& c, double width, const Font& documentFont, bool measured) {
    double h = 0;
    for (const Paragraph& p : c.paragraphs)
        h += measured ? measuredParagraphHeight(p, width, documentFont)
                      : paragraphHeight(p, width, documentFont);
    return h;
}

// A row's lines and its cell margins, which take in its horizontal line.
double rowHeight(const Table& t, const Row& r, const Font& documentFont, bool measured = false) {
    double h = r.heightPt;
    for (int i = 0; i < int(r.cells.size()); ++i)
        h = std::max(h, cellHeight(r.cells[size_t(i)], t.cellWidth(r, i) - 2 * kCellPaddingXPt,
                                   documentFont, measured) +
                            2 * kCellPaddingYPt);
    return h;
}

struct PageCounter {
    double usable = 0;
    double y = 0;
    int pages = 0;

    void newPage() {
        ++pages;
        y = 0;
    }
    // Places a block of height h; repeat is what heads a continued table, less than half a
    // page. A block kept whole that does not fit below goes to the next page; any other goes
    // on across pages from where it stands.
    void place(double h, double repeat = 0, bool whole = true) {
        if (movesOn(h, whole)) {
            newPage();
            y = repeat;
        }
        y += h;
        while (y > usable) { // taller than a page
            newPage();
            y = repeat + (y - usable);
        }
    }
    bool movesOn(double h, bool whole) const { return whole && y > 0 && y + h > usable; }
};

// The page a block begins on when it is placed next.
int startPage(const PageCounter& counter, double h, bool whole = true) {
    return counter.movesOn(h, whole) ? counter.pages + 1 : counter.pages;
}

} // namespace

double Table::repeatedHeadingHeight(double textHeight, const Font& documentFont) const {
    double h = 0;
    for (const Row& r : rows)
        if (r.heading)
            h += rowHeight(*this, r, documentFont);
    return h > textHeight / 2 ? 0 : h;
}

bool Table::keepsRowWhole(const Row& r, double room, const Font& documentFont) const {
    const double estimate = rowHeight(*this, r, documentFont);
    // The estimate decides far from the page's height; near it, the row's lines are wrapped
    // with their fonts, which needs the fonts of a running application.
    if (estimate < room / 2 || estimate > room * 2 ||
        !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return estimate <= room;
    return rowHeight(*this, r, documentFont, true) <= room;
}

double Story::estimateHeight(double widthPt, const Font& documentFont) const {
    double h = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (closesAfterTable(i))
            h += kHairlinePt;
        else if (const auto* p = std::get_if<Paragraph>(&blocks[i]))
            h += paragraphHeight(*p, widthPt, documentFont);
        else
            for (const Row& r : std::get<Table>(blocks[i]).rows)
                h += rowHeight(std::get<Table>(blocks[i]), r, documentFont);
    }
    return h;
}

int Document::estimatePages() const {
    return estimateSectionPages().back();
}

std::vector<int> Document::estimateSectionPages() const {
    return estimateLayout(nullptr);
}

std::map<QString, int> Document::estimateBookmarkPages() const {
    std::map<QString, int> pages;
    estimateLayout(&pages);
    return pages;
}

std::vector<int> Document::estimateLayout(std::map<QString, int>* bookmarkPages) const {
    PageCounter counter;
    std::vector<int> starts;
    const auto mark = [&](const Paragraph& p, double h, bool whole = true) {
        if (bookmarkPages)
            for (const QString& name : p.bookmarks)
                (*bookmarkPages)[name] = startPage(counter, h, whole);
    };
    for (const Section& s : sections) {
        counter.newPage();
        starts.push_back(counter.pages);
        counter.usable = std::max(1.0, s.page.textHeight());
        const double width = s.page.textWidth();
        for (size_t i = 0; i < s.body.blocks.size(); ++i) {
            const Block& b = s.body.blocks[i];
            if (const auto* p = std::get_if<Paragraph>(&b)) {
                const double h =
                    s.body.closesAfterTable(i) ? kHairlinePt : paragraphHeight(*p, width, font);
                mark(*p, h);
                counter.place(h);
                continue;
            }
            const Table& t = std::get<Table>(b);
            const double repeat = t.repeatedHeadingHeight(counter.usable, font);
            bool first = true;
            double heading = 0;
            for (const Row& r : t.rows) {
                const double h = rowHeight(t, r, font);
                const bool whole = t.keepsRowWhole(r, counter.usable - repeat, font);
                if (first && !r.cells.empty() && !r.cells.front().paragraphs.empty())
                    mark(r.cells.front().paragraphs.front(), h, whole);
                first = false;
                counter.place(h, std::min(heading, repeat), whole);
                if (r.heading)
                    heading += h;
            }
        }
    }
    starts.push_back(counter.pages);
    return starts;
}

} // namespace zk::word
