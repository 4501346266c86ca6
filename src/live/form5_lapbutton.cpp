#include <QString>
#include <cstdint>

#include "common/Module3_Sound.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/RtColours.h"
#include "live/RtRunPhase.h"
#include "live/form5.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Dora.h"
#include "settings/Form10.h"

// The lap button. The lap table keeps laps 1..20, so the button stops after the twentieth lap
// rather than timing laps that no log would keep.
void form5::lapPress() {
    if (g_Lap_Timing_Off == 1) {
        return;
    }
    QString form;
    if (g_Lap_Measure_Form == 0) {
        form = QStringLiteral("連続");
    } else if (g_Lap_Measure_Form == 1) {
        form = QStringLiteral("単回");
    } else {
        return;
    }
    const int length = Forms::Form10().Combo1[0].text().trimmed().toInt();
    if (g_Lap_Measure_Form == 0) {
        lapContinuous(length, form);
    } else {
        lapSingle(length, form);
    }
}

void form5::lapFrameCaption(int length, const QString& form) {
    Frame5[4].setCaption(
        QStringLiteral("ラップタイム ［ %1 ］ %2 m %3").arg(m_Lap_Count).arg(length).arg(form));
}

void form5::lapDistance(int laps, int length) {
    Text9[3].setText(QString::number(std::int16_t(laps * length)));
    m_Distance_By_Lap = 1;
    int enter = 13;
    Text9_KeyDown(3, enter, 0);
}

void form5::lapContinuous(int length, const QString& form) {
    platform::SSPanel& button = SSPanel12[1];
    if (button.caption().trimmed() == QStringLiteral("スタート")) {
        if (m_Lap_Count >= live::kRtMaxLaps) {
            button.setEnabled(false);
            return;
        }
        ++m_Lap_Count;
        button.setForeColor(live::rtcolour::kRunningText);
        button.setCaption(QStringLiteral("ラップ：%1").arg(m_Lap_Count));
        if (m_Lap_Count != 1) {
            Timer17->setEnabled(true);
            Module3::playPrompt(8, QStringLiteral("kaishimae_2_3_1.wav"));
        }
        lapFrameCaption(length, form);
        m_Lap_Held_Sec = 0;
        Label1[4].setCaption(QStringLiteral("00:00:00"));
        m_Lap_Start_Clock_Sec = platform::clock().monotonicSec() - m_Lap_Held_Sec;
        Timer5->setEnabled(true);
        Timer6->setEnabled(true);
        lapDistance(m_Lap_Count - 1, length);
        return;
    }
    const QString reading = Label1[4].caption().trimmed();
    if (platform::dora::Time2Num(reading) < 5) {
        platform::Beep();
        return;
    }
    m_Lap_Held_Sec = platform::dora::Time2Num(reading);
    g_RT_Lap_Text[std::size_t(m_Lap_Count)] = live::rtLapText(reading, g_Device_Interval_Sec);
    if (m_Lap_Count >= live::kRtMaxLaps) {
        lapDistance(m_Lap_Count, length);
        button.setForeColor(0);
        button.setCaption(QStringLiteral("スタート"));
        button.setEnabled(false);
        lapFrameCaption(length, form);
        Timer6->setEnabled(false);
        Timer5->setEnabled(false);
        platform::Beep();
        return;
    }
    ++m_Lap_Count;
    lapFrameCaption(length, form);
    Timer17->setEnabled(true);
    Module3::playPrompt(8, QStringLiteral("kaishimae_2_3_1.wav"));
    Timer6->setEnabled(false);
    m_Lap_Held_Sec = 0;
    m_Lap_Start_Clock_Sec = platform::clock().monotonicSec();
    Timer6->setEnabled(true);
    lapDistance(m_Lap_Count - 1, length);
}

// The walk ended inside this lap, so it is no finished lap: as in the main window's live test,
// the distance counts the laps done and the lap keeps no time. A single lap counted itself at
// its start.
void form5::lapDropRunning() {
    if (g_Lap_Timing_Off == 1 || !Timer6->enabled()) {
        return;
    }
    if (g_Lap_Measure_Form == 1 && m_Lap_Count > 0) {
        lapDistance(m_Lap_Count - 1, Forms::Form10().Combo1[0].text().trimmed().toInt());
    }
}

void form5::lapSingle(int length, const QString& form) {
    platform::SSPanel& button = SSPanel12[1];
    if (button.caption().trimmed() == QStringLiteral("スタート")) {
        if (m_Lap_Count >= live::kRtMaxLaps) {
            button.setEnabled(false);
            return;
        }
        ++m_Lap_Count;
        button.setForeColor(live::rtcolour::kRunningText);
        button.setCaption(QStringLiteral("ストップ"));
        lapFrameCaption(length, form);
        Label1[4].setCaption(QStringLiteral("00:00:00"));
        m_Lap_Held_Sec = 0;
        m_Lap_Start_Clock_Sec = platform::clock().monotonicSec() - m_Lap_Held_Sec;
        Timer5->setEnabled(true);
        Timer6->setEnabled(true);
        lapDistance(m_Lap_Count, length);
        return;
    }
    button.setForeColor(0);
    button.setCaption(QStringLiteral("スタート"));
    Timer6->setEnabled(false);
    Timer5->setEnabled(false);
    const QString reading = Label1[4].caption().trimmed();
    m_Lap_Held_Sec = platform::dora::Time2Num(reading);
    g_RT_Lap_Text[std::size_t(m_Lap_Count)] = live::rtLapText(reading, g_Device_Interval_Sec);
    if (m_Lap_Count >= live::kRtMaxLaps) {
        lapFrameCaption(length, form);
        button.setEnabled(false);
        platform::Beep();
        return;
    }
    lapDistance(m_Lap_Count, length);
}
