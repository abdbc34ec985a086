#include "worksheet/forms/SemTab.h"

#include "platform/ui/CadeiaDeTeclas.h"

#include <QKeyEvent>
#include <QWidget>

SemTab::SemTab(QWidget& janela) : QObject(&janela), janela_(janela) {
    zk::ui::CadeiaDeTeclas::Ocupa(zk::ui::CadeiaDeTeclas::Lugar::TabDaPlanilha, *this);
}

bool SemTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        auto* w = qobject_cast<QWidget*>(watched);
        if ((tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) && w &&
            (w == &janela_ || janela_.isAncestorOf(w)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
