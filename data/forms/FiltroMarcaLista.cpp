#include "data/forms/FiltroMarcaLista.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionViewItem>

namespace {

// The box of the current entry that the user may change: in the current column, or else the
// first column of the entry that has one.
QModelIndex CaixaDaEntrada(const QAbstractItemView& lista) {
    const QModelIndex atual = lista.currentIndex();
    if (!atual.isValid())
        return {};
    auto marcavel = [](const QModelIndex& i) {
        const Qt::ItemFlags f = i.flags();
        return f.testFlag(Qt::ItemIsUserCheckable) && f.testFlag(Qt::ItemIsEnabled) &&
               i.data(Qt::CheckStateRole).isValid();
    };
    if (marcavel(atual))
        return atual;
    for (int c = 0; c < atual.model()->columnCount(atual.parent()); ++c)
        if (const QModelIndex i = atual.siblingAtColumn(c); marcavel(i))
            return i;
    return {};
}

// The key that ticks: Space, or Select, without Ctrl, Alt or Meta.
bool TeclaMarca(const QEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& tecla = static_cast<const QKeyEvent&>(event);
    return (tecla.key() == Qt::Key_Space || tecla.key() == Qt::Key_Select) &&
           !(tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

FiltroMarcaLista::FiltroMarcaLista(QAbstractItemView& lista) : QObject(&lista), m_lista(lista) {}

void FiltroMarcaLista::Instalar(QAbstractItemView& lista) {
    lista.installEventFilter(new FiltroMarcaLista(lista));
}

bool FiltroMarcaLista::eventFilter(QObject* obj, QEvent* event) {
    if (obj != &m_lista || !TeclaMarca(*event))
        return false;
    // An entry's open editor types its blank, including one it passes on to the list.
    if (QWidget* foco = QApplication::focusWidget();
        foco && foco != &m_lista && m_lista.isAncestorOf(foco))
        return false;
    const QModelIndex caixa = CaixaDaEntrada(m_lista);
    if (!caixa.isValid())
        return false;
    // Held down, the key would flip the box back and forth, and a refusal's message again and
    // again.
    if (static_cast<QKeyEvent*>(event)->isAutoRepeat())
        return true;
    QAbstractItemDelegate* delegado = m_lista.itemDelegateForIndex(caixa);
    if (!delegado)
        return true;
    QStyleOptionViewItem opcao;
    opcao.initFrom(m_lista.viewport());
    opcao.widget = &m_lista;
    opcao.rect = m_lista.visualRect(caixa);
    opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
    delegado->editorEvent(event, m_lista.model(), opcao, caixa);
    return true;
}
