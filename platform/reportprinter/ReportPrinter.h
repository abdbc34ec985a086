#pragma once

#include "platform/reportprinter/ReportDocument.h"

#include <QAbstractScrollArea>

namespace zk::reportprinter {

// The report-printer control: a ReportDocument shown page by page on screen. The previewed page
// and the zoom (a percentage, stepped by the zoom step) are read and written by the windows that
// host it; values beyond the document or the zoom range are brought inside it. The context menu
// prints the document.
class ReportPrinter : public QAbstractScrollArea, public ReportDocument {
    Q_OBJECT
public:
    static constexpr int MinZoom = 10;
    static constexpr int MaxZoom = 500;

    explicit ReportPrinter(QWidget* parent = nullptr);

    int PreviewPage() const { return previewPage_; }
    void SetPreviewPage(int page);
    int Zoom() const { return zoom_; }
    void SetZoom(int percent);
    int ZoomStep() const { return zoomStep_; }
    void SetZoomStep(int step);

    // Place and size in the hosting window, in twips; a negative size is refused.
    void SetControlLeft(int twips);
    void SetControlWidth(int twips);
    void SetControlHeight(int twips);

    // Asks for a printer and prints the document (the control's own print command).
    void PrintWithDialog();

protected:
    void DocumentChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    double Scale() const; // screen pixels per twip
    int TwipsToPixels(int twips) const;
    void UpdateScrollBars();

    int previewPage_ = 1;
    int zoom_ = 100;
    int zoomStep_ = 10;
};

} // namespace zk::reportprinter
