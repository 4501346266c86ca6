#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "common/Page.h"
#include "platform/Controls.h"
#include "platform/TraceValues.h"

class Form22;

namespace longrec {
struct DayPasses;

// The long-recording window's overview on the graph tabs' first tab: the whole-recording trend
// graphs, the range graphs with their selection, zoom, cursor and range buttons, the scale
// captions and spinners, and the statistics frame "その他項目" with the analysis results.
class OverviewPage : public QObject, public common::Page {
public:
    // The page is made on the overview tab's frame; the window's passes keep the analyses' run
    // tables between refreshes.
    OverviewPage(Form22& form, platform::SSFrame& frame, DayPasses& passes);
    ~OverviewPage() override;

    // The cursor's lines and read-out as made and the held buttons let go; the opening redraws
    // the graphs and works out the statistics itself.
    void reset() override;

private:
    Form22& f;
    platform::SSFrame& Frame;
    DayPasses& Passes;

public:
    platform::ControlArray<platform::VSDraw> VSDraw1;
    platform::ControlArray<platform::VSDraw> VSDraw6;
    platform::Frame* StatisticsFrame = nullptr;
    platform::ControlArray<platform::CommandButton> Command3;

    // The statistics frame with the analysis results, the second SpO2 threshold row, and the
    // captions of the decline-bar strips; the column and row heads of the frame.
    platform::ControlArray<platform::Label> Label44;
    platform::ControlArray<platform::Label> Label3;
    platform::ControlArray<platform::Label> StatisticsHeads;
    void makeStatistics();
    void layoutStatistics();

    // The range graphs' overview strip, the scale captions the graphs are drawn to, the first
    // drawing's width and the time-axis captions under the range graphs.
    platform::Label* Label2 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* Label9 = nullptr;
    platform::Label* Label10 = nullptr;
    platform::Label* Label20 = nullptr;
    void makeScaleCaptions();
    void makeRangeAxis();
    // The scale captions from the standard scale of the parameters.
    void Range_Scale_Standard();
    // The analysis of the shown range and the graphs it draws (Module1_F22*.cpp); the module's
    // names forward to them.
    void F22_Analysis_Refresh();
    void F22_Range_Graph();
    void F22_Trend_Graph();
    void F22_Threshold_Stats();
    void F22_Drop_Rise_Stats();
    // The heads of the threshold rows and of the run tables, which those statistics write from
    // the settings alone, whatever the recording.
    std::vector<std::pair<platform::Label*, QString>> thresholdCaptions();
    std::vector<std::pair<platform::Label*, QString>> runHeadCaptions();
    void F22_Time_Axis_Labels();

    // The range graphs' selection and zoom, their hover read-out, the cursor with its step
    // buttons and read-out panel, the trend graphs' press and pointer line, and the range buttons
    // with their press-and-hold repeat.
    // The event class inside the SpO2 range graph, the cursor lines of the range graphs (0 in
    // the SpO2 graph, 1 in the pulse-rate graph, 3 in the event strip) and the pointer lines of
    // the trend graphs.
    platform::Label* Label8 = nullptr;
    platform::ControlArray<platform::Line> Line31;
    platform::ControlArray<platform::Line> Line17;
    // The step buttons "←" and "→", and the read-out panel (2) with its five lines.
    platform::ControlArray<platform::SSPanel> SSPanel9;
    platform::ControlArray<platform::Label> Label37;
    // The range buttons "←", "→", "＋", "－ " and "Reset".
    platform::ControlArray<platform::SSPanel> SSPanel5;
    // Hold delay (0) and repeat (1) of the range buttons and of the step buttons.
    platform::ControlArray<platform::Timer> Timer1;
    platform::ControlArray<platform::Timer> Timer32;
    // The step in samples of a held button, and the index of the button last pressed.
    int Step_Width = 0;
    int Held_Button = 0;

    void makeRangeControls();
    void layoutRangeControls();
    void connectRangeControls();
    // The graph column and the statistics frame beside it on a page of the given size in twips.
    void layoutGraphColumn(int pageWidth, int pageHeight);

    void Command3_Click(int Index);
    void VSDraw6_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void VSDraw6_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void VSDraw6_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void VSDraw1_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void VSDraw1_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void SSPanel9_MouseDown(int Index);
    void SSPanel9_MouseUp(int Index);
    void SSPanel9_MouseMove(int Index);
    void SSPanel9_MouseLeave(int Index);
    // The frame around the statistics.
    void Frame45_MouseMove();
    void Timer32_Timer(int Index);
    void SSPanel5_Click(int Index);
    void SSPanel5_MouseDown(int Index);
    void SSPanel5_MouseUp(int Index);
    void SSPanel5_MouseMove(int Index);
    void SSPanel5_MouseLeave(int Index);
    void Timer1_Timer(int Index);

    // The scale modes and the limit spinners beside the range graphs, the side strip's switches
    // for the drop-value graphs and the hourly page, and the graph tabs' change.
    platform::ControlArray<platform::CSSpin> CSSpin3;
    void makeSpinners();
    void connectScaleSwitches();
    // 3 the scale mode, 1 the drop-value graphs, 2 the hourly page.
    void SSPanel3_Click(int Index);
    // The scale mode flipped and the axis limits taken from the captions it leaves, without a
    // redraw; false while no recording is shown.
    bool switchScaleMode();
    void Auto_Graph();
    void Auto_Seigen();
    void CSSpin3_SpinUp(int Index);
    void CSSpin3_SpinDown(int Index);
    void SSTab2_Click(int PreviousTab);
    void SSPanel3_MouseMove(int Index);
    void SSPanel3_MouseLeave(int Index);
    void SSFrame1_MouseMove();

private:
    void Range_First_Mark(double x, int p);
    void Range_End_Mark(double x, int p);
    void Range_Zoom_Or_Cancel(double x);
    void Range_Marks_Draw(double x, std::uint32_t colour);
    void Range_Buttons_Rest();
    bool Readout_Write(int p, bool clearFifth);
    void Readout_Width_Write(int p, bool hover);
    void Cursor_Lines_Place(double x);
    // The read-out's lines with their texts before any cursor, the selection's hidden.
    void Readout_Rest();
    // While a second press widens its selection, a further press on the range graphs is dropped.
    bool Range_Press_Busy = false;
    void Drop_Graphs_Show(bool shown);
    void Scale_Spin(int Index, bool up);

    // The values the trend graphs' curves read, kept between drawings.
    platform::KeptTraceValues m_Trend_Values;
    // The values the range graphs' curves read, kept between drawings.
    platform::KeptTraceValues m_Range_Values;
};

}  // namespace longrec
