#include "live/CommentStamp.h"

namespace live {

namespace {

// The seconds-to-time text keeps minutes and seconds; a negative time (a stamp before the new
// test's first phase, with the previous test's phase) reads as zero.
QString minutesSeconds(long seconds) {
    const long s = seconds < 0 ? 0 : seconds;
    return QStringLiteral("%1分%2秒")
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString commentStamp(int livePhase, long elapsed, int preRestSteps, int walkSteps) {
    switch (livePhase) {
        case 1:
            return QStringLiteral("前__") + minutesSeconds(elapsed);
        case 2:
            return QStringLiteral("歩__") + minutesSeconds(elapsed - 60L * preRestSteps);
        case 3:
            return QStringLiteral("後__") +
                   minutesSeconds(elapsed - 60L * (preRestSteps + walkSteps));
        default:
            return QStringLiteral("開始前");
    }
}

bool commentSlotFill(std::array<int, 11>& times, long position) {
    for (int i = 1; i <= 10; ++i) {
        if (times[i] == 0) {
            times[i] = static_cast<int>(position);
            return true;
        }
    }
    return false;
}

}  // namespace live
