#include "methodologies/hazop/forms/ListaEscolha.h"

ListaEscolha::ListaEscolha(QWidget* parent) : QTreeWidget(parent) {}

void ListaEscolha::NenhumaAtual() {
    // Set, even to none, the current entry is no longer chosen by the focus.
    setCurrentItem(nullptr);
    clearSelection();
}

QModelIndex ListaEscolha::moveCursor(CursorAction acao, Qt::KeyboardModifiers mods) {
    // Without a current entry the base list starts every move from the top.
    const int n = topLevelItemCount();
    if (!currentIndex().isValid() && n > 0 && (acao == MoveEnd || acao == MovePageDown))
        return indexFromItem(topLevelItem(n - 1));
    return QTreeWidget::moveCursor(acao, mods);
}
