#include <algorithm>

#include "common/GraphCreateGlobals.h"
#include "graphs/CursorStep.h"
#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/KeyCodes.h"
#include "store/ShownSeries.h"

namespace {

constexpr std::uint32_t kStepHeldColour = 0xC0C0C0;
constexpr std::uint32_t kStepEndColour = 0x00FFFF;
constexpr int kStepBevelOver = 1;
constexpr int kStepBevelRest = 2;
constexpr int kStepGraphPage = 1;
constexpr int kStepRowLeft = 11100;
constexpr int kStepRowTop = 5820;
constexpr int kStepPitch = 790;
constexpr int kMaxRepeatStep = 200;
constexpr int kStepWidth = 720;
constexpr int kStepHeight = 420;

}  // namespace

void graphs::GraphPanel::makeCursorStepTimers() {
    Timer32 = platform::makeControls<platform::Timer>(&f.window(), 0, 1);
    Timer32.connectEach(&platform::Timer::Tick, [this](int i) { Timer32_Timer(i); });
}

// A held step button: one second after the press the repeat starts, each repeat a step larger,
// up to 200 plot positions.
void graphs::GraphPanel::Timer32_Timer(int Index) {
    if (Index == 0) {
        Timer32[1].setInterval(100);
        Timer32[1].setEnabled(true);
        Timer32[0].setEnabled(false);
        return;
    }
    Step_Width = std::min(Step_Width + 1, kMaxRepeatStep);
    Command12_Click(Step_Button);
}

// Index 0 steps back, 2 forward, 1 acts at the cursor; every index but 1 ends with the read-out
// at the cursor.
void graphs::GraphPanel::Command12_Click(int Index) {
    if (Index == 1) {
        Cursor_Action();
        return;
    }
    if (Index == 0 || Index == 2) {
        Cursor_Step(Index);
    }
    Cursor_Readout(0, g_Mouse_Plot_Pos);
}

void graphs::GraphPanel::Cursor_Step(int Index) {
    const graphs::step::Result r =
        graphs::step::cursorStep(g_Mouse_Plot_Pos, Step_Width, Index == 2, g_Sample_Count);
    g_Mouse_Plot_Pos = r.pos;
    if (!r.atEnd) {
        return;
    }
    // The hold delay is left running: a press that ends within its first second still starts
    // the repeat once, which beeps again at the same end.
    Step_Width = 1;
    Timer32[1].setEnabled(false);
    SSPanel9[Index].setBackColor(kStepEndColour);
    platform::Beep();
}

void graphs::GraphPanel::SSPanel9_MouseDown(int Index) {
    SSPanel9[Index].setBackColor(kStepHeldColour);
    SSPanel9[Index].setBevelOuter(kStepBevelOver);
    Step_Width = 1;
    Step_Button = Index;
    Timer32[0].setEnabled(true);
    Command12_Click(Index);
}

void graphs::GraphPanel::SSPanel9_MouseUp() {
    Step_Buttons_Rest();
}

void graphs::GraphPanel::SSPanel9_MouseMove(int Index) {
    SSPanel9[Index].setBevelOuter(kStepBevelOver);
}

// Leaving restarts the width only: the repeat goes on until a release or the panel is crossed.
void graphs::GraphPanel::SSPanel9_MouseLeave(int Index) {
    Step_Width = 1;
    SSPanel9[Index].setBevelOuter(kStepBevelRest);
}

void graphs::GraphPanel::Step_Buttons_Rest() {
    for (int i : {0, 2}) {
        SSPanel9[i].setBackColor(platform::syscolor::kButtonFace);
        SSPanel9[i].setBevelOuter(kStepBevelRest);
    }
    Step_Width = 1;
    Timer32[0].setEnabled(false);
    Timer32[1].setEnabled(false);
}

void graphs::GraphPanel::Cursor_Keys(int KeyCode) {
    if (f.SSTab1()->tab() != kStepGraphPage) {
        return;
    }
    switch (KeyCode) {
        case platform::keys::kLeft:
            Command12_Click(0);
            break;
        case platform::keys::kRight:
            Command12_Click(2);
            break;
        case platform::keys::kEnter:
            Command12_Click(1);
            break;
        default:
            break;
    }
}

void graphs::GraphPanel::wireCursorStep() {
    // One row under the cursor read-out in the right-hand column of the graph page, the held
    // buttons between the single steps and the action; above the labels of the page, which would
    // otherwise hide them.
    const std::pair<int, const char*> captions[] = {{0, "<<"}, {1, "*"}, {2, ">>"}};
    for (const auto& [i, caption] : captions) {
        Command12[i].setCaption(QString::fromLatin1(caption));
        Command12[i].setGeometryTwips(kStepRowLeft + 2 * i * kStepPitch, kStepRowTop, kStepWidth,
                                      kStepHeight);
        Command12[i].setVisible(true);
        Command12[i].raise();
    }
    SSPanel9[0].setCaption(QStringLiteral("←"));
    SSPanel9[2].setCaption(QStringLiteral("→"));
    for (const int i : {0, 2}) {
        SSPanel9[i].setGeometryTwips(kStepRowLeft + (i + 1) * kStepPitch, kStepRowTop, kStepWidth,
                                     kStepHeight);
        SSPanel9[i].raise();
    }
    Command12.connectEach(&platform::CommandButton::Click, [this](int i) { Command12_Click(i); });
    SSPanel9.connectEach(&platform::SSPanel::MouseDown,
                         [this](int i, int, int, double, double) { SSPanel9_MouseDown(i); });
    SSPanel9.connectEach(&platform::SSPanel::MouseUp,
                         [this](int, int, int, double, double) { SSPanel9_MouseUp(); });
    SSPanel9.connectEach(&platform::SSPanel::MouseMove,
                         [this](int i, int, int, double, double) { SSPanel9_MouseMove(i); });
    SSPanel9.connectEach(&platform::SSPanel::MouseLeave, [this](int i) { SSPanel9_MouseLeave(i); });
}
