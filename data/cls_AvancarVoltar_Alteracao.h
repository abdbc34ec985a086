#pragma once

#include "data/cls_AvancarVoltar_Registro.h"

#include <QString>

// The content of a cell changed from the old to the new text.
class cls_AvancarVoltar_Alteracao final : public cls_AvancarVoltar_Registro {
public:
    int Tipo() const override { return 1; }

    void Especificar(qint16 iRow, qint16 iCol, const QString& sOldValue, const QString& sNewValue) {
        m_iRow = iRow;
        m_iCol = iCol;
        m_sOldValue = sOldValue;
        m_sNewValue = sNewValue;
    }
    void Resgatar(qint16& iReturnRow, qint16& iReturnCol, QString& sReturnOldValue,
                  QString& sReturnNewValue) const {
        iReturnRow = m_iRow;
        iReturnCol = m_iCol;
        sReturnOldValue = m_sOldValue;
        sReturnNewValue = m_sNewValue;
    }
    // The text an undo (bVoltar) or a redo writes into the cell. An undo first keeps the cell's
    // present text as the text its redo writes back, so undo then redo leaves the cell as it
    // was: a later change that was no step of its own (leading or trailing blanks alone, a
    // line break at the end) comes back with the rest.
    QString Texto(bool bVoltar, const QString& sTextoAtual) {
        if (!bVoltar)
            return m_sNewValue;
        m_sNewValue = sTextoAtual;
        return m_sOldValue;
    }

private:
    qint16 m_iRow = 0;
    qint16 m_iCol = 0;
    QString m_sOldValue;
    QString m_sNewValue;
};
