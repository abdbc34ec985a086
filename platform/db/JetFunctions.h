#pragma once

#include <QStringList>

struct sqlite3;

namespace zk::db {

// Registers the Jet functions (IIf, Mid, Left, Format ...) and the PTBR collation on db.
// Called by Connection::open for every connection. Returns false when SQLite refused one.
bool registerJetFunctions(sqlite3* db);

// Names of the registered Jet functions, from the one table that registers them.
QStringList jetFunctionNames();

// Name of the Portuguese (Brazil) collation, case- and accent-insensitive: ORDER BY x COLLATE PTBR.
inline constexpr const char* kPtBrCollation = "PTBR";

} // namespace zk::db
