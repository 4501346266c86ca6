#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "DayRoads.h"
#include "GridPress.h"
#include "HistoryFolder.h"
#include "RoadDriver.h"
#include "StoredWalkTest.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "store/SampleFile.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

// Named: the test files of a folder are compiled together, each with its own names.
namespace recoveryafterpress {

constexpr int kNameColumn = 2;

const QString kShownName = QStringLiteral("Shown");
const QString kShownKey = QStringLiteral("20260401100000");
const QString kPressedName = QStringLiteral("Pressed");
const QString kPressedKey = QStringLiteral("20260402100000");

void writeTest(const QString& name, const QString& key, const QString& date) {
    ASSERT_TRUE(road::writeStoredWalkTest(
        road::storedWalkTest(name, QStringLiteral("31"), key, date), key));
}

// A single press on another test's history row only chooses that row: the recovery time edited
// afterwards on the shown test's graph is stored in the shown test's file, and the pressed
// test's file keeps every byte.
TEST(RoadRecoveryEditAfterRowPress, TheEditGoesIntoTheShownTestsFile) {
    writeTest(kShownName, kShownKey, QStringLiteral("2026/04/01"));
    writeTest(kPressedName, kPressedKey, QStringLiteral("2026/04/02"));
    const QString shown = store::testBaseName(kShownName, kShownKey);
    const QString pressed = store::testBaseName(kPressedName, kPressedKey);
    const QByteArray pressedBefore =
        road::fileBytes(store::recordFilePath(road::dataFolder(), pressed));
    ASSERT_FALSE(pressedBefore.isEmpty());

    platform::VirtualClock& clock =
        road::startProgram(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    road::Driver road(clock);
    road::enterMainWindow(road);
    road::openFromHistory(road, [&] { return testsupport::historyRow(Forms::Form2(), shown); });
    road.then("検査履歴リスト", [] { road::press(Forms::Form2().SSPanel10[road::kTabHistory]); });
    road.then(
        "history page", [] { return Forms::Form2().SSTab1->tab() == 2; }, [] {});
    road.pause(1000);
    road.then("press the other row", [&] {
        Form2& f = Forms::Form2();
        EXPECT_TRUE(testsupport::pressGridRow(*f.history().vsFlexGrid2,
                                              testsupport::historyRow(f, pressed), kNameColumn));
    });
    road.pause(1000);
    bool onSpo2 = false;
    road::editRecoveryOnGraphPage(road, QStringLiteral("130"), onSpo2);
    ASSERT_TRUE(road.run(60000)) << road.stuckAt().toStdString();

    EXPECT_EQ(road::fileBytes(store::recordFilePath(road::dataFolder(), pressed)), pressedBefore);
    EXPECT_EQ(road::storedRecoveryTime(shown, onSpo2).toStdString(), "01分30秒");
}

}  // namespace recoveryafterpress
