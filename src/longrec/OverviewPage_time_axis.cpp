/*
 * Fills the 18 Label33 captions with the times of the shown range, worked out from the sample
 * interval, the range and the held sample times. A start below 1 counts as 1, so the element index
 * never becomes negative.
 */
#include <array>
#include <optional>

#include "common/Module1_Time.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecTimeAxis.h"
#include "longrec/Module1_F22Graphs.h"
#include "longrec/OverviewPage.h"
#include "platform/Label.h"
#include "store/ShownSeries.h"

using longrec::OverviewPage;

void Module1::F22_Time_Axis_Labels() {
    Forms::Form22().overviewPage().F22_Time_Axis_Labels();
}

void OverviewPage::F22_Time_Axis_Labels() {
    // The view starts at the sample numbered g_F22_View_Start from 1: its element is one before.
    const std::optional<std::array<QString, 18>> labels =
        longrec::timeAxisLabels(g_Sample_Interval, std::max(g_F22_View_Start, 1) - 1,
                                g_F22_View_Count, g_Sample_Time.heldSpan());
    // Without labels the captions keep their former texts.
    if (!labels) {
        return;
    }
    for (int k = 0; k <= 17; ++k) {
        f.Label33[k].setCaption((*labels)[static_cast<std::size_t>(k)]);
    }
}
