/*
 * Runs the minute cycle of the Borg entry: it opens the pads when a value is due, enters "0" when
 * none is asked for or none came in time, locks the panel, and paints the progress bar on VSDraw2.
 * The steps work together through the window's members, chiefly m_Borg_Step_Pending,
 * m_Borg_Entry_Busy and m_Borg_Minute, and through Timer16, which runs while an entry is open.
 * Zeros entered by the cycle take the same path as a press on a pad.
 */
#include <QString>
#include <cmath>
#include <cstdint>

#include "common/LiveGlobals.h"
#include "common/Module3_Sound.h"
#include "common/SettingsGlobals.h"
#include "live/BorgPrompt.h"
#include "live/RtBorgCaptions.h"
#include "live/RtBorgEntry.h"
#include "live/RtColours.h"
#include "live/form5.h"
#include "platform/Colors.h"
#include "platform/Drawing.h"
#include "platform/SSPanel.h"
#include "platform/VSDraw.h"

namespace {

constexpr int kCycleLastPad = 21;
constexpr int kChimeSound = 3;

}  // namespace

void form5::borgCloseAllPads() {
    for (int i = 0; i <= kCycleLastPad; ++i) {
        SSPanel3[i].setBackColor(platform::syscolor::kButtonFace);
    }
    borgPadsOpen(false);
}

// "0" entered for the parts that are on, through the pad handler, silently; with both parts the
// chest value goes first and moves the pad on to the legs.
void form5::borgPressZero(bool halfMinute) {
    const live::BorgInputs inputs = live::borgInputs(g_Borg_Chest_Mode, g_Borg_Legs_Mode);
    if (inputs == live::BorgInputs::Neither) {
        return;
    }
    // Raised only around the presses below; the early return comes before it, so the flag cannot
    // be left up.
    m_Borg_Auto_Commit = 1;
    const auto press = [this] {
        SSPanel3[1].setEnabled(true);
        SSPanel3_Click(0);
    };
    switch (inputs) {
        case live::BorgInputs::ChestOnly:
        case live::BorgInputs::LegsOnly: {
            const bool legs = inputs == live::BorgInputs::LegsOnly;
            if (halfMinute) {
                Frame2[1].setCaption(legs ? live::rtborgcaption::legs()
                                          : live::rtborgcaption::chest());
                Frame2[1].setForeColor(legs ? live::rtcolour::kDarkBlue : live::rtcolour::kDarkRed);
            }
            press();
            break;
        }
        // The caption of Frame2[1] tells which part is due. At the half minute a caption already
        // on the legs skips the chest press. It is read afresh for the legs because the chest
        // press may just have moved it on.
        case live::BorgInputs::Both:
            if (!halfMinute) {
                press();
            } else if (Frame2[1].caption() == live::rtborgcaption::chest()) {
                Frame2[1].setForeColor(live::rtcolour::kDarkRed);
                press();
            }
            if (Frame2[1].caption() == live::rtborgcaption::legs()) {
                press();
            }
            break;
        case live::BorgInputs::Neither:
            break;
    }
    m_Borg_Auto_Commit = 0;
}

// An entry still open 30 seconds into its minute is answered with "0".
void form5::borgHalfMinuteStep() {
    if (!live::rtHalfMinuteWindow(Label1[3].caption())) {
        return;
    }
    // Stopping Timer16 here also makes the answer a single one: later ticks in the same window
    // find it off and enter nothing more.
    if (Timer16->enabled()) {
        borgPressZero(true);
        Timer16->setEnabled(false);
        borgCloseAllPads();
        SSPanel10->setVisible(false);
        m_Borg_Step_Pending = 0;
        m_Borg_Entry_Busy = 0;
    }
    // The pop-up pad closes at the half minute whether or not an entry was open.
    if (Frame13->visible()) {
        Timer22->setEnabled(false);
        Frame13->setVisible(false);
    }
}

void form5::borgLockDecision(bool& locked) {
    switch (live::rtBorgLock(borgRunSec(), m_Pre_Rest_Min, m_Walk_Min)) {
        case live::RtBorgLock::LockWhenConfirmed:
            // The confirmation is used up by the lock it causes. Without one the former lock state
            // stays, since m_Borg_Panel_Locked keeps its value between calls.
            if (!SSPanel3[0].enabled() && m_Borg_Confirmed == 1) {
                m_Borg_Panel_Locked = 1;
                m_Borg_Confirmed = 0;
            }
            break;
        case live::RtBorgLock::Lock:
            m_Borg_Panel_Locked = 1;
            break;
        case live::RtBorgLock::UnlockWithEvent:
            // Makes the next borgMinuteStep take its minute branch even outside the minute window.
            m_Borg_Step_Pending = 1;
            m_Borg_Panel_Locked = 0;
            break;
        case live::RtBorgLock::Unlock:
            m_Borg_Panel_Locked = 0;
            m_Borg_Confirmed = 0;
            break;
    }
    // Overrules the switch above while Timer7 runs, so it has to stay after it.
    if (Timer7->enabled()) {
        m_Borg_Panel_Locked = 0;
    }
    Frame2[1].setEnabled(true);
    locked = m_Borg_Panel_Locked == 1;
    for (int i = 22; i <= 24; ++i) {
        SSPanel3[i].setEnabled(!locked);
    }
    if (locked) {
        borgCloseAllPads();
        VSDraw2->setBackColor(platform::syscolor::kInactiveBorder);
        VSDraw2->setBorderStyle(platform::VSDraw::NoBorder);
    } else {
        VSDraw2->setBackColor(platform::syscolor::kWindowBackground);
        VSDraw2->setBorderStyle(platform::VSDraw::FixedSingle);
    }
}

// The charts of the parts that are on; false when the rest-only mode locks the panel, which
// ends the redraw.
bool form5::borgChartsAndLock() {
    bool locked = false;
    // Mode 1 leaves a part out, mode 2 puts it under the lock decision, and other modes draw the
    // chart without asking.
    if (g_Borg_Chest_Mode != 1) {
        Borg_Dsp1();
        if (g_Borg_Chest_Mode == 2) {
            borgLockDecision(locked);
            if (locked) {
                return false;
            }
        }
    }
    if (g_Borg_Legs_Mode != 1) {
        Borg_Dsp2();
        if (g_Borg_Legs_Mode == 2) {
            borgLockDecision(locked);
            if (locked) {
                return false;
            }
        }
    }
    return true;
}

void form5::borgMinuteStep() {
    const bool ended = m_End_State != 0 && m_End_State != 1;
    if (Timer7->enabled() || ended || (g_Borg_Chest_Mode == 1 && g_Borg_Legs_Mode == 1)) {
        return;
    }
    platform::VSDraw& bar = *VSDraw2;
    m_Borg_Bar_Full = 1800;
    bar.setScaleWidth(1800);
    bar.setScaleHeight(800);
    bar.clear();
    bar.setPenWidth(0);
    bar.setPenColor(live::rtcolour::kLightBlue);
    bar.setPenStyle(platform::Drawing::Solid);

    const int a = m_Graph_Minute_Sec;
    const int b = m_Walk_Start_Minute_Sec;
    // With a time scale of 1, a = 40 and b = 10 give 30 seconds and a bar of 1800 * 30 / 60 = 900;
    // a = 5 and b = 50 give 16 seconds and 480.
    const int secs = b < a ? a - b : a - b + 61;
    m_Borg_Bar_X = static_cast<int>(std::nearbyint(bar.scaleWidth() * (secs * m_Time_Scale) / 60));
    // A zero length also keeps the chime count below from restarting while an entry is busy.
    if (m_Borg_Entry_Busy == 1) {
        m_Borg_Bar_X = 0;
    }

    bool startsMinute = false;
    // Several ticks can fall into the window; only the first, with the count at 1, starts the
    // minute. Leaving the window rearms it.
    if (live::rtMinuteWindow(Label1[3].caption())) {
        ++m_Minute_Start_Ticks;
        startsMinute = m_Minute_Start_Ticks == 1;
    } else {
        m_Minute_Start_Ticks = 0;
    }
    Label11->setCaption(QString::number(m_Minute_Start_Ticks));

    if (startsMinute || m_Borg_Step_Pending == 1) {
        m_Borg_Step_Pending = 0;
        // Advances the minute once, however many ticks the pending flag brings back here; 100 is
        // followed by 0.
        if (m_Borg_Minute_Counted == 0) {
            m_Borg_Minute_Counted = 1;
            m_Borg_Minute = m_Borg_Minute == 100 ? 0 : m_Borg_Minute + 1;
        }
        // The range test comes first because the minute indexes a table; a minute outside 0..74
        // counts as one without a prompt.
        const bool prompt =
            m_Borg_Minute >= 0 && m_Borg_Minute < 75 && g_Borg_Prompt_Minutes[m_Borg_Minute] == 1;
        if (!prompt) {
            borgPressZero(false);
            // Cleared again after the press, so that nothing the pad handler sets can repeat this
            // branch on the next tick.
            m_Borg_Step_Pending = 0;
            if (m_Borg_Part_Mode == 4 || m_Borg_Part_Mode == 5) {
                Frame2[1].setCaption(live::rtborgcaption::chest());
                Frame2[1].setForeColor(live::rtcolour::kMaroon);
            }
            borgCloseAllPads();
            SSPanel10->setVisible(false);
            Timer16->setEnabled(false);
            m_Borg_Entry_Busy = 0;
        } else {
            if (m_Borg_Bar_X >= m_Borg_Bar_Full) {
                m_Chime_Count = 0;
            }
            m_Borg_Bar_Len = m_Borg_Bar_Full;
            // Stays up until the entry opens, so the chimes come one per call. With three chimes
            // and a count of 0, the third call starts Timer16 and clears the flag.
            m_Borg_Step_Pending = 1;
            // While Timer10 runs nothing opens, but the pending flag survives and the step is
            // tried again on the next call.
            if (!Timer10->enabled()) {
                SSPanel1->setCaption(QStringLiteral("ボルグ値を選択します"));
                if (!Frame13->visible() && g_Borg_Auto_Popup == 1) {
                    SSPanel13[26].setEnabled(false);
                    Timer20->setEnabled(true);
                    SSPanel3_Click(25);
                }
                const int chimes = g_Borg_Chest_Chime;
                if (chimes != 0 && m_Chime_Count < chimes) {
                    ++m_Chime_Count;
                    // A running Timer12 mutes the sound only; the chime still counts towards
                    // opening the entry.
                    if (!Timer12->enabled()) {
                        Module3::playPrompt(kChimeSound, QStringLiteral("CM_1.wav"));
                    }
                    if (m_Chime_Count == chimes) {
                        Timer16->setEnabled(true);
                        m_Borg_Step_Pending = 0;
                    }
                }
                // Without chimes the entry opens on the first call, provided the count stands at
                // 0.
                if (chimes == 0 && m_Chime_Count == 0) {
                    Timer16->setEnabled(true);
                    m_Borg_Step_Pending = 0;
                }
                const std::uint32_t fore = Frame2[1].foreColor() == live::rtcolour::kMaroon
                                               ? live::rtcolour::kMaroon
                                               : live::rtcolour::kDarkBlue;
                for (int i = 0; i <= kCycleLastPad; ++i) {
                    SSPanel3[i].setEnabled(true);
                    SSPanel3[i].setBevelOuter(platform::SSPanel::Raised);
                    SSPanel3[i].setForeColor(fore);
                }
                SSPanel10->setForeColor(fore);
            }
        }
    } else {
        if (g_Walk_Stop_Mode == 0 && m_Stop_Marker_X != 0) {
            SSPanel1->setCaption(QStringLiteral("歩行を中止しました"));
        }
        m_Borg_Bar_Len = m_Borg_Bar_X;
        m_Borg_Step_Pending = 0;
    }

    if (SSPanel1->caption() == QStringLiteral("安静時間_継続中") &&
        Label1[3].caption() == QStringLiteral("--------")) {
        bar.clear();
        return;
    }
    // One filled box shows what a line per x unit would.
    const int length = Timer16->enabled() ? m_Borg_Bar_Full : m_Borg_Bar_Len;
    bar.setBrushColor(bar.penColor());
    bar.setBrushStyle(platform::Drawing::SolidFill);
    bar.drawRectangle(0, 800, length, 0);
}
