#include "live/RtResetRules.h"

namespace live::rt {

namespace {
// A number with a "0" in front, cut to its right two characters.
QString twoDigits(int minutes) {
    return (QStringLiteral("0") + QString::number(minutes)).right(2);
}
}  // namespace

int graphUnitsPerSecond(int totalMin) {
    if (totalMin <= 3) {
        return 6;
    }
    return totalMin <= 6 ? 4 : 2;
}

int graphWidth(int totalMin) {
    return totalMin * 60 * graphUnitsPerSecond(totalMin);
}

QString walkTimeCode(int preRestMin, int walkMin, int postRestMin) {
    return twoDigits(preRestMin) + twoDigits(walkMin) + twoDigits(postRestMin);
}

}  // namespace live::rt
