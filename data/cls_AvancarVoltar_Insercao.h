#pragma once

#include "data/cls_AvancarVoltar_Registro.h"

#include <QList>
#include <QString>

#include <utility>

// A row was inserted at this position.
class cls_AvancarVoltar_Insercao final : public cls_AvancarVoltar_Registro {
public:
    // One cell of the row: its text and its two hidden values.
    struct Celula {
        QString texto, oculto, oculto2;
    };

    int Tipo() const override { return 3; }

    void Especificar(qint16 iRow) { m_iRow = iRow; }
    void Resgatar(qint16& iReturnRow) const { iReturnRow = m_iRow; }

    // What the row held, column by column, when undo took it away: texts written into a new
    // row without a record of their own (a copy of the row above, a pick) come back on redo.
    void GuardarCelulas(QList<Celula> celulas) { m_celulas = std::move(celulas); }
    const QList<Celula>& Celulas() const { return m_celulas; }

private:
    qint16 m_iRow = 0;
    QList<Celula> m_celulas;
};
