#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace zk::test {

// Runs fn as a user whom file permissions bind, and returns the text it returns: in this
// process when the tests do not run as root; as root, in a child process that has become the
// unprivileged user "nobody" (what fn changes there stays there). nullopt when the child could
// not become that user or did not finish. The files fn reaches must be reachable by "nobody".
std::optional<QString> ComoOutroUsuario(const std::function<QString()>& fn);

// The unprivileged user's ids that ComoOutroUsuario takes as root.
inline constexpr unsigned kUsuarioSemPrivilegio = 65534;

} // namespace zk::test
