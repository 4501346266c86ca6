/*
 * Builds the main window's controls in stages, partly itself and partly by calling the make
 * functions of its parts: evaluation, graph, live, test data, history, comparison and reception.
 * Each control gets its parent when it is constructed, so the order inside a stage and between
 * stages follows the nesting: a tab before what lies on its pages, a frame before its labels and
 * buttons. The control arrays are sparse, and other code looks elements up by the index given
 * here, so the numbers in the lists are part of the contract.
 */
#include "mainwindow/Form2.h"

#include "device/LiveReception.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"

// Has to run before the stages that use SSTab1, SSTab3, SSTab4 or Frame24 as parents, since those
// pointers and that array are filled here.
void Form2::makeStoreHandlersControls() {
    SSPanel10 = platform::makeControls<platform::SSPanel>(this, 0, 3);
    SSTab1 = new platform::SSTab(this);
    m_Evaluation->makePageTabs();
    // SSTab4 lies on the first page of SSTab1, and SSTab3 below lies on the second, so the outer
    // tab and its pages come first.
    SSTab4 = new platform::SSTab(SSTab1->page(0));
    m_Graph->makeTrendGraphs();
    SSTab3 = new platform::SSTab(SSTab1->page(1));
    m_Graph->makeStepPanels();
    // A braced list names exact indexes, while two plain numbers give an inclusive range. {0, 1,
    // 2, 4} makes four buttons and leaves index 3 empty; the 0, 1 given for Label42 makes elements
    // 0 and 1.
    SSCommand6 = platform::makeControls<platform::SSCommand>(SSTab1->page(1), {0, 1, 2, 4});
    // Index 8 is the recovery-edit panel whose enabled state readMainWindowFields copies into the
    // publish input.
    Frame23 = platform::makeControls<platform::Frame>(SSTab1->page(1), {0, 1, 3, 8});
    // The screen reset writes Label50(45) and Label42(0) by direct index, without the presence
    // test of screenEach, so both indexes have to stay.
    Label50 =
        platform::makeControls<platform::Label>(SSTab1->page(1), {0, 1, 2, 3, 4, 8, 9, 10, 45, 46});
    Label42 = platform::makeControls<platform::Label>(SSTab1->page(1), 0, 1);
    Frame9 = platform::makeControls<platform::Frame>(this, {0, 1, 3, 4, 5, 6});
    SSPanel2 = makeMenuItems();
    Label23 = platform::makeControls<platform::Label>(this, {5});
    // SSTab2_Click reads whether Label65(0) is enabled to decide if the comparison page can be
    // used.
    Label65 = platform::makeControls<platform::Label>(this, {0, 2});
    m_TestData->makePatientBoxControls();
    Frame4 = new platform::Frame(this);
    m_Live->makePretestPanels();
    // Frame4 is the parent here, as Frame27 is for Label17 below, so each frame is created ahead
    // of its labels.
    Label4 = platform::makeControls<platform::Label>(Frame4, 0, 1);
    Frame27 = new platform::Frame(this);
    m_Live->makeStartButton();
    Label17 = platform::makeControls<platform::Label>(
        Frame27, {6, 19, 20, 23, 24, 34, 35, 48, 91, 92, 93, 94});
    m_Reception->makePortControls();
    m_Live->makePatientBlinkTimer();
    Timer5 = new platform::Timer(this, 200, false);
    Timer30 = new platform::Timer(this, 1000, false);
    vsElasticLight1 = new platform::ElasticLight(this);
    m_Live->makeLimitPanels();
    Frame24 = platform::makeControls<platform::Frame>(
        this, {0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
    m_Evaluation->makeStandardDistanceCaptions();
    // Of the indexes from 32 to 182 only 82 is made here. The screen reset walks that span around
    // 82 and relies on screenEach to skip labels that are not there.
    Label25 = platform::makeControls<platform::Label>(this, {1, 2, 82});
    Label33 = platform::makeControls<platform::Label>(this, {18});
    Label46 = platform::makeControls<platform::Label>(this, {5, 7, 14, 19});
    Label55 = new platform::Label(this);
    // Index 8 is left out on purpose of the list: makeDownloadNameLabel adds it later, and
    // captionsToCome looks up both 7 and 8 with at(), which copes with a missing one.
    Label59 = platform::makeControls<platform::Label>(this, {0, 1, 2, 3, 4, 7});
    m_Evaluation->makeLapLengthCaptions();
    SSPanel15 = platform::makeControls<platform::SSPanel>(this, {21, 49});
    Label15 = platform::makeControls<platform::Label>(this, {0, 1, 3});
    Frame46 = platform::makeControls<platform::Frame>(this, {0});
    m_TestData->makeDistanceCaptions();
    m_TestData->makePickFieldControls();
    m_History->makeGridControls();
    Frame1 = platform::makeControls<platform::Frame>(SSTab1->page(2), {1, 7, 8, 9, 14});
    m_TestData->makeDateFieldControls();
    m_Graph->makeSaveButton();
    m_TestData->makeSheetButtons();
    m_Graph->makeGraphCreateControls();
    m_TestData->makeDeviceModelLabel();
    Label27 = new platform::Label(this);
    Label11 = platform::makeControls<platform::Label>(this, {0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 15});
    m_TestData->makeSheetControls();
}

void Form2::makeEntryFieldsControls() {
    m_TestData->makeBorgTableControls();
    // The parent is element 0 of the test data page's Frame49, so that frame must exist by now.
    // The four indexes are the ones layoutEntryFields positions.
    Label22 = platform::makeControls<platform::Label>(&m_TestData->Frame49[0], {0, 1, 2, 4});
    m_TestData->makeEntryFieldsControls();
}

void Form2::makeTabHandlersControls() {
    m_TestData->makeOptionControls();
    m_History->makeSearchFieldControls();
}

void Form2::makeMenuBarControls() {
    SSFrame4 = new platform::SSFrame(SSTab1->page(0));
    SSFrame1 = new platform::SSFrame(SSTab1->page(1));
    SSFrame2 = new platform::SSFrame(SSTab1->page(2));
    m_Live->makePretestGuideBox();
    m_Graph->makeSampleList();
    SSPanel6 = platform::makeControls<platform::SSPanel>(SSTab1->page(1), {3});
    Frame15 = new platform::Frame(SSTab1->page(1));
    m_Live->makeValueLabels();
    m_Graph->makeAlarmStrip();
    m_Graph->makeLinkStatusLabels();
    m_Live->makeRestLapButtons();
    m_History->makeSearchSwitchControls();
    m_Graph->makeMarkerControls();
    m_TestData->makeRecoverySwitchButton();
    m_Compare->makePastButtonControls();
    m_TestData->makeRecoveryEditButtons();
    m_TestData->makeTableSwitchControls();
    m_History->makeBottomFrameControls();
    Frame19 = platform::makeControls<platform::Frame>(SSTab4->page(0), {1});
    // The range 0, 2 makes three frames, one for each of the three buttons created next: Command11
    // on 0, Command1 on 1 and Command5 on 2.
    Frame48 = platform::makeControls<platform::Frame>(SSTab4->page(0), 0, 2);
    Command11 = new platform::CommandButton(&Frame48[0]);
    Command1 = new platform::CommandButton(&Frame48[1]);
    Command5 = new platform::CommandButton(&Frame48[2]);
    // Frame24 comes from makeStoreHandlersControls, and its list must keep index 5 for this button
    // to have a parent.
    Command14 = new platform::CommandButton(&Frame24[5]);
    Image1 = new platform::Image(this);
    m_Live->makeLiveTimers();
}

// Places controls on pages 0 and 1 of SSTab1, so it has to follow makeStoreHandlersControls.
void Form2::makeTabSwitchControls() {
    m_Graph->makeBorgCaptions();
    VSDraw7 = platform::makeControls<platform::VSDraw>(SSTab1->page(1), {0, 1, 3, 4});
    m_Evaluation->makeCommentFrames();
    m_Live->makeReopenTimeLabel();
    m_History->makeSearchBoxControls();
    m_Graph->makeLegsBorgPanels();
    m_Graph->makeWalkStartList();
    SSPanel7 = new platform::SSPanel(SSTab1->page(0));
}

void Form2::makeItemFieldsControls() {
    m_TestData->makeItemFieldsControls();
    m_Evaluation->makeCommentButtons();
}

void Form2::makeSubTabsControls() {
    m_TestData->makeBorgWindowControls();
    m_TestData->makeRecoveryTimeControls();
    m_Compare->makePastGridControls();
    m_Evaluation->makeLapTabs();
    m_TestData->makeSmokingFrameControls();
    m_Live->makeBorgValueLabels();
    m_TestData->makeOptionFrames();
}

void Form2::makeLiveControlControls() {
    m_Evaluation->makeEvaluationFrames();
    m_Live->makeLiveControlControls();
}

void Form2::makeLiveGraphControls() {
    m_Graph->makeTimeAxisCaptions();
    m_Live->makeLiveGraphControls();
}

void Form2::makeLiveSoundControls() {
    m_Live->makeLiveSoundControls();
    m_Graph->makeCursorStepTimers();
}

// SSPanel8 is the parent of the headings made in makeRecoveryPanelControls, so this stage comes
// before that one.
void Form2::makeResultCellsControls() {
    SSPanel8 = new platform::SSPanel(SSTab3->page(0));
}

void Form2::makeRecoveryPanelControls() {
    // The inclusive range 0 to 15 gives sixteen headings.
    ResultHeading = platform::makeControls<platform::Label>(SSPanel8, 0, 15);
    m_TestData->makeRecoveryPanelControls();
}

// All four arrays lie on page 2 of the evaluation part's SSTab2. Pages count from 0, so that tab
// must already exist with at least three pages.
void Form2::makeSnapshotPanelControls() {
    Picture1 = platform::makeControls<platform::PictureBox>(evaluation().SSTab2->page(2), 0, 2);
    Picture2 = platform::makeControls<platform::PictureBox>(evaluation().SSTab2->page(2), 0, 3);
    Label28 = platform::makeControls<platform::Label>(evaluation().SSTab2->page(2), 0, 8);
    Label29 = platform::makeControls<platform::Label>(evaluation().SSTab2->page(2), {15});
}

void Form2::makePrintJobControls() {
    Timer4 = new platform::Timer(this, 100, false);
}

// Creates only the file dialog; the label at Label59(8) comes from makeDownloadNameLabel.
void Form2::makeDownloadNameLabelControls() {
    CommonDialog1 = new platform::FileDialog(this);
}
