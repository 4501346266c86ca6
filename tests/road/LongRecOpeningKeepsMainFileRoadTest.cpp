#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "DayLongRecRoads.h"
#include "DayRoads.h"
#include "HistoryFolder.h"
#include "RoadDriver.h"
#include "StoredWalkTest.h"
#include "mainwindow/Form2.h"
#include "shell/Form11.h"
#include "store/TestFileNames.h"
#include "store/TestRecord.h"

// Named: the test files of a folder are compiled together, each with its own names.
namespace longrecopening {

// The first menu page's "歩行テストグラフ作成" turns to the second page.
constexpr int kPageOneToPageTwo = 4;
constexpr int kPageTwoHistory = 0;

const QString kShownName = QStringLiteral("Walked");
const QString kShownKey = QStringLiteral("20260401100000");
const QString kNightName = QStringLiteral("Night");
const QString kNightKey = QStringLiteral("20260402220000");

// Open stored test `shown` in the main window, open recording `night` in the long-recording
// window and leave it, then come back by the launcher's second menu page, whose history entry
// shows the main window as it was.
void returnToShownTest(road::Driver& road, const QString& shown, const QString& night) {
    road::enterMainWindow(road);
    road::openFromHistory(road, [&] { return testsupport::historyRow(Forms::Form2(), shown); });
    road::leaveMainWindow(road);
    road::enterLongRecording(road);
    road::openLongRecRow(road, [night] { return road::longRecRowOf(night); });
    road::leaveLongRecording(road);
    road.then("launcher menu", road::launcherIdle,
              [] { road::press(Forms::Form11().SSPanel11[road::kLauncherToMenu]); });
    road.then(
        "歩行テストグラフ作成",
        [] { return Forms::Form11().SSPanel1[kPageOneToPageTwo].isVisible(); },
        [] { road::press(Forms::Form11().SSPanel1[kPageOneToPageTwo]); });
    road.then(
        "検査履歴 リスト", [] { return Forms::Form11().Label2->caption() == QStringLiteral("2"); },
        [] { road::press(Forms::Form11().SSPanel1[kPageTwoHistory]); });
    road.then(
        "main window", [] { return Forms::Form2().isModalShown(); }, [] {});
    road.pause(1000);
}

struct TwoTests {
    QString shown = store::testBaseName(kShownName, kShownKey);
    QString night = store::testBaseName(kNightName, kNightKey);
    QByteArray nightRecord;
    QByteArray nightSamples;
    qsizetype recordFiles = 0;
};

qsizetype recordFileCount() {
    return QDir(road::dataFolder()).entryList({QStringLiteral("*.KPF")}, QDir::Files).size();
}

TwoTests writeTwoTests() {
    TwoTests t;
    EXPECT_TRUE(
        road::writeStoredWalkTest(road::storedWalkTest(kShownName, QStringLiteral("31"), kShownKey,
                                                       QStringLiteral("2026/04/01")),
                                  kShownKey));
    EXPECT_TRUE(
        road::writeStoredWalkTest(road::storedWalkTest(kNightName, QStringLiteral("31"), kNightKey,
                                                       QStringLiteral("2026/04/02")),
                                  kNightKey));
    t.nightRecord = road::fileBytes(store::recordFilePath(road::dataFolder(), t.night));
    t.nightSamples = road::fileBytes(store::sampleFilePath(road::dataFolder(), t.night));
    EXPECT_FALSE(t.nightRecord.isEmpty());
    EXPECT_FALSE(t.nightSamples.isEmpty());
    t.recordFiles = recordFileCount();
    return t;
}

bool anyNotice(const road::Driver& road, const QString& part) {
    for (const road::Seen& seen : road.seen) {
        if (seen.text.contains(part)) {
            return true;
        }
    }
    for (const platform::MsgBoxRequest& box : road.systemBoxes()) {
        if (box.prompt.contains(part)) {
            return true;
        }
    }
    return false;
}

// A recording opened and left in the long-recording window is that window's own: "保 存" pressed
// afterwards on the main window's still shown test saves that test into its own file, and the
// recording's pair keeps every byte.
TEST(RoadLongRecOpening, TheMainWindowsSaveLeavesTheRecordingAlone) {
    const TwoTests t = writeTwoTests();
    platform::VirtualClock& clock =
        road::startProgram(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    road::Driver road(clock);
    returnToShownTest(road, t.shown, t.night);
    road.then("検査データ", [] { road::press(Forms::Form2().SSPanel10[road::kTabTestData]); });
    road.then(
        "save button", [] { return Forms::Form2().testData().Text2[1].isVisible(); },
        [] { road::press(Forms::Form2().testData().Command4[road::kTestDataSave]); });
    road.pause(1000);
    ASSERT_TRUE(road.run(90000)) << road.stuckAt().toStdString();

    EXPECT_FALSE(anyNotice(road, QStringLiteral("ロードされていません")));
    EXPECT_EQ(road::fileBytes(store::recordFilePath(road::dataFolder(), t.night)), t.nightRecord);
    EXPECT_EQ(road::fileBytes(store::sampleFilePath(road::dataFolder(), t.night)), t.nightSamples);
    store::Test_Record stored;
    ASSERT_TRUE(
        store::readTestRecordFile(store::recordFilePath(road::dataFolder(), t.shown), stored));
    EXPECT_EQ(stored.Patient_Name.trimmed(), kShownName);
    EXPECT_EQ(stored.File_Key, store::fileKeyNumber(kShownKey));
    EXPECT_EQ(recordFileCount(), t.recordFiles);
}

// The recovery time edited on the still shown test's graph after the visit goes into that
// test's file.
TEST(RoadLongRecRecoveryEdit, AfterTheVisitGoesIntoTheShownTest) {
    const TwoTests t = writeTwoTests();
    platform::VirtualClock& clock =
        road::startProgram(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    road::Driver road(clock);
    returnToShownTest(road, t.shown, t.night);
    bool onSpo2 = false;
    road::editRecoveryOnGraphPage(road, QStringLiteral("130"), onSpo2);
    ASSERT_TRUE(road.run(90000)) << road.stuckAt().toStdString();

    EXPECT_EQ(road::fileBytes(store::recordFilePath(road::dataFolder(), t.night)), t.nightRecord);
    EXPECT_EQ(road::storedRecoveryTime(t.shown, onSpo2).toStdString(), "01分30秒");
}

}  // namespace longrecopening
