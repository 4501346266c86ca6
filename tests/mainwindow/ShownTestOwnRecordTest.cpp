#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>

#include "FolderSnapshot.h"
#include "GridPress.h"
#include "HistoryFolder.h"
#include "MainWindowSupport.h"
#include "NoticeAnswerer.h"
#include "TabPress.h"
#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "graphs/EvaluationPages.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Dora.h"
#include "settings/ParamSave.h"
#include "store/ParamGlobals.h"
#include "store/SampleFile.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

constexpr int kOwnSamples = 721;
constexpr int kOwnGraphColumn = 10;

// A 3-6-3 test at 1 s from 10:00:00, its window from sample 0: rest 93/90 up to sample 119,
// 97/70 from 120 to 180 but 93/75 at 179 (the sample before the walk start), walk 90/120 with
// 88/125 at 200, recovery 94/95 for its first nine samples (541..549), 97/70 from 550 on.
//
// Rest references, by hand: the minute before the walk start (samples 120..180, 61 of them)
// averages (60 * 97 + 93) / 61 = 96.93 -> 97 and (60 * 70 + 75) / 61 = 70.08 -> 70; the value
// just before the walk start (sample 179, the rule for tests up to 2010/04/01) is 93/75; the
// whole rest averages 94.3 -> 94 and 83.3 -> 83 whether sample 0 or 180 counts in it.
int ownSpo2(int i) {
    if (i == 179) {
        return 93;
    }
    if (i == 200) {
        return 88;
    }
    return i < 120 ? 93 : i <= 180 ? 97 : i <= 540 ? 90 : i < 550 ? 94 : 97;
}

int ownPulse(int i) {
    if (i == 179) {
        return 75;
    }
    if (i == 200) {
        return 125;
    }
    return i < 120 ? 90 : i <= 180 ? 70 : i <= 540 ? 120 : i < 550 ? 95 : 70;
}

struct OwnTest {
    QString name;
    QString date;
    qint64 key = 0;
    int method = 0;
    int formula = 0;
    QString distance = QStringLiteral("400");
};

QString ownBase(const OwnTest& t) {
    return store::testBaseName(t.name, QString::number(t.key));
}

// The test's pair in the data folder with its saved walk-test graph; the patient is a man of
// 170 cm, 60 kg and 50 years.
void writeOwnTest(const OwnTest& t) {
    std::vector<store::Sample_Record> rows;
    for (int i = 0; i < kOwnSamples; ++i) {
        store::Sample_Record s;
        s.Spo2 = qint16(ownSpo2(i));
        s.Pulse = qint16(ownPulse(i));
        s.Time = platform::dora::Num2Time(36000 + i);
        s.Last_Index = kOwnSamples - 1;
        rows.push_back(s);
    }
    store::Test_Record r;
    r.Patient_Name = t.name;
    r.Patient_ID = QStringLiteral("7");
    r.Height = QStringLiteral("170");
    r.Weight = QStringLiteral("60");
    r.Age = QStringLiteral("50");
    r.Sex = 0;
    r.Reception_Date = r.Test_Date = r.End_Date = t.date;
    r.Start_Time = QStringLiteral("10:00:00");
    r.End_Time = rows.back().Time;
    r.Measure_Time = QStringLiteral("00:12:00");
    r.Interval_Sec = 1;
    r.Protocol_Code = QStringLiteral("363");
    r.Pre_Rest_Minutes = QStringLiteral("3");
    r.Walk_Minutes = QStringLiteral("6");
    r.Post_Rest_Minutes = QStringLiteral("3");
    r.Graph_Date = t.date;
    r.Walk_Distance = t.distance;
    r.Baseline_Method = qint16(t.method);
    r.Ref_Distance_Formula = qint16(t.formula);
    r.File_Key = double(t.key);
    r.Sample_Count = kOwnSamples - 1;
    r.Lap_Length = QStringLiteral("100");
    r.Lap_Time_1 = QStringLiteral("01分30秒");
    // The present Borg layout, which the opening keeps as it is.
    r.Borg_Chest[75] = 21;
    const QString base = ownBase(t);
    ASSERT_TRUE(store::writeTestPair(
        store::sampleFilePath(g_Data_Folder, base), store::encodeSampleFile(rows),
        store::recordFilePath(g_Data_Folder, base), store::encodeTestRecord(r)));
}

// The main window over a data folder of these tests, with today's settings in the parameter
// file (an opening reads it again): the rest reference by `method`, the reference distance
// shown.
Form2& ownWindow(const std::vector<OwnTest>& tests, int method) {
    g_Data_Folder = QDir::currentPath() + QStringLiteral("/data/");
    QDir().mkpath(g_Data_Folder);
    for (const OwnTest& t : tests) {
        writeOwnTest(t);
    }
    Form2& f = testsupport::historyWindow();
    g_Baseline_Method = method;
    g_Show_Ref_Distance = 1;
    g_Walk_Stop_Mode = 0;
    g_Borg_Chest_Display = 100;
    g_Borg_Leg_Display = 100;
    Module1::Settings_File_Put();
    f.Frame23[8].setEnabled(false);
    return f;
}

// A double click on the test's graph-date cell, which opens it on its saved walk-test graph.
void openOwnTest(Form2& f, const OwnTest& t) {
    Module1::kensa_File_Show();
    const int row = testsupport::historyRow(f, ownBase(t));
    ASSERT_GT(row, 0);
    testsupport::showHistoryPage(f);
    ASSERT_TRUE(testsupport::openGridRow(*f.history().vsFlexGrid2, row, kOwnGraphColumn));
    ASSERT_EQ(g_Opened_Test_File, ownBase(t));
}

// The cells of the shown test's recovery row (time and pair of SpO2 and of the pulse rate), or
// of the past-test column, in one text.
QString recoveryRow(Form2& f, std::array<int, 4> cells) {
    QStringList texts;
    for (const int i : cells) {
        texts << f.Label17[i].caption();
    }
    return texts.join(u'|');
}

// A stored test saved with the rest reference `saved`, opened while the setting is `today`: the
// recovery row and the references it shows, and the files the opening changed.
struct OwnOpening {
    QString recovery, spo2Ref, pulseRef;
    QStringList changed;
};

OwnOpening openUnderAnotherMethod(int saved, int today) {
    const OwnTest own{QStringLiteral("Own"), QStringLiteral("2020/05/01"), 20200501100000, saved};
    const OwnTest other{QStringLiteral("Other"), QStringLiteral("2020/05/02"), 20200502100000,
                        today};
    Form2& f = ownWindow({own, other}, today);
    const auto before = testsupport::folderFiles(g_Data_Folder);
    openOwnTest(f, own);
    return {recoveryRow(f, {19, 34, 20, 35}), f.Label46[12].caption(), f.Label46[13].caption(),
            testsupport::changedFiles(before, testsupport::folderFiles(g_Data_Folder))};
}

// An opened test leaves the program's "test shown" flag behind; the next test starts with none.
class ShownTestOwnRecord : public testing::Test {
protected:
    void TearDown() override { g_Test_File_Loaded = 0; }
};

}  // namespace

// A stored test is analysed again by the rest reference saved with it, whatever the setting
// of today; the opening writes nothing. The whole-rest mean 94/83 has the SpO2 back at the
// first recovery sample (94 >= 94) and the pulse at its tenth (70 <= 83).
TEST_F(ShownTestOwnRecord, ATestSavedWithTheRestMeanIsAnalysedByIt) {
    const OwnOpening o = openUnderAnotherMethod(1, 0);
    EXPECT_EQ(o.recovery.toStdString(), "00分01秒|( 94 - 94 )|00分10秒|( 83 - 70 )");
    EXPECT_EQ(o.spo2Ref, QStringLiteral("94"));
    EXPECT_EQ(o.pulseRef, QStringLiteral("83"));
    EXPECT_TRUE(o.changed.isEmpty()) << o.changed.join(' ').toStdString();
}

// The minute's mean 97/70 has both back at the tenth recovery sample.
TEST_F(ShownTestOwnRecord, ATestSavedWithTheMinuteMeanIsAnalysedByIt) {
    const OwnOpening o = openUnderAnotherMethod(0, 1);
    EXPECT_EQ(o.recovery.toStdString(), "00分10秒|( 97 - 97 )|00分10秒|( 70 - 70 )");
    EXPECT_EQ(o.spo2Ref, QStringLiteral("97"));
    EXPECT_EQ(o.pulseRef, QStringLiteral("70"));
    EXPECT_TRUE(o.changed.isEmpty()) << o.changed.join(' ').toStdString();
}

// A refresh of the history list reads the other tests' records beside the shown one: a lap
// chosen afterwards recomputes the reference distance by the shown test's own formula.
TEST_F(ShownTestOwnRecord, AListRefreshLeavesTheShownTestsFormulaToALapChoice) {
    // Formula I (by height): (454 - 0.87 * 50 - 0.66 * 60) * 170 / 100 = 630.53 -> "630.5", and
    // 400 / 630.5 = 63.44 % -> "63.4". Formula II of the other test would give 621.3 and 64.3.
    const OwnTest shown{QStringLiteral("Aoki"), QStringLiteral("2020/05/01"), 20200501100000, 0, 1};
    const OwnTest other{QStringLiteral("Baba"), QStringLiteral("2020/05/02"), 20200502100000, 0, 0};
    Form2& f = ownWindow({shown, other}, 0);
    openOwnTest(f, shown);
    ASSERT_EQ(f.testData().Label40[2].caption(), QStringLiteral("630.5±82"));
    ASSERT_EQ(f.testData().Label40[3].caption(), QStringLiteral("63.4"));
    const auto before = testsupport::folderFiles(g_Data_Folder);

    // The sort switch, turned on and off again, lists the folder again.
    testsupport::showHistoryPage(f);
    ASSERT_TRUE(testsupport::click(f.Label59[2]));
    ASSERT_EQ(f.Label59[2].caption().trimmed(), QStringLiteral("Sort on"));
    ASSERT_TRUE(testsupport::click(f.Label59[2]));
    ASSERT_EQ(f.Label59[2].caption().trimmed(), QStringLiteral("Sort off"));
    EXPECT_EQ(Test_Record.Patient_Name.trimmed(), QStringLiteral("Aoki"));

    // The evaluation screen's lap page, and a lap chosen from the first box's list.
    ASSERT_TRUE(testsupport::click(f.SSPanel10[0]));
    ASSERT_TRUE(testsupport::pressTab(*f.evaluation().SSTab2, 1));
    ASSERT_EQ(f.evaluation().SSTab2->tab(), 1);
    platform::ComboBox& lap = f.testData().Combo13[0];
    ASSERT_TRUE(testsupport::click(lap));
    const int pick = lap.listIndex() + 1;
    testsupport::pressKey(Qt::Key_F4);
    QAbstractItemView* list = lap.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // The next lap of the open list, taken with the arrow and Enter keys; the labels are
    // emptied first, so that what they show after is the choice's own computation.
    f.testData().Label40[2].setCaption(QString());
    f.testData().Label40[3].setCaption(QString());
    testsupport::pressKey(Qt::Key_Down);
    testsupport::pressKey(Qt::Key_Return);
    ASSERT_EQ(lap.listIndex(), pick);

    EXPECT_EQ(f.testData().Label40[2].caption(), QStringLiteral("630.5±82"));
    EXPECT_EQ(f.testData().Label40[3].caption(), QStringLiteral("63.4"));
    EXPECT_EQ(Test_Record.Ref_Distance_Formula, 1);
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::folderFiles(g_Data_Folder))
                  .join(u' ')
                  .toStdString(),
              "");
}

// A past test ticked in the past-test list is analysed by its own date: a test of 2010/03/01
// takes the value just before its walk start (93/75) as its reference, so its SpO2 is back at
// the first recovery sample (94 >= 93) and its pulse at the tenth (70 <= 75), while the shown
// test of 2020 takes the minute's mean 97/70.
TEST_F(ShownTestOwnRecord, APastTestTickedInTheListIsAnalysedByItsOwnDate) {
    const OwnTest shown{QStringLiteral("Sato"), QStringLiteral("2020/05/01"), 20200501100000};
    const OwnTest past{QStringLiteral("Sato"), QStringLiteral("2010/03/01"), 20100301100000};
    Form2& f = ownWindow({shown, past}, 0);
    openOwnTest(f, shown);
    ASSERT_EQ(recoveryRow(f, {19, 34, 20, 35}).toStdString(),
              "00分10秒|( 97 - 97 )|00分10秒|( 70 - 70 )");
    const auto before = testsupport::folderFiles(g_Data_Folder);

    ASSERT_TRUE(testsupport::click(f.SSPanel10[0]));
    ASSERT_TRUE(testsupport::pressTab(*f.evaluation().SSTab2, 2));
    ASSERT_EQ(f.evaluation().SSTab2->tab(), 2);
    if (!f.compare().vsFlexGrid1->visible()) {
        ASSERT_TRUE(testsupport::click(f.Label65[0]));
    }
    ASSERT_TRUE(f.compare().vsFlexGrid1->visible());
    ASSERT_EQ(f.compare().vsFlexGrid1->rows(), 2);
    ASSERT_EQ(f.compare().vsFlexGrid1->textMatrix(1, 7).trimmed(),
              QStringLiteral("20100301100000"));
    testsupport::NoticeAnswerer notices;
    ASSERT_TRUE(testsupport::pressGridRow(*f.compare().vsFlexGrid1, 1));
    ASSERT_EQ(g_Cmp_Count, 1);

    EXPECT_EQ(recoveryRow(f, {79, 82, 80, 83}).toStdString(),
              "00分01秒|( 93 - 94 )|00分10秒|( 75 - 70 )");
    EXPECT_EQ(g_Hist_Spo2_Recovery[1], QStringLiteral("00分01秒"));
    // The shown test keeps its own results and its record.
    EXPECT_EQ(recoveryRow(f, {19, 34, 20, 35}).toStdString(),
              "00分10秒|( 97 - 97 )|00分10秒|( 70 - 70 )");
    EXPECT_EQ(Test_Record.Test_Date.trimmed(), QStringLiteral("2020/05/01"));
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::folderFiles(g_Data_Folder))
                  .join(u' ')
                  .toStdString(),
              "");
}

// The shown test deleted from the history list takes its reference distance and achievement
// with it: the emptied test-data page shows neither beside its empty walking distance.
TEST_F(ShownTestOwnRecord, ADeletedShownTestLeavesNoReferenceDistance) {
    const OwnTest shown{QStringLiteral("Aoki"), QStringLiteral("2020/05/01"), 20200501100000, 0, 1};
    const OwnTest other{QStringLiteral("Baba"), QStringLiteral("2020/05/02"), 20200502100000, 0, 0};
    Form2& f = ownWindow({shown, other}, 0);
    openOwnTest(f, shown);
    ASSERT_EQ(f.testData().Label40[2].caption(), QStringLiteral("630.5±82"));
    ASSERT_EQ(f.testData().Label40[3].caption(), QStringLiteral("63.4"));

    testsupport::showHistoryPage(f);
    {
        testsupport::QuestionAnswerer yes(1);
        ASSERT_TRUE(testsupport::click(f.history().SSCommand1[1]));
        ASSERT_EQ(yes.asked, (QStringList{" 削除", " 削除"}));
    }
    ASSERT_FALSE(QFile::exists(store::recordFilePath(g_Data_Folder, ownBase(shown))));
    EXPECT_EQ(f.testData().Text9[3].text(), QString());
    for (const int i : {2, 3, 6, 7}) {
        EXPECT_EQ(f.testData().Label40[i].caption().toStdString(), "") << i;
    }
}
