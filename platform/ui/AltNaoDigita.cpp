#include "platform/ui/AltNaoDigita.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace zk::ui {

namespace {

// Whether tecla carries text that Alt keeps from being typed.
bool TextoRetido(const QKeyEvent& tecla) {
    const Qt::KeyboardModifiers mods = tecla.modifiers();
    if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::GroupSwitchModifier)))
        return false;
    // Enter, Backspace, Tab and Esc carry control characters that nothing types.
    const QString texto = tecla.text();
    return !texto.isEmpty() && texto.at(0).isPrint();
}

} // namespace

bool AltNaoDigita::eventFilter(QObject* obj, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !obj->isWidgetType() || qobject_cast<QMenu*>(obj) ||
        qobject_cast<QMenuBar*>(obj))
        return false;
    auto* tecla = static_cast<QKeyEvent*>(event);
    if (!TextoRetido(*tecla))
        return false;
    // The same key without its text, which goes on to the parents by itself when ignored.
    QKeyEvent semTexto(QEvent::KeyPress, tecla->key(), tecla->modifiers(), tecla->nativeScanCode(),
                       tecla->nativeVirtualKey(), tecla->nativeModifiers(), QString(),
                       tecla->isAutoRepeat(), tecla->count(), tecla->device());
    semTexto.setTimestamp(tecla->timestamp());
    QCoreApplication::sendEvent(obj, &semTexto);
    tecla->accept();
    return true;
}

} // namespace zk::ui
