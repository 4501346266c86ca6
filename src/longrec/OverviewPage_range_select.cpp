/*
 * Turns presses on the range graphs into a selection and then into a zoomed view. g_Range_State
 * carries the selection from press to press: 0 waits for the start, 1 for the end, 2 for the
 * choice between zoom and cancel. The marks are positions within the current view, and a zoom adds
 * them to g_F22_View_Start. Whatever follows the end mark redraws through
 * Module1::F22_Analysis_Refresh, which reads the view, state and preview globals, so their
 * assignments must keep their order around that call.
 */
#include <utility>

#include "common/Module1_Time.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "longrec/Form22.h"
#include "longrec/LongRecCursor.h"
#include "longrec/LongRecGlobals.h"
#include "longrec/LongRecGraphGlobals.h"
#include "longrec/LongRecZoom.h"
#include "longrec/Module1_F22Graphs.h"
#include "longrec/Module1_F22Stats.h"
#include "longrec/OverviewPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/Dora.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "store/RoundHalfEven.h"
#include "store/ShownSeries.h"

using longrec::OverviewPage;

using shell::skipOnFailure;

namespace {

constexpr std::uint32_t kSelectEndMark = 0xC0C0C0;
constexpr std::uint32_t kSelectBox = 0xE0E0E0;
constexpr int kSelectMarkedGraphs[] = {7, 8, 10};

}  // namespace

// Three presses on the range graphs: a start mark, an end mark with the selection box, then a
// zoom into the box or, outside it, the end of the selection. Only x counts, whichever surface
// of the array reported it.
void OverviewPage::VSDraw6_MouseDown(int /*Index*/, int /*Button*/, int /*Shift*/, double X,
                                     double /*Y*/) {
    // Range_End_Mark lets events run while it adjusts the end, so a press can arrive in the middle
    // of it. The state is 2 by then, and without this check that press would zoom or cancel with
    // an end not yet settled.
    if (Range_Press_Busy) {
        return;
    }
    const int p = store::roundHalfEven(X);
    switch (g_Range_State) {
        case 0:
        case 1:
            // A press where the plot holds no time leaves the state as it was, so the same mark
            // can be tried again.
            if (longrec::plotTimeAt(g_Plot_Time, p).isEmpty()) {
                platform::Beep();
                return;
            }
            g_Range_State == 0 ? Range_First_Mark(X, p) : Range_End_Mark(X, p);
            break;
        case 2:
            Range_Zoom_Or_Cancel(X);
            break;
        default:
            break;
    }
}

void OverviewPage::VSDraw6_MouseUp(int /*Index*/, int /*Button*/, int /*Shift*/, double /*X*/,
                                   double /*Y*/) {}

void OverviewPage::Range_Marks_Draw(double x, std::uint32_t colour) {
    for (const int g : kSelectMarkedGraphs) {
        skipOnFailure([&] {
            platform::VSDraw& d = VSDraw6[g];
            d.setPenWidth(0);
            d.setPenColor(colour);
            d.drawLine(x, 0, x, d.scaleHeight());
        });
    }
}

void OverviewPage::Range_First_Mark(double x, int p) {
    Range_Marks_Draw(x, platform::colour::kBlack);
    g_Range_Start = p;
    g_Range_Start_Index = p;
    g_Range_State = 1;
    if (f.Frame9[5].isVisible()) {
        f.SSPanel2_Click(2);
    }
    for (int i = 0; i <= 3; ++i) {
        SSPanel5[i].setEnabled(false);
    }
}

// Takes the second mark, orders the pair, adjusts the end, and then either shows the selection box
// or gives the selection up. The state is 2 after an accepted selection and 0 after a refused one.
void OverviewPage::Range_End_Mark(double x, int p) {
    g_Range_State = 2;
    Range_Marks_Draw(x, kSelectEndMark);
    g_Range_End_Index = p;
    // A second mark left of the first swaps the pair: marks at 500 and then 300 give start 300 and
    // end 500.
    if (p < g_Range_Start_Index) {
        std::swap(g_Range_Start_Index, g_Range_End_Index);
        g_Range_Start = g_Range_Start_Index;
    }
    // A refused selection: its caption and marks go, the range buttons are as before the first
    // mark, and the next press starts a new selection.
    const auto abandon = [this] {
        Label37[4].setVisible(false);
        for (int i = 0; i <= 3; ++i) {
            SSPanel5[i].setEnabled(g_F22_View_Start != 1);
        }
        skipOnFailure(Module1::F22_Analysis_Refresh);
        g_Range_State = 0;
        f.setMousePointer(f.DefaultPointer);
    };
    Range_Press_Busy = true;
    const int end = longrec::selectionEndToEighth(g_Range_Start_Index, g_Range_End_Index,
                                                  [] { platform::DoEvents(); });
    Range_Press_Busy = false;
    // The zoom takes its count from the clock time at the end: an end past the recording or in
    // a gap of it cannot be zoomed into.
    if (longrec::plotTimeAt(g_Plot_Time, end).isEmpty()) {
        platform::Beep();
        platform::MsgBox(longrec::selectionEndRefusalText(),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("範囲設定"));
        abandon();
        return;
    }
    g_Range_End_Index = end;
    // Widened before the multiplication so that a long selection cannot overflow an int. From 100
    // to 900 at interval 5 the width is 4000.
    const qint64 width = (qint64(g_Range_End_Index) - g_Range_Start_Index) * g_Sample_Interval;
    const QString caption = longrec::selectionCaption(width);
    Label37[4].setCaption(caption);
    Label37[4].setVisible(true);
    if (longrec::selectionWidthAccepted(width, g_Sample_Interval)) {
        for (const int g : kSelectMarkedGraphs) {
            skipOnFailure([&] {
                platform::VSDraw& d = VSDraw6[g];
                d.setBrushStyle(platform::Drawing::SolidFill);
                d.setBrushColor(kSelectBox);
                d.drawRectangle(g_Range_Start_Index, d.scaleHeight(), g_Range_End_Index, 0);
            });
        }
        // The preview flag is up for this one refresh, which then draws the range graphs twice.
        // The state stays 2, so the next press goes to Range_Zoom_Or_Cancel.
        g_F22_Sel_Preview = 1;
        skipOnFailure(Module1::F22_Analysis_Refresh);
        g_F22_Sel_Preview = 0;
        return;
    }
    platform::Beep();
    platform::MsgBox(longrec::zoomRefusalText(g_Sample_Interval),
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral("拡大範囲"));
    abandon();
}

void OverviewPage::Range_Zoom_Or_Cancel(double x) {
    f.setMousePointer(f.Hourglass);
    // A reversed pair would make the outside test below true everywhere: with start 500 and end
    // 300, any p is below 500 or above 300.
    if (g_Range_End_Index < g_Range_Start_Index) {
        std::swap(g_Range_Start_Index, g_Range_End_Index);
        g_Range_Start = g_Range_Start_Index;
    }
    const int ts = platform::dora::Time2Num(longrec::plotTimeAt(g_Plot_Time, g_Range_Start_Index));
    const int te = platform::dora::Time2Num(longrec::plotTimeAt(g_Plot_Time, g_Range_End_Index));
    const int p = store::roundHalfEven(x);
    // A press exactly on either end counts as inside.
    if (p < g_Range_Start_Index || p > g_Range_End_Index) {
        skipOnFailure(Module1::F22_Analysis_Refresh);
        g_F22_Sel_Start = 0;
        g_F22_Sel_End = 0;
        g_F22_Sel_Preview = 0;
        g_Range_State = 0;
        for (int i = 0; i <= 3; ++i) {
            SSPanel5[i].setEnabled(false);
        }
        Label37[4].setVisible(false);
    } else {
        // The marks count from the view's start, so the old start must be used before it is
        // overwritten: view start 1001 and mark 200 give 1201. The selection's end is then taken
        // from the new start and count.
        g_F22_Sel_Start = g_F22_View_Start + g_Range_Start_Index;
        g_F22_View_Start = g_F22_Sel_Start;
        g_F22_View_Count = longrec::zoomCount(ts, te, g_Sample_Interval);
        g_F22_Sel_End = g_F22_View_Start + g_F22_View_Count;
        skipOnFailure(Module1::F22_Analysis_Refresh);
        skipOnFailure(Module1::F22_Time_Axis_Labels);
        g_F22_Sel_Preview = 0;
        g_Range_State = 0;
        for (int i = 0; i <= 4; ++i) {
            SSPanel5[i].setEnabled(true);
        }
        skipOnFailure(Module1::F22_Trend_Graph);
    }
    f.setMousePointer(f.DefaultPointer);
}
