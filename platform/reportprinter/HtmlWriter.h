#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zk::reportprinter {

class ReportDocument;

// The document as HTML: each page a box of its size in which everything lies where it lies on
// the page (tables as tables, pictures embedded). On one page, all pages follow one another in
// path. On several pages, path lists the pages and each page is a file of its own beside it,
// named after path with "_" and the page number ("Relatorio_2.htm"), linked to its neighbours;
// the numbered pages of an earlier, longer report of the name beyond this one's go with it.
void WriteHtml(const ReportDocument& document, const QString& path, bool severalPages);

// The file of page number of a several-pages export to path.
QString HtmlPageFile(const QString& path, int number);

// The page files a several-pages export to path could replace that are there now: every
// numbered page file beside where it writes, since the number of pages is known only when the
// run ends.
QStringList HtmlPageFilesPresent(const QString& path);

} // namespace zk::reportprinter
