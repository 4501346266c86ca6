#include "common/CompareGlobals.h"
#include "common/EventFlags.h"
#include "common/MS_Form3.h"
#include "common/WindowRequests.h"
#include "graphs/EvaluationPages.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/ComparePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/ResultTabItems.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Clock.h"

namespace {

constexpr std::uint32_t kChosenTab = 8421631;
constexpr std::uint32_t kGreyText = 8421504;

// Every text of the grid in grey, the header cells too.
void greyText(platform::VSFlexGrid& grid) {
    grid.setForeColor(kGreyText);
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            if (r < grid.fixedRows() || c < grid.fixedCols()) {
                grid.setCellForeColorAt(r, c, kGreyText);
            }
        }
    }
}

}  // namespace

void Form2::connectTabHandlers() {
    SSPanel10.connectEach(&platform::SSPanel::Click, [this](int i) { SSPanel10_Click(i); });
    SSPanel10.connectEach(&platform::SSPanel::MouseEnter,
                          [this](int i) { SSPanel10_MouseEnter(i); });
    SSPanel10.connectEach(&platform::SSPanel::MouseLeave,
                          [this](int i) { SSPanel10_MouseLeave(i); });
}

// A main tab: switches the page of SSTab1, marks the chosen button and closes the menu.
// Refused while the walk start is being picked and while a live test is not idle.
void Form2::SSPanel10_Click(int Index) {
    if (SSTab3->tab() == 3) {
        SSTab3->setTab(0);
    }
    if (graph().SSCommand11->caption() == QStringLiteral("選 択")) {
        MS_Form3& box = Forms::MS_Form3();
        box.setCaption(QStringLiteral(" 歩行テストグラフ作成"));
        box.Ms_bun->setCaption(
            QStringLiteral("[歩行テストグラフ作成]タブ の [選択]ボタン を解除して下さい。"));
        box.はい->setCaption(QStringLiteral("OK"));
        platform::Beep();
        box.showForm(true);
        platform::DoEvents();
        return;
    }
    if (Frame9[6].visible()) {
        Frame9[6].setVisible(false);
    }
    if (live().SSCommand2->caption() != QStringLiteral("開 始")) {
        platform::Beep();
        return;
    }
    for (int i = 0; i <= 6; ++i) {
        SSPanel2[i].setForeColor(0);
    }
    for (const int i : {4, 5, 6}) {
        Frame9[i].setVisible(false);
    }
    SSPanel2[2].setCaption(QStringLiteral("その他項目"));
    g_Help_Sub_Page = Index;

    auto mark = [this](int chosen) {
        for (int i = 0; i <= 3; ++i) {
            SSPanel10[i].setHighlight(i == chosen);
        }
    };
    auto colour = [this](int chosen) {
        for (int i = 0; i <= 3; ++i) {
            SSPanel10[i].setForeColor(i == chosen ? kChosenTab : 0);
        }
    };
    switch (Index) {
        case 0:
            mark(0);
            SSTab1->setTab(0);
            evaluation().SSTab5->setTab(0);
            evaluation().SSTab2->setVisible(true);
            SSTab4->setVisible(false);
            colour(0);
            evaluation().Evaluation_Captions_Set();
            if (compare().vsFlexGrid1->visible()) {
                compare().vsFlexGrid1->setVisible(false);
                greyText(*compare().vsFlexGrid1);
                for (const int i : {0, 1, 3}) {
                    compare().Command9[i].setEnabled(false);
                }
            }
            break;
        case 1:
            if (g_Cmp_Count != 0) {
                compare().Command9_Click(0);
            }
            mark(1);
            SSTab1->setTab(1);
            colour(1);
            platform::DoEvents();
            for (platform::VSDraw* draw : {graph().VSDraw1, graph().VSDraw2, graph().VSDraw3}) {
                draw->setVisible(false);
                draw->setVisible(true);
            }
            break;
        case 2:
            mark(2);
            SSTab1->setTab(0);
            evaluation().SSTab2->setVisible(false);
            SSTab4->setVisible(true);
            colour(2);
            platform::DoEvents();
            testData().Text9[3].setVisible(false);
            testData().Text9[3].setVisible(true);
            testData().Text11[1].setVisible(false);
            testData().Text11[1].setVisible(true);
            break;
        case 3:
            mark(3);
            SSTab1->setTab(2);
            colour(3);
            break;
        default:
            break;
    }
}

void Form2::SSPanel10_MouseEnter(int Index) {
    SSPanel10[Index].setBevelOuter(1);
    SSPanel10[Index].setHighlight(true);
}

void Form2::SSPanel10_MouseLeave(int Index) {
    SSPanel10[Index].setBevelOuter(2);
    SSPanel10[Index].setHighlight(SSPanel10[Index].foreColor() == kChosenTab);
}

// Applies the pattern of Tab_Item_Code to the main tab buttons and the result pages of SSTab3.
// Each page is made current before its caption is set, so its own click handling is skipped;
// the platform raises the click only for a real change, so the skip is armed only then.
void Form2::Tab_Koumoku_On_Off() {
    const std::optional<mainwindow::ResultTabItems> items =
        mainwindow::resultTabItems(Tab_Item_Code);
    if (!items) {
        return;
    }
    for (const int i : {2, 0, 1, 3}) {
        SSPanel10[i].setEnabled(items->mainTabs[std::size_t(i)]);
    }
    // On a hidden graph page the pages in between show nothing and raise only their skipped
    // clicks, yet each turn hides every control of the page it leaves: only the last is made
    // current.
    const bool inTurn = SSTab3->isVisible();
    for (const mainwindow::ResultPageCaption& page : items->pages) {
        const bool last = &page == &items->pages.back();
        if (SSTab3->tab() != page.page && (inTurn || last)) {
            g_Tab_Click_Skip = 1;
            SSTab3->setTab(page.page);
        }
        SSTab3->setTabCaption(page.page, page.caption);
        g_Tab_Index_Arg = page.page;
    }
}
