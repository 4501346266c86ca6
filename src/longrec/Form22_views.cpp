#include "common/WindowRequests.h"
#include "help/Form3.h"
#include "longrec/DataPage.h"
#include "longrec/Form22.h"
#include "longrec/ViewButtonRules.h"
#include "platform/Clock.h"
#include "store/ShownSeries.h"

// Shows the view's page with its button marked; the page change runs the unsaved-change check.
// "検査データ" also shows the test-data tabs, with the save button for an opened recording.
void Form22::SSPanel10_Click(int Index) {
    Menu_Groups_Hide();
    SSPanel2[2].setCaption(QStringLiteral("その他項目"));
    g_Help_Sub_Page = Index;
    for (int i = 0; i < longrec::kViewButtonCount; ++i) {
        SSPanel10[i].setHighlight(i == Index);
    }
    SSTab1->setTab(longrec::pageOfView(Index));
    for (int i = 0; i < longrec::kViewButtonCount; ++i) {
        SSPanel10[i].setForeColor(i == Index ? longrec::kCurrentView : 0);
    }
    if (Index == 2) {
        dataPage().SSTab4->setVisible(true);
        dataPage().Command4[1].setEnabled(g_Window_Samples != 0);
        platform::DoEvents();
    }
}

void Form22::SSPanel10_MouseEnter(int Index) {
    SSPanel10[Index].setBevelOuter(platform::SSPanel::Inset);
    SSPanel10[Index].setHighlight(true);
}

// The current view keeps its mark.
void Form22::SSPanel10_MouseLeave(int Index) {
    SSPanel10[Index].setBevelOuter(platform::SSPanel::Raised);
    SSPanel10[Index].setHighlight(SSPanel10[Index].foreColor() == longrec::kCurrentView);
}

void Form22::Tab_Koumoku_On_Off() {
    const auto states = longrec::viewButtonsEnabled(Tab_Koumoku_Code);
    if (!states) {
        return;
    }
    for (const int i : longrec::kViewButtonOrder) {
        SSPanel10[i].setEnabled((*states)[static_cast<std::size_t>(i)]);
    }
}

// Opens the help at this window's page, on the current view's topic, through the help window's
// start timer, so this handler returns before the help shows.
void Form22::Image1_Click() {
    if (Forms::Form3_Loaded()) {
        Forms::Form3().unload();
    }
    Image1->setBorderStyle(platform::Image::FixedSingle);
    g_Help_Heading = QStringLiteral("SpO2・PR 測定データ");
    g_Help_Page = 2;
    g_Help_Sub_Page =
        longrec::helpSubTopic(SSPanel10[longrec::kGraphView].highlight(),
                              SSPanel10[longrec::kGraphView].caption(), g_Help_Sub_Page);
    Forms::Form3().Timer1->setEnabled(true);
}

void Form22::Image1_MouseMove() {
    Image1->setBorderStyle(platform::Image::NoBorder);
}
