#include "common/LiveGlobals.h"
#include "common/Module1_Time.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "longrec/Form22.h"
#include "longrec/LongRecCursor.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/Module1_F22Graphs.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "platform/Beep.h"
#include "store/RoundHalfEven.h"
#include "store/ShownSeries.h"

using longrec::OverviewPage;

using shell::skipOnFailure;

// A press on a whole-recording graph starts the shown range at the pressed sample, keeping its
// width; a range that would reach the end of the recording is refused.
void OverviewPage::VSDraw1_MouseDown(int /*Index*/, int /*Button*/, int /*Shift*/, double X,
                                     double /*Y*/) {
    if (X + g_F22_View_Count >= g_Sample_Count) {
        platform::Beep();
        return;
    }
    g_F22_Sel_Start = store::roundHalfEven(X);
    g_F22_Sel_End = store::roundHalfEven(X + g_F22_View_Count);
    g_F22_View_Start = store::roundHalfEven(X);
    skipOnFailure(Module1::F22_Analysis_Refresh);
    skipOnFailure(Module1::F22_Time_Axis_Labels);
    g_Range_State = 0;
    for (int i = 0; i <= 4; ++i) {
        SSPanel5[i].setEnabled(true);
    }
    skipOnFailure(Module1::F22_Trend_Graph);
}

// The pointer line on both whole-recording graphs and the clock time under the pointer; the
// values are cleared, as they belong to the range graphs' cursor.
void OverviewPage::VSDraw1_MouseMove(int /*Index*/, int /*Button*/, int /*Shift*/, double X,
                                     double /*Y*/) {
    if (g_Sample_Count != 0) {
        const int at = store::roundHalfEven(double(VSDraw1[0].widthTwips()) / g_Sample_Count * X);
        for (const auto& [i, line] : Line17) {
            line->setVisible(true);
            line->setX1(at);
            line->setX2(at);
        }
    }
    Label37[2].setCaption(QString());
    Label37[3].setCaption(QString());
    Label37[0].setCaption(
        longrec::clockReadout(longrec::plotTimeAt(g_Plot_X_Time, store::roundHalfEven(X))));
}
