#include <algorithm>

#include "common/EventFlags.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "graphs/Module1_ResultLabels.h"
#include "graphs/Module1_TrendGraph.h"
#include "graphs/Module2_GraphPanel.h"
#include "live/LivePanel.h"
#include "live/form5.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ScreenResets.h"
#include "mainwindow/ShownSlot.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Twips.h"
#include "settings/ParamLoad.h"
#include "shell/Form11.h"
#include "shell/LauncherState.h"
#include "store/ShownSeries.h"

using shell::skipOnFailure;

namespace {

constexpr std::uint32_t kSelectedTabText = 0x8080FF;
const QString kWalkDataCaption = QStringLiteral("       歩行データ           ");

// The selected look of a main tab button, as the main window gives its own selected tab.
void markTabButtons(platform::ControlArray<platform::SSPanel>& buttons, int selected) {
    for (int k = 0; k <= 3; ++k) {
        buttons[k].setForeColor(k == selected ? kSelectedTabText : 0);
        buttons[k].setHighlight(k == selected);
    }
}

}  // namespace

void Form11::markTabButton(int selected) {
    markTabButtons(Forms::Form2().SSPanel10, selected);
}

void Form11::historyListChoice() {
    g_Suppress_Events = 1;
    Form2& main = Forms::Form2();
    main.SSTab1->setTab(2);
    markTabButton(3);
}

void Form11::walkGraphChoice() {
    g_Suppress_Events = 1;
    Form2& main = Forms::Form2();
    main.SSTab1->setTab(1);
    markTabButton(1);
    main.evaluation().SSTab2->setVisible(false);
    main.SSTab4->setVisible(true);
    g_Tab_Click_Skip = 1;
    main.SSTab3->setTab(1);
}

void Form11::dataEvaluationChoice() {
    g_Suppress_Events = 1;
    Form2& main = Forms::Form2();
    main.SSTab1->setTab(0);
    markTabButton(0);
    main.evaluation().SSTab2->setVisible(true);
    main.evaluation().SSTab2->setTab(0);
    main.SSTab4->setVisible(false);
}

void Form11::testDataEntryChoice() {
    g_Suppress_Events = 1;
    Form2& main = Forms::Form2();
    main.SSTab1->setTab(0);
    markTabButton(2);
    main.evaluation().SSTab2->setVisible(false);
    main.SSTab4->setVisible(true);
}

void Form11::selectedFileLabelReset() {
    platform::Label& label = Forms::Form2().Label23[5];
    label.setForeColor(0);
    label.setCaption(QStringLiteral("〔  選択　File 　〕"));
}

void Form11::longRecordingEntry() {
    skipOnFailure([] {
        auto mainSlot = std::make_unique<mainwindow::ShownSlot>();
        g_Window_Samples = 0;
        g_Long_Rec_Entry = 1;
        g_Suppress_Events = 1;
        Form22& longRec = Forms::Form22();
        longRec.Slots_Swap_In(std::move(mainSlot));
        longRec.SSTab1->setTab(2);
        markTabButtons(longRec.SSPanel10, 3);
        longRec.dataPage().SSTab4->setVisible(false);
        if (g_Window_Samples != 0) {
            for (int k = 0; k <= 2; ++k) {
                longRec.SSPanel10[k].setEnabled(false);
            }
            longRec.SSPanel10[3].setEnabled(true);
        } else {
            longRec.SSTab1->setTab(2);
        }
        g_Form22_List_Refresh = 1;
        longRec.showForm(true);
    });
}

// The RT-capture window opens on a main window whose pages are cleared of the last test.
void Form11::rtCaptureEntry() {
    g_RT_Skip_Activate = 0;
    skipOnFailure([] {
        Form2& main = Forms::Form2();
        if (!main.Label65[0].enabled()) {
            return;
        }
        skipOnFailure(Module1::Analysis_Screen_Reset);
        skipOnFailure(Module1::Result_Labels_Clear);
        main.Label50[45].setVisible(false);
        main.Label42[0].setVisible(false);
        main.Label42[1].setVisible(false);
        skipOnFailure([&main] { main.resets().Pages_Reset(); });
        g_Window_Samples = 0;
        g_Window_First = 0;
        for (platform::VSDraw* graph : {main.graph().VSDraw1, main.graph().VSDraw2}) {
            graph->clear();
            graph->setBackColor(0xFFFFFF);
        }
        main.Frame23[8].setEnabled(false);
    });
    // Every opening gets a freshly loaded window: touching the timers loads it.
    if (Forms::form5_Loaded()) {
        Forms::form5().unload();
    }
    Forms::form5().Timer1->setEnabled(true);
    Forms::form5().Timer8->setEnabled(true);
    skipOnFailure([] { Module1::Settings_File_Get(); });
    Forms::form5().showForm(true);
    platform::DoEvents();
    g_Walk_Graph_Made = 0;
    setMousePointer(DefaultPointer);
}

// The navigator's live entry differs from page 1's in three points: the spin buttons are
// disabled before the first show of the main window, the run-mode caption is enabled with the
// Bluetooth frame, and the menu-bar item "測定情報" is disabled too.
void Form11::liveMeasurementEntry(bool fromNavigator) {
    skipOnFailure([this, fromNavigator] {
        Form2& main = Forms::Form2();
        main.graph().SSPanel9[0].setEnabled(false);
        main.graph().SSPanel9[2].setEnabled(false);
        g_Skip_Next_Event = 1;
        if (g_Form2_First_Show == 1) {
            g_Form2_First_Show = 0;
            main.SSTab1->setTab(2);
            main.showForm(false);
            main.hideForm();
        }
        if (g_BT_Adapter_Off == 0) {
            main.Frame27->setEnabled(true);
            main.live().SSCommand2->setEnabled(true);
            if (fromNavigator) {
                main.Label17[48].setEnabled(true);
            }
        }
        g_Suppress_Events = 1;
        main.SSCommand6[4].setCaption(QStringLiteral("歩行テスト グラフ"));
        main.SSTab1->setTab(1);
        // The walk data is the live test's page whatever the shown test laid out: a page whose
        // caption is hidden refuses to be chosen and takes the measurement's button with it.
        main.SSTab3->setTabCaption(0, kWalkDataCaption);
        main.SSTab3->setTab(0);
        main.live().SSPanel16[0].setEnabled(false);
        main.live().SSPanel16[1].setEnabled(true);
        main.SSPanel2[7].setCaption(QStringLiteral("測定情報"));
        if (fromNavigator) {
            main.SSPanel2[7].setEnabled(false);
        }
        for (int item : {8, 9, 11, 12}) {
            main.SSPanel2[item].setEnabled(false);
        }
        selectedFileLabelReset();
        markTabButton(1);
        main.Label4[0].setCaption(QStringLiteral("名前："));
        main.Label4[1].setCaption(QStringLiteral("ID  ："));
        main.testData().Text2[1].setText(QString());
        main.Frame4->setVisible(true);
        main.live().Timer23->setEnabled(true);
        // The strip stands beside the live frame: it takes the patient panel's width as far
        // as the window's right edge allows.
        const int room = platform::pixelsToTwips(main.width()) - main.Frame4->leftTwips();
        main.Frame4->setWidthTwips(
            std::min(qRound(0.98 * main.testData().SSPanel4->widthTwips()), room));
        skipOnFailure(Module1::Result_Labels_Clear);
        skipOnFailure(Module2::Graph_Panel_Clear);
        g_Activate_Request = QStringLiteral("1_12");
        // A new test is set up here: the header names no patient before the one chosen for it.
        skipOnFailure([&main] { main.resets().Pages_Reset(); });
        for (int k = 0; k <= 3; ++k) {
            main.SSPanel10[k].setEnabled(false);
        }
        for (int tab = 1; tab <= 3; ++tab) {
            g_Tab_Click_Skip = 1;
            main.SSTab3->setTab(tab);
            main.SSTab3->setTabCaption(tab, QString(28, QLatin1Char(' ')));
        }
        g_Tab_Click_Skip = 1;
        g_Tab_Index_Arg = 0;
        main.SSTab3->setTab(0);
        main.SSTab3->setTabCaption(0, kWalkDataCaption);
        main.showForm(true);
    });
}
