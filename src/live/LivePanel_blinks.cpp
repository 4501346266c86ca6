#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "live/LiveBlinks.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
namespace {

const QString kWalkStart = QStringLiteral("歩行開始");

int secondsNow() {
    return platform::clock().secondsOfDay();
}

}  // namespace

namespace live {

// The start/stop button's text alternates red and black while it waits to be pressed.
void LivePanel::Timer6_Timer() {
    SSCommand2->setForeColor(SSCommand2->foreColor() == live::kBlinkRed ? live::kBlinkBlack
                                                                        : live::kBlinkRed);
    Timer6->setInterval(500);
}

// The walk-start wait: "歩行開始" blinks on the start/stop button and the prompt panel keeps
// "歩行待機中" with its voice prompt armed.
void LivePanel::Timer3_Timer() {
    const bool shown =
        SSCommand2->caption() == kWalkStart && SSCommand2->foreColor() == live::kBlinkRed;
    SSCommand2->setForeColor(shown ? platform::syscolor::kButtonFace : live::kBlinkRed);
    SSCommand2->setCaption(kWalkStart);
    g_Standby_Blink_Count += 1;
    Prompt_Shown = 1;
    f.Frame1()[9].setVisible(true);
    SSPanel11->setCaption(QStringLiteral("歩行待機中"));
    SSPanel11->setBackColor(platform::syscolor::kButtonFace);
    // A running wait prompt keeps its count: re-arming it every half second would cut the
    // two-second prompt off and replay it.
    if (!Timer17->enabled()) {
        Timer17->setInterval(100);
        Timer17->setEnabled(true);
    }
}

// An open rest: its running time, and the rest button orange for 5 seconds, then blinking.
void LivePanel::Timer13_Timer() {
    platform::SSCommand& button = SSCommand30[0];
    button.setForeColor(live::runningButtonColour(button.foreColor(), Label26[1].caption()));
    Label26[1].setCaption(live::runningTimeText(secondsNow(), g_Rest_Start_Clock));
}

void LivePanel::Timer16_Timer() {
    Label26[0].setCaption(live::runningTimeText(secondsNow(), g_Lap_Start_Clock));
}

// The lap button blinks while a single lap runs. A continuous lap's button never reads "ラ...",
// so it keeps its colour.
void LivePanel::Timer15_Timer() {
    platform::SSCommand& button = SSCommand30[1];
    const QString caption = button.caption().trimmed();
    if (g_Lap_Measure_Form != 0) {
        if (caption == QStringLiteral("ストップ")) {
            button.setForeColor(live::lapStopColour(button.foreColor()));
        }
    } else if (caption.startsWith(u'ラ')) {
        button.setCaption(QStringLiteral("ラップ： ") + QString::number(g_Lap_Count));
        button.setForeColor(live::runningButtonColour(button.foreColor(), Label26[0].caption()));
    }
}

// The patient-selection panel: inset and marked for 2 seconds, then raised for 1 second.
void LivePanel::Timer23_Timer() {
    platform::SSPanel& panel = SSPanel16[1];
    if (panel.bevelOuter() == platform::SSPanel::Inset) {
        panel.setBevelOuter(platform::SSPanel::Raised);
        panel.setHighlight(false);
        Timer23->setInterval(1000);
    } else {
        panel.setBevelOuter(platform::SSPanel::Inset);
        panel.setHighlight(true);
        Timer23->setInterval(2000);
    }
}

}  // namespace live
