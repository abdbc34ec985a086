#pragma once

#include <QTreeWidget>

// A list the user picks one entry from, without a current entry until one is picked: Home, Down
// or a letter then lands on the first entry and selects it, End and Page Down on the last. (A
// plain list makes its first entry current, unselected, when it gets the focus, so Home there
// selects nothing and Down passes over it.)
class ListaEscolha final : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListaEscolha(QWidget* parent = nullptr);

    // No entry current nor selected: the state the list starts in after it is filled.
    void NenhumaAtual();

protected:
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers mods) override;
};
