/*
 * Opens and closes the menu frames and sets which items can be used. Menu_Open_Close toggles the
 * frame it is given, while Menu_Close_Steps tidies up around a chosen item and hides the frames.
 * Both read the state of a live test from the caption of SSCommand2, so a changed caption text
 * there also changes the menu.
 */
#include "mainwindow/MainMenu.h"
#include "common/MenuItems.h"
#include "common/TestDataCheck.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "platform/Clock.h"

using mainwindow::MenuAction;
using mainwindow::trimBlanks;

namespace mainwindow {

MainMenu::MainMenu(Form2& form) : f(form) {}

void MainMenu::Menu_Close_Steps(int Index) {
    if (mainwindow::menuItem(Index).closesList && f.graph().List2->visible()) {
        f.graph().Sample_List_Hide();
    }
    // A choice closes the menu, which would otherwise stay over the graph.
    const MenuAction action = mainwindow::menuItem(Index).action;
    // The open/close item is left out because Menu_Open_Close decides by the frame's visibility,
    // which must not be changed here.
    if (action != MenuAction::OpenClose && action != MenuAction::Blank) {
        Menu_Frames_Hide();
        f.SSPanel2[mainwindow::kMenuOpenClose].setCaption(QStringLiteral("その他項目"));
        f.SSPanel2[mainwindow::kMenuOpenClose].setForeColor(platform::syscolor::kButtonText);
    }
    // The monitoring item is only of use while a walk is being measured.
    f.SSPanel2[7].setEnabled(trimBlanks(f.live().SSCommand2->caption()) ==
                             QStringLiteral("測定中"));
    f.setMousePointer(platform::Form::DefaultPointer);
}

void MainMenu::Menu_Frames_Hide() {
    for (const int i : {4, 5, 6}) {
        if (f.Frame9[i].visible()) {
            f.Frame9[i].setVisible(false);
        }
    }
}

// "その他項目" / "閉じる": opens or closes the menu frame of the shown page.
void MainMenu::Menu_Open_Close(platform::Frame& menu) {
    // Read once, before events are processed, so the button and the monitoring panel are decided
    // from the same state.
    const QString live = trimBlanks(f.live().SSCommand2->caption());
    if (!f.live().SSCommand2->enabled() &&
        (live == QStringLiteral("測定中") || live == QStringLiteral("終 了"))) {
        f.live().SSCommand2->setEnabled(true);
    }
    if (!menu.visible()) {
        menu.setVisible(true);
        // Raised so that sibling controls do not cover the opened menu.
        menu.raise();
        // Item 6 can be used only while Label59[7] shows some text; this is checked at each
        // opening.
        f.SSPanel2[6].setEnabled(!trimBlanks(f.Label59[7].caption()).isEmpty());
        f.SSPanel2[mainwindow::kMenuOpenClose].setCaption(QStringLiteral("閉じる"));
    } else {
        menu.setVisible(false);
        f.SSPanel2[mainwindow::kMenuOpenClose].setCaption(QStringLiteral("その他項目"));
        f.SSPanel2[mainwindow::kMenuOpenClose].setForeColor(platform::syscolor::kButtonText);
    }
    // The looks of the items from 4 on are reset on opening and closing alike, so no highlight
    // remains from the last use.
    for (int i = 4; i < mainwindow::kMenuItemCount; ++i) {
        f.SSPanel2[i].setHighlight(false);
        f.SSPanel2[i].setBevelOuter(platform::SSPanel::Raised);
    }
    // The parameters may change only while no live test runs.
    f.SSPanel2[8].setEnabled(!f.live().SSPanel16[0].enabled() && f.live().SSPanel16[1].enabled());
    if (mainwindow::liveTestMonitored(live)) {
        Monitoring_Panel_Show();
    } else {
        f.Frame15->setVisible(false);
    }
    // Waiting events run here, so other handlers may act before the caller continues.
    platform::DoEvents();
}

void MainMenu::Monitoring_Panel_Show() {
    f.Frame15->setVisible(true);
    f.Frame15->raise();
    f.Label50[0].setVisible(true);
    f.Label50[1].setVisible(true);
    f.live().Label34[0].setVisible(true);
    f.live().Label41[0].setVisible(true);
}

}  // namespace mainwindow
