/*
 * Turns a press on a value pad into a rating for one minute of the run, kept in a chest table or a
 * legs table. SSPanel3_Click first asks live::rtBorgPressKind what the press means, handing it the
 * two mode settings and whether Frame2[1] shows the legs caption; that caption is therefore state,
 * not decoration. borgStoreValue then finds the minute and stores the value, and borgLockPad ends
 * the entry. Because the minute search pumps events, m_Borg_Entry_Busy keeps a second press from
 * storing in the middle of the first.
 */
#include <QString>
#include <array>
#include <optional>

#include "common/LiveGlobals.h"
#include "common/Module3_Sound.h"
#include "common/RtLogGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/BorgPrompt.h"
#include "live/RtBorgCaptions.h"
#include "live/RtBorgEntry.h"
#include "live/RtColours.h"
#include "live/form5.h"
#include "platform/Colors.h"
#include "platform/Form.h"
#include "platform/SSPanel.h"

namespace {

// Pads 0 to 21 carry values, 22 to 24 are ignored by the click handler, and 25 toggles the pop-up.
constexpr int kLastValuePad = 21;
constexpr int kStarPad = 25;
constexpr int kPadClickSound = 8;

}  // namespace

// Skipped time counts as run time and waiting time does not: 200 s elapsed with 60 s of rest
// skipped and 20 s waited gives 240, the first second of minute 4.
int form5::borgRunSec() const {
    return m_Elapsed_Sec + m_Skip_Rest_Sec + m_Skip_Walk_Sec - m_Wait_Sec;
}

void form5::Borg_Input_Ichi_SET() {
    live::borgPromptMinutes(g_Borg_Input_Minutes, m_Pre_Rest_Min, m_Walk_Min, m_Post_Rest_Min,
                            g_Borg_Prompt_Minutes);
}

// The caption set here decides how SSPanel3_Click classifies the next press, so calling this also
// puts a half-finished chest and legs entry back to its first part.
void form5::Borg_Keitai_DSP() {
    const live::BorgInputs inputs = live::borgInputs(g_Borg_Chest_Mode, g_Borg_Legs_Mode);
    if (inputs == live::BorgInputs::LegsOnly) {
        Frame2[1].setCaption(live::rtborgcaption::legs());
        Frame2[1].setForeColor(live::rtcolour::kDarkBlue);
        for (int i = 0; i <= kLastValuePad; ++i) {
            SSPanel3[i].setForeColor(live::rtcolour::kDarkBlue);
        }
        return;
    }
    Frame2[1].setCaption(live::rtborgcaption::chest());
    Frame2[1].setForeColor(live::rtcolour::kDarkRed);
}

void form5::SSPanel3_Click(int Index) {
    // The side menu's comment item closes the comment frame; its handler answers the click.
    if (Frame6->visible()) {
        emit SSPanel11[2].Click();
    }
    if (Index > kLastValuePad && Index < kStarPad) {
        return;
    }
    if (Index == kStarPad) {
        borgPopupToggle();
        return;
    }
    Frame3[3].setVisible(false);
    Timer17->setEnabled(true);
    // With the flag at 1 the press comes from the minute cycle and not from the operator, so no
    // click sound is played.
    if (m_Borg_Auto_Commit != 1) {
        Module3::playPrompt(kPadClickSound, QStringLiteral("kaishimae_2_3_1.wav"));
    }
    SSPanel10->setVisible(false);
    m_Borg_Minute_Counted = 0;
    // Must be read before the switch, whose cases rewrite the caption it depends on.
    m_Borg_Part_Mode = live::rtBorgPressKind(g_Borg_Chest_Mode, g_Borg_Legs_Mode,
                                             Frame2[1].caption() == live::rtborgcaption::legs());
    // Pad 1 stands for the whole row, as borgPadsOpen switches pads 0 to 21 together.
    const bool open = SSPanel3[1].enabled();
    switch (m_Borg_Part_Mode) {
        case 2:
        case 3: {
            const bool legs = m_Borg_Part_Mode == 3;
            Frame2[1].setCaption(legs ? live::rtborgcaption::legs() : live::rtborgcaption::chest());
            Frame2[1].setForeColor(legs ? live::rtcolour::kDarkBlue : live::rtcolour::kMaroon);
            Timer16->setEnabled(false);
            m_Chime_Count = 0;
            // A press that finds the pads closed or the flag already up stores nothing and leaves
            // the flag at 0.
            if (!open || m_Borg_Entry_Busy == 1) {
                m_Borg_Entry_Busy = 0;
                return;
            }
            // Raised before borgStoreValue, because the event pump in there can deliver another
            // press.
            m_Borg_Entry_Busy = 1;
            m_Borg_Step_Pending = 0;
            borgStoreValue(legs, Index);
            borgLockPad(Index);
            m_Borg_Step_Pending = 0;
            SSPanel3[Index].setBevelOuter(platform::SSPanel::Inset);
            SSPanel3[Index].setBackColor(live::rtcolour::kLightOrange);
            if (m_End_State == 1) {
                m_End_State = 2;
            }
            m_Borg_Entry_Busy = 0;
            return;
        }
        // First half of a paired entry: the chest value is stored but borgLockPad is not called,
        // so the pads stay open for the legs value. The caption is left on legs for the next press
        // to be classified by.
        case 4:
            Frame2[1].setCaption(live::rtborgcaption::chest());
            Frame2[1].setForeColor(live::rtcolour::kMaroon);
            Timer16->setEnabled(false);
            m_Chime_Count = 0;
            if (open && m_Borg_Entry_Busy == 0) {
                borgStoreValue(false, Index);
                Frame2[1].setCaption(live::rtborgcaption::legs());
                Frame2[1].setForeColor(live::rtcolour::kDarkBlue);
                SSPanel10->setForeColor(live::rtcolour::kDarkBlue);
                Timer16->setEnabled(false);
                m_Chime_Count = 0;
                VSDraw2->setPenColor(live::rtcolour::kLightBlue);
                for (int i = 0; i <= kLastValuePad; ++i) {
                    SSPanel3[i].setForeColor(live::rtcolour::kDarkBlue);
                }
                m_Borg_Pad_Index = Index;
                SSPanel3[Index].setBevelOuter(platform::SSPanel::Inset);
                SSPanel3[Index].setBackColor(live::rtcolour::kLightOrange);
            }
            m_Borg_Entry_Busy = 0;
            m_Borg_Minute_Counted = 1;
            // Stays at 1 between the chest half and the legs half; kinds 2, 3 and 5 put it back to
            // 0 when they store.
            m_Borg_Step_Pending = 1;
            return;
        // Second half of the pair: stores the legs value, locks the pads and turns caption and
        // colours back to chest, ready for the next pair.
        case 5:
            if (!open || m_Borg_Entry_Busy == 1) {
                m_Borg_Entry_Busy = 0;
                return;
            }
            m_Borg_Entry_Busy = 1;
            m_Borg_Step_Pending = 0;
            borgStoreValue(true, Index);
            borgLockPad(Index);
            m_Borg_Step_Pending = 0;
            SSPanel3[Index].setBevelOuter(platform::SSPanel::Inset);
            SSPanel3[Index].setBackColor(live::rtcolour::kLightOrange);
            if (m_End_State == 1) {
                Borg_Dsp1();
                Borg_Dsp2();
                m_End_State = 2;
            }
            Frame2[1].setCaption(live::rtborgcaption::chest());
            Frame2[1].setForeColor(live::rtcolour::kMaroon);
            SSPanel10->setForeColor(live::rtcolour::kMaroon);
            Timer16->setEnabled(false);
            m_Chime_Count = 0;
            VSDraw2->setPenColor(live::rtcolour::kLightBlue);
            for (int i = 0; i <= kLastValuePad; ++i) {
                SSPanel3[i].setForeColor(live::rtcolour::kMaroon);
            }
            m_Borg_Entry_Busy = 0;
            return;
        default:
            return;
    }
}

// The value goes to the current run minute, or to the minute after the part's last value when
// that lies later; the search lets the run clock tick between its steps.
void form5::borgStoreValue(bool legs, int Index) {
    // A reference, so the advance below lands in this part's own counter; chest and legs move
    // through the minutes independently.
    int& next = legs ? m_Borg_Next_Legs_Minute : m_Borg_Next_Chest_Minute;
    int m = next;
    // With next at 3 and the run at 320 s, the remainders are 140, 80 and 20, so the search stops
    // at minute 5 and next becomes 6. A further press at 320 s gives -40 at once and takes minute
    // 6.
    while (borgRunSec() - 60 * m >= 60) {
        ++m;
        platform::DoEvents();
    }
    next = m + 1;
    std::array<QString, 75>& table = legs ? g_RT_Borg_Legs : g_RT_Borg_Chest;
    // The minute cycle closing an entry nobody answered leaves the minute unrated.
    const QString value =
        m_Borg_Auto_Commit == 1 ? live::rtBorgUnrated() : SSPanel3[Index].caption();
    const std::optional<int> slot = live::rtBorgStore(table, m, m_Pre_Rest_Min, m_Walk_Min, value);
    // Without a slot m_Borg_Slot keeps its former value, although the part's counter has already
    // moved on.
    if (slot) {
        m_Borg_Slot = *slot;
    }
}

void form5::borgLockPad(int Index) {
    Timer4->setEnabled(true);
    // Set before the closing, so that borgCloseAllPads already finds the new index.
    m_Borg_Pad_Index = Index;
    borgCloseAllPads();
}

void form5::SSPanel3_MouseEnter(int Index) {
    Command4->setTopTwips(static_cast<int>(VSDraw1->topTwips() * 1.2));
    Command4->setVisible(false);
    Timer18->setEnabled(false);
    if (Index == kStarPad) {
        SSPanel3[Index].setBevelOuter(platform::SSPanel::Inset);
        SSPanel3[Index].setBackColor(platform::colour::kLightGrey);
    } else if (Index >= 0 && Index <= kLastValuePad) {
        // The whole row is cleared first because SSPanel3_MouseLeave raises a value pad but leaves
        // its orange, so the last pad pointed at stays coloured until another is entered.
        for (int i = 0; i <= kLastValuePad; ++i) {
            SSPanel3[i].setBackColor(platform::syscolor::kButtonFace);
        }
        SSPanel3[Index].setBevelOuter(platform::SSPanel::Inset);
        SSPanel3[Index].setBackColor(live::rtcolour::kLightOrange);
    }
}

void form5::SSPanel3_MouseLeave(int Index) {
    if (Index == kStarPad) {
        SSPanel3[Index].setBevelOuter(platform::SSPanel::Raised);
        SSPanel3[Index].setBackColor(platform::syscolor::kButtonFace);
    } else if (Index >= 0 && Index <= kLastValuePad) {
        SSPanel3[Index].setBevelOuter(platform::SSPanel::Raised);
    }
}
