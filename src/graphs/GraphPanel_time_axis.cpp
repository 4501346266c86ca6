/*
 * Writes the nine time captions worked out from the window length and sample interval; when none
 * result, the captions already shown stay.
 */
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/TimeAxisCaptions.h"
#include "store/ShownSeries.h"

void graphs::GraphPanel::Time_Axis_Labels() {
    const std::optional<std::array<QString, 9>> captions =
        graphs::timeAxisCaptions(g_Window_Samples, g_Sample_Interval);
    if (!captions) {
        return;
    }
    for (int k = 0; k <= 8; ++k) {
        Label3[k].setCaption((*captions)[k]);
    }
}
