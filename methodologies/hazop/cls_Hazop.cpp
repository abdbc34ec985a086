#include "methodologies/hazop/cls_Hazop.h"

#include "data/mod_Model.h"

QString cls_Hazop::RetornaPkeyTipoCampo(int TipoCampo) const {
    // HAZOP numbers its field types from 1, not from 0 as the other methodologies do.
    if (TipoCampo < 1 || TipoCampo > 15)
        return {};
    return QStringLiteral("esco00") + mod_Model::PreencheZeros(QString::number(TipoCampo), 2, 1);
}
