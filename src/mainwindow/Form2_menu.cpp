#include "common/MenuItems.h"
#include "common/TestDataCheck.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Clock.h"

using mainwindow::MenuAction;
using mainwindow::trimBlanks;

void Form2::connectMenuBar() {
    layoutMenuBar();
    layoutPanelToggles();
    SSPanel2.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel2_Press(i); });
    connectHoverLooks();
    connectPanelToggles();
}

// The operator's press on a menu item. Leaving the window by "メインメニュー", or a download
// that will replace the shown test, asks about the unsaved changes of the page shown, as leaving
// the page by a tab does: the evaluation and the test-data views share one page, so a change
// typed in one and left through the other is asked about here or nowhere. A live test has
// questions and a save of its own.
void Form2::SSPanel2_Press(int Index) {
    const MenuAction action = mainwindow::menuItem(Index).action;
    if ((action == MenuAction::MainMenu || action == MenuAction::Download) && !Frame4->visible() &&
        !Page_Leave_Check(SSTab1->tab())) {
        setMousePointer(DefaultPointer);
        return;
    }
    SSPanel2_Click(Index);
}

// Closing the window by its frame leaves the shown page as "メインメニュー" does; the operator
// who is to stay on it keeps the window.
void Form2::Form_QueryUnload(int& cancel, int mode) {
    if (mode == FromControlMenu && !Frame4->visible() && !Page_Leave_Check(SSTab1->tab())) {
        cancel = 1;
    }
}

// An item of the menu bar, clicked or called by other code with its index. Refused with a beep
// while the walk start is being picked (only the first page's items that would leave the graph)
// and while a memory download runs.
void Form2::SSPanel2_Click(int Index) {
    platform::DoEvents();
    if (mainwindow::refusedWhilePicking(Index) &&
        graph().SSCommand11->caption() == QStringLiteral("選 択")) {
        platform::Beep();
        return;
    }
    setMousePointer(Hourglass);
    for (const auto& [i, item] : SSPanel2) {
        item->setForeColor(0);
    }
    platform::Frame& menu = Frame9[mainwindow::menuFrameOfPage(SSTab1->tab())];
    if (Index != 0 && Index != 5) {
        SSPanel2[Index].setForeColor(mainwindow::kMenuChosen);
    }
    platform::DoEvents();
    Text4->setVisible(false);

    bool closingSteps = true;
    switch (mainwindow::menuItem(Index).action) {
        case MenuAction::OpenClose:
            Menu_Open_Close(menu);
            break;
        case MenuAction::Parameters:
            Menu_Parameters();
            break;
        case MenuAction::Download:
            Menu_Download();
            break;
        case MenuAction::Report:
            Menu_Report();
            break;
        case MenuAction::PatientChange:
            closingSteps = Menu_Patient_Change();
            break;
        case MenuAction::MainMenu:
            closingSteps = Menu_Main_Menu(Index);
            break;
        case MenuAction::Blank:
            break;
    }
    if (closingSteps) {
        Menu_Close_Steps(Index);
    }
}

void Form2::Menu_Close_Steps(int Index) {
    if (mainwindow::menuItem(Index).closesList && graph().List2->visible()) {
        graph().Sample_List_Hide();
    }
    // A choice closes the menu, which would otherwise stay over the graph.
    const MenuAction action = mainwindow::menuItem(Index).action;
    if (action != MenuAction::OpenClose && action != MenuAction::Blank) {
        Menu_Frames_Hide();
        SSPanel2[mainwindow::kMenuOpenClose].setCaption(QStringLiteral("その他項目"));
        SSPanel2[mainwindow::kMenuOpenClose].setForeColor(platform::syscolor::kButtonText);
    }
    // The monitoring item is only of use while a walk is being measured.
    SSPanel2[7].setEnabled(trimBlanks(live().SSCommand2->caption()) == QStringLiteral("測定中"));
    setMousePointer(DefaultPointer);
}

void Form2::Menu_Frames_Hide() {
    for (const int i : {4, 5, 6}) {
        if (Frame9[i].visible()) {
            Frame9[i].setVisible(false);
        }
    }
}

// "その他項目" / "閉じる": opens or closes the menu frame of the shown page.
void Form2::Menu_Open_Close(platform::Frame& menu) {
    const QString live = trimBlanks(this->live().SSCommand2->caption());
    if (!this->live().SSCommand2->enabled() &&
        (live == QStringLiteral("測定中") || live == QStringLiteral("終 了"))) {
        this->live().SSCommand2->setEnabled(true);
    }
    if (!menu.visible()) {
        menu.setVisible(true);
        menu.raise();
        SSPanel2[6].setEnabled(!trimBlanks(Label59[7].caption()).isEmpty());
        SSPanel2[mainwindow::kMenuOpenClose].setCaption(QStringLiteral("閉じる"));
    } else {
        menu.setVisible(false);
        SSPanel2[mainwindow::kMenuOpenClose].setCaption(QStringLiteral("その他項目"));
        SSPanel2[mainwindow::kMenuOpenClose].setForeColor(platform::syscolor::kButtonText);
    }
    for (int i = 4; i < mainwindow::kMenuItemCount; ++i) {
        SSPanel2[i].setHighlight(false);
        SSPanel2[i].setBevelOuter(platform::SSPanel::Raised);
    }
    // The parameters may change only while no live test runs.
    SSPanel2[8].setEnabled(!this->live().SSPanel16[0].enabled() &&
                           this->live().SSPanel16[1].enabled());
    if (mainwindow::liveTestMonitored(live)) {
        Monitoring_Panel_Show();
    } else {
        Frame15->setVisible(false);
    }
    platform::DoEvents();
}

void Form2::Monitoring_Panel_Show() {
    Frame15->setVisible(true);
    Frame15->raise();
    Label50[0].setVisible(true);
    Label50[1].setVisible(true);
    live().Label34[0].setVisible(true);
    live().Label41[0].setVisible(true);
}
