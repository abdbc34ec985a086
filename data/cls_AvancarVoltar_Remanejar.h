#pragma once

#include "data/cls_AvancarVoltar_Registro.h"

#include <QtGlobal>

// A row was moved from one position to another.
class cls_AvancarVoltar_Remanejar final : public cls_AvancarVoltar_Registro {
public:
    int Tipo() const override { return 2; }

    void Especificar(qint16 iOldRow, qint16 iNewRow) {
        m_iOldRow = iOldRow;
        m_iNewRow = iNewRow;
    }
    void Resgatar(qint16& iReturnOldRow, qint16& iReturnNewRow) const {
        iReturnOldRow = m_iOldRow;
        iReturnNewRow = m_iNewRow;
    }
    // The grid rows the item left and took: the numbers alone do not say where a deleted
    // item's row, which has none, stood between them.
    void EspecificarLinhas(qint16 iLinhaOrigem, qint16 iLinhaDestino) {
        m_iLinhaOrigem = iLinhaOrigem;
        m_iLinhaDestino = iLinhaDestino;
    }
    void ResgatarLinhas(qint16& iLinhaOrigem, qint16& iLinhaDestino) const {
        iLinhaOrigem = m_iLinhaOrigem;
        iLinhaDestino = m_iLinhaDestino;
    }

private:
    qint16 m_iOldRow = 0;
    qint16 m_iNewRow = 0;
    qint16 m_iLinhaOrigem = 0;
    qint16 m_iLinhaDestino = 0;
};
