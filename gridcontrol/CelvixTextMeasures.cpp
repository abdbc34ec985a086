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
        measures_.reset(new Measures{fm,
                                     dpiX,
                                     dpiY,
                                     static_cast<qint32>(VbConvert::roundEven(a)),
                                     TextFitting::lineHeight(h),
                                     {}});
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
    for (const QString& paragraph : textLines(text)) {
        // A paragraph that fits is one line; a longer one breaks between words, as the text
        // box does, and a word wider than the box keeps a line to itself.
        if (m.advance(paragraph) <= width) {
            ++lines;
            continue;
        }
        int n = 1;
        double used = -1; // nothing on the line yet
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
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
    const QString s = trimSpaces(grdDados->TextMatrix(iRow, icol));
    double widest = 0;
    for (const QString& word : s.split(QLatin1Char(' '))) {
        if (!word.isEmpty()) {
            widest = std::max(widest, textWidth(word));
        }
    }
    return TextFitting::neededWidth(widest, grdDados->ColWidth(icol), PegaLarguraPadrao());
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
    const qint32 w = LarguraNecessaria(iRow, icol);
    const int widthPx = grdDados->twipsToPxX(w);
    if (box->width() != widthPx) {
        box->resize(widthPx, box->height());
    }
    qint32 h;
    if (txtAutoSize_) {
        h = static_cast<qint32>(VbConvert::roundEven(grdDados->pxToTwipsY(box->height())));
    } else {
        h = (lineCount(text ? *text : box->toPlainText(), w) + 1) * MedeAlturaTexto();
    }
    if (h > grdDados->RowHeight(iRow)) {
        grdDados->setRowHeight(iRow, h);
    }
    if (w != grdDados->ColWidth(icol)) {
        grdDados->setColWidth(icol, w);
    }
}

} // namespace CelvixLib
