#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

class cls_Database;

// The two connections the report configuration works on, and small reads over them.
namespace PrintDatabases {

// The open study's connection; nullptr when no study is open.
cls_Database* Estudo();
// The models database lent by the configuration object; nullptr when none is.
cls_Database* Modelos();

// The first column of the first row; an invalid QVariant for Null, no row or a failed query
// (after the data layer's box).
QVariant PrimeiroValor(cls_Database& db, const QString& sSql, const QVariantList& params = {});

// The text with its leading and trailing spaces removed is empty.
bool EmBranco(const QString& texto);

} // namespace PrintDatabases
