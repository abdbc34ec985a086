/*
 * Runs the gtest suite under one QApplication, with the key handling and the installed config
 * folder ready before the first test.
 */
#include "platform/folder/ProgramFolder.h"
#include "platform/ui/TeclasDoPrograma.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin while being built; a platform
    // already set is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The keys reach the widgets as they do in the program.
    const zk::ui::TeclasDoPrograma teclas;
    zk::folder::setInstalledConfigFolder(QStringLiteral(ZK_BUILD_CONFIG_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
