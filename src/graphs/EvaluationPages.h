#pragma once

#include <QObject>

#include "common/Page.h"
#include "platform/Controls.h"

namespace graphs {

struct AreaRun;
class EvaluationFrame;
struct LapRun;

// The seven evaluation pages of the test-data page's lower tabs: walking distance, laps,
// comparison, recovery time, correlation, target heart rate and the apnoea page.
class EvaluationPages : public QObject, public common::Page {
public:
    explicit EvaluationPages(EvaluationFrame& frame);

    // The pages' graphs emptied, their tables' captions emptied and their frames back to what
    // a page without a test allows.
    void reset() override;

    // The pages' tabs exist from the start, made on the test-data page: controls of the pages
    // and of the comparison on them go on them as they are made. Connected after the Borg tables.
    void makePageTabs();
    void connectPageTabs();
    platform::SSTab* SSTab2 = nullptr;

    // The target heart-rate page: the SpO2 area graph beside the pulse-rate graph with their
    // frames, axis and time captions, area results and target-zone table.
    void makeTargetPage();
    // The standard walking distance's captions and the lap page's lap-length captions, made with
    // the captions the parameter loader sets; the target page's captions an opening restores,
    // made after every other control.
    void makeStandardDistanceCaptions();
    void makeLapLengthCaptions();
    void addOpenRestoreCaptions();
    // The walking-distance page: the comparison graph with its axis, strip and captions at the
    // left, the table of distances and speeds at the right.
    void makeDistancePage();
    // The correlation page: recovery time against walking distance beside its table.
    void makeCorrelationPage();
    // The recovery-time comparison page: the graph with its ticks and number strip at the left,
    // the comparison table with its swatches at the right.
    void makeRecoveryPage();
    // The lap page: the lap graph with its axis captions and minute strip at the left, the lap
    // table with the averages, standard values and reference dates at the right.
    void makeLapPage();
    // One comment frame on each of the pages 1 to 5, shown on request, made with the page
    // switch's controls; the lap-time and walking-distance frames, made with the live controls.
    void makeCommentFrames();
    void makeEvaluationFrames();
    // The lap page's tabs of the lap-time boxes, made with the sub-tabs, and its averages and
    // reference dates, made before the page itself.
    void makeLapTabs();
    void makeLapPageControls();
    // The comment buttons and the lap page's unit and item buttons, made with the test items'
    // fields.
    void makeCommentButtons();
    // The pages' axis, REF and target-page buttons (the comment and lap item buttons of
    // Command17 are made with the comment fields), and the axis captions they write.
    void makeEvalButtons();

    void SSTab2_Click(int PreviousTab);
    // The pages' captions for the kind of test shown, each set without the page's own handling.
    void Evaluation_Captions_Set();
    // The comparison graphs and the target heart-rate page of the test just opened.
    void Open_Evaluation_Graphs();
    // The evaluation graphs a save leaves: the pages redrawn by their own buttons.
    void Saved_Test_Graphs();
    void Command17_Click(int Index);
    void Command18_Click(int Index);
    void Command19_Click(int Index);
    void Command20_Click(int Index);

    // The pages' graph surfaces (0 recovery-time comparison, 1 correlation, 2 walking distance,
    // 3 laps, 4 SpO2 area, 5 pulse rate) and colour swatches; each page adds its own.
    platform::ControlArray<platform::VSDraw> VSDraw6;
    platform::ControlArray<platform::Label> Label21;
    // The pages' captions, and the lap page's lap lengths (0..29) with their speeds (30..89).
    platform::ControlArray<platform::Label> Label18;
    platform::ControlArray<platform::Label> Label76;
    // The lap page's tabs of laps 1 to 15 and 16 to 30, its averages and reference dates.
    platform::SSTab* SSTab5 = nullptr;
    platform::Label* Label36 = nullptr;
    platform::Label* Label39 = nullptr;
    // The comment frames (1..5), and the pages' graph frames: 6 laps, 7 recovery time, 8 walking
    // distance, 11 and 12 the target page, 21 correlation.
    platform::ControlArray<platform::Frame> Frame8;
    platform::ControlArray<platform::Frame> Frame45;
    // The comment, lap and target-page buttons, and the axis captions they write: the recovery
    // time (Label72), the reference distance (Label73), the correlation graph's distance and time
    // and the target page's SpO2 and PR axes (Label74).
    platform::ControlArray<platform::CommandButton> Command17;
    platform::ControlArray<platform::Label> Label72;
    platform::ControlArray<platform::Label> Label73;
    platform::ControlArray<platform::Label> Label74;
    platform::ControlArray<platform::CommandButton> Command18;
    platform::ControlArray<platform::CommandButton> Command19;
    platform::ControlArray<platform::CommandButton> Command20;
    // The pages' graphs and axes drawn from the compared tests: the target page's SpO2 area and
    // pulse-rate graphs with their recovery values and scale reset, the axes and graphs of the
    // reference-distance, recovery-time and distance-correlation comparisons, and the lap page.
    void Area_HR_Scale_Reset();
    void Area_Recovery_Calc();
    void Area_HR_Graph_Draw();
    void RefDist_Axis_Set();
    void History_Time_Axis_Set();
    void History_Distance_Axis_Set();
    void Lap_Speed_Analysis();
    void Lap_Axis_Set();
    void History_Time_Graph();
    void History_RefDistance_Graph();
    void History_Distance_Graph();

    // The stages of one drawing of the target heart-rate page.

    // The frame of the SpO2 area graph: the date caption, the lead-in and recovery bands on both
    // surfaces (each drawing starts here), the vertical scale, the grid and the rest and decline
    // lines.
    void areaSpo2Frame(AreaRun& run);
    // The frame of the pulse-rate graph: its vertical scale, the target rates from the age with
    // their captions, the zones, the grid and the rest line; it leaves both trace pens ready.
    void areaPulseFrame(AreaRun& run);
    // The pass over the walk and recovery samples: both traces, the hatch and the area sums.
    void areaSamplePass(AreaRun& run);
    // The area captions and band table, and the close of both drawings.
    void areaResults(AreaRun& run);

    // The stages of one run of the lap page.

    // The opening captions and palette.
    void lapOpening(LapRun& run);
    // A new picture on the lap graph with the lap-time scale and its grid.
    void lapAxisSurface(LapRun& run);
    // The first lap loop: lap seconds, speeds, averages and the distance from the laps.
    void lapFirstLoop(LapRun& run);
    // The lap-time graph of the shown test, or its controls switched off.
    void lapTimeGraph(LapRun& run);
    void lapTimeControlsOff();
    // The speed graph of the shown test, or its controls switched off.
    void lapSpeedGraph(LapRun& run);
    void lapSpeedControlsOff();
    // The lap-time and speed lines of the compared past tests with the marked one.
    void lapCompareGraphs(LapRun& run);
    // After the graphs: the second lap pass with the page's averages, the titles, reference dates
    // and walk-minute axis, and last the standard values.
    void lapSecondPass(LapRun& run);
    void lapTitles(LapRun& run);
    void lapStandardValues(LapRun& run);

    // The evaluation page last accepted.
    int Eval_Last_Tab = 0;
    // The step of the lap page's item button: 0 when the window is loaded.
    int Lap_Item_Cycle = 0;

private:
    void Lap_Unit_Switch();
    void Lap_Item_Next();
    void Lap_Axis_Press(int Index);
    void Lap_Ref_Press(int Index);
    void Area_Spo2_Press(int Index);
    void Area_Pulse_Press(int Index);
    void Area_Scale_Source(int Index);
    bool Comment_Press(int Index);

    EvaluationFrame& f;
};

}  // namespace graphs
