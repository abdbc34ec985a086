#pragma once

#include "tests/support/RecordingUiHandler.h"
#include "tests/support/TempProgramFolder.h"

#include <QStringList>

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
    // A study of methodology tipo in the temporary folder, with the given sectors and revisions
    // (all but the last closed), written through the study object and closed again; its
    // company is "Empresa " followed by the file name. Returns its path.
    QString CreateStudy(const QString& fileName, int tipo, const QStringList& sectors = {},
                        int revisions = 1);

    TempProgramFolder folder;
    RecordingUiHandler ui;
};

} // namespace zk::test
