#include "mainwindow/Form2.h"
#include "mainwindow/TestDataCheck.h"
#include "platform/Clock.h"
#include "shell/Globals.h"
#include "store/Globals.h"

using mainwindow::trimBlanks;

// The page change of SSTab1, raised by the main tabs and by code alike. While a live test is
// connecting or measuring the graph page stays on screen; leaving the data or graph page with
// a test open asks about unsaved changes first.
void Form2::SSTab1_Click(int PreviousTab) {
    if (g_Suppress_Events == 1) {
        g_Suppress_Events = 0;
    }
    if (Tab1_Click_Skip == 1) {
        Tab1_Click_Skip = 0;
        return;
    }
    if (isVisible() && trimBlanks(Label59[7].caption()).isEmpty()) {
        SSTab1->setTab(2);
        return;
    }
    setMousePointer(Hourglass);
    Frame49[0].setVisible(false);
    Frame23[8].setEnabled(false);

    const QString live = SSCommand2->caption();
    if (live == QStringLiteral("接続中") || live == QStringLiteral("測定中")) {
        g_Suppress_Events = 1;
        SSTab1->setTab(1);
        setMousePointer(DefaultPointer);
        return;
    }

    // Live data get no graph making; an RT-capture file with samples does.
    const QString kind = trimBlanks(Label23[5].caption());
    if (kind == QStringLiteral("〔 Blu_ File 〕") || !Label23[5].visible() ||
        g_Window_Samples == 0) {
        SSCommand11->setEnabled(false);
    }
    if (kind == QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕") && g_Window_Samples != 0) {
        SSCommand11->setEnabled(true);
    }
    Frame23[8].setEnabled(false);
    VSDraw1->setBackColor(0xFFFFFF);
    VSDraw2->setBackColor(0xFFFFFF);

    if ((PreviousTab == 0 || PreviousTab == 1) && g_Test_File_Loaded == 1 &&
        !Test_Data_Change_Check()) {
        setMousePointer(DefaultPointer);
        return;
    }
    platform::DoEvents();

    if (SSTab1->tab() == 0) {
        if (g_Sample_Interval == 4) {
            Combo2->setEnabled(true);
        }
        if (!trimBlanks(Text2[0].text()).isEmpty()) {
            g_Patient_Search_Key = 0;
        } else if (!trimBlanks(Text2[1].text()).isEmpty()) {
            g_Patient_Search_Key = 1;
        }
    }
    setMousePointer(DefaultPointer);
}

void Form2::SSTab3_Click(int /*PreviousTab*/) {
    if (g_Tab_Click_Skip == 1) {
        g_Tab_Click_Skip = 0;
    }
}
