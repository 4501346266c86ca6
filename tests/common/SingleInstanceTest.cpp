/*
 * Checks that a second running copy is detected through a lock file in the temporary folder, whose
 * name depends on the program folder. One test holds that lock itself to stand in for the other
 * copy.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>

#include "TestFolder.h"
#include "common/SingleInstance.h"

using shell::anotherCopyRunning;
using shell::instanceLockPath;

TEST(SingleInstance, TheLockLiesOutsideTheProgramFolderAndIsNamedForIt) {
    const QString path = instanceLockPath(testsupport::programFolder());
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir::tempPath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("pedion-"));
    QTemporaryDir other;
    EXPECT_NE(instanceLockPath(other.path()), path);
}

TEST(SingleInstance, ACopyFindsItsOwnLockAndNotAnother) {
    EXPECT_FALSE(anotherCopyRunning());
    // The launcher asks again after the splash took the lock.
    EXPECT_FALSE(anotherCopyRunning());
    // Asking must leave no file in the program folder.
    EXPECT_TRUE(QDir(testsupport::programFolder()).isEmpty());
}

TEST(SingleInstance, ALockHeldByAnotherCopyIsFound) {
    QLockFile first(instanceLockPath(testsupport::programFolder()));
    // A timeout of 0 makes the attempt return at once instead of waiting for the lock.
    ASSERT_TRUE(first.tryLock(0));
    EXPECT_TRUE(anotherCopyRunning());
    first.unlock();
    EXPECT_FALSE(anotherCopyRunning());
}
