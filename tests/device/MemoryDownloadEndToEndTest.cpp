#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>
#include "NoticeAnswerer.h"

#include "ListPress.h"
#include "MemoryDevice.h"
#include "NoninDump.h"
#include "PtyPair.h"
#include "ScreenPress.h"
#include "SerialTestSupport.h"
#include "UbixDump.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ScreenModeState.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/DownloadGlobals.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/TestDataPage.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

const QString kDownloadIdle = QStringLiteral("ダウンロード");

// Samples whose values tell them apart: SpO2 from `spo2From` through 19 more (kept at 100 or
// below, as a device measures) and the pulse from `pulseFrom` through 99 more (below 200, so the
// window shows it unchanged).
QList<oxisim::DumpSample> countingSamples(int count, int spo2From, int pulseFrom) {
    QList<oxisim::DumpSample> samples;
    for (int i = 0; i < count; ++i) {
        samples.append({spo2From + i % 20, pulseFrom + i % 100});
    }
    return samples;
}

// The download window on COM3 behind a USB serial converter's name, with a simulated oximeter
// whose memory holds the dump, on the virtual clock.
class MemoryDownloadEndToEnd : public testing::Test {
protected:
    MemoryDownloadEndToEnd() = default;
    // The window loads in the given screen mode.
    explicit MemoryDownloadEndToEnd(int screenMode) : m_screenMode((g_Screen_Mode = screenMode)) {}

    void SetUp() override {
        const QString converter = testsupport::pathInProgramFolder("ttyUSB0");
        ASSERT_TRUE(QFile::link(link.devicePath(), converter));
        serialtest::mapPorts({{3, converter}});
        g_Com_Port = 3;
        g_Com_Port_By_Hand = 1;
        g_Dev_Slot = 0;
        g_Dev_Slot_Auto = 0;
        g_Dev_Interval = {};
        g_Port_Error = 0;
        g_Clock_Adjust_Mode = 0;
        g_Clock_Offset_Sign.fill(QString());
        g_Clock_Offset_Sec.fill(0);
        g_Show_Download_Pending = 0;
        g_Dl_List_Quiet = 0;
        g_Data_File_Invalid = 0;
        // Shown as its menu shows it for the walk test, without the wait of its modal showing.
        form.show();
    }

    // Presses "ダウンロード" and waits until the dump is listed.
    void download(const QByteArray& dump, oxisim::MemoryDevice::Trigger trigger) {
        oxisim::MemoryDevice device(link, dump, trigger);
        // Without a pause: on the virtual clock the reception's quiet-line wait passes at once.
        device.setChunks(2048, 0);
        ASSERT_TRUE(testsupport::click(*form.SSCommand10));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return device.dumpSent() && form.SSCommand10->caption() == kDownloadIdle; },
            20000));
        ASSERT_TRUE(form.List1->enabled());
    }

    // The list's rows, one per line, readable in a failure.
    std::string rows() const {
        QStringList list;
        for (int i = 0; i < form.List1->listCount(); ++i) {
            list.append(form.List1->list(i));
        }
        return list.join(QLatin1Char('\n')).toStdString();
    }

    void open(int row) { ASSERT_TRUE(testsupport::openListRow(*form.List1, row)); }

    // The shown series holds exactly these samples, in time order from `start`, behind `lead`
    // samples without a value.
    void expectShown(const QList<oxisim::DumpSample>& samples, const QTime& start, int interval,
                     int lead = 0) {
        ASSERT_EQ(g_Sample_Count, lead + samples.size() - 1);
        for (int i = 0; i < lead; ++i) {
            EXPECT_EQ(g_Sample_Spo2[i], 254);
            EXPECT_EQ(g_Sample_Pulse[i], 254);
        }
        for (int i = 0; i < samples.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(g_Sample_Spo2[lead + i], samples[i].spo2);
            EXPECT_EQ(g_Sample_Pulse[lead + i], samples[i].pulse);
            EXPECT_EQ(g_Sample_Time[lead + i], start.addSecs(i * interval).toString("hh:mm:ss"));
        }
    }

private:
    int m_screenMode = g_Screen_Mode;

protected:
    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    oxisim::PtyPair link;
    Form2& main = serialtest::mainWindow();
    Form12& form = Forms::Form12();
    serialtest::BoxAnswerer boxes;
};

// The download window in a screen mode (0 the scaled screen, 1 the standard one).
class DownloadWindowPlace : public MemoryDownloadEndToEnd, public testing::WithParamInterface<int> {
protected:
    DownloadWindowPlace() : MemoryDownloadEndToEnd(GetParam()) {}
};

}  // namespace

TEST_F(MemoryDownloadEndToEnd, AWristOxMemoryIsListedAndARecordingOpensWithExactlyItsSamples) {
    g_Dev_Maker = QStringLiteral("Nonin");
    g_Dev_Model = QStringLiteral("3150");
    const oxisim::DumpRecording morning{2, QDateTime(QDate(2026, 4, 30), QTime(9, 15, 0)),
                                        countingSamples(900, 80, 60)};
    const oxisim::DumpRecording night{4, QDateTime(QDate(2026, 4, 30), QTime(23, 50, 0)),
                                      countingSamples(451, 78, 70)};
    download(oxisim::wristOxDump({morning, night}), oxisim::MemoryDevice::Trigger::Nonin);

    // 900 samples at 2 s span 1798 s; 451 at 4 s span 1800 s across midnight.
    EXPECT_EQ(rows(),
              "   1  2026/04/30  09:15:00 ～ 09:44:58  00:29:58  2 Sec\n"
              "   2  2026/04/30  23:50:00 ～ 00:20:00  00:30:00  4 Sec");
    EXPECT_EQ(form.Label14->caption().trimmed(), "Wristox");

    open(1);
    expectShown(night.samples, QTime(23, 50, 0), 4);
    EXPECT_EQ(main.Label23[5].caption(), "〔 ダウンロード ・ データ File 〕");
    EXPECT_EQ(main.testData().Combo3->text(), "2026/04/30");
    EXPECT_EQ(main.testData().Combo2->text(), "23:50:00");
    EXPECT_EQ(main.testData().Label24[2].caption(), "00:20:00");

    open(0);
    expectShown(morning.samples, QTime(9, 15, 0), 2);
}

TEST_F(MemoryDownloadEndToEnd, AModel2500MemoryIsListedAndARecordingOpensWithExactlyItsSamples) {
    g_Dev_Maker = QStringLiteral("Nonin");
    g_Dev_Model = QStringLiteral("2500");
    const oxisim::DumpRecording first{4, QDateTime(QDate(2026, 4, 28), QTime(14, 0, 0)),
                                      countingSamples(301, 76, 75)};
    const oxisim::DumpRecording second{4, QDateTime(QDate(2026, 4, 29), QTime(8, 30, 20)),
                                       countingSamples(150, 82, 66)};
    download(oxisim::model2500Dump({first, second}), oxisim::MemoryDevice::Trigger::Nonin);

    // 301 samples at 4 s span 20 minutes. The memory's last recording is timed back from its
    // end: 150 samples from 08:30:20 span 149 x 4 s = 09:56, to 08:40:16.
    EXPECT_EQ(rows(),
              "   1  2026/04/28  14:00:00 ～ 14:20:00  00:20:00  4 Sec\n"
              "   2  2026/04/29  08:30:20 ～ 08:40:16  00:09:56  4 Sec");
    EXPECT_EQ(form.Label14->caption().trimmed(), "2500");

    open(1);
    expectShown(second.samples, QTime(8, 30, 20), 4);
    open(0);
    expectShown(first.samples, QTime(14, 0, 0), 4);
}

TEST_F(MemoryDownloadEndToEnd, AUbixMemoryIsListedNewestFirstAndARecordingOpensWithItsSamples) {
    g_Dev_Maker = QStringLiteral("Ubix");
    g_Dev_Model = QStringLiteral("UB-1");
    const QList<oxisim::DumpSample> older = countingSamples(600, 80, 60);
    const QList<oxisim::DumpSample> newer = countingSamples(120, 79, 90);
    // A Ubix header holds the end of the recording, one interval after its last sample.
    download(oxisim::ubixImage({{0, QDateTime(QDate(2026, 4, 29), QTime(10, 20, 0)), older},
                                {1, QDateTime(QDate(2026, 4, 30), QTime(7, 0, 0)), newer}}),
             oxisim::MemoryDevice::Trigger::Ubix);

    EXPECT_EQ(rows(),
              "   1  2026/04/30  06:48:00 ～ 07:00:00  00:12:00  6 Sec\n"
              "   2  2026/04/29  10:00:00 ～ 10:20:00  00:20:00  2 Sec");

    open(1);
    expectShown(older, QTime(10, 0, 0), 2);
    open(0);
    expectShown(newer, QTime(6, 48, 0), 6);
}

// A Ubix download after a WristOx one in the same window names no WristOx beside "データ連結",
// and the device a save stores is no longer the WristOx.
TEST_F(MemoryDownloadEndToEnd, AUbixDownloadAfterAWristOxOneNamesNoWristOx) {
    g_Dev_Maker = QStringLiteral("Nonin");
    g_Dev_Model = QStringLiteral("3150");
    download(oxisim::wristOxDump({{2, QDateTime(QDate(2026, 4, 30), QTime(9, 15, 0)),
                                   countingSamples(900, 80, 60)}}),
             oxisim::MemoryDevice::Trigger::Nonin);
    ASSERT_EQ(form.Label14->caption().trimmed(), "Wristox");

    g_Dev_Maker = QStringLiteral("Ubix");
    g_Dev_Model = QStringLiteral("UB-1");
    download(oxisim::ubixImage({{0, QDateTime(QDate(2026, 4, 29), QTime(10, 20, 0)),
                                 countingSamples(600, 80, 60)}}),
             oxisim::MemoryDevice::Trigger::Ubix);
    ASSERT_EQ(rows(), "   1  2026/04/29  10:00:00 ～ 10:20:00  00:20:00  2 Sec");
    EXPECT_TRUE(form.Label14->caption().trimmed().isEmpty())
        << form.Label14->caption().toStdString();
    open(0);
    EXPECT_NE(g_Download_Model.trimmed(), "Wristox");
    EXPECT_NE(main.testData().Label14->caption().trimmed(), "Wristox");
}

// A download after a test whose reference distance and achievement the test-data page showed:
// the downloaded recording comes with neither, as it comes with no walking distance.
TEST_F(MemoryDownloadEndToEnd, ADownloadShowsNoReferenceDistanceOfTheTestBefore) {
    g_Dev_Maker = QStringLiteral("Nonin");
    g_Dev_Model = QStringLiteral("3150");
    // As the test shown before left the page.
    main.testData().Text9[3].setText(QStringLiteral("250"));
    main.testData().Label40[2].setCaption(QStringLiteral("607.0±82"));
    main.testData().Label40[3].setCaption(QStringLiteral("41.1"));
    download(oxisim::wristOxDump({{2, QDateTime(QDate(2026, 4, 30), QTime(9, 15, 0)),
                                   countingSamples(900, 80, 60)}}),
             oxisim::MemoryDevice::Trigger::Nonin);
    open(0);
    ASSERT_EQ(g_Sample_Count, 899);
    EXPECT_EQ(main.testData().Text9[3].text().toStdString(), "");
    EXPECT_EQ(main.testData().Label40[2].caption().toStdString(), "");
    EXPECT_EQ(main.testData().Label40[3].caption().toStdString(), "");
}

// A downloaded recording saved as it came, without a walk-test graph, counts as unchanged: the
// save asks its one question and writes one pair, and neither the save nor leaving the page for
// the history list asks about a change. The fixture's boxes are answered "はい".
TEST_F(MemoryDownloadEndToEnd, ASavedDownloadHasNoUnsavedChange) {
    constexpr int kHistoryTab = 3;
    g_Dev_Maker = QStringLiteral("Nonin");
    g_Dev_Model = QStringLiteral("3150");
    g_Data_Folder = testsupport::programFolder() + QStringLiteral("/data/");
    QDir().mkpath(g_Data_Folder);
    download(oxisim::wristOxDump({{2, QDateTime(QDate(2026, 4, 30), QTime(9, 15, 0)),
                                   countingSamples(900, 80, 60)}}),
             oxisim::MemoryDevice::Trigger::Nonin);
    open(0);
    ASSERT_TRUE(testsupport::click(form.Command1[1]));
    main.show();
    // The test screen is narrower than the main window: the clinician drags it left until the
    // save button is on the screen.
    main.move(-300, 0);
    boxes.shown.clear();
    ASSERT_TRUE(testsupport::click(*main.graph().Command6));
    ASSERT_TRUE(testsupport::click(main.SSPanel10[kHistoryTab]));
    EXPECT_EQ(main.SSTab1->tab(), 2);
    QStringList asked;
    for (const serialtest::ShownBox& box : boxes.shown) {
        asked << box.line0;
    }
    EXPECT_EQ(asked.join(u'|').toStdString(),
              "ダウンロード ・データ File  名前　：　No_1　　を 保存、登録します。　　");
    EXPECT_EQ(QDir(g_Data_Folder).entryList({QStringLiteral("*.KPF")}).size(), 1);
}

// A downloaded 30-minute recording at 2 s (900 samples from 09:15:00), the walk-test graph made
// at 09:22:30 (sample 225) under the 3/6/3 setting: 90 rest samples from 135, the walk to 405,
// the 3-minute recovery the 90 samples 406 to 495. SpO2 90 but 98 at sample 412 (00:14 into the
// recovery) and 100 at sample 502 (03:14, after it): the recovery column shows 98 at 00:14.
TEST_F(MemoryDownloadEndToEnd, AGraphOfATwoSecondRecordingKeepsTheProtocolsRecovery) {
    g_Dev_Maker = QStringLiteral("Nonin");
    g_Dev_Model = QStringLiteral("3150");
    QList<oxisim::DumpSample> samples = countingSamples(900, 80, 60);
    for (oxisim::DumpSample& sample : samples) {
        sample.spo2 = 90;
    }
    samples[412].spo2 = 98;
    samples[502].spo2 = 100;
    download(oxisim::wristOxDump({{2, QDateTime(QDate(2026, 4, 30), QTime(9, 15, 0)), samples}}),
             oxisim::MemoryDevice::Trigger::Nonin);
    open(0);
    ASSERT_EQ(g_Sample_Interval, 2);
    // The test screen is narrower than the main window: the clinician drags it left until the
    // graph-creation frame is on the screen.
    main.show();
    main.move(-300, 0);
    ASSERT_TRUE(testsupport::click(*main.graph().SSCommand11));
    ASSERT_EQ(main.graph().SSCommand11->caption(), "選 択");
    main.graph().Graph_Mouse_Down(225);
    EXPECT_EQ(g_Window_First, 135);
    EXPECT_EQ(g_Window_Samples, 360);
    EXPECT_EQ(g_Post_Rest_Samples, 90);
    EXPECT_EQ(main.Label17[25].caption(), "98");
    EXPECT_EQ(main.Label17[26].caption(), "( 00:14 )");
    EXPECT_EQ(main.Label17[34].caption(), "( 90 - 98 )");
}

// After each recording chosen the window moves to the screen's lower edge with its frame whole
// inside the room the screen leaves to windows. The test screen is narrower than any the scaled
// mode is made for: there the scaled window, wider than the screen, keeps its left edge on it.
TEST_P(DownloadWindowPlace, TheDownloadWindowStaysInsideTheScreenAfterEachChoice) {
    g_Dev_Maker = QStringLiteral("Nonin");
    g_Dev_Model = QStringLiteral("3150");
    download(
        oxisim::wristOxDump(
            {{2, QDateTime(QDate(2026, 4, 29), QTime(9, 0, 0)), countingSamples(300, 80, 60)},
             {4, QDateTime(QDate(2026, 4, 30), QTime(22, 0, 0)), countingSamples(200, 85, 70)}}),
        oxisim::MemoryDevice::Trigger::Nonin);
    const QRect room = form.screen()->availableGeometry();
    for (const int row : {1, 0, 1}) {
        SCOPED_TRACE(row);
        open(row);
        const auto inside = [&] {
            const QRect f = form.frameGeometry();
            return f.top() >= room.top() && f.bottom() <= room.bottom() &&
                   f.left() >= room.left() &&
                   (f.width() > room.width() || f.right() <= room.right());
        };
        // The move comes through the window system's events.
        EXPECT_TRUE(QTest::qWaitFor(inside, 5000));
        const QRect frame = form.frameGeometry();
        const QString place = QStringLiteral("frame %1,%2 %3x%4 in %5,%6 %7x%8")
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(room.x())
                                  .arg(room.y())
                                  .arg(room.width())
                                  .arg(room.height());
        EXPECT_GE(frame.top(), room.top()) << place.toStdString();
        EXPECT_LE(frame.bottom(), room.bottom()) << place.toStdString();
        EXPECT_GE(frame.left(), room.left()) << place.toStdString();
        if (frame.width() <= room.width()) {
            EXPECT_LE(frame.right(), room.right()) << place.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenModes, DownloadWindowPlace, testing::Values(0, 1));
