#pragma once

#include "tests/support/OutputFiles.h"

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

// Words of text in order, for "appears in this order" checks.
bool InOrder(const QString& text, const QStringList& parts);

} // namespace zk::test
