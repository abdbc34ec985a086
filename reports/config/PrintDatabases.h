#pragma once

#include "data/cls_Database.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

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

// Runs the statements of one change inside a bracket of its own (a savepoint when the caller
// has a transaction open): committed when they all succeed, rolled back otherwise.
template <class Fn> bool EmTransacao(cls_Database& db, Fn&& passos) {
    if (!db.SetTransation(1))
        return false;
    const bool ok = passos();
    if (ok && db.SetTransation(2))
        return true;
    db.SetTransation(3);
    return false;
}

} // namespace PrintDatabases
