#pragma once

#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/PageModel.h"
#include "platform/reportprinter/ReportTable.h"

#include <QImage>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace zk::reportprinter {

// Export formats of the export file.
enum ExportFormat { ExportNone = 0, ExportHtmlOnePage = 1, ExportHtmlPages = 2, ExportRtf = 5 };

// The report printer's document: pages laid out from the calls the report editors, the preview
// windows and the report generator make. Lengths are twips; texts ending in a unit ("2.5cm") are
// accepted wherever a length is written. A value or call the printer refuses raises
// ReportPrinterError. The number after each call is its dispatch id in the report code.
class ReportDocument {
public:
    ReportDocument();
    virtual ~ReportDocument();

    // Document (65, 66, 68, 182). Ending writes the export file when one is set; a document
    // ended with nothing laid out has one empty page. Resetting discards the pages and brings
    // fonts, colour, alignment, margins and table settings back to their defaults (the export
    // file settings stay).
    void StartDocument();
    void EndDocument();
    void NewPage();
    void ResetDocument();
    bool IsStarted() const { return started_; }
    bool IsEnded() const { return ended_; }

    // Page set-up (9, 13, 49 to 52): orientation 0 portrait, 1 landscape, and the paper (Windows
    // paper codes: 9 A4, 1 Letter, 5 Legal, 8 A3, 11 A5) apply to pages started from now on, and
    // to the document's first page while nothing lies on it; so do margins. A page started with
    // NewPage keeps the set-up it was started with.
    void SetOrientation(int orientation);
    int Orientation() const { return orientation_; }
    void SetPaperSize(int paperCode);
    int PaperSize() const { return paperCode_; }
    void SetMarginLeft(const QVariant& measure);
    void SetMarginTop(const QVariant& measure);
    void SetMarginRight(const QVariant& measure);
    void SetMarginBottom(const QVariant& measure);
    double MarginLeft() const { return margins_.left(); }
    double MarginTop() const { return margins_.top(); }
    double MarginRight() const { return margins_.right(); }
    double MarginBottom() const { return margins_.bottom(); }

    // Measures of the current page (31, 32, 77 to 80): the printable area runs from
    // (PrintableLeft, PrintableTop) to (PrintableRight, PrintableBottom).
    double PageWidth() const;
    double PageHeight() const;
    double PrintableLeft() const { return MarginLeft(); }
    double PrintableTop() const { return MarginTop(); }
    double PrintableRight() const { return PageWidth() - MarginRight(); }
    double PrintableBottom() const { return PageHeight() - MarginBottom(); }
    // Margins of the page being written or drawn over (the document's own before any page).
    QMarginsF PageMargins() const;

    // The page being written (90): the last page, which after the end is the page count.
    int CurrentPage() const { return int(pages_.size()); }
    int PageCount() const { return int(pages_.size()); }
    const Page& page(int number) const; // 1-based
    const std::vector<Page>& pages() const { return pages_; }
    // The pages to print or export: a document never laid out gives one empty page.
    std::vector<Page> OutputPages() const;
    int OutputPageCount() const { return pages_.empty() ? 1 : PageCount(); }

    // Text style of what follows (2, 3, 4, 7, 38); the colour is a decimal BGR number.
    void SetFontName(const QString& name);
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    void SetFontItalic(bool italic);
    void SetTextColor(const QVariant& bgr);
    const TextStyle& CurrentStyle() const { return style_; }

    // Alignment 0 to 11 of following texts (108): left, centre, right or justified, then top,
    // bottom or middle (0 left-top … 7 centre-middle … 11 justified-middle). Texts use the
    // horizontal part; table cells both.
    void SetTextAlign(int code);
    int TextAlign() const { return align_; }

    // A paragraph in the flow (0): wrapped between the margins from the current position, moving
    // the position below it and onto new pages as needed; an empty text is an empty line.
    void AddParagraph(const QString& text);
    // A text at the current position (105), wrapped between X and the right margin and aligned
    // in that space; the position does not move, so texts of one line can be written in turn
    // with different alignments.
    void WriteText(const QString& text);
    void SetCurrentX(const QVariant& x); // 106
    void SetCurrentY(const QVariant& y); // 107
    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }

    // Rich text (130), Qt rich text or plain text, laid out between the margins from the current
    // position across as many pages as it needs; lines are never cut between pages.
    void WriteRichText(const QString& richText);

    // Tables (159, 160, 132, 161, 165). Between begin and end the cells are set; ending lays the
    // table out from the current position, breaking it across pages with its heading rows
    // repeated at the top of each further page; a row taller than a page is split. Cells take
    // the document's font, colour and alignment at the end of the table unless they have their
    // own. Border 0 draws no lines, any other value (7) every cell's lines. Columns without a
    // width share what the set widths leave of the printable width; ComputeTableLayout
    // settles that early, so widths read back as numbers. The settings are those of
    // TableSetting; any other (0, 31, 40, 41, 43 …) is kept for its cells and read back without
    // changing the layout. The font object's bold is SetFontBold.
    void StartTable();
    void EndTable();
    void SetTableBorder(int border);
    int TableBorder() const;
    void SetTableCell(int setting, int row, int col, const QVariant& value);
    QVariant TableCell(int setting, int row, int col) const;
    void ComputeTableLayout();
    bool InTable() const { return table_.has_value(); }

    // Drawing over an existing page (127, 128): texts, tables and pictures go to that page at
    // its margins and never start a new page; the position returns afterwards.
    void StartOverlay(int page);
    void EndOverlay();
    bool InOverlay() const { return overlayPage_ > 0; }

    // Pictures (193, 87): mode 2 draws in the picture's own size, mode 11 in the given sizes.
    QImage LoadPicture(const QString& path) const;
    // A picture's own size in twips: its pixels at its resolution (96 dpi when it names none).
    static QSizeF OwnSize(const QImage& picture);
    void DrawPicture(const QImage& picture, const QVariant& x, const QVariant& y,
                     const QVariant& width = {}, const QVariant& height = {}, int mode = 2);

    // Moves pages first to last to the front of the document (191).
    void MovePagesToFront(int first, int last);

    // Export file written when the document ends (174, 175); an empty name writes none.
    void SetExportFile(const QString& path) { exportFile_ = path; }
    QString ExportFile() const { return exportFile_; }
    void SetExportFormat(int format);
    int GetExportFormat() const { return exportFormat_; }

    // Settings kept for the callers that send them: cell padding in twips (156, 157), margin
    // guides on the preview (91: 4 shows the margins as dotted lines, 0 hides them), a table
    // style code (133) and a control text (137) that are kept and have no effect.
    void SetCellPaddingX(double twips);
    void SetCellPaddingY(double twips);
    double CellPaddingX() const { return padX_; }
    double CellPaddingY() const { return padY_; }
    void SetMarginGuides(int mode);
    int MarginGuides() const { return marginGuides_; }
    void SetTableStyleCode(const QString& code) { tableStyleCode_ = code; }
    QString TableStyleCode() const { return tableStyleCode_; }
    int ControlText(const QString& text);

protected:
    // Tells a view that pages changed.
    virtual void DocumentChanged() {}

private:
    Page& target();
    void RequireDocument(const char* what) const;
    void ApplySetupToEmptyPage();
    void SetMargin(void (QMarginsF::*side)(qreal), const QVariant& measure);
    void AppendPage();
    // Moves to a new page when height does not fit below the position; false in an overlay.
    bool BreakIfNeeded(double height);
    double PageTopY() const;
    void LayoutTable();
    void WriteExportFile() const;

    std::vector<Page> pages_;
    bool started_ = false;
    bool ended_ = false;
    int orientation_ = 0;
    int paperCode_ = 9;
    QMarginsF margins_;
    TextStyle style_;
    int align_ = 0;
    double x_ = 0;
    double y_ = 0;
    std::optional<ReportTable> table_;
    int tableBorder_ = 0;
    int tableCount_ = 0;
    int overlayPage_ = 0;
    double savedX_ = 0;
    double savedY_ = 0;
    double padX_ = 60;
    double padY_ = 30;
    int marginGuides_ = 0;
    QString tableStyleCode_;
    QString exportFile_;
    int exportFormat_ = ExportNone;
};

} // namespace zk::reportprinter
