#pragma once

#include <QString>

class QPagedPaintDevice;
class QPrinter;

namespace zk::reportprinter {

class ReportDocument;

// The report printer's PDF companion: writes a document's pages to a PDF file, complete when
// the call returns (written aside and moved into place, so a failure leaves no half file).
class PdfConverter {
public:
    static void Convert(const ReportDocument& document, const QString& path);
};

// Sends the document's pages to a printer, each page in its own size and orientation.
void PrintDocument(const ReportDocument& document, QPrinter& printer);

// Draws every page on device, starting a device page per document page.
void RenderPages(const ReportDocument& document, QPagedPaintDevice& device);

// Message of a file that could not be written; it names a folder that stands at its name.
QString CannotWriteMessage(const QString& path);

// Where a report file meant for path is written: the file its symbolic links lead to, so that a
// link stays a link. Throws ReportPrinterError for a loop of links, and as RefuseProtected does.
QString WritePath(const QString& path);

// Throws ReportPrinterError for a file at path protected against writing, whoever runs the
// program: for one marked read-only, saying so; for another, with CannotWriteMessage.
void RefuseProtected(const QString& path);

} // namespace zk::reportprinter
