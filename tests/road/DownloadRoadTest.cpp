#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <cmath>

#include "GridPress.h"
#include "MemoryDevice.h"
#include "MemoryDownload.h"
#include "NoninDump.h"
#include "PtyPair.h"
#include "RoadDriver.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "UbixDump.h"
#include "device/Form12.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "shell/Form11.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

constexpr int kNavigatorHistory = 4;
constexpr int kMenuOtherItems = 2;
constexpr int kMenuHistoryDownload = 13;
constexpr int kTabHistory = 3;
constexpr int kGraphDateColumn = 10;

// Samples whose values tell them apart.
QList<oxisim::DumpSample> countingSamples(int count) {
    QList<oxisim::DumpSample> samples;
    for (int i = 0; i < count; ++i) {
        samples.append({88 + i % 10, 60 + i % 40});
    }
    return samples;
}

// One memory format on the road: the oximeter the clinic chose, its memory, the row the
// clinician opens, and the walk test the clinician marks on it (positions in samples: the walk
// start in the whole recording, the rest and the walk stop in the walk-test window).
struct Format {
    QString maker;
    QString model;
    QByteArray memory;
    oxisim::MemoryDevice::Trigger trigger;
    QString listedRow;
    int row;
    QDateTime recordingStart;
    int interval;
    QList<oxisim::DumpSample> samples;
    int walkStart;
    int restFrom;
    int restTo;
    int walkStop;
    // The model the download window names for the recording, where it names one.
    const char* shownModel = nullptr;
};

// A press on the graph at the pixel nearest to sample `p` of the shown span; the sample that
// pixel stands for, as the graph's read-out names it.
int pressGraph(double p) {
    platform::VSDraw& g = *Forms::Form2().graph().VSDraw1;
    const QRect area = g.drawingArea();
    const auto userX = [&](int px) { return (px - area.left()) * g.scaleWidth() / area.width(); };
    int px = area.left() + int(std::lround(p * area.width() / g.scaleWidth()));
    for (const int other : {px - 1, px + 1}) {
        if (std::abs(userX(other) - p) < std::abs(userX(px) - p)) {
            px = other;
        }
    }
    // The press cuts the window and so rescales the graph. The read-out names the whole sample
    // the pointer has reached.
    const int sample = int(std::floor(userX(px)));
    EXPECT_TRUE(testsupport::clickAt(g, QPoint(px, g.height() / 2)));
    return sample;
}

QString walkStartCaption(const QDateTime& at) {
    return at.toString(QStringLiteral("'歩行開始時刻 ：'hh'時'mm'分'ss'秒'"));
}

// What the graph shows of its markers, compared before the save and after the reopening.
struct Marks {
    QString walkStart;
    QString restTime;
    QString restLength;
    QString walkStopText;
    int restCount = 0;
    int restFrom = 0;
    int restTo = 0;
    int walkStop = 0;
    int windowFirst = 0;
    int windowSamples = 0;
    QString model;
};

Marks shownMarks() {
    Form2& f = Forms::Form2();
    return {f.Label50[45].caption(),
            f.testData().Label38[0].caption().trimmed(),
            f.testData().Label38[1].caption().trimmed(),
            f.Label42[1].caption().trimmed(),
            g_Rest_Marker_Count,
            g_Rest_Marker_Start[1],
            g_Rest_Marker_End[1],
            g_Walk_Stop_Sample,
            g_Window_First,
            g_Window_Samples,
            f.testData().Label14->caption().trimmed()};
}

// From a fresh program folder: the start-up, the history list from the navigator, the memory
// download from the menu "ダウンロード", a recording opened, its walk-test graph made with a rest
// and a walk stop, saved, and opened again from the history list.
class DownloadRoad : public testing::Test {
protected:
    void walk(const Format& format) {
        oxisim::PtyPair link;
        testsupport::writeProgramFile("ComPorts.ini",
                                      ("COM3=" + link.devicePath() + "\n").toUtf8());
        platform::VirtualClock& clock =
            road::startProgram(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
        road::chooseOximeter(format.maker, format.model);
        oxisim::MemoryDevice device(link, format.memory, format.trigger);
        device.setChunks(2048, 0);

        Form11& launcher = Forms::Form11();
        road::Driver road(clock);
        Marks made;
        Marks reopened;
        QStringList savedFiles;
        QString graphDateCell;
        int walkStart = 0;
        int restFrom = 0;
        int restTo = 0;
        int walkStop = 0;
        int changeQuestions = 0;
        road.answerYes = [&changeQuestions](const road::Seen& s) {
            if (s.text.contains(QStringLiteral("に変更があります"))) {
                ++changeQuestions;
            }
            return true;
        };
        const auto main = [] { return std::ref(Forms::Form2()); };

        road.then(
            "navigator", [&] { return launcher.Label2->caption() == "4"; },
            [&] { road::press(launcher.SSPanel11[kNavigatorHistory]); });
        road.then(
            "main window", [&] { return Forms::Form2().isModalShown(); }, [] {});
        road.pause(1000);
        road.then("その他項目", [&] { road::press(main().get().SSPanel2[kMenuOtherItems]); });
        road.pause(500);
        road.then("ダウンロード",
                  [&] { road::press(main().get().SSPanel2[kMenuHistoryDownload]); });
        road::downloadAndOpen(road, device, format.row, format.listedRow);
        road.pause(1000);
        road.then("close download", [] { road::press(Forms::Form12().Command1[1]); });
        road.pause(1000);
        road.then("graph source", [&] {
            EXPECT_EQ(g_Sample_Count, format.samples.size() - 1);
            road::press(main().get().graph().Option1[0]);
        });
        road.pause(300);
        road.then("開 始", [&] { road::press(*main().get().graph().SSCommand11); });
        road.pause(500);
        road.then("walk start", [&] { walkStart = pressGraph(format.walkStart); });
        road.pause(500);
        road.then("rest marker", [&] { road::press(*main().get().graph().SSCommand4); });
        road.pause(300);
        road.then("rest from", [&] { restFrom = pressGraph(format.restFrom); });
        road.pause(300);
        road.then("rest to", [&] { restTo = pressGraph(format.restTo); });
        road.pause(300);
        road.then("rest set", [&] { road::press(*main().get().graph().SSCommand4); });
        road.pause(300);
        road.then("walk stop marker", [&] { road::press(*main().get().graph().SSCommand7); });
        road.pause(300);
        road.then("walk stop at", [&] { walkStop = pressGraph(format.walkStop); });
        road.pause(300);
        road.then("walk stop set", [&] { road::press(*main().get().graph().SSCommand7); });
        road.pause(500);
        road.then("save", [&] {
            made = shownMarks();
            road::press(*main().get().graph().Command6);
        });
        road.pause(1000);
        // The clinician presses the history page's button until the page shows: an opening
        // that the save started may still bring the graph page back.
        qint64 historyPressed = -1;
        const auto historyShown = [&] {
            Form2& f = main().get();
            return f.SSTab1->tab() == 2 && f.history().vsFlexGrid2->isVisible() &&
                   f.history().vsFlexGrid2->rows() > 1;
        };
        const auto onHistoryPage = [&] {
            if (historyShown() && historyPressed >= 0) {
                return true;
            }
            if (historyPressed < 0 || clock.monotonicMs() - historyPressed > 2000) {
                if (historyPressed < 0) {
                    savedFiles = QDir(QStringLiteral("data")).entryList({QStringLiteral("*.KPF")});
                }
                historyPressed = clock.monotonicMs();
                road::press(main().get().SSPanel10[kTabHistory]);
            }
            return false;
        };
        road.then("history page", onHistoryPage, [] {});
        road.pause(2000);
        // The list is pressed where it shows: if the page went away meanwhile, the clinician
        // comes back to it first.
        road.then("open the saved test", onHistoryPage, [&] {
            platform::VSFlexGrid& grid = *main().get().history().vsFlexGrid2;
            graphDateCell = grid.textMatrix(1, kGraphDateColumn).trimmed();
            // A double click on the row's graph date opens the test with its graph.
            EXPECT_TRUE(testsupport::openGridRow(grid, 1, kGraphDateColumn));
        });
        road.pause(1000);
        road.then("reopened", [&] { reopened = shownMarks(); });
        ASSERT_TRUE(road.run(60000)) << road.stuckAt().toStdString();

        // What the clinician chose, as the graph's read-out named it.
        EXPECT_NEAR(walkStart, format.walkStart, 1);
        const int pre = 3 * 60 / format.interval;
        EXPECT_EQ(made.walkStart,
                  walkStartCaption(format.recordingStart.addSecs(walkStart * format.interval)));
        EXPECT_EQ(made.windowFirst, walkStart - pre);
        EXPECT_EQ(made.windowSamples, 12 * 60 / format.interval);
        EXPECT_EQ(made.restCount, 1);
        EXPECT_EQ(made.restFrom, made.windowFirst + restFrom);
        EXPECT_EQ(made.restTo, made.windowFirst + restTo);
        EXPECT_EQ(made.walkStop, made.windowFirst + walkStop);
        ASSERT_EQ(savedFiles.size(), 1);
        EXPECT_EQ(changeQuestions, 0) << "a test just saved has no unsaved change";
        ASSERT_EQ(road.seen.size(), 1);
        EXPECT_EQ(road.seen[0].text,
                  QStringLiteral(
                      "ダウンロード ・データ File  名前　：　No_1　　を 保存、登録します。　　|"));
        EXPECT_TRUE(road.systemBoxes().empty());

        EXPECT_EQ(graphDateCell, QStringLiteral("2026/05/01"));
        EXPECT_EQ(reopened.walkStart, made.walkStart);
        EXPECT_EQ(reopened.windowFirst, made.windowFirst);
        EXPECT_EQ(reopened.windowSamples, made.windowSamples);
        EXPECT_EQ(reopened.restCount, 1);
        EXPECT_EQ(reopened.restFrom, made.restFrom);
        EXPECT_EQ(reopened.restTo, made.restTo);
        EXPECT_EQ(reopened.restTime, made.restTime);
        EXPECT_EQ(reopened.restLength, made.restLength);
        EXPECT_EQ(reopened.walkStop, made.walkStop);
        EXPECT_EQ(reopened.walkStopText, made.walkStopText);
        // The main window names the downloaded model before the save, and again once reopened.
        if (format.shownModel != nullptr) {
            EXPECT_EQ(made.model, QString::fromUtf8(format.shownModel));
            EXPECT_EQ(reopened.model, QString::fromUtf8(format.shownModel));
        }
        for (int i = 0; i < made.windowSamples; ++i) {
            const oxisim::DumpSample& sent = format.samples[made.windowFirst + i];
            ASSERT_EQ(g_Sample_Spo2[made.windowFirst + i], sent.spo2) << i;
        }
    }
};

class RoadDownloadWristOx : public DownloadRoad {};
class RoadDownload2500 : public DownloadRoad {};
class RoadDownloadUbix : public DownloadRoad {};

}  // namespace

TEST_F(RoadDownloadWristOx, TheGraphMadeOnADownloadedRecordingComesBackFromTheHistoryList) {
    const QDateTime start(QDate(2026, 4, 30), QTime(9, 0, 0));
    const QList<oxisim::DumpSample> samples = countingSamples(900);
    walk({"Nonin", "3150", oxisim::wristOxDump({{2, start, samples}}),
          oxisim::MemoryDevice::Trigger::Nonin,
          "   1  2026/04/30  09:00:00 ～ 09:29:58  00:29:58  2 Sec", 0, start, 2, samples, 300, 150,
          165, 240, "Wristox"});
}

TEST_F(RoadDownload2500, TheGraphMadeOnADownloadedRecordingComesBackFromTheHistoryList) {
    const QDateTime start(QDate(2026, 4, 28), QTime(14, 0, 0));
    const QList<oxisim::DumpSample> samples = countingSamples(301);
    walk({"Nonin", "2500",
          oxisim::model2500Dump(
              {{4, start, samples},
               {4, QDateTime(QDate(2026, 4, 29), QTime(8, 30, 20)), countingSamples(150)}}),
          oxisim::MemoryDevice::Trigger::Nonin,
          "   1  2026/04/28  14:00:00 ～ 14:20:00  00:20:00  4 Sec", 0, start, 4, samples, 100, 75,
          83, 120, "2500"});
}

TEST_F(RoadDownloadUbix, TheGraphMadeOnADownloadedRecordingComesBackFromTheHistoryList) {
    const QDateTime start(QDate(2026, 4, 29), QTime(10, 0, 0));
    const QList<oxisim::DumpSample> samples = countingSamples(900);
    // A Ubix header holds the end of the recording, one interval after its last sample.
    walk({"Ubix", "UB-1", oxisim::ubixImage({{0, start.addSecs(900 * 2), samples}}),
          oxisim::MemoryDevice::Trigger::Ubix,
          "   1  2026/04/29  10:00:00 ～ 10:30:00  00:30:00  2 Sec", 0, start, 2, samples, 400, 150,
          165, 240});
}

// The clinician closes the main window by its frame while the save still redraws the graph
// (the save pumps the window's events as it draws): the window closes once the save is done,
// and the window made anew lists the saved test and opens it.
TEST(RoadDownloadClose, TheMainWindowClosedDuringTheSaveOpensTheSavedTestAgain) {
    oxisim::PtyPair link;
    testsupport::writeProgramFile("ComPorts.ini", ("COM3=" + link.devicePath() + "\n").toUtf8());
    platform::VirtualClock& clock =
        road::startProgram(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    road::chooseOximeter("Nonin", "3150");
    const QDateTime start(QDate(2026, 4, 30), QTime(9, 0, 0));
    oxisim::MemoryDevice device(link, oxisim::wristOxDump({{2, start, countingSamples(900)}}),
                                oxisim::MemoryDevice::Trigger::Nonin);
    device.setChunks(2048, 0);
    Form11& launcher = Forms::Form11();
    road::Driver road(clock);
    const auto mainShown = [] { return Forms::Form2_Loaded() && Forms::Form2().isModalShown(); };
    const auto launcherIdle = [&launcher] {
        return launcher.isVisible() && launcher.Label2->caption() == "4" &&
               !(Forms::Form2_Loaded() && Forms::Form2().isVisible());
    };

    road.then("navigator", launcherIdle,
              [&] { road::press(launcher.SSPanel11[kNavigatorHistory]); });
    road.then("main window", mainShown, [] {});
    road.pause(1000);
    road.then("その他項目", [] { road::press(Forms::Form2().SSPanel2[kMenuOtherItems]); });
    road.pause(500);
    road.then("ダウンロード", [] { road::press(Forms::Form2().SSPanel2[kMenuHistoryDownload]); });
    road::downloadAndOpen(road, device, 0,
                          "   1  2026/04/30  09:00:00 ～ 09:29:58  00:29:58  2 Sec");
    road.pause(1000);
    road.then("close download", [] { road::press(Forms::Form12().Command1[1]); });
    road.pause(1000);
    road.then("graph source", [] { road::press(Forms::Form2().graph().Option1[0]); });
    road.pause(300);
    road.then("開 始", [] { road::press(*Forms::Form2().graph().SSCommand11); });
    road.pause(500);
    int walkStart = 0;
    road.then("walk start", [&walkStart] { walkStart = pressGraph(300); });
    road.pause(500);
    road.then("save", [] { road::press(*Forms::Form2().graph().Command6); });
    road.then("close main window", [] { Forms::Form2().close(); });
    road.then("main window closed", launcherIdle,
              [&] { road::press(launcher.SSPanel11[kNavigatorHistory]); });
    road.then("main window again", mainShown, [] {});
    road.pause(1000);
    qint64 historyPressed = -1;
    road.then(
        "history page",
        [&] {
            Form2& m = Forms::Form2();
            if (m.SSTab1->tab() == 2 && historyPressed >= 0) {
                return true;
            }
            if (historyPressed < 0 || clock.monotonicMs() - historyPressed > 2000) {
                historyPressed = clock.monotonicMs();
                road::press(m.SSPanel10[kTabHistory]);
            }
            return false;
        },
        [] {});
    road.pause(2000);
    QString graphDateCell;
    road.then("open the saved test", [&] {
        platform::VSFlexGrid& grid = *Forms::Form2().history().vsFlexGrid2;
        graphDateCell = grid.textMatrix(1, kGraphDateColumn).trimmed();
        EXPECT_TRUE(testsupport::openGridRow(grid, 1, kGraphDateColumn));
    });
    road.pause(1000);
    int windowSamples = 0;
    road.then("reopened", [&] { windowSamples = g_Window_Samples; });
    ASSERT_TRUE(road.run(60000)) << road.stuckAt().toStdString();

    const QStringList saved = QDir(QStringLiteral("data")).entryList({QStringLiteral("*.KPF")});
    ASSERT_EQ(saved.size(), 1);
    store::Test_Record record;
    ASSERT_TRUE(store::readTestRecordFile(QStringLiteral("data/") + saved[0], record));
    // The walk start the press chose, at 2 s a sample from 09:00:00.
    EXPECT_EQ(record.Walk_Start_Text.trimmed(), walkStartCaption(start.addSecs(2 * walkStart)));
    EXPECT_EQ(graphDateCell, QStringLiteral("2026/05/01"));
    // The walk-test window: 12 minutes at 2 s a sample.
    EXPECT_EQ(windowSamples, 360);
}
