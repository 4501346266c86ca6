#include <QMouseEvent>

#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MS_Form2.h"
#include "common/MS_Form3.h"
#include "common/MS_Form4.h"
#include "common/MS_Form5.h"
#include "common/MS_form.h"
#include "common/MainWindowGlobals.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "common/SingleInstance.h"
#include "common/SkipOnFailure.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "live/Form6.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ListPage.h"
#include "longrec/OverviewPage.h"
#include "longrec/ViewButtonRules.h"
#include "mainwindow/Form2.h"
#include "mainwindow/MainPickLists.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "platform/KeyPreview.h"
#include "settings/Form10.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"

namespace {

constexpr int kForm22GraphPage = 1;
constexpr int kForm22ListPage = 2;

}  // namespace

void Form22::connectFrame() {
    new platform::KeyPreview(this,
                             [this](int keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    connect(listPage().Frame10, &platform::Frame::MouseMove, this, &Form22::Frame10_MouseMove);
    Frame9.connectEach(&platform::Frame::MouseMove, [this](int, auto&&...) { Frame9_MouseMove(); });
    connect(dataPage().SSFrame4, &platform::SSFrame::MouseMove, this, &Form22::SSFrame4_MouseMove);
}

// Loaded once at start-up and kept loaded; a load during the parameter load changes nothing.
// Only a load without a failing step leaves the next page change of SSTab1 passed over.
void Form22::Form_Load() {
    if (g_Loading_Settings == 1) {
        return;
    }
    bool failed = false;
    const auto step = [&failed](auto&& action) {
        try {
            action();
        } catch (const std::exception&) {
            failed = true;
        }
    };
    step([this] { Window_Reset(); });
    step([this] { centre(); });
    setMousePointer(Hourglass);
    g_Dl_List_Quiet = 0;
    step([this] {
        for (platform::ComboBox* box :
             {dataPage().Combo1, dataPage().Combo4, dataPage().Combo10, dataPage().Combo15}) {
            box->clear();
        }
    });
    step([this] { Message_Windows_Unload(); });
    listPage().vsFlexGrid2->setBackColor(platform::syscolor::kWindowBackground);
    step([this] {
        const QDate today = platform::clock().today();
        listPage().Combo7[0].addItems(mainwindow::searchYears(today));
        listPage().Combo7[0].setText(QString::number(today.year()));
        listPage().Combo7[1].addItems(mainwindow::searchMonths());
        listPage().Combo7[1].setText(
            QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    });
    step([this] { List_Height_Fit(); });
    if (shell::anotherCopyRunning()) {
        unload();
        return;
    }
    g_Tick_No = 1;
    g_Own_Clock = 0;
    dataPage().SSPanel4->setEnabled(false);
    dataPage().SSPanel7->setEnabled(false);
    dataPage().SSOption2[0].setValue(true);
    step([this] {
        dataPage().Combo11[0].addItems(mainwindow::counts(200));
        dataPage().Combo11[1].addItems(mainwindow::counts(100));
    });
    step([this] { listPage().Combo6->addItems(mainwindow::historySearchFields()); });
    g_Lap_Length_Trimmed = store::trimBlanks(g_Lap_Length);
    g_Skip_Next_Event = 1;
    g_Live_Start_Flag = 0;
    step([this] { listPage().kensa_File_Show22(); });
    setMousePointer(Hourglass);
    setMousePointer(DefaultPointer);
    step([this] { SSTab1->setTab(0); });
    // The parameter window goes again, so that the next touch of one of its controls reads the
    // parameter file afresh.
    step([] {
        if (Forms::Form10_Loaded() && !Forms::Form10().isLoading()) {
            Forms::Form10().unload();
        }
    });
    if (!failed) {
        g_Suppress_Events = 1;
    }
    setMousePointer(DefaultPointer);
}

// Runs whenever the window comes to the front, also on the close of every modal window it
// opened; it answers the requests that other windows left for it.
void Form22::Form_Activate() {
    // Only a live test on the shown main window whose end has begun holds the window's requests
    // back.
    if (g_Live_Running == 1 && Forms::Form2_Loaded() && Forms::Form2().isVisible()) {
        return;
    }
    setMousePointer(Hourglass);
    shell::skipOnFailure([this] { Message_Windows_Unload(); });
    platform::DoEvents();
    // The pending request is the launcher's download entry, whose recordings are walk tests.
    if (g_Show_Download_Pending == 1) {
        g_Show_Download_Pending = 0;
        shell::skipOnFailure([] { Forms::Form12().showFor(Form12::Destination::WalkTest); });
    }
    g_Help_Sub_Page = longrec::currentView({SSPanel10[0].foreColor(), SSPanel10[1].foreColor(),
                                            SSPanel10[2].foreColor(), SSPanel10[3].foreColor()});
    for (const int i : {13, 14, 11, 12}) {
        overviewPage().VSDraw6[i].setFontSize(52);
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
    if (store::trimBlanks(g_Activate_Request) == QStringLiteral("1_12")) {
        g_Activate_Request = QString();
        Tab_Koumoku_Code = QStringLiteral("0000");
        Tab_Koumoku_On_Off();
    }
    setMousePointer(Hourglass);
    g_Params_Saved = 0;
    if (g_Window_Samples == 0 && g_File_Is_Pretest != 1 && g_File_Is_Rt_Capture != 1) {
        platform::DoEvents();
    }
    if (g_Form22_List_Refresh == 1) {
        g_Form22_List_Refresh = 0;
        shell::skipOnFailure([this] { listPage().kensa_File_Show22(); });
    }
    platform::DoEvents();
    dataPage().SSFrame4->setEnabled(true);
    dataPage().SSPanel7->setEnabled(true);
    shell::skipOnFailure([] { Forms::Form12().Frame5->setEnabled(true); });
    setMousePointer(DefaultPointer);
}

// On the graph page Enter and Right step the overview cursor forward, Left back; the focused
// control receives the key as well.
void Form22::Form_KeyDown(int KeyCode, int /*Shift*/) {
    if (SSTab1->tab() != kForm22GraphPage) {
        return;
    }
    if (KeyCode == platform::keys::kEnter || KeyCode == platform::keys::kRight) {
        overviewPage().Command3_Click(1);
    } else if (KeyCode == platform::keys::kLeft) {
        overviewPage().Command3_Click(0);
    }
}

// The standard screen mode passes over the first resize after loading. The page shown is
// selected anew, each selection passed over by the page-change handler.
void Form22::Form_Resize() {
    if (g_Screen_Mode == 1 && g_Skip_Next_Event == 1) {
        g_Skip_Next_Event = 0;
        return;
    }
    platform::DoEvents();
    shell::skipOnFailure([this] { List_Height_Fit(); });
    shell::skipOnFailure([this] { listPage().kensa_File_Show22(); });
    const int shown = SSTab1->tab();
    const int first = shown == 0 ? 1 : shown == 1 ? 0 : kForm22ListPage;
    for (const int page : {first, shown}) {
        g_Suppress_Events = 1;
        SSTab1->setTab(page);
    }
    platform::DoEvents();
}

// The grid fills the list page, or leaves room for the file-operations panel while it is open
// (its button disabled).
void Form22::List_Height_Fit() {
    const bool panelOpen = !listPage().SSCommand1[5].enabled();
    listPage().vsFlexGrid2->setHeightTwips(
        qRound(listPage().SSFrame2->heightTwips() * (panelOpen ? 0.565 : 0.823)));
    Frame9[3].setVisible(panelOpen);
}

// The shared message windows and the walk question window start afresh on their next use.
void Form22::Message_Windows_Unload() {
    if (Forms::MS_form_Loaded()) {
        Forms::MS_form().unload();
    }
    if (Forms::MS_Form2_Loaded()) {
        Forms::MS_Form2().unload();
    }
    if (Forms::MS_Form3_Loaded()) {
        Forms::MS_Form3().unload();
    }
    if (Forms::MS_Form4_Loaded()) {
        Forms::MS_Form4().unload();
    }
    if (Forms::MS_Form5_Loaded()) {
        Forms::MS_Form5().unload();
    }
    if (Forms::Form6_Loaded()) {
        Forms::Form6().unload();
    }
}

void Form22::mouseMoveEvent(QMouseEvent* event) {
    Image1->setBorderStyle(platform::Image::FixedSingle);
    platform::Form::mouseMoveEvent(event);
}

void Form22::Frame10_MouseMove() {
    listPage().Label59[2].setBackColor(platform::syscolor::kButtonFace);
}

void Form22::Frame9_MouseMove() {
    for (platform::SSCommand* button :
         {&listPage().SSCommand25[0], &listPage().SSCommand25[1], &listPage().SSCommand25[2],
          &listPage().SSCommand1[1], &listPage().SSCommand1[3], &listPage().SSCommand1[4],
          &listPage().SSCommand1[5], &listPage().SSCommand17[0], &listPage().SSCommand17[1]}) {
        button->setBackColor(platform::syscolor::kButtonFace);
    }
}

// The menu items and view buttons back to rest, as the pointer over any page leaves them.
void Form22::Menu_Looks_Rest() {
    for (const int i : {0, 1, 3, 4}) {
        SSPanel2[i].setBevelOuter(platform::SSPanel::Raised);
        SSPanel2[i].setForeColor(platform::colour::kBlack);
        SSPanel2[i].setHighlight(false);
    }
    for (int i = 0; i <= 3; ++i) {
        SSPanel10[i].setBevelOuter(platform::SSPanel::Raised);
    }
}

void Form22::SSFrame4_MouseMove() {
    Menu_Looks_Rest();
}
