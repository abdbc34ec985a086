#include "platform/db/JetRewriter.h"

namespace zk::db {

QString rewriteJet(const QString& jetSql) { return jetSql; }

} // namespace zk::db
