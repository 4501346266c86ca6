#include "common/LiveGlobals.h"
#include "common/MainWindowLiveRequests.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "live/BorgPrompt.h"
#include "live/Form17.h"

namespace {

constexpr int kClosePanel = 26;
constexpr std::uint32_t kHoverValue = platform::rgb(255, 224, 192);
constexpr std::uint32_t kHoverClose = platform::rgb(224, 224, 224);

using shell::skipOnFailure;

}  // namespace

// A value button answers with its scale label; with chest and legs asked, the chest value
// keeps the window open for the leg value, which the main window's one-shot then prepares.
void Form17::SSPanel13_Click(int Index) {
    if (Index == kClosePanel) {
        g_Borg_Pick = kClosePanel;
        Borg_Window_Close();
        return;
    }
    if (Index < 0 || Index > 11) {
        return;
    }
    g_Borg_Pick = 23 - Index;
    skipOnFailure([&] { common::mainWindowForLive().Label70()[10].setEnabled(false); });
    switch (live::borgInputs(g_Borg_Chest_Mode, g_Borg_Legs_Mode)) {
        case live::BorgInputs::Neither:
            break;
        case live::BorgInputs::ChestOnly:
        case live::BorgInputs::LegsOnly:
            Borg_Window_Close();
            return;
        case live::BorgInputs::Both: {
            bool chestPhase = false;
            skipOnFailure([&] {
                chestPhase =
                    live::borgChestPhase(common::mainWindowForLive().Label50()[9].caption(),
                                         common::mainWindowForLive().Label50()[9].foreColor());
            });
            if (!chestPhase) {
                Borg_Window_Close();
                return;
            }
            common::mainWindowForLive().Timer50()->setEnabled(true);
            break;
        }
    }
    if (!SSPanel13[0].enabled()) {
        Borg_Window_Close();
    }
}

void Form17::SSPanel13_MouseMove(int Index) {
    if (Index >= 0 && Index <= 11) {
        for (int i = 0; i <= 11; ++i) {
            SSPanel13[i].setBackColor(platform::syscolor::kWindowBackground);
        }
        SSPanel13[Index].setBevelOuter(platform::SSPanel::Inset);
        SSPanel13[Index].setBackColor(kHoverValue);
    } else if (Index == kClosePanel) {
        SSPanel13[Index].setBevelOuter(platform::SSPanel::Inset);
        SSPanel13[Index].setBackColor(kHoverClose);
    }
}

void Form17::SSPanel13_MouseLeave(int Index) {
    if (Index >= 12 && Index <= 23) {
        return;
    }
    platform::SSPanel& panel = SSPanel13[Index];
    if (panel.enabled()) {
        panel.setBevelOuter(platform::SSPanel::Raised);
        panel.setBackColor(platform::syscolor::kButtonFace);
    }
}

// Closing by this button records nothing: the answer "戻る" stands for it, so the opening
// call never takes an earlier pick for this prompt's value.
void Form17::Command1_Click() {
    g_Borg_Pick = kClosePanel;
    Borg_Window_Close();
}
