/*
 * Drives the running test second by second: each timer tick raises the elapsed count, works out
 * the phase of the test from it and moves the Borg slot when a step is over. Timer11_Timer holds
 * the order, and a Tick object made anew each time does the phase work, the minute bar and the
 * hiding of windows. Two times run side by side: g_Live_Elapsed_Sec counts ticks for the whole
 * test, while the time within a step comes from the PC clock. An early stop of the walk is handled
 * by adding g_Walk_Stop_Skip to the count, so it must be worked out before the phase.
 */
#include "common/LiveGlobals.h"
#include "common/ProtocolGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "graphs/GraphPanel.h"
#include "help/Form3.h"
#include "live/Form7.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/MeasureClock.h"
#include "live/TestDataFields.h"
#include "platform/Clock.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TimeText.h"
namespace {

using shell::skipOnFailure;
using store::trimBlanks;

constexpr std::uint32_t kBarPen = platform::rgb(128, 128, 255);
constexpr std::uint32_t kBarBrush = platform::rgb(255, 224, 192);
const QString kChecking = QStringLiteral("Bluetooth_データを確認中");

// Falls back to 0 at midnight, so a start time taken before midnight has to be corrected;
// Timer11_Timer does that.
int pcSeconds() {
    return platform::clock().secondsOfDay();
}

// The loaded test comes first because Forms::Form7() would load the window.
bool commentWindowShown() {
    return Forms::Form7_Loaded() && Forms::Form7().isVisible();
}

// Both values belong together: the next stepTime calculates the elapsed time from the new start.
void minuteRestart() {
    g_Step_Elapsed_Sec = 0;
    g_Live_Clock_Start = pcSeconds();
}

void stepTime() {
    g_Step_Elapsed_Sec = live::stepElapsed(pcSeconds(), g_Live_Clock_Start);
}

// Moves the Borg slot to the first slot of from..to that exists for this protocol.
void slotAdvance(live::LiveFrame& f, int from, int to) {
    // The check on 0 to 74 comes before the index, so a slot outside Text10 is never looked up. If
    // no slot in the range is enabled, the position stays where it is.
    const std::optional<int> slot = live::slotAdvance(
        from, to, [&f](int s) { return s >= 0 && s <= 74 && f.testData().Text10()[s].enabled(); });
    if (slot) {
        g_Borg_Input_Pos = *slot;
    }
}

bool promptFlag(int slot) {
    // A negative minute means that the slot has no prompt of its own, and it must not reach the
    // index below.
    const int minute = live::promptMinute(slot, g_Pre_Rest_Steps, g_Walk_Steps);
    return minute >= 0 && g_Borg_Prompt_Minutes[std::size_t(minute)] == 1;
}

// The work of a single tick. It holds references only and lives no longer than Timer11_Timer's
// call, so popupRequested starts as false each time; live.open receives it, and the end of the
// tick reads it.
struct Tick {
    live::LiveFrame& f;
    live::LivePanel& live;
    std::uint32_t colour = 0;
    bool popupRequested = false;

    // With askWhileCommenting false, an open comment window holds the prompt back and the slot is
    // cleared instead. The recovery passes true and asks all the same.
    void openOrClear(bool askWhileCommenting, bool recovery) {
        if (promptFlag(g_Borg_Input_Pos) && (askWhileCommenting || !commentWindowShown())) {
            live.open(colour, popupRequested);
        } else {
            live.clear(recovery);
        }
    }

    void walkStop(int P, int W) {
        if (g_Walk_Stop_Sample == 0 || g_Walk_Stop_Mode != 1) {
            g_Walk_Stop_Skip = 0;
            return;
        }
        // The part of the walk that was not walked. With 60 s of rest, 360 s of walk and a stop at
        // 200 this is 220, so second 200 counts as 420, the planned end of the walk.
        const int skip = P + W - g_Walk_Stop_Sample;
        // A value outside the 16-bit range is not taken over; the last skip stays.
        if (skip >= -32768 && skip <= 32767) {
            g_Walk_Stop_Skip = skip;
        }
        // True for one tick only: the jump to the last walk slot below ends the condition, so
        // g_Window_Samples is lengthened once. With 6 walk steps that slot is 30.
        if (g_Borg_Input_Pos < g_Walk_Steps + 24) {
            skipOnFailure([&] {
                if (live.Label70[23].enabled()) {
                    int index = 23;
                    live.Label70_Click(index);
                }
            });
            g_Borg_Input_Pos = g_Walk_Steps + 24;
            g_Walk_Prompt_Text_Mode = 0;
            g_Window_Samples += g_Walk_Stop_Skip;
            g_Live_Clock_Start = pcSeconds();
        }
    }

    // The phase work of the counted second t; false when it ends the tick.
    bool phaseWork(int t, const live::PhaseSeconds& s) {
        const bool restOnly = g_Borg_Chest_Mode == 2 || g_Borg_Legs_Mode == 2;
        switch (live::clockPhase(t, s)) {
            case live::ClockPhase::PreRestStart:
                minuteRestart();
                platform::DoEvents();
                slotAdvance(f, g_Borg_Input_Pos, g_Pre_Rest_Steps);
                openOrClear(false, false);
                return true;
            case live::ClockPhase::PreRest:
                g_Walk_Stop_Disabled = 1;
                stepTime();
                // The step also ends when the countdown reads zero, so the last step before the
                // walk does not outlast the countdown if the two clocks differ. The caption must
                // match exactly, with its leading blank.
                if (g_Step_Elapsed_Sec >= g_Pre_Rest_Step * 60 ||
                    f.graph().Label19[12].caption() ==
                        QStringLiteral(" 歩行開始まで ： 00分00秒")) {
                    platform::DoEvents();
                    minuteRestart();
                    slotAdvance(f, g_Borg_Input_Pos + 1, g_Pre_Rest_Steps);
                    openOrClear(false, false);
                }
                return true;
            case live::ClockPhase::Walk:
                // With a mode of 2 the walk itself is not asked. The exception is its first
                // stretch while label 12 is still enabled: with 60 s of rest and a step of 1
                // minute, the seconds before 120. Otherwise the slot still moves on with a chime,
                // but false ends the tick.
                if (restOnly && !(live.Label70[12].enabled() &&
                                  g_Live_Elapsed_Sec < s.pre + g_Pre_Rest_Step * 60)) {
                    live.walkClosed();
                    stepTime();
                    if (g_Step_Elapsed_Sec >= g_Walk_Step * 60) {
                        minuteRestart();
                        live.minuteChime();
                        slotAdvance(f, g_Borg_Input_Pos + 1, g_Walk_Steps + 24);
                    }
                    return false;
                }
                g_Walk_Stop_Disabled = 0;
                stepTime();
                if (g_Step_Elapsed_Sec >= g_Walk_Step * 60) {
                    minuteRestart();
                    slotAdvance(f, g_Borg_Input_Pos + 1, g_Walk_Steps + 24);
                    openOrClear(false, false);
                }
                // walkStop moves to this slot without opening its prompt, and the stop need not
                // fall on the end of a step, so the prompt is opened here.
                if (g_Borg_Input_Pos == g_Walk_Steps + 24 && g_Walk_Stop_Sample != 0 &&
                    promptFlag(g_Borg_Input_Pos) && !commentWindowShown()) {
                    live.open(colour, popupRequested);
                }
                return true;
            case live::ClockPhase::Recovery:
                g_Walk_Stop_Disabled = 1;
                // Holds for a single second and uses the count without the skip: 60 s of rest, 360
                // s of walk and a step of 1 minute make it second 480.
                if (g_Live_Elapsed_Sec == s.pre + s.walk + g_Pre_Rest_Step * 60 && restOnly) {
                    stepTime();
                    return false;
                }
                stepTime();
                if (g_Step_Elapsed_Sec >= g_Post_Rest_Step * 60) {
                    minuteRestart();
                    slotAdvance(f, g_Borg_Input_Pos + 1, g_Post_Rest_Steps + 49);
                    openOrClear(true, true);
                }
                return true;
            case live::ClockPhase::None:
                return true;
        }
        return true;
    }

    void minuteBar() {
        platform::VSDraw& bar = *live.VSDraw4;
        bar.setBackColor(platform::syscolor::kWindowBackground);
        const bool checking = trimBlanks(f.graph().Label19[12].caption()) == kChecking;
        // The last recovery slot is done when it has no prompt, or when Timer12 no longer runs for
        // it. The bar is then emptied and not drawn again.
        const bool lastDone = g_Borg_Input_Pos == g_Post_Rest_Steps + 49 &&
                              (!promptFlag(g_Borg_Input_Pos) || !live.Timer12->enabled());
        if (checking || lastDone) {
            if (lastDone) {
                bar.clear();
            }
            if (checking) {
                bar.setBackColor(kBarPen);
                bar.setBorderStyle(platform::VSDraw::FixedSingle);
            }
            return;
        }
        const int end = live::minuteBarEnd(live.Timer12->enabled(), f.Label50()[10].caption());
        // Filled with upright lines from 0 up to and including end; an end below 0 draws nothing.
        for (int x = 0; x <= end; ++x) {
            bar.drawLine(x, bar.scaleHeight(), x, 0);
        }
    }

    void hideBeforeBoundary() {
        if (!live::hideBeforeBoundary(f.graph().Label19[12].caption())) {
            return;
        }
        if (commentWindowShown()) {
            Forms::Form7().hide();
        }
        if (Forms::Form3_Loaded() && Forms::Form3().isVisible()) {
            Forms::Form3().hide();
        }
    }
};

}  // namespace

namespace live {

void LivePanel::connectLiveClock() {
    connect(Timer11, &platform::Timer::Tick, this, &LivePanel::Timer11_Timer);
    connect(measureStartPress, &platform::Timer::Tick, this, &LivePanel::measureStartPress_Timer);
}

// The measurement clock: one second of the test a tick, in one-minute steps that move the Borg
// slot and open the minute's prompt. It stores no sample: a silent oximeter is told by the
// reception watchdog, and the seconds it missed become samples without value only when frames
// come again, so a test never holds a reading that was not received.
void LivePanel::Timer11_Timer() {
    const QString state = trimBlanks(SSCommand2->caption());
    // In these two states the button is the way to end the test, so it must not stay disabled.
    if (!SSCommand2->enabled() &&
        (state == QStringLiteral("測定中") || state == QStringLiteral("終 了"))) {
        SSCommand2->setEnabled(true);
    }
    // At midnight the start is moved below zero, so the step goes on: after 40 s it becomes -40,
    // and one second later the clock gives 1 - (-40) = 41.
    if (pcSeconds() == 0) {
        g_Live_Clock_Start = 0 - g_Step_Elapsed_Sec;
        return;
    }
    Tick tick{f, *this};
    // With both modes 1 no second is counted and no bar is drawn; only the steps after this block
    // run.
    if (g_Borg_Chest_Mode != 1 || g_Borg_Legs_Mode != 1) {
        if (state == QStringLiteral("歩行開始") || state == QStringLiteral("接続中")) {
            VSDraw4->setScaleWidth(g_Pre_Rest_Step * 1800);
            VSDraw4->setPenColor(kBarPen);
            return;
        }
        // Stops at 32767, a little over nine hours, instead of growing further.
        if (g_Live_Elapsed_Sec < 32767) {
            g_Live_Elapsed_Sec += 1;
        }
        VSDraw4->setScaleWidth(g_Pre_Rest_Step * 1800);
        VSDraw4->setScaleHeight(800);
        VSDraw4->clear();
        VSDraw4->setPenWidth(0);
        VSDraw4->setPenColor(kBarPen);
        VSDraw4->setPenStyle(0);
        VSDraw4->setBrushColor(kBarBrush);
        VSDraw4->setBrushStyle(0);
        skipOnFailure([&] { timeOut(); });
        tick.colour = tickColour().value_or(0);
        live::PhaseSeconds s;
        s.preStep = g_Pre_Rest_Step;
        s.pre = g_Pre_Rest_Step * 60 * g_Pre_Rest_Steps;
        s.walk = g_Walk_Step * 60 * g_Walk_Steps;
        s.recovery = g_Post_Rest_Step * 60 * g_Post_Rest_Steps;
        skipOnFailure([&] { tick.walkStop(s.pre, s.walk); });
        // Stays true if the phase work fails, so the bar is still drawn; only a false from
        // phaseWork leaves the tick, and then the hiding and the popup below are left out too.
        bool goOn = true;
        skipOnFailure([&] { goOn = tick.phaseWork(g_Live_Elapsed_Sec + g_Walk_Stop_Skip, s); });
        if (!goOn) {
            return;
        }
        skipOnFailure([&] { tick.minuteBar(); });
    }
    skipOnFailure([&] { tick.hideBeforeBoundary(); });
    // Done last, once the slot and its prompt are set. It needs a request from this very tick, so
    // a prompt that is already open is not clicked again each second.
    if (Timer12->enabled() && tick.popupRequested) {
        int index = 10;
        skipOnFailure([&] { Label70_Click(index); });
    }
}

}  // namespace live
