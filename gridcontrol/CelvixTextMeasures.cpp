#include "gridcontrol/Celvix.h"

#include "gridcontrol/CelvixInternal.h"
#include "gridcontrol/CelvixMeasures.h"
#include "gridcontrol/FlexGrid.h"
#include "gridcontrol/TextFitting.h"
#include "gridcontrol/VbConvert.h"
#include "platform/controls/StdFont.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPlainTextEdit>
#include <QVarLengthArray>

#include <cmath>

namespace CelvixLib {

using zk::controls::StdFont;
using namespace detail;

// --- text measures ---------------------------------------------------------------------------

QFont Celvix::measureFont() const {
    const StdFont* g = grdDados->Font();
    QFont f(StdFont::screenFamily(g->Name()));
    f.setBold(g->Bold());
    f.setPointSizeF(g->Size() > 0 ? g->Size() : 8.25);
    f.setItalic(g->Italic());
    f.setStrikeOut(g->Strikethrough());
    return f;
}

Celvix::Measures& Celvix::measures() const {
    if (!measures_ || measures_->dpiX != logicalDpiX() || measures_->dpiY != logicalDpiY()) {
        const QFontMetricsF fm(measureFont(), const_cast<Celvix*>(this));
        const double dpiX = logicalDpiX();
        const double dpiY = logicalDpiY();
        const double a = fm.horizontalAdvance(QStringLiteral("A")) * FlexGrid::kTwipsPerInch / dpiX;
        const double h = fm.height() * FlexGrid::kTwipsPerInch / dpiY;
        measures_.reset(new Measures{fm, dpiX, dpiY, static_cast<qint32>(VbConvert::roundEven(a)),
                                     TextFitting::lineHeight(h),
                                     fm.horizontalAdvance(QStringLiteral(" "))});
    }
    return *measures_;
}

double Celvix::textWidth(const QString& text) const {
    Measures& m = measures();
    double widest = 0;
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        widest = m.advance(text);
    } else {
        for (const QString& line : textLines(text)) {
            widest = std::max(widest, m.advance(line));
        }
    }
    return widest * FlexGrid::kTwipsPerInch / m.dpiX;
}

double Celvix::textHeight(const QString& text) const {
    Measures& m = measures();
    return m.metrics.height() * textLines(text).size() * FlexGrid::kTwipsPerInch / m.dpiY;
}

int Celvix::lineCount(const QString& text, qint32 widthTwips) const {
    Measures& m = measures();
    const double width = std::max(1.0, std::round(widthTwips * m.dpiX / FlexGrid::kTwipsPerInch) -
                                           TextFitting::kTextBoxMarginPx);
    const double space = m.advance(QStringLiteral(" "));
    int lines = 0;
    const QStringList paragraphs =
        text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ? textLines(text)
                                                                             : QStringList{text};
    for (const QString& paragraph : paragraphs) {
        // Words are measured one by one (each distinct word once, kept in the cache), so a
        // paragraph's width is its words' and spaces' widths together. One that fits is one
        // line; a longer one breaks between words, as the text box does, and a word wider than
        // the box keeps a line to itself.
        const QStringList words = paragraph.split(QLatin1Char(' '));
        double total = space * (words.size() - 1);
        for (const QString& word : words) {
            total += m.advance(word);
        }
        if (total <= width) {
            ++lines;
            continue;
        }
        int n = 1;
        double used = -1; // nothing on the line yet
        for (const QString& word : words) {
            const double w = m.advance(word);
            if (used < 0) {
                used = w;
            } else if (used + space + w <= width || word.isEmpty()) {
                used += space + w;
            } else {
                ++n;
                used = w;
            }
        }
        lines += n;
    }
    return lines;
}

qint32 Celvix::PegaLarguraPadrao() const {
    return measures().widthOfA;
}

qint32 Celvix::MedeAlturaTexto() const {
    return measures().lineHeight;
}

qint32 Celvix::LarguraNecessaria(qint16 iRow, qint16 icol) const {
    return neededWidth(grdDados->TextMatrix(iRow, icol), grdDados->ColWidth(icol));
}

qint32 Celvix::neededWidth(const QString& text, qint32 colWidth) const {
    const QString s = trimSpaces(text);
    double widest = 0;
    for (const QString& word : s.split(QLatin1Char(' '))) {
        if (!word.isEmpty()) {
            widest = std::max(widest, textWidth(word));
        }
    }
    return TextFitting::neededWidth(widest, colWidth, PegaLarguraPadrao());
}

// The width a column needs for text (colWidth is widened in place, never narrowed) and the
// lines the text wraps to at that width: the rules of LarguraNecessaria and of the line count,
// each word of a one-paragraph text split and measured once.
void Celvix::fitText(Measures& m, const QString& text, qint32& colWidth, int& lines) const {
    QVarLengthArray<double, 32> widths;
    double widest = 0;
    double total = 0;
    qsizetype start = 0;
    const qsizetype size = text.size();
    const QChar* data = text.constData();
    while (true) {
        qsizetype end = start;
        while (end < size && data[end] != QLatin1Char(' ')) {
            if (data[end] == QLatin1Char('\r') || data[end] == QLatin1Char('\n')) {
                // Several paragraphs: the general rules.
                colWidth = neededWidth(text, colWidth);
                lines = lineCount(text, colWidth);
                return;
            }
            ++end;
        }
        const double w = end > start ? m.advance(QStringView(data + start, end - start)) : 0;
        widths.append(w);
        widest = std::max(widest, w);
        total += w;
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }
    colWidth =
        TextFitting::neededWidth(widest * FlexGrid::kTwipsPerInch / m.dpiX, colWidth, m.widthOfA);
    const double space = m.spaceWidth;
    total += space * (widths.size() - 1);
    const double box = std::max(1.0, std::round(colWidth * m.dpiX / FlexGrid::kTwipsPerInch) -
                                         TextFitting::kTextBoxMarginPx);
    if (total <= box) {
        lines = 1;
        return;
    }
    lines = 1;
    double used = -1;
    for (const double w : widths) {
        if (used < 0) {
            used = w;
        } else if (used + space + w <= box || w == 0) {
            used += space + w;
        } else {
            ++lines;
            used = w;
        }
    }
}

void Celvix::fitLater(qint16 iRow, qint16 icol, const QString& text) {
    if (pendingFits_.empty()) {
        pendingFits_.reserve(4096);
    }
    Q_UNUSED(text); // measured as the cell holds it when fitted
    pendingFits_.push_back({iRow, icol});
    if (pendingFits_.size() == 1) {
        QMetaObject::invokeMethod(this, &Celvix::fitPendingCells, Qt::QueuedConnection);
    }
}

// The cells written since the last fit, fitted in the order they were written to the texts
// they hold, as the measuring box would have fitted each at its call, with the grid's rows and
// columns resized once at the end rather than once per cell.
void Celvix::fitPendingCells() {
    if (pendingFits_.empty() || fittingCells_) {
        return;
    }
    fittingCells_ = true;
    const std::vector<PendingFit> pending = std::move(pendingFits_);
    pendingFits_.clear();
    // Sizes as the fit goes, -1 while a row or column has not been reached.
    const int rows = grdDados->Rows();
    const int cols = grdDados->Cols();
    std::vector<qint32> widths(cols, -1);
    std::vector<qint32> heights(rows, -1);
    const qint32 boxHeight =
        static_cast<qint32>(VbConvert::roundEven(grdDados->pxToTwipsY(txtCellTemp->height())));
    const qint32 lineHeight = MedeAlturaTexto();
    Measures& m = measures();
    try {
        for (const PendingFit& p : pending) {
            if (p.row >= rows || p.col >= cols || !grdDados->ColShown(p.col)) {
                continue; // gone or hidden since it was written
            }
            qint32& w = widths[p.col];
            if (w < 0) {
                w = grdDados->ColWidth(p.col);
            }
            int lines = 0;
            fitText(m, grdDados->model()->cell(p.row, p.col).text, w, lines);
            const qint32 h = txtAutoSize_ ? boxHeight : (lines + 1) * lineHeight;
            qint32& row = heights[p.row];
            if (row < 0) {
                row = grdDados->RowHeight(p.row);
            }
            row = std::max(row, h);
        }
        FlexGrid::SizeBatch batch(*grdDados);
        for (int c = 0; c < cols; ++c) {
            if (widths[c] >= 0 && widths[c] != grdDados->ColWidth(c)) {
                grdDados->setColWidth(c, widths[c]);
            }
        }
        for (int r = 0; r < rows; ++r) {
            if (heights[r] >= 0 && heights[r] > grdDados->RowHeight(r)) {
                grdDados->setRowHeight(r, heights[r]);
            }
        }
    } catch (...) {
        fittingCells_ = false;
        throw;
    }
    fittingCells_ = false;
}

qint32 Celvix::AlturaLinhasTexto(qint16 iRow, qint16 icol) const {
    const QString s = grdDados->TextMatrix(iRow, icol);
    return TextFitting::captionHeight(textWidth(s), textHeight(s), grdDados->ColWidth(icol),
                                      nivelZoom_, zoomRowHeight_, grdDados->RowHeight(iRow));
}

qint32 Celvix::AlturaNecessaria(qint16 iRow, qint16 icol) const {
    return std::max(grdDados->RowHeight(iRow), AlturaLinhasTexto(iRow, icol));
}

void Celvix::PosicionaEditor(qint16 iRow, qint16 icol, QPlainTextEdit* box,
                             const std::optional<QString>& text) {
    if (!box) {
        box = txtCell;
    }
    // A hidden column stays hidden and its text sets no row's height.
    if (!grdDados->ColShown(icol)) {
        return;
    }
    const qint32 w = LarguraNecessaria(iRow, icol);
    const int widthPx = grdDados->twipsToPxX(w);
    if (box->width() != widthPx) {
        box->resize(widthPx, box->height());
    }
    qint32 h;
    if (txtAutoSize_) {
        h = static_cast<qint32>(VbConvert::roundEven(grdDados->pxToTwipsY(box->height())));
    } else {
        h = (lineCount(text ? *text : zk::ui::TextoDe(*box->document()), w) + 1) *
            MedeAlturaTexto();
    }
    if (h > grdDados->RowHeight(iRow)) {
        grdDados->setRowHeight(iRow, h);
    }
    if (w != grdDados->ColWidth(icol)) {
        grdDados->setColWidth(icol, w);
    }
}

} // namespace CelvixLib
