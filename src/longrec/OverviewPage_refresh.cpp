/*
 * Brings the analysis of the current view up to date: settles the view's start and count, derives
 * the mask, has the graphs and statistics redone, then draws a line at the end of the analysed
 * stretch. The view globals come first because the statistics read them. A mask too long for the
 * view takes an early return with a red notice.
 */
#include "common/LiveGraphScale.h"
#include "common/Module1_Palette.h"
#include "common/Module1_Time.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecGraphGlobals.h"
#include "longrec/LongRecRange.h"
#include "longrec/LongRecStatsText.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "store/ShownSeries.h"

using longrec::OverviewPage;

namespace {

constexpr std::uint32_t kRefreshWarningRed = 0x0000FF;

// Over a selection preview the range graphs are drawn a second time onto the first; a fresh
// drawing would only come out the same again.
void refreshGraphsAndStatistics() {
    // The run statistics add ticks and bars to surfaces 8 and 7, so the graph is drawn before
    // them.
    shell::skipOnFailure(Module1::F22_Range_Graph);
    if (g_F22_Sel_Preview == 1) {
        shell::skipOnFailure(Module1::F22_Range_Graph);
    }
    shell::skipOnFailure(Module1::F22_Drop_Rise_Stats);
    shell::skipOnFailure(Module1::F22_Threshold_Stats);
}

}  // namespace

void Module1::F22_Analysis_Refresh() {
    Forms::Form22().overviewPage().F22_Analysis_Refresh();
}

void OverviewPage::F22_Analysis_Refresh() {
    shell::skipOnFailure([&] {
        Label44[81].setEnabled(true);
        Label44[80].setEnabled(true);
    });
    shell::skipOnFailure([&] {
        const QString length = longrec::lengthCaption(g_Rec_Length_Text);
        Label44[15].setCaption(length);
        Label44[79].setCaption(length);
    });
    // A start below 1 stands for the whole recording. While a selection is complete, in state 2,
    // the view is left alone.
    if (g_Range_State != 2 && g_F22_View_Start < 1) {
        g_F22_View_Start = 1;
        g_F22_View_Count = g_Sample_Count;
    }

    if (g_Data_Mask_Minutes == 0) {
        g_F22_View_Mask = 0;
    } else {
        const int mask = longrec::maskSamples(g_Data_Mask_Minutes, g_Sample_Interval);
        // The mask counts twice, doubled in 64 bits: 360 samples against a count of 700 make 720
        // and are dropped, while a count of 721 keeps them.
        if (2 * qint64(mask) >= g_F22_View_Count) {
            // A mask that would leave nothing to analyse is dropped, and the analysis covers
            // the whole range.
            g_F22_View_Mask = 0;
            shell::skipOnFailure([&] {
                Label44[85].setVisible(true);
                Label44[85].setForeColor(kRefreshWarningRed);
            });
            refreshGraphsAndStatistics();
            shell::skipOnFailure([&] { Label44[80].setCaption(QStringLiteral(" 0分")); });
            return;
        }
        g_F22_View_Mask = mask;
    }
    shell::skipOnFailure([&] { Label44[85].setVisible(false); });
    refreshGraphsAndStatistics();

    // With count 721 and mask 360 the line stands at 361; without a mask it stands at the count
    // itself.
    const double end = double(g_F22_View_Count) - g_F22_View_Mask;
    const std::uint32_t endColour = live::paletteColour(g_Graph_Color_07);
    for (const int g : {8, 7}) {
        shell::skipOnFailure([&] {
            platform::VSDraw& d = VSDraw6[g];
            d.setPenColor(endColour);
            d.drawLine(end, 0, end, d.scaleHeight());
        });
    }
    for (const int g : {10, 8, 7}) {
        shell::skipOnFailure([&] { VSDraw6[g].setAction(platform::Drawing::EndDrawing); });
    }
    // Replaces the recording's length, written to this label above, with the duration of the view.
    shell::skipOnFailure([&] {
        Label44[79].setCaption(
            longrec::durationCaption(qint64(g_F22_View_Count) * g_Sample_Interval));
    });
}
