#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/SkipOnFailure.h"
#include "device/LinkGlobals.h"
#include "live/LiveAlarms.h"
#include "live/LiveFrame.h"
#include "live/LivePanel.h"
#include "live/LiveReadOutColours.h"
#include "platform/Colors.h"
namespace {

using live::kPulseNormal;
using live::kSpo2Normal;

using platform::colour::kRed;
constexpr std::uint32_t kPanelPassed = platform::rgb(255, 128, 128);
constexpr std::uint32_t kPanelWithin = platform::rgb(192, 255, 192);
const QString kProbeBlink = QStringLiteral("sss");
// The alarm sound repeats every two seconds while the oximeter sends no value.
constexpr int kProbeAlarmMs = 2000;

using shell::skipOnFailure;

void showLine(platform::Label& line, const QString& caption) {
    line.setForeColor(kRed);
    line.setBackStyle(platform::Label::Opaque);
    line.setBorderStyle(platform::Label::FixedSingle);
    line.setCaption(caption);
}

void clearLine(platform::Label& line) {
    line.setCaption(QString());
    line.setBackStyle(platform::Label::Transparent);
    line.setBorderStyle(platform::Label::NoBorder);
}

// Restarting a running timer with its own interval would put its next tick off for good while
// records keep coming faster than it ticks.
void setIntervalIfChanged(platform::Timer& timer, int ms) {
    if (timer.interval() != ms) {
        timer.setInterval(ms);
    }
}

}  // namespace

namespace live {

// The values of the latest record on the monitoring panel, the limit alarms and the sounds
// they start or stop.
void LivePanel::Live_Value_Show() {
    const int n = g_Rx_Link_No;
    if (live::hasValues(g_Rx_Spo2, g_Rx_Pulse)) {
        Live_Limit_Show(n);
    } else {
        Live_No_Value_Show(n);
    }
}

// No value: the read-outs and the probe check blink from record to record, and the alarm
// sound repeats. The pulse beep stops by itself on the blinking read-out.
void LivePanel::Live_No_Value_Show(int n) {
    skipOnFailure([&] { Label34[n - 1].setForeColor(kRed); });
    skipOnFailure([&] { Label41[n - 1].setForeColor(kRed); });
    for (int i = 0; i <= 3; ++i) {
        skipOnFailure([&] { SSPanel5[i].setBackColor(platform::syscolor::kButtonFace); });
    }
    skipOnFailure([&] {
        if (Label34[n - 1].caption() == kProbeBlink) {
            Label34[n - 1].setCaption(QString());
            Label41[n - 1].setCaption(QString());
            clearLine(f.Label50()[1]);
        } else {
            showLine(f.Label50()[1], live::probeCheckCaption());
            Label34[n - 1].setCaption(kProbeBlink);
            Label41[n - 1].setCaption(kProbeBlink);
        }
    });
    if (g_Alarm2_State != 0) {
        Timer8->setEnabled(false);
    } else {
        setIntervalIfChanged(*Timer8, kProbeAlarmMs);
        if (!Timer8->enabled() && g_Alarm1_Off == 0) {
            Timer8->setEnabled(true);
        }
    }
}

// Values: shown, checked against the four limit lines; a passed line lights its panel, and
// the value with the alarm line blinks from record to record.
void LivePanel::Live_Limit_Show(int n) {
    skipOnFailure([&] {
        if (SSPanel5[0].backColor() == kPanelWithin && SSPanel5[1].backColor() == kPanelWithin) {
            Label34[n - 1].setForeColor(kSpo2Normal);
        }
    });
    skipOnFailure([&] {
        if (SSPanel5[2].backColor() == kPanelWithin && SSPanel5[3].backColor() == kPanelWithin) {
            Label41[n - 1].setForeColor(kPulseNormal);
        }
    });
    skipOnFailure([&] { Label34[n - 1].setCaption(QString::number(g_Rx_Spo2)); });
    skipOnFailure([&] { Label41[n - 1].setCaption(QString::number(g_Rx_Pulse)); });

    const live::LimitAlarms alarms = live::limitAlarms(
        g_Rx_Spo2, g_Rx_Pulse,
        {g_Spo2_Upper_Line, g_Spo2_Lower_Line, g_Pulse_Upper_Line, g_Pulse_Lower_Line});
    g_Spo2_Alarm = alarms.spo2;
    g_Pulse_Alarm = alarms.pulse;
    // The high and low panels of one value; within both lines its read-out takes its normal
    // colour.
    const auto lightPanels = [&](int high, bool above, bool below, auto& readOut,
                                 std::uint32_t normal) {
        skipOnFailure([&] {
            if (!above && !below) {
                readOut[n - 1].setForeColor(normal);
            }
            SSPanel5[high].setBackColor(above ? kPanelPassed : kPanelWithin);
            SSPanel5[high + 1].setBackColor(below ? kPanelPassed : kPanelWithin);
        });
    };
    lightPanels(0, alarms.spo2 == 1, alarms.spo2 == 2, Label34, kSpo2Normal);
    lightPanels(2, alarms.pulse == 4, alarms.pulse == 8, Label41, kPulseNormal);

    const int code = alarms.code();
    skipOnFailure([&] {
        if (code != 0) {
            showLine(f.Label50()[1], live::alarmCaption(code));
        } else {
            clearLine(f.Label50()[1]);
        }
    });
    // The blink of an alarm: red with the alarm line on one record, normal without it on the
    // next; the SpO2 read-out leads when both values are passed.
    if (code != 0) {
        skipOnFailure([&] {
            platform::Label& leader = alarms.spo2 != 0 ? Label34[n - 1] : Label41[n - 1];
            const bool wasRed = leader.foreColor() == kRed;
            if (alarms.spo2 != 0) {
                Label34[n - 1].setForeColor(wasRed ? kSpo2Normal : kRed);
            }
            if (alarms.pulse != 0) {
                Label41[n - 1].setForeColor(wasRed ? kPulseNormal : kRed);
            }
            if (wasRed) {
                clearLine(f.Label50()[1]);
            }
        });
    }

    if (code != 0 && g_Alarm1_Off == 0) {
        Timer8->setEnabled(true);
    } else {
        Timer8->setEnabled(false);
        g_Alarm_Delay_Count = 0;
    }
    if (g_Alarm2_State != 0 || code != 0) {
        Timer7->setEnabled(false);
    } else {
        skipOnFailure([&] {
            if (const auto ms = live::pulseBeepIntervalMs(Label41[0].caption().toInt())) {
                setIntervalIfChanged(*Timer7, *ms);
            }
        });
        Timer7->setEnabled(true);
    }
}

}  // namespace live
