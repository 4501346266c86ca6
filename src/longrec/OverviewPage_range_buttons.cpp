/*
 * Moves and zooms the shown range from the range buttons, by click or by hold. A click works out
 * the new view, stores it in g_F22_View_Start and g_F22_View_Count, and then has the analysis, the
 * time axis and the trend graph redone from it. A press starts Timer1[0], whose tick hands over to
 * Timer1[1], and that one repeats the click with a growing step. Step_Width and Held_Button are
 * shared with the cursor's step buttons, so Range_Buttons_Rest puts the step back to 1 after each
 * hold.
 */
#include <algorithm>

#include "common/Module1_Time.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/CursorStep.h"
#include "longrec/Form22.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecRangeMove.h"
#include "longrec/LongRecZoom.h"
#include "longrec/Module1_F22Graphs.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ShownSeries.h"

using longrec::OverviewPage;

using shell::skipOnFailure;

namespace {

constexpr std::uint32_t kRangeHeld = 0xC0C0C0;
constexpr std::uint32_t kRangeRefused = 0x00FFFF;

}  // namespace

// The range buttons move, widen or narrow the shown range by the step width, or (4) show the
// whole recording again. A step that would leave the recording or its length limits is refused:
// the button turns yellow, a beep sounds and a running repeat stops.
void OverviewPage::SSPanel5_Click(int Index) {
    if (Step_Width == 0) {
        Step_Width = 1;
    }
    Held_Button = Index;
    if (Index == longrec::RangeWhole) {
        g_F22_View_Start = 0;
        g_F22_View_Count = g_Sample_Count;
        skipOnFailure(Module1::F22_Analysis_Refresh);
        skipOnFailure(Module1::F22_Time_Axis_Labels);
        g_F22_Sel_Start = 0;
        g_F22_Sel_End = 0;
        skipOnFailure(Module1::F22_Trend_Graph);
        g_Range_State = 0;
        Step_Width = 1;
        // With the whole recording shown, the four move and zoom buttons go back to the disabled
        // state makeRangeControls gave them; only "Reset" stays enabled.
        for (int i = 0; i <= 3; ++i) {
            SSPanel5[i].setEnabled(false);
        }
        Range_Buttons_Rest();
        Label37[4].setVisible(false);
        return;
    }
    const longrec::RangeMove r = longrec::rangeMove(
        Index, Step_Width, {g_F22_View_Start, g_F22_View_Count}, g_Sample_Count, g_Sample_Interval);
    if (r.outcome == longrec::RangeOutcome::Dropped) {
        return;
    }
    g_F22_View_Start = r.view.start;
    g_F22_View_Count = r.view.count;
    if (r.outcome == longrec::RangeOutcome::Refused) {
        SSPanel5[Index].setBackColor(kRangeRefused);
        platform::Beep();
        Timer1[1].setEnabled(false);
        return;
    }
    skipOnFailure(Module1::F22_Analysis_Refresh);
    skipOnFailure(Module1::F22_Time_Axis_Labels);
    // The selection follows the new view before the trend graph is drawn: start 100 with 600
    // samples gives 100 to 700.
    g_F22_Sel_Start = g_F22_View_Start;
    g_F22_Sel_End = g_F22_View_Start + g_F22_View_Count;
    skipOnFailure(Module1::F22_Trend_Graph);
    // The width is samples times interval, so 1800 samples at interval 2 give 3600; the cast makes
    // the product 64-bit.
    Label37[4].setCaption(longrec::selectionCaption(qint64(g_Sample_Interval) * g_F22_View_Count));
}

// Every range button back at rest, the repeat stopped and the step back to 1.
void OverviewPage::Range_Buttons_Rest() {
    Timer1[0].setEnabled(false);
    Timer1[1].setEnabled(false);
    Step_Width = 1;
    for (const auto& [i, button] : SSPanel5) {
        button->setBackColor(platform::syscolor::kButtonFace);
        button->setBevelOuter(platform::SSPanel::Raised);
    }
}

// Unlike the cursor's step buttons, a press moves nothing by itself: the move comes from the click
// or from the repeat.
void OverviewPage::SSPanel5_MouseDown(int Index) {
    SSPanel5[Index].setBackColor(kRangeHeld);
    SSPanel5[Index].setBevelOuter(platform::SSPanel::Inset);
    Held_Button = Index;
    Timer1[0].setEnabled(true);
}

void OverviewPage::SSPanel5_MouseUp(int /*Index*/) {
    Range_Buttons_Rest();
}

void OverviewPage::SSPanel5_MouseMove(int Index) {
    SSPanel5[Index].setBevelOuter(platform::SSPanel::Inset);
}

// Leaving a held button ends the hold as a release does, so the repeat cannot run on without the
// pointer.
void OverviewPage::SSPanel5_MouseLeave(int Index) {
    SSPanel5[Index].setBevelOuter(platform::SSPanel::Raised);
    Range_Buttons_Rest();
}

// Timer 0 is the hold delay and stops itself after one tick; timer 1 then ticks every 100 ms.
void OverviewPage::Timer1_Timer(int Index) {
    if (Index == 0) {
        Timer1[1].setInterval(100);
        Timer1[1].setEnabled(true);
        Timer1[0].setEnabled(false);
        return;
    }
    // The step grows before the move, so from a rest step of 1 the repeats move by 2, 3, 4 and so
    // on up to the cap.
    Step_Width = std::min(Step_Width + 1, graphs::step::kMaxWidth);
    SSPanel5_Click(Held_Button);
}
