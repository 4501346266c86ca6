/*
 * Checks how a save gets its file name: patient name plus the moment of the save, moved on when
 * that name is taken. The old base name is passed through as the file to rename.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "TestFolder.h"
#include "live/RtSaveTarget.h"

namespace {

// A fixed moment, so the expected keys can be written out in full.
const QDateTime kSaveTime(QDate(2024, 1, 15), QTime(10, 30, 0));

TEST(RtSaveTarget, KeyOfTheSaveMovesPastTakenNames) {
    const QString folder = testsupport::programFolder() + "/data/";
    QDir().mkpath(folder);
    live::RtSaveTarget target = live::rtSaveTarget(folder, "ABC", "ABC-20240110090000", kSaveTime);
    EXPECT_EQ(target.baseName, "ABC-20240115103000");
    EXPECT_EQ(target.keyText, "20240115103000");
    EXPECT_EQ(target.renamedFrom, "ABC-20240110090000");

    // Seconds 00 and 01 are both taken, so the key moves on to 02, in keyText as well as in the
    // name.
    testsupport::writeFile(folder + "ABC-20240115103000.KPF", "x");
    testsupport::writeFile(folder + "ABC-20240115103001.KPF", "x");
    target = live::rtSaveTarget(folder, "ABC", QString(), kSaveTime);
    EXPECT_EQ(target.baseName, "ABC-20240115103002");
    EXPECT_EQ(target.keyText, "20240115103002");
    // Another patient's file of that second is no clash.
    EXPECT_EQ(live::rtSaveTarget(folder, "XYZ", QString(), kSaveTime).baseName,
              "XYZ-20240115103000");
}

TEST(RtSaveTarget, TypedNameNeverLeavesTheFolder) {
    const QString folder = testsupport::programFolder() + "/data/";
    // The base name is later joined to a folder path, so separators and ".." in a typed name must
    // not survive in it.
    for (const QString name : {"../../etc/x", "a/b", "..", "a\\b"}) {
        const QString base = live::rtSaveTarget(folder, name, QString(), kSaveTime).baseName;
        EXPECT_FALSE(base.contains(u'/')) << base.toStdString();
        EXPECT_FALSE(base.contains(u'\\')) << base.toStdString();
        EXPECT_FALSE(base.contains("..")) << base.toStdString();
    }
}

}  // namespace
