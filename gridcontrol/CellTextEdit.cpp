#include "gridcontrol/CellTextEdit.h"

#include "gridcontrol/TextFitting.h"

#include <QMimeData>

#include <algorithm>

namespace CelvixLib {

CellTextEdit::CellTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    // The text wraps in the width the control fits its rows to, the cell's less the box's frame
    // and margins: with the wider margins of its own the box wrapped to more lines than its
    // row was given, and the lines before the caret went out of sight.
    document()->setDocumentMargin(
        std::max(0.0, (TextFitting::kTextBoxMarginPx - 2 * frameWidth()) / 2.0));
}

void CellTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source && !source->formats().isEmpty()) {
        QPlainTextEdit::insertFromMimeData(source);
    }
}

} // namespace CelvixLib
