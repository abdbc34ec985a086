#include "platform/ui/MenuPelaLetra.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

namespace zk::ui {

namespace {

// Whether the entry's underlined letter is letra.
bool TemLetra(const QAction& acao, QChar letra) {
    const QKeySequence mnemonico = QKeySequence::mnemonic(acao.text());
    return !mnemonico.isEmpty() && int(mnemonico[0].key()) == int(letra.toUpper().unicode());
}

} // namespace

bool MenuPelaLetra::eventFilter(QObject* obj, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* menu = qobject_cast<QMenu*>(obj);
    const auto* tecla = static_cast<const QKeyEvent*>(event);
    if (!menu || (tecla->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) ||
        tecla->text().isEmpty() || !tecla->text().at(0).isLetterOrNumber())
        return false;
    const QChar letra = tecla->text().at(0);
    QList<QAction*> comLetra, habilitadas;
    for (QAction* acao : menu->actions()) {
        if (acao->isSeparator() || !acao->isVisible() || !TemLetra(*acao, letra))
            continue;
        comLetra << acao;
        if (acao->isEnabled())
            habilitadas << acao;
    }
    // Without a disabled entry in the way the menu's own choice is the right one.
    if (habilitadas.size() == comLetra.size())
        return false;
    if (habilitadas.size() == 1) {
        // Chosen as Enter chooses it: a command runs, a submenu opens.
        menu->setActiveAction(habilitadas.first());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(menu, &enter);
    } else if (!habilitadas.isEmpty()) {
        const int atual = habilitadas.indexOf(menu->activeAction());
        menu->setActiveAction(habilitadas.at((atual + 1) % habilitadas.size()));
    }
    return true;
}

} // namespace zk::ui
