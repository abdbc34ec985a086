#pragma once

#include <QByteArray>
#include <QString>

namespace zk::reportprinter {

class ReportDocument;

// The document as RTF: one section per page (its size, orientation and margins), paragraphs and
// rich text in the flow, tables as table rows, texts and pictures written at a position as
// frames at that position.
QByteArray ToRtf(const ReportDocument& document);
// Writes ToRtf to path whole or not at all.
void WriteRtf(const ReportDocument& document, const QString& path);

// Writes data to path whole or not at all; raises the file's message on failure.
void WriteWhole(const QString& path, const QByteArray& data);

} // namespace zk::reportprinter
