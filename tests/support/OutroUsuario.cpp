#include "tests/support/OutroUsuario.h"

#include <QByteArray>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zk::test {

std::optional<QString> ComoOutroUsuario(const std::function<QString()>& fn) {
    if (::geteuid() != 0)
        return fn();
    int canal[2];
    if (::pipe(canal) != 0)
        return std::nullopt;
    const pid_t filho = ::fork();
    if (filho < 0) {
        ::close(canal[0]);
        ::close(canal[1]);
        return std::nullopt;
    }
    if (filho == 0) {
        ::close(canal[0]);
        const gid_t grupo = kUsuarioSemPrivilegio;
        if (::setgroups(1, &grupo) != 0 || ::setgid(grupo) != 0 ||
            ::setuid(kUsuarioSemPrivilegio) != 0 || ::geteuid() == 0)
            ::_exit(2);
        const QByteArray texto = fn().toUtf8();
        qsizetype escrito = 0;
        while (escrito < texto.size()) {
            const ssize_t n =
                ::write(canal[1], texto.constData() + escrito, size_t(texto.size() - escrito));
            if (n <= 0)
                ::_exit(3);
            escrito += n;
        }
        // No destructor of the copied process runs: the parent's files and windows stay its own.
        ::_exit(0);
    }
    ::close(canal[1]);
    QByteArray lido;
    char bloco[4096];
    for (ssize_t n; (n = ::read(canal[0], bloco, sizeof bloco)) != 0;) {
        if (n < 0)
            break;
        lido.append(bloco, n);
    }
    ::close(canal[0]);
    int estado = 0;
    if (::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
        return std::nullopt;
    return QString::fromUtf8(lido);
}

} // namespace zk::test
