/*
 * Prints the sums gathered by the sample pass into Label18 and ends the drawing on both area
 * graphs. The AreaRun must already have been through areaSamplePass. At the end it also settles
 * the first-draw flags: the graphs are enabled on the first draw only, and the new-data mark is
 * taken down with it.
 */
#include "common/CompareGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/AreaResultTexts.h"
#include "graphs/AreaRun.h"
#include "graphs/EvaluationPages.h"
#include "graphs/FirstDrawFlags.h"
#include "platform/Label.h"
#include "platform/VSDraw.h"

namespace graphs {

namespace {

void areaResultCaption(graphs::EvaluationPages& pages, int index, const QString& text) {
    shell::skipOnFailure([&] { pages.Label18[index].setCaption(text); });
}

void areaResultCaptionsWrite(graphs::EvaluationPages& pages, const AreaRun& run) {
    // In this mode only the two totals are masked; the share, area and range captions keep their
    // last text.
    if (g_Area_Alt_Mode != 0) {
        areaResultCaption(pages, 56, QStringLiteral("*****"));
        areaResultCaption(pages, 57, QStringLiteral("*****"));
        return;
    }
    AreaSums sums;
    sums.walk = run.Area_Walk_Sum;
    sums.recovery = run.Area_Recovery_Sum;
    // The numbered bands 1 to 3 become array places 0 to 2, so the loop below can go by row.
    sums.walkBand[0] = run.Area_Walk_Band1;
    sums.walkBand[1] = run.Area_Walk_Band2;
    sums.walkBand[2] = run.Area_Walk_Band3;
    sums.recoveryBand[0] = run.Area_Recovery_Band1;
    sums.recoveryBand[1] = run.Area_Recovery_Band2;
    sums.recoveryBand[2] = run.Area_Recovery_Band3;
    const AreaResultCaptions captions = areaResultCaptions(sums);
    areaResultCaption(pages, 56, captions.walk);
    areaResultCaption(pages, 57, captions.recovery);
    // A range of 4 gives the caption "基準値-4".
    areaResultCaption(pages, 70, QStringLiteral("基準値-") + QString::number(g_Area_Drop_Range_1));
    areaResultCaption(pages, 69, QStringLiteral("基準値-") + QString::number(g_Area_Drop_Range_2));
    areaResultCaption(pages, 68, QStringLiteral("基準値以下"));
    // The labels of a row are not neighbours, so their indexes are listed: row 0 puts its share in
    // Label18[39] and its area in Label18[64].
    const int shareLabels[3] = {39, 63, 66};
    const int areaLabels[3] = {64, 65, 67};
    for (int row = 0; row < 3; ++row) {
        areaResultCaption(pages, shareLabels[row], captions.rowShare[row]);
        areaResultCaption(pages, areaLabels[row], captions.rowArea[row]);
    }
}

}  // namespace

void EvaluationPages::areaResults(AreaRun& run) {
    areaResultCaptionsWrite(*this, run);
    for (const int index : {4, 5}) {
        if (platform::VSDraw* graph = VSDraw6.at(index)) {
            graph->setAction(platform::Drawing::EndDrawing);
            graph->drawLine(0, 0, 0, 0);
            // The flag is raised only after the loop. Raising it inside would leave the second
            // graph without its setEnabled call.
            if (g_First_Draw_Done == 0) {
                graph->setEnabled(true);
            }
        }
    }
    // Has to be tested before g_First_Draw_Done becomes 1 below, or the condition could never
    // hold.
    if (g_First_Draw_Done == 0 && g_New_Data_Loaded == 1) {
        g_New_Data_Loaded = 0;
    }
    g_First_Draw_Done = 1;
}

}  // namespace graphs
