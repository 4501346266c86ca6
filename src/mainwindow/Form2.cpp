/*
 * Builds the main window and takes it down again. The constructor first creates the helpers and
 * the panels, each panel on a frame object that wraps this form, then has the form and the panels
 * make and connect their controls in turn. Layout follows once the pages have their controls, and
 * the tab and timer handlers are connected last. The panels and the controls refer to each other,
 * so the order matters both in building and in destruction.
 */
#include "mainwindow/Form2.h"

#include "device/LiveReception.h"
#include "device/MainWindowRequests.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "live/RtImportPanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2CompareFrame.h"
#include "mainwindow/Form2EvaluationFrame.h"
#include "mainwindow/Form2GraphFrame.h"
#include "mainwindow/Form2HistoryFrame.h"
#include "mainwindow/Form2LiveFrame.h"
#include "mainwindow/Form2ReceptionFrame.h"
#include "mainwindow/Form2RtImportFrame.h"
#include "mainwindow/Form2Settings.h"
#include "mainwindow/Form2TestDataFrame.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/HoverLooks.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/ScreenResets.h"
#include "mainwindow/ShownAnalysis.h"
#include "mainwindow/TestDataPage.h"
#include "mainwindow/TestOpening.h"

PEDION_DEFINE_FORM(Form2)

// Controls are made and wired in one fixed order: the order of creation is the order of
// stacking and of the focus chain.
Form2::Form2() {
    // These objects receive the form before the make calls below have run, so their constructors
    // must not count on controls which those calls create.
    m_Settings = std::make_unique<mainwindow::Form2Settings>(*this);
    m_Opening = std::make_unique<mainwindow::TestOpening>(*this);
    m_ShownAnalysis = std::make_unique<mainwindow::ShownAnalysis>(*this);
    m_Resets = std::make_unique<mainwindow::ScreenResets>(*this);
    m_Menu = std::make_unique<mainwindow::MainMenu>(*this);
    m_Hover = std::make_unique<mainwindow::HoverLooks>(*this);
    // Each frame object comes directly before the panel that is built on it. The panel's
    // constructor is handed the dereferenced frame pointer, so swapping the two lines of a pair
    // would dereference a null pointer.
    m_ReceptionFrame = std::make_unique<mainwindow::Form2ReceptionFrame>(*this);
    m_Reception = std::make_unique<device::LiveReception>(*m_ReceptionFrame);
    m_LiveFrame = std::make_unique<mainwindow::Form2LiveFrame>(*this);
    m_Live = std::make_unique<live::LivePanel>(*m_LiveFrame);
    m_CompareFrame = std::make_unique<mainwindow::Form2CompareFrame>(*this);
    m_Compare = std::make_unique<mainwindow::ComparePanel>(*m_CompareFrame);
    m_RtImportFrame = std::make_unique<mainwindow::Form2RtImportFrame>(*this);
    m_RtImport = std::make_unique<live::RtImportPanel>(*m_RtImportFrame);
    m_HistoryFrame = std::make_unique<mainwindow::Form2HistoryFrame>(*this);
    m_History = std::make_unique<mainwindow::HistoryPage>(*m_HistoryFrame);
    m_TestDataFrame = std::make_unique<mainwindow::Form2TestDataFrame>(*this);
    m_TestData = std::make_unique<mainwindow::TestDataPage>(*m_TestDataFrame);
    m_EvaluationFrame = std::make_unique<mainwindow::Form2EvaluationFrame>(*this);
    m_Evaluation = std::make_unique<graphs::EvaluationPages>(*m_EvaluationFrame);
    m_GraphFrame = std::make_unique<mainwindow::Form2GraphFrame>(*this);
    m_Graph = std::make_unique<graphs::GraphPanel>(*m_GraphFrame);
    // From here on, a group's controls are made before the call that connects or lays them out,
    // since those calls work on the controls. A new group should keep that order.
    makeStoreHandlersControls();
    connectStoreHandlers();
    makeEntryFieldsControls();
    m_TestData->layoutEntryFields();
    m_Evaluation->connectPageTabs();
    makeTabHandlersControls();
    connectTabHandlers();
    makeMenuBarControls();
    connectMenuBar();
    // The calls of one panel are spread among those of the others and of the form itself.
    // Gathering them by panel would look tidier but would change the creation order, and with it
    // which control lies on top and where Tab goes next.
    m_Reception->makeControls();
    m_Reception->connectHandlers();
    m_Live->makeLiveSampleControls();
    m_Live->connectLiveSample();
    makeTabSwitchControls();
    connectTabSwitch();
    // Two groups are made here before either is connected. Connecting creates no place in the
    // stacking order by itself, so what has to be kept is the sequence of the make calls.
    makeItemFieldsControls();
    m_History->makeSearchControls();
    m_TestData->connectItemFields();
    m_History->connectSearch();
    makeSubTabsControls();
    connectSubTabs();
    m_TestData->makePatientFieldsControls();
    m_TestData->connectPatientFields();
    makeLiveControlControls();
    m_Live->connectLiveControl();
    m_Live->makeMarksControls();
    m_Live->connectMarks();
    makeLiveGraphControls();
    m_Live->connectLiveGraph();
    m_Live->makeLiveClockControls();
    m_Live->connectLiveClock();
    makeLiveSoundControls();
    m_Live->connectLiveSound();
    makeResultCellsControls();
    makeResultCells();
    makeWindowCutControls();
    m_Graph->makeReadoutLabels();
    makeRecoveryPanelControls();
    m_TestData->connectRecoveryPanel();
    m_Graph->connectScaleButtons();
    makeSnapshotPanelControls();
    m_Graph->makeSnapshotPanel();
    makePrintJobControls();
    connectPrintJob();
    makeDownloadNameLabelControls();
    makeDownloadNameLabel();
    m_Graph->connectRestControls();
    m_Graph->wireGraphCreate();
    m_Graph->makeCursorStepControls();
    m_Graph->wireCursorStep();
    installKeyPreview();
    m_Graph->makeScalesAndListsControls();
    m_Graph->wireScalesAndLists();
    m_Graph->makeCursorReadoutControls();
    m_Graph->wireCursorReadout();
    m_Graph->makeGraphPanelControls();
    m_Graph->wireGraphPanel();
    m_Evaluation->makeEvalButtons();
    m_Graph->makeSnapshotReadout();
    m_History->makeListOpsControls();
    m_History->listOpsMakeControls();
    m_Compare->makePastListControls();
    addOpenRestoreControls();
    m_TestData->wireLapBoxes();
    m_History->wireHistoryOpen();
    m_Evaluation->makeTargetPage();
    m_Evaluation->makeDistancePage();
    m_Evaluation->makeCorrelationPage();
    m_Evaluation->makeRecoveryPage();
    m_Evaluation->makeLapPageControls();
    m_Evaluation->makeLapPage();
    // Runs after the evaluation pages, the last controls made above, so that the layout finds them
    // in place. The FrameLayout object is needed for this one call only.
    mainwindow::FrameLayout(*this).layoutFrame();
    // The tab clicks and timer ticks are connected after everything is built and laid out. A
    // signal sent during construction therefore does not reach these four handlers, which could
    // otherwise run on a half-built window.
    connect(SSTab1, &platform::SSTab::Click, this, &Form2::SSTab1_Click);
    connect(SSTab3, &platform::SSTab::Click, this, &Form2::SSTab3_Click);
    connect(Timer5, &platform::Timer::Tick, this, &Form2::Timer5_Timer);
    connect(Timer30, &platform::Timer::Tick, this, &Form2::Timer30_Timer);
    // The graph page's first showing, at the first opening of a test, then draws no glyph anew.
    warmHiddenCaptionsAtFirstShowing();
}

// The panels' handlers may answer their controls' last signals, so the controls go while the
// panels are still there.
Form2::~Form2() {
    // Members are destroyed after this body and the QWidget base after them, so without this line
    // the base would delete the controls when the panels are already gone. Only direct children
    // are listed because each deletes its own children; listing deeper ones too would delete them
    // twice.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

common::MainWindowSettings& Form2::settings() {
    // The form keeps ownership, so the reference is good only as long as the form lives.
    return *m_Settings;
}
