#pragma once

#include <memory>

#include "common/MainWindowPatientRequests.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/FileDialog.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form2)

namespace common {
class MainWindowSettings;
}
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
class Form2Settings;
class ScreenResets;
class ShownAnalysis;
class HistoryFrame;
class HistoryPage;
class HoverLooks;
class MainMenu;
class TestDataFrame;
class TestDataPage;
class TestOpening;
}  // namespace mainwindow

// The main window: walk-test graphs, test data, evaluation and the history list.
class Form2 : public platform::Form {
    Q_OBJECT

public:
    Form2();
    ~Form2() override;

    // What the parameter loader shows here and what it and the saver read here.
    common::MainWindowSettings& settings();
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
    void SSTab3_LostFocus();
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
    std::vector<std::pair<platform::Label*, QString>> captionsToCome() override;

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
    void connectPanelToggles();
    void Image1_MouseMove();
    void connectMenuBar();
    std::unique_ptr<mainwindow::MainMenu> m_Menu;
    std::unique_ptr<mainwindow::HoverLooks> m_Hover;

public:
    // The page switch of SSTab1 and the graph buttons it presses: the strips of the graph page
    // and the test-data panel.
    platform::ControlArray<platform::VSDraw> VSDraw7;
    // The test-data panel of page 0.
    platform::SSPanel* SSPanel7 = nullptr;

    void SSCommand6_Click(int Index);

private:
    void connectTabSwitch();
    void Recovery_Edit_Cancel();
    void connectSubTabs();

public:
    // Loading, activation, resizing and the main tabs: the code that decides which main tabs and
    // result pages are open.
    void Tab_Koumoku_On_Off();
    // The frame's shared controls back to empty before another test, recording, measurement or
    // patient is shown, and every page's reset.
    mainwindow::ScreenResets& resets() { return *m_Resets; }
    // The Borg boxes open for the protocol's minutes, the others greyed.
    void Borg_Table_For_Protocol();

private:
    void Load_Steps();
    void Load_Failed(int code);
    void Current_Page_Reselect();

public:
    // The walk-test results: the result table on the walk-data page (its cells join Label17,
    // whose other elements sit in the live frame), the recovery-edit panel's labels, and the
    // header lines of the recording panel.
    platform::SSPanel* SSPanel8 = nullptr;

    // The shown test's analysis: the walk-window cut, the pass over its input, the recovery,
    // the extremes and the publishing of results.
    mainwindow::ShownAnalysis& shownAnalysis() { return *m_ShownAnalysis; }

private:
    void makeResultCells();
    void makeWindowCutControls();
    std::unique_ptr<mainwindow::ShownAnalysis> m_ShownAnalysis;

public:
    // The result table's row and column headings.
    platform::ControlArray<platform::Label> ResultHeading;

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
    // Opening a stored test from the history list, with its take-over and the reset of the test
    // shown before.
    mainwindow::TestOpening& opening() { return *m_Opening; }
    const mainwindow::TestOpening& opening() const { return *m_Opening; }

    // The opening of the stored test of the history list's current row: the pointer's last
    // height over a history grid (a press above row 0's height is on the header band).
    int Grid_Mouse_Y = 0;

private:
    void addOpenRestoreControls();
    std::unique_ptr<mainwindow::TestOpening> m_Opening;

public:
    // Patient files made before or beside a test: their import, the merged walk-test graph and
    // the RT-capture summary.
    live::RtImportPanel& rtImport() { return *m_RtImport; }

private:
    std::unique_ptr<live::RtImportFrame> m_RtImportFrame;
    std::unique_ptr<live::RtImportPanel> m_RtImport;
    std::unique_ptr<mainwindow::CompareFrame> m_CompareFrame;
    std::unique_ptr<mainwindow::ComparePanel> m_Compare;
    std::unique_ptr<graphs::EvaluationFrame> m_EvaluationFrame;
    std::unique_ptr<graphs::EvaluationPages> m_Evaluation;
    std::unique_ptr<graphs::GraphFrame> m_GraphFrame;
    std::unique_ptr<graphs::GraphPanel> m_Graph;
    std::unique_ptr<common::MainWindowPatientRequests> m_PatientRequests;
    std::unique_ptr<device::MainWindowRequests> m_DeviceRequests;
    std::unique_ptr<mainwindow::Form2Settings> m_Settings;
    std::unique_ptr<mainwindow::ScreenResets> m_Resets;
};
