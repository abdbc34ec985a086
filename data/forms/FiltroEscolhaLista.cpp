/*
 * Watches a list's key and focus events and runs the actions set by its owner: one when a key
 * changes the current entry, one for Enter on the selected entry. A key press sets m_bTecla, which
 * the currentChanged handler reads; key release or loss of focus clears it. Enter arrives through
 * the event filter or the static Enter, and both end in TrataEnter. The filter is a child of its
 * list, which is how the static methods find it again.
 */
#include "data/forms/FiltroEscolhaLista.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTreeView>

FiltroEscolhaLista::FiltroEscolhaLista(QAbstractItemView& lista)
    : QObject(&lista), m_lista(lista) {}

// The list needs its model beforehand: the connection is made to the selection model it has at
// this moment. A second call returns the filter already installed, so no action runs twice.
FiltroEscolhaLista* FiltroEscolhaLista::Instalar(QAbstractItemView& lista) {
    if (auto* filtro = lista.findChild<FiltroEscolhaLista*>(QString(), Qt::FindDirectChildrenOnly))
        return filtro;
    auto* filtro = new FiltroEscolhaLista(lista);
    lista.installEventFilter(filtro);
    connect(lista.selectionModel(), &QItemSelectionModel::currentChanged, filtro,
            [filtro](const QModelIndex& atual) {
                // A change made by the mouse or by code while no key is down does not count as a
                // choice.
                if (filtro->m_escolha && filtro->m_bTecla && atual.isValid())
                    filtro->m_escolha();
            });
    return filtro;
}

FiltroEscolhaLista* FiltroEscolhaLista::AoEscolherPorTecla(Acao acao) {
    m_escolha = std::move(acao);
    return this;
}

FiltroEscolhaLista* FiltroEscolhaLista::AoEnter(Acao acao) {
    m_enter = std::move(acao);
    return this;
}

bool FiltroEscolhaLista::Enter(QAbstractItemView& lista, const QKeyEvent& tecla) {
    auto* filtro = lista.findChild<FiltroEscolhaLista*>(QString(), Qt::FindDirectChildrenOnly);
    return filtro && filtro->TrataEnter(tecla);
}

bool FiltroEscolhaLista::TrataEnter(const QKeyEvent& tecla) {
    // Shift, Ctrl and the keypad still count as Enter; Alt and Meta do not.
    if (tecla.modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QModelIndex atual = m_lista.currentIndex();
    // An entry can be current without being selected; Enter is then left to others.
    if (!m_enter || !atual.isValid() || !m_lista.selectionModel()->isSelected(atual))
        return false;
    // Held down, it would insert the entry again and again, or act on the next window.
    if (!tecla.isAutoRepeat())
        m_enter();
    // A repeated press is consumed too, so it goes no further.
    return true;
}

void FiltroEscolhaLista::NenhumaAtualAoFoco() {
    if (m_lista.currentIndex().isValid() || !m_lista.selectionModel())
        return;
    // Set, even to none, the current entry is no longer chosen by the focus; an entry that is
    // selected already becomes the current one.
    const QModelIndexList selecionadas = m_lista.selectionModel()->selectedIndexes();
    m_lista.setCurrentIndex(selecionadas.isEmpty() ? QModelIndex() : selecionadas.first());
}

// Acts only while no entry is current; otherwise it returns false and the list moves by its own
// rules.
bool FiltroEscolhaLista::PrimeiraOuUltima(const QKeyEvent& tecla, bool bUltima) {
    const QAbstractItemModel* modelo = m_lista.model();
    const QModelIndex raiz = m_lista.rootIndex();
    if (m_lista.currentIndex().isValid() || !modelo || modelo->rowCount(raiz) == 0 ||
        (tecla.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QModelIndex entrada = modelo->index(bUltima ? modelo->rowCount(raiz) - 1 : 0, 0, raiz);
    // The last entry shown in a tree may lie deeper: if the last of three top rows is expanded
    // with two children, the second child is taken, and so on down.
    if (const auto* arvore = qobject_cast<const QTreeView*>(&m_lista))
        while (bUltima && arvore->isExpanded(entrada) && modelo->rowCount(entrada) > 0)
            entrada = modelo->index(modelo->rowCount(entrada) - 1, 0, entrada);
    m_lista.setCurrentIndex(entrada);
    m_lista.scrollTo(entrada);
    return true;
}

bool FiltroEscolhaLista::eventFilter(QObject* obj, QEvent* event) {
    if (obj != &m_lista)
        return false;
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
        m_bTecla = false;
        return false;
    case QEvent::FocusIn:
        if (m_lista.selectionMode() != QAbstractItemView::NoSelection)
            NenhumaAtualAoFoco();
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    // An entry's open editor takes its own keys, including those it passes on to the list.
    if (QWidget* foco = QApplication::focusWidget();
        foco && foco != &m_lista && m_lista.isAncestorOf(foco))
        return false;
    // Set before the list handles the key, because the current entry changes during that handling.
    m_bTecla = true;
    const auto& tecla = static_cast<const QKeyEvent&>(*event);
    switch (tecla.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TrataEnter(tecla);
    // Without a current entry the list would start End and Page Down from the top, and Space
    // would select nothing.
    case Qt::Key_End:
    case Qt::Key_PageDown:
        return m_lista.selectionMode() != QAbstractItemView::NoSelection &&
               PrimeiraOuUltima(tecla, true);
    case Qt::Key_Space:
    case Qt::Key_Select:
        return m_lista.selectionMode() != QAbstractItemView::NoSelection &&
               PrimeiraOuUltima(tecla, false);
    default:
        return false;
    }
}
