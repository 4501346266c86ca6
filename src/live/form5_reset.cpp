/*
 * Brings the run window and the run log back to the state before a test. All_Riset does the whole
 * job: it empties the log, then the screen and the run members, then lays the stored settings over
 * them. Condition_List_Build and Borg_Scale_Layout are its steps for the list of conditions and
 * the Borg scale. The phase minutes m_Pre_Rest_Min, m_Walk_Min and m_Post_Rest_Min are read here
 * and not set, so they must hold the coming test's values before the call.
 */
#include <QWidget>

#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "live/RtColours.h"
#include "live/RtConditionList.h"
#include "live/RtResetRules.h"
#include "live/form5.h"
#include "patients/PatientGlobals.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/SSPanel.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

// Zeroes the globals a run writes into, but leaves the phase minutes held in members, which
// All_Riset still needs further down. The cleared texts also work as flags: runWalk writes
// g_Walk_Start_Time_Text and runOver writes g_RT_Walk_End_Time when they are empty, so a text left
// over here would carry the old run's time into the next one.
void form5::Run_Log_Clear() {
    for (int* value :
         {&g_RT_Pre_Rest_Min, &g_RT_Walk_Min, &g_RT_Post_Rest_Min, &g_RT_Interval_Sec,
          &g_RT_Elapsed_Sec, &g_RT_Wait_Sec, &g_RT_O2_Use, &g_RT_Stop_Sec, &g_Walk_Stop_Sample}) {
        *value = 0;
    }
    // The braced list deduces one pointer type, so an array of another type can't simply be added
    // to it.
    for (auto* values : {&g_RT_Rest_Start_Sec, &g_RT_Rest_End_Sec, &g_RT_Comment_Sec,
                         &g_Comment_Time, &g_Break_Start_Pos, &g_Break_End_Pos}) {
        values->fill(0);
    }
    g_RT_Rest_Start_Text.fill(QString());
    g_RT_Rest_Length_Text.fill(QString());
    g_RT_Lap_Text.fill(QString());
    g_RT_Borg_Chest.fill(QString());
    g_RT_Borg_Legs.fill(QString());
    for (QString* text : {&g_RT_Stop_After_Walk_Start, &g_RT_Walk_Time_Code, &g_RT_Stop_Remaining,
                          &g_RT_Test_Date, &g_RT_Rest_Start_Time, &g_Walk_Start_Time_Text,
                          &g_RT_Walk_End_Time, &g_RT_Continued_End_Time, &g_RT_Last_Tick_Time,
                          &g_RT_Comment, &g_RT_O2_Flow, &g_Walk_Remainder, &g_RT_Walk_Distance}) {
        text->clear();
    }
    m_Rest_Start_X.fill(0);
    m_Rest_End_X.fill(0);
}

// The pad frame, the pads 11 to 20 and the indicator frame take the hidden guides of the scale.
void form5::Borg_Scale_Guides(bool longScale) {
    // Frame9 holds the measures. The long scale reads 0 for the pad frame and 4 and 5 for the
    // indicator; the short one reads 1, 2 and 3.
    const int guide = longScale ? 4 : 2;
    Frame2[1].setHeightTwips(Frame9[longScale ? 0 : 1].heightTwips());
    // The index runs one ahead of the number on the pad, so 12 to 21 are the pads 11 to 20.
    for (int i = 12; i <= 21; ++i) {
        SSPanel3[i].setVisible(longScale);
    }
    Frame2[0].setTopTwips(Frame9[guide].topTwips());
    Frame2[0].setHeightTwips(Frame9[guide].heightTwips());
    VSDraw1->setHeightTwips(Frame9[guide + 1].heightTwips());
}

// A scale setting other than 0 or 1 leaves the present layout as it stands.
void form5::Borg_Scale_Layout() {
    if (g_Borg_Scale_Max != 0 && g_Borg_Scale_Max != 1) {
        return;
    }
    const bool longScale = g_Borg_Scale_Max == 1;
    Borg_Scale_Guides(longScale);
    SSPanel6[1].setCaption(longScale ? QStringLiteral("20") : QStringLiteral("10"));
    // This comes after Borg_Scale_Guides because it uses the height set there. With a top of 500
    // and a height of 2000 the label lands at 400 + 2000 = 2400.
    SSPanel6[2].setTopTwips(qRound(VSDraw1->topTwips() * 0.8) + VSDraw1->heightTwips());
}

// Run mode, walk wait and Borg modes come from Param_Record and not from their working globals.
// Command4_Click changes g_Run_Mode and g_Walk_Wait_At_Start during a run, and the list should
// show the stored settings.
void form5::Condition_List_Build() {
    live::rt::Conditions c;
    c.preRestMin = m_Pre_Rest_Min;
    c.walkMin = m_Walk_Min;
    c.postRestMin = m_Post_Rest_Min;
    c.deviceIntervalSec = g_Device_Interval_Sec;
    c.runMode = Param_Record.Run_Mode;
    c.waitAtStart = Param_Record.Walk_Wait_At_Start;
    c.retryWindowSec = g_Retry_Window_Sec;
    c.restTimingOff = g_Rest_Timing_Off;
    c.lapTimingOff = g_Lap_Timing_Off;
    c.lapMeasureForm = g_Lap_Measure_Form;
    c.lapAutoStart = g_Lap_Auto_Start;
    c.borgChestMode = Param_Record.Borg_Chest_Mode;
    c.borgLegsMode = Param_Record.Borg_Legs_Mode;
    c.borgScaleMax = g_Borg_Scale_Max;
    c.showRefDistance = g_Show_Ref_Distance;
    c.autoStopOff = g_Auto_Stop_Off;
    c.borgChestChime = g_Borg_Chest_Chime;
    c.borgLegsChime = g_Borg_Legs_Chime;
    c.walkPromptTextMode = g_Walk_Prompt_Text_Mode;
    m_Condition_Lines = live::rt::conditionLines(c);
}

void form5::All_Riset() {
    SSPanel11[1].setEnabled(true);
    Run_Log_Clear();

    m_Pre_Rest_Done = 0;
    Label2->setForeColor(0);
    Label4->setEnabled(false);
    Label4->setCaption(QStringLiteral("周回数　："));
    Frame11->setVisible(false);
    Timer14->setEnabled(false);
    m_Lap_Count = 0;
    m_Rest_Count = 0;
    Timer16->setEnabled(false);
    m_Borg_Panel_Locked = 0;
    SSPanel7->setCaption(QString());
    m_Borg_Confirmed = 0;
    SSPanel9[1].setEnabled(false);

    // A patient chosen before the start stays with the run, its pre-registered file with it.
    if (store::trimBlanks(Label7->caption()).isEmpty() && m_Keep_Patient_Fields == 0) {
        // Both tests must pass before patient data is dropped: a blank Label7 and no request to
        // keep the fields.
        g_RT_Patient_File.clear();
        for (platform::TextBox* box : {&Text2[0], &Text2[1], &Text2[2], &Text2[3], &Text2[4],
                                       &Text2[7], &Text2[8], Text3, &Text9[3], &Text11[1]}) {
            box->setText(QString());
        }
        for (platform::Label* label : {Label58, &Label40[2], &Label40[3]}) {
            label->setCaption(QString());
        }
        for (platform::ComboBox* combo : {Combo2, Combo3, Combo4}) {
            combo->setText(QString());
        }
    }

    Label1[0].setCaption(QStringLiteral("yyyy/mm/dd"));
    // The zero text in Label1[1] is more than a placeholder: Timer1_Timer compares with exactly
    // this string to decide whether the start time has still to be stamped.
    for (int i : {1, 2, 4, 5, 3, 6}) {
        Label1[i].setCaption(QStringLiteral("00:00:00"));
    }
    Frame5[1].setCaption(QStringLiteral("安静開始より"));
    Frame5[3].setCaption(QStringLiteral("歩行開始まで"));
    // The rest and lap counters of the run before are no marks of the next.
    Frame5[5].setCaption(QStringLiteral("休憩マーカー ［ 0 ］"));
    // With 30 in the combo box the caption reads "ラップタイム ［ 0 ］ 30 m 連続" for form 0 and ends in 単回
    // for form 1. Other forms keep the old caption.
    if (g_Lap_Measure_Form == 0 || g_Lap_Measure_Form == 1) {
        shell::skipOnFailure([this] {
            Frame5[4].setCaption(
                QStringLiteral("ラップタイム ［ 0 ］ ") +
                store::trimBlanks(Forms::Form10().Combo1[0].text()) + QStringLiteral(" m ") +
                (g_Lap_Measure_Form == 0 ? QStringLiteral("連続") : QStringLiteral("単回")));
        });
    }
    for (platform::Timer* timer : {Timer3, Timer5, Timer6, Timer11}) {
        timer->setEnabled(false);
    }
    Frame4->setVisible(false);

    // A window that already asks for the start button keeps that text; otherwise the status goes
    // back to asking for a patient.
    if (store::trimBlanks(SSPanel1->caption()) != QStringLiteral("開始ボタンを押します")) {
        SSPanel1->setCaption(QStringLiteral("患者名を選択します"));
    }

    for (int i : {1, 2, 3}) {
        SSPanel11[i].setForeColor(0);
    }
    for (QWidget* view : std::initializer_list<QWidget*>{Frame7, Frame6, List2}) {
        view->setVisible(false);
    }
    SSPanel9[0].setForeColor(0);
    SSPanel9[1].setForeColor(0);
    SSPanel9[0].setCaption(QStringLiteral("開 始"));

    // Rests count towards the graph as well: 2, 6 and 2 minutes give a width for 10.
    const int totalMin = m_Pre_Rest_Min + m_Walk_Min + m_Post_Rest_Min;
    m_Time_Scale = 1;
    // Several of these steer the next run. m_End_State must be 0 for runOver to begin its
    // sequence, m_Walk_Start_Done must be 0 for the walk wait to come up again, and a non-zero
    // m_Stop_Marker_X can make runWalk leave early.
    for (int* member :
         {&m_Pre_Rest_Done,   &m_Lap_Count,     &m_Rest_Count,        &m_Borg_Panel_Locked,
          &m_Borg_Confirmed,  &m_Skip_Rest_Sec, &m_Skip_Walk_Sec,     &m_Elapsed_Sec,
          &m_Wait_Sec,        &m_End_Hold_Sec,  &m_Graph_Minute_Sec,  &m_Stop_Marker_X,
          &m_End_State,       &m_Minute_Count,  &m_Borg_Step_Pending, &m_Walk_Start_Minute_Sec,
          &m_Walk_Start_Done, &m_Phase,         &m_Rest_Open,         &m_Lap_Held_Sec,
          &m_Distance_By_Lap}) {
        *member = 0;
    }
    m_Phase_Elapsed_Text.clear();
    m_Prompt_Text.clear();
    m_Graph_Width = live::rt::graphWidth(totalMin);
    m_Redraw_Only = 1;

    // One reading serves both labels, so date and time can't fall on different sides of midnight.
    const QDateTime now = platform::clock().now();
    Label1[0].setCaption(now.toString(QStringLiteral("yyyy/MM/dd")));
    Label1[7].setCaption(now.toString(QStringLiteral("HH:mm:ss")));
    GF_DSP();

    Condition_List_Build();
    g_RT_Walk_Time_Code = live::rt::walkTimeCode(m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min);
    // A non-zero setting is brought down to 1. This and the run mode below also undo what
    // Command4_Click set for the run before.
    g_Walk_Wait_At_Start = Param_Record.Walk_Wait_At_Start != 0 ? 1 : 0;
    // A stored mode outside 1 to 3 is passed over and g_Run_Mode keeps its value.
    if (Param_Record.Run_Mode >= 1 && Param_Record.Run_Mode <= 3) {
        g_Run_Mode = Param_Record.Run_Mode;
    }

    // The lasting effect is on the frame, since the button and the clock label are switched off
    // again near the end of the reset. The rest controls below go the same way.
    if (g_Lap_Timing_Off == 0 || g_Lap_Timing_Off == 1) {
        const bool on = g_Lap_Timing_Off == 0;
        Frame5[4].setEnabled(on);
        Label1[4].setEnabled(on);
        SSPanel12[1].setEnabled(on);
    }
    if (g_Rest_Timing_Off == 0 || g_Rest_Timing_Off == 1) {
        const bool on = g_Rest_Timing_Off == 0;
        Frame5[5].setEnabled(on);
        Label1[5].setEnabled(on);
        SSPanel12[0].setEnabled(on);
    }

    Borg_Scale_Layout();

    // As with the run mode, a value outside 0 to 2 leaves the working mode unchanged.
    if (Param_Record.Borg_Chest_Mode >= 0 && Param_Record.Borg_Chest_Mode <= 2) {
        g_Borg_Chest_Mode = Param_Record.Borg_Chest_Mode;
    }
    if (Param_Record.Borg_Legs_Mode >= 0 && Param_Record.Borg_Legs_Mode <= 2) {
        g_Borg_Legs_Mode = Param_Record.Borg_Legs_Mode;
    }
    // Mode 1 for both chest and legs means no value is asked, so pads and frame are disabled and
    // the graph is greyed and loses its border. If either one is asked, the else branch must
    // restore each of these, because the settings may have changed since the last reset.
    if (g_Borg_Chest_Mode == 1 && g_Borg_Legs_Mode == 1) {
        borgCloseAllPads();
        Frame2[1].setEnabled(false);
        for (int i = 22; i <= 24; ++i) {
            SSPanel3[i].setEnabled(false);
        }
        VSDraw2->setBackColor(platform::syscolor::kInactiveBorder);
        VSDraw2->setBorderStyle(platform::VSDraw::NoBorder);
    } else {
        Frame2[1].setEnabled(true);
        for (int i = 22; i <= 24; ++i) {
            SSPanel3[i].setEnabled(true);
        }
        VSDraw2->setBackColor(platform::syscolor::kWindowBackground);
        VSDraw2->setBorderStyle(platform::VSDraw::FixedSingle);
    }
    for (int i = 0; i <= 21; ++i) {
        SSPanel3[i].setForeColor(live::rtcolour::kDarkRed);
    }
    Borg_Keitai_DSP();

    if (g_Show_Ref_Distance == 1) {
        Label40[2].setVisible(true);
        Label40[3].setVisible(true);
    }
    // Clearing first keeps the rows from piling up over repeated resets.
    List2->clear();
    List2->addItems(live::rt::conditionListRows(m_Condition_Lines));

    Frame4->setVisible(false);
    SSPanel12[0].setForeColor(0);
    SSPanel12[0].setCaption(QStringLiteral("休 憩"));
    SSPanel12[1].setForeColor(0);
    SSPanel12[1].setCaption(QStringLiteral("スタート"));
    // Rest and lap controls stay off until the walk. runWalk opens them when it finds the button
    // disabled, the count at 0 and the timing switched on.
    for (QWidget* control :
         std::initializer_list<QWidget*>{&SSPanel12[0], &SSPanel12[1], &Label1[4], &Label1[5]}) {
        control->setEnabled(false);
    }
    m_Walk_Start_Done = 0;
    // Timer2 is the run clock and Timer4 marks a chosen pad; left running, they would write over
    // the state just reset.
    Timer2->setEnabled(false);
    Timer4->setEnabled(false);
    VSDraw1->clear();
    VSDraw2->clear();
    borgCloseAllPads();
    SSPanel11[5].setEnabled(true);
}
