#include "common/CompareGlobals.h"
#include "common/LapPageButtons.h"
#include "common/SettingsGlobals.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"

// "分速 ・ 時速": the lap page's speeds in m/min and km/h in turn.
void graphs::EvaluationPages::Lap_Unit_Switch() {
    g_Lap_Speed_Unit = mainwindow::switchedSpeedUnit(g_Lap_Speed_Unit);
    f.Label25()[10].setCaption(f.Label25()[g_Lap_Speed_Unit == 1 ? 15 : 14].caption());
}

// The item button names the item the lap graph now shows.
void graphs::EvaluationPages::Lap_Item_Next() {
    const mainwindow::LapItems next = mainwindow::nextLapItems(
        Lap_Item_Cycle, g_Cmp_Count != 0, g_Lap_Dual_Display, g_Lap_Display_Mode);
    Lap_Item_Cycle = next.cycle;
    g_Lap_Dual_Display = next.dual;
    g_Lap_Display_Mode = next.mode;
    Command17[25].setCaption(next.caption);
}
