#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "store/ParamGlobals.h"
namespace {

bool borgShown(int display, int mode) {
    return (display == 100 || display == 1000) && (g_Start_Mat_On != 1 || mode == 0 || mode == 2);
}

}  // namespace

namespace live {

// After a stored sample: the sample at g_Live_Sample_No is drawn before the index moves on, then
// the overlays, the time axis and the extremes follow. Each step that fails is passed over.
void LivePanel::Live_Redraw() {
    shell::skipOnFailure([&] { Blu_Break_Show(); });
    shell::skipOnFailure([&] { Blu_Make_Graph(); });
    g_Live_Sample_No += 1;
    shell::skipOnFailure([&] { f.Blu_6mw_Analysis(); });
    if (g_After_Test_Phase != 1) {
        shell::skipOnFailure([&] { Blu_Break_Show(); });
        if (g_Run_Mode != 2 && g_Run_Mode != 4) {
            if (borgShown(g_Borg_Chest_Display, g_Borg_Chest_Mode)) {
                shell::skipOnFailure([&] { Blu_Borg_Show1(); });
            }
            if (borgShown(g_Borg_Leg_Display, g_Borg_Legs_Mode)) {
                shell::skipOnFailure([&] { Blu_Borg_Show2(); });
            }
        }
    } else {
        // Measuring on after the planned test: the whole recording with the test found in it.
        shell::skipOnFailure([&] { f.graph().All_Spn_6mw_Show(); });
    }
    if (g_Run_Mode == 1 || g_Run_Mode == 3) {
        shell::skipOnFailure([&] { Range_Rest(); });
    }
    shell::skipOnFailure([&] { Blu_GF_Time_Show(); });
    shell::skipOnFailure([&] { Blu_Analysis_Data(); });
    f.graph().VSDraw1->setEnabled(true);
    f.graph().VSDraw2->setEnabled(true);
    shell::skipOnFailure([&] { Live_Time_Checks(); });
}

}  // namespace live
