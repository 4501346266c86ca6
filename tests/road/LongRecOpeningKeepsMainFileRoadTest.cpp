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

// A recording opened and left in the long-recording window is that window's own: "保 存" pressed
// afterwards on the main window's still shown test leaves the recording's pair byte for byte and
// that test's record its own.
TEST(RoadLongRecOpening, TheMainWindowsSaveLeavesTheRecordingAlone) {
    ASSERT_TRUE(
        road::writeStoredWalkTest(road::storedWalkTest(kShownName, QStringLiteral("31"), kShownKey,
                                                       QStringLiteral("2026/04/01")),
                                  kShownKey));
    ASSERT_TRUE(
        road::writeStoredWalkTest(road::storedWalkTest(kNightName, QStringLiteral("31"), kNightKey,
                                                       QStringLiteral("2026/04/02")),
                                  kNightKey));
    const QString shown = store::testBaseName(kShownName, kShownKey);
    const QString night = store::testBaseName(kNightName, kNightKey);
    const QByteArray nightRecord =
        road::fileBytes(store::recordFilePath(road::dataFolder(), night));
    const QByteArray nightSamples =
        road::fileBytes(store::sampleFilePath(road::dataFolder(), night));
    ASSERT_FALSE(nightRecord.isEmpty());
    ASSERT_FALSE(nightSamples.isEmpty());

    platform::VirtualClock& clock =
        road::startProgram(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    road::Driver road(clock);
    road::enterMainWindow(road);
    road::openFromHistory(road, [&] { return testsupport::historyRow(Forms::Form2(), shown); });
    road::leaveMainWindow(road);
    road::enterLongRecording(road);
    road::openLongRecRow(road, [&] { return road::longRecRowOf(night); });
    road::leaveLongRecording(road);
    // Back by the launcher's second menu page, whose history entry shows the main window as it was.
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
    road.then("検査データ", [] { road::press(Forms::Form2().SSPanel10[road::kTabTestData]); });
    road.then(
        "save button", [] { return Forms::Form2().testData().Text2[1].isVisible(); },
        [] { road::press(Forms::Form2().testData().Command4[road::kTestDataSave]); });
    road.pause(1000);
    ASSERT_TRUE(road.run(90000)) << road.stuckAt().toStdString();

    EXPECT_EQ(road::fileBytes(store::recordFilePath(road::dataFolder(), night)), nightRecord);
    EXPECT_EQ(road::fileBytes(store::sampleFilePath(road::dataFolder(), night)), nightSamples);
    store::Test_Record stored;
    ASSERT_TRUE(
        store::readTestRecordFile(store::recordFilePath(road::dataFolder(), shown), stored));
    EXPECT_EQ(stored.Patient_Name.trimmed(), kShownName);
    EXPECT_EQ(stored.File_Key, store::fileKeyNumber(kShownKey));
}

}  // namespace longrecopening
