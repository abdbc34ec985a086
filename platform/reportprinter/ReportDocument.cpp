/*
 * Builds a report as a list of pages in twips, each holding positioned items that the painter and
 * the exporters read later. Writing calls take the current style, alignment and position, append
 * boxes to the page that target() picks, and start further pages when the flow reaches the bottom
 * margin. A document must be started before anything is written; ending it closes an open overlay
 * and table and then writes the export file. During an overlay the same calls are redirected to an
 * existing page and the flow position is set aside. Changes to pages are announced through
 * DocumentChanged so that a view can follow.
 */
#include "platform/reportprinter/ReportDocument.h"

#include "platform/reportprinter/HtmlWriter.h"
#include "platform/reportprinter/Measure.h"
#include "platform/reportprinter/RichText.h"
#include "platform/reportprinter/RtfWriter.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTextDocument>

#include <algorithm>

namespace zk::reportprinter {

namespace {

struct Paper {
    int code;
    double width;
    double height;
};

// Portrait sizes in twips.
const Paper Papers[] = {
    {1, 12240, 15840}, {5, 12240, 20160}, {8, 16838, 23811}, {9, 11906, 16838}, {11, 8391, 11906},
};

// Throws for a code outside the table, which also makes it the validity check of SetPaperSize.
const Paper& PaperOf(int code) {
    for (const auto& paper : Papers)
        if (paper.code == code)
            return paper;
    throw ReportPrinterError(QStringLiteral("Tamanho de papel não suportado: %1.").arg(code));
}

const double DefaultMargin = 1440;

} // namespace

ReportDocument::ReportDocument()
    : margins_(DefaultMargin, DefaultMargin, DefaultMargin, DefaultMargin) {}

ReportDocument::~ReportDocument() = default;

// After the end, writing is still allowed inside an overlay, so finished pages can be drawn over.
// The word passed in completes the message shown to the user.
void ReportDocument::RequireDocument(const char* what) const {
    if (!started_ || (ended_ && !InOverlay()))
        throw ReportPrinterError(
            QStringLiteral("Não há documento aberto para %1.").arg(QString::fromUtf8(what)));
}

// The page that receives items: the overlaid one, or else the last. Page numbers count from 1,
// hence the subtraction. The reference dies when AppendPage grows the vector, so callers ask again
// after a page break. At least one page must exist, which StartDocument provides.
Page& ReportDocument::target() {
    return pages_[size_t((InOverlay() ? overlayPage_ : CurrentPage()) - 1)];
}

// Before any page exists the size comes from the set-up, with the sides swapped for landscape: A4
// is 11906 wide upright and 16838 wide on its side. Afterwards the page's own size counts, which
// may differ from the present set-up.
double ReportDocument::PageWidth() const {
    if (pages_.empty()) {
        const Paper& paper = PaperOf(paperCode_);
        return orientation_ ? paper.height : paper.width;
    }
    return pages_[size_t((InOverlay() ? overlayPage_ : CurrentPage()) - 1)].size.width();
}

double ReportDocument::PageHeight() const {
    if (pages_.empty()) {
        const Paper& paper = PaperOf(paperCode_);
        return orientation_ ? paper.width : paper.height;
    }
    return pages_[size_t((InOverlay() ? overlayPage_ : CurrentPage()) - 1)].size.height();
}

QMarginsF ReportDocument::PageMargins() const {
    if (pages_.empty())
        return margins_;
    return pages_[size_t((InOverlay() ? overlayPage_ : CurrentPage()) - 1)].margins;
}

const Page& ReportDocument::page(int number) const {
    if (number < 1 || number > PageCount())
        throw ReportPrinterError(QStringLiteral("Página %1 inexistente.").arg(number));
    return pages_[size_t(number - 1)];
}

// Returns a copy. The blank page is built from the set-up, because PageWidth and PageHeight fall
// back to it while there are no pages, and it is not added to the document.
std::vector<Page> ReportDocument::OutputPages() const {
    if (!pages_.empty())
        return pages_;
    Page blank;
    blank.size = QSizeF(PageWidth(), PageHeight());
    blank.orientation = orientation_;
    blank.margins = margins_;
    return {blank};
}

// Copies the set-up into the page, so later changes of paper, orientation or margins leave it as
// it is. The position moves to the new page's top-left margin corner.
void ReportDocument::AppendPage() {
    Page page;
    const Paper& paper = PaperOf(paperCode_);
    page.orientation = orientation_;
    page.size =
        orientation_ ? QSizeF(paper.height, paper.width) : QSizeF(paper.width, paper.height);
    page.margins = margins_;
    pages_.push_back(std::move(page));
    x_ = margins_.left();
    y_ = margins_.top();
}

void ReportDocument::ApplySetupToEmptyPage() {
    // Only the page the document started with: a page begun on purpose keeps its set-up even
    // when nothing is drawn on it, as a sector's worksheet with no printed column.
    if (pages_.size() != 1 || ended_ || !pages_.back().items.empty())
        return;
    // Replacing the page also puts the position back at the margins, so a position set before the
    // set-up call is lost.
    pages_.pop_back();
    AppendPage();
}

// Drops earlier pages and any open table, but keeps style, paper, margins and export settings,
// unlike ResetDocument. The first page is appended before the notification, so a view finds a page
// to show.
void ReportDocument::StartDocument() {
    pages_.clear();
    table_.reset();
    overlayPage_ = 0;
    tableCount_ = 0;
    started_ = true;
    ended_ = false;
    AppendPage();
    DocumentChanged();
}

void ReportDocument::EndDocument() {
    if (!started_)
        StartDocument();
    // The overlay ends first: that lays its open table out on the overlaid page and brings the
    // flow position back. A table still open after this belongs to the flow.
    if (InOverlay())
        EndOverlay();
    if (table_)
        EndTable();
    // Set only after the tables are laid out, and before the view and the exporter look at the
    // document.
    ended_ = true;
    DocumentChanged();
    WriteExportFile();
}

void ReportDocument::NewPage() {
    RequireDocument("uma nova página");
    if (InOverlay())
        throw ReportPrinterError(
            QStringLiteral("Não é possível criar páginas sobre uma página existente."));
    AppendPage();
}

void ReportDocument::ResetDocument() {
    pages_.clear();
    started_ = ended_ = false;
    table_.reset();
    overlayPage_ = 0;
    tableCount_ = 0;
    orientation_ = 0;
    paperCode_ = 9;
    margins_ = QMarginsF(DefaultMargin, DefaultMargin, DefaultMargin, DefaultMargin);
    style_ = TextStyle();
    align_ = 0;
    x_ = y_ = 0;
    tableBorder_ = 0;
    padX_ = 60;
    padY_ = 30;
    marginGuides_ = 0;
    tableStyleCode_.clear();
    DocumentChanged();
}

void ReportDocument::SetOrientation(int orientation) {
    if (orientation != 0 && orientation != 1)
        throw ReportPrinterError(QStringLiteral("Orientação inválida: %1.").arg(orientation));
    orientation_ = orientation;
    ApplySetupToEmptyPage();
}

void ReportDocument::SetPaperSize(int paperCode) {
    // Called for its exception alone: an unknown code is refused before it is stored, so later
    // lookups of paperCode_ succeed.
    PaperOf(paperCode);
    paperCode_ = paperCode;
    ApplySetupToEmptyPage();
}

// Shared by the four margin setters, which pass the QMarginsF setter of their side. The measure is
// converted before the margin changes.
void ReportDocument::SetMargin(void (QMarginsF::*side)(qreal), const QVariant& measure) {
    (margins_.*side)(ToTwips(measure));
    ApplySetupToEmptyPage();
}

void ReportDocument::SetMarginLeft(const QVariant& measure) {
    SetMargin(&QMarginsF::setLeft, measure);
}
void ReportDocument::SetMarginTop(const QVariant& measure) {
    SetMargin(&QMarginsF::setTop, measure);
}
void ReportDocument::SetMarginRight(const QVariant& measure) {
    SetMargin(&QMarginsF::setRight, measure);
}
void ReportDocument::SetMarginBottom(const QVariant& measure) {
    SetMargin(&QMarginsF::setBottom, measure);
}

void ReportDocument::SetFontName(const QString& name) {
    if (name.trimmed().isEmpty())
        throw ReportPrinterError(QStringLiteral("Nome de fonte inválido."));
    style_.fontName = name.trimmed();
}

void ReportDocument::SetFontSize(double points) {
    style_.size = CheckedFontSize(points);
}

void ReportDocument::SetFontBold(bool bold) {
    style_.bold = bold;
}
void ReportDocument::SetFontItalic(bool italic) {
    style_.italic = italic;
}
void ReportDocument::SetTextColor(const QVariant& bgr) {
    style_.color = FromBgr(bgr);
}

void ReportDocument::SetTextAlign(int code) {
    align_ = CheckedAlign(code);
}

void ReportDocument::SetCurrentX(const QVariant& x) {
    x_ = ToTwips(x);
}
void ReportDocument::SetCurrentY(const QVariant& y) {
    y_ = ToTwips(y);
}

// Top margin of the page itself, not of the set-up, which may have changed since the page was
// started.
double ReportDocument::PageTopY() const {
    return InOverlay() ? pages_[size_t(overlayPage_ - 1)].margins.top()
                       : pages_.back().margins.top();
}

// A4 with 1440 twip margins ends at 16838 - 1440 = 15398, so a 240 high line at 15200 moves on,
// since 15440 lies past it. At the top of a page it stays put whatever the height, as a new page
// would offer no more room and would only leave an empty one behind.
bool ReportDocument::BreakIfNeeded(double height) {
    if (InOverlay() || y_ + height <= PrintableBottom() || y_ <= PageTopY())
        return false;
    AppendPage();
    return true;
}

void ReportDocument::AddParagraph(const QString& text) {
    RequireDocument("escrever");
    // Used only until the loop starts, because appending a page may invalidate the reference.
    const Page& current = target();
    const double left = current.margins.left();
    const double width = current.size.width() - current.margins.right() - left;
    QStringList lines = WrapText(text, style_.font(), width);
    const double lineHeight = style_.lineHeight();
    // Each round places one box with the lines that fit. With 30 lines of 276 and 2760 twips of
    // room, 10 lines go here and 20 to the next page. The lower bound of one line guarantees
    // progress even when a line is taller than the page. An overlay takes all lines in one box,
    // past the foot if need be.
    while (!lines.isEmpty()) {
        BreakIfNeeded(lineHeight);
        // As many lines as fit here, at least one.
        const int fit =
            InOverlay() ? int(lines.size())
                        : qBound(1, int((PrintableBottom() - y_) / lineHeight), int(lines.size()));
        TextBox box;
        box.rect = QRectF(left, y_, width, fit * lineHeight);
        box.lines = lines.mid(0, fit);
        box.style = style_;
        box.align = align_;
        target().items.push_back(box);
        y_ += fit * lineHeight;
        lines = lines.mid(fit);
        if (!lines.isEmpty() && !InOverlay())
            AppendPage();
    }
    x_ = left;
    DocumentChanged();
}

void ReportDocument::WriteText(const QString& text) {
    RequireDocument("escrever");
    const Page& current = target();
    // With X at or past the right margin the text may run to the paper's edge: on A4 with a 1440
    // margin, X = 10800 gives 10466 - 10800 = -334, so the width becomes 11906 - 10800 = 1106. The
    // floor of one twip covers an X beyond the paper.
    double width = current.size.width() - current.margins.right() - x_;
    if (width <= 0)
        width = current.size.width() - x_;
    width = qMax(width, 1.0);
    TextBox box;
    box.lines = WrapText(text, style_.font(), width);
    box.rect = QRectF(x_, y_, width, box.lines.size() * style_.lineHeight());
    box.style = style_;
    box.align = align_;
    box.positioned = true;
    target().items.push_back(box);
    DocumentChanged();
}

// Lays the text out once at the page's width, then cuts that layout into slices, one for each
// page. Heights inside doc are in its own units and RichScale turns them into twips. If the first
// cut falls at 290 of 500, the first slice shows 0 to 290 and the next page goes on from 290. The
// slices refer to the same doc, so it must not be changed afterwards.
void ReportDocument::WriteRichText(const QString& richText) {
    RequireDocument("escrever");
    const Page& current = target();
    const double left = current.margins.left();
    const double width = current.size.width() - current.margins.right() - left;
    auto doc = MakeRichDocument(richText, style_, width);
    // Up to the last line: the space below it starts no page of its own.
    const double total = RichBreak(*doc, 0, doc->size().height());
    double docTop = 0;
    // The half unit absorbs rounding, which could otherwise yield an empty last slice.
    while (docTop < total - 0.5) {
        // An overlay gets room for the entire text, so it is never split.
        double room = (InOverlay() ? total * RichScale : PrintableBottom() - y_) / RichScale;
        double cut = RichBreak(*doc, docTop, docTop + room);
        if (cut <= docTop) {
            // Not one line fits below the position: go on at the top of a new page, where a
            // line taller than the page is cut at the page's foot.
            if (y_ > PageTopY() && !InOverlay()) {
                // The new page starts at its top, so this branch cannot be taken twice in a row.
                AppendPage();
                continue;
            }
            // A page whose margins leave no height takes the rest whole, as a table does.
            cut = room > 0 ? qMin(total, docTop + room) : total;
        }
        RichSlice slice;
        slice.doc = doc;
        slice.docTop = docTop;
        slice.docBottom = cut;
        slice.rect = QRectF(left, y_, width, (cut - docTop) * RichScale);
        target().items.push_back(slice);
        y_ += (cut - docTop) * RichScale;
        docTop = cut;
        if (docTop < total - 0.5 && !InOverlay())
            AppendPage();
    }
    x_ = left;
    DocumentChanged();
}

// Replaces a table still open, whose cells are then never laid out. The border set earlier on the
// document carries over.
void ReportDocument::StartTable() {
    RequireDocument("uma tabela");
    table_.emplace();
    table_->border = tableBorder_;
}

void ReportDocument::EndTable() {
    if (!table_)
        throw ReportPrinterError(QStringLiteral("Não há tabela aberta."));
    // Layout reads the open table, so it has to run before the reset.
    LayoutTable();
    table_.reset();
    DocumentChanged();
}

void ReportDocument::SetTableBorder(int border) {
    if (border < 0)
        throw ReportPrinterError(QStringLiteral("Borda inválida: %1.").arg(border));
    tableBorder_ = border;
    if (table_)
        table_->border = border;
}

int ReportDocument::TableBorder() const {
    return tableBorder_;
}

void ReportDocument::SetTableCell(int setting, int row, int col, const QVariant& value) {
    if (!table_)
        throw ReportPrinterError(QStringLiteral("Não há tabela aberta."));
    table_->Set(setting, row, col, value);
}

QVariant ReportDocument::TableCell(int setting, int row, int col) const {
    if (!table_)
        throw ReportPrinterError(QStringLiteral("Não há tabela aberta."));
    return table_->Get(setting, row, col);
}

void ReportDocument::ComputeTableLayout() {
    if (table_ && table_->colCount())
        table_->ResolveWidths(PrintableRight() - PrintableLeft());
}

void ReportDocument::StartOverlay(int page) {
    // An ended document is accepted on purpose of this check: only started_ and the page range
    // matter.
    if (!started_ || page < 1 || page > PageCount())
        throw ReportPrinterError(QStringLiteral("Página %1 inexistente.").arg(page));
    // Closing the earlier overlay first restores the flow position, so the lines below save that
    // and not a place on the overlaid page.
    if (InOverlay())
        EndOverlay();
    savedX_ = x_;
    savedY_ = y_;
    overlayPage_ = page;
    x_ = pages_[size_t(page - 1)].margins.left();
    y_ = pages_[size_t(page - 1)].margins.top();
}

void ReportDocument::EndOverlay() {
    if (!InOverlay())
        return;
    // The table is laid out while overlayPage_ is still set, so it lands on the overlaid page. The
    // position is restored after it, as layout moves it.
    if (table_)
        EndTable();
    overlayPage_ = 0;
    x_ = savedX_;
    y_ = savedY_;
    DocumentChanged();
}

QImage ReportDocument::LoadPicture(const QString& path) const {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw ReportPrinterError(QStringLiteral("Não foi possível abrir a imagem \"%1\".")
                                     .arg(QFileInfo(path).fileName()));
    return image;
}

// Dots per metre times 0.0254 give dots per inch, for each axis apart. At 11811 dots per metre,
// about 300 dpi, 600 pixels become 600 * 1440 / 300 = 2880 twips, or two inches.
QSizeF ReportDocument::OwnSize(const QImage& picture) {
    const double dpiX = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() * 0.0254 : 96;
    const double dpiY = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() * 0.0254 : 96;
    return QSizeF(picture.width() * TwipsPerInch / dpiX, picture.height() * TwipsPerInch / dpiY);
}

void ReportDocument::DrawPicture(const QImage& picture, const QVariant& x, const QVariant& y,
                                 const QVariant& width, const QVariant& height, int mode) {
    RequireDocument("desenhar");
    if (picture.isNull())
        throw ReportPrinterError(QStringLiteral("Imagem vazia."));
    QSizeF size;
    // Mode 11 takes the given sizes and mode 2 the picture's own; another mode takes the given
    // ones only when both are present. X and Y are absolute on the page, and the text position
    // stays where it is.
    if (mode == 11 || (mode != 2 && width.isValid() && height.isValid())) {
        size = QSizeF(ToTwips(width), ToTwips(height));
    } else {
        size = OwnSize(picture);
    }
    target().items.push_back(PictureBox{QRectF(QPointF(ToTwips(x), ToTwips(y)), size), picture});
    DocumentChanged();
}

void ReportDocument::MovePagesToFront(int first, int last) {
    if (first < 1 || last < first || last > PageCount())
        throw ReportPrinterError(
            QStringLiteral("Intervalo de páginas inválido: %1 a %2.").arg(first).arg(last));
    // Rotating only up to last keeps the pages after it in place, and both groups keep their inner
    // order: moving 3 to 4 of A B C D E gives C D A B E.
    std::rotate(pages_.begin(), pages_.begin() + (first - 1), pages_.begin() + last);
    DocumentChanged();
}

void ReportDocument::SetExportFormat(int format) {
    if (format != ExportNone && format != ExportHtmlOnePage && format != ExportHtmlPages &&
        format != ExportRtf)
        throw ReportPrinterError(QStringLiteral("Formato de exportação inválido: %1.").arg(format));
    exportFormat_ = format;
}

// Runs at the end of the document; a blank file name or the format ExportNone writes nothing.
void ReportDocument::WriteExportFile() const {
    if (exportFile_.trimmed().isEmpty() || exportFormat_ == ExportNone)
        return;
    if (exportFormat_ == ExportRtf)
        WriteRtf(*this, exportFile_);
    else
        WriteHtml(*this, exportFile_, exportFormat_ == ExportHtmlPages);
}

// Padding is read when a table is laid out, so a change made while the table is open applies to
// all its cells.
void ReportDocument::SetCellPaddingX(double twips) {
    padX_ = ToTwips(twips);
}

void ReportDocument::SetCellPaddingY(double twips) {
    padY_ = ToTwips(twips);
}

void ReportDocument::SetMarginGuides(int mode) {
    marginGuides_ = mode;
    DocumentChanged();
}

int ReportDocument::ControlText(const QString&) {
    return 0;
}

} // namespace zk::reportprinter
