#include <optional>

#include "common/CompareGlobals.h"
#include "common/LapTableRules.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/EvaluationPages.h"
#include "graphs/LapGlobals.h"
#include "graphs/LapRun.h"
#include "graphs/LapSectionPick.h"
#include "graphs/Module1_LapPage.h"

// The whole lap page from the lap entries, the lap-length captions and the lap settings; a
// section that fails leaves what it would have written and the run goes on.
void graphs::EvaluationPages::Lap_Speed_Analysis() {
    graphs::LapRun run;
    shell::skipOnFailure([&] { lapOpening(run); });
    shell::skipOnFailure([&] { lapAxisSurface(run); });
    shell::skipOnFailure([&] { lapFirstLoop(run); });

    const graphs::LapSectionPick pick =
        graphs::lapSectionPick(g_Lap_Dual_Display, g_Lap_Display_Mode, g_Cmp_Count);
    if (pick.timeGraph) {
        shell::skipOnFailure([&] { lapTimeGraph(run); });
    } else {
        shell::skipOnFailure([&] { lapTimeControlsOff(); });
    }
    if (pick.speedControlsOff) {
        shell::skipOnFailure([&] { lapSpeedControlsOff(); });
    } else if (pick.speedGraph) {
        shell::skipOnFailure([&] { lapSpeedGraph(run); });
    }
    if (pick.compareGraphs) {
        shell::skipOnFailure([&] { lapCompareGraphs(run); });
    }

    shell::skipOnFailure([&] { lapSecondPass(run); });
    shell::skipOnFailure([&] { lapTitles(run); });
    shell::skipOnFailure([&] { lapStandardValues(run); });
}

// The step and tick captions for the longest lap of the last run; the captions are what the
// next run reads its axis top from.
void graphs::EvaluationPages::Lap_Axis_Set() {
    const std::optional<graphs::LapAxisStep> step = graphs::lapAxisStepFor(g_Lap_Max_Sec);
    if (!step) {
        return;
    }
    g_Lap_Axis_Step_No = step->stepNo;
    g_Lap_Axis_Sec = step->seconds;
    const QStringList captions = graphs::lapAxisTickCaptions(g_Lap_Axis_Sec);
    for (int d = 0; d < captions.size(); ++d) {
        shell::skipOnFailure([&] { Label18[d + 2].setCaption(captions.at(d)); });
    }
}

void graphs::runLapPage() {
    Module1::Lap_Speed_Analysis();
    Module1::Lap_Axis_Set();
    Module1::Lap_Speed_Analysis();
}
