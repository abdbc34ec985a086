#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// The in-place editor of a caption in the wizard's field list. A caption left blank would give
// the study a column without a heading: it is refused, the one before stays, and the wizard's
// own message says so once the editor has closed.
class DelegadoDescricaoCampo : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Becomes the editor of the list's first column.
    static void Instala(QAbstractItemView& lista);

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    explicit DelegadoDescricaoCampo(QObject* pai);
    void MostraRecusa();

    mutable QString falta_;
};
