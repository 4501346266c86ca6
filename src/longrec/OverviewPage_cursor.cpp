#include <algorithm>

#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/Module1_Time.h"
#include "common/SkipOnFailure.h"
#include "common/TrendGlobals.h"
#include "graphs/CursorStep.h"
#include "longrec/Form22.h"
#include "longrec/LongRecCursor.h"
#include "longrec/LongRecZoom.h"
#include "longrec/OverviewPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/RoundHalfEven.h"
#include "store/ShownSeries.h"

using longrec::OverviewPage;

namespace {

constexpr std::uint32_t kCursorHeld = 0xC0C0C0;
constexpr std::uint32_t kCursorEnd = 0x00FFFF;
constexpr int kCursorPanel = 2;

}  // namespace

// Index 0 steps the cursor back, 1 forward; any index refreshes the cursor lines and the
// read-out at the cursor. A step beyond either end of the shown range stops there.
void OverviewPage::Command3_Click(int Index) {
    if (Index == 0 || Index == 1) {
        const graphs::step::Result r =
            graphs::step::cursorStep(g_Mouse_Plot_Pos, Step_Width, Index == 1, g_F22_View_Count,
                                     graphs::step::EndAt::PastBound);
        g_Mouse_Plot_Pos = r.pos;
        if (r.atEnd) {
            Timer32[1].setEnabled(false);
            Step_Width = 1;
            SSPanel9[Index].setBackColor(kCursorEnd);
            platform::Beep();
        }
    }
    Cursor_Lines_Place(g_Mouse_Plot_Pos);
    Readout_Write(g_Mouse_Plot_Pos, false);
    Readout_Width_Write(g_Mouse_Plot_Pos, false);
}

void OverviewPage::Cursor_Lines_Place(double x) {
    shell::skipOnFailure([&] {
        if (g_F22_View_Count != 0) {
            const double twips = double(VSDraw6[8].widthTwips()) / g_F22_View_Count * x;
            const int at = store::roundHalfEven(twips);
            for (const auto& [i, line] : Line31) {
                line->setX1(at);
                line->setX2(at);
            }
        }
    });
    for (const auto& [i, line] : Line31) {
        line->setVisible(true);
    }
}

// The clock time, the elapsed time and the values at position p; false, with the lines cleared,
// where no sample was drawn there.
bool OverviewPage::Readout_Write(int p, bool clearFifth) {
    const QString time = longrec::plotTimeAt(g_Plot_Time, p);
    if (time.isEmpty()) {
        for (int i = 0; i <= (clearFifth ? 4 : 3); ++i) {
            Label37[i].setCaption(QString());
        }
        return false;
    }
    Label37[0].setCaption(longrec::clockReadout(time));
    Label37[1].setVisible(true);
    Label37[1].setForeColor(platform::colour::kBlack);
    Label37[1].setCaption(
        longrec::elapsedReadout((qint64(p) - g_Plot_Window_Offset) * g_Sample_Interval));
    shell::skipOnFailure([&] {
        const longrec::ValueReadout v =
            longrec::valueReadout(g_Plot_Spo2.at(std::size_t(p)), g_Plot_Pulse.at(std::size_t(p)));
        Label37[2].setCaption(v.spo2);
        Label37[3].setCaption(v.pulse);
        if (v.fifth) {
            Label37[4].setCaption(*v.fifth);
        }
    });
    return true;
}

// While only the start mark is set, the fifth line shows the width from the mark to the
// cursor by the clock times at either end; the hover writes it with full-width colons and
// colours a width too narrow to zoom.
void OverviewPage::Readout_Width_Write(int p, bool hover) {
    if (longrec::plotTimeAt(g_Plot_Time, p).isEmpty() || g_Range_State != 1) {
        return;
    }
    Label37[4].setVisible(true);
    g_Sel_Left = std::min(p, g_Range_Start_Index);
    g_Sel_Right = std::max(p, g_Range_Start_Index);
    const qint64 width = longrec::clockSpanSeconds(longrec::plotTimeAt(g_Plot_Time, g_Sel_Left),
                                                   longrec::plotTimeAt(g_Plot_Time, g_Sel_Right));
    if (!hover) {
        Label37[4].setCaption(longrec::stepWidthCaption(width));
        return;
    }
    Label37[4].setCaption(longrec::selectionCaption(width));
    Label37[4].setForeColor(width > longrec::selectionMinimumSeconds(g_Sample_Interval)
                                ? platform::colour::kBlack
                                : kCursorEnd);
}

void OverviewPage::SSPanel9_MouseDown(int Index) {
    if (Index == kCursorPanel) {
        return;
    }
    SSPanel9[Index].setBackColor(kCursorHeld);
    SSPanel9[Index].setBevelOuter(platform::SSPanel::Inset);
    Held_Button = Index;
    Timer32[0].setEnabled(true);
    Step_Width = 1;
    Command3_Click(Index);
}

void OverviewPage::SSPanel9_MouseUp(int Index) {
    if (Index == kCursorPanel) {
        return;
    }
    for (int i = 0; i <= 1; ++i) {
        SSPanel9[i].setBackColor(platform::syscolor::kButtonFace);
        SSPanel9[i].setBevelOuter(platform::SSPanel::Raised);
        Step_Width = 1;
        Timer32[i].setEnabled(false);
    }
}

void OverviewPage::SSPanel9_MouseMove(int Index) {
    if (Index != kCursorPanel) {
        SSPanel9[Index].setBevelOuter(platform::SSPanel::Inset);
    }
}

void OverviewPage::SSPanel9_MouseLeave(int Index) {
    if (Index != kCursorPanel) {
        SSPanel9[Index].setBevelOuter(platform::SSPanel::Raised);
    }
}

// Over the statistics frame: the hover marks hide and a held step button lets go; the step width
// is kept.
void OverviewPage::Frame45_MouseMove() {
    Label8->setVisible(false);
    Line17[0].setVisible(false);
    Line17[1].setVisible(false);
    for (int i = 0; i <= 1; ++i) {
        Timer32[i].setEnabled(false);
        SSPanel9[i].setBackColor(platform::syscolor::kButtonFace);
        SSPanel9[i].setBevelOuter(platform::SSPanel::Raised);
    }
}

void OverviewPage::Timer32_Timer(int Index) {
    if (Index == 0) {
        Timer32[1].setInterval(100);
        Timer32[1].setEnabled(true);
        Timer32[0].setEnabled(false);
        return;
    }
    Step_Width = std::min(Step_Width + 1, graphs::step::kMaxWidth);
    Command3_Click(Held_Button);
}
