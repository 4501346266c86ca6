#include "common/LiveGlobals.h"
#include "common/TrendGlobals.h"
#include "graphs/GraphPanel.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
namespace live {

// Deferred clicks: the button is pressed after the handler that asked for it has returned.
void LivePanel::Timer1_Timer() {
    Timer1->setEnabled(false);
    f.graph().SSCommand11_Click();
}

void LivePanel::Timer28_Timer() {
    f.testData().SSPanel12_Click();
    Timer28->setEnabled(false);
}

// An opened test whose drawing reaches past the walk end is redrawn in its current span: the
// span button switches away and back.
void LivePanel::Timer29_Timer() {
    if (g_Trend_X_Extent > g_Band_Walk_End && f.SSCommand6()[4].enabled()) {
        f.SSCommand6_Click(4);
        f.SSCommand6_Click(4);
    }
    Timer29->setEnabled(false);
}

// The bound of the connection wait.
void LivePanel::Timer20_Timer() {
    Timer20->setEnabled(false);
}

// Element 0 bounds the waits of the adapter reset; element 1 ends the 5-second lock of the rest
// and lap buttons, giving the rest button back.
void LivePanel::Timer31_Timer(int Index) {
    Timer31[Index].setEnabled(false);
    if (Index == 1) {
        SSCommand30[0].setForeColor(0);
        SSCommand30[0].setEnabled(true);
    }
}

}  // namespace live
