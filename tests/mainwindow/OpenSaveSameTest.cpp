#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

#include "FolderSnapshot.h"
#include "GridPress.h"
#include "HistoryFolder.h"
#include "NoticeAnswerer.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "platform/Dora.h"
#include "settings/ParamSave.h"
#include "store/BorgLayout.h"
#include "store/BorgUnrated.h"
#include "store/SampleFile.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

constexpr int kSameSamples = 721;
constexpr int kSameGraphColumn = 10;
constexpr int kSameNameColumn = 2;
// The graph date's place in the record: the one field an unchanged save writes anew.
constexpr int kSameGraphDateAt = 1400;
constexpr int kSameGraphDateBytes = 10;
const QString kSameBase = QStringLiteral("Same-20260105100000");
const QString kSameGraphDate = QStringLiteral("2026/01/05");

// A 3-6-3 test at 1 s from 10:00:00 with its saved walk-test graph from sample 0: 180 samples
// of rest before the walk and 180 after it, chest Borg ratings in some minutes of each block and
// the rest left unrated, leg ratings in the walk only; stored with the oximeter's model, the walk
// start's clock time and a past test chosen for comparison.
void writeSameTest() {
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i < kSameSamples; ++i) {
        const bool walking = i > 180 && i <= 540;
        store::Sample_Record s;
        s.Spo2 = qint16(walking ? 91 : 97);
        s.Pulse = qint16(walking ? 118 : 72);
        s.Time = platform::dora::Num2Time(36000 + i);
        s.Last_Index = kSameSamples - 1;
        rows.push_back(s);
    }
    store::Test_Record r;
    r.Patient_Name = QStringLiteral("Same");
    r.Patient_ID = QStringLiteral("11");
    r.Height = QStringLiteral("165");
    r.Weight = QStringLiteral("58");
    r.Age = QStringLiteral("68");
    r.Reception_Date = r.Test_Date = r.End_Date = kSameGraphDate;
    r.Start_Time = QStringLiteral("10:00:00");
    r.End_Time = rows.back().Time;
    r.Measure_Time = QStringLiteral("00:12:00");
    r.Interval_Sec = 1;
    r.Protocol_Code = QStringLiteral("363");
    r.Pre_Rest_Minutes = QStringLiteral("3");
    r.Walk_Minutes = QStringLiteral("6");
    r.Post_Rest_Minutes = QStringLiteral("3");
    r.Walk_Start_Offset = QStringLiteral("00:03:00");
    r.Graph_Kind = 1;
    r.Spo2_Base_Line = 90;
    r.Walk_Start_Text = QStringLiteral("歩行開始時刻 ：10時03分00秒");
    r.Graph_Date = kSameGraphDate;
    r.Walk_Distance = QStringLiteral("420");
    r.Walk_Start_Clock = QStringLiteral("10:03:00");
    r.Past_Test_State = 1;
    r.Past_File_Key = 20251005100000.0;
    r.Past_File_Name = QStringLiteral("Same-20251005100000");
    r.Device_Model = QStringLiteral("3150");
    r.File_Key = 20260105100000.0;
    r.Sample_Count = kSameSamples - 1;
    r.Saved_Window_First = 0;
    r.Saved_Window_Samples = kSameSamples - 1;
    r.Pre_Rest_Samples = 180;
    r.Post_Rest_Samples = 180;
    r.Lap_Length = QStringLiteral("30");
    r.Lap_Time_1 = QStringLiteral("00分25秒");
    r.Borg_Scale_Max = 10;
    store::BorgUnratedSlots chestUnrated{};
    store::BorgUnratedSlots legsUnrated{};
    chestUnrated.fill(true);
    legsUnrated.fill(true);
    for (const auto& [slot, value] :
         {std::pair{0, 1.0}, {1, 1.0}, {25, 3.0}, {27, 4.0}, {30, 5.0}, {50, 3.0}, {52, 2.0}}) {
        r.Borg_Chest[std::size_t(slot)] = value;
        chestUnrated[std::size_t(slot)] = false;
    }
    for (const auto& [slot, value] : {std::pair{26, 2.0}, {29, 3.0}}) {
        r.Borg_Legs[std::size_t(slot)] = value;
        legsUnrated[std::size_t(slot)] = false;
    }
    store::markUnratedBorg(r.Borg_Chest, chestUnrated);
    store::markUnratedBorg(r.Borg_Legs, legsUnrated);
    store::markBorgSlotLayout(r);
    ASSERT_TRUE(store::writeTestPair(
        store::sampleFilePath(g_Data_Folder, kSameBase), store::encodeSampleFile(rows),
        store::recordFilePath(g_Data_Folder, kSameBase), store::encodeTestRecord(r)));
}

// The offsets at which two records differ, for the failure message.
QString differingBytes(const QByteArray& a, const QByteArray& b) {
    QStringList at;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            at << QString::number(i);
        }
    }
    return at.join(u' ');
}

class OpenSaveSame : public testing::Test {
protected:
    void TearDown() override { g_Test_File_Loaded = 0; }
};

}  // namespace

// Opened from the history list and saved at once with "保存", the test is written as it was
// stored; opened on its saved graph (by its graph date) the save stamps the graph date, opened
// by its name (the recording without its window) it stamps nothing. Every later save too.
TEST_F(OpenSaveSame, AnUnchangedSaveWritesTheStoredTest) {
    struct Case {
        const char* opening;
        int column;
        int graphMade;
        QByteArray graphDate;
    } const cases[] = {
        {"on its saved graph", kSameGraphColumn, 1, "2026/03/02"},
        {"by its name", kSameNameColumn, 0, "2026/01/05"},
    };
    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
    g_Data_Folder = QDir::currentPath() + QStringLiteral("/data/");
    QDir().mkpath(g_Data_Folder);
    Form2& f = testsupport::historyWindow();
    g_Walk_Stop_Mode = 0;
    g_Borg_Chest_Display = 100;
    g_Borg_Leg_Display = 100;
    Module1::Settings_File_Put();
    const QString record = QStringLiteral("data/") + kSameBase + QStringLiteral(".KPF");
    for (const Case& c : cases) {
        writeSameTest();
        const testsupport::FolderFiles stored = testsupport::folderFiles(QDir::currentPath());
        QByteArray expected = stored.at(record);
        expected.replace(kSameGraphDateAt, kSameGraphDateBytes,
                         c.graphDate.leftJustified(kSameGraphDateBytes, ' '));

        Module1::kensa_File_Show();
        const int row = testsupport::historyRow(f, kSameBase);
        ASSERT_GT(row, 0) << c.opening;
        testsupport::showHistoryPage(f);
        ASSERT_TRUE(testsupport::openGridRow(*f.history().vsFlexGrid2, row, c.column)) << c.opening;
        ASSERT_EQ(g_Opened_Test_File, kSameBase) << c.opening;
        ASSERT_EQ(g_Walk_Graph_Made, c.graphMade) << c.opening;
        // The clinician looks at the test a moment before the save: what the opening left to
        // run after it has run.
        clock.advance(2000);
        QApplication::processEvents();

        testsupport::QuestionAnswerer yes(1);
        testsupport::NoticeAnswerer notices;
        for (int save = 1; save <= 2; ++save) {
            ASSERT_TRUE(testsupport::click(*f.graph().Command6)) << c.opening << save;
            ASSERT_EQ(yes.firstLines.size(), save) << c.opening;
            EXPECT_EQ(yes.firstLines.last(),
                      QStringLiteral(
                          "患者情報 ・測定データ保存 File 　名前［Same］を 上書き、保存します。"));
            const testsupport::FolderFiles now = testsupport::folderFiles(QDir::currentPath());
            EXPECT_EQ(testsupport::changedFiles(stored, now),
                      c.graphMade == 1 ? QStringList{record} : QStringList{})
                << c.opening << save;
            EXPECT_EQ(differingBytes(now.at(record), expected).toStdString(), "")
                << c.opening << save;
        }
        EXPECT_TRUE(notices.lines.isEmpty()) << notices.lines.join(u'|').toStdString();
    }
}
