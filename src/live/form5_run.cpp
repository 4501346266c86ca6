/*
 * Drives a walking test from the tick of Timer2. The tick turns the steady clock into a test time
 * through rtTime, and that time picks the handler for rest, walk, post-walk rest or the time after
 * the test. Waiting holds the test time still and a skip moves it forward, so the handlers need no
 * knowledge of either. The caption of SSPanel1 is shared state as well as display: handlers
 * compare it with exact texts, so a wording must be changed wherever it is compared. Timer1 runs
 * beside this as the window's clock and stamps the start of the run.
 */
#include <QDate>
#include <QString>

#include "common/GraphCreateGlobals.h"
#include "common/LiveSoundRules.h"
#include "common/Module3_Sound.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/LivePhase.h"
#include "live/RtBorgCaptions.h"
#include "live/RtColours.h"
#include "live/RtRunPhase.h"
#include "live/form5.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "platform/SSPanel.h"
#include "store/TimeText.h"

// Skipped seconds are added and waited seconds taken off: 130 elapsed, 50 of rest skipped and 20
// waited give 130 + 50 - 20 = 160.
int form5::rtTime() const {
    return m_Elapsed_Sec + m_Skip_Rest_Sec + m_Skip_Walk_Sec - m_Wait_Sec;
}

// One tick of the run clock. The elapsed time comes from the steady clock, so a run that
// crosses midnight goes on; waiting counts the seconds that passed, not the ticks.
void form5::Timer2_Timer() {
    const QString status = SSPanel1->caption();
    // The pulse sound gives way to the choice of a Borg value, the walk wait, the end chime and
    // the one-shot timers 12 and 17, so that it doesn't run into another prompt.
    if (Check1->value() == 1 && status != QStringLiteral("ボルグ値を選択します") &&
        m_Prompt_Blink_Count < 10 && !Timer7->enabled() && !Timer12->enabled() &&
        !Timer13->enabled() && !Timer17->enabled()) {
        if (const auto file = live::parameterSoundFile(g_Pulse_Sound_File)) {
            Module3::playPrompt(2, *file);
        }
    }
    const int elapsed = platform::clock().monotonicSec() - m_Start_Clock_Sec;
    // A start still ahead of the clock drops the tick before anything is stored.
    if (elapsed < 0) {
        return;
    }
    // Must be taken before m_Elapsed_Sec is overwritten. If a late tick goes from 40 to 43 during
    // a wait, 3 seconds go to the wait and rtTime stays where it was.
    const int passed = elapsed - m_Elapsed_Sec;
    Label1[2].setCaption(platform::dora::Num2Time(elapsed));
    // Runs from 1 to 60 and not from 0 to 59: 60 seconds give 60, 61 give 1.
    m_Minute_Sec = elapsed % 60 == 0 ? 60 : elapsed % 60;
    m_Elapsed_Sec = elapsed;
    // An enabled Timer7 means the walk start is awaited. m_Hold_Wait is set by runOver on the tick
    // before and is used up here, so it must be set again for each tick to be held.
    if (Timer7->enabled() || m_Hold_Wait == 1) {
        m_Wait_Sec += passed;
        if (!Timer7->enabled()) {
            m_End_Hold_Sec += passed;
        }
    }
    m_Hold_Wait = 0;
    if (!Timer7->enabled()) {
        m_Graph_Minute_Sec = m_Minute_Sec;
    }
    g_RT_Last_Tick_Time = platform::clockText();
    const int t = rtTime();
    const live::RtBounds b = live::rtBounds(m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min);
    switch (live::rtPhase(t, b)) {
        case 1:
            runPreRest(t);
            break;
        case 2:
            runWalk(t);
            break;
        case 3:
            runPostRest(t);
            break;
        default:
            // On false the test has been closed, and the redraw at the end of the tick is left
            // out.
            if (!runOver(t)) {
                return;
            }
            break;
    }
    // Happens once per run, on the first tick at or past the end of the rest. It follows the phase
    // handler, so runWalk may already have opened the rest and lap buttons on this tick;
    // walkStartWaiting closes them again.
    if (g_Run_Mode == 1 && t >= b.pre && m_Walk_Start_Done == 0) {
        m_Walk_Start_Done = 1;
        if (g_Walk_Wait_At_Start != 0) {
            walkStartWaiting();
        }
    }
    // The wait ends when the start button no longer reads 歩行開始. Stopping Timer7 lets the test time
    // move again from the next tick.
    if (SSPanel9[0].caption().trimmed() != QStringLiteral("歩行開始") && Timer11->enabled()) {
        Timer11->setEnabled(false);
        Timer7->setEnabled(false);
    }
    GF_DSP();
}

// Enabling Timer7 is what holds the test time; Timer11 repeats the spoken prompt. The counts go
// back to 0 because runWalk reopens the rest and lap buttons only at a count of 0, once the wait
// is over.
void form5::walkStartWaiting() {
    SSPanel1->setCaption(QStringLiteral("歩行待機中"));
    SSPanel9[0].setCaption(QStringLiteral("歩行開始"));
    SSPanel9[0].setForeColor(platform::colour::kRed);
    Timer7->setEnabled(true);
    Timer11->setEnabled(true);
    borgPadsOpen(false);
    Main_gamen();
    Frame4->setVisible(false);
    SSPanel1->setVisible(true);
    m_Lap_Count = 0;
    m_Rest_Count = 0;
    restButtonClose();
    Label1[5].setCaption(QStringLiteral("00:00:00"));
    lapButtonClose();
    Label1[4].setCaption(QStringLiteral("00:00:00"));
    Label4->setEnabled(false);
    Label4->setCaption(QStringLiteral("周回数　："));
}

// The clock panel shows the time since the phase began and the time to the next one; after the
// test the caption over the time since keeps what the post-walk rest left.
void form5::showClockPanel(int t, const live::RtBounds& b, bool withSinceCaption) {
    const live::RtClockPanel panel = live::rtClockPanel(t, b);
    m_Phase_Elapsed_Text = panel.phaseElapsed;
    if (withSinceCaption) {
        Frame5[1].setCaption(panel.sinceCaption);
    }
    Label1[3].setCaption(panel.sinceText);
    Frame5[3].setCaption(panel.untilCaption);
    Label1[6].setCaption(panel.untilText);
}

void form5::runPreRest(int t) {
    const live::RtBounds b = live::rtBounds(m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min);
    // The last argument is the phase's minutes plus an offset: none here, 24 in runWalk and 49 in
    // runPostRest. A walk of 6 minutes passes 30.
    m_Borg_Slot = live::rtAwaitedSlot(g_RT_Borg_Chest, m_Borg_Slot, m_Pre_Rest_Min);
    m_Phase = 1;
    showClockPanel(t, b, true);
    if (SSPanel1->caption() == QStringLiteral("歩行待機中")) {
        return;
    }
    // A countdown step sets the status and may carry a sound. A step that holds the ticks starts
    // Timer12 for 11 seconds, which silences the pulse sound in Timer2_Timer.
    if (const auto step = live::rtCountDown(t, b.pre)) {
        SSPanel1->setCaption(step->status);
        if (!step->sound.isEmpty()) {
            Module3::playPrompt(step->volumeSlot, step->sound);
        }
        if (step->holdsTicks) {
            Timer12->restart(11000);
        }
    } else if (m_Walk_Start_Done == 0) {
        SSPanel1->setCaption(QStringLiteral("歩行開始前_安静中"));
    }
}

void form5::runWalk(int t) {
    const live::RtBounds b = live::rtBounds(m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min);
    m_Pre_Rest_Done = 1;
    // The last countdown text, with its two blanks after the equals sign, marks the change from
    // rest to walk. Timer10 then keeps 歩行開始 on show, as the status below isn't renewed while it
    // runs.
    if (SSPanel1->caption() == QStringLiteral("歩行開始前 =  1 秒")) {
        if (g_Run_Mode != 1) {
            SSPanel1->setCaption(QStringLiteral("歩行開始"));
            Timer10->setEnabled(true);
        } else if (g_Borg_Chest_Mode == 0) {
            for (int x = 0; x <= m_Borg_Bar_Full; ++x) {
                VSDraw2->drawLine(x, 800, x, 0);
            }
        }
    }
    m_Phase = 2;
    showClockPanel(t, b, true);
    if (!Timer7->enabled()) {
        SSPanel9[1].setEnabled(true);
    }
    // Written once per run, while still empty. Mode 3 reckons it from the run's start, so 10:00:00
    // with 2 minutes of rest gives 10:02:00; the other modes take the time of day.
    if (g_Walk_Start_Time_Text.trimmed().isEmpty()) {
        g_Walk_Start_Time_Text =
            g_Run_Mode == 3 ? store::clockTimeText(platform::dora::Time2Num(Label1[1].caption()) +
                                                   m_Pre_Rest_Min * 60)
                            : platform::clockText();
    }
    m_Borg_Slot = live::rtAwaitedSlot(g_RT_Borg_Chest, m_Borg_Slot, m_Walk_Min + 24);
    // Once a stop is marked in stop mode 0 the clocks above go on, but buttons, status and prompts
    // are left alone.
    if (m_Stop_Marker_X != 0 && g_Walk_Stop_Mode == 0) {
        return;
    }
    if (SSPanel1->caption() != QStringLiteral("歩行待機中")) {
        // The count of 0 limits this to the first opening: after a counted rest or lap, a disabled
        // button isn't reopened here.
        if (g_Rest_Timing_Off == 0 && !SSPanel12[0].enabled() && m_Rest_Count == 0) {
            SSPanel12[0].setEnabled(true);
            Label1[5].setEnabled(true);
        }
        if (g_Lap_Timing_Off == 0 && !SSPanel12[1].enabled() && m_Lap_Count == 0) {
            SSPanel12[1].setEnabled(true);
            Label1[4].setEnabled(true);
            Label4->setEnabled(true);
            // The automatic first lap goes through the button's own handler, after the button and
            // its clock have been enabled.
            if (g_Lap_Auto_Start == 1 && g_Lap_Measure_Form == 0) {
                SSPanel12_Click(1);
            }
        }
    }
    if (!Timer10->enabled() && !Timer7->enabled()) {
        SSPanel1->setCaption(Timer3->enabled() ? QStringLiteral("休憩中")
                                               : QStringLiteral("歩行中"));
    }
    if (g_Walk_Prompt_Text_Mode == 0) {
        return;
    }
    // Prompt times count from the start of the walk, not of the test. A second without a prompt
    // returns below and leaves one already blinking to run out.
    const QString prompt =
        live::walkingPrompt(live::walkingPromptRows(g_Pick_Lists, g_Walk_Prompt_Text_Mode),
                            t - b.pre)
            .value_or(QString());
    if (prompt.trimmed().isEmpty()) {
        return;
    }
    m_Prompt_Text = prompt;
    SSPanel7->setCaption(m_Prompt_Text);
    // Back to 0, so a prompt that arrives during another one gets its full number of blinks.
    m_Prompt_Blink_Count = 0;
    // Has to be asked before Timer14 is enabled below; a prompt already blinking keeps its
    // background.
    if (!Timer14->enabled()) {
        SSPanel7->setBackColor(live::rtcolour::kPaleCyan);
    }
    if (SSPanel1->caption() != QStringLiteral("ボルグ値を選択します")) {
        Module3::playPrompt(5, QStringLiteral("kaishimae_2_2.wav"));
    }
    Frame11->setVisible(true);
    Timer14->setEnabled(true);
}

void form5::runPostRest(int t) {
    const live::RtBounds b = live::rtBounds(m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min);
    m_Borg_Slot = live::rtAwaitedSlot(g_RT_Borg_Chest, m_Borg_Slot, m_Post_Rest_Min + 49);
    m_Phase = 3;
    showClockPanel(t, b, true);
    SSPanel9[1].setEnabled(false);
    // A rest still running when the walk ends is passed through the button's handler first, and
    // the button is closed after that. Once closed, it fails this test on later ticks.
    if (SSPanel12[0].enabled()) {
        if (Timer3->enabled()) {
            SSPanel12_Click(0);
        }
        restButtonClose();
    }
    if (SSPanel12[1].enabled()) {
        lapDropRunning();
        lapButtonClose();
    }
    if (!Timer7->enabled()) {
        SSPanel1->setCaption(QStringLiteral("歩行終了後_安静中"));
    }
}

// The time after the test; false when the test has just ended and the tick stops here.
bool form5::runOver(int t) {
    const live::RtBounds b = live::rtBounds(m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min);
    if (g_RT_Walk_End_Time.isEmpty()) {
        // The time of day the test time ran out: waiting and a skipped rest move it.
        g_RT_Walk_End_Time = platform::clockText();
    }
    // State 0 lets one tick pass. State 1 holds the test time while automatic stop is on, and is
    // left from outside this switch. State 2 redraws the Borg graph and closes the pads, and state
    // 3 ends the test or, with automatic stop off, lets the rest go on.
    switch (m_End_State) {
        case 0:
            m_End_State = 1;
            break;
        case 1:
            if (g_Auto_Stop_Off == 0) {
                m_Hold_Wait = 1;
            }
            break;
        case 2:
            VSDraw2->clear();
            Borg_Keitai_DSP();
            borgPadsOpen(false);
            m_End_State = 3;
            break;
        default:
            if (g_Auto_Stop_Off == 0) {
                SSPanel1->setCaption(QStringLiteral("*** 歩行テスト終了 ***"));
                Module3::playPrompt(4, QStringLiteral("kaishimae_2_1.wav"));
                Frame4->setVisible(false);
                Timer2->setEnabled(false);
                Timer13->setEnabled(true);
                return false;
            }
            break;
    }
    // A Borg step still pending keeps its status text. Otherwise the continued end time is
    // overwritten on each such tick, so it holds the last one.
    if (m_Borg_Step_Pending != 1 && !Timer7->enabled()) {
        SSPanel1->setCaption(QStringLiteral("安静時間_継続中"));
        SSPanel11[2].setEnabled(false);
        g_RT_Continued_End_Time = platform::clockText();
        m_Phase = 4;
        showClockPanel(t, b, false);
    }
    return true;
}

// The window's one-second clock: date and time, the run start time, the patient reminder.
void form5::Timer1_Timer() {
    const QDateTime now = platform::clock().now();
    Label1[0].setCaption(now.date().toString(QStringLiteral("yyyy/MM/dd")));
    Label1[7].setCaption(platform::clockText());
    // The zero text means not yet stamped, so start time and date are taken once, on the first
    // window tick after Timer2 starts.
    if (Timer2->enabled() && Label1[1].caption() == QStringLiteral("00:00:00")) {
        Label1[1].setCaption(platform::clockText());
        g_RT_Test_Date = now.date().toString(QStringLiteral("yyyy/MM/dd"));
        g_RT_Rest_Start_Time = Label1[1].caption();
    }
    // A caption with nothing after the colon means no patient is chosen, and Timer21 blinks the
    // button.
    if (SSPanel2[0].caption().trimmed() == QStringLiteral("名前：")) {
        Timer21->setInterval(400);
        Timer21->setEnabled(true);
        return;
    }
    Timer21->setEnabled(false);
    // Timer21 may stop in either half of its blink, so the raised, unlit look is restored here.
    SSPanel11[1].setBevelOuter(platform::SSPanel::Raised);
    SSPanel11[1].setHighlight(false);
}

// "安静を SKIP !": the pre-walk rest ends now and the walk start is awaited.
void form5::Command4_Click() {
    // Label1[6] shows the time left to the walk. At 00:01:30 the test time gains 90 seconds, and
    // the next tick arrives at the walk start.
    m_Skip_Rest_Sec = platform::dora::Time2Num(Label1[6].caption());
    Frame3[3].setVisible(false);
    Timer16->setEnabled(false);
    SSPanel10->setVisible(false);
    // The pad frame is made ready for the chest value if that is asked, otherwise for the legs.
    // Timer16_Timer takes the prompt's colour from this frame.
    if (g_Borg_Chest_Mode == 0 || g_Borg_Chest_Mode == 2) {
        Frame2[1].setCaption(live::rtborgcaption::chest());
        Frame2[1].setForeColor(live::rtcolour::kMaroon);
    } else if (g_Borg_Legs_Mode == 0 || g_Borg_Legs_Mode == 2) {
        Frame2[1].setCaption(live::rtborgcaption::legs());
        Frame2[1].setForeColor(live::rtcolour::kDarkBlue);
    }
    Command4->setVisible(false);
    m_Pre_Rest_Done = 1;
    // Mode 1 with the wait on makes the next tick of Timer2 call walkStartWaiting, whatever the
    // settings say; All_Riset brings the stored values back.
    g_Run_Mode = 1;
    g_Walk_Wait_At_Start = 1;
}

// Moving over the indicator doesn't show the skip button directly; it starts Timer18, which
// decides.
void form5::VSDraw1_MouseMove() {
    Timer18->setEnabled(true);
}

// Works as a one-shot by switching itself off. The button appears once the test has started and
// while the first rest is still open, so it doesn't come back after a skip. With the indicator's
// top at 1000 it sits at 1200.
void form5::Timer18_Timer() {
    Timer18->setEnabled(false);
    Command4->setTopTwips(int(1.2 * VSDraw1->topTwips()));
    Command4->setVisible(SSPanel9[0].caption().trimmed() != QStringLiteral("開 始") &&
                         m_Pre_Rest_Done != 1);
}
