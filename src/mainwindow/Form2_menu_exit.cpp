#include "common/EventFlags.h"
#include "common/LauncherRequests.h"
#include "common/MS_Form2.h"
#include "common/MenuItems.h"
#include "common/SkipOnFailure.h"
#include "common/TestDataCheck.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_ResultLabels.h"
#include "graphs/Module2_GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "settings/Form10.h"

using mainwindow::trimBlanks;

// "メインメニュー": back to the launcher, which opened this window modally. From the walk-test
// page a live test is stopped first, after a question. False when the click ends here.
bool Form2::Menu_Main_Menu(int Index) {
    g_BT_Wait = 0;
    Menu_Frames_Hide();
    live().Timer6->setEnabled(false);
    live().SSCommand2->setForeColor(0);

    if (Index == mainwindow::kMenuLiveMainMenu) {
        if (mainwindow::liveTestBusy(live().SSCommand2->caption())) {
            MS_Form2& box = Forms::MS_Form2();
            box.setCaption(QStringLiteral("測定中止"));
            box.Ms_bun[0].setCaption(
                QStringLiteral("Bluetooth リアルタイム測定を中止、リセットします。"));
            box.Ms_bun[1].setCaption(QString());
            box.はい->setCaption(QStringLiteral("はい"));
            box.キャンセル->setCaption(QStringLiteral("いいえ"));
            for (platform::SSCommand* button : {box.はい, box.キャンセル}) {
                button->setVisible(true);
                button->setEnabled(true);
            }
            platform::Beep();
            box.showForm(true);
            platform::DoEvents();
            if (g_Ms_Result == 1) {
                Live_Stop_Reset();
            } else {
                setMousePointer(DefaultPointer);
                Frame9[5].setVisible(false);
            }
            return false;
        }
        Frame4->setVisible(false);
        Frame4->setWidthTwips(100);
        Tab_Item_Code = g_Walk_Graph_Made == 1 ? QStringLiteral("1111") : QStringLiteral("0001");
        Tab_Koumoku_On_Off();
    }
    if (live().SSCommand2->enabled()) {
        Tab_Item_Code = QStringLiteral("0001");
        Tab_Koumoku_On_Off();
    }
    Frame27->setEnabled(false);
    live().SSCommand2->setEnabled(false);
    SSPanel2[7].setCaption(QStringLiteral("ダウンロード"));
    for (const int i : {7, 8, 9, 10}) {
        SSPanel2[i].setEnabled(true);
    }
    g_Long_Rec_Entry = 0;
    // The next use of the parameter window reads the parameter file again.
    if (Forms::Form10_Loaded()) {
        Forms::Form10().unload();
    }
    setMousePointer(DefaultPointer);
    g_Skip_Next_Event = 1;
    Frame9[mainwindow::menuFrameOfPage(SSTab1->tab())].setVisible(false);
    Tab1_Click_Skip = 1;
    hideForm();
    // The window opens next time on the history list, without the unsaved-change check.
    SSTab1->setTab(2);
    return true;
}

// Abandons a live test on the operator's "はい": the port closes and stops raising receive
// events before the screen is reset, then the window returns to the launcher.
void Form2::Live_Stop_Reset() {
    live().Timer6->setEnabled(false);
    testData().Text2[1].setText(QString());
    if (reception().PDQComm2->portOpen()) {
        reception().PDQComm2->setPortOpen(false);
    }
    g_Connecting = 0;
    live().Timer11->setEnabled(false);
    live().SSPanel16[1].setEnabled(true);
    live().SSPanel16[2].setEnabled(true);
    Frame1[1].setVisible(false);
    Frame9[5].setVisible(false);
    Frame1[9].setVisible(false);
    for (platform::VSDraw* draw : {graph().VSDraw1, graph().VSDraw2, graph().VSDraw3}) {
        draw->setBackColor(platform::syscolor::kWindowBackground);
        draw->clear();
    }
    Label50[46].setCaption(QString());
    live().Live_Controls_Idle();
    live().Live_Borg_Boxes_Reset();
    Frame15->setVisible(false);
    shell::skipOnFailure(Module1::Result_Labels_Clear);
    live().Timer11->setEnabled(false);
    Label42[1].setVisible(false);
    shell::skipOnFailure([this] { Pages_Reset(); });
    live().Timer23->setEnabled(true);
    // The launcher resets the Bluetooth adapter 500 ms later; it is loaded whenever this window
    // runs a live test.
    if (launcher::Loaded()) {
        launcher::Adapter_Reset_Start();
    }
    SSPanel2_Click(mainwindow::kMenuLiveMainMenu);
    // After the menu's own steps, so that every Borg box reads "0".
    shell::skipOnFailure(Module2::Graph_Panel_Clear);
    setMousePointer(DefaultPointer);
}
