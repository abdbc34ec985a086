#include "platform/ui/MenuPelaLetra.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace zk::ui {

namespace {

// Whether the entry's underlined letter is the key's.
bool TemLetra(const QAction& acao, int tecla) {
    const QKeySequence mnemonico = QKeySequence::mnemonic(acao.text());
    return !mnemonico.isEmpty() && int(mnemonico[0].key()) == tecla;
}

// A letter typed in an open menu.
bool LetraNoMenu(QMenu& menu, const QKeyEvent& tecla) {
    if ((tecla.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) || tecla.text().isEmpty() ||
        !tecla.text().at(0).isLetterOrNumber())
        return false;
    const int letra = tecla.text().at(0).toUpper().unicode();
    QList<QAction*> comLetra, habilitadas;
    for (QAction* acao : menu.actions()) {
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
        menu.setActiveAction(habilitadas.first());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(&menu, &enter);
    } else if (!habilitadas.isEmpty()) {
        const int atual = habilitadas.indexOf(menu.activeAction());
        menu.setActiveAction(habilitadas.at((atual + 1) % habilitadas.size()));
    }
    return true;
}

// Alt with a letter that two menus of the bar carry ("&Utilidades" and "Aj&uda"). The bar gave
// them in turn by the previous press, so Alt+U opened one or the other; it opens the first now,
// and the next one while the first is open.
bool AltNaBarra(QMenuBar& barra, const QShortcutEvent& atalho) {
    const QKeyCombination tecla = atalho.key()[0];
    if (!atalho.isAmbiguous() || tecla.keyboardModifiers() != Qt::AltModifier)
        return false;
    QList<QAction*> menus;
    for (QAction* acao : barra.actions())
        if (acao->isVisible() && acao->isEnabled() && TemLetra(*acao, int(tecla.key())))
            menus << acao;
    if (menus.size() < 2)
        return false;
    QAction* menu = menus.at((menus.indexOf(barra.activeAction()) + 1) % menus.size());
    barra.setActiveAction(menu);
    // Its first entry chosen, as the bar's own Alt+letter does.
    if (QMenu* aberto = menu->menu())
        for (QAction* acao : aberto->actions())
            if (!acao->isSeparator() && acao->isVisible() && acao->isEnabled()) {
                aberto->setActiveAction(acao);
                break;
            }
    return true;
}

} // namespace

bool MenuPelaLetra::eventFilter(QObject* obj, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* menu = qobject_cast<QMenu*>(obj);
        return menu && LetraNoMenu(*menu, static_cast<const QKeyEvent&>(*event));
    }
    if (event->type() == QEvent::Shortcut) {
        auto* barra = qobject_cast<QMenuBar*>(obj);
        return barra && AltNaBarra(*barra, static_cast<const QShortcutEvent&>(*event));
    }
    return false;
}

} // namespace zk::ui
