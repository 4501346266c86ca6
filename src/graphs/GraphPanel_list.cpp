#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/GraphCreateGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/ListPick.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

namespace {

constexpr int kListPickHeightTwips = 10;
constexpr int kListPickRestMark = 355;
constexpr int kListPickKeyEnter = 13;
constexpr int kListPickKeyUp = 38;
constexpr int kListPickKeyDown = 40;

QString listPickSelected(const platform::ListBox& list) {
    const int row = list.listIndex();
    return row < 0 ? QString() : list.list(row);
}

}  // namespace

void graphs::GraphPanel::makeWalkStartList() {
    List4 = new platform::ListBox(f.SSTab1()->page(1));
}

// The walk start taken from a row of the walk-start list: the first plotted point at or after
// the row's time.
void graphs::GraphPanel::List4_DblClick() {
    f.Label50()[46].setVisible(false);
    const int row = List4->listIndex();
    if (row < 0) {
        return;
    }
    // Midnight is a time of the list like any other.
    const std::optional<int> t = graphs::walkStartRowSeconds(List4->list(row));
    if (!t) {
        return;
    }
    if (Pick_By_Hand == 1) {
        g_Walk_Stop_Sample = 0;
        g_Rest_Marker_Count = 0;
        g_Rest_Draw_Count = 0;
        for (std::size_t i = 0; i < g_Sample_Spo2_Marked.size(); ++i) {
            if (g_Sample_Spo2_Marked[i] == kListPickRestMark) {
                g_Sample_Spo2_Marked[i] = i < g_Sample_Spo2.size() ? g_Sample_Spo2[i] : 0;
            }
        }
    }
    g_Walk_Start_Sample = graphs::walkStartPosition(*t, g_Plot_Time, g_Window_Samples);
    WT_6mw_Graph();
    if (g_Window_Abandoned == 1) {
        g_Window_Abandoned = 0;
    } else {
        Picked_Walk_Clock();
        Module1::Walk_Test_Analysis();
        shell::skipOnFailure([this] { Break_Data_Get(); });
    }
    SSCommand11->setForeColor(platform::syscolor::kButtonText);
    List4->setVisible(false);
    List4->setHeightTwips(kListPickHeightTwips);
}

void graphs::GraphPanel::List2_Click() {
    listRowToCursor(listPickSelected(*List2), g_Pre_Rest_Shortfall_Keep);
}

void graphs::GraphPanel::List4_Click() {
    listRowToCursor(listPickSelected(*List4), 0);
}

void graphs::GraphPanel::List2_KeyDown(int KeyCode) {
    listRowKey(listPickSelected(*List2), g_Pre_Rest_Shortfall_Keep, KeyCode);
}

void graphs::GraphPanel::List4_KeyDown(int KeyCode) {
    listRowKey(listPickSelected(*List4), 0, KeyCode);
}

// The cursor is set one position before the row's sample and stepped onto it; the first two rows
// have no position before them to step from, so their sample is taken at once.
void graphs::GraphPanel::listRowToCursor(const QString& row, int shortfall) {
    const std::optional<int> number = graphs::listRowNumber(row);
    if (!number) {
        return;
    }
    g_Mouse_Plot_Pos = *number - 2 + shortfall;
    if (g_Mouse_Plot_Pos > 0) {
        Command12_Click(2);
    } else if (*number >= 1) {
        g_Mouse_Plot_Pos = *number - 1 + shortfall;
        Cursor_Readout(1, g_Mouse_Plot_Pos);
    }
}

void graphs::GraphPanel::listRowKey(const QString& row, int shortfall, int KeyCode) {
    const std::optional<int> number = graphs::listRowNumber(row);
    if (!number) {
        return;
    }
    g_Mouse_Plot_Pos = *number - 2 + shortfall;
    if (g_Mouse_Plot_Pos <= 0) {
        return;
    }
    if (KeyCode == kListPickKeyEnter) {
        Command12_Click(1);
    } else if (KeyCode == kListPickKeyUp) {
        Command12_Click(0);
    } else if (KeyCode == kListPickKeyDown) {
        Command12_Click(2);
    }
}
