/*
 * Answers the buttons of the evaluation pages: axis steps, scale windows, mode and unit switches,
 * and the comment pop-ups. A press on an axis button changes a program-wide step or division,
 * rewrites the axis captions and then has the graph drawn again. For the area page the captions
 * are themselves state: the top value is read back from Label74, and the frames take their scale
 * from there, so captions must be written before the redraw. The mainwindow functions work out the
 * next step or top and say whether to beep.
 */
#include <cmath>
#include <optional>

#include "analysis/AnalysisGlobals.h"
#include "common/CompareGlobals.h"
#include "common/EvalAxisSteps.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/EvaluationFrame.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_AreaPage.h"
#include "graphs/Module1_CompareGraphs.h"
#include "graphs/Module1_LapPage.h"
#include "graphs/TestDataFields.h"
#include "platform/Beep.h"

namespace {

using mainwindow::AxisStep;
using mainwindow::AxisTop;

// The frame, display box, twin display box, hidden store and graph frame of each "コメント"
// button.
struct EvalComment {
    // `frame` is an index into Frame8, `graph` into Frame45, and `box`, `twin` and `store` are
    // indexes into Text3.
    int button;
    int frame;
    int box;
    int twin;
    int store;
    int graph;
};
// In the first row, button 7 opens Frame8[1] over Frame45[8], copies Text3[4] into Text3[1] and
// empties Text3[3]. Buttons 7 and 5 share one store with box and twin swapped, and so do 6 and 8.
constexpr EvalComment kEvalComments[] = {
    {7, 1, 1, 3, 4, 8}, {5, 3, 3, 1, 4, 6}, {6, 2, 2, 5, 6, 7}, {8, 4, 5, 2, 6, 21}};
// The target page's two buttons share one frame, each over its own graph; its box is itself
// the stored comment.
constexpr int kEvalTargetFrame = 5;

// The pop-up covers the upper part of its graph frame (the lap page's sits a little lower);
// its box fills most of it. A graph frame the page does not have leaves the pop-up where it is.
void evalPlacePopup(platform::Frame& popup, const platform::Frame* graph, platform::TextBox* box,
                    bool lower) {
    if (graph == nullptr) {
        return;
    }
    popup.setWidthTwips(graph->widthTwips());
    // A graph frame 1000 twips high gives a pop-up of 470.
    popup.setHeightTwips(static_cast<int>(std::nearbyint(0.47 * graph->heightTwips())));
    popup.setLeftTwips(graph->leftTwips());
    popup.setTopTwips(static_cast<int>(std::nearbyint((lower ? 1.1 : 1.0) * graph->topTwips())));
    if (box != nullptr) {
        // The box is measured from the pop-up's new size, so the pop-up has to be resized first. A
        // pop-up 5000 wide gets a box of 4900, set 50 from the left.
        const int width = static_cast<int>(std::nearbyint(0.98 * popup.widthTwips()));
        box->setWidthTwips(width);
        box->setLeftTwips((popup.widthTwips() - width) / 2);
        box->setHeightTwips(static_cast<int>(std::nearbyint(0.8 * popup.heightTwips())));
    }
}

void evalBeepIf(bool beep) {
    if (beep) {
        platform::Beep();
    }
}

void evalApplyStep(int& step, const AxisStep& next) {
    // `step` refers to the caller's global, so the new number is in place when the caller checks
    // its range afterwards.
    step = next.step;
    evalBeepIf(next.beep);
}

// A caption read as a whole number; a caption that is no number fails its step.
std::optional<int> evalWholeNumber(const platform::Label& label) {
    bool ok = false;
    // The text is read as a double and then rounded, so a caption of "96.4" counts as 96 and is
    // not refused.
    const double value = label.caption().trimmed().toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return static_cast<int>(std::nearbyint(value));
}

void evalWriteCaptions(platform::ControlArray<platform::Label>& labels, int first,
                       const QStringList& captions) {
    for (int k = 0; k < captions.size(); ++k) {
        // Labels the page does not have are passed over, and the length of the list decides how
        // many are written.
        if (platform::Label* label = labels.at(first + k)) {
            label->setCaption(captions.at(k));
        }
    }
}

// The PR axis runs from Label74(64) down to Label74(54).
void evalWritePulseCaptions(platform::ControlArray<platform::Label>& labels, int top,
                            int division) {
    const QStringList captions = mainwindow::verticalAxisCaptions(top, division);
    for (int k = 0; k < captions.size(); ++k) {
        // The list starts at the top of the axis while the label indexes fall: k = 0 goes to label
        // 64 and k = 10 to label 54.
        if (platform::Label* label = labels.at(64 - k)) {
            label->setCaption(captions.at(k));
        }
    }
}

}  // namespace

// Each axis or mode branch changes its state first and redraws second. Numbers without a case go
// to Comment_Press, which ignores those it does not know.
void graphs::EvaluationPages::Command17_Click(int Index) {
    switch (Index) {
        case 0:
            g_Lap_Speed_Unit = g_Std_Speed_Unit;
            shell::skipOnFailure(graphs::runLapPage);
            return;
        case 1:
        case 2:
            Lap_Axis_Press(Index);
            shell::skipOnFailure(Module1::Lap_Speed_Analysis);
            return;
        case 3:
        case 4:
            Lap_Ref_Press(Index);
            shell::skipOnFailure(Module1::Lap_Speed_Analysis);
            return;
        case 9:
        case 10:
        case 11:
        case 12:
            Area_Spo2_Press(Index);
            graphs::redrawAreaPage();
            return;
        case 13:
            // Any value other than 0 switches back to 0.
            g_Area_Alt_Mode = g_Area_Alt_Mode == 0 ? 1 : 0;
            graphs::redrawAreaPage();
            return;
        case 14:
        case 15:
        case 16:
        case 17:
            Area_Pulse_Press(Index);
            graphs::redrawAreaPage();
            return;
        case 18:
        case 19:
            Area_Scale_Source(Index);
            graphs::redrawAreaPage();
            return;
        case 22:
            Lap_Unit_Switch();
            shell::skipOnFailure(graphs::runLapPage);
            return;
        case 25:
            Lap_Item_Next();
            // After the item has changed this acts as a press of button 4: reference mode 1, the
            // next comparison index and a new lap analysis.
            Command17_Click(4);
            return;
        default:
            Comment_Press(Index);
            return;
    }
}

// "↑" one step finer, "↓" one step coarser; a step number off the ladder writes no caption.
void graphs::EvaluationPages::Lap_Axis_Press(int Index) {
    evalApplyStep(g_Lap_Axis_Step_No, Index == 1
                                          ? mainwindow::finerAxisStep(g_Lap_Axis_Step_No, false)
                                          : mainwindow::coarserAxisStep(g_Lap_Axis_Step_No, 6));
    // The seconds and captions stay as they are here, but Command17_Click still runs the lap
    // analysis afterwards.
    if (g_Lap_Axis_Step_No < 1 || g_Lap_Axis_Step_No > 6) {
        return;
    }
    g_Lap_Axis_Sec = mainwindow::lapAxisSeconds(g_Lap_Axis_Step_No, g_Lap_Axis_Sec);
    evalWriteCaptions(Label18, 2, mainwindow::lapAxisCaptions(g_Lap_Axis_Sec));
}

void graphs::EvaluationPages::Lap_Ref_Press(int Index) {
    g_Lap_Ref_Mode = Index == 3 ? 0 : 1;
    // Both buttons move the comparison index on, including button 3, which sets the mode to 0.
    g_Lap_Cmp_Index = mainwindow::nextLapCmpIndex(g_Lap_Cmp_Index, g_Cmp_Count);
}

// The SpO2 area graph: the division (9, 10) or the window (11, 12), then all eleven captions
// from the top.
void graphs::EvaluationPages::Area_Spo2_Press(int Index) {
    // May be empty when the caption is no number. Buttons 9 and 10 still change the division then,
    // but no caption is rewritten.
    std::optional<int> top = evalWholeNumber(Label74[30]);
    int& division = g_Area_Spo2_Axis_Step;
    if (Index == 9) {
        evalApplyStep(division, mainwindow::largerSpo2Division(division));
    } else if (Index == 10) {
        evalApplyStep(division, mainwindow::smallerSpo2Division(division));
    } else {
        // `division` refers to the global, so this starting value of 1 is kept for later presses
        // too.
        if (division == 0) {
            division = 1;
        }
        if (top) {
            // Starts as the present top without a beep, which is what remains if the bottom
            // caption can't be read.
            AxisTop next{*top, false};
            if (Index == 11) {
                if (const std::optional<int> bottom = evalWholeNumber(Label74[40])) {
                    next = mainwindow::lowerSpo2Top(*top, *bottom, division);
                }
            } else {
                next = mainwindow::higherSpo2Top(*top, division);
            }
            evalBeepIf(next.beep);
            Label74[30].setCaption(QString::number(next.top));
        }
        // Read back after the window has moved, so the whole axis is rebuilt from the new top.
        top = evalWholeNumber(Label74[30]);
    }
    if (top) {
        evalWriteCaptions(Label74, 30, mainwindow::verticalAxisCaptions(*top, division));
    }
}

// The target graph's PR axis: the step number (14, 15) sets the division; the window moves by
// it (16, 17).
void graphs::EvaluationPages::Area_Pulse_Press(int Index) {
    std::optional<int> top = evalWholeNumber(Label74[64]);
    int& division = g_Area_Pulse_Axis_Step;
    if (Index == 14 || Index == 15) {
        // Button 14 raises the step number and 15 lowers it; the division then follows from the
        // number, while the top of the axis stays where it is.
        g_Area_Pulse_Axis_Step_No =
            mainwindow::pulseStepNumber(g_Area_Pulse_Axis_Step_No, Index == 14 ? 1 : -1);
        division = mainwindow::pulseDivision(g_Area_Pulse_Axis_Step_No, division);
    } else {
        if (division == 0) {
            division = 10;
        }
        if (top) {
            AxisTop next{*top, false};
            if (Index == 16) {
                next = mainwindow::higherPulseTop(*top, division);
            } else if (const std::optional<int> bottom = evalWholeNumber(Label74[54])) {
                next = mainwindow::lowerPulseTop(*top, *bottom, division);
            }
            evalBeepIf(next.beep);
            Label74[64].setCaption(QString::number(next.top));
        }
        top = evalWholeNumber(Label74[64]);
    }
    if (top) {
        evalWritePulseCaptions(Label74, *top, division);
    }
}

// The scale source switches between the standard top and the data's maximum; the fixed
// divisions of 2 % and 10 bpm hold for this press only.
void graphs::EvaluationPages::Area_Scale_Source(int Index) {
    const bool spo2 = Index == 18;
    int& toMax = spo2 ? g_Area_Spo2_Axis_Max : g_Area_Pulse_Axis_Max;
    const bool max = toMax == 0;
    // The button names the source now in force: a flag of 0 turns to 1, the button reads MAX and
    // the axis starts at the data's maximum.
    Command17[Index].setCaption(max ? QStringLiteral("MAX") : QStringLiteral("AUTO"));
    toMax = max ? 1 : 0;
    if (spo2) {
        const int top = max ? g_Spo2_Max : g_Std_Scale_Spo2_High;
        // The stored division is not touched, so the next press of 11 or 12 rebuilds the axis with
        // that one and not with 2.
        evalWriteCaptions(Label74, 30, mainwindow::verticalAxisCaptions(top, 2));
    } else {
        evalWritePulseCaptions(Label74, max ? g_Pulse_Max : g_Std_Scale_Pulse_High, 10);
    }
}

// A "コメント" button hides its comment frame when shown, else shows it with the whole stored
// comment in its display box and the twin box emptied.
bool graphs::EvaluationPages::Comment_Press(int Index) {
    // Both buttons use one frame, so pressing 21 while the pop-up opened by 20 is showing hides
    // it; a second press is needed to open it over the other graph.
    if (Index == 20 || Index == 21) {
        platform::Frame& frame = Frame8[kEvalTargetFrame];
        if (frame.visible()) {
            frame.setVisible(false);
            return true;
        }
        frame.setVisible(true);
        frame.raise();
        // No box is passed, so only the frame is placed and its text stays untouched.
        evalPlacePopup(frame, Frame45.at(Index == 20 ? 11 : 12), nullptr, false);
        return true;
    }
    for (const auto& [button, frame, box, twin, store, graph] : kEvalComments) {
        if (button != Index) {
            continue;
        }
        if (Frame8[frame].visible()) {
            Frame8[frame].setVisible(false);
            return true;
        }
        Frame8[frame].setVisible(true);
        Frame8[frame].raise();
        // Only frame 3, opened by button 5, takes the lower place, 1.1 times the graph frame's
        // top.
        evalPlacePopup(Frame8[frame], Frame45.at(graph), &f.testData().Text3()[box], frame == 3);
        // Box and twin are emptied before the store is copied. A new table row must therefore name
        // a store different from both, or the comment would be gone before it is read.
        f.testData().Text3()[box].setText(QString());
        f.testData().Text3()[twin].setText(QString());
        f.testData().Text3()[box].setText(f.testData().Text3()[store].text());
        return true;
    }
    return false;
}

void graphs::EvaluationPages::Command18_Click(int Index) {
    if (Index == 0) {
        graphs::runRecoveryTimeComparison();
        return;
    }
    // Button 1 goes one step coarser and any other number except 0 one step finer. The ladder has
    // ten steps, and the seconds and captions are rewritten without a range check on the step.
    evalApplyStep(g_Time_Axis_Step_No, Index == 1
                                           ? mainwindow::coarserAxisStep(g_Time_Axis_Step_No, 10)
                                           : mainwindow::finerAxisStep(g_Time_Axis_Step_No, false));
    g_Time_Axis_Sec = mainwindow::comparisonAxisSeconds(g_Time_Axis_Step_No, g_Time_Axis_Sec);
    evalWriteCaptions(Label72, 2, mainwindow::timeAxisCaptions(g_Time_Axis_Sec));
    Module1::History_Time_Graph();
}

void graphs::EvaluationPages::Command19_Click(int Index) {
    if (Index == 0) {
        graphs::runRefDistanceComparison();
        return;
    }
    evalApplyStep(g_Ref_Dist_Axis_Step_No,
                  Index == 1 ? mainwindow::coarserAxisStep(g_Ref_Dist_Axis_Step_No, 6)
                             : mainwindow::finerAxisStep(g_Ref_Dist_Axis_Step_No, false));
    // Off the six-step ladder the metres and captions stay as they were, but the graph is still
    // drawn again.
    if (g_Ref_Dist_Axis_Step_No >= 1 && g_Ref_Dist_Axis_Step_No <= 6) {
        g_Ref_Dist_Axis_M =
            mainwindow::distanceAxisMetres(g_Ref_Dist_Axis_Step_No, g_Ref_Dist_Axis_M);
        evalWriteCaptions(Label73, 2, mainwindow::distanceAxisCaptions(g_Ref_Dist_Axis_M));
    }
    Module1::History_RefDistance_Graph();
}

// The correlation graph: distance (1, 2) and time (3, 4) axes; both ends hold with a beep even
// from a step number below the ladder.
void graphs::EvaluationPages::Command20_Click(int Index) {
    if (Index == 0) {
        graphs::runDistanceCorrelation();
        return;
    }
    if (Index == 1 || Index == 2) {
        evalApplyStep(g_Dist_Axis_Step_No,
                      Index == 1 ? mainwindow::coarserAxisStep(g_Dist_Axis_Step_No, 6)
                                 : mainwindow::finerAxisStep(g_Dist_Axis_Step_No, true));
        if (g_Dist_Axis_Step_No >= 1 && g_Dist_Axis_Step_No <= 6) {
            g_Dist_Axis_M = mainwindow::distanceAxisMetres(g_Dist_Axis_Step_No, g_Dist_Axis_M);
            // Label74 is shared: distance captions start at 2 and time captions at 20, while the
            // area axes use 30 to 40 and 54 to 64. More than ten time captions would run into
            // Label74[30].
            evalWriteCaptions(Label74, 2, mainwindow::distanceAxisCaptions(g_Dist_Axis_M));
        }
    } else if (Index == 3 || Index == 4) {
        evalApplyStep(g_Dist_Time_Axis_Step_No,
                      Index == 3 ? mainwindow::coarserAxisStep(g_Dist_Time_Axis_Step_No, 10)
                                 : mainwindow::finerAxisStep(g_Dist_Time_Axis_Step_No, true));
        g_Dist_Time_Axis_Sec =
            mainwindow::comparisonAxisSeconds(g_Dist_Time_Axis_Step_No, g_Dist_Time_Axis_Sec);
        evalWriteCaptions(Label74, 20, mainwindow::timeAxisCaptions(g_Dist_Time_Axis_Sec));
    } else {
        // Unknown numbers leave without a redraw, unlike in Command18_Click and Command19_Click,
        // where they count as a finer step.
        return;
    }
    Module1::History_Distance_Graph();
}
