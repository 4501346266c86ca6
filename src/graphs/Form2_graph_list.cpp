/*
 * Turns a double-clicked List4 row into the walk start, then requests the graph and its analysis.
 * The start index must be stored before WT_6mw_Graph is called, and g_Window_Abandoned decides
 * afterwards whether the analysis runs.
 */
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "mainwindow/Form2.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "shell/Globals.h"
#include "shell/SkipOnFailure.h"
#include "store/Globals.h"

namespace {

constexpr int kListPickHeightTwips = 10;
constexpr int kListPickRestMark = 355;

}  // namespace

// The walk start taken from a row of the walk-start list: the first plotted point at or after
// the row's time.
void Form2::List4_DblClick() {
    Label50[46].setVisible(false);
    const int row = List4->listIndex();
    if (row < 0) {
        return;
    }
    // The time is read from the ninth to sixteenth characters, so the row format must keep it
    // there.
    const qint32 t = platform::dora::Time2Num(List4->list(row).mid(8, 8));
    if (t < 1) {
        return;
    }
    if (Pick_By_Hand == 1) {
        g_Walk_Stop_Sample = 0;
        g_Rest_Marker_Count = 0;
        g_Rest_Draw_Count = 0;
        // Rest marks are replaced by the unmarked reading at the same index, or by 0 past its end.
        for (std::size_t i = 0; i < g_Sample_Spo2_Marked.size(); ++i) {
            if (g_Sample_Spo2_Marked[i] == kListPickRestMark) {
                g_Sample_Spo2_Marked[i] = i < g_Sample_Spo2.size() ? g_Sample_Spo2[i] : 0;
            }
        }
    }
    // Without a match the start stays one past the last sample: 601 for 600 samples.
    int p = g_Window_Samples + 1;
    for (int i = 1; i <= g_Window_Samples && i < int(g_Plot_Time.size()); ++i) {
        const QString& time = g_Plot_Time[std::size_t(i)];
        if (!time.isEmpty() && platform::dora::Time2Num(time) >= t) {
            p = i;
            break;
        }
    }
    g_Walk_Start_Sample = p;
    WT_6mw_Graph();
    if (g_Window_Abandoned == 1) {
        // Cleared here so that the next pick is not taken as abandoned too.
        g_Window_Abandoned = 0;
    } else {
        Module1::Walk_Test_Analysis();
        shell::skipOnFailure([this] { Break_Data_Get(); });
    }
    SSCommand11->setForeColor(platform::syscolor::kButtonText);
    List4->setVisible(false);
    List4->setHeightTwips(kListPickHeightTwips);
}
