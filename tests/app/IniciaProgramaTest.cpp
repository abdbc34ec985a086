#include "app/IniciaPrograma.h"
#include "data/cls_Estudo.h"
#include "data/cls_Model.h"
#include "platform/ui/MsgBox.h"
#include "shell/JanelasExternas.h"
#include "shell/cls_Zuv.h"
#include "tests/support/ZuvFixture.h"

#include <QLockFile>
#include <QTemporaryDir>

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

} // namespace
