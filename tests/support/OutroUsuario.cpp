/*
 * Gets the text of a function run without root's exemption from file permissions, by a direct call
 * or, as root, by piping it back as UTF-8 from a forked child that gave up root.
 */
#include "tests/support/OutroUsuario.h"

#include "tests/support/ProcessoFilho.h"

#include <QByteArray>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zk::test {

std::optional<QString> ComoOutroUsuario(const std::function<QString()>& fn) {
    if (::geteuid() != 0)
        return fn();
    const Filho filho = NumFilho([&](int saida) {
        const gid_t grupo = kUsuarioSemPrivilegio;
        // The groups go first and the uid last: once uid 0 is given up, the process may no longer
        // change the others.
        if (::setgroups(1, &grupo) != 0 || ::setgid(grupo) != 0 ||
            ::setuid(kUsuarioSemPrivilegio) != 0 || ::geteuid() == 0)
            return 2;
        const QByteArray texto = fn().toUtf8();
        qsizetype escrito = 0;
        while (escrito < texto.size()) {
            const ssize_t n =
                ::write(saida, texto.constData() + escrito, size_t(texto.size() - escrito));
            if (n <= 0)
                return 3;
            escrito += n;
        }
        return 0;
    });
    if (filho.estado == -1 || !WIFEXITED(filho.estado) || WEXITSTATUS(filho.estado) != 0)
        return std::nullopt;
    return QString::fromUtf8(filho.saida);
}

} // namespace zk::test
