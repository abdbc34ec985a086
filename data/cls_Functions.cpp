/*
 * Forwards number normalising and zero filling to mod_Model unchanged, so the forms follow the
 * same rules as other callers.
 */
#include "data/cls_Functions.h"

#include "data/mod_Model.h"

QVariant cls_Functions::dbNumber(const QVariant& vNumber, int bReturnType, int iDecimals) const {
    return mod_Model::NormalizaNumero(vNumber, bReturnType, iDecimals);
}

QString cls_Functions::zero(const QString& sWhat, int iLenght, int iPosition) const {
    return mod_Model::PreencheZeros(sWhat, iLenght, iPosition);
}
