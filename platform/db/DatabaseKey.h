#pragma once

#include <QString>

namespace zk::db {

// The fixed key of every study file, model file and the models database. The built-in default
// may be replaced by the environment setting ZUVKEL_DB_KEY. Never shown or logged.
QString databaseKey();

} // namespace zk::db
