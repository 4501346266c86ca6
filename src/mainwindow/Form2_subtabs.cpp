#include "common/CompareGlobals.h"
#include "common/EventFlags.h"
#include "common/MainWindowGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/TestDataCheck.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/FrameLayout.h"
#include "mainwindow/SubTabRules.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

using mainwindow::trimBlanks;

namespace {

constexpr std::uint32_t kClosedBoxColour = 0xE0E0E0;
using platform::colour::kWhite;
constexpr int kWalkDataPage = 0;
constexpr int kBorgPage = 2;
constexpr int kRecoveryPage = 3;

}  // namespace

// A page beside the walk-test graph. Pages the layout hides and, during a live test, every page
// but the walk data are refused by going back to the page accepted last; whatever the page,
// the pending recovery change is taken back and the graph page's pop-ups are closed first.
void Form2::SSTab3_Click(int /*PreviousTab*/) {
    if (g_Tab_Click_Skip == 1) {
        g_Tab_Click_Skip = 0;
        return;
    }
    const int page = SSTab3->tab();
    auto refuse = [this] {
        platform::Beep();
        SSTab3->setTab(g_Tab_Index_Arg);
        setMousePointer(DefaultPointer);
    };
    if (mainwindow::tabCaptionHidden(SSTab3->tabCaption(page))) {
        refuse();
        return;
    }
    setMousePointer(Hourglass);

    if (graph().SSCommand11->caption() == QStringLiteral("選 択")) {
        graph().SSCommand11_Click();
    }
    if (g_Recovery_Edit_Pending == 1) {
        Recovery_Edit_Cancel();
    }
    Frame23[8].setEnabled(false);
    graph().VSDraw1->setBackColor(kWhite);
    graph().VSDraw2->setBackColor(kWhite);
    if (trimBlanks(SSCommand6[4].caption()) == QStringLiteral("全スパン グラフ")) {
        SSCommand6_Click(4);
    }
    for (int i = 1; i <= 5; ++i) {
        evaluation().Frame8[i].setVisible(false);
    }
    live().Label31->setForeColor(platform::syscolor::kButtonFace);
    if (trimBlanks(live().SSCommand2->caption()) == QStringLiteral("開 始") &&
        live().Timer10->enabled()) {
        live().Timer10->setEnabled(false);
    }
    if (Frame15->visible() && Frame15->caption() == QStringLiteral("コメント")) {
        Frame15->setVisible(false);
    }
    if (graph().List2->visible()) {
        graph().Sample_List_Hide();
    }

    const bool liveTestIdle = live().SSCommand2->caption() == QStringLiteral("開 始");
    if (page != kWalkDataPage && !liveTestIdle) {
        refuse();
        return;
    }

    if (page == kBorgPage) {
        // Minutes outside the protocol show nothing and take nothing.
        for (int k = 0; k <= 74; ++k) {
            for (auto* table : {&testData().Text10, &testData().Text14}) {
                platform::TextBox& box = (*table)[k];
                if (box.backColor() == kClosedBoxColour) {
                    box.setText(QString());
                    box.setEnabled(false);
                }
            }
        }
        platform::DoEvents();
        testData().Frame16[0].setVisible(true);
        platform::DoEvents();
        testData().Frame16[1].setVisible(false);
    }

    if (page == kWalkDataPage) {
        SSCommand6[4].setEnabled(true);
    } else {
        live().SSCommand2->setEnabled(false);
        SSCommand6[4].setEnabled(false);
    }

    if (page == kRecoveryPage) {
        if (const std::optional<QString> note =
                mainwindow::baselineMethodCaption(g_Baseline_Method)) {
            Label46[5].setCaption(*note);
        }
        if (!graph().SSCommand4->enabled() || g_Window_Samples == 0 || g_Past_Test_State == 1) {
            platform::Beep();
            testData().Combo19[0].setText(QString());
            testData().Label40[5].setCaption(QString());
            testData().Label40[4].setCaption(QString());
            for (const int i : {93, 94, 92, 91}) {
                Label17[i].setCaption(QStringLiteral("---"));
            }
            g_Tab_Index_Arg = kRecoveryPage;
            setMousePointer(DefaultPointer);
            return;
        }
        Frame23[8].setEnabled(true);
        emit testData().SSCommand3[0].Click();
        Label17[93].setCaption(Label17[19].caption());
        Label17[94].setCaption(Label17[34].caption());
        Label17[92].setCaption(Label17[20].caption());
        Label17[91].setCaption(Label17[35].caption());
    }

    // The whole-span view is offered only on the walk data, for a recording longer than the
    // test's phases and with no past tests in the comparison.
    if (g_Sample_Interval == 0) {
        g_Sample_Interval = 1;
    }
    const int phases = mainwindow::phaseSamples(g_Pre_Rest_Minutes, g_Walk_Minutes,
                                                g_Post_Rest_Minutes, g_Sample_Interval);
    if (g_Sample_Count > phases) {
        if (page == kBorgPage || page == kRecoveryPage || g_Cmp_Count != 0) {
            SSCommand6[4].setEnabled(false);
        }
    } else {
        SSCommand6[4].setEnabled(false);
    }
    if (g_BT_Adapter_Off == 1) {
        live().SSCommand2->setEnabled(false);
    }
    g_Tab_Index_Arg = page;
    if (g_Walk_Graph_Made == 0) {
        SSCommand6[4].setEnabled(false);
    }
    setMousePointer(DefaultPointer);
}

// Leaving the tab control drops a recovery reference that was neither saved nor cancelled.
void Form2::SSTab3_LostFocus() {
    if (g_Recovery_Edit_Pending == 1) {
        Recovery_Edit_Cancel();
    }
}

// The recovery page's cancel, twice: the first puts back the view shown, the second settles it.
void Form2::Recovery_Edit_Cancel() {
    emit testData().Command10[1].Click();
    emit testData().Command10[1].Click();
    g_Recovery_Edit_Pending = 0;
}

void Form2::connectSubTabs() {
    mainwindow::FrameLayout(*this).layoutSubTabs();
    m_TestData->connectSubTabFields();
    connect(SSTab3, &platform::SSTab::LostFocus, this, &Form2::SSTab3_LostFocus);
}
