/*
 * Drives the live measurement screen through its start button, on a virtual clock and a
 * pseudo-terminal port, and checks how a measurement starts, goes on, is discarded, ends and is
 * saved. The button's caption is the state the tests follow: one press connects, a second starts
 * measuring, and later presses ask how to end. Instead of playing frames, the tests write the
 * sample numbers, captions and clock texts by hand, then press the button or call the end checks
 * directly. Answers to the questions are queued in `dialogs.endAnswers`, and what was shown is
 * read back from `dialogs.shown`. Most of this state is in program globals and one main window, so
 * a test that measures twice has to restore it in between.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "LiveTestSupport.h"
#include "PtyPair.h"
#include "ScreenPress.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "live/SampleClock.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "platform/Timer.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"
#include "store/SampleFile.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestPairFile.h"

using livetest::Dialogs;
using livetest::liveParams;
using livetest::writeParams;

namespace {

// The notice of a walk test that was saved, compared whole: the full-width space in the middle and
// the trailing space count too.
const QString kMeasureDone = QStringLiteral("歩行テストグラフ作成 完了。 　測定を終了しました。 ");

// A live test on a pseudo-terminal mapped as COM3, taken by the start button as far as the
// state a test needs; the live graph's confirmation of the first data is played by a timer.
class LiveMeasure : public testing::Test {
protected:
    // Brings the port map, the globals and the window to the point just before the first press of
    // the start button. Nothing is connected yet.
    void SetUp() override {
        serialtest::mapPorts({{3, device.devicePath()}});
        // Kept in the fixture and not yet written: connect() writes them, so a test can still
        // change a field before it calls connect() or measure(). The lengths make 3 + 6 + 3 = 12
        // minutes, which the tests meet again as 720 samples at one a second.
        params = liveParams("3", "6", "3");
        livetest::idleLinkOnCom3();
        g_Live_Walk_Start_Time.clear();
        // The window is made without its loading, which starts the stamps of the samples.
        const int now = platform::clock().secondsOfDay();
        // The receive stamp and the sample clock are set from one reading of the clock, so both
        // begin at the same second.
        g_Rx_Time = live::stampText(now);
        live::programSampleClock().reset(now);
        // The closing slash is needed: file names are appended to the folder as they are.
        g_Data_Folder = testsupport::programFolder() + QStringLiteral("/data/");
        QDir().mkpath(g_Data_Folder);
        form.Frame4->setVisible(true);
        // The name becomes the start of the saved file names, which the tests look up as 山田-*.KPF
        // and 山田-*.KDF.
        form.testData().Text2[1].setText(QStringLiteral("山田"));
        form.live().SSCommand2->setCaption(QStringLiteral("開 始"));
        // The live screen as the launcher's live entry shows it: the graph page.
        form.SSTab1->setTab(1);
        form.show();
        // Plays the graph's confirmation. A tick does nothing until the button reads 接続中 and
        // Frame15 is visible. Since connect() expects 測定開始 as soon as its click returns, the tick
        // that confirms has to come while that click is still being handled.
        QObject::connect(&confirm, &platform::Timer::Tick, [this] {
            if (form.live().SSCommand2->caption() != QStringLiteral("接続中") ||
                !form.Frame15->visible()) {
                return;
            }
            // Switched off first, so that one connection is confirmed once; connect() arms the
            // timer again for the next.
            confirm.setEnabled(false);
            // The measurement start depends on this label being visible: a test that hides it
            // again sees the press refused.
            form.graph().Label19[12].setVisible(true);
            form.graph().Label19[12].setCaption(QStringLiteral("Bluetooth_データを確認中 "));
            g_Connecting = 0;
        });
    }

    // Takes the screen from 開 始 to 測定開始. The parameters are written and the timer is armed before
    // the click, because both are needed while it runs. A failed ASSERT_ leaves only this helper;
    // the calling test runs on with the failure recorded.
    void connect() {
        writeParams(params);
        confirm.setInterval(500);
        confirm.setEnabled(true);
        ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
        ASSERT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定開始"));
    }

    // Two presses in all: the first, in connect(), makes the link, the second starts the
    // measurement. It expects the button to read 開 始 or an equivalent idle state beforehand, which
    // is why loops set that caption back.
    void measure() {
        connect();
        ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
        ASSERT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定中"));
    }

    // The launcher opens the main window again for the next test; its live entry enables the
    // start button, which the end of a test leaves disabled.
    void backFromTheLauncher() {
        form.show();
        form.Frame4->setVisible(true);
        form.Frame27->setEnabled(true);
        form.live().SSCommand2->setEnabled(true);
        form.live().SSCommand2->setCaption(QStringLiteral("開 始"));
        g_Connecting = 0;
    }

    // The state of the walk some seconds after its start, as the live graph keeps it; the live
    // clock stands still so that no sample changes it.
    void walking(int seconds) {
        // Stopped before the values below are written, or a tick of the live clock could change
        // them before the test reads them.
        form.live().Timer11->setEnabled(false);
        g_Walk_Stop_Disabled = 0;
        form.live().Walk_Elapsed_Sec = seconds;
        // Minutes and seconds are padded to two digits: 110 seconds give 110 / 60 = 1 and 110 % 60
        // = 50, so the caption ends in 01:50.
        form.graph().Label19[12].setCaption(QStringLiteral(" 歩行開始より ： %1:%2")
                                                .arg(seconds / 60, 2, 10, QChar(u'0'))
                                                .arg(seconds % 60, 2, 10, QChar(u'0')));
        // The start time is moved back by the same number of seconds, so that the elapsed seconds,
        // the caption and the start time agree. With the clock at 10:00:00, 110 seconds give
        // 09:58:10.
        g_Live_Walk_Start_Time =
            platform::clock().timeOfDay().addSecs(-seconds).toString(QStringLiteral("hh:mm:ss"));
    }

    // The planned samples and a little more are in; the elapsed clock shows `clockText`. The
    // live clock stands still, so that its phase work keeps the state set here.
    void plannedTimeOver(const QString& clockText) {
        // The clock text is independent of the virtual clock and of the sample number, so a test
        // can hold the samples past their planned count and vary just the text: 00:12:30 still
        // waits, 00:12:31 ends.
        form.live().Timer11->setEnabled(false);
        g_Window_First = 0;
        // Two samples past the plan: 720 + 2 = 722 with the fixture's lengths.
        g_Live_Sample_No = g_Test_Samples + 2;
        form.Label50[10].setCaption(clockText);
    }

    // Picks the notices out of everything shown, in the order they came. Questions and the
    // remainder window are in the same list, so an index here is not an index into
    // `dialogs.shown`, and clearing that list empties this one too.
    QList<livetest::Shown> notices() const {
        QList<livetest::Shown> found;
        for (const livetest::Shown& s : dialogs.shown) {
            if (s.window == QStringLiteral("MS_Form3")) {
                found.append(s);
            }
        }
        return found;
    }

    // Declared first because members are built in the order of their declaration: the virtual
    // clock is in place before the window is fetched and the timer is made.
    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    oxisim::PtyPair device;
    Form2& form = serialtest::mainWindow();
    // Its connection holds `this`; the timer is destroyed with the fixture and the connection goes
    // with it, so no tick reaches a finished test.
    platform::Timer confirm;
    store::Param_Record params;
    Dialogs dialogs;
};

// Of the four cases, the saved mode changes in one: mode 1 without waiting at the start runs as
// mode 3. The others run as saved.
TEST_F(LiveMeasure, TheMeasurementStartTakesTheSavedRunMode) {
    const struct {
        int saved;
        int wait;
        int mode;
    } cases[] = {{1, 1, 1}, {1, 0, 3}, {3, 1, 3}, {2, 1, 2}};
    for (const auto& c : cases) {
        // Saved mode and wait in one number: mode 1 without waiting is traced as 10, mode 3 with
        // waiting as 31.
        SCOPED_TRACE(c.saved * 10 + c.wait);
        params.Run_Mode = c.saved;
        params.Walk_Wait_At_Start = c.wait;
        // The round before is still measuring when the next begins, so the caption and the
        // connecting flag are put back by hand for measure() to start again.
        form.live().SSCommand2->setCaption(QStringLiteral("開 始"));
        g_Connecting = 0;
        measure();
        EXPECT_EQ(g_Run_Mode, c.mode);
        EXPECT_EQ(form.live().Timer11->enabled(), c.mode != 2);
        if (c.mode != 2) {
            EXPECT_EQ(g_Test_Samples, 720);
            // The series has room for 3601 samples beyond the 720 planned ones.
            EXPECT_EQ(int(g_Sample_Spo2.size()), 720 + 3601);
            EXPECT_EQ(g_Live_Sample_No, 0);
            EXPECT_EQ(form.reception().PDQComm2->rThreshold(), 3);
            EXPECT_EQ(form.Label15[0].caption(), QStringLiteral("〔  3 分  〕"));
        }
        EXPECT_FALSE(form.live().Timer6->enabled());
        EXPECT_TRUE(form.live().Timer8->enabled());
        EXPECT_TRUE(form.live().Timer9->enabled());
        // The last case expects the live clock off, so it must not find the one that the round
        // before left running.
        form.live().Timer11->setEnabled(false);
    }
}

// Hiding the label takes back the confirmation that connect() played. The press is then answered
// with one beep, and the caption stays as it was.
TEST_F(LiveMeasure, NoMeasurementBeforeTheDataAreConfirmed) {
    connect();
    form.graph().Label19[12].setVisible(false);
    // Made after connect(), so that it counts the beep of the refused press and none from the
    // connection.
    platform::BeepRecorder beeps;
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(beeps.count(), 1);
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定開始"));
    // Still 4, not one of the modes 1 to 3 that a measurement start gives.
    EXPECT_EQ(g_Run_Mode, 4);
}

TEST_F(LiveMeasure, GivingUpWhileTheLinkIsMadeAgain) {
    connect();
    // This caption is all that differs from an ordinary connected state, where the same press
    // would start the measurement; with it the press asks whether to end.
    form.Label50[1].setCaption(QStringLiteral("<<<　 再接続  >>>"));
    // Answers are taken in order, one for each question: 0 declines or goes on, 1 accepts, and 2,
    // where it is offered, marks the walk stop.
    dialogs.endAnswers = {0};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定開始"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("歩行テストを [ 終 了 ] します。"));
    EXPECT_FALSE(dialogs.shown[0].stopEnabled);

    // The name and the reading are filled in by hand so that their reset at the end can be seen.
    form.Label11[1].setCaption(QStringLiteral("名前 ：  山田"));
    form.Label17[0].setCaption(QStringLiteral("97"));
    dialogs.endAnswers = {1};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
    EXPECT_FALSE(form.reception().PDQComm2->portOpen());
    EXPECT_EQ(g_Window_Samples, 0);
    EXPECT_EQ(form.Label11[1].caption(), QStringLiteral("名前 ："));
    EXPECT_EQ(form.Label17[0].caption(), QStringLiteral("---"));
    EXPECT_TRUE(form.testData().Text2[1].text().isEmpty());
    EXPECT_FALSE(form.live().Timer8->enabled());
    EXPECT_FALSE(form.live().Timer9->enabled());
    // The analysis screen reset that closes the end leaves no rating of the test in the boxes;
    // an unrated leg minute was never a rating of 2.
    EXPECT_EQ(form.testData().Text10[3].text(), QString());
    EXPECT_EQ(form.testData().Text14[3].text(), QString());
    EXPECT_EQ(g_Borg_Leg_Values[3], 0.0);
}

TEST_F(LiveMeasure, TheWalkStartBeginsTheWalkClock) {
    measure();
    // The caption decides what the press does: here it starts the walk instead of asking for the
    // end. Timer3 and the frame are switched on below so that the press is seen to switch them
    // off.
    form.live().SSCommand2->setCaption(QStringLiteral("歩行開始"));
    form.live().Timer3->setEnabled(true);
    form.Frame1[9].setVisible(true);
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定中"));
    EXPECT_EQ(form.live().SSCommand2->foreColor(), 0u);
    EXPECT_EQ(g_Run_Mode, 3);
    // The first second after the three minutes before the walk: 3 * 60 + 1 = 181.
    EXPECT_EQ(g_Live_Elapsed_Sec, 181);
    EXPECT_FALSE(form.live().Timer3->enabled());
    EXPECT_TRUE(form.live().Timer7->enabled());
    EXPECT_FALSE(form.Frame1[9].visible());
}

// Goes through the answers that leave the measurement running: going on, marking the walk stop,
// and refusing both saving and discarding. The port has to stay open throughout.
TEST_F(LiveMeasure, TheEndChoiceCanGoOnOrMarkTheWalkStop) {
    measure();
    dialogs.endAnswers = {0};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("選 択"));
    EXPECT_FALSE(dialogs.shown[0].stopEnabled) << "outside the walk";
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定中"));
    EXPECT_EQ(g_Live_Running, 1);
    EXPECT_TRUE(form.reception().PDQComm2->portOpen());

    walking(110);
    // Fits the walk time set above: 180 samples before the walk and 110 seconds of it make 290.
    // The walk stop takes this number over, while its label shows the time as 01:50.
    g_Live_Sample_No = 290;
    dialogs.endAnswers = {2};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_TRUE(dialogs.shown.last().stopEnabled);
    EXPECT_EQ(g_Walk_Stop_Sample, 290);
    EXPECT_TRUE(form.Label42[1].visible());
    EXPECT_EQ(form.Label42[1].caption(), QStringLiteral("歩行中止タイム： 01:50"));

    // Saving refused and discarding refused: the measurement goes on.
    dialogs.endAnswers = {1, 0, 0};
    // Three questions come in turn: the end is accepted, saving refused, discarding refused. The
    // last one shown is therefore the discard question, and the one before it the save question.
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(dialogs.shown.last().caption, QStringLiteral("破 棄"));
    EXPECT_EQ(dialogs.shown[dialogs.shown.size() - 2].text,
              QStringLiteral("データを [ 保存 ] します。"));
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定中"));
    EXPECT_TRUE(form.reception().PDQComm2->portOpen());
    EXPECT_EQ(form.mousePointer(), platform::Form::DefaultPointer);
}

// The same three questions as for going on, but the last answer accepts the discard. The boxes and
// labels are filled beforehand so that their clearing shows, and no notice may appear, since
// nothing was saved.
TEST_F(LiveMeasure, DiscardClosesThePortAndGoesBackToTheLauncher) {
    measure();
    form.testData().Text10[5].setText(QStringLiteral("3"));
    form.testData().Text14[5].setText(QStringLiteral("4"));
    form.Label11[1].setCaption(QStringLiteral("名前 ：  山田"));
    form.Label17[0].setCaption(QStringLiteral("97"));
    // The window has to be visible here, or finding it hidden at the end would prove nothing.
    form.show();
    dialogs.endAnswers = {1, 0, 1};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(form.Label11[1].caption(), QStringLiteral("名前 ："));
    EXPECT_EQ(form.Label17[0].caption(), QStringLiteral("---"));
    EXPECT_TRUE(form.testData().Text2[1].text().isEmpty());
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
    EXPECT_FALSE(form.reception().PDQComm2->portOpen());
    EXPECT_EQ(g_Window_Samples, 0);
    EXPECT_FALSE(form.live().Timer11->enabled());
    EXPECT_EQ(form.testData().Text10[5].text(), QString());
    EXPECT_EQ(form.testData().Text14[5].text(), QString());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(notices().isEmpty());
}

// Accepting the end and the saving brings up the remainder question, because lap timing is on. The
// six laps of 100 m appear in it as 600 m.
TEST_F(LiveMeasure, SaveAsksTheRemainderAndSavesTheTest) {
    params.Lap_Timing_Off = 0;
    measure();
    Forms::Form10().Combo1[0].setText(QStringLiteral("100"));
    g_Lap_Count = 6;
    // The leading space is part of what the window gives back; the program is expected to keep the
    // trimmed "12".
    dialogs.remainder = QStringLiteral(" 12");
    dialogs.endAnswers = {1, 1};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));

    ASSERT_EQ(dialogs.count(QStringLiteral("Form6")), 1);
    // Third in the list, after the end question and the save question.
    const livetest::Shown question = dialogs.shown[2];
    EXPECT_EQ(question.caption, QStringLiteral("歩行距離端数の入力"));
    EXPECT_TRUE(
        question.text.startsWith(QStringLiteral("周回数 = 6回　  歩行距離 = 600 (m) を完了。")));
    EXPECT_EQ(g_Walk_Remainder, QStringLiteral("12"));
    EXPECT_EQ(g_Live_Ended, 1);
    EXPECT_FALSE(form.reception().PDQComm2->portOpen());
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
    ASSERT_EQ(notices().size(), 1);
    EXPECT_EQ(notices()[0].caption, QStringLiteral(" 歩行テストグラフ"));
    EXPECT_EQ(notices()[0].text, kMeasureDone);
    EXPECT_EQ(QDir(g_Data_Folder).entryList({"山田-*.KPF"}).size(), 1);
    EXPECT_EQ(QDir(g_Data_Folder).entryList({"山田-*.KDF"}).size(), 1);
}

// The files could not be written, whichever end saved them: the operator is not told that the
// test was saved, the measurement stays as it was, and "終 了" saves it once the folder is back.
TEST_F(LiveMeasure, ASaveThatFailedKeepsTheMeasurementForTheNextSave) {
    // The three ways a measurement comes to its save: the operator's button, the planned time
    // running out, and the time limit in hours.
    enum class End { Operator, Automatic, TimeOver };
    const QString goodFolder = g_Data_Folder;
    // An ordinary file takes the name of the folder. A path that runs through a file cannot be
    // opened or created, so the save fails without depending on access rights.
    QFile blocker(testsupport::pathInProgramFolder("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const End end : {End::Operator, End::Automatic, End::TimeOver}) {
        SCOPED_TRACE(int(end));
        // The time-over round is a continuous measurement, the other two are walk tests.
        params.Run_Mode = end == End::TimeOver ? 2 : 1;
        params.Walk_Start_Mode = end == End::TimeOver ? 2 : 0;
        backFromTheLauncher();
        // The end of a saved test empties the patient fields: each test chooses its patient.
        form.testData().Text2[1].setText(QStringLiteral("山田"));
        measure();
        form.live().Timer11->setEnabled(false);
        form.testData().Text10[5].setText(QStringLiteral("3"));
        form.testData().Text14[5].setText(QStringLiteral("4"));
        // Five samples of 10:00:00 to 10:00:04.
        for (int k = 0; k <= 4; ++k) {
            g_Sample_Spo2[k] = 90 + k;
            g_Sample_Time[k] = QStringLiteral("10:00:0%1").arg(k);
        }
        form.live().Label30[5].setCaption(QStringLiteral("2026/05/01"));
        form.live().Label30[7].setCaption(QStringLiteral("2026/05/01"));
        form.live().Label30[8].setCaption(QStringLiteral("10:00:04"));
        // Each end needs its own sample number: 722 and the clock text for the automatic end, one
        // more than `g_Continuous_Samples` for the time limit, and just the five real samples for
        // the operator.
        if (end == End::Automatic) {
            plannedTimeOver(QStringLiteral("00:12:31"));
        } else {
            g_Live_Sample_No = end == End::TimeOver ? g_Continuous_Samples + 1 : 5;
        }
        // The number and the series are copied before the failing save, to show afterwards that it
        // changed neither.
        const int samples = g_Live_Sample_No;
        const std::vector<int> series = g_Sample_Spo2.asVector();
        // Switched after measure(), so that the start still ran with the good folder and just the
        // save meets the blocked one.
        g_Data_Folder = testsupport::pathInProgramFolder("blocked") + QStringLiteral("/");
        dialogs.shown.clear();
        switch (end) {
            case End::Operator:
                dialogs.endAnswers = {1, 1};
                ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
                break;
            case End::Automatic:
                form.live().Live_Auto_End_Check();
                break;
            case End::TimeOver:
                form.live().Live_Time_Checks();
                break;
        }
        // The number of notices is left open and the last one examined, since the time limit shows
        // a notice of its own before the one about the saving.
        ASSERT_FALSE(notices().isEmpty());
        EXPECT_FALSE(notices().last().text.contains(QStringLiteral("完了")));
        EXPECT_TRUE(notices().last().text.contains(g_Data_Folder));
        // The retry depends on this caption: it keeps the button ready to end and save the same
        // measurement again.
        EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("終 了"));
        EXPECT_TRUE(form.isVisible()) << "still on the live screen";
        EXPECT_EQ(form.testData().Text10[5].text(), QStringLiteral("3"));
        EXPECT_EQ(form.testData().Text14[5].text(), QStringLiteral("4"));
        EXPECT_EQ(g_Live_Sample_No, samples);
        EXPECT_EQ(g_Sample_Spo2.asVector(), series);

        g_Data_Folder = goodFolder;
        dialogs.endAnswers = {1, 1};
        ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
        // The retry adds three entries, the end question, the save question and the notice, so the
        // end question is third from the end.
        EXPECT_EQ(dialogs.shown[dialogs.shown.size() - 3].text,
                  QStringLiteral("歩行テストを [ 終 了 ] します。"));
        EXPECT_EQ(notices().last().text, kMeasureDone);
        const QStringList kpf = QDir(g_Data_Folder).entryList({"山田-*.KPF"});
        ASSERT_EQ(kpf.size(), 1);
        store::Test_Record record;
        ASSERT_TRUE(store::readTestRecordFile(g_Data_Folder + kpf[0], record));
        EXPECT_EQ(record.Borg_Chest[5], 3.0);
        EXPECT_EQ(record.Borg_Legs[5], 4.0);
        // Both files share one name: chopped(4) takes off ".KPF" before ".KDF" is added.
        const store::SampleFileContent saved =
            store::readSampleFile(g_Data_Folder + kpf[0].chopped(4) + ".KDF");
        // Five in each round, although the sample number stood at 722 in the automatic one.
        ASSERT_EQ(saved.samples.size(), 5u);
        for (int k = 0; k <= 4; ++k) {
            EXPECT_EQ(saved.samples[k].Spo2, 90 + k);
        }
        EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
        EXPECT_EQ(form.testData().Text10[5].text(), QString());
        // Each round expects exactly one saved file, so the files are removed before the next.
        QFile::remove(g_Data_Folder + kpf[0]);
        QFile::remove(g_Data_Folder + kpf[0].chopped(4) + ".KDF");
        backFromTheLauncher();
    }
}

// Lap timing on with the lap-length box left empty: the operator's save asks the remainder with
// no distance and saves; a save that failed for its folder is offered again and saves the same.
TEST_F(LiveMeasure, AnEmptyLapLengthNeverStopsTheOperatorsSave) {
    // Answers message boxes with OK and records them from before the start, so that the check near
    // the end covers both saves.
    platform::MsgBoxResponder portErrors(platform::vbOK);
    params.Lap_Timing_Off = 0;
    measure();
    form.show();
    form.live().Timer11->setEnabled(false);
    // An empty length has to count as 0: the four laps give 4 x 0 = 0 m in the question, and the
    // save still goes through.
    Forms::Form10().Combo1[0].setText(QString());
    g_Lap_Count = 4;
    // The saturation falls from 95 to 93 while the pulse rises from 70 to 72, so series that were
    // swapped or reversed in the file would be noticed.
    for (int k = 0; k <= 2; ++k) {
        g_Sample_Spo2[k] = 95 - k;
        g_Sample_Pulse[k] = 70 + k;
        g_Sample_Time[k] = QStringLiteral("10:00:0%1").arg(k);
    }
    g_Live_Sample_No = 3;
    form.live().Label30[5].setCaption(QStringLiteral("2026/05/01"));
    form.live().Label30[7].setCaption(QStringLiteral("2026/05/01"));
    form.live().Label30[8].setCaption(QStringLiteral("10:00:02"));
    const QString goodFolder = g_Data_Folder;
    QFile blocker(testsupport::pathInProgramFolder("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    g_Data_Folder = testsupport::pathInProgramFolder("blocked") + QStringLiteral("/");
    dialogs.endAnswers = {1, 1};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !notices().isEmpty(); }, 5000));
    EXPECT_TRUE(notices().last().text.contains(g_Data_Folder)) << "the folder failed, told";
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("終 了"));

    g_Data_Folder = goodFolder;
    dialogs.endAnswers = {1, 1};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    // Two notices in all: the failed save told the first, the successful one the second.
    ASSERT_TRUE(QTest::qWaitFor([this] { return notices().size() == 2; }, 5000));
    EXPECT_EQ(notices().last().text, kMeasureDone);
    EXPECT_TRUE(portErrors.requests().empty()) << "no port error on a save";
    // The remainder is asked again on the retry, once for each save.
    ASSERT_EQ(dialogs.count(QStringLiteral("Form6")), 2);
    for (const livetest::Shown& s : dialogs.shown) {
        if (s.window == QStringLiteral("Form6")) {
            EXPECT_TRUE(
                s.text.startsWith(QStringLiteral("周回数 = 4回　  歩行距離 = 0 (m) を完了。")));
        }
    }
    const QStringList kpf = QDir(g_Data_Folder).entryList({"山田-*.KPF"});
    ASSERT_EQ(kpf.size(), 1);
    const store::SampleFileContent saved =
        store::readSampleFile(g_Data_Folder + kpf[0].chopped(4) + ".KDF");
    ASSERT_EQ(saved.samples.size(), 3u);
    for (int k = 0; k <= 2; ++k) {
        EXPECT_EQ(saved.samples[k].Spo2, 95 - k);
        EXPECT_EQ(saved.samples[k].Pulse, 70 + k);
    }
}

// At 20 seconds of walking the press offers the return to waiting; at 31 it asks the ordinary end
// question. The counters are given values other than 0 first, so that their reset shows.
TEST_F(LiveMeasure, BackToTheWalkStartWaitWithinTheRedoWindow) {
    measure();
    walking(20);
    g_Lap_Count = 3;
    g_Rest_Marker_Count = 2;
    g_Walk_Stop_Sample = 7;
    dialogs.endAnswers = {1};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("歩行開始待機"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("［歩行開始待機］に戻します。"));
    EXPECT_TRUE(dialogs.shown[0].stopEnabled);
    EXPECT_EQ(g_Run_Mode, 1);
    EXPECT_EQ(g_Walk_Restarted, 1);
    EXPECT_EQ(g_Lap_Count, 0);
    EXPECT_EQ(g_Rest_Marker_Count, 0);
    EXPECT_EQ(g_Walk_Stop_Sample, 0);
    // Compared to the second: the virtual clock has not been advanced since, so the return must
    // have set the start time to the present.
    EXPECT_EQ(g_Live_Walk_Start_Time, platform::clock().timeOfDay().toString("hh:mm:ss"));
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定中"));
    EXPECT_FALSE(form.live().SSCommand30[0].enabled());
    EXPECT_TRUE(form.reception().PDQComm2->portOpen());

    // The next walk start re-arms what the return cleared.
    form.live().SSCommand2->setCaption(QStringLiteral("歩行開始"));
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(g_Walk_Restarted, 0);
    EXPECT_EQ(g_Run_Mode, 3);

    // Past the redo window the end choice is asked.
    walking(31);
    // Set by hand, so that the press is taken as one for the end and not as another walk start.
    form.live().SSCommand2->setCaption(QStringLiteral("終 了"));
    dialogs.endAnswers = {0};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(dialogs.shown.last().caption, QStringLiteral("選 択"));
}

// Runs the same check twice with the samples already past the plan. At 00:12:30 it shows that it
// is waiting and saves nothing; one second later it ends the test.
TEST_F(LiveMeasure, TheAutomaticEndWaitsForSecondThirtyOneThenSaves) {
    measure();
    form.show();
    plannedTimeOver(QStringLiteral("00:12:30"));
    form.live().Live_Auto_End_Check();
    EXPECT_EQ(form.Label50[46].caption(), QStringLiteral("*****　 測定終了 待機中 　*****"));
    // Counted from the samples, not from the clock text: 722 samples are 12 * 60 + 2 seconds.
    EXPECT_EQ(form.graph().Label19[12].caption(), QStringLiteral("経過時間 ：12分02秒"));
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定中"));
    EXPECT_TRUE(notices().isEmpty());

    // The closing chimes: the status line tells of the saving for more than 5 seconds.
    int savingTenths = 0;
    // Samples the status line every 100 ms of virtual time during the end check. A tick adds 1
    // while the saving text is visible and 0 otherwise, so 50 ticks stand for 5 seconds.
    platform::Timer probe(nullptr, 100, true);
    QObject::connect(&probe, &platform::Timer::Tick, [&] {
        savingTenths +=
            form.Label50[46].visible() &&
            form.Label50[46].caption() == QStringLiteral("***** 　測定終了 保存中 　*****");
    });
    plannedTimeOver(QStringLiteral("00:12:31"));
    form.live().Live_Auto_End_Check();
    EXPECT_GE(savingTenths, 50);
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
    EXPECT_EQ(form.reception().PDQComm2->rThreshold(), 0);
    EXPECT_FALSE(form.live().Timer11->enabled());
    EXPECT_FALSE(form.live().Timer10->enabled());
    EXPECT_EQ(g_Run_Mode, 4);
    ASSERT_EQ(notices().size(), 1);
    EXPECT_EQ(notices()[0].text, kMeasureDone);
    EXPECT_FALSE(form.isVisible());
}

// Three 40-s laps of 30 m timed on the lap button, a fourth running when the test ends by
// itself, 15 m of remainder: the question counts the three laps, 3 x 30 = 90 m, and the saved
// record keeps 3 x 30 + 15 = 105 m for the reports.
TEST_F(LiveMeasure, TheAutomaticEndCountsEveryTimedLapAndSavesTheDistance) {
    params.Lap_Timing_Off = 0;
    params.Lap_Length = QStringLiteral("30");
    params.Lap_Measure_Form = 0;
    measure();
    form.show();
    Forms::Form10().Combo1[0].setText(QStringLiteral("30"));
    g_Lap_Length = QStringLiteral("30");
    g_Test_Lap_Form_Word = QStringLiteral("連続");
    g_Lap_Auto_Start = 0;
    walking(10);
    platform::SSCommand& lap = form.live().SSCommand30[1];
    // The test screen is narrower than the window: the window is dragged left until the lap
    // panel lies on it.
    form.move(-300, 0);
    // The first press starts a lap and each of the next three closes one after 40 seconds, at 40,
    // 80 and 120 seconds. The fourth lap is left running and must not be counted.
    for (int press = 0; press < 4; ++press) {
        if (press > 0) {
            clock.advance(40 * 1000);
        }
        // The live graph routine enables the button again during the walk.
        lap.setEnabled(true);
        ASSERT_TRUE(testsupport::click(lap)) << press;
    }
    EXPECT_EQ(lap.caption(), QStringLiteral(" 4 周目"));
    // Index 2 is the third lap, the last one finished.
    EXPECT_EQ(form.testData().Combo13[2].text(), QStringLiteral("00分40秒"));
    dialogs.remainder = QStringLiteral(" 15");
    plannedTimeOver(QStringLiteral("00:12:31"));
    form.live().Live_Auto_End_Check();
    ASSERT_EQ(dialogs.count(QStringLiteral("Form6")), 1);
    for (const livetest::Shown& s : dialogs.shown) {
        if (s.window == QStringLiteral("Form6")) {
            EXPECT_TRUE(
                s.text.startsWith(QStringLiteral("周回数 = 3回　  歩行距離 = 90 (m) を完了。")))
                << s.text.toStdString();
        }
    }
    const QStringList saved = QDir(g_Data_Folder).entryList({"山田-*.KPF"});
    ASSERT_EQ(saved.size(), 1);
    store::Test_Record record;
    ASSERT_TRUE(store::readTestRecordFile(g_Data_Folder + saved[0], record));
    EXPECT_EQ(record.Walk_Distance.trimmed(), QStringLiteral("105"));
    // The record in memory has to hold the same total as the one read back from the file.
    EXPECT_EQ(Test_Record.Walk_Distance.trimmed(), QStringLiteral("105"));
}

TEST_F(LiveMeasure, AContinuousMeasurementEndsWithItsLength) {
    params.Run_Mode = 2;
    params.Walk_Start_Mode = 2;
    measure();
    ASSERT_EQ(g_Run_Mode, 2);
    // Three hours and 31 seconds: the continuous end, too, comes at second 31.
    plannedTimeOver(QStringLiteral("03:00:31"));
    form.live().Live_Auto_End_Check();
    ASSERT_EQ(notices().size(), 1);
    EXPECT_EQ(notices()[0].caption, QStringLiteral(" 連続測定"));
    EXPECT_EQ(notices()[0].text, QStringLiteral("連続測定を終了しました。  [   3 時間　］"));
    EXPECT_EQ(g_Run_Mode, 2);
}

// The closing chimes' five seconds are counted across midnight too.
TEST_F(LiveMeasure, TheClosingChimesEndAcrossMidnight) {
    measure();
    plannedTimeOver(QStringLiteral("00:12:31"));
    // Set after measure(), so that midnight falls inside the chimes. The second of the day drops
    // from 86399 to 0 two seconds later; a plain difference from the start would turn negative and
    // never reach 5.
    clock.setNow(QDateTime(QDate(2026, 5, 1), QTime(23, 59, 58)));
    form.live().Live_Auto_End_Check();
    EXPECT_EQ(notices().size(), 1);
    EXPECT_EQ(platform::clock().today(), QDate(2026, 5, 2));
    // Ended within the first minute of the new day, so the wait was not carried on to the next
    // evening.
    EXPECT_LT(platform::clock().secondsOfDay(), 60);
}

// The same state that ends a test in the other tests passes here into measuring on: the button
// turns to 終 了 and no notice appears.
TEST_F(LiveMeasure, AutomaticStopOffMeasuresOnUntilTheOperatorEnds) {
    params.Auto_Stop_Off = 1;
    measure();
    plannedTimeOver(QStringLiteral("00:12:31"));
    form.live().Live_Auto_End_Check();
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("終 了"));
    EXPECT_TRUE(form.live().Timer6->enabled());
    EXPECT_EQ(form.Label50[46].caption(), QStringLiteral("自動停止OFF　連続測定中 "));
    EXPECT_EQ(g_Run_Mode, 4);
    EXPECT_EQ(g_After_Test_Phase, 1);
    // The planned number is moved up to the samples already in, 720 + 2.
    EXPECT_EQ(g_Test_Samples, 722);
    EXPECT_TRUE(notices().isEmpty());
}

// A walk test measured on past its planned time ends at the hours chosen, counted once from the
// measurement start; it is saved once, and the checks of the same receive event leave it ended.
TEST_F(LiveMeasure, TheTimeLimitEndsAWalkTestMeasuredOn) {
    params.Auto_Stop_Off = 1;
    measure();
    plannedTimeOver(QStringLiteral("00:12:31"));
    form.live().Live_Auto_End_Check();
    ASSERT_EQ(form.live().SSCommand2->caption(), QStringLiteral("終 了"));
    // One sample past the limit, which is enough for the time check to end the test.
    g_Live_Sample_No = g_Continuous_Samples + 1;
    form.live().Live_Time_Checks();
    form.live().Live_Auto_End_Check();
    ASSERT_EQ(notices().size(), 2);
    EXPECT_EQ(notices()[0].text, QStringLiteral("タイムオーバー( 3 時間) 。  終了します。  "));
    EXPECT_EQ(notices()[1].text, kMeasureDone);
    EXPECT_EQ(QDir(g_Data_Folder).entryList({"山田-*.KPF"}).size(), 1);
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
    EXPECT_FALSE(form.reception().PDQComm2->portOpen());
}

// The time limit's notice waits for the operator while the live clock runs on: the saved test
// ends with the last sample received, and nothing is stored while the notice is shown.
TEST_F(LiveMeasure, TheTimeLimitAddsNoSampleWhileItsNoticeWaits) {
    params.Auto_Stop_Off = 1;
    measure();
    ASSERT_TRUE(form.live().Timer11->enabled());
    const int received = g_Continuous_Samples + 1;
    g_Sample_Spo2.resize(received);
    g_Sample_Pulse.resize(received);
    g_Sample_Time.resize(received);
    for (int k = 0; k < received; ++k) {
        // The remainders of 7 and 11 repeat at different intervals, so a shifted series or a
        // mix-up of saturation and pulse would show at the last sample.
        g_Sample_Spo2[k] = 90 + k % 7;
        g_Sample_Pulse[k] = 60 + k % 11;
        // 36000 is 10:00:00 in seconds of the day, and each sample follows one second after the
        // last.
        g_Sample_Time[k] = live::stampText(36000 + k);
    }
    g_Live_Sample_No = received;
    form.live().Label30[5].setCaption(QStringLiteral("2026/05/01"));
    form.live().Label30[7].setCaption(QStringLiteral("2026/05/01"));
    form.live().Label30[8].setCaption(g_Sample_Time[received - 1]);
    // Measured on past the planned time, the mode that the switched-off automatic stop leaves.
    g_Run_Mode = 4;
    // As the receive handler leaves it after the last frame.
    g_Rx_Link_No = 1;
    int samplesWhileShown = -1;
    QString reconnectWhileShown;
    dialogs.whileNoticeShown = [&] {
        // The hook also runs for the second notice, after the save; the test on -1 keeps the
        // readings of the first.
        if (samplesWhileShown < 0) {
            // Two minutes pass behind the open notice, time enough for a live clock still storing
            // samples to raise the number and for a reconnection text to appear.
            clock.advance(120000);
            samplesWhileShown = g_Live_Sample_No;
            reconnectWhileShown = form.Label50[1].caption() + form.live().Label34[0].caption();
        }
    };
    form.live().Live_Time_Checks();
    ASSERT_EQ(notices().size(), 2);
    EXPECT_EQ(notices()[0].text, QStringLiteral("タイムオーバー( 3 時間) 。  終了します。  "));
    EXPECT_EQ(samplesWhileShown, received);
    // The frames wait behind the program's own notice: that is no lost link.
    EXPECT_EQ(reconnectWhileShown, QString());
    const QStringList kpf = QDir(g_Data_Folder).entryList({"山田-*.KPF"});
    ASSERT_EQ(kpf.size(), 1);
    const store::SampleFileContent saved =
        store::readSampleFile(g_Data_Folder + kpf[0].chopped(4) + ".KDF");
    ASSERT_EQ(int(saved.samples.size()), received);
    EXPECT_EQ(saved.samples.back().Spo2, 90 + (received - 1) % 7);
    EXPECT_EQ(saved.samples.back().Time, g_Sample_Time[received - 1]);
}

// Clicks and receive events that come while one end sequence runs start no second one.
TEST_F(LiveMeasure, OneEndSequenceAtATime) {
    measure();
    platform::BeepRecorder beeps;
    // Fires 2 seconds into the closing chimes, which last more than 5, so the click falls in the
    // middle of the end sequence.
    platform::Timer click(nullptr, 2000, true);
    QObject::connect(&click, &platform::Timer::Tick, [&] {
        // Switched off before the click, so that it happens once; the switched-off timer later
        // proves that the tick came at all.
        click.setEnabled(false);
        EXPECT_TRUE(testsupport::click(*form.live().SSCommand2));
    });
    plannedTimeOver(QStringLiteral("00:12:31"));
    form.live().Live_Auto_End_Check();
    EXPECT_FALSE(click.enabled()) << "the click came during the closing chimes";
    // The click during the chimes must not have brought up the end question.
    EXPECT_EQ(dialogs.count(QStringLiteral("MS_form")), 0);
    EXPECT_EQ(notices().size(), 1);

    backFromTheLauncher();
    dialogs.shown.clear();
    measure();
    // The reverse case: the automatic end falls due while the operator's question is open, and has
    // to hold back until it is answered.
    dialogs.whileEndBoxShown = [&] {
        plannedTimeOver(QStringLiteral("00:12:31"));
        form.live().Live_Auto_End_Check();
    };
    dialogs.endAnswers = {0};
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_TRUE(notices().isEmpty()) << "no automatic end inside the operator's question";
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定中"));
    // Without the hook the same check now runs outside the question. The state it set is still
    // there, so this time the test ends and gives its one notice.
    dialogs.whileEndBoxShown = nullptr;
    form.live().Live_Auto_End_Check();
    EXPECT_EQ(notices().size(), 1);
}

}  // namespace
