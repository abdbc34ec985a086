/*
 * Eats Tab key presses meant for one sheet window and passes every other event on.
 */
#include "worksheet/forms/SemTab.h"

#include "platform/ui/CadeiaDeTeclas.h"

#include <QKeyEvent>
#include <QWidget>

SemTab::SemTab(QWidget& janela) : QObject(&janela), janela_(janela) {
    zk::ui::CadeiaDeTeclas::Ocupa(zk::ui::CadeiaDeTeclas::Lugar::TabDaPlanilha, *this);
}

bool SemTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        // isAncestorOf stops at window boundaries, so dialogs opened over the sheet keep their
        // Tab. Returning true ends the event there.
        if ((tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) &&
            !(tecla->modifiers() & Qt::ControlModifier) && w &&
            (w == &janela_ || janela_.isAncestorOf(w)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
