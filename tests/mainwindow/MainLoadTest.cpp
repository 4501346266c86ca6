/*
 * Loads the main window from different starting states and checks what the load leaves in
 * controls, globals, the data folder and the other windows. Forms::Form2() runs the load when the
 * window is not loaded yet, so a test must set its globals, clock, files or locks first. The
 * failure tests also show the order of the start steps: whatever holds its new value was set
 * before the stop, and whatever is still empty or untouched would have come later.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/SingleInstance.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/OsVersion.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form9.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/MsgBox.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

TEST(MainLoad, FillsThePickListsOnceAndLeavesTheFirstPage) {
    testsupport::useVirtualClock(QDateTime(QDate(2016, 3, 1), QTime(9, 0)));
    g_Loading_Settings = 0;
    Form2& f = Forms::Form2();
    // The list runs from 2000 to the year of the virtual clock: 2016 - 2000 + 1 = 17 entries. The
    // entries carry a leading blank, while the text of the box has none.
    EXPECT_EQ(f.history().Combo7[0].listCount(), 17);
    EXPECT_EQ(f.history().Combo7[0].list(0), " 2000");
    EXPECT_EQ(f.history().Combo7[0].text(), "2016");
    EXPECT_EQ(f.history().Combo7[1].text(), "03");
    EXPECT_EQ(f.testData().Combo2->listCount(), 1411);
    // Entry 1 is one day before the clock's date; 2016 is a leap year, so the day before March 1
    // is February 29.
    EXPECT_EQ(f.testData().Combo3->list(1), "2016/02/29");
    EXPECT_EQ(f.testData().Combo11[0].listCount(), 201);
    // These lists count from 0, so a top value of 100 gives 101 entries.
    EXPECT_EQ(f.testData().Combo11[1].listCount(), 101);
    EXPECT_EQ(f.testData().Combo13[29].listCount(), 1800);
    EXPECT_EQ(f.testData().Combo13[0].text(), "");
    EXPECT_EQ(f.testData().Combo12[1].list(3), QStringLiteral("Ⅳ期"));
    EXPECT_EQ(f.history().Combo6->listCount(), 10);
    EXPECT_EQ(f.history().Combo6->list(9), QStringLiteral("歩行テスト中止ﾌｧｲﾙ"));
    EXPECT_EQ(f.graph().Label2->caption(), QString::number(g_Std_Scale_Spo2_High));
    EXPECT_EQ(g_View_Spo2_Top, g_Std_Scale_Spo2_High);
    EXPECT_EQ(g_Sample_Interval, 4);
    EXPECT_FALSE(f.testData().SSPanel4->enabled());
    EXPECT_FALSE(f.testData().Combo2->enabled());
    EXPECT_TRUE(f.testData().SSOption2[0].value());
    EXPECT_EQ(f.SSTab1->tab(), 0);
    EXPECT_EQ(g_Skip_Next_Event, 1);
    EXPECT_EQ(g_Suppress_Events, 1);
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
}

namespace {

// Loads the main window as the program's start does; the parameter file is absent.
Form2& loadedMainWindow() {
    // These globals steer the load and may still hold values of an earlier test. A graph source
    // without a button, such as 7, would end the load in its failure path.
    g_Loading_Settings = 0;
    g_Suppress_Events = 0;
    g_Walk_Graph_Source = 0;
    return Forms::Form2();
}

}  // namespace

// Gives the window globals values other than 0, so that the copies made by the load can be told
// from a plain reset.
TEST(MainLoad, LeavesControlsAndSavedCopiesAsTheWindowNeedsThem) {
    g_Window_First = 120;
    g_Window_Samples = 360;
    g_Dl_List_Quiet = 1;
    g_Walk_Graph_Source = 2;
    g_Loading_Settings = 0;
    Form2& f = Forms::Form2();

    EXPECT_EQ(g_View_Window_First, 120);
    EXPECT_EQ(g_Saved_Window_First, 120);
    // The load zeroes the first sample only after copying it; in the other order both copies above
    // would be 0 instead of 120.
    EXPECT_EQ(g_Window_First, 0);
    EXPECT_EQ(g_View_Sample_Count, 360);
    EXPECT_EQ(g_Window_Samples_Kept, 360);
    EXPECT_EQ(g_Saved_Window_Samples, 360);
    EXPECT_EQ(g_Scale_Pulse_Bottom, g_Std_Scale_Pulse_Low);
    EXPECT_EQ(g_Axis_Spo2_Bottom, g_Std_Scale_Spo2_Low);
    // The parameter load, run by the loading, has read the lap length from the file.
    EXPECT_EQ(g_Lap_Length_Trimmed, g_Lap_Length.trimmed());
    EXPECT_EQ(g_Dl_List_Quiet, 0);
    EXPECT_EQ(g_Os_Version, mainwindow::currentOsVersion());
    // The graph source is the index of the option button to press: source 2 presses Option1[2].
    EXPECT_TRUE(f.graph().Option1[2].value());

    EXPECT_FALSE(f.evaluation().Frame45[8].enabled());
    EXPECT_FALSE(f.evaluation().Frame45[6].enabled());
    EXPECT_FALSE(f.SSPanel7->enabled());
    EXPECT_TRUE(f.testData().Frame3[0].enabled());
    EXPECT_FALSE(f.testData().Label24[3].enabled());
    EXPECT_FALSE(f.graph().List2->visible());
    EXPECT_EQ(f.graph().List2->heightTwips(), 0);
    EXPECT_EQ(f.graph().Label19[12].caption(), "");
    for (platform::SSCommand* button :
         {f.graph().SSCommand11, f.graph().SSCommand4, f.graph().SSCommand7}) {
        EXPECT_FALSE(button->enabled());
    }
    EXPECT_FALSE(f.Frame9[3].visible());
    // A twip is 1/1440 inch, so 15 twips are one pixel at 96 dpi; the tolerance absorbs rounding
    // to whole pixels.
    EXPECT_NEAR(f.history().vsFlexGrid2->heightTwips(), 0.823 * f.SSFrame2->heightTwips(), 15);
    EXPECT_EQ(f.history().vsFlexGrid2->backColor(), platform::syscolor::kWindowBackground);
    EXPECT_EQ(f.testData().Combo13[14].text(), "");
    // The start text changes between boxes 14 and 15. This one uses full-width digits, so it does
    // not equal the entry "00分00秒" of the lap list.
    EXPECT_EQ(f.testData().Combo13[15].text(), QStringLiteral("００分００秒"));
    // The analysis displays and the results start empty; the past-test flag stays as designed.
    EXPECT_EQ(f.testData().Combo3->text(), QStringLiteral("**********"));
    EXPECT_EQ(f.testData().Combo2->text(), QStringLiteral("********"));
    EXPECT_EQ(f.graph().Label19[0].caption(), QStringLiteral("測定時刻_"));
    EXPECT_EQ(f.Label17[0].caption(), QStringLiteral("---"));
    EXPECT_FALSE(f.Label17[49].visible());
    EXPECT_TRUE(f.Label65[0].enabled());
    EXPECT_EQ(f.reception().PDQComm2->rThreshold(), 0);
    EXPECT_TRUE(Forms::Form1_Loaded());
    EXPECT_TRUE(Forms::Form9_Loaded());
    // Form10 serves the parameter load and is unloaded again by a load that succeeds, unlike Form1
    // and Form9.
    EXPECT_FALSE(Forms::Form10_Loaded());
}

TEST(MainLoad, ClockBeforeTheYear2000LeavesTheYearListEmpty) {
    testsupport::useVirtualClock(QDateTime(QDate(1999, 12, 31), QTime(23, 0)));
    Form2& f = loadedMainWindow();
    EXPECT_EQ(f.history().Combo7[0].listCount(), 0);
    // The box shows the clock's year even though the list has no such entry.
    EXPECT_EQ(f.history().Combo7[0].text(), "1999");
    EXPECT_EQ(f.testData().Combo3->list(0), "1999/12/31");
}

// A file where the folder "data0" belongs is no port failure: the start has said what is wrong
// with the folder, and the window loads on without a notice of its own.
TEST(MainLoad, AFileWhereADataFolderBelongsLeavesTheLoadToGoOn) {
    testsupport::writeProgramFile("data0", "a file, not a folder");
    g_Data_Folder = "as it was";
    platform::MsgBoxResponder answers(platform::vbOK);
    Form2& f = loadedMainWindow();

    EXPECT_TRUE(answers.requests().empty());
    EXPECT_EQ(g_Data_Folder, QDir::currentPath() + "/data/");
    EXPECT_GT(f.testData().Combo2->listCount(), 0);
    // The load neither deletes nor replaces the file that stands in the folder's place.
    EXPECT_EQ(testsupport::readProgramFile("data0"), "a file, not a folder");
    EXPECT_EQ(f.mousePointer(), platform::Form::DefaultPointer);
    EXPECT_TRUE(Forms::Form2_Loaded());
}

TEST(MainLoad, AGraphSourceWithoutItsButtonFailsAfterTheOtherWindowsLoaded) {
    platform::MsgBoxResponder answers(platform::vbOK);
    g_Loading_Settings = 0;
    g_Suppress_Events = 0;
    // Any index without an option button would do here; the failure comes when the load tries to
    // press it.
    g_Walk_Graph_Source = 7;
    Form2& f = Forms::Form2();
    ASSERT_EQ(answers.requests().size(), 1u);
    EXPECT_TRUE(answers.requests()[0].prompt.contains(QStringLiteral(" は通信不能です。")));
    EXPECT_EQ(g_Data_Folder, QDir::currentPath() + "/data/");
    // An empty list places the failure before the filling of the pick lists, and the data folder
    // above places it after the folder set-up.
    EXPECT_EQ(f.testData().Combo2->listCount(), 0);
    // The parameter window the loading had loaded stays loaded.
    EXPECT_TRUE(Forms::Form10_Loaded());
    EXPECT_EQ(g_Suppress_Events, 0);
}

TEST(MainLoad, ASecondCopyOfTheProgramUnloadsTheWindowAtOnce) {
    QLockFile otherCopy(shell::instanceLockPath(QDir::currentPath()));
    // The zero timeout makes tryLock return at once. The lock lasts until otherCopy is destroyed
    // at the end of the test, so it covers the whole load.
    ASSERT_TRUE(otherCopy.tryLock(0));
    g_Data_Folder = "as it was";
    g_Sample_Interval = 1;
    loadedMainWindow();
    EXPECT_FALSE(Forms::Form2_Loaded());
    // The interval is already set when the second copy is noticed, but the folders are not: the
    // data folder keeps its old text and no "data" directory appears.
    EXPECT_EQ(g_Sample_Interval, 4);
    EXPECT_EQ(g_Data_Folder, "as it was");
    EXPECT_FALSE(QFileInfo::exists("data"));
}

TEST(MainLoad, DownloadPortIsPresetAndABadPortNumberTakesTheFailurePath) {
    // Port number 0 means that none is set, and the download port then keeps its preset number 1.
    g_Com_Port = 0;
    loadedMainWindow();
    platform::PDQComm& port = *Forms::Form12().PDQComm1;
    EXPECT_EQ(port.commPort(), 1);
    EXPECT_EQ(port.inBufferSize(), 10000);
    EXPECT_EQ(port.outBufferSize(), 3000);
    EXPECT_EQ(port.rThreshold(), 55);
    EXPECT_EQ(port.inputMode(), platform::PDQComm::Binary);
    // Both windows must go, or the next loadedMainWindow() would return the loaded window without
    // running the load again.
    Forms::Form2().unload();
    Forms::Form12().unload();

    g_Com_Port = 5;
    loadedMainWindow();
    EXPECT_EQ(Forms::Form12().PDQComm1->commPort(), 5);
    Forms::Form2().unload();

    g_Com_Port = 300;
    // The notice counts the slots from 1, so slot 1 appears as "No_ 2".
    g_Dev_Slot = 1;
    platform::MsgBoxResponder answers(platform::vbOK);
    loadedMainWindow();
    ASSERT_EQ(answers.requests().size(), 1u);
    EXPECT_EQ(
        answers.requests()[0].prompt,
        QStringLiteral("No_ 2 Com Port番号  300　は 既に使用済み、又は存在しない番号です。\r\r"
                       "USBドングルまたはケーブル接続を確認の上、正しいComPort番号を設定して"
                       "下さい。　　　"));
    // The global outlives this test, and a later load in the same process would fail on port 300.
    g_Com_Port = 0;
}
