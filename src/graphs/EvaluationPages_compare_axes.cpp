/*
 * Turns the largest distance and recovery time found by a comparison drawing into an axis step and
 * a row of tick captions. The axis methods read g_Cmp_Max_Distance, g_Cmp_Max_Time or both, keep
 * the chosen step and its number in globals of their own graph, and write the captions. The run
 * functions call the drawing, the axis choice and the drawing again, in that order.
 */
#include "common/CompareGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/CompareAxisPick.h"
#include "graphs/EvalGraphGlobals.h"
#include "graphs/EvaluationPages.h"
#include "graphs/Module1_CompareGraphs.h"

namespace {

// Caption k goes to label first + k, so the labels must already exist: ten captions from 2 need
// labels 2 to 11.
void compareAxesWrite(platform::ControlArray<platform::Label>& labels, int first,
                      const QStringList& captions) {
    for (int k = 0; k < captions.size(); ++k) {
        labels[first + k].setCaption(captions.at(k));
    }
}

}  // namespace

void graphs::EvaluationPages::RefDist_Axis_Set() {
    const graphs::CompareAxisPick pick = graphs::distanceAxisPick(g_Cmp_Max_Distance);
    g_Ref_Dist_Axis_M = pick.step;
    g_Ref_Dist_Axis_Step_No = pick.stepNo;
    compareAxesWrite(Label73, 2, pick.captions);
}

void graphs::EvaluationPages::History_Time_Axis_Set() {
    const graphs::CompareAxisPick pick = graphs::timeAxisPick(g_Cmp_Max_Time);
    g_Time_Axis_Sec = pick.step;
    g_Time_Axis_Step_No = pick.stepNo;
    compareAxesWrite(Label72, 2, pick.captions);
}

// A caption that cannot be written is passed over; the rest of both axes are still written.
void graphs::EvaluationPages::History_Distance_Axis_Set() {
    const graphs::CompareAxisPick distance = graphs::distanceAxisPick(g_Cmp_Max_Distance);
    g_Dist_Axis_M = distance.step;
    g_Dist_Axis_Step_No = distance.stepNo;
    for (int k = 0; k < distance.captions.size(); ++k) {
        shell::skipOnFailure([&] { Label74[2 + k].setCaption(distance.captions.at(k)); });
    }
    const graphs::CompareAxisPick time = graphs::timeAxisPick(g_Cmp_Max_Time);
    g_Dist_Time_Axis_Sec = time.step;
    g_Dist_Time_Axis_Step_No = time.stepNo;
    for (int k = 0; k < time.captions.size(); ++k) {
        shell::skipOnFailure([&] { Label74[20 + k].setCaption(time.captions.at(k)); });
    }
}

void graphs::runRefDistanceComparison() {
    Module1::History_RefDistance_Graph();
    Module1::RefDist_Axis_Set();
    Module1::History_RefDistance_Graph();
}

void graphs::runRecoveryTimeComparison() {
    Module1::History_Time_Graph();
    Module1::History_Time_Axis_Set();
    Module1::History_Time_Graph();
}

// The first drawing measures the data and leaves the maxima, the axis step rewrites Label74 from
// them, and the second drawing takes its scale from those captions. Without the last call the
// graph would stay on its earlier scale.
void graphs::runDistanceCorrelation() {
    Module1::History_Distance_Graph();
    Module1::History_Distance_Axis_Set();
    Module1::History_Distance_Graph();
}
