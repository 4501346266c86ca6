#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "common/MainWindowSettings.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"
#include "store/TestSave.h"

PEDION_DECLARE_FORM(Form2)

namespace analysis {
struct EngineInput;
struct LabelWrite;
struct PublishInput;
}  // namespace analysis
namespace graphs {
class EvaluationPages;
class GraphPanel;
}  // namespace graphs
namespace device {
class LiveReception;
}
namespace live {
class LivePanel;
class RtImportPanel;
}  // namespace live

namespace mainwindow {
class ComparePanel;
class HistoryPage;
class TestDataPage;
}  // namespace mainwindow

// The main window: walk-test graphs, test data, evaluation and the history list.
class Form2 : public platform::Form, public common::MainWindowSettings {
    Q_OBJECT
    friend class graphs::EvaluationPages;
    friend class graphs::GraphPanel;

public:
    Form2();
    ~Form2() override;

    // What the parameter loader shows here and what it and the saver read here.
    void showItemFrameCaption(int frame, const QString& caption) override;
    void showAlarmLineCaption(int line, const QString& caption) override;
    QString historyFolderMarker() const override;
    void showSelectedFolder(const QString& path, const QString& folder) override;
    QString selectedFolderCaption() const override;
    void showRestReferenceCaption(const QString& caption) override;
    QString shownTestKindCaption() const override;
    bool livePanelVisible() const override;
    QString shownIntervalCaption() const override;
    QString lapLengthCaption() const override;
    void showLapLengthCaption(const QString& caption) override;
    void showStdLapTimeCaption(const QString& caption) override;
    void showStdDistanceCaption(const QString& caption) override;
    void showStdSpeedKmhCaption(const QString& caption) override;
    void showStdSpeedMminCaption(const QString& caption) override;
    void showLapPagesCaption(const QString& caption) override;
    void showPhaseFrameCaption(const QString& caption) override;
    void showPhaseLabels(const QString& preRest, const QString& walk,
                         const QString& postRest) override;
    void showWalkStartCaption(const QString& caption) override;
    void showRunModeCaption(const QString& caption) override;
    void hideReferenceDistance(const QString& frameCaption) override;
    void showReferenceDistance() override;
    platform::ComboBox* pickListCombo(int column) override;

    device::LiveReception& reception() { return *m_Reception; }
    // The live walk test.
    live::LivePanel& live() { return *m_Live; }
    // The past-test comparison panel of the comparison page.
    mainwindow::ComparePanel& compare() { return *m_Compare; }
    // The history page of stored tests.
    mainwindow::HistoryPage& history() { return *m_History; }
    // The test-data page's entry fields.
    mainwindow::TestDataPage& testData() { return *m_TestData; }
    // The evaluation pages of the test-data page.
    graphs::EvaluationPages& evaluation() { return *m_Evaluation; }
    // The trend-graph panel of the graph page.
    graphs::GraphPanel& graph() { return *m_Graph; }

    // The frame the launcher drives: menu bar, main tabs, the live-measurement frame and panel,
    // pop-up frames, the graphs and the elastic resizer.
    platform::ControlArray<platform::SSPanel> SSPanel10;
    platform::SSTab* SSTab1 = nullptr;
    // The seven evaluation pages exist from the start: controls go on them as they are made.
    platform::SSTab* SSTab2 = nullptr;
    platform::SSTab* SSTab4 = nullptr;
    platform::VSDraw* VSDraw1 = nullptr;
    platform::VSDraw* VSDraw2 = nullptr;
    platform::SSTab* SSTab3 = nullptr;
    platform::ControlArray<platform::SSPanel> SSPanel9;
    platform::ControlArray<platform::SSCommand> SSCommand6;
    platform::ControlArray<platform::Frame> Frame23;
    platform::ControlArray<platform::Label> Label50;
    platform::ControlArray<platform::Label> Label42;
    platform::ControlArray<platform::Frame> Frame9;
    // The menu items: "その他項目" on the window, the others in the menu frames Frame9(4..6).
    platform::ControlArray<platform::SSPanel> SSPanel2;
    platform::ControlArray<platform::Label> Label23;
    platform::ControlArray<platform::Label> Label65;
    platform::SSPanel* SSPanel4 = nullptr;
    platform::ControlArray<platform::TextBox> Text2;
    platform::Frame* Frame4 = nullptr;
    platform::ControlArray<platform::Label> Label4;
    platform::Frame* Frame27 = nullptr;
    platform::ControlArray<platform::Label> Label17;
    // One-shots that open the download window (Timer5) and the report dialog (Timer30).
    platform::Timer* Timer5 = nullptr;
    platform::Timer* Timer30 = nullptr;
    platform::ElasticLight* vsElasticLight1 = nullptr;

    void SSTab1_Click(int PreviousTab);
    void SSTab3_Click(int PreviousTab);
    void Timer5_Timer();
    void Timer30_Timer();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void Form_Resize() override;
    void Form_Activate() override;

private:
    std::unique_ptr<device::LiveReception> m_Reception;
    std::unique_ptr<live::LivePanel> m_Live;
    std::unique_ptr<mainwindow::HistoryPage> m_History;
    std::unique_ptr<mainwindow::TestDataPage> m_TestData;

    void makeStoreHandlersControls();
    void makeEntryFieldsControls();
    void makeTabHandlersControls();
    void makeMenuBarControls();
    void makeLiveSampleControls();
    void makeTabSwitchControls();
    void makeItemFieldsControls();
    void makeSubTabsControls();
    void makePatientFieldsControls();
    void makeLiveControlControls();
    void makeLiveGraphControls();
    void makeLiveSoundControls();
    void makeResultCellsControls();
    void makeRecoveryPanelControls();
    void makeSnapshotPanelControls();
    void makePrintJobControls();
    void makeDownloadNameLabelControls();
    void makeLapPageControls();
    void layoutFrame();
    void layoutHeader();

public:
    // Captions the parameter loader sets: limit levels, free-item frames, rest reference, lap
    // length, standard values by sex, the selected folder and the history-list title it reads.
    platform::ControlArray<platform::SSPanel> SSPanel5;
    platform::ControlArray<platform::Frame> Frame24;
    platform::ControlArray<platform::Label> Label18;
    platform::ControlArray<platform::Label> Label25;
    platform::ControlArray<platform::Label> Label33;
    platform::ControlArray<platform::Label> Label46;
    platform::Label* Label55 = nullptr;
    platform::ControlArray<platform::Label> Label59;
    platform::ControlArray<platform::Label> Label76;

    // Captions, combos and frames the last stretches of the parameter loader set: the lap-page
    // titles, the phase captions, the walking-distance frame with the reference labels, and the
    // staff and diagnosis combos of the test data.
    platform::ControlArray<platform::SSPanel> SSPanel15;
    platform::ControlArray<platform::Label> Label15;
    platform::ControlArray<platform::Frame> Frame46;
    platform::ControlArray<platform::Label> Label40;
    platform::ComboBox* Combo1 = nullptr;
    platform::ComboBox* Combo4 = nullptr;
    platform::ComboBox* Combo10 = nullptr;
    platform::ComboBox* Combo15 = nullptr;

public:
    // The stored tests: the frames of the history page and the live frame, the test-data fields
    // the save writes into a record, the date and start-time change, the save buttons and the
    // captions the test loader restores.
    platform::ControlArray<platform::Frame> Frame1;
    platform::ControlArray<platform::Frame> Frame3;
    platform::ControlArray<platform::Label> Label24;
    platform::ComboBox* Combo3 = nullptr;
    platform::ComboBox* Combo2 = nullptr;
    platform::CommandButton* Command6 = nullptr;
    platform::ControlArray<platform::CommandButton> Command4;
    platform::SSCommand* SSCommand11 = nullptr;
    platform::ControlArray<platform::OptionButton> Option1;
    platform::Label* Label1 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* Label9 = nullptr;
    platform::Label* Label10 = nullptr;
    platform::Label* Label14 = nullptr;
    platform::Label* Label27 = nullptr;
    // The patient header: 0 birth date, 1 name, 2 ID, 3 doctor, 7 height, 8 weight, 9 sex,
    // 10 age, 11 measuring time, 12 department, 15 physiotherapist.
    platform::ControlArray<platform::Label> Label11;
    platform::ControlArray<platform::Label> Label38;
    platform::TextBox* Text8 = nullptr;
    platform::ControlArray<platform::TextBox> Text9;
    platform::ControlArray<platform::TextBox> Text11;
    platform::ControlArray<platform::TextBox> Text12;
    platform::ControlArray<platform::TextBox> Text3;
    platform::ControlArray<platform::ComboBox> Combo11;
    platform::ControlArray<platform::ComboBox> Combo12;
    platform::ControlArray<platform::ComboBox> Combo13;

    void Command6_Click();
    void Combo2_GotFocus();
    void Combo2_Click();
    void Combo2_KeyDown(int& KeyCode, int Shift);
    void Combo2_KeyPress(int& KeyAscii);
    void Combo2_LostFocus();
    void Combo3_GotFocus();
    void Combo3_Click();
    void Combo3_KeyDown(int& KeyCode, int Shift);
    void Combo3_KeyPress(int& KeyAscii);
    void Combo3_LostFocus();
    void Combo_DropDown(platform::ComboBox* field);
    bool Shown_Test_Write(const store::ShownTestSave& save);
    void Shown_Test_Refresh(const QString& baseName);

private:
    // Connects the handlers above; runs as the last member is made, after every control.
    void connectStoreHandlers();

public:
    // The per-minute Borg tables and the support window with its captions.
    platform::ControlArray<platform::TextBox> Text10;
    platform::ControlArray<platform::TextBox> Text14;
    platform::ControlArray<platform::Frame> Frame49;
    platform::ControlArray<platform::Label> Label22;
    // The support window's table switch, close and skip, which the deferred clicks and the graph
    // panel's buttons press.
    void SSPanel12_Click();
    void Borg_Window_Close();
    void Borg_Skip();

public:
    // The main tabs, the page switch of SSTab1 and the unsaved-change check of the test data:
    // the sex, era and oxygen options the check puts back, and the one-shot skip of the switch.
    platform::ControlArray<platform::SSOption> SSOption2;
    platform::ControlArray<platform::SSOption> SSOption1;
    platform::ControlArray<platform::OptionButton> Option7;
    int Tab1_Click_Skip = 0;

    void SSPanel10_Click(int Index);
    void SSPanel10_MouseEnter(int Index);
    void SSPanel10_MouseLeave(int Index);
    void Check_Set();
    // Puts the saved texts and options back into the test data after a change was not to be
    // saved; false when a lung or smoking value is no 16-bit number.
    bool Test_Data_Put_Back();

private:
    void Message_Boxes_Unload();
    void connectTabHandlers();

public:
    // Menu bar, panel toggles, hover looks and help icon: the page frames, the live controls the
    // menu's stop-and-reset puts back, the fold buttons of the test-data page, the buttons that
    // frames restore on a mouse move, and the help icon.
    platform::SSFrame* SSFrame4 = nullptr;
    platform::SSFrame* SSFrame1 = nullptr;
    platform::SSFrame* SSFrame2 = nullptr;
    platform::TextBox* Text4 = nullptr;
    platform::ListBox* List2 = nullptr;
    platform::ControlArray<platform::SSPanel> SSPanel6;
    platform::Frame* Frame15 = nullptr;
    platform::ControlArray<platform::Label> Label34;
    platform::ControlArray<platform::Label> Label41;
    platform::VSDraw* VSDraw3 = nullptr;
    platform::ControlArray<platform::Label> Label19;
    // The captioned frames that tell the rest marking's buttons from the walk stop's.
    platform::Frame* restMarkerFrame = nullptr;
    platform::Frame* walkStopMarkerFrame = nullptr;
    platform::SSCommand* SSCommand4 = nullptr;
    platform::SSCommand* SSCommand7 = nullptr;
    platform::SSCommand* SSCommand9 = nullptr;
    platform::ControlArray<platform::SSCommand> SSCommand5;
    platform::ControlArray<platform::SSCommand> SSCommand3;
    platform::ControlArray<platform::CommandButton> Command10;
    platform::SSPanel* SSPanel12 = nullptr;
    platform::ControlArray<platform::Frame> Frame19;
    platform::ControlArray<platform::Frame> Frame48;
    platform::CommandButton* Command11 = nullptr;
    platform::CommandButton* Command1 = nullptr;
    platform::CommandButton* Command5 = nullptr;
    platform::CommandButton* Command14 = nullptr;
    platform::Image* Image1 = nullptr;
    QString Tab_Item_Code;

    void SSPanel2_Click(int Index);
    void SSPanel2_Press(int Index);
    bool Page_Leave_Check(int page);
    void SSPanel2_MouseEnter(int Index);
    void SSPanel2_MouseLeave(int Index);
    void Command11_Click();
    void Command14_Click();
    void Command5_Click();
    void Command4_Click(int Index);
    void Image1_Click();

protected:
    // The bare window: the help icon takes back its border.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    platform::ControlArray<platform::SSPanel> makeMenuItems();
    void layoutMenuBar();
    void layoutPanelToggles();
    void connectHoverLooks();
    void connectPanelToggles();
    void Menu_Frames_Hide();
    void Menu_Open_Close(platform::Frame& menu);
    void Menu_Close_Steps(int Index);
    void Menu_Parameters();
    void Menu_Download();
    void Menu_Report();
    bool Menu_Patient_Change();
    bool Menu_Main_Menu(int Index);
    void Live_Stop_Reset();
    void Monitoring_Panel_Show();
    void Page_Frames_MouseMove();
    void Button_MouseMove(platform::CommandButton& button);
    void Frame1_MouseMove();
    void Frame10_MouseMove();
    void Frame16_MouseMove();
    void Frame23_MouseMove();
    void Frame4_MouseMove();
    void SSTab4_MouseMove();
    void Image1_MouseMove();
    void connectMenuBar();

public:
    // The page switch of SSTab1 and the graph buttons it presses: the strips and caption of the
    // graph page, the comment frames of the evaluation pages, the legs Borg read-outs and the
    // test-data panel.
    platform::ControlArray<platform::Label> Label35;
    platform::ControlArray<platform::VSDraw> VSDraw7;
    platform::ControlArray<platform::Frame> Frame8;
    platform::SSPanel* SSPanel13 = nullptr;
    platform::SSPanel* SSPanel14 = nullptr;
    // The test-data panel of page 0.
    platform::SSPanel* SSPanel7 = nullptr;

    void SSCommand4_Click();
    void SSCommand6_Click(int Index);
    void SSCommand7_Click();
    void SSCommand11_Click();

private:
    platform::ControlArray<platform::Frame> makeCommentFrames();
    void Legs_Borg_Panels_Show();
    void connectTabSwitch();

public:
    // The evaluation pages' comment buttons.
    platform::ControlArray<platform::CommandButton> Command17;
    // A box or frame moves into the container it belongs to, keeping whether it is shown.
    static void moveInto(QWidget& control, QWidget* container);

public:
    // Sub-tab switches: the lap-time tabs and the live Borg label the support window's hover
    // reads.
    platform::SSTab* SSTab5 = nullptr;
    platform::ControlArray<platform::Label> Label70;

    void SSTab3_LostFocus();

private:
    void Recovery_Edit_Cancel();
    void layoutSubTabs();
    void connectSubTabs();

public:
    // The patient information's BMI label.
    platform::Label* Label58 = nullptr;

public:
    // Loading, activation, resizing and the main tabs: the evaluation frames the loading
    // disables, and the code that decides which main tabs and result pages are open.
    platform::ControlArray<platform::Frame> Frame45;

    void Tab_Koumoku_On_Off();
    // The open test's record read into Test_Record, its analysis state and the lap-length, phase
    // and axis captions restored; see Module1::Test_File_Load.
    void Test_File_Load();
    // The same from the test in memory over the window shown; see Module1::Shown_Test_Reload.
    void Shown_Test_Reload();
    // The history grid's height with the file-operation frame open under it, or without.
    void History_Grid_Fit(bool fileOperations);
    // The frame's shared controls back to empty before another test, recording, measurement or
    // patient is shown: the analysis screen (its displays, with the comparison's and the test
    // data's resets) or its displays only, the patient header (with the history page's reset)
    // and the result cells; see Module1::Analysis_Screen_Reset, Patient_Header_Reset and
    // Result_Labels_Clear.
    void Analysis_Screen_Reset();
    void Analysis_Displays_Reset();
    // The screen reset's emptying of the Borg tables. An opening holds it while it reads a test,
    // so that each box is written once with the test's value; releasing the hold empties the
    // boxes the opening did not write. The hold is released before anything can show or read
    // the boxes: the opening's end, its questions and notices.
    void Borg_Tables_Clear();
    void Borg_Tables_Hold();
    void Borg_Tables_Release();
    void Patient_Header_Reset();
    void Result_Labels_Clear();
    // Every page's reset, with the analysis screen and the patient header they sit beside, for
    // an operation that leaves no test shown.
    void Pages_Reset();

private:
    platform::ControlArray<platform::Frame> makeEvaluationFrames();
    void Load_Steps();
    void Load_Failed(int code);
    void Evaluation_Captions_Set();
    void Borg_Scale_Row_Layout();
    void Borg_Table_For_Protocol();
    void Current_Page_Reselect();
    void layoutPages();
    void layoutGraphPage();
    void layoutHistoryPage();
    void layoutBorgScaleRow();
    void layoutDateFrame();
    void layoutUnbuiltPages();

public:
    // The live walk test's controls and state that other pages, windows and the loading use
    // too; the live panel owns the rest.
    // The live graph's time-axis captions under the graphs and the graphs' scale width, which
    // the graph copies and the past-test graph take too.
    platform::ControlArray<platform::Label> Label3;
    platform::Label* Label20 = nullptr;
    // The live sample step's value display, which the result cells and reports read.
    platform::ControlArray<platform::Label> Label30;

public:
    // The walk-test results: the result table on the walk-data page (its cells join Label17,
    // whose other elements sit in the live frame), the recovery-edit panel's labels, and the
    // header lines of the recording panel.
    platform::SSPanel* SSPanel8 = nullptr;

    void Blu_6mw_Analysis();
    // The shown test's pass over its input, the recovery against an edited rest reference, and the
    // window's extremes with the time and header lines (analysis/Module1_*.cpp).
    void publishShownAnalysis(const analysis::EngineInput& in);
    void Baseline_Select();
    void showExtremesAndTimes();
    // The main window's fields every pass publishes beside its results.
    void readMainWindowFields(analysis::PublishInput& in);
    // Carries the publishing out on the main window and the launcher; a write that fails is
    // passed over. A Recompute step is handed to `recompute` with its quantity and index.
    void applyLabelWrites(const std::vector<analysis::LabelWrite>& writes,
                          const std::function<void(int quantity, qint64 index)>& recompute);
    // Opens the per-minute Borg boxes of both kinds that are open, greys the others.
    void enableBorgBoxes(const std::array<bool, 75>& open);

private:
    void makeResultCells();

public:
    // The walk-window cut: the selected-range read-out it hides, and the rebuild of the window
    // on the same series that the walk-stop handlers run.
    void Walk_Window_Rebuild();
    // The cut around g_Walk_Start_Time, its closing steps, and the graph buttons that wait while a
    // cut is under way (analysis/Module1_WalkWindow*.cpp).
    void Walk_Window_Make();
    void Walk_Window_Borg_Marks();
    void Walk_Window_Close(int bandRestStart, bool keepBorgBoxes);
    void lockCutControls(bool locked);

private:
    void makeWindowCutControls();

public:
    // The cursor read-out of the graphs, Label19(0) to Label19(14) beside the link status
    // Label19(12): measurement time, SpO2, pulse rate and chest Borg value in SSPanel13, the leg
    // Borg value Label19(11) in SSPanel14; hidden until the read-out shows them.

private:
    void makeReadoutLabels();

public:
    // The result table's row and column headings.
    platform::ControlArray<platform::Label> ResultHeading;

private:
    void layoutResultTable();

public:
    // The comparison panel's copy of the trend graphs beside the past-test list: the strip and
    // both graphs, their value and Borg caption strips, the time-axis captions and the walk-start
    // caption; and the axis strips of the minute and test-number evaluation charts.
    platform::ControlArray<platform::PictureBox> Picture1;
    platform::ControlArray<platform::PictureBox> Picture2;
    platform::ControlArray<platform::Label> Label28;
    platform::ControlArray<platform::Label> Label29;

public:
    // The print job: a one-shot the report selection window arms after its Preview or Print.
    platform::Timer* Timer4 = nullptr;

    void Timer4_Timer();

private:
    void connectPrintJob();

public:
    // The common file dialog the exports of the main window's reports share.
    platform::FileDialog* CommonDialog1 = nullptr;

public:
    // The opened download recording's name, Label59(8), kept beside the selected-file caption.

private:
    void makeDownloadNameLabel();

public:
    // Rest ranges and the walk stop: the reset of the ranges, the step buttons "－" and "＋" and
    // the walk-stop reset "リセット".
    void SSCommand9_Click();
    void SSCommand5_Click(int Index);

private:
    void Rest_Editor_Start();
    void Rest_Editor_Finish();
    void Rest_Ranges_Redraw();
    void Rest_Step_Buttons(std::optional<bool> back, std::optional<bool> forward);
    void Rest_Step(bool forward);
    void Walk_Stop_Marking_Start();
    void Walk_Stop_Marking_End();
    void Walk_Stop_Reset();
    void Marker_Graphs_Tint(std::uint32_t colour);
    void connectRestControls();

public:
    // Walk-test graph creation: the phase minutes of the test last opened from the history
    // list, which a pick compares with the settings.
    QString Opened_Pre_Rest_Minutes;
    QString Opened_Walk_Minutes;
    QString Opened_Post_Rest_Minutes;

public:
    // Closes the sample list when it is open; Hide closes it and leaves the live-test controls
    // as they are.
    void Sample_List_Close();
    void Sample_List_Hide();

public:
    // Opening a test from the history list and the past-test comparison; each routine is called
    // from several files.
    void vsFlexGrid2_Row_Open();
    void Row_Open_Restore();
    int Row_Open_Take_Over();

public:
    // The axis captions the evaluation pages' buttons write: the recovery time (Label72), the
    // reference distance (Label73), the correlation graph's distance and time and the target
    // page's SpO2 and PR axes (Label74).
    platform::ControlArray<platform::Label> Label72;
    platform::ControlArray<platform::Label> Label73;
    platform::ControlArray<platform::Label> Label74;

public:
    // The end of an opening from the history list, and a shown pre-registered or RT-capture
    // patient taking over a stored test's data: the protocol's window in samples, 1 while the
    // shown patient holds data taken from a stored test, and the imported patient's name.
    int Protocol_Samples = 0;
    int Data_Taken_In = 0;
    QString Import_Patient_Name;

private:
    // 1 when some leg box of the opened test holds a value other than 0.
    bool m_Open_Leg_Values = false;
    bool m_Borg_Tables_Held = false;
    // The first box whose emptying the hold still owes; kBorgBoxes when none.
    static constexpr int kBorgBoxes = 75;
    int m_Borg_Clear_From = kBorgBoxes;
    void Open_Borg_Restore();
    void Open_Borg_Tables();
    void Open_Graph_State();
    void Open_Show_Data();
    bool Open_Summary();
    void Open_Saved_Graph_Items();
    bool Open_Walk_Window();
    void Open_Pages(bool savedGraph);
    void Open_Plain_Path();
    void Open_Final_Page();
    void Open_Page_Mark(int chosen);
    int Take_Over_Ask();
    void Take_Over_Data();
    void addOpenRestoreControls();

public:
    // What every recording opened offers, whatever the test shown before locked: the walk
    // graph's source, scale and cursor-step controls and the header's spins. An opened
    // recording is no live test.
    void Opened_Recording_Controls();
    // What a test shown before leaves behind, emptied for the recording or test opened next:
    // its analysis, comparison, walk window, laps and marks.
    void Shown_Test_Reset();

    // The opening of the stored test of the history list's current row: the pointer's last
    // height over a history grid (a press above row 0's height is on the header band).
    int Grid_Mouse_Y = 0;

private:
    void Open_Reset_State();
    bool Open_Read_Files();
    void Open_Patient_Fields();
    void Open_Lung_Distance_Fields();
    void Open_Rests_Laps();
    void Open_Markers_Items();
    // The opened test's end time when a sample holds the end code 260.
    QString Open_Code260_Time;

public:
    // The evaluation pages' graph surfaces (0 recovery-time comparison, 1 correlation, 2 walking
    // distance, 4 SpO2 area, 5 pulse rate) and colour swatches; each page adds its own.
    platform::ControlArray<platform::VSDraw> VSDraw6;
    platform::ControlArray<platform::Label> Label21;
    // The comparison graphs and the target heart-rate page of the test just opened.
    void Open_Evaluation_Graphs();
    // The evaluation graphs a save leaves: the pages redrawn by their own buttons.
    void Saved_Test_Graphs();

    // The lap page's averages and reference dates.
    platform::Label* Label36 = nullptr;
    platform::Label* Label39 = nullptr;

    // Patient files made before or beside a test: their import, the merged walk-test graph and
    // the RT-capture summary.
    live::RtImportPanel& rtImport() { return *m_RtImport; }

private:
    std::unique_ptr<live::RtImportPanel> m_RtImport;

public:
    // The shown test's patient was rewritten in its file by another window: the patient boxes,
    // birth date, age and comment take the written values, with their saved copies.
    void Patient_Fields_Follow(const store::Test_Record& r);
    void Patient_Boxes_From_Record(const store::Test_Record& r);
    // The birth date and age boxes of a record, kept as the change check's saved texts.
    void Birth_Age_Boxes_From_Record(const store::Test_Record& r);

private:
    std::unique_ptr<mainwindow::ComparePanel> m_Compare;
    std::unique_ptr<graphs::EvaluationPages> m_Evaluation;
    std::unique_ptr<graphs::GraphPanel> m_Graph;
};
