#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/Module3_Mixer.h"
#include "common/ProgramFolders.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/LinkGlobals.h"
#include "mainwindow/Form2.h"
#include "platform/Sound.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace livesound {

// The volume each sound slot plays at in these tests: slot k at 1000 × (k + 1), so a request's
// volume names its slot.
inline int slotVolume(int slot) {
    return 1000 * (slot + 1);
}

struct Heard {
    QString file;
    int slot;
    int atMs;  // since the start of the test
    bool operator==(const Heard&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << h.file.toStdString() << " slot " << h.slot << " at " << h.atMs;
}

// The main window on a virtual clock with an open mixer, every sound recorded.
class LiveSoundTest : public ::testing::Test {
protected:
    // The program-wide values these tests change go back as they were, so that no later test
    // finds a Borg mode, a wait or a sound setting of this one.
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
        keep(g_Borg_Chest_Mode);
        keep(g_Borg_Legs_Mode);
        keep(g_Borg_Input_Pos);
        keep(g_Borg_Pick);
        keep(g_Borg_Label_Clicked);
        keep(g_Pre_Rest_Minutes);
        keep(g_Pre_Rest_Steps);
        keep(g_Walk_Steps);
        keep(g_Comm_Interval_Sec);
        keep(g_Window_First);
        keep(g_Window_Samples);
        keep(g_Live_Sample_No);
        keep(g_Live_Phase);
        keep(g_Live_Ended);
        keep(g_Connecting);
        keep(g_Sound_Volume);
        keep(g_Sound_Off);
        keep(g_Program_Folder);
        keep(g_Mixer_Handle);
        keep(g_Mixer_Controls);
        keep(g_Pulse_Sound_File);
        keep(g_Alarm1_Sound_File);
        keep(g_Alarm2_Sound_File);
        keep(g_Alarm2_State);
        keep(g_Alarm_Wait_Sec);
        keep(g_Alarm_Delay_Count);
        keep(g_Rx_Error_Wait_Sec);
        keep(g_Rx_Watchdog);
        keep(g_Spo2_Alarm);
        keep(g_Pulse_Alarm);
        keep(g_Countdown_Chimes);
        keep(g_Comment_Time);
        keep(g_Focus_Text);
        keep(g_Trend_X_Extent);
        keep(g_Band_Walk_End);
        keep(g_Full_Span_View);
        start = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0));
        clock = &testsupport::useVirtualClock(start);
        clock->setAdvanceOnDoEvents(false);
        g_Loading_Settings = 1;
        form = &Forms::Form2();
        g_Loading_Settings = 0;
        Module3::Mixer_Open();
        for (int k = 0; k < int(g_Sound_Volume.size()); ++k) {
            g_Sound_Volume[k] = slotVolume(k);
        }
        g_Program_Folder = QString();
        g_Alarm2_State = 0;
        g_Spo2_Alarm = 0;
        g_Pulse_Alarm = 0;
        sounds.clear();
    }

    // What was asked to play, as file, slot and time.
    std::vector<Heard> heard() const {
        std::vector<Heard> result;
        for (const platform::SoundRequest& r : sounds.requests()) {
            result.push_back({r.file, r.volume / 1000 - 1, int(start.msecsTo(r.at))});
        }
        return result;
    }
    int nowMs() const { return int(start.msecsTo(platform::clock().now())); }

    QDateTime start;
    platform::VirtualClock* clock = nullptr;
    Form2* form = nullptr;
    platform::SoundRecorder sounds;

private:
    std::vector<std::function<void()>> m_restore;
};

}  // namespace livesound
