#include "common/LiveGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "live/BorgPrompt.h"
#include "live/Form17.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "settings/Form10.h"
namespace {

using shell::skipOnFailure;

// The Borg window when it is shown. Asking must not load it: a window loaded hidden would run
// its own time-out beside the measurement clock's.
Form17* shownBorgWindow() {
    return Forms::Form17_Loaded() && Forms::Form17().isVisible() ? &Forms::Form17() : nullptr;
}

}  // namespace

namespace live {

// The prompt label blinks the value due: one second of text, a fifth of a second blank. The
// Borg window's title follows it.
void LivePanel::Timer12_Timer() {
    platform::Label& prompt = f.Label50()[9];
    const auto blink =
        live::borgBlink(live::borgInputs(g_Borg_Chest_Mode, g_Borg_Legs_Mode), prompt.caption());
    if (blink) {
        prompt.setForeColor(blink->colour);
        prompt.setCaption(blink->caption);
        if (Form17* window = shownBorgWindow()) {
            window->SSPanel13[25].setForeColor(blink->titleColour);
            window->SSPanel13[25].setCaption(prompt.caption().trimmed());
        }
    }
    const QString shown = prompt.caption();
    Timer12->setInterval(shown.isEmpty() || shown == QStringLiteral(" ") ? 200 : 1000);
}

// The chest value taken in the Borg window: record it, then show the window for the leg value
// with the chest value highlighted and the leg colours.
void LivePanel::Timer50_Timer() {
    Timer50->setEnabled(false);
    skipOnFailure([this] { Label70_Click(g_Borg_Pick); });
    for (int i = 0; i <= 11; ++i) {
        if (!Forms::Form17_Loaded()) {
            return;
        }
        skipOnFailure([&] {
            Forms::Form17().SSPanel13[12 + i].setCaption(Forms::Form10().Text1[i].text().trimmed());
        });
        platform::DoEvents();
        if (!Forms::Form17_Loaded()) {
            return;
        }
        skipOnFailure([&] {
            platform::SSPanel& button = Forms::Form17().SSPanel13[i];
            button.setBackColor(Label70[23 - i].backColor());
            button.setForeColor(Label70[23 - i].foreColor());
        });
    }
}

// The prompt flags of the test's minutes from the parameters' template.
void LivePanel::Borg_Input_Ichi_SET() {
    live::borgPromptMinutes(g_Borg_Input_Minutes, g_Pre_Rest_Steps, g_Walk_Steps, g_Post_Rest_Steps,
                            g_Borg_Prompt_Minutes);
}

}  // namespace live
