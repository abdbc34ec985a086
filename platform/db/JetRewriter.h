#pragma once

#include <QString>

namespace zk::db {

// Rewrites the Jet-only forms of a statement into SQLite's dialect, never touching text inside
// quotes: #mm/dd/yyyy hh:mm:ss# dates -> 'yyyy-mm-dd hh:mm:ss', DELETE * FROM -> DELETE FROM,
// & concatenation -> ||, SELECT TOP n ... -> ... LIMIT n, * and ? wildcards inside LIKE
// patterns -> % and _, True/False -> 1/0.
QString rewriteJet(const QString& jetSql);

} // namespace zk::db
