#pragma once

#include <QString>
#include <optional>

// The limit alarms of the live values: which of the four limit lines a record passes, the
// alarm line's caption and the pulse beep's interval.
namespace live {

struct AlarmLines {
    int spo2Upper = 101;
    int spo2Lower = 0;
    int pulseUpper = 330;
    int pulseLower = 0;
};

// SpO2: 0 none, 1 above its upper line, 2 below its lower line; pulse: 0, 4 above, 8 below.
// A value on a line is no alarm.
struct LimitAlarms {
    int spo2 = 0;
    int pulse = 0;
    int code() const { return spo2 + pulse; }
};
LimitAlarms limitAlarms(int spo2, int pulse, const AlarmLines& lines);

// The caption of the alarm line for a code; empty for 0 (and any code not made by the lines).
QString alarmCaption(int code);
// Shown while the oximeter sends no value.
QString probeCheckCaption();

// 255 marks a missing value.
bool hasValues(int spo2, int pulse);

// One beep per beat: 60 / pulse seconds in whole milliseconds; none for a pulse of 0 or less.
std::optional<int> pulseBeepIntervalMs(int pulse);

}  // namespace live
