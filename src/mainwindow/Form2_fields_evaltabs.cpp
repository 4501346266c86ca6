#include "mainwindow/Form2.h"
#include "platform/Beep.h"
#include "shell/Globals.h"
#include "store/Globals.h"

namespace {
constexpr int kApnoeaPage = 6;
constexpr int kComparisonPage = 2;
}  // namespace

// The evaluation pages: the apnoea page is never shown, and the comparison page needs a walk-test
// graph and the past-test list.
void Form2::SSTab2_Click(int /*PreviousTab*/) {
    if (g_Tab_Click_Skip == 1) {
        g_Tab_Click_Skip = 0;
        return;
    }
    const int page = SSTab2->tab();
    if (page == kApnoeaPage) {
        SSTab2->setTab(Eval_Last_Tab);
        platform::Beep();
        return;
    }
    Frame49[0].setVisible(false);
    Eval_Last_Tab = page;
    if (page == kComparisonPage && (g_Walk_Graph_Made == 0 || !Label65[0].enabled())) {
        platform::Beep();
        setMousePointer(DefaultPointer);
    }
}
