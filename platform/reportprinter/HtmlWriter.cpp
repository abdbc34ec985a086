#include "platform/reportprinter/HtmlWriter.h"

#include "platform/folder/LinkedFiles.h"
#include "platform/reportprinter/FileSetWriter.h"
#include "platform/reportprinter/PdfConverter.h"
#include "platform/reportprinter/ReportDocument.h"
#include "platform/reportprinter/RichText.h"
#include "platform/reportprinter/RtfWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

namespace zk::reportprinter {

namespace {

QString Pt(double twips) {
    return QString::number(twips / 20.0, 'f', 1) + QStringLiteral("pt");
}

// Items lie in the page's flow, each placed by its margins from the end of the one before
// (a negative top margin goes back up the page), so readers that ignore absolute positions
// still read every page in order while browsers show the page as laid out.
struct Placement {
    double bottom = 0; // where the item before ended

    QString operator()(const QRectF& rect) {
        const QString css =
            QStringLiteral("margin-left:%1;margin-top:%2;width:%3;height:%4;")
                .arg(Pt(rect.left()), Pt(rect.top() - bottom), Pt(rect.width()), Pt(rect.height()));
        bottom = rect.bottom();
        return css;
    }
};

// A family name as a quoted CSS string, fit for a style attribute.
QString FamilyCss(const QString& name) {
    return QStringLiteral("'%1'").arg(
        QString(name).replace(QLatin1Char('\''), QLatin1String("\\'")).toHtmlEscaped());
}

QString FontCss(const TextStyle& style) {
    QString css =
        QStringLiteral("font-family:%1;font-size:%2pt;color:%3;")
            .arg(FamilyCss(style.fontName), QString::number(style.size), style.color.name());
    if (style.bold)
        css += QStringLiteral("font-weight:bold;");
    if (style.italic)
        css += QStringLiteral("font-style:italic;");
    if (style.underline || style.strikeOut)
        css += QStringLiteral("text-decoration:%1;")
                   .arg(QStringLiteral("%1 %2")
                            .arg(style.underline ? QStringLiteral("underline") : QString(),
                                 style.strikeOut ? QStringLiteral("line-through") : QString())
                            .trimmed());
    return css;
}

QString AlignCss(int code) {
    static const char* const horizontal[] = {"left", "center", "right", "justify"};
    static const char* const vertical[] = {"top", "middle", "bottom"};
    return QStringLiteral("text-align:%1;vertical-align:%2;")
        .arg(QLatin1String(horizontal[int(HorizontalOf(code))]),
             QLatin1String(vertical[int(VerticalOf(code))]));
}

QString HtmlLines(const QStringList& lines) {
    QStringList escaped;
    for (const QString& line : lines)
        escaped << line.toHtmlEscaped();
    return escaped.join(QStringLiteral("<br>"));
}

QString Cell(const TextBox& cell) {
    QString css = QStringLiteral("width:%1;height:%2;padding:%3 %4;")
                      .arg(Pt(cell.rect.width() - 2 * cell.padX),
                           Pt(cell.rect.height() - 2 * cell.padY), Pt(cell.padY), Pt(cell.padX)) +
                  FontCss(cell.style) + AlignCss(cell.align);
    if (cell.back.isValid())
        css += QStringLiteral("background:%1;").arg(cell.back.name());
    if (cell.border)
        css += QStringLiteral("border:0.5pt solid #000;");
    return QStringLiteral("<td style=\"%1\">%2</td>").arg(css, HtmlLines(cell.lines));
}

QString Rich(const RichSlice& slice, Placement& place) {
    QTextCursor cursor(slice.doc.get());
    bool any = false;
    ForEachBlockIn(*slice.doc, slice.docTop, slice.docBottom, [&](const QTextBlock& block) {
        if (!any)
            cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        any = true;
    });
    if (!any)
        return {};
    // The fragment's body, without the page wrapper Qt gives it.
    const QString html = QTextDocumentFragment(cursor).toHtml();
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QString inner = body.match(html).captured(1);
    // Clipboard markers would make HTML readers keep only the marked part.
    inner.remove(QStringLiteral("<!--StartFragment-->"))
        .remove(QStringLiteral("<!--EndFragment-->"));
    // What the text's own formats leave to its document is in the font it was laid out in, not
    // in the reader's.
    const QFont base = slice.doc->defaultFont();
    TextStyle style;
    style.fontName = base.family();
    style.size = base.pointSizeF();
    style.bold = base.bold();
    style.italic = base.italic();
    return QStringLiteral("<div style=\"%1\">%2</div>")
        .arg(place(slice.rect) + FontCss(style), inner);
}

QString HtmlPicture(const PictureBox& picture, Placement& place) {
    const QByteArray png = PngOf(picture.image);
    return QStringLiteral("<img style=\"%1\" alt=\"\" src=\"data:image/png;base64,%2\">")
        .arg(place(picture.rect), QString::fromLatin1(png.toBase64()));
}

// The rows of one table on the page, as one block.
QRectF TableRect(const std::vector<PageItem>& items, size_t first) {
    const int table = std::get<TableRowBox>(items[first]).table;
    QRectF rect;
    for (size_t i = first; i < items.size(); ++i) {
        const auto* row = std::get_if<TableRowBox>(&items[i]);
        if (!row || row->table != table)
            break;
        rect = rect.isNull() ? row->rect : rect.united(row->rect);
    }
    return rect;
}

QString PageHtml(const Page& page) {
    QString out = QStringLiteral("<div class=\"pagina\" style=\"width:%1;height:%2\">\n")
                      .arg(Pt(page.size.width()), Pt(page.size.height()));
    Placement place;
    int openTable = 0;
    const auto closeTable = [&] {
        if (openTable)
            out += QStringLiteral("</table>\n");
        openTable = 0;
    };
    for (size_t i = 0; i < page.items.size(); ++i) {
        const PageItem& item = page.items[i];
        if (const auto* row = std::get_if<TableRowBox>(&item)) {
            if (openTable != row->table) {
                closeTable();
                out +=
                    QStringLiteral("<table style=\"%1\">\n").arg(place(TableRect(page.items, i)));
                openTable = row->table;
            }
            out += QStringLiteral("<tr>");
            for (const TextBox& cell : row->cells)
                out += Cell(cell);
            out += QStringLiteral("</tr>\n");
            continue;
        }
        closeTable();
        if (const auto* box = std::get_if<TextBox>(&item))
            out += QStringLiteral("<div style=\"%1\">%2</div>\n")
                       .arg(place(box->rect) + FontCss(box->style) + AlignCss(box->align),
                            HtmlLines(box->lines));
        else if (const auto* rich = std::get_if<RichSlice>(&item))
            out += Rich(*rich, place) + QLatin1Char('\n');
        else if (const auto* picture = std::get_if<PictureBox>(&item))
            out += HtmlPicture(*picture, place) + QLatin1Char('\n');
    }
    closeTable();
    return out + QStringLiteral("</div>\n");
}

QByteArray Html(const QString& title, const QString& body) {
    // The page list in the report's own font.
    return (QStringLiteral(
                "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
                "<title>%1</title>\n<style>\n"
                "body{background:#808080;margin:0;padding:12pt}\n"
                ".pagina{background:#fff;margin:0 auto 12pt auto;overflow:hidden}\n"
                ".pagina>*{margin:0;box-sizing:border-box;overflow:hidden}\n"
                ".pagina>div,.pagina>img{display:block}\n"
                ".pagina table{border-collapse:collapse;table-layout:fixed}\n"
                ".pagina td{box-sizing:border-box;overflow:hidden}\n"
                ".navegacao{text-align:center;font-family:%3;margin-bottom:12pt}\n"
                ".navegacao a{color:#fff;margin:0 12pt}\n"
                "</style>\n</head>\n<body>\n%2</body>\n</html>\n")
                .arg(title.toHtmlEscaped(), body, FamilyCss(TextStyle().fontName)))
        .toUtf8();
}

} // namespace

QString HtmlPageFile(const QString& path, int number) {
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("htm") : info.suffix();
    return info.dir().filePath(
        QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(number).arg(suffix));
}

namespace {

// The names a several-pages export to path gives its pages, exactly as it writes them, with the
// page's number; past nine digits a number is no count of pages.
QRegularExpression PageNames(const QString& path) {
    return QRegularExpression(
        QStringLiteral("^%1_([1-9][0-9]{0,8})\\.%2$")
            .arg(QRegularExpression::escape(QFileInfo(path).completeBaseName()),
                 QRegularExpression::escape(QFileInfo(HtmlPageFile(path, 1)).suffix())));
}

// The number of the page named name; 0 for a name that is no page's.
int PageNumber(const QRegularExpression& pageNames, const QString& name) {
    const auto match = pageNames.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Whether something other than a folder stands at path; a link is judged by itself.
bool Present(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool IsLink(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The page of number at path, as it stands there.
HtmlPage PageAt(const QString& path, int number) {
    return {path, number, IsLink(path)};
}

void AddPage(std::vector<HtmlPage>& pages, const HtmlPage& page) {
    if (std::none_of(pages.begin(), pages.end(),
                     [&](const HtmlPage& p) { return p.number == page.number; }))
        pages.push_back(page);
}

// The link to a page, as the list and the pages write it: the name escaped whole, since a "#",
// "?", "%", ":" or blank in it would otherwise be read as part of the link, not of the name.
QString PageHref(const QString& path, int number) {
    return QString::fromLatin1(
        QUrl::toPercentEncoding(QFileInfo(HtmlPageFile(path, number)).fileName()));
}

// The pages of the earlier report at path that are there: those its list, the file at path,
// links to as this writer links its pages. No other file beside it is one of them, whatever its
// name.
std::vector<HtmlPage> LinkedPages(const QString& path) {
    std::vector<HtmlPage> pages;
    QFile list(path);
    if (!QFileInfo(path).isFile() || !list.open(QIODevice::ReadOnly))
        return pages;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    const QDir folder = QFileInfo(path).dir();
    const QRegularExpression pageNames = PageNames(path);
    while (!list.atEnd()) {
        // The list puts one link on a line; a file of another kind is read in bounded pieces.
        const QString line = QString::fromUtf8(list.readLine(64 * 1024));
        for (auto links = href.globalMatch(line); links.hasNext();) {
            const QString link = links.next().captured(1);
            const QString name = QUrl::fromPercentEncoding(link.toLatin1());
            const int number = PageNumber(pageNames, name);
            if (number > 0 && PageHref(path, number) == link && Present(folder.filePath(name)))
                AddPage(pages, PageAt(folder.filePath(name), number));
        }
    }
    return pages;
}

// The file a several-pages export to givenPath writes its list to; empty where it cannot write.
QString ListPath(const QString& givenPath) {
    const folder::WriteTarget target = folder::writeTarget(givenPath);
    return target.refusal.isEmpty() ? target.path : QString();
}

bool ByNumber(const HtmlPage& a, const HtmlPage& b) {
    return a.number < b.number;
}

} // namespace

HtmlReplacement HtmlReplaced(const QString& givenPath, int count) {
    // A path the write refuses finds nothing here: the write itself says why.
    const QString path = ListPath(givenPath);
    HtmlReplacement replaced;
    if (path.isEmpty())
        return replaced;
    if (Present(path))
        replaced.list = path;
    replaced.pages = LinkedPages(path);
    for (int n = 1; n <= count; ++n)
        if (const QString page = HtmlPageFile(path, n); Present(page))
            AddPage(replaced.pages, PageAt(page, n));
    // A page the export writes is written through its link (FileSetWriter::Add): what changes,
    // or is made, is the file the link leads to, wherever it is. One it removes goes as the link.
    for (HtmlPage& page : replaced.pages)
        if (page.link && page.number <= count)
            if (const folder::WriteTarget target = folder::writeTarget(page.path);
                target.refusal.isEmpty()) {
                page.path = target.path;
                page.through = true;
            }
    std::sort(replaced.pages.begin(), replaced.pages.end(), ByNumber);
    return replaced;
}

std::vector<HtmlPage> HtmlPagesOfNoReport(const QString& givenPath) {
    const QString path = ListPath(givenPath);
    std::vector<HtmlPage> loose;
    if (path.isEmpty())
        return loose;
    const std::vector<HtmlPage> linked = LinkedPages(path);
    const QDir dir = QFileInfo(path).dir();
    const QRegularExpression pageNames = PageNames(path);
    for (const QString& name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const int number = PageNumber(pageNames, name);
        if (number > 0 && std::none_of(linked.begin(), linked.end(),
                                       [&](const HtmlPage& p) { return p.number == number; }))
            loose.push_back(PageAt(dir.filePath(name), number));
    }
    std::sort(loose.begin(), loose.end(), ByNumber);
    return loose;
}

void WriteHtml(const ReportDocument& document, const QString& givenPath, bool severalPages) {
    // Through a link the pages go beside the file it leads to, where the list's links find them.
    const QString path = WritePath(givenPath);
    const std::vector<Page> pages = document.OutputPages();
    const QString title = QFileInfo(givenPath).completeBaseName();
    if (!severalPages) {
        QString body;
        for (const Page& page : pages)
            body += PageHtml(page);
        WriteWhole(path, Html(title, body));
        return;
    }
    const int count = int(pages.size());
    const auto link = [&](int number, const QString& text) {
        return QStringLiteral("<a href=\"%1\">%2</a>").arg(PageHref(path, number), text);
    };
    // The pages and their list stand or fall together: a run that fails leaves no page of its
    // own, and no list leading to pages that are not there. The list takes its name last.
    FileSetWriter files;
    // The pages of an earlier, longer report here go with the rest of it: left, the first of them
    // would lead back into this one. Only those its list links to are its pages.
    for (const HtmlPage& page : LinkedPages(path))
        if (page.number > count)
            files.Remove(page.path);
    for (int n = 1; n <= count; ++n) {
        QString nav = QStringLiteral("<div class=\"navegacao\">");
        if (n > 1)
            nav += link(n - 1, QStringLiteral("Anterior"));
        nav += QStringLiteral("Página %1 de %2").arg(n).arg(count);
        if (n < count)
            nav += link(n + 1, QStringLiteral("Próxima"));
        nav += QStringLiteral("</div>\n");
        files.Add(HtmlPageFile(path, n), Html(QStringLiteral("%1 - Página %2").arg(title).arg(n),
                                              nav + PageHtml(pages[size_t(n - 1)])));
    }
    QString list = QStringLiteral("<div class=\"navegacao\">\n");
    for (int n = 1; n <= count; ++n)
        list += link(n, QStringLiteral("Página %1").arg(n)) + QStringLiteral("<br>\n");
    files.Add(path, Html(title, list + QStringLiteral("</div>\n")));
    files.Commit();
}

} // namespace zk::reportprinter
