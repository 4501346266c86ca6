/*
 * Builds the nine captions of the time axis: the start, seven inner points an eighth of the window
 * apart, and the end with its unit. The window's length decides whether they all read as minutes
 * and seconds or as hours and minutes.
 */
#include "graphs/TimeAxisCaptions.h"

#include <cmath>

#include "common/Module1_Time.h"
#include "platform/Dora.h"

namespace graphs {

namespace {

constexpr qint64 kAxisDaySeconds = 86400;

qint64 axisRound(double value) {
    return static_cast<qint64>(std::nearbyint(value));
}

QString axisTwoDigits(qint64 value) {
    return (QStringLiteral("00") + QString::number(value)).right(2);
}

}  // namespace

std::optional<std::array<QString, 9>> timeAxisCaptions(qint32 samples, qint32 interval) {
    if (interval <= 0) {
        return std::nullopt;
    }
    // The window's length in whole hours and minutes; a window of an hour or less is counted in
    // minutes only, so one of exactly an hour reads 60 minutes.
    const qint64 perHour = axisRound(3600.0 / interval);
    const qint64 perMinute = axisRound(60.0 / interval);
    qint64 hours = 0;
    qint64 minutes = 0;
    if (samples > perHour) {
        hours = samples / perHour;
        const qint64 rest = axisRound(samples - 3600.0 / interval * double(hours));
        // An interval of 120 or more rounds perMinute to 0, hence the test before dividing. The
        // lower bound covers a negative rest, possible when perHour was rounded down.
        minutes = perMinute > 0 ? std::max<qint64>(rest / perMinute, 0) : 0;
    } else {
        minutes = axisRound(samples / (60.0 / interval));
    }
    const QString hoursMinutes = axisTwoDigits(hours) + u':' + axisTwoDigits(minutes);
    // At interval 7, 12343 samples come to 86401 seconds but read 24:00, so the total is taken as
    // exactly one day.
    const qint64 total = hoursMinutes + QStringLiteral(":00") == QStringLiteral("24:00:00")
                             ? kAxisDaySeconds
                             : qint64(interval) * samples;
    // 600 seconds give a step of 75, so the first inner caption reads 01:15 and the last 10:00
    // with its unit.
    const qint64 step = axisRound(total / 8.0);
    const bool minutesSeconds = platform::dora::Num2Time(qint32(total)).left(2) == u"00";

    std::array<QString, 9> captions;
    captions[0] = QStringLiteral("00:00 ");
    for (int k = 1; k <= 7; ++k) {
        const qint64 at = k * step;
        const QString text = k == 1 || at <= kAxisDaySeconds ? platform::dora::Num2Time(qint32(at))
                                                             : Module1::Sec_To_HMS(int(at), 1);
        captions[k] = minutesSeconds ? text.mid(3, 5) : text.left(5);
    }
    captions[8] = minutesSeconds
                      ? platform::dora::Num2Time(qint32(8 * step)).mid(3, 5) + QStringLiteral(" 秒")
                      : hoursMinutes + QStringLiteral(" 分");
    return captions;
}

}  // namespace graphs
