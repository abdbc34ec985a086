// The child processes the tests run roads in: forked from a test process that Qt has given
// threads of its own, a child ran its road to the end, or the test failed saying why; it never
// waited forever.
#include "tests/support/ProcessoFilho.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "tests/support/MorteAoFechar.h"
#include "tests/support/MorteNoPasso.h"
#include "tests/support/OutroUsuario.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include <unistd.h>

namespace {

using zk::test::FimDoFilho;

// A drawing as large as a window's: Qt splits it over the workers of its global thread pool.
bool Desenha() {
    QImage imagem(2000, 2000, QImage::Format_ARGB32);
    imagem.fill(Qt::red);
    return imagem.convertToFormat(QImage::Format_RGB16).pixelColor(0, 0) == QColor(Qt::red);
}

qsizetype Threads() {
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// The test process drew just before the fork, so the pool's workers were waiting for more; the
// child drew too, and waited forever for workers that only the parent has.
TEST(ProcessoFilho, ARoadDrawsInTheChildAfterTheTestDrewWithQtsThreadPool) {
    if (const QString motivo = zk::test::SemFilho(); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("arquivo");
    ASSERT_TRUE(QFile(arquivo).open(QIODevice::WriteOnly));
    const struct {
        const char* ajudante;
        std::function<bool()> roda; // true when the road ran to its end in the child
    } casos[] = {
        {"MorreNoPasso",
         [&] {
             return zk::test::MorreNoPasso(1, [&] {
                        if (Desenha())
                            ::rename(QFile::encodeName(arquivo),
                                     QFile::encodeName(arquivo + ".novo"));
                    }) == FimDoFilho::Morto;
         }},
        {"MorreNoFilho",
         [&] {
             return zk::test::MorreNoFilho(".morto", [&] {
                 zk::db::Connection conn;
                 if (Desenha())
                     conn.open(pasta.filePath("base.morto"), zk::db::databaseKey(),
                               zk::db::Connection::OpenMode::Create);
             });
         }},
        {"ComoOutroUsuario",
         [] {
             return zk::test::ComoOutroUsuario([] {
                        return Desenha() ? QStringLiteral("desenhou") : QString();
                    }) == "desenhou";
         }},
        {"NumFilho",
         [] { return zk::test::NumFilho([](int) { return Desenha() ? 0 : 1; }).estado == 0; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ajudante);
        ASSERT_TRUE(Desenha());
        ASSERT_GT(Threads(), 1) << "the pool's workers wait for the next drawing";
        EXPECT_TRUE(c.roda());
    }
}

// Where the child cannot be run soundly, or hangs all the same, the test fails at once and says
// why, rather than wait for its time limit.
TEST(ProcessoFilho, AChildThatCannotBeRunSoundlyOrHangsFailsTheTestSayingWhy) {
    if (const QString motivo = zk::test::SemFilho(); !motivo.isEmpty())
        GTEST_SKIP() << motivo.toStdString();
    std::atomic<bool> solta = false;
    std::thread outra([&] {
        while (!solta)
            ::usleep(1000);
    });
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(zk::test::NumFilho([](int) { return 0; }).estado, -1),
                            "threads besides the test's");
    solta = true;
    outra.join();

    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(zk::test::NumFilho(
                                          [](int) {
                                              ::pause();
                                              return 0;
                                          },
                                          std::chrono::seconds(1))
                                          .estado,
                                      -1),
                            "still running after 1 s and was killed");
}

} // namespace
