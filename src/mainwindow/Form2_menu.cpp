#include "common/MenuItems.h"
#include "common/TestDataCheck.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/HoverLooks.h"
#include "mainwindow/MainMenu.h"
#include "platform/Beep.h"
#include "platform/Clock.h"

using mainwindow::MenuAction;
using mainwindow::trimBlanks;

void Form2::connectMenuBar() {
    mainwindow::FrameLayout layout(*this);
    layout.layoutMenuBar();
    layout.layoutPanelToggles();
    SSPanel2.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel2_Press(i); });
    m_Hover->connectHoverLooks();
    connectPanelToggles();
    // Of its array only the graph page's sample-list button is wired; 5 and 6 are the header.
    platform::SSPanel& list = SSPanel6[3];
    connect(&list, &platform::SSPanel::Click, this, [this] { SSPanel6_Click(3); });
    connect(&list, &platform::SSPanel::MouseEnter, this, [this] { SSPanel6_MouseOver(3); });
    connect(&list, &platform::SSPanel::MouseLeave, this, [this] { SSPanel6_MouseLeave(3); });
}

platform::ControlArray<platform::SSPanel> Form2::makeMenuItems() {
    platform::ControlArray<platform::SSPanel> items;
    for (int i = 0; i < mainwindow::kMenuItemCount; ++i) {
        const int frame = mainwindow::menuItem(i).frame;
        QWidget* parent = frame == 0 ? static_cast<QWidget*>(this) : &Frame9[frame];
        items.add(i, new platform::SSPanel(parent));
    }
    return items;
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
    live().Text4->setVisible(false);

    bool closingSteps = true;
    switch (mainwindow::menuItem(Index).action) {
        case MenuAction::OpenClose:
            m_Menu->Menu_Open_Close(menu);
            break;
        case MenuAction::Parameters:
            m_Menu->Menu_Parameters();
            break;
        case MenuAction::Download:
            m_Menu->Menu_Download();
            break;
        case MenuAction::Report:
            m_Menu->Menu_Report();
            break;
        case MenuAction::PatientChange:
            closingSteps = m_Menu->Menu_Patient_Change();
            break;
        case MenuAction::MainMenu:
            closingSteps = m_Menu->Menu_Main_Menu(Index);
            break;
        case MenuAction::Blank:
            break;
    }
    if (closingSteps) {
        m_Menu->Menu_Close_Steps(Index);
    }
}
