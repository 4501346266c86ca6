/*
 * Handles the questions that stop, save, reset or close a run. The text in Label2 is the state of
 * the dialogue: Command1_Click compares it to choose the action, and may write the next question
 * into the same label. A full reset is not started by the branches themselves; they set
 * m_Reset_Pending, and Command1_Click calls fullReset at its end. A refused save returns before
 * that point, so the run is kept.
 */
#include <QString>

#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/Form6.h"
#include "live/RtColours.h"
#include "live/RtRunPhase.h"
#include "live/form5.h"
#include "patients/PatientGlobals.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "platform/SSPanel.h"

namespace {

void endRunningClear(form5& f) {
    f.SSPanel7->setBackColor(platform::syscolor::kButtonFace);
    f.SSPanel7->setCaption(QString());
}

}  // namespace

// The text has to match one of the literals in Command1_Click exactly, apart from outer spaces, or
// a confirming answer does nothing.
void form5::questionShow(const QString& question) {
    Label2->setCaption(question);
    Frame4->setVisible(true);
    SSPanel1->setVisible(false);
    List2->setVisible(false);
}

void form5::borgPadsOpen(bool open) {
    for (int i = 0; i <= 21; ++i) {
        SSPanel3[i].setEnabled(open);
        SSPanel3[i].setBevelOuter(open ? platform::SSPanel::Raised : platform::SSPanel::Inset);
    }
}

void form5::questionClose() {
    Frame4->setVisible(false);
    SSPanel1->setVisible(true);
}

void form5::Command1_MouseMove(int Index) {
    Command1[Index].setBackColor(platform::colour::kLightGrey);
}

// The answer to the question frame, chosen by the question's text.
void form5::Command1_Click(int Index) {
    // Cleared first, so that a request left from an earlier answer cannot trigger a reset now.
    m_Reset_Pending = 0;
    setMousePointer(Hourglass);
    const QString question = Label2->caption().trimmed();
    if (Index == 0) {
        for (int i : {0, 1, 2, 3, 4, 7, 9}) {
            SSPanel11[i].setForeColor(0);
        }
        Label2->setForeColor(0);
        // Declining to save does not discard the run yet: the frame stays up and asks whether to
        // end without saving. Declining that as well closes the question and keeps the run.
        if (question == QStringLiteral("歩行履歴を保存します。")) {
            SSPanel1->setVisible(true);
            Label2->setCaption(QStringLiteral("保存せずに終了します。"));
        } else {
            questionClose();
        }
        Frame3[3].setVisible(false);
    } else if (question == QStringLiteral("歩行中止マーカーを 設定。")) {
        walkStopMarker();
        setMousePointer(DefaultPointer);
        return;
    } else if (question == QStringLiteral("歩行テストを終了します。")) {
        // Before the walk has begun there is nothing to save. With 3 minutes of rest, an end at
        // 150 s is below 180 and resets directly, while one at 200 s leads to the save question.
        if (rtTime() < m_Pre_Rest_Min * 60) {
            m_Reset_Pending = 1;
        } else {
            Label2->setCaption(QStringLiteral("歩行履歴を保存します。"));
        }
    } else if (question == QStringLiteral("終了 。  RT_キャプチャ を閉じます") ||
               question == QStringLiteral("保存せずにRT_ｷｬﾌﾟﾁｬを閉じます")) {
        windowClose();
    } else if (question == QStringLiteral("歩行開始待機に戻します。")) {
        waitingReturn();
    } else if (question == QStringLiteral("歩行履歴を保存します。")) {
        runSave();
        // runSave has already restored the panel and the pointer; returning here skips the reset.
        if (m_Save_Refused == 1) {
            return;
        }
    } else if (question == QStringLiteral("保存せずに終了します。")) {
        m_Reset_Pending = 1;
    }
    if (m_Reset_Pending == 1) {
        fullReset();
    }
    platform::DoEvents();
    setMousePointer(DefaultPointer);
}

void form5::walkStopMarker() {
    questionClose();
    List2->setVisible(false);
    // Besides placing the marker, a nonzero value tells runSave later that the walk was stopped.
    m_Stop_Marker_X = live::rtGraphX(VSDraw1->scaleWidth(), rtTime(), m_Time_Scale, m_Total_Min);
    g_RT_Stop_Sec =
        live::rtMarkerTime(m_Elapsed_Sec + m_Skip_Rest_Sec - m_Wait_Sec, g_Device_Interval_Sec);
    // Counted from the walk start: a stop at 400 s after 3 minutes of rest becomes 220 s.
    g_RT_Stop_After_Walk_Start = platform::dora::Num2Time(g_RT_Stop_Sec - m_Pre_Rest_Min * 60);
    // Comes before the rest button is closed; windowClose leaves this step out, and there an open
    // rest is dropped unrecorded.
    if (Timer3->enabled()) {
        SSPanel12_Click(0);
    }
    restButtonClose();
    lapDropRunning();
    lapButtonClose();
    SSPanel1->setCaption(QStringLiteral("歩行を中止しました"));
    Borg_Keitai_DSP();
    SSPanel10->setVisible(false);
    borgPadsOpen(false);
    // Outside mode 1 the pads stay closed and no walk time is skipped.
    if (g_Walk_Stop_Mode != 1) {
        g_RT_Stop_Remaining.clear();
        m_Skip_Walk_Sec = 0;
        return;
    }
    m_Walk_Start_Minute_Sec = m_Minute_Sec;
    VSDraw2->setEnabled(true);
    if (g_Borg_Legs_Mode != 1 || g_Borg_Chest_Mode != 1) {
        Timer16->setEnabled(true);
        borgPadsOpen(true);
    }
    g_RT_Stop_Remaining = Label1[6].caption().trimmed();
    // borgRunSec adds this value, so a caption worth 120 s moves the run clock 120 s ahead at
    // once.
    m_Skip_Walk_Sec = platform::dora::Time2Num(g_RT_Stop_Remaining);
}

void form5::runSave() {
    Frame4->setVisible(false);
    m_Save_Refused = 0;
    // An end time already recorded is kept; the current clock is just the fallback.
    if (g_RT_Walk_End_Time.trimmed().isEmpty()) {
        g_RT_Walk_End_Time = platform::clockText();
    }
    if (!Text2[1].text().trimmed().isEmpty() && (m_Lap_Count != 0 || g_Lap_Timing_Off == 0)) {
        Form6& remainder = Forms::Form6();
        // A stopped walk hides the remainder box and asks only about saving the last lap;
        // otherwise the odd metres are asked for.
        if (m_Stop_Marker_X != 0) {
            remainder.Combo5->setVisible(false);
            remainder.setCaption(QStringLiteral("ラップタイム"));
            remainder.Label6->setCaption(
                QStringLiteral("歩行を中止しました。最終のラップデータを保存します ?"));
        } else {
            remainder.Combo5->setVisible(true);
            live::remainderItemsFill(*remainder.Combo5, 50);
            remainder.setCaption(QStringLiteral("歩行距離端数の入力"));
            remainder.Label6->setCaption(QStringLiteral("歩行距離の端数 (m) 入力 ?"));
        }
        if (g_Lap_Timing_Off == 0) {
            remainder.showForm(true);
            platform::DoEvents();
        }
    }
    hozon();
    // The flag was cleared at the top, so a 1 here belongs to this attempt. The reset request
    // below is then not made.
    if (m_Save_Refused == 1) {
        SSPanel1->setVisible(true);
        setMousePointer(DefaultPointer);
        return;
    }
    m_Reset_Pending = 1;
}

// Back to the walk-start waiting: t stands one second before the walk start again.
void form5::waitingReturn() {
    m_Borg_Minute = m_Pre_Rest_Min - 1;
    // Each turn adds a second of waiting, which sets the run clock back by one. From 185 s with 3
    // minutes of rest, six turns end at 179 if the clock does not tick meanwhile.
    do {
        platform::DoEvents();
        ++m_Wait_Sec;
    } while (rtTime() >= m_Pre_Rest_Min * 60);
    m_Rest_Start_X.fill(0);
    m_Rest_End_X.fill(0);
    g_Break_Start_Pos.fill(0);
    g_Break_End_Pos.fill(0);
    m_Walk_Start_Done = 0;
    Borg_Keitai_DSP();
    Timer16->setEnabled(false);
    Frame4->setVisible(false);
    SSPanel1->setVisible(true);
    SSPanel1->setCaption(QStringLiteral("歩行待機中"));
    m_Borg_Slot = m_Pre_Rest_Min;
    g_RT_Borg_Chest[std::size_t(m_Pre_Rest_Min)] = QStringLiteral("100");
    g_RT_Borg_Legs[std::size_t(m_Pre_Rest_Min)] = QStringLiteral("100");
    // Both counters go back with the clock. Left further ahead, they would make borgStoreValue put
    // the first ratings of the new walk into later minutes.
    m_Borg_Next_Chest_Minute = m_Pre_Rest_Min;
    m_Borg_Next_Legs_Minute = m_Pre_Rest_Min;
    endRunningClear(*this);
    m_Stop_Marker_X = 0;
    g_RT_Stop_After_Walk_Start.clear();
    Timer11->restart(1000);
}

// Closing the window drops an open rest and a running lap unrecorded.
void form5::windowClose() {
    Frame4->setVisible(false);
    restButtonClose();
    lapButtonClose();
    m_Walk_Start_Done = 0;
    Timer2->setEnabled(false);
    endRunningClear(*this);
    Timer1->setEnabled(false);
    Timer4->setEnabled(false);
    Label7->setCaption(QString());
    All_Riset();
    hideForm();
}

void form5::fullReset() {
    static const std::pair<int, const char*> kSummaryCaptions[] = {
        {0, "名前："},       {1, "ID  ："},        {2, "年齢 ："}, {3, "性別 ："},
        {4, "生年月日 ："},  {7, "理学療法士："},  {8, "身長 ："}, {9, "体重 ："},
        {10, "診察科名 ："}, {11, "担当 医師 ："},
    };
    m_Reset_Pending = 0;
    // The passes repeat so that ticks that ran during the pumps find the reset state again.
    for (int pass = 0; pass < 6; ++pass) {
        Label7->setCaption(QString());
        All_Riset();
        for (platform::Timer* timer :
             {Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8, Timer10, Timer11, Timer12,
              Timer13, Timer14, Timer16, Timer17, Timer18}) {
            timer->setEnabled(false);
        }
        platform::DoEvents();
        All_Riset();
        endRunningClear(*this);
        g_RT_Patient_File.clear();
        // Writing the bare labels back removes whatever followed them for the previous patient.
        for (const auto& [index, caption] : kSummaryCaptions) {
            SSPanel2[index].setCaption(QString::fromUtf8(caption));
        }
        for (int i : {0, 1, 2, 3, 4, 7, 8}) {
            Text2[i].setText(QString());
        }
        platform::DoEvents();
        All_Riset();
        // Refilled in each pass, after the pumps, because a handler run there may have stored a
        // rating.
        g_RT_Borg_Chest.fill(QStringLiteral("100"));
        g_RT_Borg_Legs.fill(QStringLiteral("100"));
    }
    platform::DoEvents();
    m_List_Pretest_Only = 1;
    Patient_kako_Rireki();
    platform::DoEvents();
    Hoko_jikan_dsp();
    platform::DoEvents();
    // The timers stopped above do not include Timer1, but windowClose does switch it off, so it is
    // started here once the displays are rebuilt.
    Timer1->setEnabled(true);
    SSPanel1->setVisible(true);
}
