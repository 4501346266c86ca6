#include "common/LiveGlobals.h"
#include "common/MainWindowLiveRequests.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "live/BorgPrompt.h"
#include "live/Form17.h"

namespace {

constexpr int kValueZero = 23;

using shell::skipOnFailure;

// The seconds of the elapsed-time clock "hh:mm:ss" at which an open prompt ends by itself.
bool timeOutSecond(const QString& clock) {
    const QString s = clock.trimmed().mid(6, 2);
    return s == QStringLiteral("30") || s == QStringLiteral("31") || s == QStringLiteral("32") ||
           s == QStringLiteral("33") || s == QStringLiteral("34");
}

}  // namespace

// The window ends by itself in mid-minute; an open prompt then takes the value "0".
void Form17::Timer1_Timer() {
    QString clock;
    skipOnFailure([&] { clock = common::mainWindowForLive().Label50()[10].caption(); });
    if (!timeOutSecond(clock)) {
        return;
    }
    if (common::mainWindowForLive().Timer12()->enabled()) {
        Prompt_Time_Out();
    }
    if (isVisible()) {
        Borg_Window_Close();
    }
}

// The answer "0" for the value due, whatever the blink shows at this moment: the chest phase
// (its text or its grey blank) puts the chest text back, so the opening call records the chest
// value; the leg phase records the leg value.
void Form17::Prompt_Time_Out() {
    platform::Label& prompt = common::mainWindowForLive().Label50()[9];
    switch (live::borgInputs(g_Borg_Chest_Mode, g_Borg_Legs_Mode)) {
        case live::BorgInputs::Neither:
            break;
        case live::BorgInputs::ChestOnly:
            prompt.setCaption(live::borgChestPrompt());
            prompt.setForeColor(live::kBorgChestColour);
            g_Borg_Pick = kValueZero;
            break;
        case live::BorgInputs::LegsOnly:
            prompt.setCaption(live::borgLegsPrompt());
            prompt.setForeColor(live::kBorgLegsColour);
            g_Borg_Pick = kValueZero;
            break;
        case live::BorgInputs::Both:
            if (live::borgLegPhase(prompt.caption())) {
                prompt.setCaption(live::borgLegsPrompt());
            } else {
                prompt.setCaption(live::borgChestPrompt());
                prompt.setForeColor(live::kBorgChestColour);
            }
            g_Borg_Pick = kValueZero;
            break;
    }
    common::mainWindowForLive().Timer12()->setEnabled(false);
    for (int i = 12; i <= 23; ++i) {
        skipOnFailure([&] {
            common::mainWindowForLive().Label70()[i].setBackColor(platform::syscolor::kButtonFace);
            common::mainWindowForLive().Label70()[i].setEnabled(false);
        });
    }
}

// "戻る" can be used from 4 seconds after the window opened.
void Form17::Timer20_Timer() {
    SSPanel13[26].setEnabled(true);
}
