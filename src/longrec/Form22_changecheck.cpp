#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/StoreMessages.h"
#include "common/TestDataCheck.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/Module1_F22Stats.h"
#include "mainwindow/EntryFieldsTake.h"
#include "platform/Clock.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

using store::trimBlanks;

// The page change of SSTab1. A change marked in advance is passed over; without an opened test
// the list stays; otherwise leaving the data or graph page asks about unsaved changes, and the
// page entered is prepared.
void Form22::SSTab1_Click(int PreviousTab) {
    if (g_Suppress_Events == 1) {
        g_Suppress_Events = 0;
        return;
    }
    if (Skip_Tab1_Click == 1) {
        Skip_Tab1_Click = 0;
        return;
    }
    if (trimBlanks(listPage().Label59[7].caption()).isEmpty()) {
        SSTab1->setTab(2);
        return;
    }
    setMousePointer(Hourglass);
    SSPanel2[1].setEnabled(true);
    SSPanel2[4].setEnabled(true);
    const int shown = SSTab1->tab();
    if (shown == 1 && g_Window_Samples != 0) {
        Module1::F22_Analysis_Refresh();
        SSPanel2[1].setEnabled(true);
        SSPanel2[4].setEnabled(true);
    }
    Frame9[0].setEnabled(true);
    if (!Page_Leave_Check(PreviousTab)) {
        setMousePointer(DefaultPointer);
        return;
    }
    // The page catches up inside the switch; no wait loop, so no pause.
    platform::YieldEvents();
    if (shown == 0) {
        if (!trimBlanks(dataPage().Text2[0].text()).isEmpty()) {
            g_Patient_Search_Key = 0;
        } else if (!trimBlanks(dataPage().Text2[1].text()).isEmpty()) {
            g_Patient_Search_Key = 1;
        }
    } else if (shown == 1) {
        if (listPage().SSCommand1[5].enabled()) {
            List_Height_Fit();
            Frame9[3].setVisible(false);
        }
        if (!trimBlanks(dataPage().Text2[0].text()).isEmpty()) {
            listPage().Text5->setText(dataPage().Text2[0].text());
        }
        if (!trimBlanks(dataPage().Text2[1].text()).isEmpty()) {
            listPage().Text6->setText(dataPage().Text2[1].text());
        }
    }
    SSFrame1->setEnabled(true);
    dataPage().SSFrame4->setEnabled(true);
    dataPage().SSPanel4->setEnabled(true);
    dataPage().SSPanel7->setEnabled(true);
    dataPage().Command4[1].setEnabled(true);
    setMousePointer(DefaultPointer);
}

// Leaving the data or the graph page with a recording open runs the unsaved-change check; false
// when the operator is to stay. The data and the evaluation views share a page, so leaving the
// window asks too: by "メインメニュー" and by the window's frame.
bool Form22::Page_Leave_Check(int page) {
    return (page != 0 && page != 1) || g_Test_File_Loaded != 1 || Test_Data_Change_Check();
}

void Form22::Form_QueryUnload(int& cancel, int mode) {
    if (mode == FromControlMenu && !Page_Leave_Check(SSTab1->tab())) {
        cancel = 1;
    }
}

// False when the putting back failed: the page change ends there.
bool Form22::Test_Data_Change_Check() {
    QString label;
    g_Field_Changed = dataPage().Test_Data_Changed(label) ? 1 : 0;
    if (g_Field_Changed != 1) {
        return true;
    }
    g_Field_Changed = 0;
    platform::DoEvents();
    // An earlier box's answer must never stand for this one.
    g_Ms_Result = -1;
    const int answer = storemessages::askSaveChanges(label);
    if (answer == 1) {
        dataPage().Check_Set();
        Command4_Click(1);
    } else if (answer == 0) {
        return dataPage().Test_Data_Put_Back();
    }
    return true;
}
