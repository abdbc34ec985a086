#include "app/IniciaPrograma.h"
#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"
#include "tests/support/ZuvFixture.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class ProgramStart : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        // A runtime folder of the test's own, so a copy of the program running beside it
        // changes nothing.
        antes = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", antes);
        ZuvFixture::TearDown();
    }
    QTemporaryDir runtime;
    QByteArray antes;
};

// Left to the process's exit, the study and configuration objects closed their databases after
// the application object was gone, which could abort the refused copy.
TEST_F(ProgramStart, ASecondStartIsRefusedAndReleasesTheGlobalObjectsBeforeItEnds) {
    QLockFile primeira(ArquivoTrava());
    ASSERT_TRUE(primeira.tryLock(0));
    gEstudo.reset();
    gModel.reset();
    gZuv.reset();

    EXPECT_EQ(IniciaPrograma(), 1);

    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.lastPrompt(), "O ZUV-KEL já está sendo executado.");
    EXPECT_EQ(ui.messages.last().style, zk::ui::vbCritical | zk::ui::vbOKOnly);
    EXPECT_EQ(ui.messages.last().title, "ZUV - KEL");
    EXPECT_FALSE(gZuv);
    EXPECT_FALSE(gEstudo);
    EXPECT_FALSE(gModel);
    EXPECT_FALSE(gMenu);
}

// Started under ulimit -f, a save that grows the study past the limit must reach the data
// layer as an error (EFBIG) it can report, not end the program with the edits unsaved.
TEST_F(ProgramStart, AWritePastTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    struct sigaction padrao {
    }, antes{};
    padrao.sa_handler = SIG_DFL;
    ::sigaction(SIGXFSZ, &padrao, &antes);
    QLockFile primeira(ArquivoTrava());
    ASSERT_TRUE(primeira.tryLock(0));
    gEstudo.reset();
    gModel.reset();
    gZuv.reset();
    EXPECT_EQ(IniciaPrograma(), 1) << "even a refused start";

    // In a child, so the test itself outlives a fault.
    const QByteArray arquivo = QFile::encodeName(runtime.filePath("grande"));
    const pid_t filho = ::fork();
    ASSERT_NE(filho, -1);
    if (filho == 0) {
        const rlimit limite{4096, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        const int fd = ::open(arquivo.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        static char bloco[8192];
        const ssize_t escritos = ::write(fd, bloco, sizeof bloco);
        const ssize_t alem = ::write(fd, bloco, sizeof bloco);
        ::_exit(escritos == 4096 && alem == -1 && errno == EFBIG ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ::sigaction(SIGXFSZ, &antes, nullptr);
    EXPECT_FALSE(WIFSIGNALED(estado)) << "signal " << WTERMSIG(estado);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
}

} // namespace
