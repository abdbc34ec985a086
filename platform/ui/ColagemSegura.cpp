#include "platform/ui/ColagemSegura.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zk::ui {

namespace {

bool CaixaDeTexto(const QObject* obj) {
    return qobject_cast<const QPlainTextEdit*>(obj) || qobject_cast<const QTextEdit*>(obj);
}

bool NadaParaColar(QClipboard::Mode modo) {
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData(modo);
    return !dados || dados->formats().isEmpty();
}

} // namespace

bool ColagemSegura::eventFilter(QObject* obj, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return CaixaDeTexto(obj) && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
               NadaParaColar(QClipboard::Clipboard);
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection of an X display, through the box's viewport.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
               CaixaDeTexto(obj->parent()) && QGuiApplication::clipboard()->supportsSelection() &&
               NadaParaColar(QClipboard::Selection);
    default:
        return false;
    }
}

} // namespace zk::ui
