/*
 * Shows one page of the report on screen, scaled from twips to pixels and scrolled inside a grey
 * surround. The setters and DocumentChanged bring the page number or zoom into range, then
 * recompute the scroll ranges and request a repaint. paintEvent reads that same state, so a change
 * to page, zoom or document has to refresh both. Printing goes from the context menu through a
 * print dialog to PrintDocument, independent of the preview's zoom.
 */
#include "platform/reportprinter/ReportPrinter.h"

#include "platform/reportprinter/PagePainter.h"
#include "platform/reportprinter/PdfConverter.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

namespace zk::reportprinter {

namespace {
const int Gap = 12; // pixels of grey around the page
}

ReportPrinter::ReportPrinter(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

// Zoom is a percentage on top of the screen's resolution: at 96 dpi and zoom 150, an inch of 1440
// twips spans 144 pixels.
double ReportPrinter::Scale() const {
    return logicalDpiX() / TwipsPerInch * zoom_ / 100.0;
}

// Leaves the zoom out, so the control keeps its place and size in the host window when the preview
// is zoomed.
int ReportPrinter::TwipsToPixels(int twips) const {
    return qRound(twips * logicalDpiX() / TwipsPerInch);
}

void ReportPrinter::SetPreviewPage(int page) {
    // The inner qMax keeps the upper bound at 1 for an empty document, so previewPage_ stays at
    // least 1.
    previewPage_ = qBound(1, page, qMax(1, PageCount()));
    UpdateScrollBars();
    viewport()->update();
}

void ReportPrinter::SetZoom(int percent) {
    zoom_ = qBound(MinZoom, percent, MaxZoom);
    UpdateScrollBars();
    viewport()->update();
}

void ReportPrinter::SetZoomStep(int step) {
    // Unlike SetZoom, which clamps, this refuses a value out of range and keeps the old step.
    if (step < 1 || step > MaxZoom)
        throw ReportPrinterError(QStringLiteral("Passo de zoom inválido: %1.").arg(step));
    zoomStep_ = step;
}

void ReportPrinter::SetControlLeft(int twips) {
    move(TwipsToPixels(twips), y());
}

void ReportPrinter::SetControlWidth(int twips) {
    if (twips < 0)
        throw ReportPrinterError(QStringLiteral("Largura inválida: %1.").arg(twips));
    resize(TwipsToPixels(twips), height());
}

void ReportPrinter::SetControlHeight(int twips) {
    if (twips < 0)
        throw ReportPrinterError(QStringLiteral("Altura inválida: %1.").arg(twips));
    resize(width(), TwipsToPixels(twips));
}

void ReportPrinter::DocumentChanged() {
    // The page count may have dropped: with page 5 shown and 3 pages left, the preview moves to
    // page 3.
    previewPage_ = qBound(1, previewPage_, qMax(1, PageCount()));
    UpdateScrollBars();
    viewport()->update();
}

void ReportPrinter::UpdateScrollBars() {
    const QSizeF size = PageCount() ? page(previewPage_).size : QSizeF(PageWidth(), PageHeight());
    // The gap counts on both sides: a page 800 pixels wide in a 600-pixel viewport scrolls over
    // 800 + 24 - 600 = 224 pixels.
    const QSize pixels((size * Scale()).toSize() + QSize(2 * Gap, 2 * Gap));
    horizontalScrollBar()->setRange(0, qMax(0, pixels.width() - viewport()->width()));
    verticalScrollBar()->setRange(0, qMax(0, pixels.height() - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void ReportPrinter::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The scroll ranges depend on the viewport's size, so they are stale after a resize.
    UpdateScrollBars();
}

void ReportPrinter::paintEvent(QPaintEvent*) {
    // Without finished pages the first of OutputPages is shown; front() needs that list to hold at
    // least one page.
    const std::vector<Page> pages =
        PageCount() ? std::vector<Page>{page(previewPage_)} : OutputPages();
    const Page& shown = pages.front();
    const double scale = Scale();
    const QSizeF pixels = shown.size * scale;
    QPainter painter(viewport());
    // Centres a page narrower than the viewport, but never closer than Gap to the left edge: 600
    // pixels in 1000 start at 200.
    const double left = qMax(double(Gap), (viewport()->width() - pixels.width()) / 2) -
                        horizontalScrollBar()->value();
    const double top = Gap - verticalScrollBar()->value();
    // The sheet is filled in pixels, before the transform; after it the painter takes twips from
    // the page's corner.
    painter.fillRect(QRectF(QPointF(left, top), pixels), Qt::white);
    painter.translate(left, top);
    painter.scale(scale, scale);
    PaintPage(painter, shown, MarginGuides() == 4);
}

void ReportPrinter::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Imprimir..."), this, &ReportPrinter::PrintWithDialog);
    menu.exec(event->globalPos());
}

void ReportPrinter::PrintWithDialog() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (ui::ShowModal(dialog) != QDialog::Accepted)
        return;
    // Report errors end here as a message box instead of leaving through Qt's event handling,
    // which does not support exceptions.
    try {
        PrintDocument(*this, printer);
    } catch (const ReportPrinterError& error) {
        ui::MsgBox(error.message(), ui::vbCritical, QString::fromLatin1(ui::kAppTitle));
    }
}

} // namespace zk::reportprinter
