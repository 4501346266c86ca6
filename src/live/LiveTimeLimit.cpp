/*
 * Tests a running measurement against its time limit and words the closing line; both functions
 * work from their arguments alone and keep no state.
 */
#include "live/LiveTimeLimit.h"

namespace live {

bool measuringTimeOver(int runMode, int storedSamples, int limitSamples) {
    return (runMode == 2 || runMode == 4) && storedSamples > limitSamples;
}

QString timeOverText(int hoursChoice) {
    static const char* const kHours[] = {"( 3 時間)", "( 6 時間)", "(12 時間)", "(24 時間)"};
    // A choice outside 0..3 leaves the hours out.
    const QString hours =
        hoursChoice >= 0 && hoursChoice <= 3 ? QString::fromUtf8(kHours[hoursChoice]) : QString();
    return QStringLiteral("タイムオーバー") + hours + QStringLiteral(" 。  終了します。  ");
}

}  // namespace live
