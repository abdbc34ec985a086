#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zk::test {

// Readers of the files the report printer writes, independent of its writers.

// The text of an RTF file: paragraphs, cells and line breaks become new lines; font, colour and
// picture groups are skipped. Also counts the table rows and sections it met.
struct RtfContent {
    QString text;
    int rows = 0;
    int sections = 1;
    int pictures = 0;
    QStringList errors; // unbalanced braces and the like
};
RtfContent ReadRtf(const QByteArray& rtf);

// The visible text of an HTML file, read by Qt's HTML reader.
QString HtmlText(const QByteArray& html);

// pdftotext's text and pdfinfo's page count; empty text / -1 when the tools fail.
QString PdfText(const QString& path);
int PdfPages(const QString& path);
// pdfinfo's "Page N size" line for one page ("595.276 x 841.89 pts (A4)").
QString PdfPageSize(const QString& path, int page);

// Copies a written file into $ZUVKEL_KEEP_OUTPUT, when set, so a person can open it.
void KeepOutput(const QString& path);

// Words of text in order, for "appears in this order" checks.
bool InOrder(const QString& text, const QStringList& parts);

} // namespace zk::test
