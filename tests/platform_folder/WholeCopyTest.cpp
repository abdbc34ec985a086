// A whole copy replaces its target by the whole copy or not at all: the unfinished copy never
// outlives a failed step, and a target already there stays as it was until the final rename.
#include "platform/folder/WholeCopy.h"
#include "tests/support/DiscoRecusa.h"
#include "tests/support/RegistroDeDisco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <stdexcept>

#include <sys/stat.h>

namespace {

using zk::folder::CopyFailure;
using Step = CopyFailure::Step;

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int ModeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Data larger than one buffer of the copy, so that it is written in several pieces.
QByteArray Data() {
    QByteArray data;
    for (int i = 0; data.size() < 200 * 1024; ++i)
        data += QByteArray::number(i) + ' ';
    return data;
}

class WholeCopy : public ::testing::Test {
protected:
    void SetUp() override {
        source = dir.filePath("origem.zuv");
        target = dir.filePath("destino.zuv");
        partial = dir.filePath(".destino.zuv.partial");
        Put(source, Data());
    }
    // The names in the folder besides the source.
    QStringList Others() const {
        QStringList names =
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        names.removeAll("origem.zuv");
        return names;
    }

    QTemporaryDir dir;
    QString source, target, partial;
};

TEST_F(WholeCopy, PutsTheWholeCopyOnDiskAtTheTargetWithTheModeGiven) {
    const struct {
        mode_t umask;
        int existing; // bits of a file already at the target; -1 for none
        int mode;     // given to the copy
        int expected;
    } cases[] = {
        {022, -1, 0640, 0640}, {022, 0644, 0600, 0600}, {022, -1, -1, 0644}, {077, 0644, -1, 0600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::number(c.mode, 8).toStdString() + " under umask " +
                     QString::number(c.umask, 8).toStdString());
        QFile::remove(target);
        if (c.existing >= 0) {
            Put(target, "anterior");
            ::chmod(QFile::encodeName(target).constData(), mode_t(c.existing));
        }
        // A copy an earlier run left unfinished goes first.
        Put(partial, "sobra");
        const mode_t before = ::umask(c.umask);
        const zk::test::RegistroDeDisco registro;
        const bool copied = zk::folder::copyWhole(source, target, partial, c.mode);
        ::umask(before);

        EXPECT_TRUE(copied);
        EXPECT_EQ(Contents(target), Data());
        EXPECT_EQ(ModeOf(target), c.expected);
        EXPECT_EQ(Others(), QStringList{"destino.zuv"});
        EXPECT_EQ(registro.FaltaNoDisco(target).toStdString(), "");
    }
}

// Up to the rename, a failed step leaves the target as it was (or absent) and no unfinished copy,
// and says which step failed and why.
TEST_F(WholeCopy, AFailedStepRemovesTheUnfinishedCopyAndLeavesTheTargetAsItWas) {
    const QString folder = dir.filePath("pasta");
    QDir().mkpath(folder);
    const struct {
        const char* name;
        QString source;
        QString partial;
        // What the system refuses while the copy runs.
        std::function<std::shared_ptr<void>(zk::test::RegistroDeDisco&)> refuse;
        std::function<bool(const QString&)> accept;
        Step step;
        int error;
    } cases[] = {
        {"a missing source", dir.filePath("nenhum.zuv"), partial, {}, {}, Step::OpenSource, ENOENT},
        {"a folder for a source", folder, partial, {}, {}, Step::OpenSource, EISDIR},
        {"an unfinished copy that cannot be made",
         source,
         dir.filePath("nenhuma/.parcial"),
         {},
         {},
         Step::Create,
         ENOENT},
        {"a write refused past the file-size limit",
         source,
         partial,
         [](zk::test::RegistroDeDisco&) { return zk::test::DiscoRecusas()[0].aplica(64 * 1024); },
         {},
         Step::Write,
         EFBIG},
        {"a copy that accept refuses",
         source,
         partial,
         {},
         [](const QString&) { return false; },
         Step::Accept,
         0},
        {"a rename refused for space",
         source,
         partial,
         [this](zk::test::RegistroDeDisco& registro) {
             registro.RecusaRenomearPara(target, ENOSPC);
             return std::shared_ptr<void>();
         },
         {},
         Step::Rename,
         ENOSPC},
    };
    for (const bool existing : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (existing ? ", over a file" : ", where none stood"));
            QFile::remove(target);
            if (existing)
                Put(target, "anterior");
            CopyFailure failure;
            bool copied = true;
            int error = 0;
            {
                zk::test::RegistroDeDisco registro;
                const auto inForce = c.refuse ? c.refuse(registro) : nullptr;
                copied =
                    zk::folder::copyWhole(c.source, target, c.partial, 0600, &failure, c.accept);
                error = errno;
            }
            EXPECT_FALSE(copied);
            EXPECT_EQ(failure.step, c.step);
            EXPECT_EQ(failure.error, c.error);
            EXPECT_EQ(error, c.error);
            EXPECT_EQ(failure.text.isEmpty(), c.error == 0);
            if (existing)
                EXPECT_EQ(Contents(target), "anterior");
            EXPECT_EQ(Others(),
                      existing ? QStringList({"destino.zuv", "pasta"}) : QStringList{"pasta"});
        }
    }
}

TEST_F(WholeCopy, WhatAcceptThrowsPassesThroughWithTheUnfinishedCopyGone) {
    Put(target, "anterior");
    EXPECT_THROW(
        zk::folder::copyWhole(source, target, partial, 0600, nullptr,
                              [](const QString&) -> bool { throw std::runtime_error("recusada"); }),
        std::runtime_error);
    EXPECT_EQ(Contents(target), "anterior");
    EXPECT_EQ(Others(), QStringList{"destino.zuv"});
}

// A file system whose folders take no sync (VirtualBox's shared folders, some network and FUSE
// mounts) refuses it with EINVAL or EOPNOTSUPP: the copy stands at its name and that is success.
// A disk that fails the sync otherwise (EIO) fails the copy, which has taken the name by then.
TEST_F(WholeCopy, AFolderSyncTheFileSystemDoesNotOfferIsNoFailure) {
    // A whole copy, and a finished copy put in place by itself.
    const std::function<bool(CopyFailure*)> roads[] = {
        [this](CopyFailure* failure) {
            return zk::folder::copyWhole(source, target, partial, 0600, failure);
        },
        [this](CopyFailure* failure) {
            Put(partial, Data());
            return zk::folder::putInPlace(partial, target, failure);
        },
    };
    for (const auto& c : zk::test::kRecusasDePasta) {
        for (int road = 0; road < 2; ++road) {
            SCOPED_TRACE(std::string(c.nome) + (road ? ", put in place" : ", a whole copy"));
            Put(target, "anterior");
            CopyFailure failure;
            bool copied = false;
            {
                zk::test::RegistroDeDisco registro;
                registro.RecusaSincronizarPastas(c.erro);
                copied = roads[road](&failure);
            }
            EXPECT_EQ(copied, c.naoOferecida);
            if (!c.naoOferecida) {
                EXPECT_EQ(failure.step, Step::SyncFolder);
                EXPECT_EQ(failure.error, c.erro);
            }
            EXPECT_EQ(Contents(target), Data());
            EXPECT_EQ(Others(), QStringList{"destino.zuv"});
        }
    }
}

} // namespace
