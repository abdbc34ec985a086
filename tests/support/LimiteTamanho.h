#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>

namespace zk::test {

// The process's file-size limit (ulimit -f) lowered, SIGXFSZ ignored as the program's start
// ignores it: a write past the limit then fails with EFBIG.
class LimiteTamanho {
public:
    explicit LimiteTamanho(qint64 bytes) {
        struct sigaction ignora {};
        ignora.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignora, &sinal_);
        ::getrlimit(RLIMIT_FSIZE, &antes_);
        rlimit limite = antes_;
        limite.rlim_cur = rlim_t(bytes);
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0) << std::strerror(errno);
    }
    ~LimiteTamanho() {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        ::sigaction(SIGXFSZ, &sinal_, nullptr);
    }
    LimiteTamanho(const LimiteTamanho&) = delete;
    LimiteTamanho& operator=(const LimiteTamanho&) = delete;

private:
    rlimit antes_{};
    struct sigaction sinal_ {};
};

} // namespace zk::test
