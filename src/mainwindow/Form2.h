#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "common/MainWindowPatientRequests.h"
#include "common/MainWindowSettings.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form2)

namespace analysis {
struct EngineInput;
struct LabelWrite;
struct PublishInput;
}  // namespace analysis
namespace graphs {
class EvaluationFrame;
class EvaluationPages;
class GraphFrame;
class GraphPanel;
}  // namespace graphs
namespace device {
class LiveReception;
class MainWindowRequests;
class ReceptionFrame;
}  // namespace device
namespace live {
class LiveFrame;
class LivePanel;
class RtImportFrame;
class RtImportPanel;
}  // namespace live

namespace store {
struct ShownTestSave;
struct Test_Record;
}  // namespace store

namespace mainwindow {
class CompareFrame;
class ComparePanel;
class HistoryFrame;
class HistoryPage;
class TestDataFrame;
class TestDataPage;
}  // namespace mainwindow

// The main window: walk-test graphs, test data, evaluation and the history list.
class Form2 : public platform::Form, public common::MainWindowSettings {
    Q_OBJECT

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
    void unmarkWalkDistanceField() override;
    platform::PDQComm& startMatPort() override;
    QString liveConnectCaption() const override;
    void showStatusLamps() override;
    void greyStatusLamps() override;
    void enablePretestGuide(bool enabled) override;
    QString shownWalkStartText() const override;
    void enableTestDataFrame() override;
    void hideMenuFrames() override;
    void redrawTrendGraphs() override;
    platform::ComboBox* pickListCombo(int column) override;

    // What the patient registration and the patient change windows read and ask here.
    common::MainWindowPatientRequests& patientRequests();
    // What the oximeter windows read and ask here.
    device::MainWindowRequests& deviceRequests();

    device::LiveReception& reception() { return *m_Reception; }
    // The live walk test.
    live::LivePanel& live() { return *m_Live; }
    // The past-test comparison panel of the comparison page.
    mainwindow::ComparePanel& compare() { return *m_Compare; }
    // The history page of stored tests.
    mainwindow::HistoryPage& history() { return *m_History; }
    // The test-data page's entry fields.
    mainwindow::TestDataPage& testData() { return *m_TestData; }
    const mainwindow::TestDataPage& testData() const { return *m_TestData; }
    // The evaluation pages of the test-data page.
    graphs::EvaluationPages& evaluation() { return *m_Evaluation; }
    const graphs::EvaluationPages& evaluation() const { return *m_Evaluation; }
    // The trend-graph panel of the graph page.
    graphs::GraphPanel& graph() { return *m_Graph; }

    // The frame the launcher drives: menu bar, main tabs, the live-measurement frame and panel,
    // pop-up frames, the graphs and the elastic resizer.
    platform::ControlArray<platform::SSPanel> SSPanel10;
    platform::SSTab* SSTab1 = nullptr;
    platform::SSTab* SSTab4 = nullptr;
    platform::SSTab* SSTab3 = nullptr;
    platform::ControlArray<platform::SSCommand> SSCommand6;
    platform::ControlArray<platform::Frame> Frame23;
    platform::ControlArray<platform::Label> Label50;
    platform::ControlArray<platform::Label> Label42;
    platform::ControlArray<platform::Frame> Frame9;
    // The menu items: "その他項目" on the window, the others in the menu frames Frame9(4..6).
    platform::ControlArray<platform::SSPanel> SSPanel2;
    platform::ControlArray<platform::Label> Label23;
    platform::ControlArray<platform::Label> Label65;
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
    // The window's key-down, which sees a key before the focused control: the graph page's
    // cursor keys.
    void Form_KeyDown(int KeyCode, int Shift);
    void Timer5_Timer();
    void Timer30_Timer();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void Form_Resize() override;
    void Form_Activate() override;

private:
    void installKeyPreview();

    std::unique_ptr<device::ReceptionFrame> m_ReceptionFrame;
    std::unique_ptr<device::LiveReception> m_Reception;
    std::unique_ptr<live::LiveFrame> m_LiveFrame;
    std::unique_ptr<live::LivePanel> m_Live;
    std::unique_ptr<mainwindow::HistoryFrame> m_HistoryFrame;
    std::unique_ptr<mainwindow::HistoryPage> m_History;
    std::unique_ptr<mainwindow::TestDataFrame> m_TestDataFrame;
    std::unique_ptr<mainwindow::TestDataPage> m_TestData;

    void makeStoreHandlersControls();
    void makeEntryFieldsControls();
    void makeTabHandlersControls();
    void makeMenuBarControls();
    void makeTabSwitchControls();
    void makeItemFieldsControls();
    void makeSubTabsControls();
    void makeLiveControlControls();
    void makeLiveGraphControls();
    void makeLiveSoundControls();
    void makeResultCellsControls();
    void makeRecoveryPanelControls();
    void makeSnapshotPanelControls();
    void makePrintJobControls();
    void makeDownloadNameLabelControls();
    void layoutFrame();
    void layoutHeader();

public:
    // Captions the parameter loader sets: limit levels, free-item frames, rest reference, lap
    // length, standard values by sex, the selected folder and the history-list title it reads.
    platform::ControlArray<platform::Frame> Frame24;
    platform::ControlArray<platform::Label> Label25;
    platform::ControlArray<platform::Label> Label33;
    platform::ControlArray<platform::Label> Label46;
    platform::Label* Label55 = nullptr;
    platform::ControlArray<platform::Label> Label59;

    // Captions and frames the last stretches of the parameter loader set: the lap-page titles,
    // the phase captions and the walking-distance frame.
    platform::ControlArray<platform::SSPanel> SSPanel15;
    platform::ControlArray<platform::Label> Label15;
    platform::ControlArray<platform::Frame> Frame46;

public:
    // The stored tests: the frames of the history page and the captions the test loader
    // restores; the save of the graph page's save button.
    platform::ControlArray<platform::Frame> Frame1;
    platform::Label* Label27 = nullptr;
    // The patient header: 0 birth date, 1 name, 2 ID, 3 doctor, 7 height, 8 weight, 9 sex,
    // 10 age, 11 measuring time, 12 department, 15 physiotherapist.
    platform::ControlArray<platform::Label> Label11;

    void Command6_Click();
    bool Shown_Test_Write(const store::ShownTestSave& save);
    void Shown_Test_Refresh(const QString& baseName);

private:
    // Connects the handlers above; runs as the last member is made, after every control.
    void connectStoreHandlers();

public:
    // The Borg support window's captions, with the history list's sort caption Label22(3).
    platform::ControlArray<platform::Label> Label22;

public:
    // The main tabs, the page switch of SSTab1 and its one-shot skip.
    int Tab1_Click_Skip = 0;

    void SSPanel10_Click(int Index);
    void SSPanel10_MouseEnter(int Index);
    void SSPanel10_MouseLeave(int Index);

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
    platform::ControlArray<platform::SSPanel> SSPanel6;
    platform::Frame* Frame15 = nullptr;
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
    void Image1_Click();
    void SSPanel6_Click(int Index);
    void SSPanel6_MouseOver(int Index);
    void SSPanel6_MouseLeave(int Index);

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
    // The page switch of SSTab1 and the graph buttons it presses: the strips of the graph page
    // and the test-data panel.
    platform::ControlArray<platform::VSDraw> VSDraw7;
    // The test-data panel of page 0.
    platform::SSPanel* SSPanel7 = nullptr;

    void SSCommand6_Click(int Index);

private:
    void connectTabSwitch();

public:
    // A box or frame moves into the container it belongs to, keeping whether it is shown.
    static void moveInto(QWidget& control, QWidget* container);

public:
    // Sub-tab switches: the live Borg label the support window's hover reads.

    void SSTab3_LostFocus();

private:
    void Recovery_Edit_Cancel();
    void layoutSubTabs();
    void connectSubTabs();

public:
    // Loading, activation, resizing and the main tabs: the code that decides which main tabs and
    // result pages are open.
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
    void Patient_Header_Reset();
    void Result_Labels_Clear();
    // Every page's reset, with the analysis screen and the patient header they sit beside, for
    // an operation that leaves no test shown.
    void Pages_Reset();

private:
    void Load_Steps();
    void Load_Failed(int code);
    void Borg_Table_For_Protocol();
    void Current_Page_Reselect();
    void layoutPages();
    void layoutGraphPage();
    void layoutHistoryPage();
    void layoutUnbuiltPages();

public:
    // The walk-test results: the result table on the walk-data page (its cells join Label17,
    // whose other elements sit in the live frame), the recovery-edit panel's labels, and the
    // header lines of the recording panel.
    platform::SSPanel* SSPanel8 = nullptr;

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
    // Walk-test graph creation: the phase minutes of the test last opened from the history
    // list, which a pick compares with the settings.
    QString Opened_Pre_Rest_Minutes;
    QString Opened_Walk_Minutes;
    QString Opened_Post_Rest_Minutes;

public:
    // Opening a test from the history list and the past-test comparison; each routine is called
    // from several files.
    void vsFlexGrid2_Row_Open();
    void Row_Open_Restore();
    int Row_Open_Take_Over();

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
    // Patient files made before or beside a test: their import, the merged walk-test graph and
    // the RT-capture summary.
    live::RtImportPanel& rtImport() { return *m_RtImport; }

private:
    std::unique_ptr<live::RtImportFrame> m_RtImportFrame;
    std::unique_ptr<live::RtImportPanel> m_RtImport;

private:
    std::unique_ptr<mainwindow::CompareFrame> m_CompareFrame;
    std::unique_ptr<mainwindow::ComparePanel> m_Compare;
    std::unique_ptr<graphs::EvaluationFrame> m_EvaluationFrame;
    std::unique_ptr<graphs::EvaluationPages> m_Evaluation;
    std::unique_ptr<graphs::GraphFrame> m_GraphFrame;
    std::unique_ptr<graphs::GraphPanel> m_Graph;
    std::unique_ptr<common::MainWindowPatientRequests> m_PatientRequests;
    std::unique_ptr<device::MainWindowRequests> m_DeviceRequests;
};
