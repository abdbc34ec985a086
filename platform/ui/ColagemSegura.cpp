#include "platform/ui/ColagemSegura.h"

#include "platform/ui/ValidadorUmaLinha.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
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

// The buffer a key taken for Paste reads, by the boxes' own rule: Ctrl+Shift+Insert (exactly
// those modifiers) the selection, where the display has one; every other binding the clipboard.
QClipboard::Mode BufferDaTecla(const QKeyEvent& tecla) {
    const bool selecao = tecla.key() == Qt::Key_Insert &&
                         tecla.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                         QGuiApplication::clipboard()->supportsSelection();
    return selecao ? QClipboard::Selection : QClipboard::Clipboard;
}

void Cola(QWidget* caixa) {
    if (auto* simples = qobject_cast<QPlainTextEdit*>(caixa))
        simples->paste();
    else if (auto* rica = qobject_cast<QTextEdit*>(caixa))
        rica->paste();
}

// A box's own context menu enables its paste as it opens, from the clipboard of that moment;
// the clipboard can empty while the menu is open (its owner quits). The paste then checks
// again when chosen.
void GuardaColarDoMenu(QMenu* menu) {
    QWidget* caixa = menu->parentWidget();
    // The boxes give their viewport as the menu's parent.
    if (caixa && !CaixaDeTexto(caixa))
        caixa = caixa->parentWidget();
    if (!caixa || !CaixaDeTexto(caixa))
        return;
    for (QAction* acao : menu->actions()) {
        if (acao->objectName() != QLatin1String("edit-paste"))
            continue;
        QObject::disconnect(acao, &QAction::triggered, nullptr, nullptr);
        QObject::connect(acao, &QAction::triggered, caixa, [caixa] {
            if (!NadaParaColar(QClipboard::Clipboard))
                Cola(caixa);
        });
    }
}

} // namespace

bool ColagemSegura::eventFilter(QObject* obj, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        return CaixaDeTexto(obj) && tecla->matches(QKeySequence::Paste) &&
               NadaParaColar(BufferDaTecla(*tecla));
    }
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection of an X display, through the box's viewport.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
               CaixaDeTexto(obj->parent()) && QGuiApplication::clipboard()->supportsSelection() &&
               NadaParaColar(QClipboard::Selection);
    case QEvent::Polish:
        if (auto* menu = qobject_cast<QMenu*>(obj))
            GuardaColarDoMenu(menu);
        else if (auto* linha = qobject_cast<QLineEdit*>(obj); linha && !linha->validator())
            linha->setValidator(new ValidadorUmaLinha(linha));
        return false;
    default:
        return false;
    }
}

} // namespace zk::ui
