#pragma once

#include <QString>
#include <QVariant>

// The value helpers as the forms reach them (gModel.Functions).
class cls_Functions {
public:
    // mod_Model::NormalizaNumero.
    QVariant dbNumber(const QVariant& vNumber, int bReturnType, int iDecimals) const;
    // mod_Model::PreencheZeros.
    QString zero(const QString& sWhat, int iLenght, int iPosition) const;
};
