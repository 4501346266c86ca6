/*
 * Holds small rules for the sub-tabs that work on texts and numbers alone: whether a tab caption
 * is blank, which baseline note applies, and how many samples the three phases take.
 */
#include "mainwindow/SubTabRules.h"

#include <cmath>

#include "common/TestDataCheck.h"

namespace mainwindow {

namespace {

int minutesOf(const QString& text) {
    bool ok = false;
    const double value = std::nearbyint(trimBlanks(text).toDouble(&ok));
    // Values outside the 16-bit range count as 0, not as the nearest limit: "40000" gives 0, while
    // "2.5" gives 2.
    return ok && value >= -32768 && value <= 32767 ? static_cast<int>(value) : 0;
}

}  // namespace

bool tabCaptionHidden(const QString& caption) {
    return trimBlanks(caption).isEmpty();
}

std::optional<QString> baselineMethodCaption(int method) {
    switch (method) {
        case 0:
            return QStringLiteral("[ 歩行開始前1分間平均値 ]");
        case 1:
            return QStringLiteral("[ 平均値 ]");
        case 2:
            return QStringLiteral("[ SpO2のMax値 PRのMin値 ]");
        default:
            return std::nullopt;
    }
}

int phaseSamples(const QString& preRestMinutes, const QString& walkMinutes,
                 const QString& postRestMinutes, int sampleInterval) {
    const double interval = sampleInterval;
    // Rounding waits for the sum. At 8 seconds, phases of 1, 6 and 1 minutes give 7.5 + 45 + 7.5 =
    // 60; rounding each first would give 61.
    const double sum = minutesOf(walkMinutes) * 60 / interval +
                       minutesOf(preRestMinutes) * 60 / interval +
                       minutesOf(postRestMinutes) * 60 / interval;
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(sum));
}

}  // namespace mainwindow
