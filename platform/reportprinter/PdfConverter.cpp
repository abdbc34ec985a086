/*
 * Renders a report document's pages, measured in twips, onto any paged Qt device, either a PDF
 * file or a printer. Both outputs go through RenderPages, which gives each device page its own
 * layout, scales the painter from twips to device dots and leaves the drawing to PaintPage. The
 * PDF route first resolves the path to write and refuses protected files, then writes through a
 * save file that replaces the target only on commit. Failures leave as ReportPrinterError with a
 * message for the user.
 */
#include "platform/reportprinter/PdfConverter.h"

#include "platform/folder/LinkedFiles.h"
#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/PagePainter.h"
#include "platform/reportprinter/ReportDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace zk::reportprinter {

namespace {

// Twips become points by dividing by 20, so A4's 11906 x 16838 gives 595.3 x 841.9. QPageSize
// takes the portrait size and the orientation turns it, hence the min and max. Full page mode puts
// the origin at the paper's corner, since page coordinates already contain the margins.
QPageLayout LayoutOf(const Page& page) {
    const QSizeF portrait(qMin(page.size.width(), page.size.height()) / 20.0,
                          qMax(page.size.width(), page.size.height()) / 20.0);
    QPageLayout layout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                       page.orientation ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

} // namespace

QString CannotWriteMessage(const QString& path) {
    const QFileInfo info(path);
    const QString name = QDir::toNativeSeparators(info.absoluteFilePath());
    if (info.isDir())
        return QStringLiteral("Não foi possível gravar o arquivo \"%1\": já existe uma pasta com "
                              "esse nome. Renomeie ou mova a pasta, ou escolha outro nome para o "
                              "arquivo.")
            .arg(name);
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\". Verifique se a pasta existe, "
                          "se há permissão de escrita e espaço em disco.")
        .arg(name);
}

QString WritePath(const QString& path) {
    const folder::WriteTarget target = folder::writeTarget(path);
    if (!target.refusal.isEmpty())
        throw ReportPrinterError(target.refusal);
    // Checked on the resolved path, because the file at the end of the links is the one that gets
    // replaced.
    RefuseProtected(target.path);
    return target.path;
}

void RefuseProtected(const QString& path) {
    // A file the user marked read-only stays as it is, whoever runs the program: a replacing
    // rename, or root, would otherwise pass over the mark.
    if (const QString refusal = folder::writeRefusal(path, CannotWriteMessage(path));
        !refusal.isEmpty())
        throw ReportPrinterError(refusal);
}

void RenderPages(const ReportDocument& document, QPagedPaintDevice& device) {
    const std::vector<Page> pages = document.OutputPages();
    // The first layout must be set before the painter begins, as begin opens the first device
    // page. OutputPages returns at least one page, so front() is valid.
    device.setPageLayout(LayoutOf(pages.front()));
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportPrinterError(QStringLiteral("Não foi possível iniciar a impressão."));
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i) {
            // A layout applies from the next page on, so it has to come before newPage.
            device.setPageLayout(LayoutOf(pages[i]));
            device.newPage();
        }
        painter.save();
        // At 1200 dpi one twip is 1200 / 1440 = 0.83 dots. Save and restore keep the scales of
        // successive pages from multiplying.
        const double scale = device.logicalDpiX() / TwipsPerInch;
        painter.scale(scale, device.logicalDpiY() / TwipsPerInch);
        PaintPage(painter, pages[i]);
        painter.restore();
    }
    painter.end();
}

void PdfConverter::Convert(const ReportDocument& document, const QString& givenPath) {
    const QString path = WritePath(givenPath);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportPrinterError(CannotWriteMessage(path));
    {
        // The writer must be destroyed before the commit, so that the whole PDF has reached the
        // file. An exception from RenderPages skips the commit and the old file stays.
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("ZUV-KEL"));
        // The title follows the name the caller gave, not the link's target; "a.b.pdf" gives
        // "a.b".
        writer.setTitle(QFileInfo(givenPath).completeBaseName());
        RenderPages(document, writer);
    }
    if (!file.commit())
        throw ReportPrinterError(CannotWriteMessage(path));
}

void PrintDocument(const ReportDocument& document, QPrinter& printer) {
    printer.setFullPage(true);
    RenderPages(document, printer);
}

} // namespace zk::reportprinter
