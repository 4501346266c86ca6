#include "common/EventFlags.h"
#include "common/MenuItems.h"
#include "common/SkipOnFailure.h"
#include "common/StoreMessages.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/ViewButtonRules.h"
#include "patients/Form15.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "reports/Form14.h"
#include "settings/Form10.h"
#include "settings/ParamLoad.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

constexpr int kForm22MenuToggle = 2;

const QString& form22ToggleClosed() {
    static const QString caption = QStringLiteral("その他項目");
    return caption;
}

// The two items with an inner bevel show their hover on it instead of the outer one.
bool form22InnerBevelItem(int index) {
    return index == 5 || index == 6;
}

}  // namespace

void Form22::connectMenu() {
    SSPanel2.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel2_Click(i); });
    SSPanel2.connectEach(&platform::SSPanel::MouseEnter, [this](int i) { SSPanel2_MouseEnter(i); });
    SSPanel2.connectEach(&platform::SSPanel::MouseLeave, [this](int i) { SSPanel2_MouseLeave(i); });
    SSPanel10.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel10_Click(i); });
    SSPanel10.connectEach(&platform::SSPanel::MouseEnter,
                          [this](int i) { SSPanel10_MouseEnter(i); });
    SSPanel10.connectEach(&platform::SSPanel::MouseLeave,
                          [this](int i) { SSPanel10_MouseLeave(i); });
    connect(Image1, &platform::Image::Click, this, &Form22::Image1_Click);
    connect(Image1, &platform::Image::MouseMove, this, &Form22::Image1_MouseMove);
}

// Refused during a memory download; while the hourly strips are shown any item only closes them.
void Form22::SSPanel2_Click(int Index) {
    platform::DoEvents();
    if (Forms::Form12_Loaded() && Forms::Form12().Timer1->enabled()) {
        platform::Beep();
        return;
    }
    if (SSTab2->tab() == 1) {
        Hourly_Strips_Close();
        return;
    }
    setMousePointer(Hourglass);
    for (const auto& [index, item] : SSPanel2) {
        item->setForeColor(0);
    }
    shell::skipOnFailure([this, Index] {
        switch (mainwindow::menuItem(Index).action) {
            case mainwindow::MenuAction::MainMenu:
                if (Page_Leave_Check(SSTab1->tab())) {
                    Menu_Main_Return();
                }
                break;
            case mainwindow::MenuAction::Parameters:
                Menu_Parameters();
                break;
            case mainwindow::MenuAction::OpenClose:
                Menu_Toggle();
                break;
            case mainwindow::MenuAction::Download:
                Menu_Download();
                break;
            case mainwindow::MenuAction::Report:
                Menu_Report();
                break;
            case mainwindow::MenuAction::PatientChange:
                Menu_Patient_Change();
                break;
            case mainwindow::MenuAction::Blank:
                break;
        }
    });
    setMousePointer(DefaultPointer);
}

// The statistics are worked out again for the whole recording, and the overview comes back
// with its view buttons but "データ評価".
void Form22::Hourly_Strips_Close() {
    shell::skipOnFailure(Module1::F22_Threshold_Stats);
    shell::skipOnFailure(Module1::F22_Drop_Rise_Stats);
    SSPanel10[0].setEnabled(false);
    for (int i = 1; i <= 3; ++i) {
        SSPanel10[i].setEnabled(true);
    }
    SSPanel2[kForm22MenuToggle].setCaption(form22ToggleClosed());
    SSTab2->setTab(0);
}

platform::Frame& Form22::Current_Menu_Group() const {
    return Frame9[mainwindow::menuFrameOfPage(SSTab1->tab())];
}

// The toggle is set with the groups, so that it never reads "閉じる" over a closed menu.
void Form22::Menu_Groups_Hide() {
    for (const int i : {4, 5, 6}) {
        if (Frame9[i].visible()) {
            Frame9[i].setVisible(false);
        }
    }
    SSPanel2[kForm22MenuToggle].setCaption(form22ToggleClosed());
}

// Opens or closes the shown page's menu group. The patient change is offered only for a test
// opened from the list.
void Form22::Menu_Toggle() {
    platform::Frame& group = Current_Menu_Group();
    if (group.visible()) {
        group.setVisible(false);
        SSPanel2[kForm22MenuToggle].setCaption(form22ToggleClosed());
    } else {
        group.setVisible(true);
        group.raise();
        SSPanel2[6].setEnabled(!store::trimBlanks(listPage().Label59[7].caption()).isEmpty());
        SSPanel2[kForm22MenuToggle].setCaption(QStringLiteral("閉じる"));
    }
    for (int i = 4; i <= 18; ++i) {
        SSPanel2[i].setHighlight(false);
        SSPanel2[i].setBevelOuter(platform::SSPanel::Raised);
    }
    SSPanel3[1].setCaption(g_Spo2_Drop_Hidden != 0 ? QStringLiteral("SpO2下降値  表示")
                                                   : QStringLiteral("SpO2下降値 非表示"));
    platform::DoEvents();
}

// The parameter window, read afresh from the file; the menu group stays open.
void Form22::Menu_Parameters() {
    setMousePointer(DefaultPointer);
    Module1::Settings_File_Get();
    Forms::Form10().showForm(true);
    platform::DoEvents();
}

// The download window, whose recordings open in this window; the next automatic port search
// starts from the first USB serial port.
void Form22::Menu_Download() {
    setMousePointer(DefaultPointer);
    g_Usb_Port_Ordinal = 0;
    Forms::Form12().showFor(Form12::Destination::LongRecording);
}

// The report selection for an opened recording with samples; the menu groups close either way.
void Form22::Menu_Report() {
    if (store::trimBlanks(g_File_Patient_Name).isEmpty() || g_Window_Samples == 0) {
        storemessages::notify(QStringLiteral(" データファイル"),
                              QStringLiteral("データがありません、ファイルを選択して下さい。"));
        SSPanel2[kForm22MenuToggle].setCaption(form22ToggleClosed());
        setMousePointer(DefaultPointer);
    } else {
        shell::skipOnFailure([] { Forms::Form14().showForm(true); });
    }
    Menu_Groups_Hide();
}

// The patient change window for the chosen test file; the menu groups close either way.
void Form22::Menu_Patient_Change() {
    if (store::trimBlanks(g_File_Patient_Name).isEmpty()) {
        storemessages::notify(QStringLiteral(" 患者情報変更"),
                              QStringLiteral("患者情報を変更するファイルを選択して下さい。 "));
        Menu_Groups_Hide();
        setMousePointer(DefaultPointer);
        return;
    }
    shell::skipOnFailure([] { Forms::Form15().showForm(true); });
    Menu_Groups_Hide();
}

// Back to the launcher: nothing counts as opened any more, the view buttons are set for the
// next showing, and the list page is selected behind the hidden window without the
// unsaved-change question. The opened recording's fields and graphs stay, and the main window
// has its own values back.
void Form22::Menu_Main_Return() {
    g_Window_Samples = 0;
    g_BT_Wait = 0;
    Menu_Groups_Hide();
    Tab_Koumoku_Code = g_Walk_Graph_Made == 1 ? QStringLiteral("1111") : QStringLiteral("0001");
    shell::skipOnFailure([this] { Tab_Koumoku_On_Off(); });
    SSPanel2[7].setCaption(QStringLiteral("ダウンロード"));
    SSPanel2[7].setEnabled(false);
    for (const int i : {8, 9, 10}) {
        SSPanel2[i].setEnabled(true);
    }
    g_Long_Rec_Entry = 0;
    shell::skipOnFailure([] {
        if (Forms::Form10_Loaded()) {
            Forms::Form10().unload();
        }
    });
    setMousePointer(DefaultPointer);
    g_Skip_Next_Event = 1;
    Current_Menu_Group().setVisible(false);
    Skip_Tab1_Click = 1;
    hideForm();
    SSTab1->setTab(2);
    Slots_Swap_Out();
}

void Form22::SSPanel2_MouseEnter(int Index) {
    platform::SSPanel& item = SSPanel2[Index];
    if (form22InnerBevelItem(Index)) {
        item.setBevelInner(platform::SSPanel::Raised);
        return;
    }
    item.setBevelOuter(platform::SSPanel::Inset);
    item.setForeColor(0);
    item.setHighlight(true);
}

// Pointing at an item turned it black, so leaving it ends its highlight too.
void Form22::SSPanel2_MouseLeave(int Index) {
    platform::SSPanel& item = SSPanel2[Index];
    if (form22InnerBevelItem(Index)) {
        item.setBevelInner(platform::SSPanel::Inset);
        return;
    }
    item.setBevelOuter(platform::SSPanel::Raised);
    item.setHighlight(item.foreColor() == longrec::kCurrentView);
}
