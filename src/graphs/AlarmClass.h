#pragma once

#include <QString>

// The alarm class of one plotted sample and the strip's pop-up text for it.
namespace graphs {

struct AlarmLines {
    int spo2Lower = 0;
    int pulseLower = 0;
    int pulseUpper = 0;
};

inline constexpr int kAlarmArtefact = 100;

// 1 SpO2 low, 2 PR low, 4 PR high, summed; 100 when either value is 254 or more.
int alarmClass(int spo2, int pulse, const AlarmLines& lines);

// The pop-up text of a class; a null text for a class that has none of its own (6, 7), which
// keeps the label's old text.
QString alarmText(int alarmClass);

}  // namespace graphs
