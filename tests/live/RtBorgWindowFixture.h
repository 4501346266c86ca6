#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <vector>

#include "DisplayList.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/LiveGlobals.h"
#include "common/Module3_Mixer.h"
#include "common/ProgramFolders.h"
#include "common/RtLogGlobals.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "form5Shown.h"
#include "live/form5.h"
#include "platform/Clock.h"
#include "platform/Sound.h"
#include "store/ParamGlobals.h"
#include "store/ShownTest.h"

namespace rtborg {

// Pad i shows its value: "0", "0.5", then i − 1.
inline int padOf(const QString& value) {
    if (value == QStringLiteral("0")) {
        return 0;
    }
    return value == QStringLiteral("0.5") ? 1 : value.toInt() + 1;
}

// The RT-capture window on a virtual clock in a 3/6/3 run, chest only, every minute a prompt
// minute, no chime, the Borg pads laid out, every sound recorded. Sound k plays at 1000 (k + 1).
class RtBorgWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = &testsupport::useVirtualClock(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
        clock->setAdvanceOnDoEvents(false);
        savedScreenMode = g_RT_Screen_Size;
        load();
    }
    void TearDown() override {
        if (w->isVisible()) {
            w->hideForm();
        }
        g_RT_Screen_Size = savedScreenMode;
    }

    // The window loaded afresh in a screen mode, which its loading applies.
    void reloadIn(int screenMode) {
        if (w->isVisible()) {
            w->hideForm();
        }
        w->unload();
        g_RT_Screen_Size = screenMode;
        load();
    }

    void load() {
        // The window's loading reads the parameters and resets the run: the run's values follow.
        w = &Forms::form5();
        // Sounds are then heard by their bare file names.
        g_Program_Folder = QString();
        Module3::Mixer_Open();
        for (int k = 0; k < int(g_Sound_Volume.size()); ++k) {
            g_Sound_Volume[k] = 1000 * (k + 1);
        }
        g_Borg_Chest_Mode = 0;
        g_Borg_Legs_Mode = 1;
        g_Borg_Scale_Max = 0;
        g_Borg_Chest_Chime = 0;
        g_Borg_Auto_Popup = 0;
        g_Walk_Stop_Mode = 0;
        g_Borg_Input_Minutes.fill(1);
        g_Borg_Prompt_Minutes.fill(0);
        g_Comment_Time.fill(0);
        g_Break_Start_Pos.fill(0);
        g_Break_End_Pos.fill(0);
        for (int i = 0; i <= 21; ++i) {
            w->SSPanel3[i].setCaption(i == 0   ? QStringLiteral("0")
                                      : i == 1 ? QStringLiteral("0.5")
                                               : QString::number(i - 1));
        }
        w->Frame2[1].setCaption(QStringLiteral("胸部 修正ボルグ スケール"));
        w->Frame13->setVisible(false);
        w->m_Pre_Rest_Min = 3;
        w->m_Walk_Min = 6;
        w->m_Post_Rest_Min = 3;
        startRun();
        sounds.clear();
    }

    // The tables and counters as the run start leaves them.
    void startRun() {
        for (auto* table : {&g_RT_Borg_Chest, &g_RT_Borg_Legs}) {
            table->fill(QStringLiteral("200"));
            for (int n = 0; n <= w->m_Pre_Rest_Min; ++n) {
                (*table)[n] = QStringLiteral("100");
            }
            for (int n = 25; n <= 24 + w->m_Walk_Min; ++n) {
                (*table)[n] = QStringLiteral("100");
            }
            for (int n = 50; n <= 49 + w->m_Post_Rest_Min; ++n) {
                (*table)[n] = QStringLiteral("100");
            }
        }
        w->m_Borg_Next_Chest_Minute = 0;
        w->m_Borg_Next_Legs_Minute = 0;
        w->m_Borg_Minute = 100;
        w->m_Borg_Minute_Counted = 0;
        w->m_Borg_Step_Pending = 0;
        w->m_Borg_Entry_Busy = 0;
        w->m_Chime_Count = 0;
        w->m_Minute_Start_Ticks = 0;
        w->m_End_State = 0;
        // The walk starts on a whole minute of the run clock.
        w->m_Walk_Start_Minute_Sec = 60;
        w->Timer16->setEnabled(false);
    }

    // The operator presses a value on the open pad at run time t.
    void press(int t, const QString& value) {
        w->m_Elapsed_Sec = t;
        openPad();
        pressOn(w->SSPanel3[padOf(value)]);
    }

    // The clinician's press on a control of the shown window, its run panels uncovered.
    void pressOn(QWidget& control) {
        showOnScreen();
        EXPECT_TRUE(testsupport::click(control));
    }
    void showOnScreen() {
        if (!w->isVisible()) {
            rtshown::show(*w);
            rtshown::closePatientArea(*w);
        }
    }

    // Every value pad open, as the minute's prompt leaves them; the run's reset locks them.
    void openPad() {
        for (int i = 0; i <= 21; ++i) {
            w->SSPanel3[i].setEnabled(true);
        }
    }

    // One run-clock tick at the phase clock "hh:mm:ss" of run time t, whose seconds within the
    // minute run 1..60.
    void tick(int t) {
        w->m_Elapsed_Sec = t;
        w->m_Graph_Minute_Sec = t % 60 == 0 ? 60 : t % 60;
        w->Label1[3].setCaption(QTime(0, 0).addSecs(t).toString(QStringLiteral("hh:mm:ss")));
        w->GF_DSP();
    }

    std::vector<QString> heardFiles(int volumeSlot) const {
        std::vector<QString> files;
        for (const platform::SoundRequest& r : sounds.requests()) {
            if (r.volume == 1000 * (volumeSlot + 1)) {
                files.push_back(r.file);
            }
        }
        return files;
    }

    std::vector<platform::DrawShape> shapes(const platform::Drawing& d,
                                            platform::DrawShape::Kind kind) const {
        return testsupport::shapesOf(d, kind);
    }

    platform::VirtualClock* clock = nullptr;
    form5* w = nullptr;
    platform::SoundRecorder sounds;
    int savedScreenMode = 0;
};

}  // namespace rtborg
