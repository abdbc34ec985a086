#pragma once

#include "data/cls_AvancarVoltar_Registro.h"

#include <QtGlobal>

// A row was inserted at this position.
class cls_AvancarVoltar_Insercao final : public cls_AvancarVoltar_Registro {
public:
    int Tipo() const override { return 3; }

    void Especificar(qint16 iRow) { m_iRow = iRow; }
    void Resgatar(qint16& iReturnRow) const { iReturnRow = m_iRow; }

private:
    qint16 m_iRow = 0;
};
