/*
 * Classifies one SpO2 and pulse pair against the alarm lines as a sum of bits, and turns that sum
 * into the pop-up text.
 */
#include "graphs/AlarmClass.h"

namespace graphs {

int alarmClass(int spo2, int pulse, const AlarmLines& lines) {
    // Tested first, because a pulse of 254 would otherwise count as a high pulse.
    if (spo2 >= 254 || pulse >= 254) {
        return kAlarmArtefact;
    }
    int c = 0;
    // The comparisons are strict: a value exactly on its line raises no alarm.
    if (spo2 < lines.spo2Lower) {
        c += 1;
    }
    if (pulse < lines.pulseLower) {
        c += 2;
    }
    if (pulse > lines.pulseUpper) {
        c += 4;
    }
    return c;
}

// Classes 6 and 7 need a pulse both below the lower and above the upper line, which takes crossed
// lines.
QString alarmText(int alarmClass) {
    switch (alarmClass) {
        case 0:
            return QStringLiteral("");
        case 1:
            return QStringLiteral("SpO2 低異常");
        case 2:
            return QStringLiteral("PR 低異常");
        case 3:
            return QStringLiteral("SPO2 低 / PR 低 異常");
        case 4:
            return QStringLiteral("PR 高異常");
        case 5:
            return QStringLiteral("SPO2 低 / PR 高 異常");
        case kAlarmArtefact:
            return QStringLiteral(" アーテイファクト");
        default:
            return {};
    }
}

}  // namespace graphs
