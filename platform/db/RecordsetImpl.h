#pragma once

// Internal to platform/db: the state behind a Recordset, made by Connection::query.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <set>
#include <vector>

struct sqlite3_stmt;

namespace zk::db {

// How a column's values are converted, decided once from its declared type.
enum class ColumnKind { Storage, Bool, Integer, Double, Text, DateTime, Blob };

ColumnKind columnKindOf(const QString& declaredType);

// The recordsets of one connection that still hold a statement; closing the connection ends
// them, as closing an ADO connection closes its recordsets. Shared by the connection and its
// recordsets, so either may go first.
struct OpenRecordsets {
    std::set<void*> open; // Recordset::Impl*, named only by Recordset and Connection
    Connection::ReadErrorHandler onReadError;
};

struct Recordset::Impl {
    // Takes ownership of stmt; firstStep is the result code of its first sqlite3_step.
    Impl(sqlite3_stmt* statement, int firstStep, std::shared_ptr<OpenRecordsets> owner);
    ~Impl();
    void finalize();

    sqlite3_stmt* stmt = nullptr;
    std::shared_ptr<OpenRecordsets> tracker;
    bool atEnd = true;
    QStringList names;
    QStringList declaredTypes;
    std::vector<ColumnKind> kinds;
    QString error;
    QString sql; // the statement as the caller wrote it, for the read-error handler
};

} // namespace zk::db
