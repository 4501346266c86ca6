#include <exception>

#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TestDataCheck.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"

using mainwindow::trimBlanks;

// The page change of SSTab1, raised by the main tabs and by code alike. While a live test is
// connecting or measuring the graph page stays on screen; otherwise every open marking of the
// graph page is closed, leaving the data or graph page with a test open asks about unsaved
// changes, and the page entered is prepared.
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
    testData().Frame49[0].setVisible(false);
    Frame23[8].setEnabled(false);
    SSPanel2[1].setEnabled(true);
    SSPanel2[4].setEnabled(true);
    if (graph().Label35[0].visible()) {
        VSDraw7[3].setVisible(true);
        VSDraw7[4].setVisible(true);
    }

    const QString live = this->live().SSCommand2->caption();
    if (live == QStringLiteral("接続中") || live == QStringLiteral("測定中")) {
        g_Suppress_Events = 1;
        SSTab1->setTab(1);
        setMousePointer(DefaultPointer);
        return;
    }

    // The marker buttons only beep in the whole-span view, so the walk-test view comes back
    // before they are pressed to close their markings.
    if (trimBlanks(SSCommand6[4].caption()) == QStringLiteral("全スパン グラフ")) {
        SSCommand6_Click(4);
    }
    for (int i = 1; i <= 5; ++i) {
        evaluation().Frame8[i].setVisible(false);
    }
    SSPanel2[1].setEnabled(true);
    SSPanel2[4].setEnabled(true);
    this->live().Label31->setForeColor(platform::syscolor::kButtonFace);
    if (trimBlanks(this->live().SSCommand2->caption()) == QStringLiteral("開 始") &&
        this->live().Timer10->enabled()) {
        this->live().Timer10->setEnabled(false);
    }
    Frame9[0].setEnabled(true);
    graph().Sample_List_Close();
    if (graph().SSCommand9->visible()) {
        graph().SSCommand4_Click();
    }
    // A rest whose end was never set is dropped from the display.
    for (int start = 0; start <= 8; start += 2) {
        if (!trimBlanks(testData().Label38[start].caption()).isEmpty() &&
            trimBlanks(testData().Label38[start + 1].caption()).isEmpty()) {
            testData().Label38[start].setCaption(QString());
        }
    }
    if (graph().SSCommand5[2].visible()) {
        graph().SSCommand7_Click();
    }
    if (graph().SSCommand11->caption() == QStringLiteral("選 択")) {
        graph().SSCommand11_Click();
    }
    // A reload that fails leaves the flag up, so the next switch tries again.
    if (g_Param_Changed == 1) {
        try {
            graph().Para_Reset();
        } catch (const std::exception&) {
            setMousePointer(DefaultPointer);
            return;
        }
        g_Param_Changed = 0;
    }

    // Live data get no graph making and no markers; an RT-capture file with samples does.
    const QString kind = trimBlanks(Label23[5].caption());
    if (kind == QStringLiteral("〔 Blu_ File 〕") || !Label23[5].visible() ||
        g_Window_Samples == 0) {
        graph().SSCommand11->setEnabled(false);
        graph().SSCommand4->setEnabled(false);
        graph().SSCommand7->setEnabled(false);
    }
    if (kind == QStringLiteral("〔 RT_ｷｬﾌﾟﾁｬ ・ 患者情報 File 〕") && g_Window_Samples != 0) {
        graph().SSCommand11->setEnabled(true);
    }
    Frame23[8].setEnabled(false);
    graph().VSDraw1->setBackColor(0xFFFFFF);
    graph().VSDraw2->setBackColor(0xFFFFFF);

    if (!Page_Leave_Check(PreviousTab)) {
        setMousePointer(DefaultPointer);
        return;
    }

    graph().Legs_Borg_Panels_Show();
    // The page catches up inside the switch; no wait loop, so no pause.
    platform::YieldEvents();

    switch (SSTab1->tab()) {
        case 0:
            if (g_Sample_Interval == 4) {
                testData().Combo2->setEnabled(true);
            }
            if (!trimBlanks(testData().Text2[0].text()).isEmpty()) {
                g_Patient_Search_Key = 0;
            } else if (!trimBlanks(testData().Text2[1].text()).isEmpty()) {
                g_Patient_Search_Key = 1;
            }
            break;
        case 1:
            if (history().SSCommand1[5].enabled()) {
                history().vsFlexGrid2->setHeightTwips(
                    qRound(static_cast<float>(0.823f * SSFrame2->heightTwips())));
                Frame9[3].setVisible(false);
            }
            if (!trimBlanks(testData().Text2[0].text()).isEmpty()) {
                history().Text5->setText(testData().Text2[0].text());
            }
            if (!trimBlanks(testData().Text2[1].text()).isEmpty()) {
                history().Text6->setText(testData().Text2[1].text());
            }
            break;
        default:
            break;
    }

    SSFrame1->setEnabled(true);
    SSFrame4->setEnabled(true);
    testData().SSPanel4->setEnabled(true);
    SSPanel7->setEnabled(true);
    testData().Command4[1].setEnabled(true);
    graph().Command6->setEnabled(true);
    setMousePointer(DefaultPointer);
}

// Leaving the data or the graph page with a test open runs the unsaved-change check; false when
// the operator is to stay.
bool Form2::Page_Leave_Check(int page) {
    return (page != 0 && page != 1) || g_Test_File_Loaded != 1 ||
           m_TestData->Test_Data_Change_Check();
}
