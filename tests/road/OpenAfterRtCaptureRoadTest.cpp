#include <gtest/gtest.h>

#include <QDir>

#include "GridPress.h"
#include "HistoryFolder.h"
#include "RoadDriver.h"
#include "TestFolder.h"
#include "graphs/GraphPanel.h"
#include "live/form5.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "platform/Dora.h"
#include "settings/Form10.h"
#include "shell/Form11.h"
#include "store/SampleFile.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

// Named: the test files of a folder are compiled together, each with its own names.
namespace openafterrt {

constexpr int kNavigatorRtCapture = 1;
constexpr int kNavigatorHistory = 4;
constexpr int kRtOtherItems = 10;
constexpr int kNavigatorParameters = 10;
constexpr int kRtClose = 9;
constexpr int kRtYes = 1;
constexpr int kParametersClose = 0;
constexpr int kParametersSave = 2;
constexpr int kTabHistory = 3;
constexpr int kMainOtherItems = 2;
constexpr int kGraphDateColumn = 10;
// Result cells: the pre-walk rest's SpO2 minimum, the walk's SpO2 minimum and pulse maximum.
constexpr int kRestSpo2Min = 1;
constexpr int kWalkSpo2Min = 5;
constexpr int kWalkPulseMax = 9;

// A 3-6-3 test at 1 s from 10:00:00 whose walk started at 10:05:00 (sample 300), saved with
// its walk-test graph as a graph made on a recording saves it: the window from sample 120 in
// the saved-window fields, the live test's window field left 0. Before the window the patient
// sat at 85 % and 140 bpm; the rest is at 97 % and 70 bpm, the walk at 92 % and 105 bpm with one
// sample late in the walk at 88 % and 125 bpm.
constexpr int kSamples = 900;
constexpr int kWalkStart = 300;
constexpr int kWindowFirst = kWalkStart - 180;
constexpr int kLateDip = 620;

void writeTest(const QString& name, const QString& key, const QString& date) {
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i < kSamples; ++i) {
        store::Sample_Record s;
        const bool walking = i >= kWalkStart + 10 && i < kWalkStart + 350;
        s.Spo2 = qint16(i < kWindowFirst ? 85 : i == kLateDip ? 88 : walking ? 92 : 97);
        s.Pulse = qint16(i < kWindowFirst ? 140 : i == kLateDip ? 125 : walking ? 105 : 70);
        s.Time = platform::dora::Num2Time(36000 + i);
        s.Last_Index = kSamples - 1;
        rows.push_back(s);
    }
    store::Test_Record r;
    r.Patient_Name = name;
    r.Patient_ID = QStringLiteral("77");
    r.Reception_Date = r.Test_Date = r.End_Date = r.Graph_Date = date;
    r.Start_Time = QStringLiteral("10:00:00");
    r.End_Time = rows.back().Time;
    r.Measure_Time = QStringLiteral("00:14:59");
    r.Interval_Sec = 1;
    r.Protocol_Code = QStringLiteral("363");
    r.Pre_Rest_Minutes = QStringLiteral("3");
    r.Walk_Minutes = QStringLiteral("6");
    r.Post_Rest_Minutes = QStringLiteral("3");
    r.Walk_Start_Offset = QStringLiteral("00:03:00");
    r.Graph_Kind = 1;
    r.Walk_Start_Text = QStringLiteral("歩行開始時刻 ：10時05分00秒");
    r.File_Key = store::fileKeyNumber(key);
    r.Sample_Count = kSamples - 1;
    r.Saved_Window_First = kWindowFirst;
    r.Saved_Window_Samples = 720;
    r.Pre_Rest_Samples = 180;
    r.Post_Rest_Samples = 180;
    const QString base = store::testBaseName(name, key);
    const QString folder = QDir::currentPath() + QStringLiteral("/data/");
    QDir().mkpath(folder);
    ASSERT_TRUE(
        store::writeTestPair(store::sampleFilePath(folder, base), store::encodeSampleFile(rows),
                             store::recordFilePath(folder, base), store::encodeTestRecord(r)));
}

// What the graph page shows of the opened test's walk.
struct Shown {
    QString walkStart;
    QString restSpo2Min;
    QString walkSpo2Min;
    QString walkPulseMax;
};

Shown shown() {
    Form2& f = Forms::Form2();
    return {f.Label50[45].caption().trimmed(), f.Label17[kRestSpo2Min].caption().trimmed(),
            f.Label17[kWalkSpo2Min].caption().trimmed(),
            f.Label17[kWalkPulseMax].caption().trimmed()};
}

platform::SSPanel* menuItem(const QString& caption) {
    for (const auto& [i, item] : Forms::Form2().SSPanel2) {
        if (item->isVisible() && item->caption().trimmed() == caption) {
            return item;
        }
    }
    return nullptr;
}

// A test opened after another test, the RT-capture window and a parameter save shows, analyses
// and saves its own walk window, as it does when it is the first thing opened.
TEST(RoadOpenAfterRtCapture, TheOpenedTestKeepsItsWalkWindow) {
    writeTest(QStringLiteral("First"), QStringLiteral("20260401100000"),
              QStringLiteral("2026/04/01"));
    writeTest(QStringLiteral("Second"), QStringLiteral("20260402100000"),
              QStringLiteral("2026/04/02"));
    const QString second =
        store::testBaseName(QStringLiteral("Second"), QStringLiteral("20260402100000"));
    platform::VirtualClock& clock =
        road::startProgram(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    Form11& launcher = Forms::Form11();
    road::Driver road(clock);
    const auto main = [] { return std::ref(Forms::Form2()); };
    const auto openByGraph = [&](const QString& base) {
        Form2& f = main();
        const int row = testsupport::historyRow(f, base);
        ASSERT_GT(row, 0) << base.toStdString();
        road::doubleClickCell(*f.history().vsFlexGrid2, row, kGraphDateColumn);
    };
    const auto historyPage = [&](const char* name) {
        road.then(
            name, [&] { return launcher.Label2->caption() == "4"; },
            [&] { road::press(launcher.SSPanel11[kNavigatorHistory]); });
        road.then(
            "main window", [&] { return Forms::Form2().isModalShown(); }, [] {});
        road.pause(1000);
        road.then(
            "history page",
            [&] {
                if (main().get().SSTab1->tab() != 2) {
                    road::press(main().get().SSPanel10[kTabHistory]);
                    return false;
                }
                return true;
            },
            [] {});
        road.pause(500);
    };

    Shown fresh;
    Shown later;
    historyPage("history list");
    road.then("open the second test first", [&] { openByGraph(second); });
    road.pause(2000);
    road.then("seen fresh", [&] { fresh = shown(); });
    road.then("open the first test", [&] { road::press(main().get().SSPanel10[kTabHistory]); });
    road.pause(1000);
    road.then("open the first", [&] {
        openByGraph(store::testBaseName(QStringLiteral("First"), QStringLiteral("20260401100000")));
    });
    road.pause(2000);
    road.then("menu", [&] { road::press(main().get().SSPanel2[kMainOtherItems]); });
    road.pause(500);
    road.then(
        "main menu", [] { return menuItem(QStringLiteral("メインメニュー")) != nullptr; },
        [] { road::press(*menuItem(QStringLiteral("メインメニュー"))); });
    road.then(
        "RT capture", [&] { return !Forms::Form2().isModalShown(); },
        [&] { road::press(launcher.SSPanel11[kNavigatorRtCapture]); });
    road.then(
        "RT window", [] { return Forms::form5_Loaded() && Forms::form5().isModalShown(); }, [] {});
    road.pause(1000);
    road.then("その他項目", [] { road::press(Forms::form5().SSPanel11[kRtOtherItems]); });
    road.pause(300);
    road.then("閉じる", [] { road::press(Forms::form5().SSPanel11[kRtClose]); });
    road.pause(300);
    road.then("は い", [] { road::press(Forms::form5().Command1[kRtYes]); });
    road.then(
        "RT window closed", [] { return !Forms::form5().isModalShown(); }, [] {});
    road.pause(1000);
    // The parameters stored, as a report's preview and the parameter window store them.
    road.then(
        "parameters", [&] { return launcher.Label2->caption() == "4"; },
        [&] { road::press(launcher.SSPanel11[kNavigatorParameters]); });
    road.then(
        "parameter window", [] { return Forms::Form10().isModalShown(); },
        [] { road::pressInView(Forms::Form10().Command1[kParametersSave]); });
    road.pause(500);
    road.then("close parameters",
              [] { road::pressInView(Forms::Form10().Command1[kParametersClose]); });
    road.then(
        "parameters closed", [] { return !Forms::Form10().isModalShown(); }, [] {});
    road.pause(500);
    historyPage("history list again");
    road.then("open the second test again", [&] { openByGraph(second); });
    road.pause(2000);
    road.then("seen later", [&] { later = shown(); });
    road.then("save", [&] { road::press(*main().get().graph().Command6); });
    road.pause(2000);
    ASSERT_TRUE(road.run(60000)) << road.stuckAt().toStdString();

    // The walk started at 10:05:00: the window holds the rest from sample 120, the walk from
    // 300 with its late dip, and nothing of the patient's state before the window.
    const Shown expected{QStringLiteral("歩行開始時刻 ：10時05分00秒"), QStringLiteral("97"),
                         QStringLiteral("88"), QStringLiteral("125")};
    for (const auto& [when, s] : {std::pair{"fresh", &fresh}, {"later", &later}}) {
        EXPECT_EQ(s->walkStart.toStdString(), expected.walkStart.toStdString()) << when;
        EXPECT_EQ(s->restSpo2Min.toStdString(), expected.restSpo2Min.toStdString()) << when;
        EXPECT_EQ(s->walkSpo2Min.toStdString(), expected.walkSpo2Min.toStdString()) << when;
        EXPECT_EQ(s->walkPulseMax.toStdString(), expected.walkPulseMax.toStdString()) << when;
    }
    store::Test_Record saved;
    ASSERT_TRUE(store::readTestRecordFile(
        store::recordFilePath(QDir::currentPath() + QStringLiteral("/data/"), second), saved));
    EXPECT_EQ(saved.Saved_Window_First, kWindowFirst);
    EXPECT_EQ(saved.Saved_Window_Samples, 720);
}

}  // namespace openafterrt
