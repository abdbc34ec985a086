#include "platform/ui/MenuDevolveTeclas.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace zk::ui {

namespace {

bool EmMenu(const QWidget* w) {
    return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w->window());
}

} // namespace

MenuDevolveTeclas::MenuDevolveTeclas(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        if (agora && antes && qobject_cast<QMenuBar*>(agora) && !EmMenu(antes))
            origem_ = antes;
    });
}

bool MenuDevolveTeclas::eventFilter(QObject* obj, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Once the bar has done with the event: Esc has closed its menu, a letter opened one.
        if (qobject_cast<QMenuBar*>(obj) && !pendente_) {
            pendente_ = true;
            QTimer::singleShot(0, this, &MenuDevolveTeclas::Confere);
        }
        break;
    default:
        break;
    }
    return false;
}

void MenuDevolveTeclas::Confere() {
    pendente_ = false;
    auto* barra = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    if (!barra || barra->activeAction() || QApplication::activePopupWidget() || !origem_ ||
        origem_->window() != barra->window())
        return;
    // The control itself, or the nearest parent that takes keys when it has gone meanwhile. A
    // grid met on the way takes them itself, into its open editor or onto its cells, as it does
    // for a sheet coming to the front.
    for (QWidget* w = origem_; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->metaObject()->indexOfMethod("takeKeys(Qt::FocusReason)") >= 0) {
            QMetaObject::invokeMethod(w, "takeKeys",
                                      Q_ARG(Qt::FocusReason, Qt::MenuBarFocusReason));
            return;
        }
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::MenuBarFocusReason);
            return;
        }
    }
}

} // namespace zk::ui
