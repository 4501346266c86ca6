/*
 * Writes nine time captions worked out from the window's sample count and interval; when none can
 * be formed, the old captions stay.
 */
#include "graphs/Module1_TrendGraph.h"
#include "graphs/TimeAxisCaptions.h"
#include "mainwindow/Form2.h"
#include "store/ShownSeries.h"

void Module1::Time_Axis_Labels() {
    const std::optional<std::array<QString, 9>> captions =
        graphs::timeAxisCaptions(g_Window_Samples, g_Sample_Interval);
    if (!captions) {
        return;
    }
    Form2& form = Forms::Form2();
    for (int k = 0; k <= 8; ++k) {
        form.Label3[k].setCaption((*captions)[k]);
    }
}
