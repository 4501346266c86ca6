#include <QDir>
#include <QTimer>

#include "Form5RunFixture.h"
#include "NoticeAnswerer.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/Form6.h"
#include "patients/PatientGlobals.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"
#include "store/TestRecord.h"

namespace {

constexpr int kEndYes = 1;
constexpr int kEndNo = 0;

class form5End : public rtrun::Form5RunTest {
protected:
    void SetUp() override {
        Form5RunTest::SetUp();
        // No lap counted and lap timing off: the save asks no distance remainder.
        g_Lap_Timing_Off = 1;
        g_RT_Patient_File = QStringLiteral("ABC-20240110090000");
        form->Text2[0].setText(QStringLiteral("ID1"));
        // The save writes its summary into the program folder.
        g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
        // A confirmed save writes the patient's file into the data folder.
        keep(g_Data_Folder);
        g_Data_Folder = testsupport::programFolder() + QStringLiteral("/data/");
        QDir().mkpath(g_Data_Folder);
        store::Test_Record preRegistered;
        preRegistered.Patient_Name = QStringLiteral("ABC");
        preRegistered.Test_Date = QStringLiteral("yyyy/mm/dd");
        ASSERT_TRUE(store::writeTestRecordFile(
            g_Data_Folder + g_RT_Patient_File + QStringLiteral(".KPF"), preRegistered));
    }
    QString question() const { return form->Label2->caption(); }
    // The window is back to idle: the run is gone and the patient fields are empty.
    void expectFullReset() {
        EXPECT_FALSE(form->Timer2->enabled());
        EXPECT_TRUE(form->SSPanel1->visible());
        EXPECT_TRUE(form->Timer1->enabled());
        EXPECT_TRUE(form->Text2[0].text().isEmpty());
        EXPECT_TRUE(form->Text2[1].text().isEmpty());
        EXPECT_EQ(form->SSPanel2[0].caption(), QStringLiteral("名前："));
        EXPECT_EQ(form->SSPanel2[11].caption(), QStringLiteral("担当 医師 ："));
        EXPECT_TRUE(g_RT_Patient_File.isEmpty());
        EXPECT_EQ(g_RT_Borg_Chest[40], QStringLiteral("100"));
        EXPECT_EQ(form->m_List_Pretest_Only, 1);
    }
};

// "歩行テストを終了します。" during the pre-walk rest: the run is reset, nothing saved.
TEST_F(form5End, EndDuringThePreWalkRestResetsWithoutSaving) {
    startRun();
    runTo(100);
    press(form->SSPanel9[0]);
    EXPECT_EQ(question(), QStringLiteral("歩行テストを終了します。"));
    EXPECT_TRUE(form->Frame4->visible());
    EXPECT_FALSE(form->SSPanel1->visible());
    press(form->Command1[kEndYes]);
    expectFullReset();
    EXPECT_TRUE(g_RT_Walk_End_Time.isEmpty());
}

// Later the end asks to save; each answer of the chain of questions.
TEST_F(form5End, EndOfTheWalkAsksToSave) {
    startRun();
    runTo(300);
    press(form->SSPanel9[0]);
    ASSERT_EQ(question(), QStringLiteral("歩行テストを終了します。"));
    press(form->Command1[kEndNo]);
    EXPECT_FALSE(form->Frame4->visible());
    EXPECT_TRUE(form->SSPanel1->visible());

    press(form->SSPanel9[0]);
    press(form->Command1[kEndYes]);
    EXPECT_EQ(question(), QStringLiteral("歩行履歴を保存します。"));
    EXPECT_TRUE(form->Frame4->visible());
    press(form->Command1[kEndNo]);
    EXPECT_EQ(question(), QStringLiteral("保存せずに終了します。"));
    EXPECT_TRUE(form->Frame4->visible());
    press(form->Command1[kEndNo]);
    EXPECT_FALSE(form->Frame4->visible());
    EXPECT_TRUE(form->Timer2->enabled());
    runTo(310);

    // Saved: the walk end time is the time of day of the save, kept in the saved summary; then
    // the window resets and clears it.
    press(form->SSPanel9[0]);
    press(form->Command1[kEndYes]);
    {
        testsupport::QuestionAnswerer yes(kEndYes);
        testsupport::NoticeAnswerer ok;
        press(form->Command1[kEndYes]);
        EXPECT_EQ(yes.asked.size(), 1);
    }
    EXPECT_EQ(form->m_Save_Refused, 0);
    EXPECT_TRUE(testsupport::readProgramFile(QStringLiteral("HK_DATA.TEXT"))
                    .contains(QByteArrayLiteral("\r\n 10:05:11\r\n")));
    expectFullReset();
    EXPECT_TRUE(g_RT_Walk_End_Time.isEmpty());
}

// A run held 100 s at the walk start: the saved summary's walk end is the time of day the
// walk-test time ran out, 10:00:01 + 720 s of test time + 100 s of waiting = 10:13:41, not the
// run start plus the phase minutes.
TEST_F(form5End, SavedWalkEndIsWhenTheTestTimeRanOut) {
    setRunMode(1);
    startRun();
    runTo(180);
    ASSERT_EQ(form->SSPanel9[0].caption(), QStringLiteral("歩行開始"));
    advanceSec(100);
    press(form->SSPanel9[0]);
    ASSERT_EQ(form->SSPanel9[0].caption(), QStringLiteral("測定中"));
    runTo(720);
    advanceSec(30);
    EXPECT_EQ(g_RT_Walk_End_Time, QStringLiteral("10:13:41"));
    press(form->SSPanel9[0]);
    ASSERT_EQ(question(), QStringLiteral("歩行テストを終了します。"));
    press(form->Command1[kEndYes]);
    ASSERT_EQ(question(), QStringLiteral("歩行履歴を保存します。"));
    {
        testsupport::QuestionAnswerer yes(kEndYes);
        testsupport::NoticeAnswerer ok;
        press(form->Command1[kEndYes]);
    }
    const QByteArray summary = testsupport::readProgramFile(QStringLiteral("HK_DATA.TEXT"));
    EXPECT_TRUE(summary.contains(QByteArrayLiteral("\r\n 10:13:41\r\n"))) << summary.constData();
}

// After a saved run with a rest and laps, the window's rest and lap counters read 0 again for
// the next run, and the main window still shows its own test.
TEST_F(form5End, ASavedRunLeavesNoRestOrLapCount) {
    g_Lap_Timing_Off = 0;
    QTimer remainder;
    QObject::connect(&remainder, &QTimer::timeout, [] {
        if (Forms::Form6_Loaded() && Forms::Form6().isModalShown()) {
            testsupport::click(Forms::Form6().Command4[0]);
        }
    });
    remainder.start(5);
    keep(Test_Record);
    Test_Record = store::decodeTestRecord(QByteArray(store::kTestRecordLength, '\0'));
    Test_Record.Patient_Name = QStringLiteral("表示中");
    Test_Record.Walk_Distance = QStringLiteral("480");
    const QByteArray shown = store::encodeTestRecord(Test_Record);
    startRun();
    runTo(185);
    press(form->SSPanel12[1]);
    runTo(200);
    press(form->SSPanel12[0]);
    runTo(210);
    press(form->SSPanel12[0]);
    for (const int t : {250, 320, 390}) {
        runTo(t);
        press(form->SSPanel12[1]);
    }
    ASSERT_EQ(form->Frame5[5].caption(), QStringLiteral("休憩マーカー ［ 1 ］"));
    ASSERT_EQ(form->Frame5[4].caption(), QStringLiteral("ラップタイム ［ 4 ］ 100 m 連続"));
    press(form->SSPanel9[0]);
    press(form->Command1[kEndYes]);
    ASSERT_EQ(question(), QStringLiteral("歩行履歴を保存します。"));
    {
        testsupport::QuestionAnswerer yes(kEndYes);
        testsupport::NoticeAnswerer ok;
        press(form->Command1[kEndYes]);
    }
    ASSERT_EQ(form->m_Save_Refused, 0);
    expectFullReset();
    // The run went into the patient's file; the main window's shown test is its own.
    EXPECT_EQ(store::encodeTestRecord(Test_Record), shown);
    EXPECT_EQ(form->Frame5[5].caption(), QStringLiteral("休憩マーカー ［ 0 ］"));
    EXPECT_EQ(form->Frame5[4].caption(), QStringLiteral("ラップタイム ［ 0 ］ 100 m 連続"));
}

TEST_F(form5End, DecliningToSaveEndsWithoutSaving) {
    startRun();
    runTo(300);
    press(form->SSPanel9[0]);
    press(form->Command1[kEndYes]);
    press(form->Command1[kEndNo]);
    press(form->Command1[kEndYes]);
    expectFullReset();
    EXPECT_TRUE(g_RT_Walk_End_Time.isEmpty());
}

// The save asks the distance remainder in Form6 while lap timing is on: the list 0..50 without
// a walk stop, the last-lap question with one; with lap timing off the window is prepared for
// counted laps but not shown.
TEST_F(form5End, SaveAsksTheDistanceRemainder) {
    keep(g_Walk_Remainder);
    struct Asked {
        QString caption;
        QString question;
        bool list = false;
        int items = 0;
    };
    std::vector<Asked> asked;
    // The remainder as the save's own question finds it: declining that question resets the
    // window, which clears the remainder.
    QString remainderAtSave;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (Forms::Form6_Loaded() && Forms::Form6().isModalShown()) {
            Form6& f = Forms::Form6();
            asked.push_back(
                {f.caption(), f.Label6->caption(), f.Combo5->visible(), f.Combo5->listCount()});
            testsupport::click(f.Command4[0]);
        }
        if (Forms::MS_Form2_Loaded() && Forms::MS_Form2().isModalShown()) {
            remainderAtSave = g_Walk_Remainder;
            testsupport::click(*Forms::MS_Form2().キャンセル);
        }
    });
    answerer.start(5);
    const struct {
        int lapTimingOff;
        int laps;
        int stopX;
        const char* caption;  // nullptr: not shown
        const char* question;
        bool list;
    } cases[] = {
        {0, 0, 0, "歩行距離端数の入力", "歩行距離の端数 (m) 入力 ?", true},
        {0, 3, 600, "ラップタイム", "歩行を中止しました。最終のラップデータを保存します ?", false},
        {1, 3, 0, nullptr, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption ? c.caption : "none");
        asked.clear();
        remainderAtSave.clear();
        g_Lap_Timing_Off = c.lapTimingOff;
        g_Walk_Remainder = QStringLiteral("x");
        form->Text2[1].setText(QStringLiteral("ABC"));
        form->m_Lap_Count = c.laps;
        form->m_Stop_Marker_X = c.stopX;
        // The save question on the shown window.
        form->Label2->setCaption(QStringLiteral("歩行履歴を保存します。"));
        showOnScreen();
        form->Frame4->setVisible(true);
        press(form->Command1[kEndYes]);
        if (!c.caption) {
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(Forms::Form6().caption(), QStringLiteral("歩行距離端数の入力"));
            EXPECT_EQ(remainderAtSave, QStringLiteral("x"));
            continue;
        }
        // The last-lap question turns into the remainder question on its answer.
        ASSERT_EQ(asked.size(), c.list ? 1u : 2u);
        EXPECT_EQ(asked[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(asked[0].question, QString::fromUtf8(c.question));
        EXPECT_EQ(asked[0].list, c.list);
        if (c.list) {
            EXPECT_EQ(asked[0].items, 51);
            EXPECT_EQ(remainderAtSave, QStringLiteral("0"));
        }
    }
}

// Back to the walk-start waiting 35 s after the walk start: t ends one second before P.
TEST_F(form5End, ReturnToTheWalkStartWaiting) {
    setRunMode(1);
    startRun();
    runTo(180);
    ASSERT_EQ(form->SSPanel9[0].caption(), QStringLiteral("歩行開始"));
    press(form->SSPanel9[0]);
    runTo(215);
    press(form->SSPanel9[0]);
    ASSERT_EQ(question(), QStringLiteral("歩行開始待機に戻します。"));
    EXPECT_FALSE(form->SSPanel3[0].enabled());
    g_RT_Borg_Chest[3] = QStringLiteral("2");
    g_Break_Start_Pos[1] = 400;
    const int waitBefore = form->m_Wait_Sec;
    press(form->Command1[kEndYes]);
    EXPECT_EQ(form->m_Wait_Sec - waitBefore, 36);
    EXPECT_EQ(form->rtTime(), 179);
    EXPECT_EQ(form->m_Walk_Start_Done, 0);
    EXPECT_EQ(form->SSPanel1->caption(), QStringLiteral("歩行待機中"));
    EXPECT_EQ(g_RT_Borg_Chest[3], QStringLiteral("100"));
    EXPECT_EQ(form->m_Borg_Slot, 3);
    EXPECT_EQ(g_Break_Start_Pos[1], 0);
    EXPECT_TRUE(form->Timer11->enabled());
    EXPECT_EQ(form->Timer11->interval(), 1000);
    runTo(180);
    advanceSec(1);
    EXPECT_EQ(form->SSPanel9[0].caption(), QStringLiteral("歩行開始"));
    EXPECT_TRUE(form->Timer7->enabled());
}

// The walk-stop marker keeps its marker time floored to the device interval.
TEST_F(form5End, WalkStopMarker) {
    const struct {
        int t;
        int interval;
        int stopMode;
        int stopSec;
        const char* afterStart;
        int skipWalk;
        const char* remaining;
    } cases[] = {
        {300, 1, 0, 300, "00:02:00", 0, ""},
        {302, 4, 0, 300, "00:02:00", 0, ""},
        {320, 1, 1, 320, "00:02:20", 220, "00:03:40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        g_Device_Interval_Sec = c.interval;
        g_Walk_Stop_Mode = c.stopMode;
        form->SSPanel9[0].setCaption(QStringLiteral("開 始"));
        form->m_Stop_Marker_X = 0;
        form->m_Rest_Count = 0;
        startRun();
        runTo(250);
        press(form->SSPanel12[0]);
        runTo(c.t);
        beeps.clear();
        press(form->SSPanel9[1]);
        EXPECT_EQ(question(), QStringLiteral("歩行中止マーカーを 設定。"));
        EXPECT_EQ(beeps.count(), 1);
        press(form->Command1[kEndYes]);
        EXPECT_FALSE(form->Frame4->visible());
        EXPECT_EQ(g_RT_Stop_Sec, c.stopSec);
        EXPECT_EQ(g_RT_Stop_After_Walk_Start, QString::fromLatin1(c.afterStart));
        EXPECT_EQ(form->m_Stop_Marker_X, 2 * c.t);
        EXPECT_EQ(form->m_Skip_Walk_Sec, c.skipWalk);
        EXPECT_EQ(g_RT_Stop_Remaining, QString::fromLatin1(c.remaining));
        EXPECT_EQ(form->SSPanel1->caption(), QStringLiteral("歩行を中止しました"));
        // The open rest was closed by the marker, and the buttons are done.
        EXPECT_NE(g_RT_Rest_End_Sec[1], 0);
        EXPECT_FALSE(form->SSPanel12[0].enabled());
        EXPECT_FALSE(form->SSPanel12[1].enabled());
        advanceSec(2);
        EXPECT_EQ(form->m_Phase, c.stopMode == 1 ? 3 : 2);
        form->Timer2->setEnabled(false);
    }
}

// The closing question drops an open rest and hides the window; unknown questions do nothing.
TEST_F(form5End, CloseAndUnknownQuestions) {
    startRun();
    runTo(250);
    press(form->SSPanel12[0]);
    form->Label2->setCaption(QStringLiteral("歩行中止マーカーを 設定！"));
    form->Frame4->setVisible(true);
    press(form->Command1[kEndYes]);
    EXPECT_TRUE(form->Frame4->visible());
    EXPECT_TRUE(form->Timer2->enabled());
    press(form->Command1[kEndNo]);
    EXPECT_FALSE(form->Frame4->visible());

    press(form->SSPanel11[10]);
    press(form->SSPanel11[9]);
    ASSERT_EQ(question(), QStringLiteral("保存せずにRT_ｷｬﾌﾟﾁｬを閉じます"));
    press(form->Command1[kEndYes]);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Timer2->enabled());
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_FALSE(form->Timer3->enabled());
    EXPECT_EQ(g_RT_Rest_End_Sec[1], 0);
    EXPECT_EQ(form->SSPanel12[0].caption(), QStringLiteral("休 憩"));
}

}  // namespace
