#include "platform/word/Document.h"

#include "platform/word/Units.h"

#include <algorithm>
#include <cmath>

// The reader lays the pages out; this estimate follows line heights and an average character
// width, enough to number the pages of a report's sections as they are written.
namespace zk::word {
namespace {

constexpr double kLineFactor = 1.15;
constexpr double kCharFactor = 0.5; // average character width in ems

double paragraphHeight(const Paragraph& p, double width) {
    double size = 0;
    for (const Run& r : p.runs)
        size = std::max(size, r.font.size);
    if (size == 0)
        size = p.mark ? p.mark->size : kDefaultFontSize;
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

double cellHeight(const Cell& c, double width) {
    double h = 0;
    for (const Paragraph& p : c.paragraphs)
        h += paragraphHeight(p, width);
    return h;
}

// A row's lines and its cell margins, which take in its horizontal line.
double rowHeight(const Table& t, const Row& r) {
    double h = r.heightPt;
    for (int i = 0; i < int(r.cells.size()); ++i)
        h = std::max(h, cellHeight(r.cells[size_t(i)], t.cellWidth(r, i) - 2 * kCellPaddingXPt) +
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
    // Places a block of height h; repeat is what heads a continued table.
    void place(double h, double repeat = 0) {
        if (y > 0 && y + h > usable) {
            newPage();
            y = repeat;
        }
        y += h;
        while (y > usable) { // taller than a page
            newPage();
            y -= usable;
        }
    }
};

// The page a block begins on when it is placed next.
int startPage(const PageCounter& counter, double h) {
    return counter.y > 0 && counter.y + h > counter.usable ? counter.pages + 1 : counter.pages;
}

} // namespace

double Story::estimateHeight(double widthPt) const {
    double h = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (closesAfterTable(i))
            h += kHairlinePt;
        else if (const auto* p = std::get_if<Paragraph>(&blocks[i]))
            h += paragraphHeight(*p, widthPt);
        else
            for (const Row& r : std::get<Table>(blocks[i]).rows)
                h += rowHeight(std::get<Table>(blocks[i]), r);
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
    const auto mark = [&](const Paragraph& p, double h) {
        if (bookmarkPages)
            for (const QString& name : p.bookmarks)
                (*bookmarkPages)[name] = startPage(counter, h);
    };
    for (const Section& s : sections) {
        counter.newPage();
        starts.push_back(counter.pages);
        counter.usable = std::max(1.0, s.page.textHeight());
        const double width = s.page.textWidth();
        for (const Block& b : s.body.blocks) {
            if (const auto* p = std::get_if<Paragraph>(&b)) {
                const double h = paragraphHeight(*p, width);
                mark(*p, h);
                counter.place(h);
                continue;
            }
            const Table& t = std::get<Table>(b);
            bool first = true;
            double heading = 0;
            for (const Row& r : t.rows) {
                const double h = rowHeight(t, r);
                if (first && !r.cells.empty() && !r.cells.front().paragraphs.empty())
                    mark(r.cells.front().paragraphs.front(), h);
                first = false;
                counter.place(h, heading);
                if (r.heading)
                    heading += h;
            }
        }
    }
    starts.push_back(counter.pages);
    return starts;
}

} // namespace zk::word
