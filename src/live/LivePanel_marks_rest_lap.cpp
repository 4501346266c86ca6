/*
 * Handles the rest and lap buttons of a live walk: each accepted press starts or ends a mark,
 * updates the captions and writes the result into the test data fields. A press enters through
 * SSCommand30_Click, which drops it while Timer31[1] is enabled; an accepted press enables that
 * timer at its end, so the two buttons share one lock. Whether a lap or rest is running is read
 * from the button's caption or from Timer13, not from a separate flag.
 */
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "device/LapRestMarks.h"
#include "device/MarkClick.h"
#include "live/LiveBlinks.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/TestDataFields.h"
#include "platform/Beep.h"
#include "platform/Dora.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
namespace {

constexpr int kMaxLaps = 30;
constexpr int kMaxRests = 10;
constexpr std::uint32_t kHoverFace = 0xE0E0E0;

// These captions double as state: Lap_Press and Rest_Press compare the button's text with the idle
// ones, so whatever resets a button must use exactly this text.
const QString kLapIdle = QStringLiteral("スタート");
const QString kLapSingleRunning = QStringLiteral("ストップ");
const QString kRestIdle = QStringLiteral("休 憩");
const QString kRestOpen = QStringLiteral("休憩中");

// A second of the day, not a running count: it starts again from 0 at midnight, which matters to
// code that subtracts the stored start clocks.
int secondsNow() {
    return platform::clock().secondsOfDay();
}

}  // namespace

namespace live {

// The rest (0) and lap (1) buttons; the live walk presses them through here too, so every press
// meets the same lock, limits and beeps.
void LivePanel::SSCommand30_Click(int Index) {
    if (Index != 0 && Index != 1) {
        return;
    }
    if (Timer31[1].enabled()) {
        return;
    }
    if (Index == 1) {
        Lap_Press();
    } else {
        Rest_Press();
    }
}

void LivePanel::Lap_Press() {
    platform::SSCommand& button = SSCommand30[1];
    const QString form = g_Test_Lap_Form_Word.trimmed();
    const bool running = button.caption() != kLapIdle;
    // In this form one press ends a lap and starts the next, and g_Lap_Count holds the laps
    // finished. The first press therefore leaves it at 0.
    if (form == QStringLiteral("連続")) {
        if (!running) {
            if (g_Lap_Count == kMaxLaps) {
                button.setEnabled(false);
                return;
            }
            button.setForeColor(live::kBlinkOrange);
            button.setCaption(device::lapCaption(1));
            Lap_Frame_Caption();
            Label26[0].setCaption(QStringLiteral("00:00"));
            g_Lap_Start_Clock = secondsNow();
            Timer15->setEnabled(true);
            Timer16->setEnabled(true);
        } else {
            const QString lapTime = Label26[0].caption().trimmed();
            // A lap below 5 is refused with a beep and keeps running, so a quick second press
            // stores nothing.
            if (platform::dora::Time2Num(lapTime) < 5) {
                platform::Beep();
                return;
            }
            // Thirty laps fill every lap field: the lap past them ends unstored rather than
            // overwrite the thirtieth.
            if (g_Lap_Count == kMaxLaps) {
                button.setForeColor(0);
                button.setCaption(kLapIdle);
                Lap_Frame_Caption();
                Timer16->setEnabled(false);
                Timer15->setEnabled(false);
                platform::Beep();
                return;
            }
            // The count is used as the index before it grows: with 4 laps finished the fifth goes
            // to field 4, the count becomes 5 and the button shows lap 6. The thirtieth fills
            // field 29, and the lap started after it meets the limit above.
            f.testData().Combo13()[g_Lap_Count].setText(device::minutesSecondsField(lapTime));
            g_Lap_Count += 1;
            button.setForeColor(live::kBlinkOrange);
            button.setCaption(device::lapCaption(g_Lap_Count + 1));
            Lap_Frame_Caption();
            Timer16->setEnabled(false);
            Label26[0].setCaption(QStringLiteral("00:00"));
            g_Lap_Start_Clock = secondsNow();
            Timer16->setEnabled(true);
        }
    } else if (form == QStringLiteral("単回")) {
        // In this form a press starts a lap and the next one stops it. The count grows at the
        // start, so it includes the running lap.
        if (!running) {
            if (g_Lap_Count == kMaxLaps) {
                button.setEnabled(false);
                return;
            }
            g_Lap_Count += 1;
            button.setForeColor(live::kBlinkOrange);
            button.setCaption(kLapSingleRunning);
            Lap_Frame_Caption();
            Label26[0].setCaption(QStringLiteral("00:00"));
            g_Lap_Start_Clock = secondsNow();
            Timer15->setEnabled(true);
            Timer16->setEnabled(true);
        } else {
            button.setForeColor(0);
            button.setCaption(kLapIdle);
            Timer16->setEnabled(false);
            Timer15->setEnabled(false);
            const QString lapTime = Label26[0].caption().trimmed();
            // The lap is already counted, so its field is count - 1: the first lap has count 1 and
            // goes to field 0, as in the other form.
            if (g_Lap_Count >= 1) {
                f.testData().Combo13()[g_Lap_Count - 1].setText(
                    device::minutesSecondsField(lapTime));
            }
            // This return skips Lap_Ending, so no lock is set; the next press finds the count at
            // 30 and disables the button.
            if (g_Lap_Count == kMaxLaps) {
                Lap_Frame_Caption();
                platform::Beep();
                return;
            }
        }
    }
    Lap_Ending();
}

// The automatic start of the first lap stays silent; every other accepted press clicks.
void LivePanel::Lap_Ending() {
    // A first press in the continuous form arrives with the count still 0; in the single form it
    // is already 1, so the click sounds there.
    if (!(g_Lap_Count == 0 && g_Lap_Auto_Start == 1)) {
        Click_Prompt();
    }
    SSCommand30[1].setForeColor(live::kBlinkOrange);
    SSCommand30[1].setEnabled(false);
    Timer31[1].setEnabled(true);
}

// The caption is built from g_Lap_Count, so callers change the count before calling this.
void LivePanel::Lap_Frame_Caption() {
    f.Frame1()[8].setCaption(
        device::lapFrameCaption(g_Lap_Count, g_Lap_Length, g_Test_Lap_Form_Word));
}

void LivePanel::Rest_Press() {
    platform::SSCommand& button = SSCommand30[0];
    // Ten rests take no further one; an open tenth rest can still end, so it keeps its end.
    if (g_Rest_Marker_Count >= kMaxRests && !Timer13->enabled()) {
        Timer13->setEnabled(false);
        button.setForeColor(0);
        button.setCaption(kRestIdle);
        button.setEnabled(false);
        platform::Beep();
        return;
    }
    const int remaining = device::remainingWalkSeconds(g_Walk_Minutes, g_Pre_Rest_Minutes,
                                                       g_Live_Sample_No, g_Window_First);
    // Only a new rest is refused when less than 10 remains; an enabled Timer13 means a rest is
    // open, and that one may still be ended.
    if (remaining < 10 && !Timer13->enabled()) {
        platform::Beep();
        return;
    }
    if (button.caption() == kRestIdle) {
        button.setForeColor(live::kBlinkOrange);
        button.setCaption(kRestOpen);
        g_Rest_Edge = 0;
        Timer13->setEnabled(true);
        Label26[1].setCaption(QStringLiteral("00:00"));
        g_Rest_Start_Clock = secondsNow();
        // The count is not raised in this method, so the caption adds one: with a count of 2 it is
        // built for rest 3.
        f.Frame1()[7].setCaption(device::restFrameCaption(g_Rest_Marker_Count + 1));
    } else {
        if (platform::dora::Time2Num(Label26[1].caption().trimmed()) < 5) {
            platform::Beep();
            return;
        }
        button.setForeColor(0);
        button.setCaption(kRestIdle);
        g_Rest_Edge = 1;
        Timer13->setEnabled(false);
    }
    Click_Prompt();
    g_Walk_Stop_Disabled = 0;
    // The two steps are guarded apart, so a failure in the first does not keep the rest fields
    // from being written or the lock from being set.
    shell::skipOnFailure([this] { Blu_Break_Haba_Set(); });
    shell::skipOnFailure([this] { Rest_Fields_Write(); });
    button.setForeColor(live::kBlinkOrange);
    button.setEnabled(false);
    Timer31[1].setEnabled(true);
}

void LivePanel::Rest_Fields_Write() {
    std::array<QString, 10> fields;
    for (int i = 0; i < 10; ++i) {
        fields[i] = f.testData().Label38()[i].caption();
    }
    // The field is chosen from what the ten captions already hold, not from whether the press
    // began or ended a rest. A negative result means no field is to be written.
    const int target = device::restFieldToWrite(fields);
    if (target < 0) {
        return;
    }
    // Fields go in pairs, an even index for the start and the odd one after it for the length: the
    // third rest uses 4 and 5. The start text is kept because the length is worked out from it at
    // the next write.
    if (target % 2 == 0) {
        g_Rest_Start_Walk_Text = g_Walk_Elapsed_Text;
        f.testData().Label38()[target].setCaption(device::restStartField(g_Walk_Elapsed_Text));
    } else {
        f.testData().Label38()[target].setCaption(
            device::restLengthField(g_Walk_Elapsed_Text, g_Rest_Start_Walk_Text));
    }
}

// The short click that confirms a press; Timer27 tells the pulse beep that it is playing.
void LivePanel::Click_Prompt() {
    Timer27->setEnabled(true);
    device::playMarkClick();
}

// Hovering changes only the background; the press handlers use the text colour and the enabled
// state, so the two do not disturb each other.
void LivePanel::SSCommand30_MouseEnter(int Index) {
    SSCommand30[Index].setBackColor(kHoverFace);
}

void LivePanel::SSCommand30_MouseLeave(int Index) {
    SSCommand30[Index].setBackColor(platform::syscolor::kButtonFace);
}

}  // namespace live
