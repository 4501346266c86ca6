#include "mainwindow/Form2GraphFrame.h"

#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/Module2_GraphPanel.h"
#include "live/RtImportPanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/Module1_TestLoad.h"
#include "mainwindow/ShownAnalysis.h"
#include "mainwindow/TestOpening.h"

namespace mainwindow {

Form2GraphFrame::Form2GraphFrame(Form2& form)
    : f(form), m_compare(form), m_live(form), m_testData(form) {}

platform::Form& Form2GraphFrame::window() {
    return f;
}

graphs::ComparePanelView& Form2GraphFrame::compare() {
    return m_compare;
}

graphs::LivePageView& Form2GraphFrame::live() {
    return m_live;
}

graphs::TestDataFields& Form2GraphFrame::testData() {
    return m_testData;
}

platform::Frame* Form2GraphFrame::Frame4() {
    return f.Frame4;
}

platform::Frame* Form2GraphFrame::Frame15() {
    return f.Frame15;
}

platform::Frame* Form2GraphFrame::Frame27() {
    return f.Frame27;
}

platform::SSFrame* Form2GraphFrame::SSFrame2() {
    return f.SSFrame2;
}

platform::SSFrame* Form2GraphFrame::SSFrame4() {
    return f.SSFrame4;
}

platform::SSTab* Form2GraphFrame::SSTab1() {
    return f.SSTab1;
}

platform::SSTab* Form2GraphFrame::SSTab2() {
    return f.evaluation().SSTab2;
}

platform::ControlArray<platform::Frame>& Form2GraphFrame::Frame23() {
    return f.Frame23;
}

platform::ControlArray<platform::Label>& Form2GraphFrame::Label11() {
    return f.Label11;
}

platform::ControlArray<platform::Label>& Form2GraphFrame::Label17() {
    return f.Label17;
}

platform::ControlArray<platform::Label>& Form2GraphFrame::Label23() {
    return f.Label23;
}

platform::ControlArray<platform::Label>& Form2GraphFrame::Label28() {
    return f.Label28;
}

platform::ControlArray<platform::Label>& Form2GraphFrame::Label29() {
    return f.Label29;
}

platform::ControlArray<platform::Label>& Form2GraphFrame::Label42() {
    return f.Label42;
}

platform::ControlArray<platform::Label>& Form2GraphFrame::Label46() {
    return f.Label46;
}

platform::ControlArray<platform::Label>& Form2GraphFrame::Label50() {
    return f.Label50;
}

platform::ControlArray<platform::Label>& Form2GraphFrame::Label65() {
    return f.Label65;
}

platform::ControlArray<platform::PictureBox>& Form2GraphFrame::Picture1() {
    return f.Picture1;
}

platform::ControlArray<platform::PictureBox>& Form2GraphFrame::Picture2() {
    return f.Picture2;
}

platform::ControlArray<platform::SSCommand>& Form2GraphFrame::SSCommand6() {
    return f.SSCommand6;
}

platform::ControlArray<platform::SSPanel>& Form2GraphFrame::SSPanel6() {
    return f.SSPanel6;
}

platform::ControlArray<platform::VSDraw>& Form2GraphFrame::VSDraw7() {
    return f.VSDraw7;
}

QString& Form2GraphFrame::Tab_Item_Code() {
    return f.Tab_Item_Code;
}

const QString& Form2GraphFrame::Opened_Pre_Rest_Minutes() const {
    return f.opening().Opened_Pre_Rest_Minutes;
}

const QString& Form2GraphFrame::Opened_Walk_Minutes() const {
    return f.opening().Opened_Walk_Minutes;
}

const QString& Form2GraphFrame::Opened_Post_Rest_Minutes() const {
    return f.opening().Opened_Post_Rest_Minutes;
}

void Form2GraphFrame::SSCommand6_Click(int Index) {
    f.SSCommand6_Click(Index);
}

void Form2GraphFrame::Test_File_Load() {
    Module1::Test_File_Load();
}

void Form2GraphFrame::Shown_Test_Reload() {
    Module1::Shown_Test_Reload();
}

void Form2GraphFrame::kensa_File_Show() {
    Module1::kensa_File_Show();
}

platform::VSFlexGrid* Form2GraphFrame::vsFlexGrid2() {
    return f.history().vsFlexGrid2;
}

void Form2GraphFrame::WT_Make_RT_Graph() {
    f.rtImport().WT_Make_RT_Graph();
}

void Form2GraphFrame::Tab_Koumoku_On_Off() {
    f.Tab_Koumoku_On_Off();
}

void Form2GraphFrame::Walk_Window_Rebuild() {
    f.shownAnalysis().Walk_Window_Rebuild();
}

void Form2GraphFrame::lockCutControls(bool locked) {
    f.shownAnalysis().lockCutControls(locked);
}

}  // namespace mainwindow

// The graph panel's procedures as other subsystems call them by their module's name: they reach
// the panel through the main window, so they stand with the window's adapter.

void Module1::Borg_Graph_Draw() {
    Forms::Form2().graph().Borg_Graph_Draw();
}

bool Module1::Data_File_Show() {
    return Forms::Form2().graph().Data_File_Show();
}

void Module1::Graph_Make_Reset() {
    Forms::Form2().graph().Graph_Make_Reset();
}

void Module2::Graph_Panel_Clear() {
    Forms::Form2().graph().Graph_Panel_Clear();
}

void Module1::Sample_List_Show() {
    Forms::Form2().graph().Sample_List_Show();
}

void Module1::Time_Axis_Labels() {
    Forms::Form2().graph().Time_Axis_Labels();
}

void Module1::Trend_Graph_Draw() {
    Forms::Form2().graph().Trend_Graph_Draw();
}

void Module1::Trend_Marker_Draw() {
    Forms::Form2().graph().Trend_Marker_Draw();
}
