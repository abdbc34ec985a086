#pragma once

// Internal to platform/db: the state behind a Recordset, made by Connection::query.

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

#include <vector>

struct sqlite3_stmt;

namespace zk::db {

// How a column's values are converted, decided once from its declared type.
enum class ColumnKind { Storage, Bool, Integer, Double, Text, DateTime, Blob };

ColumnKind columnKindOf(const QString& declaredType);

struct Recordset::Impl {
    // Takes ownership of stmt; firstStep is the result code of its first sqlite3_step.
    Impl(sqlite3_stmt* statement, int firstStep);
    ~Impl();
    void finalize();

    sqlite3_stmt* stmt = nullptr;
    bool atEnd = true;
    QStringList names;
    QStringList declaredTypes;
    std::vector<ColumnKind> kinds;
    QString error;
};

} // namespace zk::db
