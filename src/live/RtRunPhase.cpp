/*
 * Places a second of the run in its phase and derives from it what the window shows and stores.
 * The bounds come first: the phase, the clock panel and the count-down all measure from them. The
 * Borg table is filled once per set of phase minutes and then searched for slots still awaiting a
 * value. Nothing is kept between calls.
 */
#include "live/RtRunPhase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "live/LivePhase.h"
#include "platform/Dora.h"

namespace live {

using platform::dora::Num2Time;
using platform::dora::Time2Num;

// The bounds add up from the start of the run: 3/6/3 minutes give 180, 540 and 720.
RtBounds rtBounds(int preRestMin, int walkMin, int postRestMin) {
    RtBounds b;
    b.pre = std::int16_t(preRestMin * 60);
    b.walk = std::int16_t((preRestMin + walkMin) * 60);
    b.end = std::int16_t((preRestMin + walkMin + postRestMin) * 60);
    return b;
}

// The walk owns both of its ends. With bounds 180, 540 and 720, second 179 is phase 1, 180 and 540
// are phase 2, 541 is phase 3 and 720 is phase 4.
int rtPhase(int t, const RtBounds& b) {
    if (t < b.pre) {
        return 1;
    }
    if (t <= b.walk) {
        return 2;
    }
    return t < b.end ? 3 : 4;
}

RtClockPanel rtClockPanel(int t, const RtBounds& b) {
    RtClockPanel p;
    switch (rtPhase(t, b)) {
        case 1:
            p = {QStringLiteral("安静開始より"), Num2Time(t), QStringLiteral("歩行開始まで"),
                 Num2Time(b.pre - t), minutesSecondsText(t)};
            break;
        case 2:
            p = {QStringLiteral("歩行開始より"), Num2Time(t - b.pre),
                 QStringLiteral("歩行終了まで"), Num2Time(b.walk - t),
                 minutesSecondsText(t - b.pre)};
            break;
        case 3:
            p = {QStringLiteral("安静開始より"), Num2Time(t - b.walk),
                 QStringLiteral("安静終了まで"), Num2Time(b.end - t),
                 minutesSecondsText(t - b.walk)};
            break;
        default: {
            const int over = t - b.end;
            // The upper clock still counts from the end of the walk until 36 seconds past the end,
            // then shows dashes; the lower one goes on counting the overrun.
            p = {QStringLiteral("安静開始より"),
                 over > 36 ? QStringLiteral("--------") : Num2Time(t - b.walk),
                 QStringLiteral("安静時間_継続中より"), Num2Time(over), minutesSecondsText(over)};
            break;
        }
    }
    return p;
}

std::optional<RtCountDown> rtCountDown(int t, int pre) {
    const int k = pre - t;
    const QString big = QStringLiteral("歩行開始前 = %1 秒").arg(k);
    const QString small = QStringLiteral("歩行開始前 =  %1 秒").arg(k);
    // Matches are on the exact second, so a second the caller skips shows and plays nothing.
    switch (k) {
        case 30:
        case 20:
            return RtCountDown{big, QStringLiteral("kaishimae_1.wav"), 7, false};
        case 10:
            return RtCountDown{big, QStringLiteral("kaishimae_1.wav"), 7, true};
        case 3:
            return RtCountDown{small, QStringLiteral("kaishimae_4_2sec.wav"), 6, false};
        case 2:
        case 1:
            return RtCountDown{small, QString(), 0, false};
        default:
            return std::nullopt;
    }
}

int rtAwaitedSlot(const std::array<QString, 75>& table, int from, int last) {
    for (int i = std::max(from, 0); i <= last && i < int(table.size()); ++i) {
        if (table[std::size_t(i)] == QStringLiteral("100")) {
            return i;
        }
    }
    // The fallback is the caller's own value, not the one raised to 0 for the search.
    return from;
}

void rtBorgSlotsFill(std::array<QString, 75>& table, int preRestMin, int walkMin, int postRestMin) {
    table.fill(QStringLiteral("200"));
    const auto mark = [&](int first, int last) {
        for (int i = first; i <= last && i < int(table.size()); ++i) {
            table[std::size_t(i)] = QStringLiteral("100");
        }
    };
    // The pre-walk rest has a slot for minute 0 as well, the other phases start at minute 1: 3/6/3
    // marks slots 0 to 3, 25 to 30 and 50 to 52.
    mark(0, preRestMin);
    mark(25, 24 + walkMin);
    mark(50, 49 + postRestMin);
}

int rtMarkerTime(int seconds, int intervalSec) {
    // The interval is tested first, as a remainder by 0 is undefined. With an interval of 10, 65
    // becomes 60.
    if (intervalSec < 1 || seconds % intervalSec == 0) {
        return seconds;
    }
    return seconds - seconds % intervalSec;
}

QString rtLapText(const QString& lapClock, int intervalSec) {
    return minutesSecondsText(rtMarkerTime(Time2Num(lapClock.trimmed()), intervalSec));
}

int rtGraphX(double width, int t, int timeScale, int totalMin) {
    if (totalMin <= 0) {
        return 0;
    }
    // On a width of 1440 and a 6-minute test, second 90 at scale 1 lies at 360.
    return int(std::nearbyint(width * (double(t) * timeScale) / (totalMin * 60.0)));
}

}  // namespace live
