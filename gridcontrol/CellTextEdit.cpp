#include "gridcontrol/CellTextEdit.h"

#include "gridcontrol/TextFitting.h"
#include "platform/ui/TextoDigitado.h"

#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

namespace CelvixLib {

namespace {

bool IsRedo(const QKeyEvent& e) {
    const QKeyCombination k = e.keyCombination();
    return k == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           k == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

} // namespace

CellTextEdit::CellTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    // The text wraps in the width the control fits its rows to, the cell's less the box's frame
    // and margins: with the wider margins of its own the box wrapped to more lines than its
    // row was given, and the lines before the caret went out of sight.
    document()->setDocumentMargin(
        std::max(0.0, (TextFitting::kTextBoxMarginPx - 2 * frameWidth()) / 2.0));
}

bool CellTextEdit::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride && IsRedo(*static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QPlainTextEdit::event(e);
}

void CellTextEdit::keyPressEvent(QKeyEvent* e) {
    if (IsRedo(*e)) {
        redo();
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void CellTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source && !source->formats().isEmpty()) {
        QPlainTextEdit::insertFromMimeData(source);
    }
}

QMimeData* CellTextEdit::createMimeDataFromSelection() const {
    auto* dados = new QMimeData;
    dados->setText(zk::ui::TextoSelecionado(textCursor()));
    return dados;
}

} // namespace CelvixLib
