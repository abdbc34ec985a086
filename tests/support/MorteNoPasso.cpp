/*
 * Defines rename and link in the executable itself, so calls that resolve those names dynamically
 * pass through here to the real function and then through Passo. MorreNoPasso sets the counters
 * inside NumFilho's callback, runs the operation there and sorts the resulting wait status into a
 * FimDoFilho.
 */
#include "tests/support/MorteNoPasso.h"

#include "tests/support/ProcessoFilho.h"

#include <csignal>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Set only in the child: the step after which it dies, and the steps made so far.
int gMorreApos = 0;
int gPassos = 0;

void Passo(int rc) {
    // Failed calls and an unarmed process never advance the counter. With gMorreApos at 2, the
    // first success makes 1 and goes on, the second makes 2 and kills.
    if (rc == 0 && gMorreApos > 0 && ++gPassos == gMorreApos)
        ::kill(::getpid(), SIGKILL);
}

template <typename F> F Real(const char* nome) {
    // RTLD_NEXT skips the definitions below; calling them by name would recurse.
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nome));
}

} // namespace

extern "C" int rename(const char* de, const char* para) {
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    const int rc = real(de, para);
    Passo(rc);
    return rc;
}

extern "C" int link(const char* de, const char* para) {
    static const auto real = Real<int (*)(const char*, const char*)>("link");
    const int rc = real(de, para);
    Passo(rc);
    return rc;
}

namespace zk::test {

FimDoFilho MorreNoPasso(int n, const std::function<void()>& passo) {
    const int estado = NumFilho([&](int) {
                           gPassos = 0;
                           gMorreApos = n;
                           passo();
                           return 0;
                       }).estado;
    if (estado == -1)
        return FimDoFilho::Falhou;
    if (WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL)
        return FimDoFilho::Morto;
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? FimDoFilho::Terminou
                                                         : FimDoFilho::Falhou;
}

} // namespace zk::test
