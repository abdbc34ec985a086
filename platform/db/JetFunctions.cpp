#include "platform/db/JetFunctions.h"

#include <sqlite3.h>

namespace zk::db {

bool registerJetFunctions(sqlite3*) { return true; }

QStringList jetFunctionNames() { return {}; }

} // namespace zk::db
