#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

#include "HistoryFolder.h"
#include "LinkRecordText.h"
#include "NoticeAnswerer.h"
#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form3.h"
#include "common/MS_form.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "live/SampleClock.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "patients/PatientGlobals.h"
#include "platform/Dora.h"
#include "settings/Form10.h"
#include "settings/ParamSave.h"
#include "shell/Form11.h"
#include "store/ParamFile.h"
#include "store/ParamGlobals.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"
#include "store/TimeText.h"

using testsupport::NoticeAnswerer;

using livetest::record;

namespace {

constexpr std::uint32_t kSelectedRow = platform::rgb(255, 224, 192);

// The main window of a live walk test of 3, 6 and 3 minutes on a virtual clock.
class LiveClockWindow : public ::testing::Test {
protected:
    void SetUp() override {
        clock = &testsupport::useVirtualClock(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
        clock->setAdvanceOnDoEvents(false);
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        g_Rx_Time = "10:00:00";
        live::programSampleClock().reset(platform::clock().secondsOfDay());

        g_Comm_Interval_Sec = 1;
        g_Sample_Interval = 1;
        g_Link_Active.fill(0);
        g_Link_Active[1] = 1;
        g_Live_Sample_No = 0;
        g_Sample_Spo2.assign(2000, 0);
        g_Sample_Pulse.assign(2000, 0);
        g_Sample_Time.assign(2000, QString());
        g_Rx_Link_No = 0;
        g_Pre_Rest_Minutes = "3";
        g_Walk_Minutes = "6";
        g_Post_Rest_Minutes = "3";
        g_Pre_Rest_Steps = 3;
        g_Walk_Steps = 6;
        g_Post_Rest_Steps = 3;
        g_Walk_Stop_Sample = 0;
        g_Walk_Stop_Skip = 0;
        g_Walk_Stop_Mode = 0;
        g_Window_First = 0;
        g_After_Test_Phase = 0;
        g_Walk_Prompt_Text_Mode = 0;
        g_Rest_Timing_Off = 0;
        g_Lap_Timing_Off = 0;
        g_Lap_Auto_Start = 0;
        g_Lap_Count = 0;
        g_Rest_Marker_Count = 0;
        g_Walk_Start_Clock.clear();
        g_Live_Display_Start.clear();
        g_Borg_Prompt_Minutes.fill(0);
        // The limits the start of a live test sets: 3 hours of continuous measurement.
        g_Test_Samples = 10800;
        g_Continuous_Samples = 10800;
        g_Continuous_Hours = 0;
    }

    // The Borg boxes of the 3-6-3 protocol in use, as the measurement start enables them.
    void enableProtocolSlots() {
        for (int i = 0; i <= 74; ++i) {
            const bool used = i <= 3 || (i >= 25 && i <= 30) || (i >= 50 && i <= 52);
            form->testData().Text10[i].setEnabled(used);
        }
    }

    void startClock() {
        g_Live_Elapsed_Sec = 0;
        g_Step_Elapsed_Sec = 0;
        g_Borg_Input_Pos = 0;
        g_Live_Clock_Start = platform::clock().secondsOfDay();
        form->live().SSCommand2->setCaption(QStringLiteral("測定中"));
        form->live().Timer11->setEnabled(true);
    }

    // Keeps the receive one-shot running, as arriving samples do.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            form->reception().Timer24->restart(1200);
            clock->advance(1000);
        }
    }

    void showAt(int n) {
        g_Live_Sample_No = n;
        form->live().Live_Phase_Show();
    }

    platform::VirtualClock* clock = nullptr;
    Form2* form = nullptr;
};

TEST_F(LiveClockWindow, PhaseCaptionsAndActionsThroughRestWalkAndRecovery) {
    g_Run_Mode = 3;
    form->live().SSCommand30[0].setEnabled(false);
    form->live().SSCommand30[1].setEnabled(false);
    showAt(179);
    EXPECT_EQ(form->graph().Label19[12].caption(), " 歩行開始まで ： 00分01秒");
    EXPECT_EQ(g_Live_Phase, 1);
    EXPECT_FALSE(form->live().SSCommand30[0].enabled());

    showAt(180);
    EXPECT_EQ(form->graph().Label19[12].caption(), " 歩行開始より ： 00分00秒");
    EXPECT_EQ(g_Live_Phase, 2);
    EXPECT_TRUE(form->live().SSCommand30[0].enabled());
    EXPECT_TRUE(form->live().SSCommand30[1].enabled());
    EXPECT_EQ(g_Walk_Start_Clock, "10:00:00");
    EXPECT_EQ(g_Walk_Stop_Disabled, 0);
    showAt(181);
    EXPECT_EQ(form->live().SSPanel11->caption(), "歩行開始");
    showAt(300);
    EXPECT_EQ(form->live().Walk_Elapsed_Sec, 120);
    EXPECT_EQ(g_Walk_Elapsed_Text, "00:02:01");

    showAt(540);
    EXPECT_EQ(form->graph().Label19[12].caption(), " 歩行終了より ： 00分00秒");
    EXPECT_EQ(g_Live_Phase, 3);
    EXPECT_FALSE(form->live().SSCommand30[0].enabled());
    EXPECT_EQ(form->live().SSCommand30[0].caption(), "休 憩");
    EXPECT_EQ(form->live().SSCommand30[1].caption(), "スタート");
    EXPECT_EQ(g_Countdown_Chimes, 3);
    EXPECT_TRUE(form->live().Timer10->enabled());
    EXPECT_EQ(form->Label50[10].caption(), "00:09:00");
}

TEST_F(LiveClockWindow, WaitingForTheWalkStartAndContinuousMeasurement) {
    g_Run_Mode = 1;
    showAt(181);
    EXPECT_EQ(form->graph().Label19[12].caption(), " 歩行開始まで ： 00分00秒");
    EXPECT_EQ(form->live().SSCommand2->caption(), "歩行開始");
    EXPECT_TRUE(form->live().Timer3->enabled());
    EXPECT_EQ(g_Countdown_Chimes, 3600);
    EXPECT_EQ(g_Window_First, 1);

    g_Run_Mode = 2;
    g_Window_First = 0;
    showAt(3599);
    EXPECT_EQ(form->graph().Label19[12].caption(), " 測定開始より ： 59分59秒");
    showAt(3600);
    EXPECT_EQ(form->graph().Label19[12].caption(), " 開始より ： 01時間00分00秒");
    EXPECT_EQ(form->Label50[8].caption(), "");
    EXPECT_EQ(g_Live_Phase, 2);

    g_Run_Mode = 0;
    showAt(10);
    EXPECT_FALSE(form->graph().Label19[12].visible());
}

TEST_F(LiveClockWindow, WalkingPromptPopsUpForItsThreeSeconds) {
    g_Run_Mode = 3;
    g_Walk_Prompt_Text_Mode = 1;
    g_Pick_Lists[5][1] = "02:00  あと４分です";
    showAt(299);
    EXPECT_FALSE(form->Frame1[9].visible());
    showAt(300);
    EXPECT_EQ(form->live().SSPanel11->caption(), "あと４分です");
    EXPECT_TRUE(form->Frame1[9].visible());
    EXPECT_TRUE(form->live().Timer18->enabled());
    EXPECT_EQ(form->live().Prompt_Shown, 1);
}

TEST_F(LiveClockWindow, MinuteStepsOpenTheFlaggedBorgPrompts) {
    g_Borg_Chest_Mode = 0;
    g_Borg_Legs_Mode = 1;
    g_Borg_Auto_Popup = 0;
    enableProtocolSlots();
    g_Borg_Prompt_Minutes[1] = 1;
    g_Borg_Prompt_Minutes[4] = 1;
    startClock();
    ticks(1);
    EXPECT_EQ(g_Live_Elapsed_Sec, 1);
    EXPECT_EQ(g_Borg_Input_Pos, 0);
    EXPECT_FALSE(form->live().Timer12->enabled());
    ticks(59);
    EXPECT_EQ(g_Borg_Input_Pos, 0);
    ticks(1);
    EXPECT_EQ(g_Borg_Input_Pos, 1);
    EXPECT_TRUE(form->live().Timer12->enabled());
    EXPECT_TRUE(form->live().Label70[23].enabled());
    EXPECT_TRUE(form->testData().Frame49[1].enabled());
    EXPECT_EQ(form->live().Label70[23].foreColor(), platform::rgb(128, 0, 0));

    // Still open at second 30 of the measurement time: answered "0" by itself, and closed.
    form->Label50[10].setCaption("00:01:30");
    ticks(1);
    EXPECT_FALSE(form->live().Timer12->enabled());
    EXPECT_FALSE(form->live().Label70[23].enabled());
    EXPECT_EQ(form->testData().Text10[1].text(), "0");
    EXPECT_EQ(form->live().Borg_Auto_Entry, 0);
    form->Label50[10].setCaption("00:01:40");

    // The rest's last minute ends when the count-down caption reaches zero.
    ticks(30);
    EXPECT_EQ(g_Borg_Input_Pos, 1);
    form->graph().Label19[12].setCaption(" 歩行開始まで ： 00分00秒");
    ticks(1);
    EXPECT_EQ(g_Borg_Input_Pos, 2);
    form->graph().Label19[12].setCaption(QString());
    ticks(60);
    EXPECT_EQ(g_Borg_Input_Pos, 3);
    // Walk minute 1 has the flag of minute 4.
    g_Live_Elapsed_Sec = 180;
    ticks(60);
    EXPECT_EQ(g_Borg_Input_Pos, 25);
    EXPECT_TRUE(form->live().Timer12->enabled());
    EXPECT_EQ(g_Walk_Stop_Disabled, 0);
}

TEST_F(LiveClockWindow, EarlyWalkStopJumpsToTheRecovery) {
    g_Borg_Chest_Mode = 0;
    g_Borg_Legs_Mode = 1;
    enableProtocolSlots();
    startClock();
    g_Live_Elapsed_Sec = 200;
    g_Borg_Input_Pos = 25;
    g_Walk_Stop_Sample = 201;
    g_Walk_Stop_Mode = 1;
    g_Walk_Prompt_Text_Mode = 1;
    g_Window_Samples = 720;
    form->live().Label70[23].setEnabled(true);
    ticks(1);
    EXPECT_EQ(g_Walk_Stop_Skip, 339);
    EXPECT_EQ(g_Borg_Input_Pos, 30);
    EXPECT_EQ(form->testData().Text10[25].text(), "0");
    EXPECT_EQ(g_Walk_Prompt_Text_Mode, 0);
    EXPECT_EQ(g_Window_Samples, 1059);
    ticks(1);
    EXPECT_EQ(g_Walk_Stop_Disabled, 1);
    ticks(59);
    EXPECT_EQ(g_Borg_Input_Pos, 50);
}

TEST_F(LiveClockWindow, MinuteStepsGoOnAcrossMidnight) {
    g_Borg_Chest_Mode = 0;
    g_Borg_Legs_Mode = 1;
    enableProtocolSlots();
    for (bool tickAtMidnight : {true, false}) {
        clock->setNow(QDateTime(QDate(2024, 5, 1), QTime(23, 59, 20)));
        startClock();
        g_Live_Elapsed_Sec = 10;
        ticks(39);
        if (!tickAtMidnight) {
            // A busy moment: no tick falls on 00:00:00.
            clock->setNow(QDateTime(QDate(2024, 5, 2), QTime(0, 0, 0, 500)));
        }
        ticks(19);
        EXPECT_EQ(g_Borg_Input_Pos, 0) << tickAtMidnight;
        ticks(4);
        EXPECT_EQ(g_Borg_Input_Pos, 1) << tickAtMidnight;
        form->live().Timer11->setEnabled(false);
    }
}

TEST_F(LiveClockWindow, BothBorgInputsOffCountsNothing) {
    g_Borg_Chest_Mode = 1;
    g_Borg_Legs_Mode = 1;
    enableProtocolSlots();
    startClock();
    ticks(120);
    EXPECT_EQ(g_Live_Elapsed_Sec, 0);
    EXPECT_EQ(g_Borg_Input_Pos, 0);
}

// The clock runs on through a silent oximeter without storing a sample of its own.
TEST_F(LiveClockWindow, TheClockStoresNoSampleWhileTheOximeterIsSilent) {
    g_Borg_Chest_Mode = 1;
    g_Borg_Legs_Mode = 1;
    g_Run_Mode = 0;
    startClock();
    form->reception().Timer24->restart(1200);
    g_Rx_Record = record("097", "072");
    form->live().System_Timer();
    form->live().Blu_Data_Show();
    ASSERT_EQ(g_Live_Sample_No, 1);
    clock->advance(30000);
    EXPECT_EQ(g_Live_Sample_No, 1);
    EXPECT_EQ(g_Sample_Time[1], QString());
}

// Each received sample turns the status line from its own grey to green and back.
TEST_F(LiveClockWindow, StatusLineBlinksBetweenItsGreyAndGreenWithEachSample) {
    constexpr std::uint32_t kGrey = platform::rgb(224, 224, 224);
    constexpr std::uint32_t kGreen = platform::rgb(192, 255, 192);
    g_Run_Mode = 3;
    platform::Label& status = form->graph().Label19[12];
    ASSERT_EQ(status.backColor(), kGrey);
    for (const std::uint32_t expected : {kGreen, kGrey, kGreen, kGrey}) {
        clock->advance(1000);
        g_Rx_Record = record("097", "072");
        form->live().System_Timer();
        form->live().Blu_Data_Show();
        EXPECT_EQ(status.backColor(), expected);
    }
}

TEST_F(LiveClockWindow, ConnectionCheckStartsTheWalkTestAtTheEleventhGoodSample) {
    // A walk test of 3, 6 and 3 minutes without waiting, as the measurement start reads it.
    store::Param_Record params;
    params.Run_Mode = 1;
    params.Walk_Wait_At_Start = 0;
    params.Comm_Interval_Sec = 1;
    params.Pre_Rest_Minutes = "3";
    params.Walk_Minutes = "6";
    params.Post_Rest_Minutes = "3";
    g_Program_Folder = testsupport::programFolder() + "/";
    ASSERT_TRUE(store::writeParamFile(g_Program_Folder + store::kParamFileName, params));
    Forms::Form10().Option200[Form10::kWalkTestOption].setValue(true);
    // The parameter window's loading read the parameters again.
    g_Comm_Interval_Sec = 1;
    form->Frame4->setVisible(true);
    g_Run_Mode = 4;
    g_Walk_Wait_At_Start = 0;
    form->live().Check_Good_Count = 0;
    form->live().SSCommand2->setCaption(QStringLiteral("接続中"));
    QStringList counts;
    for (int i = 0; i < 34; ++i) {
        clock->advance(1000);
        g_Rx_Record = record("097", "072");
        form->live().System_Timer();
        form->live().Blu_Data_Show();
        counts << form->Label50[46].caption();
    }
    // The first three samples are not drawn; the waiting count runs down to 10, then the check
    // counts the good samples in a row down to 0.
    EXPECT_EQ(counts[3], " ［  30 ］");
    EXPECT_EQ(counts[23], " ［  10 ］");
    EXPECT_EQ(counts[24], " ［  9 ］");
    EXPECT_EQ(counts[33], " ［  0 ］");
    EXPECT_EQ(form->live().SSCommand2->caption(), "測定開始");
    clock->advance(1000);
    g_Rx_Record = record("097", "072");
    form->live().System_Timer();
    form->live().Blu_Data_Show();
    EXPECT_EQ(form->live().Check_Good_Count, 11);
    EXPECT_EQ(form->graph().Label19[12].backColor(), platform::rgb(192, 255, 192));
    EXPECT_FALSE(form->Label50[46].visible());

    // The press follows the step that found the link ready, and the walk test's series begins
    // with the next sample, at its first place.
    clock->advance(10);
    EXPECT_EQ(form->live().SSCommand2->caption(), "測定中");
    EXPECT_EQ(g_Live_Sample_No, 0);
    clock->advance(990);
    g_Rx_Record = record("096", "071");
    form->live().System_Timer();
    form->live().Blu_Data_Show();
    EXPECT_EQ(g_Live_Sample_No, 1);
    EXPECT_EQ(g_Sample_Spo2[0], 96);
    EXPECT_EQ(g_Sample_Time[0], g_Rx_Time);
}

TEST_F(LiveClockWindow, BadSampleRestartsTheCheckAndContinuousWaitsForTheOperator) {
    Forms::Form10().Option200[Form10::kContinuousOption].setValue(true);
    // The parameter window's loading read the parameters again.
    g_Comm_Interval_Sec = 1;
    form->Frame4->setVisible(true);
    g_Run_Mode = 4;
    form->live().Check_Good_Count = 0;
    for (int i = 0; i < 45; ++i) {
        clock->advance(1000);
        g_Rx_Record = i == 30 ? record("---", "---") : record("097", "072");
        form->live().System_Timer();
        form->live().Blu_Data_Show();
        if (i == 31) {
            EXPECT_EQ(form->Label50[46].caption(), " ［  10 ］");
        }
    }
    EXPECT_GE(form->live().Check_Good_Count, 11);
    EXPECT_EQ(form->graph().Label19[12].backColor(), platform::rgb(192, 255, 192));
    EXPECT_EQ(form->live().SSCommand2->caption(), "測定開始");
}

TEST_F(LiveClockWindow, RetryQuestionIsWithdrawnWhenItsTimeIsOver) {
    g_Retry_Window_Sec = 30;
    g_Live_Walk_Start_Time = "10:00:00";
    g_Run_Mode = 3;
    MS_form& box = Forms::MS_form();
    box.Ms_bun->setCaption("［歩行開始待機］に戻します。");
    box.showForm(false);
    g_Ms_Result = 1;
    clock->setNow(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 29)));
    form->live().Live_Time_Checks();
    EXPECT_EQ(box.Ms_bun->caption(), "［歩行開始待機］に戻します。");
    EXPECT_TRUE(box.isVisible());
    clock->setNow(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 30)));
    form->live().Live_Time_Checks();
    EXPECT_EQ(box.Ms_bun->caption(), "");
    EXPECT_EQ(g_Ms_Result, 0);
    EXPECT_FALSE(box.isVisible());
}

// A finished live measurement of 20 seconds at a 2-second interval, ready to be saved.
class LiveSaveWindow : public LiveClockWindow {
protected:
    void SetUp() override {
        LiveClockWindow::SetUp();
        QDir().mkpath("data");
        g_Data_Folder = "data/";
        g_Comm_Interval_Sec = 2;
        g_Run_Mode = 3;
        form->Label23[5].setCaption("〔 Blu_ File 〕");
        form->testData().Text2[1].setText(" 山田 ");
        form->testData().Text2[0].setText(" 0012 ");
        form->testData().Label24[0].setCaption("2024/04/20");
        form->live().Label30[5].setCaption("2024/05/01");
        form->live().Label30[7].setCaption("2024/05/01");
        form->live().Label30[6].setCaption("10:00:00");
        form->live().Label30[8].setCaption("10:00:20");
        for (int k = 0; k <= 10; ++k) {
            g_Sample_Spo2[k] = 90 + k;
            g_Sample_Pulse[k] = 60 + k;
            g_Sample_Time[k] = QStringLiteral("10:00:%1").arg(2 * k, 2, 10, QLatin1Char('0'));
        }
        g_Live_Sample_No = 11;
        g_Walk_Remainder = "12";
        g_Rest_Marker_Count = 1;
        g_Rest_Marker_Start[1] = 3;
        g_Rest_Marker_End[1] = 5;
        g_Live_Start_Flag = 1;
        g_Protocol_Total_Min = 12;
        form->testData().Text10[0].setText("");
        form->testData().Text10[1].setText("2");
        form->testData().Text10[1].setEnabled(true);
        clock->setNow(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 25)));
    }

    static void writePreRegistered(const QString& base) {
        store::Test_Record r;
        r.Patient_Name = "山田";
        r.Test_Date = "yyyy/mm/dd";
        ASSERT_TRUE(store::writeTestRecordFile("data/" + base + ".KPF", r));
    }
};

TEST_F(LiveSaveWindow, SaveWritesThePairAndRebuildsTheHistoryList) {
    writePreRegistered("山田-20240420090000");
    g_Prereg_File = "山田-20240420090000";
    EXPECT_TRUE(form->live().Blu_Data_PUT());

    const QString base = "data/山田-20240501100025";
    const store::SampleFileContent samples = store::readSampleFile(base + ".KDF");
    ASSERT_EQ(samples.samples.size(), 11u);
    EXPECT_EQ(samples.lastIndex, 10);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(samples.samples[k].Spo2, 90 + k);
        EXPECT_EQ(samples.samples[k].Pulse, 60 + k);
        EXPECT_EQ(samples.samples[k].Time, g_Sample_Time[k]);
    }
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(base + ".KPF", r));
    EXPECT_EQ(r.Patient_Name.trimmed(), "山田");
    EXPECT_EQ(r.Patient_ID.trimmed(), "0012");
    EXPECT_EQ(r.File_Key, 20240501100025.0);
    EXPECT_EQ(r.Reception_Date, "2024/04/20");
    EXPECT_EQ(r.Test_Date, "2024/05/01");
    EXPECT_EQ(r.Start_Time, "10:00:00");
    EXPECT_EQ(r.End_Time, "10:00:20");
    EXPECT_EQ(r.Measure_Time, "00:00:20");
    EXPECT_EQ(r.Sample_Count, 10);
    EXPECT_EQ(r.Interval_Sec, 2);
    EXPECT_EQ(r.RT_Walk_Remainder.trimmed(), "12");
    EXPECT_EQ(r.Rest_Marker_Start[1], 3);
    EXPECT_EQ(r.Live_Start_Flag, 1);
    EXPECT_EQ(r.Borg_Chest[1], 2.0);
    EXPECT_EQ(r.Graph_Kind, 1);
    EXPECT_EQ(r.Graph_Date.trimmed(), "2024/05/01");
    // A minute without a rating stays empty on the screen; the record's number field holds 0.
    EXPECT_EQ(form->testData().Text10[0].text(), "");
    EXPECT_EQ(r.Borg_Chest[0], 0.0);
    EXPECT_EQ(g_Sample_Count, 10);
    EXPECT_EQ(g_Test_File, "山田-20240501100025");

    // The pre-registered file is gone and the list, rebuilt again, shows the new test alone.
    EXPECT_FALSE(QFileInfo::exists("data/山田-20240420090000.KPF"));
    EXPECT_TRUE(g_Prereg_File.isEmpty());
    ASSERT_EQ(form->history().vsFlexGrid2->rows(), 2);
    EXPECT_EQ(form->history().vsFlexGrid2->textMatrix(1, 11).trimmed(), "20240501100025");
}

// The test ended before the second and third recovery prompts: chest Borg 2 at rest, 3 to 5 on
// the walk and 3 in the first recovery minute. The unanswered minutes are no 0: the Borg has
// not come back to the rest's 2 ("-----", 2 and the 3 last rated), where a 0 in their place
// read "02分00秒" and "( 2 - 0 )".
TEST_F(LiveSaveWindow, UnansweredBorgPromptsTakeNoPartInTheSavedTestsResults) {
    const std::pair<int, const char*> rated[] = {{0, "2"},  {1, "2"},  {2, "2"},  {3, "2"},
                                                 {25, "3"}, {26, "4"}, {27, "5"}, {28, "5"},
                                                 {29, "4"}, {30, "4"}, {31, "3"}, {50, "3"}};
    // The launcher, loaded at the program's start: its first load reads the parameters and
    // resets the interval, which the live link then sets.
    Forms::Form11();
    g_Comm_Interval_Sec = 2;
    // The whole 3/6/3 protocol recorded: 361 samples 2 s apart from 10:00:00 to 10:12:00.
    for (int k = 0; k <= 360; ++k) {
        g_Sample_Spo2[k] = 95;
        g_Sample_Pulse[k] = 70;
        g_Sample_Time[k] = platform::dora::Num2Time(36000 + 2 * k);
    }
    g_Live_Sample_No = 361;
    // As the live pass leaves them for 3/6/3 minutes at 2 s.
    g_Sample_Interval = 2;
    g_Post_Rest_Samples = 90;
    form->live().Label30[8].setCaption("10:12:00");
    clock->setNow(QDateTime(QDate(2024, 5, 1), QTime(10, 12, 5)));
    // Kept in the parameter file, which an opening reads again.
    g_Borg_Chest_Display = 100;
    g_Borg_Chest_Check = 1;
    Module1::Settings_File_Put();
    for (int i = 0; i < 75; ++i) {
        form->testData().Text10[i].setText(QString());
    }
    for (const auto& [box, value] : rated) {
        form->testData().Text10[box].setText(QString::fromLatin1(value));
    }
    ASSERT_TRUE(form->live().Blu_Data_PUT());
    EXPECT_EQ(form->testData().Text10[51].text(), "");
    EXPECT_EQ(form->Label17[21].caption(), "-----");
    EXPECT_EQ(form->Label17[39].caption(), "( 2 - 3 )");
    EXPECT_EQ(form->Label17[18].caption(), "3");

    // Reopened from the history list, with the live patient panel gone as the return to the
    // launcher leaves it (the launcher opens this window modally, so it is not run here): the
    // unrated minutes come back without a rating.
    form->Frame4->setVisible(false);
    const int row = testsupport::historyRow(*form, g_Test_File.trimmed());
    ASSERT_GT(row, 0);
    // On its walk-test graph, by a double click on the row's graph date.
    testsupport::showHistoryPage(*form);
    // The test screen is narrower than the window: the window is moved left, as the clinician
    // drags it, until the graph-date column is on the screen.
    form->move(form->screen()->geometry().width() - form->frameGeometry().width(), 0);
    ASSERT_FALSE(form->history().vsFlexGrid2->textMatrix(row, 10).trimmed().isEmpty());
    ASSERT_TRUE(testsupport::openGridRow(*form->history().vsFlexGrid2, row, 10));
    ASSERT_EQ(store::trimBlanks(form->Label23[5].caption()),
              "〔 患者情報 ・ 測定データ保存 File 〕");
    // The unrated minutes come back empty, not as a rated 0, and the Borg results are the
    // live ones: the recovery's lowest is its one rating, 3.
    EXPECT_EQ(form->testData().Text10[50].text(), "3");
    EXPECT_EQ(form->testData().Text10[51].text(), "");
    EXPECT_EQ(form->testData().Text10[52].text(), "");
    EXPECT_EQ(form->Label17[21].caption(), "-----");
    EXPECT_EQ(form->Label17[39].caption(), "( 2 - 3 )");
    EXPECT_EQ(form->Label17[18].caption(), "3");
    EXPECT_EQ(form->Label17[30].caption(), "3");
    // The launcher that the opening loaded waits on its timers as it is unloaded.
    clock->setAdvanceOnDoEvents(true);
}

TEST_F(LiveSaveWindow, NewTestIsSelectedAndHighlightedInTheList) {
    form->live().Blu_Data_PUT();
    platform::VSFlexGrid& grid = *form->history().vsFlexGrid2;
    ASSERT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.textMatrix(1, 2).trimmed(), "山田");
    EXPECT_EQ(grid.row(), 1);
    for (int c = 1; c <= 11; ++c) {
        EXPECT_EQ(grid.cellBackColorAt(1, c), kSelectedRow) << c;
    }
}

TEST_F(LiveSaveWindow, TwoSavesWithinOneSecondKeepBothTests) {
    form->live().Blu_Data_PUT();
    g_Sample_Spo2[0] = 80;
    form->live().Blu_Data_PUT();
    EXPECT_EQ(store::readSampleFile("data/山田-20240501100025.KDF").samples[0].Spo2, 90);
    EXPECT_EQ(store::readSampleFile("data/山田-20240501100026.KDF").samples[0].Spo2, 80);
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile("data/山田-20240501100026.KPF", r));
    EXPECT_EQ(r.File_Key, 20240501100026.0);
}

TEST_F(LiveSaveWindow, FailedSaveKeepsThePreRegisteredPatient) {
    writePreRegistered("山田-20240420090000");
    g_Prereg_File = "山田-20240420090000";
    // A file size limit below the record's length: the pair cannot be written.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const rlimit small{4096, old.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = form->live().Blu_Data_PUT();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_TRUE(QFileInfo::exists("data/山田-20240420090000.KPF"));
    EXPECT_EQ(QDir("data").entryList(QDir::Files).size(), 1);
    EXPECT_EQ(g_Prereg_File, "山田-20240420090000");

    // The next save, with room again, writes the pair and only then lets the registration go.
    EXPECT_TRUE(form->live().Blu_Data_PUT());
    EXPECT_FALSE(QFileInfo::exists("data/山田-20240420090000.KPF"));
    EXPECT_EQ(QDir("data").entryList({"山田-*.KDF"}).size(), 1);
}

TEST_F(LiveSaveWindow, SaveAcrossMidnight) {
    form->live().Label30[7].setCaption("2024/05/02");
    form->live().Label30[6].setCaption("23:59:50");
    form->live().Label30[8].setCaption("00:00:10");
    g_Comm_Interval_Sec = 1;
    for (int k = 0; k <= 20; ++k) {
        g_Sample_Time[k] = live::stampText((86390 + k) % 86400);
    }
    form->live().Blu_Data_PUT();
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile("data/山田-20240501100025.KPF", r));
    EXPECT_EQ(r.Test_Date, "2024/05/01");
    EXPECT_EQ(r.End_Date, "2024/05/02");
    EXPECT_EQ(r.Sample_Count, 20);
    EXPECT_EQ(store::readSampleFile("data/山田-20240501100025.KDF").samples.size(), 21u);
}

// A continuous measurement of 3 hours at its end: saved first, with its Borg values, then the
// screen is reset.
TEST_F(LiveSaveWindow, TimeOverSavesTheMeasurementBeforeTheScreenIsReset) {
    clock->setAdvanceOnDoEvents(true);
    g_Run_Mode = 2;
    g_Lap_Timing_Off = 1;
    g_Live_Ended = 0;
    form->live().SSCommand2->setCaption("測定中");
    form->live().Timer11->setEnabled(true);
    form->testData().Text14[2].setText("5");
    form->Label17[19].setCaption("2分30秒");
    form->Label17[24].setCaption(" 2秒");
    NoticeAnswerer notices;

    // The limit is the 3 hours once, not twice.
    g_Live_Sample_No = 10800;
    form->live().Live_Time_Checks();
    EXPECT_TRUE(notices.lines.isEmpty());
    g_Live_Sample_No = 10801;
    form->live().Live_Time_Checks();

    ASSERT_EQ(notices.lines.size(), 2);
    EXPECT_EQ(notices.lines[0], "タイムオーバー( 3 時間) 。  終了します。  ");
    EXPECT_TRUE(notices.lines[1].startsWith("連続測定を終了しました。"))
        << notices.lines[1].toStdString();
    const QStringList kpf = QDir("data").entryList({"山田-*.KPF"});
    ASSERT_EQ(kpf.size(), 1);
    const QString base = "data/" + kpf[0].chopped(4);
    store::Test_Record r;
    ASSERT_TRUE(store::readTestRecordFile(base + ".KPF", r));
    EXPECT_EQ(r.Borg_Chest[1], 2.0);
    EXPECT_EQ(r.Borg_Legs[2], 5.0);
    const store::SampleFileContent samples = store::readSampleFile(base + ".KDF");
    ASSERT_EQ(samples.samples.size(), 11u);
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(samples.samples[k].Spo2, 90 + k);
        EXPECT_EQ(samples.samples[k].Pulse, 60 + k);
    }

    // Then the screen: Borg boxes empty (the legs' as the chest's), results dashed.
    EXPECT_EQ(form->testData().Text10[1].text(), "0");
    EXPECT_EQ(form->testData().Text14[2].text(), "0");
    EXPECT_EQ(g_Borg_Leg_Values[2], 0.0);
    EXPECT_EQ(form->Label17[19].caption(), "---");
    EXPECT_EQ(form->Label17[24].caption(), " 2秒");
    EXPECT_EQ(form->live().SSCommand2->caption(), "開 始");
    EXPECT_FALSE(form->live().Timer11->enabled());
    EXPECT_EQ(g_Live_Ended, 1);
    EXPECT_TRUE(form->graph().VSDraw1->displayList().empty());
}

// The connection check reaching the limit has no measurement to save.
TEST_F(LiveSaveWindow, TimeOverOfTheConnectionCheckSavesNothing) {
    clock->setAdvanceOnDoEvents(true);
    g_Run_Mode = 4;
    g_Continuous_Hours = 2;
    g_Continuous_Samples = 43200;
    form->live().SSCommand2->setCaption("測定開始");
    NoticeAnswerer notices;
    g_Live_Sample_No = 43201;
    form->live().Live_Time_Checks();
    ASSERT_EQ(notices.lines.size(), 1);
    EXPECT_EQ(notices.lines[0], "タイムオーバー(12 時間) 。  終了します。  ");
    EXPECT_TRUE(QDir("data").entryList(QDir::Files).isEmpty());
    EXPECT_EQ(form->live().SSCommand2->caption(), "開 始");
    EXPECT_EQ(form->testData().Text10[1].text(), "0");
    EXPECT_EQ(g_Live_Ended, 1);
}

}  // namespace
