#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "common/Page.h"
#include "platform/Controls.h"
#include "platform/TraceValues.h"

namespace analysis {
struct BorgLayout;
}

namespace graphs {

struct BorgOverlayStyle;
class GraphFrame;
struct MarkerPassResult;

// The trend-graph panel of the graph page: the cursor read-out and its step buttons, the axis
// spinners and list rows under the cursor, the scales, the whole-span view, walk-test graph
// creation from a recording, rest ranges, the past test drawn over the shown one, the copy of
// the graphs into the comparison panel and its read-out.
class GraphPanel : public QObject, public common::Page {
public:
    explicit GraphPanel(GraphFrame& frame);

    // The trend graphs, SpO2 (VSDraw1) and pulse rate (VSDraw2), made with the main tabs, and the
    // alarm strip under them (VSDraw3), made with the menu bar's controls; the live panel, the
    // comparison and the reports draw on them too.
    platform::VSDraw* VSDraw1 = nullptr;
    platform::VSDraw* VSDraw2 = nullptr;
    platform::VSDraw* VSDraw3 = nullptr;
    void makeTrendGraphs();
    void makeAlarmStrip();

    // The cursor read-out back to its captions, hidden with its lines, the walk-test view in
    // the standard scale; the graphs themselves the analysis screen's reset empties.
    void reset() override;

    // The cursor step buttons, the cursor read-out's captions, pop-up and focus box, and the
    // panel that holds the graphs; each made where the frame's sequence reaches it.
    void makeCursorStepControls();
    // The graph page's save button "保 存", whose press saves the shown test on the frame; the
    // creation button and source options below, and the axis captions beside the graphs (SpO2
    // top Label2 and bottom Label1, pulse rate top Label9 and bottom Label10), made with the
    // test-data sheet's buttons.
    platform::CommandButton* Command6 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* Label9 = nullptr;
    platform::Label* Label10 = nullptr;
    void makeSaveButton();
    void makeGraphCreateControls();
    void makeCursorReadoutControls();
    void makeGraphPanelControls();
    void connectScaleButtons();
    void makeSnapshotPanel();
    void wireGraphCreate();
    void wireCursorStep();
    void wireScalesAndLists();
    void wireCursorReadout();
    void wireGraphPanel();
    void makeSnapshotReadout();
    // The link status Label19(12) and Label19(15), made with the menu bar's controls; the legs
    // Borg read-out panels, made with the page switch's; the cursor read-out's labels, made with
    // the window cut's.
    void makeLinkStatusLabels();
    void makeLegsBorgPanels();
    void makeReadoutLabels();
    // The rest marking's and the walk stop's frames and buttons, made with the menu bar's
    // controls, and their wiring, made with the download name's.
    void makeMarkerControls();
    // The Borg caption strips "Borg値" beside the graphs, made with the page switch's controls;
    // the time-axis captions under the graphs and the graphs' scale width, made with the live
    // graph's.
    void makeBorgCaptions();
    void makeTimeAxisCaptions();
    void connectRestControls();

    // The scales of the trend graphs: the standard lines over a redrawn graph, the automatic
    // scale and its limits.
    void Standard_Line();
    void Auto_Graph();
    void Auto_Seigen();
    // The whole-span view, a past test drawn over the shown one with its markers, the copy of
    // the graphs into the comparison panel and the print fonts of the evaluation charts.
    void All_Spn_6mw_Show();
    void WT_Make_Graph2();
    void Compare_Auto_GF2();
    void Compare_Break_Show();
    void GF_Dsp_Copy();
    void Font_Henkan();

    // The graph panel's scale button SSCommand6(0) and its sample-list button SSPanel6(3),
    // which the frame keeps with the patient header's panels of its array.
    void Scale_Toggle();
    void Sample_List_Toggle();

    // The view button of the walk-test graph: the whole recording or the walk-test window.
    void Span_Switch();

    // Walk-test graph creation from a recording: how the walk start was picked (1 on the graph
    // or in the walk-start list, 0 from an RT-capture log), and the point of a graph click as
    // the graph's mouse-down or the panel's "*" button hands it over.
    int Pick_By_Hand = 0;
    double MUS_Down_X = 0;
    QString MUS_Down_Time_Text;
    QString MUS_Down_Phase_Text;
    int MUS_Down_Cut_Flag = 0;

    // A click on either trend graph, by the marking mode that is armed.
    void MUS_Down_GF_sakusei();
    // The walk-test window cut around the picked walk start, and its closing steps.
    void WT_6mw_Graph();
    // A walk start the operator picked moves the walk's known clock with it.
    void Picked_Walk_Clock();
    // Rest ranges: a point of the editor, and the ranges of the shown test after a rebuild.
    void Break_Haba_Set();
    void Break_Data_Get();
    // Each marked recording of a download saved as a test of its own, and the duration of the
    // current recording.
    void Each_Save();
    void Time_Calculation();
    // The parameters taken over on the next tab switch.
    void Para_Reset();

    // Walk-test graph creation: 1 after a re-creation was confirmed (the next begin of a pick
    // then skips the RT-capture question). The creation button, whose caption carries the
    // state; the four source options of the walk start, and a press on either trend graph.
    int Remake_Confirmed = 0;
    platform::SSCommand* SSCommand11 = nullptr;
    platform::ControlArray<platform::OptionButton> Option1;
    void SSCommand11_Click();
    void Option1_Click(int Index);
    void Graph_Mouse_Down(double x);
    // A row of the walk-start list taken as the walk start.
    void List4_DblClick();

    // Reading the trend graphs: the read-out under the cursor at plot position x (graph 1 SpO2,
    // 2 pulse rate), the graphs' mouse moves, and the cursor's step buttons and keys.
    void Cursor_Readout(int graph, double x);
    void VSDraw1_MouseMove(int Button, int Shift, double X, double Y);
    void VSDraw2_MouseMove(int Button, int Shift, double X, double Y);
    void Command12_Click(int Index);
    void Timer32_Timer(int Index);

    // The cursor step buttons "<<", "*" and ">>", the held step buttons, the arrow keys and Enter
    // on the graph page, and the action at the cursor.
    platform::ControlArray<platform::CommandButton> Command12;
    // The held step buttons "←" and "→", made with the graphs.
    platform::ControlArray<platform::SSPanel> SSPanel9;
    void makeStepPanels();
    void SSPanel9_MouseDown(int Index);
    void SSPanel9_MouseUp();
    void SSPanel9_MouseMove(int Index);
    void SSPanel9_MouseLeave(int Index);
    void Step_Buttons_Rest();
    void Cursor_Keys(int KeyCode);
    // The cursor step's repeat timers, made among the live sound's controls, its step width (0
    // until the first reset of a step button) and the held step button's index; the live panel's
    // handlers answer the timers.
    platform::ControlArray<platform::Timer> Timer32;
    int Step_Width = 0;
    int Step_Button = 0;
    void makeCursorStepTimers();

    // The axis-limit spinners beside the trend graphs (SpO2 top and bottom, PR top and bottom),
    // made where the frame's sequence reaches them, and the walk-start list the graph creation
    // fills, made among the graph page's strips.
    platform::ControlArray<platform::CSSpin> CSSpin3;
    platform::ListBox* List4 = nullptr;
    void makeScalesAndListsControls();
    // The sample list under the graphs, made with the menu bar's controls.
    platform::ListBox* List2 = nullptr;
    void makeSampleList();
    void makeWalkStartList();
    // The spinners' presses, and the rows of the sample list and the walk-start list put under
    // the graph cursor.
    void CSSpin3_SpinUp(int Index);
    void CSSpin3_SpinDown(int Index);
    void List2_Click();
    void List4_Click();
    void List2_KeyDown(int KeyCode);
    void List4_KeyDown(int KeyCode);

    // The cursor read-out of the graphs, Label19(0) to Label19(14) beside the link status
    // Label19(12): measurement time, SpO2, pulse rate and chest Borg value in SSPanel13, the leg
    // Borg value Label19(11) in SSPanel14; hidden until the read-out shows them. The panels show
    // only while some minute holds a legs value.
    platform::ControlArray<platform::Label> Label19;
    platform::SSPanel* SSPanel13 = nullptr;
    platform::SSPanel* SSPanel14 = nullptr;
    void Legs_Borg_Panels_Show();
    // The Borg caption strips; the time-axis captions under the graphs and the graphs' scale
    // width, which the live graph, the graph copies and the past-test graph take too.
    platform::ControlArray<platform::Label> Label35;
    platform::ControlArray<platform::Label> Label3;
    platform::Label* Label20 = nullptr;
    // The captioned frames that tell the rest marking's buttons from the walk stop's; the rest
    // editor "作 成" and the reset of the ranges, the walk stop's "作 成", the step buttons "－"
    // and "＋" and the walk-stop reset "リセット".
    platform::Frame* restMarkerFrame = nullptr;
    platform::Frame* walkStopMarkerFrame = nullptr;
    platform::SSCommand* SSCommand4 = nullptr;
    platform::SSCommand* SSCommand7 = nullptr;
    platform::SSCommand* SSCommand9 = nullptr;
    platform::ControlArray<platform::SSCommand> SSCommand5;
    void SSCommand4_Click();
    void SSCommand7_Click();
    void SSCommand9_Click();
    void SSCommand5_Click(int Index);
    // The graphs' cursor lines in VSDraw1..3, the scale captions the read-out recolours, the
    // alarm strip's pop-up inside VSDraw1 and the box that takes the focus while the mouse
    // reads the graphs.
    platform::ControlArray<platform::Line> Line6;
    platform::ControlArray<platform::Label> Label6;
    platform::Label* Label8 = nullptr;
    platform::TextBox* Text13 = nullptr;
    void VSDraw3_MouseMove(int Button, int Shift, double X, double Y);

    // The graph panel that holds the trend graphs and the alarm strip; the pointer crossing it
    // between the graphs rests the step buttons. The sample-list button's hover looks.
    platform::SSPanel* SSPanel1 = nullptr;
    void SSPanel1_MouseMove();
    void Sample_List_Button_Enter();
    void Sample_List_Button_Leave();

    // The cursor read-out over the copied graphs: the cursor lines through the three copies.
    platform::ControlArray<platform::Line> Line13;
    void Picture1_MouseMove(int Index, int Button, int Shift, double X, double Y);

    // The graph page drawn and emptied: both trend graphs with the alarm and caption strips, the
    // markers of the shown test and the pass's marker lines, the walk-test view's Borg overlay,
    // a freshly loaded recording in the standard scale (false when it is refused), the time-axis
    // captions, the sample list's rows, the end of the graph-creation mode and the emptied panel.
    void Trend_Graph_Draw();
    void Trend_Marker_Draw();
    void drawTrendMarkers(const MarkerPassResult& pass);
    void Borg_Graph_Draw();
    // Draws the marks of every slot of `layout` that lies inside the recording; empty boxes of
    // the slots drawn are set to "0". The Borg curves are lengthened to the protocol first.
    void drawBorgOverlay(const analysis::BorgLayout& layout, const BorgOverlayStyle& style);
    bool Data_File_Show();
    void Time_Axis_Labels();
    void Sample_List_Show();
    // Closes the sample list when it is open; Hide closes it and leaves the live-test controls
    // as they are.
    void Sample_List_Close();
    void Sample_List_Hide();
    void Graph_Make_Reset();
    void Graph_Panel_Clear();

private:
    void spanViewReset();
    void scaleReset();
    void Rest_Editor_Start();
    void Rest_Editor_Finish();
    void Rest_Ranges_Redraw();
    void Rest_Step_Buttons(std::optional<bool> back, std::optional<bool> forward);
    void Rest_Step(bool forward);
    void Walk_Stop_Marking_Start();
    void Walk_Stop_Marking_End();
    void Walk_Stop_Reset();
    void Marker_Graphs_Tint(std::uint32_t colour);

    void Span_To_Whole();
    void Span_To_Walk();
    bool m_Span_Walk_Kept = false;
    int m_Span_Walk_First = 0;
    int m_Span_Walk_Samples = 0;
    int m_Span_Walk_Shortfall = 0;

    bool Rest_Point_First(int pos);
    bool Rest_Point_Second(int pos);

    void graphCreateBegin();
    void graphCreateCancel();
    void graphCreateRemake();

    void Cursor_Step(int Index);
    void Cursor_Action();
    void Cursor_Action_Walk_Stop();
    void Cursor_Action_Reload();
    void Cursor_Action_Rest_Point();
    void RT_Data_Reset();

    void axisSpinPress(int Index, bool up);
    void listRowToCursor(const QString& row, int shortfall);
    void listRowKey(const QString& row, int shortfall, int KeyCode);
    void wireGraphKind();

    GraphFrame& f;
    // The values the trend curves read, kept between drawings.
    platform::KeptTraceValues m_Trend_Values;
};

}  // namespace graphs
