/*
 * Writes a synthetic 24-hour SpO2 and pulse recording, drives the program's windows from the
 * launcher to a PDF report, and compares what they show with figures worked out here. spo2At and
 * pulseAt are the shared source: writeNightRecording stores their values, while
 * handLongRecStatistics and handThresholdRows compute the expected texts from the same functions.
 * The test queues its steps on a road::Driver, and the steps fill local variables that are
 * compared only after road.run has finished. The parameter file is written before the program
 * starts, the recording after it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "../longrec/Form22ListSupport.h"
#include "LongRecFigures.h"
#include "PdfProbe.h"
#include "RoadDriver.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/OverviewPage.h"
#include "platform/Dora.h"
#include "platform/FileDialog.h"
#include "reports/ActiveReport10.h"
#include "reports/Form14.h"
#include "shell/Form11.h"
#include "store/ParamDefaults.h"
#include "store/ParamFile.h"
#include "store/SampleFile.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

constexpr int kInterval = 4;
// The extra sample closes the span: 86400 / 4 = 21600 intervals need 21601 samples, so sample 0 is
// at 22:00:00 and sample 21600 at 22:00:00 the next day.
constexpr int kSamples = 24 * 3600 / kInterval + 1;

// A run of `count` samples starting at index `from`, all holding `value`.
struct Dip {
    int from;
    int count;
    int value;
};
// The runs do not overlap, and each length is a multiple of the three samples in a counted block.
// At or below 90 lie 60 + 33 + 45 = 138 samples, or 46 blocks; at or below 85 only the last run
// counts, with 15 blocks.
const Dip kDesaturations[] = {{3000, 60, 88}, {9000, 33, 90}, {15000, 45, 84}};
const Dip kPulseRun{12000, 150, 95};

int spo2At(int i) {
    for (const Dip& d : kDesaturations) {
        // The range is half open: the first run covers samples 3000 to 3059, and sample 3060 is
        // back at 96.
        if (i >= d.from && i < d.from + d.count) {
            return d.value;
        }
    }
    return 96;
}

int pulseAt(int i) {
    return i >= kPulseRun.from && i < kPulseRun.from + kPulseRun.count ? kPulseRun.value : 70;
}

void writeNightRecording() {
    const QTime start(22, 0, 0);
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i < kSamples; ++i) {
        store::Sample_Record r;
        r.Spo2 = qint16(spo2At(i));
        r.Pulse = qint16(pulseAt(i));
        // QTime wraps at midnight, so sample 1800, 7200 s after the start, is stamped 00:00:00.
        r.Time = start.addSecs(i * kInterval).toString(QStringLiteral("hh:mm:ss"));
        // Every row carries the same zero-based last index, 21600, not the number of rows.
        // Sample_Count in the record below follows the same convention.
        r.Last_Index = kSamples - 1;
        rows.push_back(r);
    }
    store::Test_Record record;
    record.Patient_Name = QStringLiteral("夜間");
    record.Patient_ID = QStringLiteral("ID-24");
    record.Test_Date = QStringLiteral("2026/04/29");
    // Start and end share the clock time 22:00:00, so only the two dates tell them apart.
    record.End_Date = QStringLiteral("2026/04/30");
    record.Reception_Date = QStringLiteral("2026/04/30");
    record.Start_Time = QStringLiteral("22:00:00");
    record.End_Time = QStringLiteral("22:00:00");
    record.Measure_Time = QStringLiteral("24:00:00");
    record.Interval_Sec = kInterval;
    record.Sample_Count = kSamples - 1;
    record.File_Key = store::fileKeyNumber(QStringLiteral("20260430220000"));
    const QString base = QStringLiteral("夜間-20260430220000");
    ASSERT_TRUE(store::writeTestPair(
        store::sampleFilePath(QStringLiteral("data/"), base), store::encodeSampleFile(rows),
        store::recordFilePath(QStringLiteral("data/"), base), store::encodeTestRecord(record)));
}

// The clinic's references, set in its parameter file: SpO2 at or below 90 % and 85 %, the pulse
// rate at or above 90 bpm, the width of one counted block chosen by the interval (12 s at 4 s).
constexpr int kSpo2Reference1 = 90;
constexpr int kSpo2Reference2 = 85;
// Lies between the resting 70 and the run's 95, so exactly the 150 samples of kPulseRun count.
constexpr int kPulseReference = 90;
// Must stay a whole multiple of kInterval, because handThresholdRows divides the two as integers
// to get the samples in a block: 12 / 4 = 3.
constexpr int kAutomaticWidthSec = 12;

void writeClinicReferences() {
    // Starting from the defaults leaves the parameters not set here at their default values.
    store::Param_Record p = store::defaultParamRecord();
    p.Spo2_Ref_1 = kSpo2Reference1;
    p.Spo2_Ref_2 = kSpo2Reference2;
    p.Pulse_Ref_1 = kPulseReference;
    p.Desat_Width_Auto = 1;
    ASSERT_TRUE(store::writeParamFile(testsupport::pathInProgramFolder(store::kParamFileName), p));
}

// The threshold rows as shown: each reference's caption, time and share of the recording.
QStringList shownThresholdRows() {
    Form22& f = Forms::Form22();
    // Three texts for each reference, in the order caption, time, share. handThresholdRows must
    // return the same order, since the lists are compared entry by entry.
    return {f.overviewPage().Label44[0].caption(),  f.overviewPage().Label44[35].caption(),
            f.overviewPage().Label44[36].caption(), f.overviewPage().Label3[0].caption(),
            f.overviewPage().Label3[1].caption(),   f.overviewPage().Label3[2].caption(),
            f.overviewPage().Label44[5].caption(),  f.overviewPage().Label44[50].caption(),
            f.overviewPage().Label44[51].caption()};
}

// The same rows by hand: whole blocks of kAutomaticWidthSec / kInterval consecutive samples
// beyond the reference, every sample taken, the time under an hour as minutes and seconds, its
// share of the 24 hours.
QStringList handThresholdRows() {
    const auto row = [](const QString& literal, int reference, auto beyond) {
        int run = 0;
        int blocks = 0;
        for (int i = 0; i < kSamples; ++i) {
            run = beyond(i, reference) ? run + 1 : 0;
            // A block counts as soon as it is full, and the run then starts again from zero. A
            // remainder shorter than a block is dropped: 33 samples give 11 blocks, while 35 would
            // give 11 as well.
            if (run == kAutomaticWidthSec / kInterval) {
                ++blocks;
                run = 0;
            }
        }
        const int seconds = blocks * kAutomaticWidthSec;
        // The number is padded to three places after a space, so 90 gives "SpO2 ≦  90" with two
        // spaces.
        return QStringList{literal + QStringLiteral(" %1").arg(reference, 3),
                           QStringLiteral("%1分%2秒")
                               .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                               .arg(seconds % 60, 2, 10, QLatin1Char('0')),
                           QString::number(100.0 * seconds / ((kSamples - 1) * kInterval), 'f', 2) +
                               QStringLiteral(" %")};
    };
    const auto spo2Below = [](int i, int r) { return spo2At(i) <= r; };
    const auto pulseAbove = [](int i, int r) { return pulseAt(i) >= r; };
    return row(QStringLiteral("SpO2 ≦"), kSpo2Reference1, spo2Below) +
           row(QStringLiteral("SpO2 ≦"), kSpo2Reference2, spo2Below) +
           row(QStringLiteral("PR ≧"), kPulseReference, pulseAbove);
}

// The preview's tool with the caption, as its toolbar shows it.
QWidget* previewTool(platform::ReportComponent& report, const QString& caption) {
    // Gives null when there is no toolbar or no action has exactly this caption, so the caller has
    // to check before pressing.
    auto* bar = report.findChild<QToolBar*>();
    if (bar == nullptr) {
        return nullptr;
    }
    for (QAction* action : bar->actions()) {
        if (action->text() == caption) {
            return bar->widgetForAction(action);
        }
    }
    return nullptr;
}

// These are indices into different control arrays, so equal values do not mean the same control.
// kLongRecOtherItems and kMenuGraphReport index SSPanel2, kHourRangeSwitch SSPanel3, kSpo2PrGroup
// Option1, kSpo2PrReport Check4 and kPreview Command5.
constexpr int kLongRecOtherItems = 2;
constexpr int kMenuGraphReport = 9;
constexpr int kHourRangeSwitch = 2;
constexpr int kSpo2PrGroup = 2;
constexpr int kSpo2PrReport = 8;
constexpr int kPreview = 1;

// From a fresh program folder that holds the clinic's references: the start-up, the
// long-recording window from the launcher, a 24-hour recording opened from its list, its
// statistics and threshold rows, the one-hour page, and its SpO2 and pulse-rate report written
// as a PDF from the preview.
TEST(RoadLongRecording, TheStatisticsOfA24HourRecordingStayThroughTheHourlyPageIntoItsReport) {
    writeClinicReferences();
    platform::VirtualClock& clock =
        road::startProgram(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    writeNightRecording();
    const QString pdf = testsupport::pathInProgramFolder(QStringLiteral("night.pdf"));
    platform::FileDialogResponder saveAs(pdf);
    Form11& launcher = Forms::Form11();
    // Looks the window up anew in each step that calls it; std::ref makes the lambda return a
    // reference to the form instead of a copy.
    const auto window = [] { return std::ref(Forms::Form22()); };
    road::Driver road(clock);
    // The queued steps capture these locals by reference, so they must outlive road.run.
    QStringList opened;
    QStringList hourly;
    QStringList openedRows;
    QStringList hourlyRows;
    int pageBefore = -1;
    int pageHourly = -1;
    bool previewShown = false;

    road::longRecordingFromNavigator(road, [&] { return launcher.Label2->caption() == "4"; });
    road.then("open the recording", [&] {
        platform::VSFlexGrid& grid = *window().get().listPage().vsFlexGrid2;
        // Confirms that row 1 is the recording just written before it is opened. A failure here
        // leaves only this lambda, not the test body.
        ASSERT_EQ(grid.textMatrix(1, 2).trimmed(), QStringLiteral("夜間"));
        const QPoint at = testsupport::gridCellCentre(grid, 1, 2);
        testsupport::f22ListInView(*grid.viewport(), at);
        EXPECT_TRUE(road::pointAt(*grid.viewport(), at + QPoint(1, 0)));
        EXPECT_TRUE(testsupport::doubleClickAt(*grid.viewport(), at));
    });
    road.pause(2000);
    road.then("statistics", [&] {
        // The figures and the tab are read before the press, so they describe the page as the
        // recording opened it.
        opened = road::shownLongRecStatistics();
        openedRows = shownThresholdRows();
        pageBefore = window().get().SSTab2->tab();
        road::pressInView(window().get().SSPanel2[kLongRecOtherItems]);
    });
    road.pause(500);
    road.then("グラフ(1時間レンジ)",
              [&] { road::pressInView(window().get().SSPanel3[kHourRangeSwitch]); });
    road.pause(1000);
    road.then("hourly page", [&] {
        pageHourly = window().get().SSTab2->tab();
        hourly = road::shownLongRecStatistics();
        hourlyRows = shownThresholdRows();
    });
    // The clinician presses "その他項目" until the menu shows.
    qint64 menuPressed = -1;
    road.then(
        "menu",
        [&] {
            Form22& f = window().get();
            // Visibility is checked before any press, so a menu already showing is not pressed
            // again.
            if (f.Frame9[5].isVisible()) {
                return true;
            }
            // This wait condition also acts: it presses at once the first time, then again only
            // when more than 1000 ms of the program's clock have passed. After a press at 5000 the
            // next comes at 6001 or later.
            if (menuPressed < 0 || clock.monotonicMs() - menuPressed > 1000) {
                menuPressed = clock.monotonicMs();
                road::pressInView(f.SSPanel2[kLongRecOtherItems]);
            }
            return false;
        },
        [] {});
    road.pause(500);
    road.then("報告書", [&] { road::pressInView(window().get().SSPanel2[kMenuGraphReport]); });
    road.then(
        "report choice", [] { return Forms::Form14_Loaded() && Forms::Form14().isModalShown(); },
        [] {});
    road.pause(500);
    road.then("グループ ３", [] { road::press(Forms::Form14().Option1[kSpo2PrGroup]); });
    road.pause(300);
    road.then("SpO2・PR report", [] { road::press(Forms::Form14().Check4[kSpo2PrReport]); });
    road.pause(300);
    road.then("preview", [] { road::press(Forms::Form14().Command5[kPreview]); });
    road.then(
        "report preview",
        [] { return Forms::ActiveReport10_Loaded() && Forms::ActiveReport10().isModalShown(); },
        [] {});
    road.pause(1000);
    road.then("PDF", [&] {
        // Set before the tool is looked up, so a missing tool is not also reported as a preview
        // that never showed.
        previewShown = true;
        QWidget* tool = previewTool(Forms::ActiveReport10(), QStringLiteral("★ PDFﾌｧｲﾙ"));
        ASSERT_NE(tool, nullptr);
        road::press(*tool);
    });
    road.pause(1000);
    // Stops here if the road got stuck, naming the step, since the lists below would be
    // incomplete.
    ASSERT_TRUE(road.run(60000)) << road.stuckAt().toStdString();

    const QStringList hand =
        road::handLongRecStatistics(spo2At, pulseAt, kSamples, QTime(22, 0, 0), kInterval);
    EXPECT_EQ(opened, hand);
    EXPECT_NE(pageHourly, pageBefore) << "the one-hour page is shown";
    EXPECT_EQ(hourly, hand) << "the one-hour page leaves the statistics as they were";
    ASSERT_TRUE(previewShown);
    EXPECT_TRUE(road.seen.isEmpty());
    // The preview's PDF tool asks, writes the file the clinician names and says it is done.
    ASSERT_EQ(road.systemBoxes().size(), 2u);
    EXPECT_EQ(road.systemBoxes()[0].title, QStringLiteral(" 保存"));
    EXPECT_EQ(road.systemBoxes()[1].title, QStringLiteral("PDFファイル"));
    const QString text = testsupport::pdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "the report is written";
    // Each figure may stand anywhere in the report's text; its place and order are not compared.
    for (const QString& figure : hand) {
        EXPECT_TRUE(text.contains(figure)) << figure.toStdString() << "\n" << text.toStdString();
    }
    const QStringList rows = handThresholdRows();
    EXPECT_EQ(openedRows, rows);
    EXPECT_EQ(hourlyRows, rows) << "the one-hour page leaves the threshold rows as they were";
    // The report prints each row as its reference, its time and its share.
    const int references[] = {kSpo2Reference1, kSpo2Reference2, kPulseReference};
    for (int r = 0; r < 3; ++r) {
        // Entry 3 * r is the row's caption, followed by its time and share. For r = 1 the pattern
        // asks for 85, then 03分00秒, then 0.21 %, with any white space between them. Escaping the
        // share makes its decimal point match only a point.
        const QRegularExpression printed(QStringLiteral("%1：\\s+%2\\s+%3")
                                             .arg(references[r])
                                             .arg(rows[3 * r + 1])
                                             .arg(QRegularExpression::escape(rows[3 * r + 2])));
        EXPECT_TRUE(text.contains(printed)) << printed.pattern().toStdString();
    }
}

}  // namespace
