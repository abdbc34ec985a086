#pragma once

#include <QObject>

class QAbstractItemView;

// Space on a list with check boxes, as on every such list of the desktop: it toggles the current
// entry's box from whichever of the entry's columns is current, through the list's delegate as a
// click on the box does, so the list's own handling of a tick (a refusal, what a tick sets off)
// runs once, as for the click. A box the user may not change stays as it is. A key held down
// toggles once. Keys typed into an entry's open editor are the editor's.
class FiltroMarcaLista final : public QObject {
    Q_OBJECT
public:
    // Installs a filter owned by the list on it.
    static void Instalar(QAbstractItemView& lista);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    explicit FiltroMarcaLista(QAbstractItemView& lista);

    QAbstractItemView& m_lista;
};
