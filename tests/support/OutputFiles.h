#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace zk::test {

// Files that tests write, and the machine's own readers of them.

// Copies a written file into the folder named by ZUVKEL_KEEP_OUTPUT, when it is set, so that a
// person can open it.
void KeepOutput(const QString& path);

// A tool's standard output; empty when it could not run or failed.
QString RunTool(const QString& program, const QStringList& args);

// pdftotext's text of the whole file in layout mode, or of one page.
QString PdfText(const QString& path);
QString PdfPageText(const QString& path, int page);
// pdfinfo's page count; -1 when the tool fails.
int PdfPages(const QString& path);
// pdfinfo's "Page N size" text ("595.276 x 841.89 pts (A4)") and the same in points.
QString PdfPageSizeText(const QString& path, int page);
QSizeF PdfPageSize(const QString& path, int page);

// LibreOffice's converter (the setup installs it; a test that needs it fails without it).
bool HasOfficeConverter();
// Converts a document with LibreOffice into outDir with the given filter ("pdf",
// "txt:Text (encoded):UTF8"); returns the written file's path, empty on failure. Each call runs
// its own office under a profile of its own, so tests may convert at the same time.
QString ConvertWithOffice(const QString& source, const QString& outDir, const QString& filter,
                          const QString& suffix);
// The same for several documents in one office run; the written paths in order, each empty on
// failure.
QStringList ConvertWithOffice(const QStringList& sources, const QString& outDir,
                              const QString& filter, const QString& suffix);

} // namespace zk::test
