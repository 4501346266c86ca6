#include <QString>
#include <cstdint>

#include "common/GraphCreateGlobals.h"
#include "common/MS_Form3.h"
#include "common/Module3_Sound.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/RtColours.h"
#include "live/RtRunPhase.h"
#include "live/form5.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "platform/SSPanel.h"
#include "settings/Form10.h"

namespace {

void runClickSound() {
    Module3::playPrompt(8, QStringLiteral("kaishimae_2_3_1.wav"));
}

// The RT time without the skipped walk, floored to the device's interval: the time a mark keeps.
int runMarkerTime(const form5& f) {
    return live::rtMarkerTime(f.m_Elapsed_Sec + f.m_Skip_Rest_Sec - f.m_Wait_Sec,
                              g_Device_Interval_Sec);
}

int runGraphX(const form5& f) {
    return live::rtGraphX(f.VSDraw1->scaleWidth(), f.rtTime(), f.m_Time_Scale, f.m_Total_Min);
}

}  // namespace

void form5::SSPanel9_Click(int Index) {
    if (Index != 0) {
        return;
    }
    Timer17->setEnabled(true);
    runClickSound();
    if (Text2[1].text().trimmed().isEmpty()) {
        MS_Form3& box = Forms::MS_Form3();
        box.setCaption(QStringLiteral(" 患者名"));
        box.Ms_bun->setCaption(QStringLiteral("[　 患者名 を 選択して下さい。  ]  "));
        box.はい->setCaption(QStringLiteral("OK"));
        box.はい->setVisible(true);
        platform::Beep();
        box.showForm(true);
        SSPanel9[0].setBevelOuter(platform::SSPanel::Raised);
        m_Keep_Patient_Fields = 0;
        setMousePointer(DefaultPointer);
        return;
    }
    const QString caption = SSPanel9[0].caption().trimmed();
    if (caption == QStringLiteral("開 始")) {
        runStart();
    } else if (caption == QStringLiteral("歩行開始")) {
        walkStart();
    } else if (caption == QStringLiteral("測定中")) {
        runQuestion();
    }
}

void form5::runStart() {
    m_Minute_Start_Ticks = 0;
    m_Borg_Minute = 100;
    All_Riset();
    SSPanel11[2].setEnabled(true);
    SSPanel11[5].setEnabled(false);
    g_RT_Borg_Chest.fill(QStringLiteral("100"));
    g_RT_Borg_Legs.fill(QStringLiteral("100"));
    SSPanel11[1].setEnabled(false);
    SSPanel7->setBackColor(platform::syscolor::kButtonFace);
    SSPanel7->setCaption(QString());
    m_Chime_Count = 0;
    m_Pre_Rest_Done = 0;
    m_Redraw_Only = 1;
    g_RT_Stop_Remaining.clear();
    m_Skip_Walk_Sec = 0;
    m_Skip_Rest_Sec = 0;
    m_Wait_Sec = 0;
    m_Hold_Wait = 0;
    m_End_Hold_Sec = 0;
    m_Elapsed_Sec = 0;
    m_Graph_Minute_Sec = 0;
    m_End_State = 0;
    m_Borg_Next_Chest_Minute = 0;
    m_Borg_Next_Legs_Minute = 0;
    g_RT_Test_Date.clear();
    g_RT_Rest_Start_Time.clear();
    g_Walk_Start_Time_Text.clear();
    g_RT_Stop_After_Walk_Start.clear();
    g_RT_Walk_End_Time.clear();
    g_RT_Continued_End_Time.clear();
    g_RT_Rest_Start_Text.fill(QString());
    g_RT_Rest_Length_Text.fill(QString());
    g_RT_Rest_Start_Sec.fill(0);
    g_RT_Rest_End_Sec.fill(0);
    g_RT_Lap_Text.fill(QString());
    m_Borg_Step_Pending = 1;
    m_Start_Clock_Sec = platform::clock().monotonicSec() + 1;
    Borg_Input_Ichi_SET();
    Timer2->setEnabled(true);
    SSPanel9[0].setCaption(QStringLiteral("測定中"));
    live::rtBorgSlotsFill(g_RT_Borg_Chest, m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min);
    live::rtBorgSlotsFill(g_RT_Borg_Legs, m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min);
    m_Borg_Slot = 0;
}

void form5::walkStart() {
    m_Minute_Start_Ticks = 0;
    m_Borg_Minute_Counted = 0;
    SSPanel9[1].setEnabled(true);
    g_Walk_Start_Time_Text.clear();
    Timer7->setEnabled(false);
    Timer11->setEnabled(false);
    m_Walk_Start_Minute_Sec = m_Minute_Sec;
    if (g_Borg_Legs_Mode != 1 || g_Borg_Chest_Mode != 1) {
        m_Borg_Step_Pending = 1;
    }
    m_Walk_Start_Done = 1;
    SSPanel9[0].setCaption(QStringLiteral("測定中"));
    SSPanel9[0].setForeColor(0);
    VSDraw2->setEnabled(true);
    Label4->setEnabled(true);
    Label4->setCaption(QStringLiteral("周回数　："));
    if (g_Rest_Timing_Off == 0 && !SSPanel12[0].enabled()) {
        SSPanel12[0].setEnabled(true);
        Label1[5].setEnabled(true);
    }
    if (g_Lap_Timing_Off == 0 && !SSPanel12[1].enabled()) {
        SSPanel12[1].setEnabled(true);
        Label1[4].setEnabled(true);
        if (g_Lap_Auto_Start == 1 && g_Lap_Measure_Form == 0) {
            SSPanel12_Click(1);
        }
    }
}

// "測定中" pressed: back to the walk-start waiting shortly after a failed start, else the end.
void form5::runQuestion() {
    const int retryEnd = std::int16_t(m_Pre_Rest_Min * 60 + g_Retry_Window_Sec);
    if (rtTime() < retryEnd && m_Walk_Start_Done == 1 && g_Run_Mode == 1) {
        g_Walk_Wait_At_Start = 1;
        questionShow(QStringLiteral("歩行開始待機に戻します。"));
        borgPadsOpen(false);
        return;
    }
    questionShow(QStringLiteral("歩行テストを終了します。"));
}

void form5::SSPanel9_Press(int Index) {
    if (Index != 1) {
        return;
    }
    questionShow(QStringLiteral("歩行中止マーカーを 設定。"));
    platform::Beep();
}

void form5::SSPanel9_MouseMove(int Index) {
    Command4->setTopTwips(int(VSDraw1->topTwips() * 1.2));
    Command4->setVisible(false);
    if (Index == 1) {
        SSPanel9[1].setForeColor(platform::colour::kRed);
        SSPanel9[1].setToolTip(QStringLiteral("歩行テストを中止、終了します"));
        return;
    }
    SSPanel9[0].setBevelOuter(platform::SSPanel::Inset);
    SSPanel9[0].setBackColor(platform::colour::kLightGrey);
    const QString caption = SSPanel9[0].caption().trimmed();
    if (caption == QStringLiteral("開 始")) {
        SSPanel9[0].setToolTip(QStringLiteral("RT_キャプチャ の開始"));
    } else if (caption == QStringLiteral("測定中")) {
        SSPanel9[0].setToolTip(QStringLiteral("歩行終了後のデータ保存、または再スタート"));
    } else if (caption == QStringLiteral("歩行開始")) {
        SSPanel9[0].setToolTip(QStringLiteral("歩行を開始"));
    }
}

void form5::SSPanel9_MouseLeave(int Index) {
    if (Index == 1) {
        SSPanel9[1].setForeColor(0);
        return;
    }
    SSPanel9[0].setBevelOuter(platform::SSPanel::Raised);
    SSPanel9[0].setBackColor(platform::syscolor::kButtonFace);
}

void form5::SSPanel7_Click() {
    m_Prompt_Blink_Count = 15;
    Frame11->setVisible(false);
}

// The rest and lap buttons leave the device's interval as it is: the saved log keeps it and
// places every mark by it.
void form5::SSPanel12_Click(int Index) {
    Frame3[3].setVisible(false);
    if (Index == 0) {
        restPress();
    } else if (Index == 1) {
        lapPress();
    }
}

void form5::restButtonClose() {
    SSPanel12[0].setForeColor(0);
    SSPanel12[0].setCaption(QStringLiteral("休 憩"));
    SSPanel12[0].setEnabled(false);
    Label1[5].setEnabled(false);
    Timer3->setEnabled(false);
}

void form5::lapButtonClose() {
    SSPanel12[1].setForeColor(0);
    SSPanel12[1].setCaption(QStringLiteral("スタート"));
    SSPanel12[1].setEnabled(false);
    Label1[4].setEnabled(false);
    Timer5->setEnabled(false);
    Timer6->setEnabled(false);
}

void form5::restPress() {
    if (g_Rest_Timing_Off == 1) {
        return;
    }
    platform::SSPanel& button = SSPanel12[0];
    const bool open = button.caption() != QStringLiteral("休 憩");
    // Ten rests at most; the tenth can still be closed.
    if (!open && m_Rest_Count >= 10) {
        Timer3->setEnabled(false);
        button.setForeColor(0);
        button.setCaption(QStringLiteral("休 憩"));
        button.setEnabled(false);
        platform::Beep();
        return;
    }
    if (open) {
        if (platform::dora::Time2Num(Label1[5].caption().trimmed()) < 5) {
            platform::Beep();
            return;
        }
        button.setForeColor(0);
        button.setCaption(QStringLiteral("休 憩"));
        Timer3->setEnabled(false);
    } else {
        button.setForeColor(live::rtcolour::kRunningText);
        button.setCaption(QStringLiteral("休憩中"));
        Timer3->setEnabled(true);
        Label1[5].setCaption(QStringLiteral("00:00:00"));
        m_Rest_Start_Clock_Sec = platform::clock().monotonicSec();
        Frame5[5].setCaption(QStringLiteral("休憩マーカー ［ %1 ］").arg(m_Rest_Count + 1));
        Timer17->setEnabled(true);
    }
    runClickSound();
    const int r = runMarkerTime(*this);
    const int pre = m_Pre_Rest_Min * 60;
    if (!open) {
        const std::size_t n = std::size_t(++m_Rest_Count);
        m_Rest_Start_X[n] = runGraphX(*this);
        g_RT_Rest_Start_Sec[n] = r;
        g_RT_Rest_Start_Text[n] = platform::dora::Num2Time(r - pre);
        m_Rest_Open = 1;
        return;
    }
    const std::size_t n = std::size_t(m_Rest_Count);
    m_Rest_End_X[n] = runGraphX(*this);
    g_RT_Rest_End_Sec[n] = r;
    g_RT_Rest_Length_Text[n] =
        platform::dora::Num2Time(platform::dora::Time2Num(platform::dora::Num2Time(r - pre)) -
                                 platform::dora::Time2Num(g_RT_Rest_Start_Text[n]));
    m_Rest_Open = 0;
}
