#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <functional>
#include <map>
#include <vector>

#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/Module3_Mixer.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "live/form5.h"
#include "patients/PatientGlobals.h"
#include "platform/Beep.h"
#include "platform/Sound.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"

namespace rtrun {

// The RT-capture window on a virtual clock, its sounds and beeps recorded, set up the way the
// screen reset leaves it for a 3/6/3 run of patient "ABC".
class Form5RunTest : public ::testing::Test {
protected:
    template <class T>
    void keep(T& variable) {
        m_restore.push_back([&variable, saved = variable] { variable = saved; });
    }
    void TearDown() override {
        for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it) {
            (*it)();
        }
    }

    void SetUp() override {
        keep(Param_Record);
        keep(g_Run_Mode);
        keep(g_Walk_Wait_At_Start);
        keep(g_Auto_Stop_Off);
        keep(g_Walk_Stop_Mode);
        keep(g_Rest_Timing_Off);
        keep(g_Lap_Timing_Off);
        keep(g_Lap_Auto_Start);
        keep(g_Lap_Measure_Form);
        keep(g_Walk_Prompt_Text_Mode);
        keep(g_Borg_Chest_Mode);
        keep(g_Borg_Legs_Mode);
        keep(g_Sound_Volume);
        keep(g_Pick_Lists);
        keep(g_Pulse_Sound_File);
        keep(g_Retry_Window_Sec);
        keep(g_Device_Interval_Sec);
        keep(g_Program_Folder);
        keep(g_Mixer_Handle);
        keep(g_Mixer_Controls);
        keep(g_Walk_Start_Time_Text);
        keep(g_RT_Stop_Sec);
        keep(g_RT_Patient_File);
        keep(g_Break_Start_Pos);
        keep(g_Break_End_Pos);
        keep(g_RT_Walk_End_Time);
        keep(g_RT_Stop_After_Walk_Start);
        keep(g_RT_Stop_Remaining);
        keep(g_RT_Rest_Start_Sec);
        keep(g_RT_Rest_End_Sec);
        keep(g_RT_Rest_Start_Text);
        keep(g_RT_Rest_Length_Text);
        keep(g_RT_Lap_Text);
        keep(g_RT_Borg_Chest);
        keep(g_RT_Borg_Legs);
        keep(g_RT_Test_Date);
        keep(g_RT_Rest_Start_Time);
        keep(g_RT_Continued_End_Time);
        keep(g_RT_Last_Tick_Time);
        start = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0));
        clock = &testsupport::useVirtualClock(start);
        clock->setAdvanceOnDoEvents(false);
        Forms::Form10().Combo1[0].setText(QStringLiteral("100"));
        // The maximum display fits the test screen, so every control lies on it.
        keep(g_RT_Screen_Size);
        g_RT_Screen_Size = 0;
        if (Forms::form5_Loaded()) {
            Forms::form5().unload();
        }
        form = &Forms::form5();
        // After the parameter window's load, which sets these from its own file.
        g_Program_Folder = QString();
        setRunMode(3);
        g_Auto_Stop_Off = 0;
        g_Walk_Stop_Mode = 0;
        g_Rest_Timing_Off = 0;
        g_Lap_Timing_Off = 0;
        g_Lap_Auto_Start = 0;
        g_Lap_Measure_Form = 0;
        g_Walk_Prompt_Text_Mode = 0;
        g_Borg_Chest_Mode = Param_Record.Borg_Chest_Mode = 1;
        g_Borg_Legs_Mode = Param_Record.Borg_Legs_Mode = 1;
        g_Retry_Window_Sec = 50;
        g_Device_Interval_Sec = 1;
        g_Pulse_Sound_File = QString();
        Module3::Mixer_Open();
        for (int k = 0; k < int(g_Sound_Volume.size()); ++k) {
            g_Sound_Volume[std::size_t(k)] = 1000 * (k + 1);
        }
        form->m_Pre_Rest_Min = 3;
        form->m_Walk_Min = 6;
        form->m_Post_Rest_Min = 3;
        form->m_Total_Min = 12;
        form->m_Time_Scale = 1;
        form->VSDraw1->setScaleWidth(1440);
        // A pre-registered patient's file is loaded: the screen reset keeps the patient fields.
        form->Label7->setCaption(QStringLiteral("検査前登録File"));
        form->Text2[1].setText(QStringLiteral("ABC"));
        form->SSPanel9[0].setCaption(QStringLiteral("開 始"));
        form->Label1[1].setCaption(QStringLiteral("00:00:00"));
        form->SSPanel12[0].setCaption(QStringLiteral("休 憩"));
        form->SSPanel12[1].setCaption(QStringLiteral("スタート"));
        form->SSPanel12[0].setEnabled(false);
        form->SSPanel12[1].setEnabled(false);
        form->SSPanel2[0].setCaption(QStringLiteral("名前：ABC"));
        form->Timer1->setEnabled(true);
        sounds.clear();
    }

    // The run mode, waiting for the walk start, both as the settings and as the record the
    // screen reset takes them from.
    void setRunMode(int mode) {
        g_Run_Mode = Param_Record.Run_Mode = qint16(mode);
        g_Walk_Wait_At_Start = Param_Record.Walk_Wait_At_Start = 1;
    }

    // What one run tick left: its RT time, the status line, and the sounds asked for since the
    // tick before (file and volume slot).
    struct Tick {
        int t = 0;
        QString status;
        std::vector<std::pair<QString, int>> sounds;
    };

    // Presses "開 始" and keeps what every run tick leaves.
    void startRun() {
        QObject::connect(form->Timer2, &platform::Timer::Tick, form, [this] {
            Tick tick{form->rtTime(), form->SSPanel1->caption(), {}};
            const auto& requests = sounds.requests();
            for (std::size_t i = m_soundsSeen; i < requests.size(); ++i) {
                tick.sounds.push_back({requests[i].file, requests[i].volume / 1000 - 1});
            }
            m_soundsSeen = requests.size();
            ticks.push_back(tick);
        });
        press(form->SSPanel9[0]);
        m_soundsSeen = sounds.requests().size();
    }
    // The clinician's press at the control's centre on the shown window.
    void press(QWidget& control) {
        showOnScreen();
        EXPECT_TRUE(testsupport::click(control));
    }
    // The window shown as the launcher shows it; its activation opens the patient area, which
    // the clinician closes again with the patient's name filled in, so the run panels are on
    // the screen.
    void showOnScreen() {
        if (form->isVisible()) {
            return;
        }
        form->showForm(false);
        platform::DoEvents();
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(form, &deactivate);
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(form, &activation);
        if (form->Frame7->visible()) {
            EXPECT_TRUE(testsupport::click(form->SSPanel11[1]));
        }
    }
    // Runs the timers until the RT time reaches t (the run clock must be on).
    void runTo(int t) {
        for (int guard = 0; form->rtTime() < t && guard < 100000; ++guard) {
            clock->advanceToNextDue();
        }
    }
    void advanceSec(double seconds) { clock->advance(qint64(seconds * 1000)); }

    int countOf(const QString& file) const {
        int n = 0;
        for (const platform::SoundRequest& r : sounds.requests()) {
            n += r.file == file ? 1 : 0;
        }
        return n;
    }
    // The first tick that saw RT time t.
    Tick tickAt(int t) const {
        for (const Tick& tick : ticks) {
            if (tick.t == t) {
                return tick;
            }
        }
        return {-1, QStringLiteral("<no tick>"), {}};
    }

    QDateTime start;
    platform::VirtualClock* clock = nullptr;
    form5* form = nullptr;
    platform::SoundRecorder sounds;
    platform::BeepRecorder beeps;

    std::vector<Tick> ticks;

private:
    std::vector<std::function<void()>> m_restore;
    std::size_t m_soundsSeen = 0;
};

}  // namespace rtrun
