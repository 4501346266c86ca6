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
#include "mainwindow/MainMenu.h"
#include "mainwindow/ScreenResets.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "settings/Form10.h"

using mainwindow::trimBlanks;

namespace mainwindow {

// "メインメニュー": back to the launcher, which opened this window modally. From the walk-test
// page a live test is stopped first, after a question. False when the click ends here.
bool MainMenu::Menu_Main_Menu(int Index) {
    g_BT_Wait = 0;
    Menu_Frames_Hide();
    f.live().Timer6->setEnabled(false);
    f.live().SSCommand2->setForeColor(0);

    if (Index == mainwindow::kMenuLiveMainMenu) {
        if (mainwindow::liveTestBusy(f.live().SSCommand2->caption())) {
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
                f.setMousePointer(platform::Form::DefaultPointer);
                f.Frame9[5].setVisible(false);
            }
            return false;
        }
        f.Frame4->setVisible(false);
        f.Frame4->setWidthTwips(100);
        f.Tab_Item_Code = g_Walk_Graph_Made == 1 ? QStringLiteral("1111") : QStringLiteral("0001");
        f.Tab_Koumoku_On_Off();
    }
    if (f.live().SSCommand2->enabled()) {
        f.Tab_Item_Code = QStringLiteral("0001");
        f.Tab_Koumoku_On_Off();
    }
    f.Frame27->setEnabled(false);
    f.live().SSCommand2->setEnabled(false);
    f.SSPanel2[7].setCaption(QStringLiteral("ダウンロード"));
    for (const int i : {7, 8, 9, 10}) {
        f.SSPanel2[i].setEnabled(true);
    }
    g_Long_Rec_Entry = 0;
    // The next use of the parameter window reads the parameter file again.
    if (Forms::Form10_Loaded()) {
        Forms::Form10().unload();
    }
    f.setMousePointer(platform::Form::DefaultPointer);
    g_Skip_Next_Event = 1;
    f.Frame9[mainwindow::menuFrameOfPage(f.SSTab1->tab())].setVisible(false);
    f.Tab1_Click_Skip = 1;
    f.hideForm();
    // The window opens next time on the history list, without the unsaved-change check.
    f.SSTab1->setTab(2);
    return true;
}

// Abandons a live test on the operator's "はい": the port closes and stops raising receive
// events before the screen is reset, then the window returns to the launcher.
void MainMenu::Live_Stop_Reset() {
    f.live().Timer6->setEnabled(false);
    f.testData().Text2[1].setText(QString());
    if (f.reception().PDQComm2->portOpen()) {
        f.reception().PDQComm2->setPortOpen(false);
    }
    g_Connecting = 0;
    f.live().Timer11->setEnabled(false);
    f.live().SSPanel16[1].setEnabled(true);
    f.live().SSPanel16[2].setEnabled(true);
    f.Frame1[1].setVisible(false);
    f.Frame9[5].setVisible(false);
    f.Frame1[9].setVisible(false);
    for (platform::VSDraw* draw : {f.graph().VSDraw1, f.graph().VSDraw2, f.graph().VSDraw3}) {
        draw->setBackColor(platform::syscolor::kWindowBackground);
        draw->clear();
    }
    f.Label50[46].setCaption(QString());
    f.live().Live_Controls_Idle();
    f.live().Live_Borg_Boxes_Reset();
    f.Frame15->setVisible(false);
    shell::skipOnFailure(Module1::Result_Labels_Clear);
    f.live().Timer11->setEnabled(false);
    f.Label42[1].setVisible(false);
    shell::skipOnFailure([this] { f.resets().Pages_Reset(); });
    f.live().Timer23->setEnabled(true);
    // The launcher resets the Bluetooth adapter 500 ms later; it is loaded whenever this window
    // runs a live test.
    if (launcher::Loaded()) {
        launcher::Adapter_Reset_Start();
    }
    f.SSPanel2_Click(mainwindow::kMenuLiveMainMenu);
    // After the menu's own steps, so that every Borg box reads "0".
    shell::skipOnFailure(Module2::Graph_Panel_Clear);
    f.setMousePointer(platform::Form::DefaultPointer);
}

}  // namespace mainwindow
