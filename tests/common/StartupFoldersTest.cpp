/*
 * Checks how the program and data folder paths are built from a start folder, and how a missing
 * subfolder is created. The cases that touch the disk work in the test's own program folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "TestFolder.h"
#include "common/StartupFolders.h"

using namespace shell::startup;

TEST(StartupFolders, PathsAreJoinedAsTheyStand) {
    const Paths p = pathsFor("/opt/pedion");
    EXPECT_EQ(p.programFolder, "/opt/pedion/");
    EXPECT_EQ(p.dataFolder, "/opt/pedion/data/");
    // At the root the reported folder already ends with the separator.
    EXPECT_EQ(pathsFor("/").programFolder, "//");
    EXPECT_EQ(pathsFor("/").dataFolder, "//data/");
}

TEST(StartupFolders, AMissingFolderIsMadeAndAPresentOneIsLeftAlone) {
    const QString start = testsupport::programFolder();
    EXPECT_TRUE(ensureFolder(start, "data"));
    EXPECT_TRUE(QFileInfo(start + "/data").isDir());

    // This relative path resolves against the working directory, while the file below is written
    // through the program folder, so both must be the same place.
    QDir().mkdir("data0");
    testsupport::writeProgramFile("data0/keep.txt", "kept");
    EXPECT_TRUE(ensureFolder(start, "data0"));
    EXPECT_EQ(testsupport::readProgramFile("data0/keep.txt"), "kept");
}

TEST(StartupFolders, AFileInTheWayIsNoFolderAndStaysAFile) {
    testsupport::writeProgramFile("data", "not a folder");
    // An entry of the right name is not enough; it must be a directory.
    EXPECT_FALSE(ensureFolder(testsupport::programFolder(), "data"));
    EXPECT_EQ(testsupport::readProgramFile("data"), "not a folder");
}
