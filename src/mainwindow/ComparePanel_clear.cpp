/*
 * Handles the past-test list's four buttons and ends a comparison. Clearing, or going back to
 * single choice, runs Old_Files_Clear, which empties the comparison's tables, redraws the graphs
 * for the shown test alone and finally releases the locked controls through
 * Past_Graph_Controls_Free. The order inside it matters, because the drawing calls take no
 * arguments and depend on the shared globals as they stand at that moment. Those calls are wrapped
 * one by one in skipOnFailure, so that a failing one does not hold up the rest of the clearing.
 */
#include "analysis/AnalysisGlobals.h"
#include "analysis/Module1_Analysis.h"
#include "common/CompareGlobals.h"
#include "common/LauncherRequests.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_CompareGraphs.h"
#include "graphs/Module1_LapPage.h"
#include "graphs/Module1_TrendGraph.h"
#include "mainwindow/CompareFrame.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Module1_TestLoad.h"
#include "mainwindow/PastTestList.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace mainwindow {

void ComparePanel::Command9_Click(int Index) {
    switch (Index) {
        case 0: {
            for (const auto& [index, option] : f.graph().Option1) {
                option->setEnabled(true);
            }
            f.Label46()[7].setEnabled(true);
            for (const int i : {4, 5, 6, 7, 14}) {
                f.graph().Label19[i].setVisible(false);
            }
            for (const int i : {1, 5, 7, 10}) {
                f.Label29()[i].setVisible(false);
            }
            f.Label65()[5].setCaption(mainwindow::pastSelectionCaption(0));
            Old_Files_Clear();
            // The legs panels and their labels are hidden first and come back only if the test
            // data page holds at least one legs value.
            f.graph().SSPanel13->setVisible(false);
            f.graph().SSPanel14->setVisible(false);
            f.Label29()[12].setVisible(false);
            f.Label29()[13].setVisible(false);
            for (int i = 0; i <= 74; ++i) {
                const QString legs = store::trimBlanks(f.testData().Text14[i].text());
                // Only the exact text "0" counts as no value besides a blank; "0.0" would bring
                // the panels back.
                if (!legs.isEmpty() && legs != QLatin1String("0")) {
                    f.graph().SSPanel13->setVisible(true);
                    f.graph().SSPanel14->setVisible(true);
                    f.Label29()[12].setVisible(true);
                    f.Label29()[13].setVisible(true);
                    break;
                }
            }
            // Pending events are handled here so that the copy below follows the changes of
            // visibility made above.
            platform::DoEvents();
            shell::skipOnFailure([this] { f.graph().GF_Dsp_Copy(); });
            break;
        }
        case 1:
            g_Max_Sample_Count = 0;
            // The caption names the mode in force and is what the click tests, so caption and
            // g_Multi_Select have to change together.
            if (Command9[1].caption() != QStringLiteral("複数選択")) {
                g_Multi_Select = 1;
                Command9[1].setCaption(QStringLiteral("複数選択"));
            } else {
                f.Label65()[5].setCaption(mainwindow::pastSelectionCaption(0));
                g_Multi_Select = 0;
                Command9[1].setCaption(QStringLiteral("単数選択"));
                // Going back to single choice drops the whole comparison, including the ticks in
                // the list.
                Old_Files_Clear();
                vsFlexGrid1->setEnabled(true);
            }
            break;
        case 2:
            // The caption is switched before SSCommand6_Click runs, so the redraw finds the newly
            // chosen scale on the button.
            Command9[2].setCaption(store::trimBlanks(Command9[2].caption()) !=
                                           QStringLiteral("標準スケール")
                                       ? QStringLiteral("標準スケール")
                                       : QStringLiteral("自動スケール"));
            shell::skipOnFailure([this] { f.SSCommand6_Click(0); });
            platform::DoEvents();
            shell::skipOnFailure([this] { f.graph().GF_Dsp_Copy(); });
            break;
        case 3: {
            const int f1 = Frame6[1].heightTwips();
            // The list counts as small while its frame is exactly as high as the reference
            // Frame6[1]. With a reference of 2000 twips the large frame gets 5600 and the grid
            // 5040, nine tenths of it.
            if (Frame6[0].heightTwips() == f1) {
                Frame6[0].setHeightTwips(int(std::lround(2.8 * f1)));
                vsFlexGrid1->setHeightTwips(int(std::lround(2.8 * 0.9 * f1)));
                Command9[3].setCaption(QStringLiteral("リスト（大）"));
            } else {
                Frame6[0].setHeightTwips(f1);
                // The small grid takes its height from the second reference, Frame6[2], not from
                // the nine-tenths rule.
                vsFlexGrid1->setHeightTwips(Frame6[2].heightTwips());
                Command9[3].setCaption(QStringLiteral("リスト（小）"));
            }
            break;
        }
        default:
            break;
    }
}

void ComparePanel::Old_Files_Clear() {
    using shell::skipOnFailure;
    // Slot 0 and lap 0 are emptied too, 11 slots of 31 texts.
    for (int slot = 0; slot <= 10; ++slot) {
        for (int lap = 0; lap <= 30; ++lap) {
            g_Lap_Time_Table[std::size_t(slot)][std::size_t(lap)].clear();
        }
    }
    // These are the slots Compare_6mw_Analysis fills under g_Cmp_Load_Index, so an old result left
    // here would pass for one of the next comparison.
    for (int i = 0; i <= 30; ++i) {
        g_Hist_Spo2_Recovery[std::size_t(i)].clear();
        g_Hist_Pulse_Recovery[std::size_t(i)].clear();
        g_Hist_Spo2_Ref_Pair[std::size_t(i)] = QString();
        g_Hist_Pulse_Ref_Pair[std::size_t(i)] = QString();
        g_Hist_Test_Date[std::size_t(i)].clear();
    }
    for (int i = 0; i <= 10; ++i) {
        g_Hist_Walk_Dist[std::size_t(i)].clear();
        g_Hist_Ref_Dist[std::size_t(i)].clear();
        g_Hist_Achievement[std::size_t(i)].clear();
    }
    platform::VSFlexGrid& grid = *vsFlexGrid1;
    // Row 0 is passed over and the first row with an empty first column ends the list. The tick is
    // recognised by the back colour of column 1, so this has to run before anything else recolours
    // the rows.
    for (int r = 1; r < grid.rows() && !grid.textMatrix(r, 0).isEmpty(); ++r) {
        if (grid.cellBackColorAt(r, 1) == mainwindow::kPastRowTickColour) {
            Past_Row_Colour(r, false);
        }
    }
    g_Lap_Cmp_Index = 11;
    g_Lap_Ref_Mode = 0;
    // The lap page picks its axis from a run over the old comparison, then draws the shown test
    // alone on it.
    skipOnFailure(Module1::Lap_Speed_Analysis);
    skipOnFailure(Module1::Lap_Axis_Set);
    // The graphs draw the shown test alone, so the count goes first.
    g_Cmp_Count = 0;
    skipOnFailure(Module1::Lap_Speed_Analysis);
    skipOnFailure(graphs::runRecoveryTimeComparison);
    skipOnFailure(graphs::runRefDistanceComparison);
    skipOnFailure(graphs::runDistanceCorrelation);
    // The load indexes go back to 0 so that the next past test taken in starts at the first slot
    // again.
    g_Cmp_Load_Index = 0;
    g_Cmp_Load_Index_Graph = 0;
    g_Cmp_Count = 0;
    g_Cmp_Row_Selected.fill(0);
    g_Cmp_Ticked_Files.clear();
    for (const auto& [i, spin] : f.graph().CSSpin3) {
        spin->setEnabled(true);
    }
    g_Cmp_Selection.clear();
    g_Pressed_List_Row = 0;
    g_Max_Sample_Count = 0;
    grid.setBackColor(platform::syscolor::kWindowBackground);
    // Clearing from the first button also leaves multiple choice, so the mode and its caption are
    // set back here for both callers.
    g_Multi_Select = 0;
    Command9[1].setCaption(QStringLiteral("単数選択"));

    // The shown test is loaded again before its Borg graph, analysis and trend markers are run,
    // since those should work on its values and not on what the comparison left behind.
    skipOnFailure([] { Module1::Shown_Test_Reload(); });
    skipOnFailure([] { Module1::Borg_Graph_Draw(); });
    skipOnFailure([] { Module1::Walk_Test_Analysis(); });
    skipOnFailure([] { Module1::Trend_Marker_Draw(); });

    // The launcher's labels are hidden as one step: if one cannot be reached the rest of this
    // block is skipped, while the window's own controls below are still set.
    skipOnFailure([] {
        platform::ControlArray<platform::Label>& labels17 = launcher::Label17();
        platform::ControlArray<platform::Label>& labels15 = launcher::Label15();
        for (const int i : {41, 47, 87, 88, 89, 90, 46}) {
            labels17[i].setVisible(false);
        }
        labels15[12].setVisible(false);
        labels15[10].setVisible(false);
    });
    f.Label42()[0].setVisible(false);
    // Nothing is left to clear, so the clear button is locked again.
    Command9[0].setEnabled(false);
    Past_Graph_Controls_Free();
    // This caption has a blank between its two words, unlike the one of Command9[2], so the two
    // texts do not compare equal.
    f.SSCommand6()[0].setCaption(QStringLiteral("標準 スケール"));
    f.Frame15()->setVisible(false);
}

// No past test is compared any more: the graph page's own controls are given back.
void ComparePanel::Past_Graph_Controls_Free() {
    // The program-wide state and the copy in the open record are set to 0 together, so that they
    // do not disagree.
    g_Past_Test_State = 0;
    // The operator ended the comparison: the shown test holds none for its next save.
    Test_Record.Past_Test_State = 0;
    f.graph().SSCommand4->setEnabled(true);
    f.graph().SSCommand7->setEnabled(true);
    f.graph().SSCommand11->setEnabled(true);
    f.SSPanel6()[3].setEnabled(true);
    f.SSCommand6()[0].setEnabled(true);
    f.SSCommand6()[4].setEnabled(true);
}

}  // namespace mainwindow
