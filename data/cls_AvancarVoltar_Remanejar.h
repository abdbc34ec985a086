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

private:
    qint16 m_iOldRow = 0;
    qint16 m_iNewRow = 0;
};
