/*
 * Turns the globals of a live draw into screen state: they are gathered into one PhaseInput,
 * live::phaseView picks the stage and caption, and a switch on the stage sets timers, buttons and
 * flags. The walk and after-walk stages hand over to two helpers that share the rest and lap
 * buttons and their timers. A second switch on live::walkCue then drives the count-down and the
 * prompt panel. Walking prompts are handled last, so their text replaces a caption the cue has
 * just set.
 */
#include "common/LiveGlobals.h"
#include "common/MS_form.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/GraphPanel.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/LivePhase.h"
#include "platform/Clock.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/RoundHalfEven.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"
namespace {

using platform::dora::Num2Time;
using platform::dora::Time2Num;
using shell::skipOnFailure;

constexpr std::uint32_t kPromptBack = platform::rgb(192, 255, 255);
// The first samples, during which the clock-elapsed label follows the sample count.
constexpr int kOffsetSamples = 30;

// Text that is not a whole number counts as 0, so a phase gets no length instead of stopping the
// draw: "6" gives 6, while "6.5" and an empty text give 0.
int minutesText(const QString& text) {
    bool ok = false;
    const int minutes = store::trimBlanks(text).toInt(&ok);
    return ok ? minutes : 0;
}

// Whole seconds on a 24-hour clock. The display start is stamped in this form and read back
// through Time2Num on each draw.
QString clockNow() {
    return platform::clock().timeOfDay().toString(QStringLiteral("HH:mm:ss"));
}

// Every draw of the walk: the guidance goes away, the rest and lap buttons are usable, and the
// lap starts by itself once when it is set to.
void walkActions(live::LiveFrame& f, live::LivePanel& live, int walked) {
    if (live.SSPanel16[2].enabled()) {
        live.SSPanel16[2].setEnabled(false);
    }
    if (live.Text4->visible()) {
        live.Text4->setVisible(false);
    }
    if (g_Rest_Timing_Off == 0) {
        // From the tenth rest marker on, this step no longer enables the rest controls.
        if (g_Rest_Marker_Count < 10) {
            f.Frame1()[7].setEnabled(true);
            live.SSCommand30[0].setEnabled(true);
        }
        // Only the first walk draw stamps the clock; later draws find the text filled and keep it.
        if (g_Walk_Start_Clock.isEmpty()) {
            g_Walk_Start_Clock = clockNow();
        }
    }
    if (g_Lap_Timing_Off == 0) {
        // The state must be read before the button is enabled. It is what limits the automatic
        // start to one click: on the next draw the button is already enabled.
        const bool wasDisabled = !live.SSCommand30[1].enabled();
        live.SSCommand30[1].setEnabled(true);
        if (wasDisabled && g_Lap_Count == 0 && g_Lap_Auto_Start == 1 && g_Lap_Measure_Form == 0) {
            live.SSCommand30_Click(1);
        }
    }
    // The text runs one interval ahead of the stored number: with walked at 60 and an interval of
    // 2 it shows 62 seconds, while Walk_Elapsed_Sec holds 60.
    g_Walk_Elapsed_Text = Num2Time(walked + g_Comm_Interval_Sec);
    live.Walk_Elapsed_Sec = walked;
    g_Walk_Stop_Disabled = 0;
}

// Every draw after the walk: an open rest is closed, a running lap stopped, and the first second
// after the walk rings three chimes.
void afterWalkActions(live::LivePanel& live, const QString& caption) {
    if (live.Timer13->enabled()) {
        // The buttons' 5-second lock guards the operator's double presses only: a lap pressed
        // just before the walk's end must not leave the open rest without its end.
        live.Timer31[1].setEnabled(false);
        live.SSCommand30_Click(0);
    }
    live.Timer13->setEnabled(false);
    live.SSCommand30[0].setCaption(QStringLiteral("休 憩"));
    live.SSCommand30[0].setEnabled(false);
    // Guarded on its own, so a failure on the other form does not keep the lap timers and button
    // below from being reset.
    skipOnFailure([] { Forms::MS_form().中止->setEnabled(false); });
    if (live.Timer15->enabled() || live.Timer16->enabled()) {
        live.Timer15->setEnabled(false);
        live.Timer16->setEnabled(false);
        live.Label26[0].setCaption(QStringLiteral("00:00"));
    }
    live.SSCommand30[1].setCaption(QStringLiteral("スタート"));
    live.SSCommand30[1].setEnabled(false);
    // The match is on the whole caption, leading blank included, so this literal and the wording
    // built by live::phaseView must change together or the chimes do not start.
    if (caption == QStringLiteral(" 歩行終了より ： 00分00秒")) {
        g_Countdown_Chimes = 3;
        live.Timer10->setEnabled(true);
    }
}

}  // namespace

namespace live {

// The phase display of each live draw: the sliding pre-rest window, the elapsed labels, the
// phase caption with the walk-start and walk-end actions, the count-down and the walking prompts.
void LivePanel::Live_Phase_Show() {
    live::PhaseInput in;
    in.runMode = g_Run_Mode;
    in.sampleNo = g_Live_Sample_No;
    in.interval = g_Comm_Interval_Sec;
    in.walkStopSkip = g_Walk_Stop_Skip;
    in.walkStopSample = g_Walk_Stop_Sample;
    in.walkStopMode = g_Walk_Stop_Mode;
    in.afterTest = g_After_Test_Phase;
    in.preSec = minutesText(g_Pre_Rest_Minutes) * 60;
    in.walkSec = minutesText(g_Walk_Minutes) * 60;
    in.plannedMinutes = g_Pre_Rest_Steps + g_Walk_Steps + g_Post_Rest_Steps;

    // The window slides once the samples outgrow the pre-rest. With 180 seconds at an interval of
    // 2, p is 90: sample 50 keeps the start at 0, sample 100 moves it to 10. Other run modes keep
    // the value they find.
    if (g_Run_Mode == 1 && in.interval != 0) {
        const int p = store::roundHalfEven(double(in.preSec) / in.interval);
        g_Window_First = p >= in.sampleNo ? 0 : in.sampleNo - p;
    }
    in.windowFirst = g_Window_First;

    // Read before the caption is replaced further down, so the offset test sees what the previous
    // draw left.
    const QString shownBefore = store::trimBlanks(f.graph().Label19[12].caption());
    skipOnFailure([&] { f.Label50()[10].setCaption(Num2Time(live::sampleElapsedSeconds(in))); });
    if (store::trimBlanks(g_Live_Display_Start).isEmpty()) {
        g_Live_Display_Start = clockNow();
        Clock_Offset_Sec = 0;
    }
    const live::ClockElapsed clock = live::clockElapsed(
        platform::clock().secondsOfDay(), Time2Num(g_Live_Display_Start), Clock_Offset_Sec);
    f.Label50()[8].setCaption(clock.text);
    // A clock of 5 seconds at sample 3 stores an offset of 2. The label is already written by
    // then, so the offset counts from the next draw.
    if (shownBefore != QStringLiteral("Bluetooth_データを確認中") &&
        shownBefore != QStringLiteral("測定待機中") && in.sampleNo < kOffsetSamples &&
        clock.seconds != in.sampleNo) {
        Clock_Offset_Sec = std::abs(clock.seconds - in.sampleNo);
    }

    const live::PhaseView view = live::phaseView(in);
    f.graph().Label19[12].setVisible(view.stage != live::Stage::Hidden);
    // Phase 0 leaves the last known phase in place.
    if (view.phase != 0) {
        g_Live_Phase = view.phase;
    }
    if (view.stage != live::Stage::Hidden) {
        f.graph().Label19[12].setCaption(view.caption);
    }
    switch (view.stage) {
        case live::Stage::WaitingForWalk:
            SSCommand2->setCaption(QStringLiteral("歩行開始"));
            Timer3->setEnabled(true);
            g_Countdown_Chimes = 3600;
            Timer10->setEnabled(true);
            // Stamped again on each waiting draw, so the last of them leaves the start time.
            g_Live_Walk_Start_Time = clockNow();
            break;
        case live::Stage::Continuous:
            // Blanks the clock text written earlier in this same draw, so it has to come after it.
            f.Label50()[8].setCaption(QString());
            g_Walk_Stop_Disabled = 0;
            break;
        case live::Stage::PreRest:
            g_Live_Walk_Start_Time = g_Walk_Wait_At_Start != 0 ? QString() : clockNow();
            break;
        case live::Stage::Walk:
            skipOnFailure([&] { walkActions(f, *this, view.walked); });
            break;
        case live::Stage::AfterWalk:
            skipOnFailure([&] { afterWalkActions(*this, view.caption); });
            break;
        case live::Stage::AfterTest:
        case live::Stage::Check:
            skipOnFailure([&] {
                if (g_BT_Link_Mode != 1) {
                    f.graph().Label19[15].setVisible(false);
                } else if (g_Lap_Timing_Off == 0) {
                    f.graph().Label19[15].setVisible(true);
                }
                if (view.stage == live::Stage::Check) {
                    f.SSPanel6()[3].setEnabled(true);
                }
            });
            // Outside the guarded block, so it is set even when a label step fails.
            g_Walk_Stop_Disabled = 1;
            break;
        case live::Stage::WaitingRest:
        case live::Stage::Hidden:
            break;
    }

    switch (live::walkCue(g_Run_Mode, view.elapsed, in.preSec)) {
        case live::WalkCue::CountDown:
            skipOnFailure([&] { Count_Down(); });
            break;
        case live::WalkCue::WalkStartCaption:
            SSPanel11->setCaption(QStringLiteral("歩行開始"));
            break;
        case live::WalkCue::HidePopup:
            Prompt_Shown = 0;
            f.Frame1()[9].setVisible(false);
            break;
        case live::WalkCue::None:
            break;
    }

    // The time handed over counts from the walk's start: 240 seconds elapsed with 180 of pre-rest
    // asks for the prompt at 60, and the pre-rest itself gives negative values.
    if (g_Walk_Prompt_Text_Mode != 0 && (g_Run_Mode == 0 || g_Run_Mode == 1 || g_Run_Mode == 3)) {
        if (const std::optional<QString> text =
                live::walkingPrompt(live::walkingPromptRows(g_Pick_Lists, g_Walk_Prompt_Text_Mode),
                                    view.elapsed - in.preSec)) {
            skipOnFailure([&] { Live_Prompt_Popup(*text); });
        }
    }
}

// The walking prompt over the live graph, sized from the graph's frame lines.
void LivePanel::Live_Prompt_Popup(const QString& text) {
    SSPanel11->setCaption(text);
    Prompt_Tick_Count = 0;
    // A running Timer18 means a prompt is already up, and the panel then keeps its present colour.
    if (!Timer18->enabled()) {
        SSPanel11->setBackColor(kPromptBack);
    }
    Prompt_Shown = 1;
    platform::Frame& frame = f.Frame1()[9];
    const int height = int((Line1->y2() - Line1->y1()) * 0.7);
    const int width = int((Line9->x2() - Line9->x1()) * 0.8);
    frame.setGeometryTwips(int(f.window().widthTwips() * 0.5 - width / 2.0),
                           int(f.SSTab1()->heightTwips() * 0.5 * 1.1), width, height);
    // The panel sits inside the frame with equal margins on opposite sides: 2800 by 8000 leaves
    // 2632 by 7920, so 84 above and below and 40 left and right.
    const int panelHeight = int(height * 0.94);
    const int panelWidth = int(width * 0.99);
    SSPanel11->setGeometryTwips((width - panelWidth) / 2, (height - panelHeight) / 2, panelWidth,
                                panelHeight);
    frame.setVisible(true);
    frame.raise();
    Timer18->setEnabled(true);
}

}  // namespace live
