#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace zk::reportprinter {

class ReportDocument;

// The document as HTML: each page a box of its size in which everything lies where it lies on
// the page (tables as tables, pictures embedded). On one page, all pages follow one another in
// path. On several pages, path lists the pages and each page is a file of its own beside it,
// named after path with "_" and the page number ("Relatorio_2.htm"), linked to its neighbours;
// the pages of an earlier, longer report at path beyond this one's (those its list links to) go
// with it, and no other file beside it is touched.
void WriteHtml(const ReportDocument& document, const QString& path, bool severalPages);

// The file of page number of a several-pages export to path.
QString HtmlPageFile(const QString& path, int number);

struct HtmlPage {
    QString path;
    int number = 0;
    // The page's name is a symbolic link, which the export writes through or, for a page it
    // removes, takes away as a link: either changes a file whatever it holds.
    bool link = false;
    // The export writes the page through its link: path is the file the link leads to, made
    // there when missing, not the page's own name.
    bool through = false;
};

// What a several-pages export of count pages to path replaces, makes or removes, of what is
// there: the file at path, the pages of the earlier report there (those that file, its list,
// links to) and any other file at the name of one of the new pages. Count 0 gives what goes
// whatever the count, a page that is a link as the link. Through a link, the files where the
// export writes them.
struct HtmlReplacement {
    QString list;                // empty when nothing is there
    std::vector<HtmlPage> pages; // by number
};
HtmlReplacement HtmlReplaced(const QString& path, int count);

// The files beside path named as a several-pages export to it names its pages that the earlier
// report there does not link to, by number: whether the export replaces one hangs on its count.
std::vector<HtmlPage> HtmlPagesOfNoReport(const QString& path);

} // namespace zk::reportprinter
