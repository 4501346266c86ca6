/*
 * Drives the merge of an RT capture into a pulse oximeter recording through the real main window,
 * from the press of SSCommand11 to the saved files. The fixture stores and shows a recording,
 * writes a capture file and sets the globals an import would leave; a test then rewrites the
 * capture or those globals to reach another outcome. Boxes open while the press is still running,
 * so their answerers have to exist before the click. The results are read from the marker globals,
 * the window's fields, the button's caption and the files in the data folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTimer>
#include <utility>

#include "GraphCreateSupport.h"
#include "GraphPagePress.h"
#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "StoredPair.h"
#include "analysis/AnalysisGlobals.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form5.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "live/RtLogRecord.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "platform/MsgBox.h"
#include "store/ParamGlobals.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

namespace {

// Base name shared by the capture file, the imported file and the files the save writes.
const QString kMergeRtBase = QStringLiteral("山田-20200501093000");

// Presses はい (1) or the "いいえ" in place of キャンセル (0) on the graph's confirmation,
// keeping its lines.
class MergeConfirmAnswerer {
public:
    // The box is modal inside the click that opens it, so the test's own code cannot answer it; a
    // timer looks for it every 5 ms instead.
    explicit MergeConfirmAnswerer(int answer) {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            // The loaded check comes first, so the form is not asked for while it is not loaded.
            if (Forms::MS_Form5_Loaded() && Forms::MS_Form5().isModalShown()) {
                MS_Form5& box = Forms::MS_Form5();
                // Two captions are added whenever the box is found shown, so a list of exactly two
                // means it was answered once.
                lines << box.Ms_bun[0].caption() << box.Ms_bun[1].caption();
                // Asks whether the button itself is hidden within the box, whatever the state of
                // the windows around it.
                hiddenNo = !box.いいえ->isVisibleTo(&box);
                testsupport::click(answer == 1 ? *box.はい : *box.キャンセル);
            }
        });
        m_timer.start(5);
    }
    QStringList lines;
    bool hiddenNo = false;

private:
    // Declared last and so destroyed first: the handler cannot run once lines is gone.
    QTimer m_timer;
};

// A 3-6-3 walk logged by the RT-capture window on 2020/05/01 from 10:00:30 with 20 s waited for
// the walk, the window assuming 1 s a sample: a rest from RT second 300 to 360 and a stop at
// 500.
live::RtLogValues mergeLog() {
    live::RtLogValues v;
    v.preRestMin = 3;
    v.walkMin = 6;
    v.postRestMin = 3;
    v.intervalSec = 1;
    // The seconds and the texts agree. The walk starts 180 + 20 = 200 s after the rest before it,
    // so RT second 300 plus 20 s of waiting is 120 s into the walk, 00:02:00, and the stop at 500
    // is 320 s in, 00:05:20.
    v.restStartSec[1] = 300;
    v.restEndSec[1] = 360;
    v.restStartText[1] = "00:02:00";
    v.restLengthText[1] = "00:01:00";
    v.stopSec = 500;
    v.stopAfterWalkStart = "00:05:20";
    v.lapText[1] = "01分30秒";
    v.lapText[2] = "01分35秒";
    // With fewer than two laps writeRtLog would save the distance and the remainder as "0", and
    // the sum 300 + 25 checked later would be lost.
    v.lapCount = 3;
    v.walkDistance = "300";
    v.walkRemainder = "25";
    v.borgChest.fill("100");
    // A stored 0.1 is a rating of zero, whereas the 100 and 200 filled in around the real ratings
    // stand for minutes without one.
    v.borgChest[0] = "0.1";
    v.borgChest[30] = "3";
    v.borgLegs.fill("200");
    v.borgLegs[27] = "2.5";
    v.restStartTime = "10:00:30";
    // 10:00:30 plus three minutes of rest and the 20 s of waiting.
    v.walkStartTime = "10:03:50";
    v.waitSec = 20;
    v.elapsedSec = 760;
    v.comment = "息切れ";
    v.o2Flow = "2";
    v.o2Use = 1;
    v.patientName = "山田";
    v.patientId = "0042";
    v.height = "160";
    v.weight = "50";
    v.sex = 1;
    v.birthYear = "1950";
    v.birthMonth = "03";
    v.birthDay = "14";
    v.age = "70";
    v.saveDate = QDate(2020, 5, 1);
    v.keyText = "20200501093000";
    return v;
}

// The main window after the import of the RT-capture patient file and the download of a
// recording of 700 samples at 2 s from 10:00:00 on 2020/05/01, the RT-capture data chosen as the
// graph source and "開 始" showing.
class RtMergeWindow : public testing::Test {
protected:
    void SetUp() override {
        testsupport::restGraphCreation(f);
        // The folder as the program names it, which the save's refresh of the list names again.
        g_Data_Folder += u'/';
        // Constant readings, since the tests look at times and positions and not at the curve. The
        // last sample, number 699, lies at 10:23:18.
        testsupport::writeStoredPair(
            "rec-20200501100000", 700, [](int) { return 96; }, [](int) { return 80; }, 2);
        testsupport::showStoredPairWhole("rec-20200501100000");
        writeCapture(mergeLog());

        // What the import of the patient file leaves behind.
        g_File_Patient_Name = "山田";
        g_File_Key = store::fileKeyNumber("20200501093000");
        g_Test_File = kMergeRtBase;
        g_Import_File = kMergeRtBase;
        g_Import_Test_Date = "2020-05-01";
        g_Import_Patient_Name = "山田";
        g_Import_Key_Text = "20200501093000";
        // These repeat what mergeLog writes to the file. A test that moves the capture to another
        // day or another walk start has to change the matching import global as well as the file.
        g_Walk_Start_Time_Text = "10:03:50";
        g_RT_Stop_After_Walk_Start = "00:05:20";
        g_RT_Stop_Sec = 500;
        f.Label23[5].setCaption(QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕"));
        f.live().SSCommand2->setEnabled(false);
        // The download names no file, as it leaves its recording shown.
        f.Label59[7].setCaption(QString(26, u'*'));

        f.graph().SSCommand11->setCaption(QStringLiteral("開 始"));
        f.graph().SSCommand11->setEnabled(true);
        // A fatal failure in SetUp keeps the test body from running, so no test presses buttons on
        // the wrong page.
        ASSERT_TRUE(testsupport::showGraphPage(f));
        ASSERT_TRUE(testsupport::click(f.graph().Option1[3]));
    }

    // The globals outlive the fixture, and a later test would otherwise find a patient file still
    // imported.
    void TearDown() override {
        g_Import_File.clear();
        g_Import_Test_Date.clear();
        g_Import_Patient_Name.clear();
        g_Import_Key_Text.clear();
        g_Walk_Start_Time_Text.clear();
        g_RT_Stop_After_Walk_Start.clear();
        g_RT_Stop_Sec = 0;
    }

    // Replaces the capture file, so a test can call it again after SetUp. The record starts from
    // zero bytes and not from the file's earlier content. The ASSERT leaves just this function,
    // not the calling test.
    static void writeCapture(const live::RtLogValues& v) {
        store::Test_Record r = store::decodeTestRecord(QByteArray(store::kTestRecordLength, '\0'));
        live::writeRtLog(r, v);
        ASSERT_TRUE(
            store::writeTestRecordFile(store::recordFilePath(g_Data_Folder, kMergeRtBase), r));
    }

    Form2& f = testsupport::startedMainWindow();
};

TEST_F(RtMergeWindow, MergedGraphIsSavedWithItsMarkers) {
    // The import's screen reset leaves no course shown; the run counted its laps on the clinic's.
    for (int i = 0; i < 30; ++i) {
        f.evaluation().Label76[i].setCaption(QString());
    }
    // Sets the lap length the save is expected to store and keeps the earlier one, which is put
    // back once the saved record has been checked.
    const QString keptLapLength = std::exchange(g_Lap_Length, QStringLiteral("100"));
    testsupport::NoticeAnswerer notices;
    testsupport::QuestionAnswerer questions(1);
    platform::MsgBoxResponder boxes(platform::vbYes);
    MergeConfirmAnswerer confirmation(1);
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));

    EXPECT_EQ(confirmation.lines,
              (QStringList{"RT_ｷｬﾌﾟﾁｬの歩行データから歩行テストグラフを自動作成します。 ",
                           "名前：　山田"}));
    EXPECT_TRUE(confirmation.hiddenNo);
    EXPECT_TRUE(notices.lines.isEmpty()) << notices.lines.join('|').toStdString();
    // D = 30 s: the rest covers (300 + 20 + 30) / 2 = 175 to (360 + 50) / 2 = 205 on the
    // recording's 2 s, and the stop lies at (500 + 50) / 2 = 275.
    EXPECT_EQ(g_Rest_Marker_Count, 1);
    EXPECT_EQ(g_Rest_Marker_Start[1], 175);
    EXPECT_EQ(g_Rest_Marker_End[1], 205);
    EXPECT_EQ(g_Walk_Stop_Sample, 275);
    // Looks five samples past either end: both 175 and 205 carry the mark, 174 and 206 do not.
    for (int i = 170; i <= 210; ++i) {
        EXPECT_EQ(g_Sample_Spo2_Marked[std::size_t(i)] == 355, i >= 175 && i <= 205) << i;
    }
    EXPECT_EQ(f.testData().Label38[0].caption(), "( 02:00 )");
    EXPECT_EQ(f.testData().Label38[1].caption(), "01分00秒");
    EXPECT_EQ(f.Label42[1].caption(), "歩行中止タイム： 05分20秒");
    // The stored 0.1 is shown as 0, while 3 and 2.5 below appear as they were entered.
    EXPECT_EQ(f.testData().Text10[0].text(), "0");
    EXPECT_EQ(f.testData().Text10[30].text(), "3");
    EXPECT_EQ(f.testData().Text14[27].text(), "2.5");
    // The walked distance and the remainder of the last lap added: 300 + 25.
    EXPECT_EQ(f.testData().Text9[3].text(), "325");
    // The boxes count from 0, so index 1 holds lap 2.
    EXPECT_EQ(f.testData().Combo13[1].text(), "01分35秒");
    EXPECT_EQ(f.testData().Text2[1].text(), "山田");
    // Weight over height squared: 50 / (1.6 * 1.6) = 19.53, shown with one decimal.
    EXPECT_EQ(f.testData().Label58->caption(), "19.5");
    EXPECT_EQ(f.Label11[8].caption(), "体重：50 kg");
    EXPECT_EQ(f.Label11[7].caption(), "身長：  160 cm");
    EXPECT_EQ(f.Label11[9].caption(), "性別：  女性");
    EXPECT_EQ(f.Label11[0].caption(), "生年月日：  1950年03月14日");
    EXPECT_EQ(g_Saved_Test_Fields.Text9[3], "325");
    EXPECT_EQ(g_Pre_Rest_Minutes, "3");
    // The walk started 230 s after the first sample: the point of sample 115.
    EXPECT_EQ(g_Walk_Start_Sample, 115);
    // The caption tells how the press ended: it moves on to this one after a merge and stays at 開
    // 始 when the merge is refused or declined.
    EXPECT_EQ(f.graph().SSCommand11->caption(), "作 成");

    // The save names the data folder afresh.
    const QString savedRecord = store::recordFilePath(g_Data_Folder, kMergeRtBase);
    // Both paths are built before the press, while g_Data_Folder still has the value the files are
    // written under.
    const QString savedSamples = store::sampleFilePath(g_Data_Folder, kMergeRtBase);
    ASSERT_TRUE(testsupport::click(*f.graph().Command6));
    store::Test_Record saved;
    ASSERT_TRUE(store::readTestRecordFile(savedRecord, saved));
    EXPECT_EQ(saved.Rest_Marker_Count, 1);
    EXPECT_EQ(saved.Rest_Marker_Start[1], 175);
    EXPECT_EQ(saved.Rest_Marker_End[1], 205);
    EXPECT_EQ(saved.Walk_Stop_Sample, 275);
    EXPECT_EQ(store::trimBlanks(saved.Break_1_Time), "( 02:00 )");
    EXPECT_EQ(store::trimBlanks(saved.Walk_Stop_Text), "歩行中止タイム： 05分20秒");
    EXPECT_EQ(store::trimBlanks(saved.Lap_Length), "100");
    g_Lap_Length = keptLapLength;
    const store::SampleFileContent samples = store::readSampleFile(savedSamples);
    // The save puts the whole recording under the capture's name, not just the part from the
    // capture's start.
    ASSERT_EQ(samples.samples.size(), 700u);
    EXPECT_EQ(samples.samples[0].Time, "10:00:00");
    EXPECT_EQ(samples.samples[699].Time, "10:23:18");
}

TEST_F(RtMergeWindow, CaptureAfterMidnightOnARecordingFromBeforeIt) {
    // 900 samples at 2 s from 23:50:00 on 2020/05/01; the capture's rest starts at 00:00:30 on
    // 2020/05/02, D = 630 s.
    std::vector<store::Sample_Record> rows;
    // 85800 is 23:50:00 in seconds. Sample 300 reaches 86400, which the remainder turns into
    // 00:00:00.
    for (int i = 0; i < 900; ++i) {
        rows.push_back({96, 80, platform::dora::Num2Time((85800 + 2 * i) % 86400), 899});
    }
    store::Test_Record record;
    // The recording is dated by the day it started, although two thirds of its samples lie on the
    // next.
    record.Test_Date = "2020/05/01";
    record.Start_Time = "23:50:00";
    record.Interval_Sec = 2;
    testsupport::showRecordingWhole(QStringLiteral("night-20200501235000"), rows, record);
    // The source is chosen again, now that another recording is shown.
    ASSERT_TRUE(testsupport::click(f.graph().Option1[3]));
    live::RtLogValues v = mergeLog();
    v.saveDate = QDate(2020, 5, 2);
    v.restStartTime = "00:00:30";
    v.walkStartTime = "00:03:50";
    writeCapture(v);
    g_Import_Test_Date = "2020-05-02";
    g_Walk_Start_Time_Text = "00:03:50";

    platform::MsgBoxResponder boxes(platform::vbOK);
    testsupport::QuestionAnswerer questions(1);
    MergeConfirmAnswerer confirmation(1);
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    // No message box at all: the later date is accepted because the recording runs past midnight
    // into that day.
    EXPECT_TRUE(boxes.requests().empty());
    // With D = 630 the rest starts at (300 + 20 + 630) / 2 = 475, the stop lies at (500 + 650) / 2
    // = 575, and the walk, 200 s after the capture's start, begins at 830 / 2 = 415.
    EXPECT_EQ(g_Rest_Marker_Start[1], 475);
    EXPECT_EQ(g_Walk_Stop_Sample, 575);
    EXPECT_EQ(g_Walk_Start_Sample, 415);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "作 成");
}

TEST_F(RtMergeWindow, CaptureOfAnotherDayIsRefused) {
    live::RtLogValues v = mergeLog();
    // The time of day still fits and just the date is off. The recording ends at 10:23:18 on the
    // first, so it never reaches the second.
    v.saveDate = QDate(2020, 5, 2);
    writeCapture(v);
    g_Import_Test_Date = "2020-05-02";
    platform::MsgBoxResponder boxes(platform::vbOK);
    testsupport::QuestionAnswerer questions(1);
    // No confirmation answerer is running, so the refusal has to come before the graph's
    // confirmation box.
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, "歩行グラフの作成");
    // The recording's date stands first and the capture's second, both with slashes although the
    // import global uses hyphens.
    EXPECT_TRUE(boxes.requests()[0].prompt.contains("\r\r2020/05/01 <> 2020/05/02\r\r"));
    EXPECT_EQ(boxes.requests()[0].buttons, platform::vbOKOnly | platform::vbCritical);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "開 始");
    EXPECT_EQ(f.Tab_Item_Code, "1011");
    EXPECT_EQ(g_Rest_Marker_Count, 0);
}

TEST_F(RtMergeWindow, OximeterStartedWithTheCaptureAsksAboutTheDelay) {
    live::RtLogValues v = mergeLog();
    // The same second as the first sample. A difference of 0 already counts as late, so the
    // operator is asked before anything is merged.
    v.restStartTime = "10:00:00";
    writeCapture(v);
    platform::MsgBoxResponder boxes(platform::vbNo);
    testsupport::QuestionAnswerer questions(1);
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_TRUE(boxes.requests()[0].prompt.contains("遅れ時間： （ - 00:00:00 )     "));
    // The second button, No, is preselected, so a bare Enter does not start the merge.
    EXPECT_EQ(boxes.requests()[0].buttons,
              platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "開 始");
    EXPECT_EQ(g_Walk_Stop_Sample, 0);
}

TEST_F(RtMergeWindow, StartMissingFromTheRecordingIsRefused) {
    live::RtLogValues v = mergeLog();
    // More than an hour after the last sample, on the right day: the date check passes and the
    // search for the start fails.
    v.restStartTime = "11:30:00";
    writeCapture(v);
    platform::MsgBoxResponder boxes(platform::vbOK);
    testsupport::QuestionAnswerer questions(1);
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_TRUE(boxes.requests()[0].prompt.contains(
        "測定データの中に RT_キャプチャ の 測定開始時刻 が有りません "));
    EXPECT_EQ(f.graph().SSCommand11->caption(), "開 始");
}

TEST_F(RtMergeWindow, DeclinedConfirmationLeavesTheMarkersOut) {
    MergeConfirmAnswerer confirmation(0);
    testsupport::QuestionAnswerer questions(1);
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    // Shows that the box did appear and was answered once, so the empty markers below come from
    // the answer and not from an earlier refusal.
    EXPECT_EQ(confirmation.lines.size(), 2);
    EXPECT_EQ(f.graph().SSCommand11->caption(), "開 始");
    EXPECT_EQ(g_Rest_Marker_Count, 0);
    EXPECT_EQ(g_Walk_Stop_Sample, 0);
}

// The checks before the merge read the capture into a record of their own: a capture of another
// day, one whose start the recording lacks and one the operator declines leave the shown test's
// record byte for byte as it was.
TEST_F(RtMergeWindow, ChecksBeforeTheMergeLeaveTheShownTestAsItWas) {
    const struct {
        const char* name;
        QDate saveDate;
        const char* restStart;
        // Matters in the last case alone; the first two are refused with a message box before the
        // confirmation is reached.
        int confirm;
    } cases[] = {
        {"another day", QDate(2020, 5, 2), "10:00:30", 1},
        {"no start", QDate(2020, 5, 1), "11:30:00", 1},
        {"declined", QDate(2020, 5, 1), "10:00:30", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        live::RtLogValues v = mergeLog();
        v.saveDate = c.saveDate;
        v.restStartTime = QString::fromLatin1(c.restStart);
        writeCapture(v);
        // Kept in step with the file's date, so that each case fails for the reason it is named
        // after.
        g_Import_Test_Date = c.saveDate.toString(QStringLiteral("yyyy-MM-dd"));
        ::Test_Record = store::decodeTestRecord(QByteArray(store::kTestRecordLength, '\0'));
        ::Test_Record.Patient_Name = QStringLiteral("表示中");
        ::Test_Record.Walk_Distance = QStringLiteral("480");
        ::Test_Record.Pre_Rest_Minutes = QStringLiteral("2");
        // The shown record now holds values that differ from the capture's. Its encoded form
        // covers every stored field at once, so a single overwritten one makes the comparison
        // below fail.
        const QByteArray shown = store::encodeTestRecord(::Test_Record);
        platform::MsgBoxResponder boxes(platform::vbOK);
        testsupport::QuestionAnswerer questions(1);
        MergeConfirmAnswerer confirmation(c.confirm);
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
        EXPECT_EQ(f.graph().SSCommand11->caption(), "開 始");
        EXPECT_EQ(store::encodeTestRecord(::Test_Record), shown);
    }
}

TEST_F(RtMergeWindow, FileWithoutCaptureAndMissingOrEmptyShownFile) {
    // A record that writeRtLog never touched, with nothing but a patient name in it.
    store::Test_Record plain = store::decodeTestRecord(QByteArray(store::kTestRecordLength, '\0'));
    plain.Patient_Name = "山田";
    ASSERT_TRUE(
        store::writeTestRecordFile(store::recordFilePath(g_Data_Folder, kMergeRtBase), plain));
    {
        testsupport::NoticeAnswerer notices;
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
        EXPECT_EQ(notices.lines,
                  QStringList{"RT_キャプチャ を使用していないデータファイルです。 "});
        EXPECT_EQ(f.graph().SSCommand11->caption(), "選 択");
        // The notice leaves the button at 選 択, so one more press is made before the file can be
        // looked for again.
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    }

    // The shown test's file missing is not made by the look for it; an empty one is removed.
    g_File_Patient_Name = "佐藤";
    g_Import_File.clear();
    const QString shown = store::recordFilePath(g_Data_Folder, "佐藤-20200501093000");
    {
        testsupport::NoticeAnswerer notices;
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
        EXPECT_TRUE(notices.lines.contains("選択したファイルにデータがありません。"));
        EXPECT_FALSE(QFile::exists(shown));
        ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    }
    {
        // Opening for writing creates the file with no bytes in it. The block's end closes it, so
        // no open handle stands in the way of its removal.
        QFile empty(shown);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    testsupport::NoticeAnswerer notices;
    ASSERT_TRUE(testsupport::click(*f.graph().SSCommand11));
    EXPECT_EQ(notices.lines, QStringList{"選択したファイルにデータがありません。"});
    // The file existed just before the press, so here the check shows a removal; after the earlier
    // press it showed that no file had been created.
    EXPECT_FALSE(QFile::exists(shown));
}

}  // namespace
