/*
 * Turns one SpO2 and pulse record into alarm codes, captions and a beep interval, keeping no
 * state. The two alarm parts add up to one code, which alarmCaption turns into text.
 */
#include "live/LiveAlarms.h"

#include <cmath>

namespace live {

// The value 255 is not filtered here and would pass an upper line of 101, so ask hasValues first.
LimitAlarms limitAlarms(int spo2, int pulse, const AlarmLines& lines) {
    LimitAlarms alarms;
    if (spo2 > lines.spo2Upper) {
        alarms.spo2 = 1;
    } else if (spo2 < lines.spo2Lower) {
        alarms.spo2 = 2;
    }
    if (pulse > lines.pulseUpper) {
        alarms.pulse = 4;
    } else if (pulse < lines.pulseLower) {
        alarms.pulse = 8;
    }
    return alarms;
}

// Each code is a sum, such as 2 + 4 = 6 for low SpO2 with high pulse. Codes 3 and 12 cannot arise,
// as one value never passes both its lines.
QString alarmCaption(int code) {
    switch (code) {
        case 1:
            return QStringLiteral("［   SpO2 高値   ］");
        case 2:
            return QStringLiteral("［   SpO2 低値   ］");
        case 4:
            return QStringLiteral("［    PR 高値    ］");
        case 5:
            return QStringLiteral("［ SpO2 高,PR 高 ］");
        case 6:
            return QStringLiteral("［ SpO2 低,PR 高 ］");
        case 8:
            return QStringLiteral("［    PR 低値    ］");
        case 9:
            return QStringLiteral("［ SpO2 高,PR 低 ］");
        case 10:
            return QStringLiteral("［ SpO2 低,PR 低 ］");
        default:
            return QString();
    }
}

QString probeCheckCaption() {
    return QStringLiteral("［ プローブ確認　］");
}

bool hasValues(int spo2, int pulse) {
    return spo2 != 255 && pulse != 255;
}

std::optional<int> pulseBeepIntervalMs(int pulse) {
    if (pulse <= 0) {
        return std::nullopt;
    }
    // Halves go to the even neighbour, as every conversion of a real to a whole number here.
    return static_cast<int>(std::nearbyint(60.0 / pulse * 1000.0));
}

}  // namespace live
