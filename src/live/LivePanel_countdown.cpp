#include <cmath>

#include "common/LiveGlobals.h"
#include "common/LiveSoundRules.h"
#include "common/Module3_Sound.h"
#include "common/SettingsGlobals.h"
#include "common/SoundTable.h"
#include "live/CountDownSchedule.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
namespace {

constexpr std::uint32_t kOrange = platform::rgb(255, 128, 0);
using platform::colour::kWhite;
constexpr std::uint32_t kLightCyan = platform::rgb(192, 255, 255);
constexpr int kChimeSlot = 3;
constexpr int kPreStartSlot = 6;
constexpr int kWalkingCallSlot = 5;

int twips(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

namespace live {

// One count-down step of the last 30 seconds before the walk start, for the sample just
// stored: the panel is laid out over the graph at every step, and only the exact remaining
// seconds of the schedule show, hide, caption or sound.
void LivePanel::Count_Down() {
    platform::Frame& frame = f.Frame1()[9];
    const double graphWidth = Line9->x2() - Line9->x1();
    frame.setHeightTwips(twips((Line1->y2() - Line1->y1()) * 0.7));
    frame.setWidthTwips(twips(graphWidth / 2));
    frame.setTopTwips(twips(f.SSTab1()->heightTwips() / 2.0 * 1.1));
    frame.setLeftTwips(twips(graphWidth / 2 - frame.widthTwips() / 4.0));
    SSPanel11->setHeightTwips(twips(frame.heightTwips() * 0.94));
    SSPanel11->setWidthTwips(twips(frame.widthTwips() * 0.98));
    SSPanel11->setTopTwips((frame.heightTwips() - SSPanel11->heightTwips()) / 2);
    SSPanel11->setLeftTwips((frame.widthTwips() - SSPanel11->widthTwips()) / 2);
    SSPanel11->setBackColor(platform::syscolor::kButtonFace);

    const long elapsed = long(g_Live_Sample_No - g_Window_First) * g_Comm_Interval_Sec;
    const auto step = live::countDownStep(elapsed, live::preRestSeconds(g_Pre_Rest_Minutes));
    if (!step) {
        return;
    }
    if (step->panel != live::CountDownStep::Panel::Keep) {
        frame.setVisible(step->panel == live::CountDownStep::Panel::Show);
        // Over the graph pictures, which are made after it on the same page.
        frame.raise();
    }
    if (!step->caption.isEmpty()) {
        SSPanel11->setCaption(step->caption);
    }
    if (!step->sound.isEmpty()) {
        Module3::playPrompt(step->soundSlot, step->sound);
    }
    if (step->voiceGuardMs != 0) {
        Timer25->setInterval(step->voiceGuardMs);
        Timer25->setEnabled(true);
    }
    if (step->holdChimes) {
        Prompt_Shown = 1;
    }
}

// The chimes: one a second while the count lasts, held (without using it up) while a prompt
// occupies the panel. The pulse beep gives way to each chime.
void LivePanel::Timer10_Timer() {
    if (Prompt_Shown == 1) {
        return;
    }
    Timer7->setEnabled(false);
    Timer10->setInterval(1000);
    Module3::playPrompt(kChimeSlot, QStringLiteral("CM_1.wav"));
    g_Countdown_Chimes = g_Countdown_Chimes - 1;
    if (g_Countdown_Chimes <= 0) {
        Timer10->setEnabled(false);
    }
}

// The walk-start wait prompt, until the walk start or the reset stops it.
void LivePanel::Timer17_Timer() {
    Timer17->setInterval(7000);
    Module3::playPrompt(kPreStartSlot, QStringLiteral("kaishimae_4_2sec.wav"));
}

// A walking prompt blinks on the panel, calls while it blinks and ends at its fifteenth tick.
void LivePanel::Timer18_Timer() {
    Prompt_Tick_Count = Prompt_Tick_Count + 1;
    const live::PromptTick tick =
        live::promptTick(Prompt_Tick_Count, SSPanel11->foreColor() == kOrange);
    if (tick.ends) {
        g_Alarm2_State = g_Sound_Off[2];
        Timer18->setEnabled(false);
        Prompt_Tick_Count = 0;
        SSPanel11->setBackColor(kLightCyan);
        f.Frame1()[9].setVisible(false);
        Prompt_Shown = 0;
        return;
    }
    SSPanel11->setForeColor(tick.orange ? kOrange : kWhite);
    Timer18->setInterval(tick.intervalMs);
    if (tick.call) {
        Module3::playPrompt(kWalkingCallSlot, QStringLiteral("kaishimae_2_2.wav"));
    }
}

// The voice guard only marks, while it runs, that a count-down sound is playing.
void LivePanel::Timer25_Timer() {
    Timer25->setEnabled(false);
}

}  // namespace live
