/*
 * Base fixture for tests of the capture window: it saves the globals the window works with, sets
 * known values, and puts everything back afterwards. A derived fixture calls this SetUp first,
 * adds keep() for further globals before changing them, and then loads the window with fresh().
 * SetUp itself loads only the parameter window, so settings can still be changed before the
 * capture window exists.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <functional>
#include <vector>

#include "TestFolder.h"
#include "common/EventFlags.h"
#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/Module3_Mixer.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "live/form5.h"
#include "patients/PatientGlobals.h"
#include "platform/Sound.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace rtframe {

// The RT-capture window on a virtual clock at 10:30:00 on 15 January 2024, with a 3/6/3
// protocol in the parameter window and the settings every case sets for itself.
class Form5Test : public ::testing::Test {
protected:
    // Takes the copy at the moment of the call, so it must come before the first change. The
    // variable is held by reference and written in TearDown, so it has to outlive the test body:
    // pass globals, not a test's locals.
    template <class T>
    void keep(T& variable) {
        m_restore.push_back([&variable, saved = variable] { variable = saved; });
    }

    void SetUp() override {
        // All copies are taken before setPhases below, whose first load of the parameter window
        // already writes parameters.
        keep(Param_Record);
        keep(g_RT_Screen_Size);
        keep(g_Borg_Scale_Max);
        keep(g_Skip_Next_Event);
        keep(g_RT_Skip_Activate);
        keep(g_Lap_Measure_Form);
        keep(g_Lap_Timing_Off);
        keep(g_Rest_Timing_Off);
        keep(g_Lap_Auto_Start);
        keep(g_Device_Interval_Sec);
        keep(g_Retry_Window_Sec);
        keep(g_Show_Ref_Distance);
        keep(g_Auto_Stop_Off);
        keep(g_Borg_Chest_Chime);
        keep(g_Borg_Legs_Chime);
        keep(g_Walk_Prompt_Text_Mode);
        keep(g_Run_Mode);
        keep(g_Walk_Wait_At_Start);
        keep(g_Borg_Chest_Mode);
        keep(g_Borg_Legs_Mode);
        keep(g_Help_Heading);
        keep(g_Help_Page);
        keep(g_Mixer_Handle);
        keep(g_Mixer_Controls);
        keep(g_Walk_Remainder);
        keep(g_Comment_Time);
        keep(g_Break_Start_Pos);
        keep(g_Break_End_Pos);
        keep(g_Walk_Stop_Sample);
        keep(g_Walk_Start_Time_Text);
        keep(g_RT_Stop_Sec);
        keep(g_RT_Pre_Rest_Min);
        keep(g_RT_Patient_File);

        clock = &testsupport::useVirtualClock(QDateTime(QDate(2024, 1, 15), QTime(10, 30, 0)));
        clock->setAdvanceOnDoEvents(false);
        // The parameter window's first load sets the parameters; the case's settings follow.
        setPhases("3", "6", "3");
        g_RT_Screen_Size = 1;
        g_Borg_Scale_Max = 0;
        g_Skip_Next_Event = 0;
        g_RT_Skip_Activate = 0;
        g_Lap_Measure_Form = 0;
        g_Lap_Timing_Off = 0;
        g_Rest_Timing_Off = 0;
        g_Lap_Auto_Start = 0;
        g_Device_Interval_Sec = 4;
        g_Retry_Window_Sec = 30;
        g_Show_Ref_Distance = 0;
        g_Auto_Stop_Off = 0;
        g_Borg_Chest_Chime = 3;
        g_Borg_Legs_Chime = 0;
        g_Walk_Prompt_Text_Mode = 0;
        g_Run_Mode = 0;
        g_Walk_Wait_At_Start = 0;
        // The record holds the opposite of the run mode and walk wait globals set just above, so a
        // test can tell which of the two a value came from.
        Param_Record.Run_Mode = 1;
        Param_Record.Walk_Wait_At_Start = 1;
        Param_Record.Borg_Chest_Mode = 0;
        Param_Record.Borg_Legs_Mode = 1;
    }

    void TearDown() override {
        // The window goes first, so that anything its unloading writes into the kept globals is
        // overwritten by the restoring below.
        if (Forms::form5_Loaded()) {
            Forms::form5().unload();
        }
        // Last kept is first restored, so a variable kept twice ends with its earliest copy.
        for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it) {
            (*it)();
        }
    }

    // Goes through the boxes of the parameter window, not the minute globals.
    static void setPhases(const char* pre, const char* walk, const char* post) {
        Form10& settings = Forms::Form10();
        settings.Combo22->setText(QString::fromUtf8(pre));
        settings.Combo23->setText(QString::fromUtf8(walk));
        settings.Combo24->setText(QString::fromUtf8(post));
    }

    // A freshly loaded window.
    static form5& fresh() {
        // Unloading ends the use of any reference from an earlier call.
        if (Forms::form5_Loaded()) {
            Forms::form5().unload();
        }
        return Forms::form5();
    }

    // The window system's activation; a deactivation first lets the next one through.
    static void activate(form5& w) {
        // sendEvent delivers at once, so the window has handled both events on return.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&w, &deactivate);
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activation);
    }

    // Owned by the test support; set in SetUp.
    platform::VirtualClock* clock = nullptr;

private:
    std::vector<std::function<void()>> m_restore;
};

}  // namespace rtframe
