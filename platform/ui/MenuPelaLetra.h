#pragma once

#include <QObject>

namespace zk::ui {

// Installed on the application: in an open menu a letter chooses among the entries that can be
// chosen. Qt counts a disabled entry with the same underlined letter too, so with "Salvar
// Estudo" and "Salvar Estudo como..." disabled, S in Arquivo stopped on the first of them and
// never reached "Sair". A letter that one enabled entry alone carries chooses it, several
// enabled entries take the letter in turn, and an entry that cannot be chosen is passed over.
// Alt with a letter that two menus of a menu bar carry opens the first of them, and the next
// while one is open, whatever the previous Alt+letter opened.
class MenuPelaLetra : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
};

} // namespace zk::ui
