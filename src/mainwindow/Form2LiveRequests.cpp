/*
 * Lets live-test code reach the main window's controls by looking the window up through
 * Forms::Form2() on each control request. Most controls come from the window's live, history,
 * test-data or graph page, so callers need not know which page owns them. The functions in common
 * hand out a single shared adapter, and the one in live reads a button caption directly.
 */
#include "mainwindow/Form2LiveRequests.h"

#include "common/LiveRunState.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestDataPage.h"

namespace mainwindow {

platform::Form& Form2LiveRequests::window() {
    return Forms::Form2();
}

platform::ControlArray<platform::Label>& Form2LiveRequests::Label50() {
    return Forms::Form2().Label50;
}

platform::Timer* Form2LiveRequests::Timer12() {
    return Forms::Form2().live().Timer12;
}

platform::Timer* Form2LiveRequests::Timer50() {
    return Forms::Form2().live().Timer50;
}

platform::ControlArray<platform::Label>& Form2LiveRequests::Label70() {
    return Forms::Form2().live().Label70;
}

platform::VSFlexGrid* Form2LiveRequests::vsFlexGrid2() {
    return Forms::Form2().history().vsFlexGrid2;
}

platform::ControlArray<platform::TextBox>& Form2LiveRequests::Text9() {
    return Forms::Form2().testData().Text9;
}

platform::ControlArray<platform::TextBox>& Form2LiveRequests::Text10() {
    return Forms::Form2().testData().Text10;
}

platform::ControlArray<platform::TextBox>& Form2LiveRequests::Text14() {
    return Forms::Form2().testData().Text14;
}

platform::VSDraw* Form2LiveRequests::VSDraw1() {
    return Forms::Form2().graph().VSDraw1;
}

platform::VSDraw* Form2LiveRequests::VSDraw2() {
    return Forms::Form2().graph().VSDraw2;
}

platform::VSDraw* Form2LiveRequests::VSDraw3() {
    return Forms::Form2().graph().VSDraw3;
}

void Form2LiveRequests::History_Refresh() {
    Module1::History_Refresh();
}

}  // namespace mainwindow

namespace common {

// The static is built on the first call and keeps no window pointer, so the reference stays good
// whether or not the window is loaded.
MainWindowLiveRequests& mainWindowForLive() {
    static mainwindow::Form2LiveRequests requests;
    return requests;
}

// Checks the load state before any control is requested. With no window loaded the result is null,
// so callers must test it; otherwise it points to the same object that mainWindowForLive returns.
MainWindowLiveRequests* loadedMainWindowForLive() {
    return Forms::Form2_Loaded() ? &mainWindowForLive() : nullptr;
}

}  // namespace common

namespace live {

// Reads the same button whose caption Form2ReceptionFrame::liveConnected compares, so both follow
// one displayed state.
QString startButtonCaption() {
    return Forms::Form2().live().SSCommand2->caption();
}

}  // namespace live
