#pragma once

#include <QStringList>

struct sqlite3;

namespace zk::db {

// Registers the Jet functions (IIf, Mid, Left, Format ...), the PTBR collation, a NOCASE that
// folds every letter (not only A-Z, as Jet compares texts) and a LIKE that ignores case the same
// way and knows Jet's [list] of characters, on db.
// Called by Connection::open for every connection. Returns false when SQLite refused one.
bool registerJetFunctions(sqlite3* db);

// Names of the registered Jet functions, from the one table that registers them.
QStringList jetFunctionNames();

// The name under which SQLite knows a Jet function: the Jet name itself, or another one when
// the Jet name is an SQLite keyword (IsNull). Empty when jetName is no Jet function of ours.
QString jetFunctionSqlName(const QString& jetName);

// Name of the Portuguese (Brazil) collation, case- and accent-insensitive: ORDER BY x COLLATE PTBR.
inline constexpr const char* kPtBrCollation = "PTBR";

} // namespace zk::db
