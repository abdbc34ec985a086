#pragma once

#include "tests/support/RecordingUiHandler.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace zk::test {

// A fresh program folder with freshly built model files, the global objects gModel, gZuv
// (models database open) and gEstudo (no study open; methodology objects and the password
// dialog installed), and the ui handler that records message boxes.
class ZuvFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies a model file of the program folder's config/ to a new study file in the
    // temporary folder and returns its path.
    QString CopyModel(const QString& modelName, const QString& studyName);

    TempProgramFolder folder;
    RecordingUiHandler ui;
};

} // namespace zk::test
