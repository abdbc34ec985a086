#pragma once

#include "reports/config/cls_PrintColunas.h"

#include <QObject>

class QLineEdit;
class QTreeWidget;

// The printed-columns list with its width box, as the worksheet and results editors share it: a
// click, or the keys that reach another entry, copy the entry's width into the box, keys typed
// on the list edit the box, Space ticks the entry, and each change of the box that reads as a
// width (blank gives "0") becomes the current entry's.
class ListaColunasLargura : public QObject {
public:
    // The list ("Coluna", "Tamanho (cm)", check boxes) and the box of at most 5 characters,
    // both children of pai, tied together.
    explicit ListaColunasLargura(QWidget* pai);

    QTreeWidget* lvwColunas;
    QLineEdit* txtTamanho;

    void Preenche(const QList<ColunaImpressa>& colunas);
    QList<ColunaImpressa> Le() const;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void TamanhoAlterado(const QString& sTexto);

    bool m_bBotaoPressionado = false;
};
