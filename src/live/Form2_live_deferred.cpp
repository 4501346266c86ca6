#include "graphs/GraphPanel.h"
#include "graphs/TrendGlobals.h"
#include "live/LiveGlobals.h"
#include "mainwindow/Form2.h"

namespace {

constexpr int kMaxRepeatStep = 200;

}  // namespace

// Deferred clicks: the button is pressed after the handler that asked for it has returned.
void Form2::Timer1_Timer() {
    Timer1->setEnabled(false);
    SSCommand11_Click();
}

void Form2::Timer28_Timer() {
    SSPanel12_Click();
    Timer28->setEnabled(false);
}

// An opened test whose drawing reaches past the walk end is redrawn in its current span: the
// span button switches away and back.
void Form2::Timer29_Timer() {
    if (g_Trend_X_Extent > g_Band_Walk_End && SSCommand6[4].enabled()) {
        SSCommand6_Click(4);
        SSCommand6_Click(4);
    }
    Timer29->setEnabled(false);
}

// The bound of the connection wait.
void Form2::Timer20_Timer() {
    Timer20->setEnabled(false);
}

// Element 0 bounds the waits of the adapter reset; element 1 ends the 5-second lock of the rest
// and lap buttons, giving the rest button back.
void Form2::Timer31_Timer(int Index) {
    Timer31[Index].setEnabled(false);
    if (Index == 1) {
        SSCommand30[0].setForeColor(0);
        SSCommand30[0].setEnabled(true);
    }
}

// A held step button: one second after the press the repeat starts, each repeat a step larger,
// up to 200 plot positions.
void Form2::Timer32_Timer(int Index) {
    if (Index == 0) {
        Timer32[1].setInterval(100);
        Timer32[1].setEnabled(true);
        Timer32[0].setEnabled(false);
        return;
    }
    Step_Width = std::min(Step_Width + 1, kMaxRepeatStep);
    graph().Command12_Click(Step_Button);
}
