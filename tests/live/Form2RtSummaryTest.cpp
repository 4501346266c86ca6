/*
 * Checks the list that shows the RT-capture data of the selected test. A shared helper writes one
 * record file and points the selection globals at it; RT_CAP_DSP then reads that file and fills
 * List3. The tests check where the list sits, what it says, and that a missing file empties it
 * without touching the log globals or the disk. The selection and the options are globals, so
 * every test calls the helper first and changes them afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "MainWindowSupport.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/RtImportPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"
#include "store/TestFileNames.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

const QString kSummaryKey = QStringLiteral("20240507090000");

// The main window with the RT-capture test of 山田 selected: its file in the data folder holds
// a 3/6/3 run at a 4-second interval, one lap and a comment of the run.
Form2& summaryWindow() {
    Form2& f = testsupport::loadMainWindow();
    g_Data_Folder = QStringLiteral("data/");
    QDir().mkpath(g_Data_Folder);
    store::Test_Record r;
    r.Patient_Name = QStringLiteral("山田");
    r.Patient_ID = QStringLiteral("0042");
    r.File_Key = store::fileKeyNumber(kSummaryKey);
    r.RT_Pre_Rest_Min = 3;
    r.RT_Walk_Min = 6;
    r.RT_Post_Rest_Min = 3;
    r.RT_Interval_Sec = 4;
    r.RT_Test_Date = QStringLiteral("2024/05/07");
    r.RT_Lap_Text[1] = QStringLiteral("01分20秒");
    r.RT_Comment = QStringLiteral("息切れあり");
    // Fills all chest values alike, so the listing does not depend on a single entry.
    r.RT_Borg_Chest.fill(QStringLiteral("100"));
    r.RT_Borg_Legs.fill(QStringLiteral("100"));
    EXPECT_TRUE(store::writeTestRecordFile(
        store::recordFilePath(g_Data_Folder, QStringLiteral("山田-") + kSummaryKey), r));
    // The selection consists of name and key, which together lead to the file just written. The
    // base name is emptied so that none is left from an earlier test.
    g_File_Patient_Name = QStringLiteral("山田");
    g_File_Key = store::fileKeyNumber(kSummaryKey);
    g_File_Base_Name.clear();
    g_Lap_Length = QStringLiteral("100");
    // The lap length is also held in the settings window. If that is loaded, its box gets the same
    // 100, so both sources agree.
    if (Forms::Form10_Loaded()) {
        Forms::Form10().Combo1[0].setText(QStringLiteral("100"));
    }
    g_Borg_Chest_Mode = 0;
    g_Borg_Legs_Mode = 0;
    return f;
}

}  // namespace

TEST(Form2RtSummary, ListHasAPageOfItsOwnInTheTestDataTabs) {
    Form2& f = summaryWindow();
    ASSERT_EQ(f.SSTab4->tabs(), 2);
    EXPECT_EQ(f.SSTab4->tabCaption(1).trimmed(), QStringLiteral("RT_キャプチャ"));
    // Pages count from 0, so this is the second tab.
    EXPECT_EQ(f.rtImport().List3->parentWidget(), f.SSTab4->page(1));
    // The patient panel and the test-data frames stay on the first page.
    EXPECT_EQ(f.testData().SSPanel4->parentWidget(), f.SSTab4->page(0));
}

// The age box and the oximeter's interval of the next live test are left alone.
TEST(Form2RtSummary, ListsTheSelectedTestFromItsFile) {
    Form2& f = summaryWindow();
    f.testData().Text8->setText(QStringLiteral("75"));
    // Differs from the 4 seconds in the record, so a listing that wrote its interval into this
    // global would be noticed.
    g_Device_Interval_Sec = 2;
    // Set after the helper, which puts it to 0; with 1 the chest line reads ＯＦＦ.
    g_Borg_Chest_Mode = 1;
    f.rtImport().RT_CAP_DSP();
    // The checks below reach up to index 39, the fortieth line, and the closing END comes after
    // it.
    ASSERT_GT(f.rtImport().List3->listCount(), 40);
    // Written as line number minus one, because the list counts from 0.
    EXPECT_EQ(f.rtImport().List3->list(9 - 1), QStringLiteral(" 0042"));
    EXPECT_EQ(f.rtImport().List3->list(15 - 1), QStringLiteral(" 3 分 - 6 分 - 3 分"));
    EXPECT_EQ(f.rtImport().List3->list(18 - 1), QStringLiteral(" 4 秒"));
    EXPECT_EQ(f.rtImport().List3->list(39), QStringLiteral(" 胸部 ボルグ値：ＯＦＦ"));
    EXPECT_EQ(f.rtImport().List3->list(f.rtImport().List3->listCount() - 1), QStringLiteral("END"));
    bool lapListed = false;
    for (int i = 0; i < f.rtImport().List3->listCount(); ++i) {
        // 100 m in 01分20秒, or 80 seconds, is 100 / 80 * 60 = 75.0 m a minute, and 75 * 60 / 1000 =
        // 4.5 km an hour. The loop looks through the whole list, so the line may stand anywhere.
        lapListed |=
            f.rtImport().List3->list(i) ==
            QStringLiteral(" ラップタイム 1： 01分20秒 / 100 m   分速 :  75.0 m   時速 :  4.5 km");
    }
    EXPECT_TRUE(lapListed);
    EXPECT_EQ(g_RT_Lap_Text[1], QStringLiteral("01分20秒"));
    EXPECT_EQ(f.testData().Text8->text(), "75");
    EXPECT_EQ(g_Device_Interval_Sec, 2);
}

// A test whose file is gone lists nothing, changes no log and makes no file.
TEST(Form2RtSummary, MissingFileEmptiesTheListAndCreatesNothing) {
    Form2& f = summaryWindow();
    // Fills the list first; otherwise an empty list at the end would prove nothing.
    f.rtImport().RT_CAP_DSP();
    ASSERT_GT(f.rtImport().List3->listCount(), 0);
    // Same patient, but a key one day later for which no file was written.
    g_File_Key = store::fileKeyNumber(QStringLiteral("20240508090000"));
    g_RT_Test_Date = QStringLiteral("2024/05/07");
    g_RT_Lap_Text[1] = QStringLiteral("01分20秒");
    f.rtImport().RT_CAP_DSP();
    EXPECT_EQ(f.rtImport().List3->listCount(), 0);
    EXPECT_EQ(g_RT_Test_Date, "2024/05/07");
    EXPECT_EQ(g_RT_Lap_Text[1], QStringLiteral("01分20秒"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("data/山田-20240508090000.KPF")));
    // Counts the whole folder: the one file is the record written by the helper.
    EXPECT_EQ(QDir(QStringLiteral("data")).entryList(QDir::Files).size(), 1);
}
