#include "gridcontrol/CellTextEdit.h"

#include <QMimeData>

namespace CelvixLib {

void CellTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source && !source->formats().isEmpty()) {
        QPlainTextEdit::insertFromMimeData(source);
    }
}

} // namespace CelvixLib
