#pragma once

#include <QObject>

#include <functional>

class QAbstractItemView;
class QKeyEvent;

// A list the user picks an entry from, worked by keys as by the mouse, as on every desktop list:
// - no entry is current until one is picked, so the arrows, Home, Space or a letter land on an
//   entry and select it, End and Page Down on the last one. (A plain list makes its first entry
//   current, unselected, when it gets the focus: Down then passes over it, Home does nothing,
//   and a list of one entry cannot be answered by its arrows at all.)
// - the keyboard twins of the list's mouse: an entry made current by keys runs what the list's
//   click runs, and Enter on the selected entry what its double click runs (or, in a tree, its
//   click); with none selected, Enter is the window's own (in a dialog it moves on). A held
//   Enter runs it once.
class FiltroEscolhaLista final : public QObject {
    Q_OBJECT
public:
    using Acao = std::function<void()>;

    // Installs a filter owned by the list on it, or gives back the one it has. The actions read
    // the list's current entry themselves.
    static FiltroEscolhaLista* Instalar(QAbstractItemView& lista);
    // An entry made current by keys: what a click on it does.
    FiltroEscolhaLista* AoEscolherPorTecla(Acao acao);
    // Enter on the selected entry: what a double click on it does.
    FiltroEscolhaLista* AoEnter(Acao acao);

    // Enter on the list: runs what it does on its selected entry. False when the list has no
    // such action or no entry is selected. The dialogs' Enter filter, which may see the key
    // first, asks here.
    static bool Enter(QAbstractItemView& lista, const QKeyEvent& tecla);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    explicit FiltroEscolhaLista(QAbstractItemView& lista);
    bool TrataEnter(const QKeyEvent& tecla);
    void NenhumaAtualAoFoco();
    // With no current entry: the first or the last one becomes current and selected.
    bool PrimeiraOuUltima(const QKeyEvent& tecla, bool bUltima);

    QAbstractItemView& m_lista;
    Acao m_escolha;
    Acao m_enter;
    // A key is being handled: the current entry it changes is the keys' choice.
    bool m_bTecla = false;
};
