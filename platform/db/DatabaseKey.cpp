#include "platform/db/DatabaseKey.h"

namespace zk::db {

namespace {
// The built-in default of the fixed database password: 20 characters of a-z, 0-9 and '#'.
// This is the only place in the code that holds it.
constexpr char16_t kDefaultKey[] = u"zk7#m2qv9x#p4t8w1r#c";
constexpr const char* kKeyEnvironment = "ZUVKEL_DB_KEY";
} // namespace

QString databaseKey() {
    const QString fromEnvironment = qEnvironmentVariable(kKeyEnvironment);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QString::fromUtf16(kDefaultKey);
}

} // namespace zk::db
