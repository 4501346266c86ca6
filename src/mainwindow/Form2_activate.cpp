#include "mainwindow/Form2.h"
#include "platform/Clock.h"
#include "shell/Globals.h"
#include "store/Globals.h"

namespace {

constexpr std::uint32_t kChosenTab = 8421631;

}  // namespace

// Carries out what other windows left for the main window; nothing while a live measurement
// runs, so their requests wait for the next activation.
void Form2::Form_Activate() {
    if (g_Live_Running == 1) {
        return;
    }
    setMousePointer(Hourglass);
    Message_Boxes_Unload();
    for (const int i : {1, 0, 2, 3}) {
        if (SSPanel10[i].foreColor() == kChosenTab) {
            g_Help_Sub_Page = i;
            break;
        }
    }
    g_Params_Saved = 0;
    platform::DoEvents();
    setMousePointer(DefaultPointer);
}

void Form2::Form_Resize() {
    if (g_Suppress_Events == 1) {
        return;
    }
    if (g_Screen_Mode == 1 && g_Skip_Next_Event == 1) {
        g_Skip_Next_Event = 0;
    }
}
