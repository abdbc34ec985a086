/*
 * Exercises a registry kept in a file: keys are created or opened to get a handle, values go
 * through that handle, and whole branches are deleted by path. SetUp points the store at a fresh
 * temporary directory before any call, so no test sees another's keys.
 */
#include "platform/registry/Registry.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace reg = zk::registry;

class CelvixRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The "sub" folder does not exist yet in the new directory.
        reg::setStorePath(dir.filePath(QStringLiteral("sub/registry.ini")));
    }
    QTemporaryDir dir;
};

TEST_F(CelvixRegistry, CreateSetOpenQueryClose) {
    EXPECT_FALSE(reg::openKey(QStringLiteral("Software\\ZUV\\Test")));
    auto key = reg::createKey(QStringLiteral("Software\\ZUV\\Test"));
    ASSERT_TRUE(key);
    // An empty name stands for the key's default value.
    EXPECT_TRUE(reg::setValue(*key, QString(), QStringLiteral("default")));
    EXPECT_TRUE(reg::setValue(*key, QStringLiteral("Path"), QStringLiteral("/a b/c")));
    reg::closeKey(*key);
    // The optional still holds the handle, but once closed it takes no more writes.
    EXPECT_FALSE(reg::setValue(*key, QStringLiteral("x"), QStringLiteral("y")));

    // Paths and names without regard to case; parents exist.
    auto again = reg::openKey(QStringLiteral("software/zuv/TEST"));
    ASSERT_TRUE(again);
    EXPECT_EQ(reg::queryValue(*again, QString()), QStringLiteral("default"));
    EXPECT_EQ(reg::queryValue(*again, QStringLiteral("path")), QStringLiteral("/a b/c"));
    EXPECT_FALSE(reg::queryValue(*again, QStringLiteral("missing")));
    EXPECT_TRUE(reg::keyExists(QStringLiteral("Software\\ZUV")));
}

TEST_F(CelvixRegistry, DeleteRemovesSubKeys) {
    ASSERT_TRUE(reg::createKey(QStringLiteral("A\\B\\C")));
    ASSERT_TRUE(reg::createKey(QStringLiteral("A\\D")));
    // B was never created by itself, only as the parent of C.
    EXPECT_TRUE(reg::deleteKey(QStringLiteral("A\\B")));
    EXPECT_FALSE(reg::keyExists(QStringLiteral("A\\B\\C")));
    EXPECT_TRUE(reg::keyExists(QStringLiteral("A\\D")));
    EXPECT_FALSE(reg::deleteKey(QStringLiteral("A\\B")));
}

} // namespace
