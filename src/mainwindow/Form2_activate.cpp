#include "analysis/Module1_Analysis.h"
#include "common/BorgEntryRules.h"
#include "common/CompareGlobals.h"
#include "common/EventFlags.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/ScreenModeState.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TestDataCheck.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_TrendGraph.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/HistoryPage.h"
#include "mainwindow/Module1_TestList.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Clock.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

using shell::skipOnFailure;

namespace {

constexpr std::uint32_t kActivateChosenTab = 8421631;
// The grey of a Borg box outside the protocol: its "0" vanishes on it.
constexpr std::uint32_t kUnusedBox = 0xE0E0E0;

// Widening by 100 twips and back makes the control draw itself anew at its old size.
template <class Control>
void redrawByWidth(Control& control) {
    const int width = control.widthTwips();
    control.setWidthTwips(width + 100);
    control.setWidthTwips(width);
}

}  // namespace

// Carries out what other windows left for the main window; nothing while a live measurement
// runs, so their requests wait for the next activation.
void Form2::Form_Activate() {
    if (g_Live_Running == 1) {
        return;
    }
    setMousePointer(Hourglass);
    skipOnFailure([this] { Message_Boxes_Unload(); });
    skipOnFailure([this] {
        redrawByWidth(Frame9[1]);
        platform::DoEvents();
        redrawByWidth(Label59[2]);
    });
    // Cleared first, so the activation that follows the download window's closing does not
    // open it again.
    if (g_Show_Download_Pending == 1) {
        g_Show_Download_Pending = 0;
        skipOnFailure([] { Forms::Form12().showFor(Form12::Destination::WalkTest); });
    }
    for (const int i : {1, 0, 2, 3}) {
        if (SSPanel10[i].foreColor() == kActivateChosenTab) {
            g_Help_Sub_Page = i;
            break;
        }
    }
    if (g_Screen_Mode != 0) {
        skipOnFailure([this] {
            for (const int i : {0, 1, 3, 4}) {
                VSDraw7[i].setFontSize(52);
            }
        });
    }
    skipOnFailure([this] { live().Borg_Scale_Row_Layout(); });
    Image1->setBorderStyle(platform::Image::FixedSingle);
    if (mainwindow::trimBlanks(g_Activate_Request) == QStringLiteral("1_12")) {
        g_Activate_Request = QString();
        Tab_Item_Code = QStringLiteral("0000");
        skipOnFailure([this] { Tab_Koumoku_On_Off(); });
    }
    // Parameters saved since the last activation change the analysis of a test from the list.
    if (g_Cmp_Count == 0 && Label65[0].enabled() && g_Params_Saved == 1 &&
        g_Test_Opened_From_List == 1) {
        skipOnFailure(Module1::Walk_Test_Analysis);
        skipOnFailure(Module1::Trend_Graph_Draw);
        skipOnFailure(Module1::Borg_Graph_Draw);
        skipOnFailure(Module1::Trend_Marker_Draw);
    }
    setMousePointer(Hourglass);
    skipOnFailure([this] {
        if (graph().Label35[0].visible()) {
            VSDraw7[3].setVisible(true);
            VSDraw7[4].setVisible(true);
        }
    });
    skipOnFailure([this] {
        if (testData().Text10[14].visible() && isMaximized()) {
            for (const int i : {13, 37, 62}) {
                testData().Text10[i].setVisible(true);
                testData().Text14[i].setVisible(true);
            }
        }
    });
    g_Params_Saved = 0;
    platform::DoEvents();
    if (g_Window_Samples == 0 && g_File_Is_Pretest != 1 && g_File_Is_Rt_Capture != 1) {
        platform::DoEvents();
    }
    SSFrame4->setEnabled(true);
    SSPanel7->setEnabled(true);
    skipOnFailure([] { Forms::Form12().Frame5->setEnabled(true); });
    setMousePointer(DefaultPointer);
}

// Lays the window out again: the history list is read anew, the Borg boxes follow the
// protocol, and the current page is selected again so that it draws itself afresh.
void Form2::Form_Resize() {
    if (g_Screen_Mode == 1 && g_Skip_Next_Event == 1) {
        g_Skip_Next_Event = 0;
        return;
    }
    for (const int i : {2, 1, 3}) {
        evaluation().Frame8[i].setVisible(false);
    }
    redrawByWidth(Frame9[1]);
    platform::DoEvents();
    redrawByWidth(Label59[2]);
    mainwindow::FrameLayout(*this).History_Grid_Fit(!history().SSCommand1[5].enabled());
    Module1::kensa_File_Show();
    for (platform::Label* label : {&Label33[18], &Label59[0], &Label59[3]}) {
        label->setVisible(false);
        label->setVisible(true);
    }
    Borg_Table_For_Protocol();
    Current_Page_Reselect();
    platform::DoEvents();
}

// The boxes of the protocol's minutes are open and keep their values; every other box reads
// "0", grey on grey, and its kept value is 0.
void Form2::Borg_Table_For_Protocol() {
    const borg::Blocks blocks{g_Pre_Rest_Steps, g_Walk_Steps, g_Post_Rest_Steps};
    for (int i = 0; i <= 74; ++i) {
        if (borg::inBlock(i, blocks)) {
            continue;
        }
        // The grey comes below, before anything can paint: a black text in between would only
        // rebuild the box's palette twice.
        testData().Text10[i].setText(QStringLiteral("0"));
        g_Borg_Chest_Values[i] = 0;
        testData().Text14[i].setText(QStringLiteral("0"));
        g_Borg_Leg_Values[i] = 0;
    }
    for (int i = 0; i <= 74; ++i) {
        const bool open = borg::inBlock(i, blocks);
        for (platform::TextBox* box : {&testData().Text10[i], &testData().Text14[i]}) {
            if (open) {
                box->setEnabled(true);
                box->setColours(platform::syscolor::kWindowBackground, 0);
            } else {
                // Both colours in one palette change: a box's first greying would otherwise
                // build and spread a palette nobody sees.
                box->setColours(kUnusedBox, kUnusedBox);
                box->setText(QStringLiteral("0"));
                box->setEnabled(false);
            }
        }
    }
}

// Each page change here goes through the page switch as a click would, with the events flag
// raised first.
void Form2::Current_Page_Reselect() {
    auto select = [this](int page) {
        g_Suppress_Events = 1;
        SSTab1->setTab(page);
    };
    switch (SSTab1->tab()) {
        case 0:
            select(1);
            select(0);
            break;
        case 1:
            select(0);
            select(1);
            break;
        case 2:
            select(2);
            select(2);
            redrawByWidth(Frame9[1]);
            platform::DoEvents();
            redrawByWidth(Label59[2]);
            break;
        default:
            break;
    }
}
